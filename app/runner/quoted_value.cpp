#include "runner/quoted_value.h"

namespace bistro {
namespace {

constexpr std::size_t kMostShown = 96;  // bytes of a value shown whole
constexpr std::size_t kHeadShown = 64;
constexpr std::size_t kTailShown = 24;

bool ContinuesCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Moves `at` back to the start of the UTF-8 character it falls in.
std::size_t CharacterStart(std::string_view text, std::size_t at) {
  while (at > 0 && at < text.size() && ContinuesCharacter(text[at])) --at;
  return at;
}

}  // namespace

std::string Shortened(std::string_view value) {
  if (value.size() <= kMostShown) return std::string(value);
  const std::size_t headEnd = CharacterStart(value, kHeadShown);
  const std::size_t tailStart = CharacterStart(value, value.size() - kTailShown);
  return std::string(value.substr(0, headEnd)) + "…" + std::string(value.substr(tailStart));
}

std::string Quoted(std::string_view value) {
  return "\"" + Shortened(value) + "\"";
}

}  // namespace bistro
