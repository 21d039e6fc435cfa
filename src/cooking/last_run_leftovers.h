#pragma once

#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace bistro {

class MenuManager;

/// What the last run left unfinished, offered on the first screen of this run between two
/// cookings (the home screen or the restaurant) once no other popup is open there: the coins of
/// an end screen closed before its reward was taken are paid, with a message; then a cooking the
/// game closed on is offered, to go on with (its phase starts again from the beginning, through
/// the transition to its scene) or to stop (its groceries come back). The coins are paid once a
/// run, by its first such screen; a screen left before the offer showed leaves it to the next.
/// Every screen manager starts it on itself; elsewhere it ends at once.
platform::Routine OfferWhatTheLastRunLeft(platform::Ref<MenuManager> menus);

}  // namespace bistro
