// Feeds arbitrary bytes to the scene loader as the text of a scene file. Bad content must only
// ever produce content errors: no crash, no sanitizer report.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/content/content_library.h"
#include "platform/content/json_file.h"
#include "platform/content/scene_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::ContentLibrary::SetRoot(platform::DefaultContentRoot());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  platform::ContentErrors errors;
  const auto json = platform::ParseJsonText(text, "scenes/Fuzz.json", errors);
  if (!json) return 0;
  platform::Scene scene("Fuzz");
  platform::BuildSceneFromJson(scene, *json, "scenes/Fuzz.json", errors);
  platform::CheckSceneContracts(scene, errors);
  return 0;
}
