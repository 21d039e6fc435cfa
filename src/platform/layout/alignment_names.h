/*
 * Ties the content spellings of alignments to the enum values through one table, shared by the
 * types that read an alignment field.
 */
#pragma once

#include "platform/content/field_codecs.h"
#include "platform/layout/alignment.h"

namespace platform {

/// How content names alignments: "upper-left" … "lower-right", "middle-center" for the middle.
inline const EnumNames<Alignment>& AlignmentNames() {
  // Built on the first call and then kept, so the returned reference stays valid.
  static const EnumNames<Alignment> names = {
      {"upper-left", Alignment::UpperLeft},       {"upper-center", Alignment::UpperCenter},
      {"upper-right", Alignment::UpperRight},     {"middle-left", Alignment::MiddleLeft},
      {"middle-center", Alignment::MiddleCenter}, {"middle-right", Alignment::MiddleRight},
      {"lower-left", Alignment::LowerLeft},       {"lower-center", Alignment::LowerCenter},
      {"lower-right", Alignment::LowerRight}};
  return names;
}

}  // namespace platform
