#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/clip_definition.h"

namespace platform {

enum class ParameterKind {
  Trigger,  // set by code, cleared by the transition that uses it
  Bool,
  Int,
};

struct ParameterDefinition {
  std::string name;
  ParameterKind kind = ParameterKind::Trigger;
  /// The starting value: 0 or 1 for a bool, any number for an int; triggers start cleared.
  int initialValue = 0;
};

struct StateDefinition {
  std::string name;
  /// The clip the state plays; none for a state that shows nothing of its own (a rest state).
  std::shared_ptr<const ClipDefinition> clip;
  /// Multiplies the controller's speed while this state plays.
  float speed = 1;
};

enum class ConditionKind {
  IsSet,      // a trigger that has been fired, a bool that is true
  IsNotSet,   // a bool that is false
  Equals,     // an int equal to `value`
  NotEquals,  // an int other than `value`
  Greater,    // an int above `value`
  Less,       // an int below `value`
};

struct TransitionCondition {
  std::string parameter;
  ConditionKind kind = ConditionKind::IsSet;
  int value = 0;
};

/// A move from one state to another once every condition holds. Transitions are instant: the
/// next state starts from its beginning in the same update.
struct TransitionDefinition {
  /// The state it leaves; empty for a transition from any state.
  std::string from;
  std::string to;
  /// All must hold. A transition without conditions needs an exit time.
  std::vector<TransitionCondition> conditions;
  /// Wait until the state has played `exitTime` of its clip (1 = to the end; counted over the
  /// loops of a looping clip) before the conditions are looked at.
  bool hasExitTime = false;
  float exitTime = 1;
  /// Whether a transition from any state may restart the state it leads to.
  bool toSelf = false;
};

/// A state machine shared by every controller that uses it; each controller keeps its own
/// parameters, state and time.
struct ControllerDefinition {
  std::string name;
  std::vector<ParameterDefinition> parameters;
  std::vector<StateDefinition> states;
  /// Looked at in order, those from any state first; the first that applies is taken.
  std::vector<TransitionDefinition> transitions;
  /// The state a controller starts in; empty for the first state.
  std::string initialState;
};

}  // namespace platform
