// Feeds arbitrary bytes to the script parser. A malformed script must only ever produce a
// script error; a script it accepts holds only finite numbers and points.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "script/script.h"

namespace {

bool Finite(const bistro::ScriptTarget& target) {
  return std::isfinite(target.x) && std::isfinite(target.y);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto parsed = bistro::ParseScript(text);
  if (const auto* script = std::get_if<bistro::Script>(&parsed)) {
    for (const bistro::ScriptCommand& command : script->commands) {
      if (!std::isfinite(command.number) || !Finite(command.from) || !Finite(command.to)) {
        __builtin_trap();
      }
    }
  }
  return 0;
}
