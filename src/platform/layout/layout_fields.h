#pragma once

#include "platform/content/field_codecs.h"
#include "platform/core/math.h"
#include "platform/layout/rect.h"

namespace platform {

/// Anchors as content writes them: a box in the parent's rectangle, in fractions of it ((0, 0)
/// its lower-left corner, (1, 1) its upper-right one). A box of no width or height pins that
/// axis to a line; a point pins both.
struct AnchorBox {
  Vec2 lowerLeft{0.5f, 0.5f};
  Vec2 upperRight{0.5f, 0.5f};
};

/// An anchor box named by a preset: "top-left" … "bottom-right" and "center" for a point,
/// "top-wide", "middle-wide", "bottom-wide" across the parent's width, "left-tall",
/// "center-tall", "right-tall" along its height, and "stretch" for the whole parent.
struct AnchorPreset {
  AnchorBox box;
};

/// The presets by name, in the order an error lists them.
const EnumNames<AnchorBox>& AnchorPresetNames();

/// Reads [x0, y0, x1, y1]: the lower-left corner, then the upper-right one.
template <>
struct FieldCodec<AnchorBox> {
  static void Read(const Json& value, AnchorBox& out, FieldContext& context);
};

template <>
struct FieldCodec<AnchorPreset> {
  static void Read(const Json& value, AnchorPreset& out, FieldContext& context) {
    ReadEnum(value, out.box, AnchorPresetNames(), context);
  }
};

/// Reads [left, right, top, bottom].
template <>
struct FieldCodec<Insets> {
  static void Read(const Json& value, Insets& out, FieldContext& context);
};

}  // namespace platform
