/*
 * Drives the animation of one object: each update moves a state machine forward by the scaled
 * frame step, carries out the clip events passed on the way, then writes the resulting picture to
 * the object. Triggers, parameters and PlayState act on that same machine, also from inside an
 * event. Code that runs after events therefore asks for the machine and its state again instead of
 * keeping earlier pointers. Unknown names are logged as warnings and the run goes on.
 */
#include "platform/animation/animation_controller.h"

#include <algorithm>
#include <string>

#include "platform/animation/clip_picture.h"
#include "platform/animation/clip_sampling.h"
#include "platform/content/animation_file.h"
#include "platform/content/component_type.h"
#include "platform/core/screen_object.h"
#include "platform/log/debug_log.h"
#include "platform/run/game_run.h"

namespace platform {

const ComponentType<AnimationController> kAnimationControllerType(
    "AnimationController", [](auto& type) {
      type.Field("definition", &AnimationController::definition)
          .Field("speed", &AnimationController::speed)
          .Operation("FireTrigger", &AnimationController::FireTrigger)
          .Operation("PlayState", ArgKind::String,
                     [](AnimationController& c, const OperationArg& state) {
                       c.PlayState(std::get<std::string>(state));
                     });
    });
namespace {

std::string_view KindName(ParameterKind kind) {
  switch (kind) {
    case ParameterKind::Trigger:
      return "trigger";
    case ParameterKind::Bool:
      return "bool";
    case ParameterKind::Int:
      return "int";
  }
  return "parameter";
}

}  // namespace

// Rebuilds the machine when the definition is no longer the one it was built from. A newly
// assigned definition thus takes effect at the next use, with state, time and parameters starting
// over.
AnimationStateMachine& AnimationController::machine() const {
  if (machine_.definition() != definition) machine_ = AnimationStateMachine(definition);
  return machine_;
}

void AnimationController::OnCreate() {
  machine_ = AnimationStateMachine(definition);
}

void AnimationController::OnUpdate() {
  // A negative speed counts as 0, so clips hold still instead of running backwards: a step of 0.02
  // at speed 1.5 advances 0.03, at speed -1 nothing.
  Advance(GameRun::Current().clock().frameStep() * std::max(speed, 0.0f));
}

void AnimationController::Advance(float seconds) {
  AnimationStateMachine& run = machine();
  const StateDefinition* state = run.state();
  if (!state) return;
  // Held here: an event may replace the definition that owns the clip.
  const std::shared_ptr<const ClipDefinition> clip = state->clip;
  // Read before the machine moves, since the old and new times bound the events to carry out.
  const float from = run.stateTime();
  run.Advance(seconds * std::max(state->speed, 0.0f));
  if (clip) CarryOutEvents(*clip, from, run.stateTime());
  // An event may have turned the controller off; the object then keeps the picture it has.
  if (!IsActiveAndEnabled()) return;
  // The state's picture first, so a clip's last keys are shown even when a transition leaves
  // it in this same step; then the start of the state the transition leads to.
  ShowPicture();
  // Asks for the machine afresh, because an event may have replaced the definition.
  if (machine().FollowTransition()) ShowPicture();
}

void AnimationController::CarryOutEvents(const ClipDefinition& clip, float from, float to) {
  // Remembered so that the loop can tell when an event has entered another state; the remaining
  // events belong to the clip that was left.
  const std::uint64_t entries = machine().entries();
  for (const ClipEvent* event : EventsPassed(clip, from, to)) {
    // An event that jumps to another state or turns the controller off ends this pass.
    if (machine().entries() != entries || !IsActiveAndEnabled()) return;
    ScreenObject* target = object().Find(event->path);
    if (!target) {
      WarnMissing("event target", event->path);
      // A missing target costs only its own event; later ones still run.
      continue;
    }
    // The controller's own handler goes before the shared default, and with neither the event is
    // passed over. The copy keeps the running handler alive if it replaces the member.
    const ClipEventHandler handler = eventHandler ? eventHandler : DefaultClipEventHandler();
    if (handler) handler(*target, *event);
  }
}

// A state without a clip writes nothing, so the object keeps its last picture.
void AnimationController::ShowPicture() {
  const StateDefinition* state = machine().state();
  if (!state || !state->clip) return;
  const std::shared_ptr<const ClipDefinition> clip = state->clip;
  ShowClipPicture(object(), *clip, ClipTimeAt(*clip, machine().stateTime()));
}

void AnimationController::FireTrigger(std::string_view name) {
  SetParameter(name, ParameterKind::Trigger, 1);
}

void AnimationController::SetBoolParameter(std::string_view name, bool value) {
  SetParameter(name, ParameterKind::Bool, value ? 1 : 0);
}

bool AnimationController::BoolParameter(std::string_view name) const {
  return Parameter(name, ParameterKind::Bool) != 0;
}

void AnimationController::SetIntParameter(std::string_view name, int value) {
  SetParameter(name, ParameterKind::Int, value);
}

int AnimationController::IntParameter(std::string_view name) const {
  return Parameter(name, ParameterKind::Int);
}

// The setters for all three kinds end here, with triggers and bools carried as 1 or 0.
void AnimationController::SetParameter(std::string_view name, ParameterKind kind, int value) {
  if (!machine().SetParameter(name, kind, value)) WarnMissing(KindName(kind), name);
}

// A parameter that is not found reads as 0 after the warning, so BoolParameter gives false for it.
int AnimationController::Parameter(std::string_view name, ParameterKind kind) const {
  const std::optional<int> value = machine().Parameter(name, kind);
  if (!value) WarnMissing(KindName(kind), name);
  return value.value_or(0);
}

// Only moves the machine; the new state's picture is written by a following Advance.
void AnimationController::PlayState(std::string_view state, float normalizedTime) {
  if (!machine().Enter(state, normalizedTime)) WarnMissing("state", state);
}

void AnimationController::Restart() {
  // Built anew explicitly, as machine() does so only for a changed definition. Parameters are
  // reset along with the state.
  machine_ = AnimationStateMachine(definition);
}

const std::string& AnimationController::stateName() const {
  // Gives the returned reference something lasting to point to when there is no state.
  static const std::string none;
  const StateDefinition* state = machine().state();
  return state ? state->name : none;
}

float AnimationController::normalizedTime() const {
  return machine().normalizedTime();
}

const ClipDefinition* AnimationController::currentClip() const {
  const StateDefinition* state = machine().state();
  return state ? state->clip.get() : nullptr;
}

// Lists clips in the order of the states, each once: states using A, B and A give A and B. The
// pointers own nothing and rely on the definition staying alive.
std::vector<const ClipDefinition*> AnimationController::clips() const {
  std::vector<const ClipDefinition*> found;
  if (!definition) return found;
  for (const StateDefinition& state : definition->states) {
    const ClipDefinition* clip = state.clip.get();
    if (clip && std::find(found.begin(), found.end(), clip) == found.end()) found.push_back(clip);
  }
  return found;
}

void AnimationController::WarnMissing(std::string_view what, std::string_view name) const {
  DebugLog::Warning("animation controller on \"" + object().name() + "\" has no " +
                    std::string(what) + " \"" + std::string(name) + "\"");
}

}  // namespace platform
