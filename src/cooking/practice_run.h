#pragma once

namespace bistro {

class Dish;

/// A practice run of one phase of a dish, started from the dish's screen: the phase's
/// mini-game plays on the cooking state as in a cooking (GlobalVariables points at the phase),
/// but records no grade, moves the cooking on to no other phase, leaves the failure flag as it
/// was and stores nothing; where the phase would hand the cooking on, its practice panel shows
/// instead. Nothing of it is kept in progress, so a game closed half-way leaves nothing.
namespace practice_run {

/// A practice run is under way.
bool Active();
/// Practises the phase at `phase` of `dish`: the cooking state points at it, its records and
/// failure flag as they were.
void Begin(Dish& dish, int phase);
/// The practice is over: what plays from now on is a cooking.
void End();

}  // namespace practice_run
}  // namespace bistro
