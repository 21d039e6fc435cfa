#pragma once

namespace bistro {

class MenuManager;

/// Takes `cost` coins for a purchase, with the buy sound when there is a sound manager. Without
/// enough coins nothing is taken and the player is offered coins for a video instead (through
/// `menus`, when there is one); returns whether the coins were taken.
bool PayCoins(int cost, MenuManager* menus);

}  // namespace bistro
