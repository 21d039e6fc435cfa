#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip_events.h"
#include "platform/animation/controller_definition.h"
#include "platform/animation/state_machine.h"
#include "platform/core/component.h"

namespace platform {

/// Plays a shared state machine on its object. In the update step of every frame, while the
/// component is active and enabled, the current state plays on by the frame step times
/// `speed` (times the state's own speed): the clip events it passes are carried out (on the
/// object or the child an event's path names; a missing one is logged as a warning), its
/// picture is written to the object and the children its tracks name, and the first transition
/// that applies is taken, showing the start of the next state at once. A disabled controller keeps
/// its state and picture and goes on from there when enabled again. The controller has one layer.
class AnimationController : public ComponentOf<AnimationController> {
 public:
  /// The state machine, shared with other controllers. The content loader sets it before the
  /// component is created; assigning another one starts over in its initial state.
  std::shared_ptr<const ControllerDefinition> definition;
  /// Carries out this controller's clip events; when empty the default handler does.
  ClipEventHandler eventHandler;
  /// Playback rate; 0 holds the picture, and a rate below 0 counts as 0.
  float speed = 1;

  /// Sets a trigger; it stays set until a transition that uses it is taken. A name the
  /// definition lacks is logged as a warning; so for every parameter call below.
  void FireTrigger(std::string_view name);
  void SetBoolParameter(std::string_view name, bool value);
  /// The bool's value; false for a missing one.
  bool BoolParameter(std::string_view name) const;
  void SetIntParameter(std::string_view name, int value);
  /// The int's value; 0 for a missing one.
  int IntParameter(std::string_view name) const;

  /// Jumps to the state at a normalised time of its clip (0 its start, 1 its end); the picture
  /// follows in the next update step. A missing state is logged as a warning and nothing
  /// changes.
  void PlayState(std::string_view state, float normalizedTime = 0);
  /// Starts over as a new controller would: the initial state, every parameter at its initial
  /// value; the picture follows in the next update step.
  void Restart();
  /// The current state's name; empty without a definition.
  const std::string& stateName() const;
  /// How far the current state has played as a fraction of its clip, counting loops.
  float normalizedTime() const;

  /// The clip the current state plays (on the only layer); nullptr for a state without one.
  const ClipDefinition* currentClip() const;
  /// The clips of the definition's states, each once, in state order; they live as long as the
  /// definition.
  std::vector<const ClipDefinition*> clips() const;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  /// The run-time state, started over when `definition` was replaced.
  AnimationStateMachine& machine() const;
  void Advance(float seconds);
  void CarryOutEvents(const ClipDefinition& clip, float from, float to);
  void ShowPicture();
  void SetParameter(std::string_view name, ParameterKind kind, int value);
  int Parameter(std::string_view name, ParameterKind kind) const;
  void WarnMissing(std::string_view what, std::string_view name) const;

  mutable AnimationStateMachine machine_;
};

}  // namespace platform
