#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/screen_object.h"
#include "platform/physics/trigger_collider.h"
#include "platform/physics/trigger_listener.h"
#include "platform/ui/pointer_handlers.h"

namespace bistro {

class TargetConditionBase;

/// A screen element the player drags and drops on, holds over or rubs against targets. Each
/// target in `targets` carries a target condition that decides when it is done; once
/// `targetsToBeDone` counted targets are done the item is done: it stops being draggable,
/// optionally flies back to where it started, and one second later raises `itemDone`. Game code
/// never refers to it: the engine's drag and trigger callbacks drive it and content wires its
/// events.
///
/// Its object needs a layout rectangle, a trigger collider and a trigger body; the scene needs
/// "Canvas/TopLimit", whose height is the highest the item can be dragged. Only one target is
/// current at a time: touching another target stops and leaves the current one first, so the
/// item listens to one target's done event at most once, and a done event from any other
/// target is ignored.
class ItemDrag : public platform::ComponentOf<ItemDrag>,
                 public platform::DragHandler,
                 public platform::TriggerListener {
 public:
  static constexpr float kFingerOffsetUnit = 100;
  static constexpr float kDraggedDepth = 90;
  static constexpr float kSmoothingDivisor = 1.5f;
  static constexpr float kSnapDistance = 0.2f;
  static constexpr float kReturnSpeed = 30;
  /// Squared pointer movement (pixels²) between two fixed steps above which the item rubs.
  static constexpr float kRubThreshold = 0.5f;
  static constexpr float kItemDoneDelay = 1;

  bool isDraggable = true;
  int targetsToBeDone = 0;
  std::vector<platform::Ref<platform::TriggerCollider>> targets;
  /// Smooths the drag movement instead of following the finger exactly.
  bool lepring = false;
  float draggingSpeed = 0;
  bool backToStartPosition = false;
  bool scaleWhenGrabbed = false;
  platform::Vec3 scaleVector;
  bool resizeWhenGrabbed = false;
  platform::Vec2 resizeVector;
  bool rotateWenGrabbed = false;
  platform::Vec3 rotationVector;
  /// Offset from the finger, in units of 100 screen pixels.
  platform::Vec2 offsetVector;
  platform::GameEvent itemDone;
  platform::GameEvent onBeginDrag;
  platform::GameEvent onEndDrag;
  platform::GameEvent onTriggerEnter;

  // The placement when the item started, restored on the return to start.
  platform::Ref<platform::ScreenObject> startParent;
  platform::Vec3 startPos;
  platform::Vec3 startScale;
  platform::Vec2 startDeltaSize;
  platform::Vec3 startRot;
  /// The position computed from the finger at the last drag step.
  platform::Vec3 tempVector;
  platform::Vec3 targetMovePosition;
  /// True while a hold or rub routine should keep running.
  bool onTargetPlace = false;
  platform::Vec2 lastFramePointerPos;
  platform::Vec2 currentPointerPos;
  /// World position of "Canvas/TopLimit".
  platform::Vec3 topLimit;
  platform::Ref<TargetConditionBase> currentTarget;
  int currentTargetIndex = 0;
  int targetsDone = 0;
  /// The running hold or rub routine; 0 for none.
  platform::RoutineId lastRoutine = 0;

  int GetCurrentTargetIndex() const { return currentTargetIndex; }
  /// One target fewer is needed; the item is done when the count now equals the done ones.
  void DecreseTargetsToBeDone();
  /// Leaves the current target, if any: its routine stops and its done event is no longer heard.
  void DisconnectFromTarget();
  /// Back under the start parent with the start look, flying to the start position.
  void BackToStartPosition();
  bool done() const { return done_; }

 protected:
  void OnStart() override;
  void OnDragBegin(const platform::PointerEvent& event) override;
  void OnDragMove(const platform::PointerEvent& event) override;
  void OnDragEnd(const platform::PointerEvent& event) override;
  void OnContactEntered(platform::TriggerCollider& other) override;
  void OnContactLeft(platform::TriggerCollider& other) override;
  void OnAppPause(bool paused) override;

 private:
  void RecordStart();
  void ApplyGrabOptions();
  void RestoreGrabOptions();
  void EndDrag();
  void MoveTowards(platform::Vec3 target);
  void TargetHit(platform::TriggerCollider& collider);
  void ConnectTo(TargetConditionBase& target);
  void DriveTarget(TargetConditionBase& target);
  void StartTargetRoutine(platform::Routine routine);
  void TargetDone(const platform::Ref<TargetConditionBase>& source);
  void ItemDone();
  platform::Routine CTriggerStay(platform::Ref<TargetConditionBase> target);
  platform::Routine CRub(platform::Ref<TargetConditionBase> target);
  platform::Routine LerpToTargetPos();
  platform::Routine CItemDone();

  platform::GameEvent::ListenerId doneListener_ = 0;
  platform::RoutineId returnRoutine_ = 0;
  bool dragging_ = false;
  bool done_ = false;
};

}  // namespace bistro
