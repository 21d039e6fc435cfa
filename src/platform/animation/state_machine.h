#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/animation/controller_definition.h"

namespace platform {

/// The run-time side of one controller: parameter values, the current state and how far it
/// has played. Knows nothing of screen objects; AnimationController drives it.
class AnimationStateMachine {
 public:
  /// Starts in the definition's initial state with every parameter at its initial value.
  explicit AnimationStateMachine(std::shared_ptr<const ControllerDefinition> definition = {});

  /// The definition it runs; may be empty, and then nothing plays.
  const std::shared_ptr<const ControllerDefinition>& definition() const { return definition_; }

  /// Writes a parameter of that name and kind; false when the definition has none.
  bool SetParameter(std::string_view name, ParameterKind kind, int value);
  /// A parameter's value; nullopt when the definition has none of that name and kind.
  std::optional<int> Parameter(std::string_view name, ParameterKind kind) const;

  /// Enters the state at a normalised time of its clip; false when there is no such state.
  bool Enter(std::string_view state, float normalizedTime);
  /// Takes the first transition that applies now and consumes its triggers; false for none.
  bool FollowTransition();
  /// Moves the state's playback on by `seconds` of state time.
  void Advance(float seconds) { stateTime_ += seconds; }

  /// The current state; nullptr when the definition has no states.
  const StateDefinition* state() const;
  /// Seconds of playback since the state was entered (or from where it was entered).
  float stateTime() const { return stateTime_; }
  /// Playback as a fraction of the clip, counting loops; 1 for a state without a clip.
  float normalizedTime() const;
  /// Changes every time a state is entered, so callers can tell that playback jumped.
  std::uint64_t entries() const { return entries_; }

 private:
  std::optional<std::size_t> FindParameter(std::string_view name, ParameterKind kind) const;
  std::optional<std::size_t> FindState(std::string_view name) const;
  bool Holds(const TransitionCondition& condition) const;
  bool Applies(const TransitionDefinition& transition, bool fromAnyState) const;
  void Take(const TransitionDefinition& transition);

  std::shared_ptr<const ControllerDefinition> definition_;
  std::vector<int> values_;
  std::optional<std::size_t> state_;
  float stateTime_ = 0;
  std::uint64_t entries_ = 0;
};

}  // namespace platform
