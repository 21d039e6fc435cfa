#pragma once

#include "minigames/tutorials/tutorial.h"
#include "platform/core/game_event.h"
#include "platform/core/ref.h"
#include "platform/core/run_static.h"

namespace bistro {

/// Gives a tutorial class its own class-wide state. `Derived` supplies
/// `static constexpr TutorialDescription kDescription`.
template <class Derived>
class TutorialOf : public platform::ComponentOf<Derived, Tutorial> {
 public:
  /// The live tutorial of this class, set when it is created; nullptr once it is destroyed.
  static Derived* Instance() { return instance.get().get(); }
  /// The key already existed when the live tutorial was created; never set back to false.
  static inline platform::RunStatic<bool> done{false};
  /// Raised at the first press of the popup's exit button, after the popup began to close and
  /// any held time was given back. Listeners with an owner are skipped once it is destroyed.
  static inline platform::RunStatic<platform::GameEvent> closed{};

  /// The popup of the live tutorial is waiting to open, or open and not yet left.
  static bool Showing() {
    const Derived* live = Instance();
    return live && live->IsShowing();
  }

 protected:
  const TutorialDescription& description() const override { return Derived::kDescription; }
  void BecomeInstance() override { instance = platform::Ref<Derived>(static_cast<Derived*>(this)); }
  void MarkDone() override { done = true; }
  platform::GameEvent& ClosedEvent() override { return closed.get(); }

 private:
  static inline platform::RunStatic<platform::Ref<Derived>> instance{};
};

}  // namespace bistro
