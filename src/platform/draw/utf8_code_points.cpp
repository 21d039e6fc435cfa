/*
 * Splits UTF-8 text into code points with their byte offsets, taking each sequence's length from
 * its lead byte.
 */
#include "platform/draw/utf8_code_points.h"

namespace platform {

std::size_t Utf8Length(unsigned char lead) {
  return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

std::vector<CodePoint> DecodeUtf8(const std::string& text) {
  std::vector<CodePoint> points;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = Utf8Length(lead);
    // Masks off the length marker: for three bytes 0xFF >> 4 leaves 0x0F, so E2 82 AC builds 0x2,
    // 0x82, then 0x20AC.
    char32_t value = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
      value = (value << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    points.push_back({value, i});
    i += length;
  }
  return points;
}

}  // namespace platform
