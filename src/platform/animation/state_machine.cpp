/*
 * Runs one controller's state machine over a shared, read-only definition. Parameter values, the
 * current state's index and its playback time live here, while names, clips and transitions are
 * read from the definition. FollowTransition tests candidates with Applies, which checks
 * conditions through Holds, and Take then clears triggers and enters the next state.
 */
#include "platform/animation/state_machine.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

float ClipLength(const StateDefinition& state) {
  return state.clip ? state.clip->length : 0;
}

}  // namespace

AnimationStateMachine::AnimationStateMachine(std::shared_ptr<const ControllerDefinition> definition)
    : definition_(std::move(definition)) {
  if (!definition_) return;
  for (const ParameterDefinition& parameter : definition_->parameters) {
    // One value per parameter in definition order, so an index from FindParameter is valid here
    // too. Triggers ignore their initialValue.
    values_.push_back(parameter.kind == ParameterKind::Trigger ? 0 : parameter.initialValue);
  }
  if (definition_->states.empty()) return;
  // An unknown or empty initial name falls back to the first state; with no states at all, state_
  // stays empty.
  state_ = FindState(definition_->initialState).value_or(0);
}

std::optional<std::size_t> AnimationStateMachine::FindParameter(std::string_view name,
                                                                ParameterKind kind) const {
  if (!definition_) return std::nullopt;
  const auto& parameters = definition_->parameters;
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == name && parameters[i].kind == kind) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> AnimationStateMachine::FindState(std::string_view name) const {
  if (!definition_) return std::nullopt;
  const auto& states = definition_->states;
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return i;
  }
  return std::nullopt;
}

bool AnimationStateMachine::SetParameter(std::string_view name, ParameterKind kind, int value) {
  const auto index = FindParameter(name, kind);
  if (!index) return false;
  values_[*index] = value;
  return true;
}

std::optional<int> AnimationStateMachine::Parameter(std::string_view name,
                                                    ParameterKind kind) const {
  const auto index = FindParameter(name, kind);
  if (!index) return std::nullopt;
  return values_[*index];
}

bool AnimationStateMachine::Enter(std::string_view name, float normalizedTime) {
  const auto index = FindState(name);
  if (!index) return false;
  state_ = index;
  // Entering a 2 second clip at 0.5 starts at 1 second; without a clip the time is 0.
  stateTime_ = normalizedTime * ClipLength(definition_->states[*index]);
  ++entries_;
  return true;
}

const StateDefinition* AnimationStateMachine::state() const {
  return state_ ? &definition_->states[*state_] : nullptr;
}

float AnimationStateMachine::normalizedTime() const {
  const StateDefinition* current = state();
  const float length = current ? ClipLength(*current) : 0;
  // A state without a clip length counts as played through, so an exit time of 1 is met at once.
  // Otherwise loops add up: 5 seconds of a 2 second clip is 2.5.
  return length > 0 ? stateTime_ / length : 1;
}

// Finds the parameter by name alone, whatever its kind, and an unknown name makes the condition
// fail. Needs a definition, which Applies ensures by first checking for a current state.
bool AnimationStateMachine::Holds(const TransitionCondition& condition) const {
  const auto& parameters = definition_->parameters;
  auto found = std::find_if(parameters.begin(), parameters.end(),
                            [&](const auto& p) { return p.name == condition.parameter; });
  if (found == parameters.end()) return false;
  const int value = values_[static_cast<std::size_t>(found - parameters.begin())];
  switch (condition.kind) {
    case ConditionKind::IsSet:
      return value != 0;
    case ConditionKind::IsNotSet:
      return value == 0;
    case ConditionKind::Equals:
      return value == condition.value;
    case ConditionKind::NotEquals:
      return value != condition.value;
    case ConditionKind::Greater:
      return value > condition.value;
    case ConditionKind::Less:
      return value < condition.value;
  }
  return false;
}

bool AnimationStateMachine::Applies(const TransitionDefinition& transition,
                                    bool fromAnyState) const {
  const StateDefinition* current = state();
  if (!current || transition.from.empty() != fromAnyState) return false;
  if (!fromAnyState && transition.from != current->name) return false;
  // Without this, a condition that stays true would restart the state on each update.
  if (fromAnyState && !transition.toSelf && transition.to == current->name) return false;
  if (transition.hasExitTime && normalizedTime() < transition.exitTime) return false;
  // With neither an exit time nor conditions there is nothing to wait for, so such a transition is
  // not taken.
  if (!transition.hasExitTime && transition.conditions.empty()) return false;
  return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                     [this](const TransitionCondition& c) { return Holds(c); });
}

void AnimationStateMachine::Take(const TransitionDefinition& transition) {
  for (const TransitionCondition& condition : transition.conditions) {
    // Asking for the Trigger kind leaves bools and ints alone: SetParameter finds no match and
    // returns false, which is ignored here.
    SetParameter(condition.parameter, ParameterKind::Trigger, 0);
  }
  Enter(transition.to, 0);
}

bool AnimationStateMachine::FollowTransition() {
  if (!definition_) return false;
  for (const bool fromAnyState : {true, false}) {
    for (const TransitionDefinition& transition : definition_->transitions) {
      if (!Applies(transition, fromAnyState)) continue;
      // Checked before Take, so a transition to a missing state uses up no triggers and later ones
      // still get their turn.
      if (!FindState(transition.to)) continue;
      Take(transition);
      return true;
    }
  }
  return false;
}

}  // namespace platform
