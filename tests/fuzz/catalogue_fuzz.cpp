// Feeds arbitrary bytes to the catalogue reader as the text of the catalogue file. Bad data must
// only ever produce content errors: no crash, no sanitizer report.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/catalogue_file.h"
#include "platform/content/content_library.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::ContentLibrary::SetRoot(platform::DefaultContentRoot());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  platform::ContentErrors errors;
  if (const auto json = platform::ParseJsonText(text, bistro::kCatalogueFile, errors)) {
    bistro::ReadCatalogue(*json, errors);
  }
  return 0;
}
