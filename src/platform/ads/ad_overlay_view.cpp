/*
 * Builds the advertisement's picture out of rectangles, images and texts, and works out the two
 * things that change while it shows. BuildAdOverlayView picks the wording for the kind, places the
 * parts on one card and hands back the countdown, the bar's fill and the close button. The
 * countdown starts empty and the fill unsized, so the caller has to feed them from AdCountdownText
 * and ShowAdProgress before the first picture.
 */
#include "platform/ads/ad_overlay_view.h"

#include <fmt/format.h>

#include "platform/layout/layout_rect.h"

namespace platform {
namespace {

// Splits a red-green-blue number into channels from 0 to 1: 0xf28c38 gives 242/255, 140/255 and
// 56/255, about 0.95, 0.55 and 0.22.
constexpr Color Hex(unsigned rgb, float alpha = 1) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
          static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
          alpha};
}

constexpr Color kDim = Hex(0x2a1608, 0.78f);
constexpr Color kCream = Hex(0xfff6e6);
constexpr Color kOrange = Hex(0xf28c38);
constexpr Color kDeepBrown = Hex(0x8a3b12);
constexpr Color kWarmBrown = Hex(0xa0582a);
constexpr Color kTrack = Hex(0xf3dcc0);
constexpr Color kWhite = Hex(0xffffff);
constexpr Vec2 kTrackSize{660, 36};

struct AdCopy {
  const char* picture;
  const char* headline;
  const char* body;
  const char* running;  // with the seconds left
  const char* done;     // once they have run out, for an advertisement that waits for its close
};

constexpr AdCopy kVideoCopy{
    "emoji:🍰", "Fresh from the oven!",
    "A sample advertisement of the game. Watch it to the end for your reward; closing it "
    "early skips the reward.",
    "Your reward in {} s", "Reward earned! Close to collect"};
// The null last entry makes AdCountdownText keep the running line even at zero.
constexpr AdCopy kInterstitialCopy{
    "emoji:🍜", "Hungry for more?",
    "A sample advertisement of the game. Close it whenever you like.",
    "Back to the kitchen in {} s", nullptr};

const AdCopy& CopyFor(AdKind kind) {
  return kind == AdKind::RewardedVideo ? kVideoCopy : kInterstitialCopy;
}

// Sets only position and size; anchors and pivot stay at the defaults of LayoutRectDef.
LayoutRectDef Box(Vec2 at, Vec2 size) {
  LayoutRectDef def;
  def.anchoredPosition = {at.x, at.y, 0};
  def.sizeBeyondAnchors = size;
  return def;
}

// Anchors on the parent's opposite corners with no extra size make the rectangle follow the
// parent's size.
LayoutRectDef Stretch() {
  LayoutRectDef def;
  def.lowerLeftAnchor = {0, 0};
  def.upperRightAnchor = {1, 1};
  def.sizeBeyondAnchors = {0, 0};
  return def;
}

ScreenObject& AddRect(ScreenObject& parent, const std::string& name, const LayoutRectDef& def) {
  ScreenObject& child = parent.CreateChild(name);
  child.Add<LayoutRect>().Apply(def);
  return child;
}

Image& AddPanel(ScreenObject& parent, const std::string& name, const LayoutRectDef& def,
                Color color, float cornerRadius) {
  Image& image = AddRect(parent, name, def).Add<Image>();
  image.color = color;
  image.cornerRadius = cornerRadius;
  return image;
}

void AddPicture(ScreenObject& parent, const std::string& name, const LayoutRectDef& def,
                const std::string& sprite) {
  Image& image = AddRect(parent, name, def).Add<Image>();
  image.sprite = sprite;
  image.keepAspect = true;
  // The close button's icon is made here too, and must not take the touch meant for the button
  // beneath it.
  image.catchesTouches = false;
}

Text& AddText(ScreenObject& parent, const std::string& name, const LayoutRectDef& def,
              const std::string& text, float fontSize, Color color) {
  Text& label = AddRect(parent, name, def).Add<Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  return label;
}

void AddBadge(ScreenObject& card) {
  Image& badge = AddPanel(card, "Badge", Box({0, 475}, {600, 92}), kOrange, 46);
  badge.catchesTouches = false;
  AddText(badge.object(), "Label", Stretch(), "Sample advertisement", 42, kWhite).wrap = false;
}

Ref<LayoutRect> AddProgressBar(ScreenObject& card) {
  Image& track = AddPanel(card, "ProgressTrack", Box({0, -375}, kTrackSize), kTrack, 18);
  track.catchesTouches = false;
  // Both anchors lie on the track's left edge, so the fill's width comes from its own size alone,
  // while its height follows the track. With the pivot on that edge too, a wider fill grows to the
  // right only.
  LayoutRectDef atLeft;
  atLeft.lowerLeftAnchor = {0, 0};
  atLeft.upperRightAnchor = {0, 1};
  atLeft.pivot = {0, 0.5f};
  Image& fill = AddPanel(track.object(), "ProgressFill", atLeft, kOrange, 18);
  fill.catchesTouches = false;
  return LayoutRect::Of(fill.object());
}

Ref<Button> AddCloseButton(ScreenObject& card) {
  // The radius is half the side, 65 of 130, which makes the face a circle; change the two
  // together.
  Image& face = AddPanel(card, "CloseButton", Box({400, 540}, {130, 130}), kWhite, 65);
  AddPicture(face.object(), "Icon", Box({0, 0}, {60, 60}), "emoji:✖️");
  return face.object().Add<Button>();
}

}  // namespace

AdOverlayParts BuildAdOverlayView(ScreenObject& root, AdKind kind) {
  const AdCopy& copy = CopyFor(kind);
  AddPanel(root, "Dim", Stretch(), kDim, 0);
  ScreenObject& card = AddPanel(root, "Card", Box({0, 0}, {880, 1160}), kCream, 64).object();
  AddBadge(card);
  AddPicture(card, "Picture", Box({0, 185}, {400, 400}), copy.picture);
  AddText(card, "Headline", Box({0, -85}, {800, 110}), copy.headline, 76, kDeepBrown).wrap = false;
  Text& body = AddText(card, "Body", Box({0, -235}, {760, 180}), copy.body, 42, kWarmBrown);
  body.font = "medium";
  AdOverlayParts parts;
  parts.progress = AddProgressBar(card);
  parts.countdown = AddText(card, "Countdown", Box({0, -475}, {800, 90}), "", 48, kDeepBrown);
  parts.close = AddCloseButton(card);
  return parts;
}

void ShowAdProgress(LayoutRect& fill, float watched) {
  // The width runs from the track's height to its full width: 36 at 0, 36 + 624 * 0.5 = 348 at one
  // half, and 660 at 1. The second value adds nothing to the height, which the anchors already
  // give.
  fill.SetSizeBeyondAnchors({kTrackSize.y + (kTrackSize.x - kTrackSize.y) * watched, 0});
}

std::string AdCountdownText(AdKind kind, int secondsLeft) {
  const AdCopy& copy = CopyFor(kind);
  // The pattern is picked while running, so fmt cannot check it during compilation and needs the
  // runtime wrapper; each running line must keep its one placeholder. With 3 seconds left a video
  // reads "Your reward in 3 s"; at 0 it falls through to the done line.
  if (secondsLeft > 0 || !copy.done) return fmt::format(fmt::runtime(copy.running), secondsLeft);
  return copy.done;
}

}  // namespace platform
