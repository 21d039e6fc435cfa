#pragma once

namespace bistro {

/// The coins end screens have offered and the player has not taken, kept in progress
/// ("RewardNotTaken") so that an end screen closed before its reward was taken loses nothing:
/// the next start of the game pays them. Each call writes in the save of the action around it.
namespace reward_not_taken {

/// An end screen offers `coins`: they are owed until taken.
void Offered(int coins);
/// The player took the `coins` an end screen offered (or had them doubled).
void Taken(int coins);
/// Pays every coin still owed and forgets them, in one save; returns how many were paid.
int PayOwed();

}  // namespace reward_not_taken
}  // namespace bistro
