#pragma once

#include <functional>

namespace bistro {

class MenuManager;

/// Sells something for `cost` coins: takes them, with the buy sound when there is a sound
/// manager, and has `deliver` store what was bought, all in one save. Without enough coins
/// nothing is taken or delivered and the player is offered coins for a video instead (through
/// `menus`, when there is one); returns whether it was bought.
bool BuyWithCoins(int cost, MenuManager* menus, const std::function<void()>& deliver);

}  // namespace bistro
