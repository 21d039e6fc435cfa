/*
 * Turns samples into the bytes of a WAV file and back. EncodeWav writes a fixed 44-byte header and
 * then the samples, while DecodeWav walks the chunks and so also accepts files with extra ones.
 * The byte helpers shift values instead of copying memory, which keeps the result independent of
 * the machine's byte order.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace soundgen {
namespace {

constexpr int kBitsPerSample = 16;
constexpr int kBytesPerSample = kBitsPerSample / 8;
constexpr std::uint16_t kPcmFormat = 1;
constexpr std::size_t kFormatChunkSize = 16;

void PutText(std::vector<std::uint8_t>& bytes, std::string_view text) {
  bytes.insert(bytes.end(), text.begin(), text.end());
}

void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int byte_count) {
  for (int i = 0; i < byte_count; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Clamping first keeps loud samples from wrapping: 1.2 becomes 32767. The scale is symmetric, so
// -1 becomes -32767 and -32768 is never produced.
std::int16_t ToPcm(float sample) {
  const float held = std::clamp(sample, -1.0f, 1.0f);
  return static_cast<std::int16_t>(std::lround(held * 32767.0f));
}

// Does no bounds check, so callers must make sure that `at + count` fits.
std::uint32_t ReadLittleEndian(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
  return value;
}

bool HasText(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view text) {
  return at + text.size() <= bytes.size() &&
         std::equal(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// An empty result means the format is accepted. The size check comes first because the reads below
// reach byte 15.
std::string FormatError(std::span<const std::uint8_t> chunk) {
  if (chunk.size() < kFormatChunkSize) return "short fmt chunk";
  if (ReadLittleEndian(chunk, 0, 2) != kPcmFormat) return "not PCM";
  if (ReadLittleEndian(chunk, 2, 2) != 1) return "not mono";
  if (ReadLittleEndian(chunk, 4, 4) != kSampleRate) return "wrong sample rate";
  if (ReadLittleEndian(chunk, 14, 2) != kBitsPerSample) return "not 16-bit";
  return "";
}

std::vector<std::int16_t> ReadPcm(std::span<const std::uint8_t> chunk) {
  std::vector<std::int16_t> pcm(chunk.size() / kBytesPerSample);
  for (std::size_t i = 0; i < pcm.size(); ++i) {
    // The cast restores the sign: bytes FF FF read as 65535 and become -1.
    pcm[i] = static_cast<std::int16_t>(ReadLittleEndian(chunk, i * kBytesPerSample, 2));
  }
  return pcm;
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const Samples& samples) {
  const auto data_size = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(44 + data_size);
  PutText(bytes, "RIFF");
  // Counts the bytes after this field: one second of sound has 44100 data bytes, giving 44136 here
  // and a file of 44144.
  PutLittleEndian(bytes, 36 + data_size, 4);
  PutText(bytes, "WAVEfmt ");
  PutLittleEndian(bytes, kFormatChunkSize, 4);
  PutLittleEndian(bytes, kPcmFormat, 2);
  PutLittleEndian(bytes, 1, 2);
  PutLittleEndian(bytes, kSampleRate, 4);
  PutLittleEndian(bytes, kSampleRate * kBytesPerSample, 4);
  PutLittleEndian(bytes, kBytesPerSample, 2);
  PutLittleEndian(bytes, kBitsPerSample, 2);
  PutText(bytes, "data");
  PutLittleEndian(bytes, data_size, 4);
  for (float sample : samples) PutLittleEndian(bytes, static_cast<std::uint16_t>(ToPcm(sample)), 2);
  return bytes;
}

DecodedWav DecodeWav(std::span<const std::uint8_t> bytes) {
  if (!HasText(bytes, 0, "RIFF") || !HasText(bytes, 8, "WAVE")) return {{}, "not a RIFF WAVE file"};
  // Starts as an error so that a data chunk ahead of any fmt chunk is refused.
  std::string format_error = "no fmt chunk";
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::size_t size = ReadLittleEndian(bytes, at + 4, 4);
    if (at + 8 + size > bytes.size()) return {{}, "chunk runs past the end"};
    const auto chunk = bytes.subspan(at + 8, size);
    if (HasText(bytes, at, "fmt ")) format_error = FormatError(chunk);
    if (HasText(bytes, at, "data")) {
      if (!format_error.empty()) return {{}, format_error};
      return {ReadPcm(chunk), ""};
    }
    // Chunks are padded to an even length that `size` leaves out: a size of 5 advances by 8 + 5 +
    // 1 = 14.
    at += 8 + size + size % 2;
  }
  return {{}, "no data chunk"};
}

}  // namespace soundgen
