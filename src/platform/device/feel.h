#pragma once

namespace platform {

/// A moment of play the player may feel in the hand, as a short vibration of the device.
enum class FeelMoment {
  /// A mini-game's grade shows.
  Grade,
  /// A slice is cut.
  Cut,
  /// A dragged item or tool lands where it belongs.
  Landing,
  /// Coins buy something.
  Purchase,
};

/// Lets the player feel a moment of play through the device (a phone's vibration).
class Feel {
 public:
  virtual ~Feel() = default;
  /// Whether the device can be felt at all; a setting for it means nothing where it cannot.
  virtual bool Available() const = 0;
  /// A short pulse for the moment; nothing where the device cannot be felt.
  virtual void Pulse(FeelMoment moment) = 0;

  /// The device's feel. Until a frontend installs one, nothing can be felt (the desktop and
  /// headless runs).
  static Feel& Current();
  /// Installs a feel; the caller keeps ownership and installs nullptr (back to none) before it
  /// dies. A new run also goes back to none. Main thread only.
  static void SetCurrent(Feel* feel);
};

}  // namespace platform
