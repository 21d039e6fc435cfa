#pragma once

#include "minigames/mini_game_manager.h"
#include "minigames/phase_table.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/run_static.h"

namespace bistro {

/// Gives a mini-game's manager its live instance and its row of the table. `Derived` supplies
/// `static constexpr MiniGame kGame`.
template <class Derived>
class MiniGameOf : public platform::ComponentOf<Derived, MiniGameManager> {
 public:
  /// The live manager, set when the component is created; nullptr once it is destroyed.
  static Derived* Instance() { return instance.get().get(); }

 protected:
  void OnCreate() override { instance = platform::Ref<Derived>(static_cast<Derived*>(this)); }
  const PhaseRules& rules() const override { return RulesOf(Derived::kGame); }

 private:
  static inline platform::RunStatic<platform::Ref<Derived>> instance{};
};

}  // namespace bistro
