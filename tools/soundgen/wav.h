#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "samples.h"

namespace soundgen {

/// 16-bit PCM mono WAV at kSampleRate; samples are rounded and held within [-1, 1].
std::vector<std::uint8_t> EncodeWav(const Samples& samples);

struct DecodedWav {
  std::vector<std::int16_t> pcm;
  std::string error;  ///< Empty when the bytes are a WAV file in the format EncodeWav writes.
};

DecodedWav DecodeWav(std::span<const std::uint8_t> bytes);

}  // namespace soundgen
