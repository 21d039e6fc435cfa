#pragma once

#include "platform/prefs/copy_place.h"

namespace bistro {

/// The page's copies of the progress: a copy kept is downloaded (a file the browser saves in
/// its downloads, named as the desktop names its copies), and loading opens the browser's file
/// picker. The picked file is read in the page no further than a copy can be (with its size,
/// so a larger one is refused for it) and handed back as it is, byte for byte, to the game's
/// own checks; a picker the player closes gives no answer.
class WebCopyPlace : public platform::CopyPlace {
 public:
  platform::Status Keep(platform::CopyPurpose purpose, std::string_view text,
                        std::string& where) override;
  bool Lists() const override { return false; }
  void Ask() override;
  std::optional<platform::OpenedCopy> TakeAnswer() override;
};

}  // namespace bistro
