#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/status.h"
#include "platform/device/local_date_time.h"
#include "platform/prefs/preference_values.h"

namespace platform {

// A copy of the progress that a player carries to another device or keeps aside: a small JSON
// text that says what it is, which version of the format it follows and when it was saved, and
// holds every key of the store with its kind and value, as the store keeps them:
//
//   {
//     "format": "tiny-bistro progress copy",
//     "version": 1,
//     "saved": "2026-12-01T09:00:00",
//     "progress": {
//       "MoneyAmount": {"kind": "int", "value": 120},
//       "KnifeUNLOCKED": {"kind": "string", "value": "yes"}
//     }
//   }

inline constexpr std::string_view kCopyFormat = "tiny-bistro progress copy";
/// The version this game writes; it reads this one and every older one.
inline constexpr int kCopyVersion = 1;

/// What a copy may hold at most, so a huge or hostile file costs little before it is refused.
inline constexpr std::size_t kMostCopyBytes = 1 << 20;
inline constexpr std::size_t kMostCopyKeys = 10000;
inline constexpr std::size_t kMostCopyKeyBytes = 256;
inline constexpr std::size_t kMostCopyTextBytes = 16384;

/// The copy's text of the values, saved at the given local time. A text that is not UTF-8 is
/// written with the replacement character in place of its bad bytes.
std::string WriteProgressCopy(const PreferenceValues& values, const LocalDateTime& saved);

/// Reads a copy whole and fills `values` only when all of it is sound. Refuses, with the
/// reason as a short phrase ("it is not a copy of Tiny Bistro progress"): a text over
/// kMostCopyBytes; one that is not a copy (binary, other JSON); a damaged copy (cut short, a
/// key without its kind or value, a kind other than "int" and "string", an int beyond 32 bits,
/// a key or text over its size, more than kMostCopyKeys keys); a copy of a newer version.
Status ReadProgressCopy(std::string_view text, PreferenceValues& values);

/// Ok for a file of `bytes` that may hold a copy; refused from its size alone, before a byte
/// of it is read, when it is larger than kMostCopyBytes ("it is 5120 KB, more than a copy can
/// be, 1024 KB").
Status CheckCopySize(std::uint64_t bytes);

}  // namespace platform
