#pragma once

#include <string_view>

#include "platform/core/component.h"

namespace platform {
class Image;
}

namespace bistro {

/// The settings panel's sound and music switches. Its object has the children "SoundOn" and
/// "SoundOff", whose images picture the sound button in either state; an object named
/// "MusicOnOff" anywhere in the loaded scenes shows its image while music is off. Each press
/// stores both switches.
class SoundSettings : public platform::ComponentOf<SoundSettings> {
 public:
  /// Reads the stored switches and shows them; with sound off it also mutes the manager.
  void InitialiseSoundSettings();
  /// The sound button: turns every sound off, or back on with a click to hear it.
  void SoundOnOff();
  /// The music button: stops the idle music, or starts it at once.
  void MusicOnOff();

 protected:
  /// As the panel opens, so the frame that opens it already shows the stored switches.
  void OnActivated() override { InitialiseSoundSettings(); }

 private:
  /// The pictures for the switches as they stand.
  void ShowSound() const;
  static void ShowMusic();
  platform::Image* ChildImage(std::string_view name) const;
};

}  // namespace bistro
