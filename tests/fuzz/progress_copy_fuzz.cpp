// Feeds arbitrary bytes to the check of a progress copy as the text of a copy's file, as
// "Load a copy" and `bistro import` read it. Bad data must only ever be refused with a reason:
// no crash, no sanitizer report; and a copy that passes, written again, reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/content/content_library.h"
#include "platform/prefs/progress_copy.h"
#include "shell/progress_copies.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::ContentLibrary::SetRoot(platform::DefaultContentRoot());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  platform::PreferenceValues values;
  if (!bistro::progress_copy::Check(text, values)) return 0;
  platform::PreferenceValues again;
  const std::string written = platform::WriteProgressCopy(values, {2026, 12, 1, 9, 0, 0});
  if (!bistro::progress_copy::Check(written, again) || !(again == values)) std::abort();
  return 0;
}
