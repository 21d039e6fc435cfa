/*
 * Turns pointer drags and trigger contacts into progress on a list of targets. A drag lifts the
 * item onto the canvas, moves it with the finger and hands it back to its start parent on release.
 * Separately, touching a listed target connects the item to that target's condition, which runs
 * once or on fixed steps until it reports done or the contact ends. Enough counted targets finish
 * the item. OnStart has to run first, since the return and the height limit use what it records.
 */
#include "dragkit/item_drag.h"

#include <algorithm>
#include <cmath>

#include "dragkit/authoring_error.h"
#include "dragkit/target_condition_base.h"
#include "platform/content/component_type.h"
#include "platform/engine/engine.h"
#include "platform/input/pointer_input.h"
#include "platform/layout/layout_rect.h"
#include "platform/layout/reparent.h"
#include "platform/log/debug_log.h"
#include "platform/physics/trigger_body.h"
#include "platform/view/camera.h"

namespace bistro {

// The strings are the names content uses for these members, so their spelling has to stay as it is
// even if a member is renamed.
const platform::ComponentType<ItemDrag> kItemDragType("ItemDrag", [](auto& type) {
  type.Field("isDraggable", &ItemDrag::isDraggable)
      .Field("targetsToBeDone", &ItemDrag::targetsToBeDone)
      .Field("targets", &ItemDrag::targets)
      .Field("lepring", &ItemDrag::lepring)
      .Field("draggingSpeed", &ItemDrag::draggingSpeed)
      .Field("backToStartPosition", &ItemDrag::backToStartPosition)
      .Field("scaleWhenGrabbed", &ItemDrag::scaleWhenGrabbed)
      .Field("scaleVector", &ItemDrag::scaleVector)
      .Field("resizeWhenGrabbed", &ItemDrag::resizeWhenGrabbed)
      .Field("resizeVector", &ItemDrag::resizeVector)
      .Field("rotateWenGrabbed", &ItemDrag::rotateWenGrabbed)
      .Field("rotationVector", &ItemDrag::rotationVector)
      .Field("offsetVector", &ItemDrag::offsetVector)
      .Field("itemDone", &ItemDrag::itemDone)
      .Field("onBeginDrag", &ItemDrag::onBeginDrag)
      .Field("onEndDrag", &ItemDrag::onEndDrag)
      .Field("onTriggerEnter", &ItemDrag::onTriggerEnter)
      .Operation("DecreseTargetsToBeDone", &ItemDrag::DecreseTargetsToBeDone);
});

namespace {

constexpr const char* kCanvas = "Canvas";
constexpr const char* kTopLimit = "TopLimit";

platform::ScreenObject* SceneCanvas() {
  return platform::Engine::Current().scenes().FindObject(kCanvas);
}

float Distance(platform::Vec3 a, platform::Vec3 b) {
  const platform::Vec3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// The factor is held to 0..1, so a large one lands on `to` and never overshoots it.
platform::Vec3 Lerp(platform::Vec3 from, platform::Vec3 to, float factor) {
  return from + (to - from) * std::clamp(factor, 0.0f, 1.0f);
}

}  // namespace

void ItemDrag::OnStart() {
  // Recorded before the limit is looked up, so the start placement is known even when the missing
  // limit raises an error. A scene without a canvas raises the same error.
  RecordStart();
  platform::ScreenObject* canvas = SceneCanvas();
  platform::ScreenObject* limit = canvas ? canvas->Find(kTopLimit) : nullptr;
  if (!limit) throw AuthoringError(kNoTopLimitMessage);
  topLimit = limit->transform().position();
}

void ItemDrag::RecordStart() {
  platform::Transform& placement = object().transform();
  startPos = placement.localPosition();
  startParent = object().parent();
  startScale = placement.localScale();
  if (auto* rect = platform::LayoutRect::Of(object())) startDeltaSize = rect->size();
  startRot = placement.rotationDegrees();
  targetsDone = 0;
}

void ItemDrag::OnDragBegin(const platform::PointerEvent& event) {
  // Set even for an item that is not draggable, so its begin event is still matched by an end
  // event.
  dragging_ = true;
  onBeginDrag.Invoke();
  if (!isDraggable) return;
  // A return flight still running would keep pulling the item toward its start position against
  // the finger.
  StopRoutine(returnRoutine_);
  // The grab scale is applied while the item is still under its old parent; the move to the canvas
  // then keeps the resulting world placement.
  ApplyGrabOptions();
  if (platform::ScreenObject* canvas = SceneCanvas()) {
    platform::SetParentKeepingWorldPlacement(object(), *canvas);
  }
  lastFramePointerPos = event.position;
}

void ItemDrag::ApplyGrabOptions() {
  platform::Transform& placement = object().transform();
  if (scaleWhenGrabbed) placement.SetLocalScale(scaleVector);
  auto* rect = platform::LayoutRect::Of(object());
  if (resizeWhenGrabbed && rect) rect->SetSize(resizeVector);
  if (rotateWenGrabbed) placement.SetRotationDegrees(rotationVector);
}

void ItemDrag::OnDragMove(const platform::PointerEvent& event) {
  if (!isDraggable) return;
  // The offset is added in screen pixels, before the camera conversion: an offset of (0, 1.5)
  // moves the point 150 pixels along y.
  const platform::Vec2 screen = event.position + offsetVector * kFingerOffsetUnit;
  const platform::Vec3 world =
      platform::GameRun::Current().cameras().Main().ScreenToWorld({screen.x, screen.y, 0});
  platform::Vec3 target{world.x, world.y, kDraggedDepth};
  // Only the height is limited; x follows the finger freely.
  if (world.y > topLimit.y) target.y = topLimit.y;
  tempVector = target;
  targetMovePosition = target;
  MoveTowards(target);
}

void ItemDrag::MoveTowards(platform::Vec3 target) {
  platform::Transform& placement = object().transform();
  if (!lepring) {
    placement.SetPosition(target);
    return;
  }
  const auto fixedTime = static_cast<float>(platform::Engine::Current().clock().fixedTime());
  placement.SetPosition(
      Lerp(placement.position(), target, draggingSpeed * fixedTime / kSmoothingDivisor));
  if (Distance(placement.localPosition(), target) < kSnapDistance) placement.SetPosition(target);
}

// However the gesture ends (lifted, cancelled by a new press after a lost finger-up, or by a
// pause), the drag ends once: a pause has ended it already in OnAppPause, before the engine
// cancels the gesture.
void ItemDrag::OnDragEnd(const platform::PointerEvent&) {
  if (dragging_) EndDrag();
}

void ItemDrag::OnAppPause(bool paused) {
  if (paused && dragging_) EndDrag();
}

// `isDraggable` is not checked, because an item finished in mid-drag still has to leave the canvas
// when it is released. The flag is cleared before the event, so a later end of the same gesture
// does nothing.
void ItemDrag::EndDrag() {
  dragging_ = false;
  onEndDrag.Invoke();
  if (backToStartPosition) {
    BackToStartPosition();
  } else if (startParent) {
    platform::SetParentKeepingWorldPlacement(object(), *startParent);
  }
}

void ItemDrag::BackToStartPosition() {
  // The start position and scale are local to the start parent, so the item must be back under it
  // before they are restored.
  if (startParent) platform::SetParentKeepingWorldPlacement(object(), *startParent);
  RestoreGrabOptions();
  // Both the release and ItemDone can start a return, so the earlier flight is stopped to leave
  // just one moving the item.
  StopRoutine(returnRoutine_);
  returnRoutine_ = StartRoutine(LerpToTargetPos());
}

void ItemDrag::RestoreGrabOptions() {
  platform::Transform& placement = object().transform();
  if (scaleWhenGrabbed) placement.SetLocalScale(startScale);
  auto* rect = platform::LayoutRect::Of(object());
  if (resizeWhenGrabbed && rect) rect->SetSize(startDeltaSize);
  if (rotateWenGrabbed) placement.SetRotationDegrees(startRot);
}

platform::Routine ItemDrag::LerpToTargetPos() {
  co_await platform::NextFixedStep();
  co_await platform::NextFixedStep();
  // The share of the remaining distance covered per step, 30 / 1.5 = 20 times the fixed step. If
  // that step were 0.02 s, the share would be 0.4 and a distance of 10 would shrink to 6, then
  // 3.6, and fall below the snap distance of 0.2 after eight steps.
  const float factor = platform::GameClock::kFixedStep * kReturnSpeed / kSmoothingDivisor;
  platform::Transform& placement = object().transform();
  while (true) {
    placement.SetLocalPosition(Lerp(placement.localPosition(), startPos, factor));
    // Each step covers only a share of what is left, so the snap is what ends the flight exactly
    // on the start position.
    if (Distance(placement.localPosition(), startPos) < kSnapDistance) {
      placement.SetLocalPosition(startPos);
      co_return;
    }
    co_await platform::NextFixedStep();
  }
}

void ItemDrag::OnContactEntered(platform::TriggerCollider& other) {
  // Raised for every collider entered, listed as a target or not. `done_` is read only afterwards,
  // since a listener may finish the item through DecreseTargetsToBeDone.
  onTriggerEnter.Invoke();
  platform::DebugLog::Info("Colission: " + object().name() + " " + other.object().name());
  if (!done_) TargetHit(other);
}

void ItemDrag::TargetHit(platform::TriggerCollider& collider) {
  const auto found = std::find_if(targets.begin(), targets.end(),
                                  [&collider](const auto& target) { return target == &collider; });
  // Touching something that is not a target leaves the current target connected.
  if (found == targets.end()) return;
  // The current target is left before another one is touched, so its routine stops and its
  // done event is heard by one connection at most.
  if (currentTarget) {
    currentTarget->TargetEffects_Stop();
    DisconnectFromTarget();
  }
  if (done_) return;  // stopping the current target finished the item
  currentTargetIndex = static_cast<int>(found - targets.begin());
  auto* condition = collider.object().Find<TargetConditionBase>();
  if (!condition) throw AuthoringError(kNoTargetConditionMessage);
  ConnectTo(*condition);
}

void ItemDrag::ConnectTo(TargetConditionBase& target) {
  currentTarget = &target;
  const platform::Ref<TargetConditionBase> source(&target);
  // The listener is added before the target is driven, because a condition run on entry may report
  // done during that very call. The callback carries its own target so that TargetDone can tell a
  // late event from a current one.
  doneListener_ = target.event_TargetDone.AddCallback([this, source] { TargetDone(source); },
                                                      platform::Ref<platform::Component>(this));
  DriveTarget(target);
}

void ItemDrag::DriveTarget(TargetConditionBase& target) {
  switch (target.effectTriggerEnum) {
    case EEffectTriggerEnum::OnTriggerEnter:
      // Checked once per contact, with no routine; the other two kinds repeat on fixed steps.
      target.TargetCondition();
      return;
    case EEffectTriggerEnum::OnTriggerStay:
      StartTargetRoutine(CTriggerStay(&target));
      return;
    case EEffectTriggerEnum::OnRub:
      platform::DebugLog::Info("OnRub switch");
      StartTargetRoutine(CRub(&target));
      return;
  }
  platform::DebugLog::Info("EffectTriggerEnum type not handeled");
}

void ItemDrag::StartTargetRoutine(platform::Routine routine) {
  // The routines test this flag before their first pass, so it has to be set before one starts.
  onTargetPlace = true;
  StopRoutine(lastRoutine);
  lastRoutine = StartRoutine(std::move(routine));
}

platform::Routine ItemDrag::CTriggerStay(platform::Ref<TargetConditionBase> target) {
  while (onTargetPlace && target) {
    target->TargetCondition();
    // The condition may have destroyed the target, so the reference is tested again before its
    // name is read.
    if (target) platform::DebugLog::Info("TriggerStay: " + target->object().name());
    co_await platform::NextFixedStep();
  }
}

platform::Routine ItemDrag::CRub(platform::Ref<TargetConditionBase> target) {
  while (onTargetPlace && target) {
    currentPointerPos = platform::GameRun::Current().input().position();
    const platform::Vec2 moved = lastFramePointerPos - currentPointerPos;
    // Both sides are squared, which saves a root. A move of (1, 0) gives 1 and counts as a rub;
    // (0.5, 0.5) gives exactly 0.5 and does not.
    if (moved.x * moved.x + moved.y * moved.y > kRubThreshold) {
      target->TargetCondition();
      if (target) platform::DebugLog::Info("Rubbing: " + target->object().name());
    }
    // Updated whether or not the step counted, so slow movement does not add up over several steps
    // into a rub.
    lastFramePointerPos = currentPointerPos;
    co_await platform::NextFixedStep();
  }
}

void ItemDrag::OnContactLeft(platform::TriggerCollider& other) {
  // The index starts at 0 even when `targets` is empty, so it is checked before the list is read.
  // If the item touches the first target and then the second, the index is 1, and leaving the
  // first changes nothing.
  const bool validIndex =
      currentTargetIndex >= 0 && currentTargetIndex < static_cast<int>(targets.size());
  if (!validIndex || targets[currentTargetIndex] != &other || !currentTarget) return;
  currentTarget->TargetEffects_Stop();
  DisconnectFromTarget();
}

void ItemDrag::DisconnectFromTarget() {
  // Stopping a target's effects may already have finished it and cleared the link, so the callers
  // that stop it first can arrive here with no target.
  if (!currentTarget) return;
  platform::DebugLog::Info("DisconnectFromTarget");
  onTargetPlace = false;
  StopRoutine(lastRoutine);
  lastRoutine = 0;
  // The callback is removed through `currentTarget`, so that reference is cleared last.
  currentTarget->event_TargetDone.RemoveCallback(doneListener_);
  doneListener_ = 0;
  currentTarget = nullptr;
}

void ItemDrag::TargetDone(const platform::Ref<TargetConditionBase>& source) {
  // A done event of a target that is no longer current (heard in an invocation that began
  // before the item left it) changes nothing.
  if (!currentTarget || currentTarget != source) return;
  platform::DebugLog::Info("Target done");
  if (currentTarget->countTarget) ++targetsDone;
  // Done for uncounted targets too, and before ItemDone so that no target routine outlives the
  // item's completion. `source` belongs to the callback removed here, so it is not read
  // afterwards.
  DisconnectFromTarget();
  if (targetsDone == targetsToBeDone) ItemDone();
}

void ItemDrag::DecreseTargetsToBeDone() {
  --targetsToBeDone;
  // With three targets needed and two done, one call lowers the need to two and finishes the item
  // without another contact.
  if (targetsToBeDone == targetsDone) ItemDone();
}

void ItemDrag::ItemDone() {
  // Reached from a finished target and from a lowered target count; the guard keeps `itemDone`
  // from being scheduled twice.
  if (done_) return;
  done_ = true;
  platform::DebugLog::Info("Item is done: " + object().name());
  if (auto* collider = object().Find<platform::TriggerCollider>()) collider->SetEnabled(false);
  if (auto* body = object().Find<platform::TriggerBody>()) body->simulated = false;
  // Further drag moves are ignored from here on, even while the finger is still down.
  isDraggable = false;
  if (backToStartPosition) BackToStartPosition();
  platform::DebugLog::Info("crtn started");
  StartRoutine(CItemDone());
}

platform::Routine ItemDrag::CItemDone() {
  // The wait does not depend on the return flight, and done() is already true while it runs.
  co_await platform::WaitSeconds(kItemDoneDelay);
  itemDone.Invoke();
}

}  // namespace bistro
