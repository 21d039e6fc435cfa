#pragma once

#include <string>

namespace bistro {

/// SDL and its image and font libraries for as long as it lives. `video` asks for a display
/// as well (the window); without it only software drawing is available (headless runs).
class SdlLibraries {
 public:
  explicit SdlLibraries(bool video);
  ~SdlLibraries();
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  std::string error_;
};

}  // namespace bistro
