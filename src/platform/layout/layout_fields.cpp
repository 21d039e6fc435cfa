/*
 * Reads layout values from content: anchor boxes and insets from lists of four numbers, anchor
 * presets from a table of names. Both list readers check the value, hand the verdict to ExpectKind
 * with the form they want, and write the output only if the check held, so a bad value leaves the
 * field as it was.
 */
#include "platform/layout/layout_fields.h"

#include <algorithm>

namespace platform {
namespace {

bool IsNumberList(const Json& value, std::size_t size) {
  return value.is_array() && value.size() == size &&
         std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number(); });
}

}  // namespace

const EnumNames<AnchorBox>& AnchorPresetNames() {
  // Each box is its lower-left then its upper-right corner, with y counted upward: "top-wide" runs
  // from (0, 1) to (1, 1), a line along the upper edge.
  static const EnumNames<AnchorBox> names = {
      {"top-left", {{0, 1}, {0, 1}}},           {"top", {{0.5f, 1}, {0.5f, 1}}},
      {"top-right", {{1, 1}, {1, 1}}},          {"left", {{0, 0.5f}, {0, 0.5f}}},
      {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"right", {{1, 0.5f}, {1, 0.5f}}},
      {"bottom-left", {{0, 0}, {0, 0}}},        {"bottom", {{0.5f, 0}, {0.5f, 0}}},
      {"bottom-right", {{1, 0}, {1, 0}}},       {"top-wide", {{0, 1}, {1, 1}}},
      {"middle-wide", {{0, 0.5f}, {1, 0.5f}}},  {"bottom-wide", {{0, 0}, {1, 0}}},
      {"left-tall", {{0, 0}, {0, 1}}},          {"center-tall", {{0.5f, 0}, {0.5f, 1}}},
      {"right-tall", {{1, 0}, {1, 1}}},         {"stretch", {{0, 0}, {1, 1}}}};
  return names;
}

void FieldCodec<AnchorBox>::Read(const Json& value, AnchorBox& out, FieldContext& context) {
  const bool numbers = IsNumberList(value, 4);
  const AnchorBox box = numbers ? AnchorBox{{value[0].get<float>(), value[1].get<float>()},
                                            {value[2].get<float>(), value[3].get<float>()}}
                                : AnchorBox{};
  // The default box used for a malformed list is itself well ordered, so the order test alone
  // would let it through; `numbers` has to be tested too.
  const bool ok =
      numbers && box.lowerLeft.x <= box.upperRight.x && box.lowerLeft.y <= box.upperRight.y;
  ExpectKind(ok, value, "an anchor box [x0, y0, x1, y1] with x0 <= x1 and y0 <= y1", context);
  if (ok) out = box;
}

void FieldCodec<Insets>::Read(const Json& value, Insets& out, FieldContext& context) {
  const bool ok = IsNumberList(value, 4);
  ExpectKind(ok, value, "four numbers [left, right, top, bottom]", context);
  if (ok) {
    out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
           value[3].get<float>()};
  }
}

}  // namespace platform
