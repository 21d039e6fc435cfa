/*
 * Answers questions about the scene tree as it stands now, by object path, and builds the player's
 * waits on top of them. The waits poll those queries through ModelPlayer, and those that precede
 * an action add a human pause once their condition holds. Scene loads are counted by a
 * subscription kept for the object's lifetime, so a load that came before AwaitLoad was called is
 * still noticed.
 */
#include "campaign/screen_reading.h"

#include "platform/engine/engine.h"
#include "platform/input/hit_test.h"
#include "platform/input/pointer_delivery.h"
#include "platform/input/tap_point.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "script/script_targets.h"

namespace bistro {
namespace {

using platform::ScreenObject;
using platform::Vec2;

// Walks up the parents from the object; the root itself counts as within, and a null object does
// not.
bool IsWithin(const ScreenObject* object, const ScreenObject& root) {
  for (; object; object = object->parent()) {
    if (object == &root) return true;
  }
  return false;
}

// The object a touch at the point acts on, if it lies at or below `wanted`.
bool ReachesAt(Vec2 point, const ScreenObject& wanted) {
  ScreenObject* hit = platform::HitTest(point);
  ScreenObject* target = platform::PointerDelivery::PressTargetFor(hit);
  // The press target is tried first, then the drag target, so that an object which only takes
  // drags also counts as reachable.
  if (!IsWithin(target, wanted)) target = platform::PointerDelivery::DragTargetFor(hit);
  if (!IsWithin(target, wanted)) return false;
  const auto* button = target->Find<platform::Button>();
  // Only a button on the target itself can refuse the touch; a target without one is accepted.
  return !button || button->interactable;
}

// How long a text must stay as it is to count as settled, and the longest wait for it.
constexpr double kSettledFor = 1;
constexpr double kSettleAtMost = 10;

}  // namespace

ScreenReading::ScreenReading(ModelPlayer& player)
    : player_(player),
      loadsWatch_(platform::Engine::Current().scenes().SubscribeSceneLoaded(
          [this](const std::string&) { ++loads_; })) {}

// The load handler captures this object, so the subscription must end with it.
ScreenReading::~ScreenReading() {
  platform::Engine::Current().scenes().UnsubscribeSceneLoaded(loadsWatch_);
}

const std::string& ScreenReading::scene() const {
  return platform::Engine::Current().scenes().activeSceneName();
}

ScreenObject* ScreenReading::Object(const std::string& path) const {
  return FindFromSceneRoot(path, nullptr);
}

bool ScreenReading::Shown(const std::string& path) const {
  const ScreenObject* object = Object(path);
  return object && object->activeInTree();
}

std::string ScreenReading::Text(const std::string& path) const {
  const ScreenObject* object = Object(path);
  const auto* text = object ? object->Find<platform::Text>() : nullptr;
  return text ? text->text : "";
}

std::optional<Vec2> ScreenReading::Where(const std::string& path) const {
  return Where(Object(path));
}

std::optional<Vec2> ScreenReading::Where(const ScreenObject* object) const {
  if (!object || !object->activeInTree()) return std::nullopt;
  if (const auto* graphic = object->Find<platform::Graphic>()) {
    // A graphic that has no screen rectangle falls through to the centre of the object itself.
    if (const auto rect = graphic->screenRect()) return rect->center;
  }
  return platform::ScreenCenterOf(*object);
}

std::optional<Vec2> ScreenReading::Touchable(const std::string& path) const {
  const ScreenObject* object = Object(path);
  const auto point = Where(path);
  // Where gives no point for a null object, so testing the point first also guards the
  // dereference.
  if (!point || !ReachesAt(*point, *object)) return std::nullopt;
  return point;
}

std::optional<Vec2> ScreenReading::AwaitFirstAction(const std::string& path) {
  if (!AwaitFirstActionOnAny({path})) return std::nullopt;
  // Asked again after the pause, so the caller gets the present point, or nothing if the object
  // was covered meanwhile.
  return Touchable(path);
}

std::optional<std::size_t> ScreenReading::AwaitFirstActionOnAny(
    const std::vector<std::string>& paths) {
  // The point each path had at the previous look. A path is ready when two looks in a row give the
  // same point, so the first look alone can never succeed.
  std::vector<std::optional<Vec2>> last(paths.size());
  std::optional<std::size_t> ready;
  const bool seen = player_.WaitFor(
      [&] {
        ready.reset();
        for (std::size_t i = 0; i < paths.size(); ++i) {
          const auto point = Touchable(paths[i]);
          // The first listed path wins, but the loop goes on so that every path's last point is
          // refreshed.
          if (!ready && point && last[i] && *point == *last[i]) ready = i;
          // Storing an empty point makes an object that was covered for a look prove itself still
          // again.
          last[i] = point;
        }
        return ready.has_value();
      },
      kPatience);
  if (!seen) return std::nullopt;
  player_.Wait(ModelPlayer::kFirstAction);
  return ready;
}

bool ScreenReading::AwaitShownStill(const std::string& path) {
  std::optional<Vec2> last;
  const bool seen = player_.WaitFor(
      [&] {
        // Uses Where and not Touchable, so a title or panel that takes no touches can pass.
        const auto point = Where(path);
        const bool still = point && last && *point == *last;
        last = point;
        return still;
      },
      kPatience);
  if (seen) player_.Wait(ModelPlayer::kFirstAction);
  return seen;
}

std::optional<Vec2> ScreenReading::AwaitCue(const std::string& path) {
  if (!player_.WaitFor([&] { return Shown(path); }, kPatience)) return std::nullopt;
  player_.Wait(ModelPlayer::kReaction);
  return Where(path);
}

bool ScreenReading::AwaitGone(const std::string& path) {
  return player_.WaitFor([&] { return !Shown(path); }, kPatience);
}

bool ScreenReading::AwaitLoad(std::string_view name) {
  // Compares counts and not events: with 3 loads counted and 2 seen, the wait is already over when
  // it starts.
  const bool loaded = player_.WaitFor([&] { return loads_ > loadsSeen_; }, kPatience);
  // Marks all loads so far as seen, also after a timeout or a load of another scene. A second call
  // for the same load would therefore wait for a newer one.
  loadsSeen_ = loads_;
  return loaded && scene() == name;
}

std::string ScreenReading::SettledText(const std::string& path) {
  return player_.WaitUntilStill<std::string>([&] { return Text(path); }, kSettledFor,
                                             kSettleAtMost);
}

bool TapWhenReady(ScreenReading& eyes, const std::string& path) {
  const auto point = eyes.AwaitFirstAction(path);
  if (point) eyes.player().Tap(*point);
  return point.has_value();
}

}  // namespace bistro
