#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

/// One character of UTF-8 text and where its bytes begin.
struct CodePoint {
  char32_t value = 0;
  std::size_t start = 0;
};

/// The characters of UTF-8 text in order; a sequence cut short at the end decodes from the bytes
/// it has.
std::vector<CodePoint> DecodeUtf8(const std::string& text);

/// The number of bytes of the UTF-8 character whose first byte is `lead`.
std::size_t Utf8Length(unsigned char lead);

}  // namespace platform
