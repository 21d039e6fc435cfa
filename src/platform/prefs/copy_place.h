#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/status.h"

namespace platform {

/// What a copy of the progress is kept for: the player's own copy, or the backup of the
/// progress that loading a copy replaces.
enum class CopyPurpose { Copy, Backup };

/// A copy the game can show the player to pick from.
struct ListedCopy {
  std::string name;   // the file's name
  std::string label;  // what it is, for the list: "Copy of 2026-12-01 09:00:00"
  std::string where;  // where the place finds it again (a path)
};

/// A copy the player picked, as it was read: its text, or why it could not be read.
struct OpenedCopy {
  std::string name;
  Status read = Status::Ok();
  std::string text;
};

/// Where copies of the progress go to and come from, outside the game's own store: a folder of
/// files beside the progress file on the desktop, the browser's downloads and file picker in
/// the page. The game either lists the copies itself (Lists: List, then Open what the player
/// picked) or lets the place ask the player for a file (Ask, then TakeAnswer each frame).
class CopyPlace {
 public:
  virtual ~CopyPlace() = default;

  /// Keeps the text as a new copy, never over another one; `where` tells the player where it
  /// went, as the end of "saved in ...": a path, or "your downloads as NAME".
  virtual Status Keep(CopyPurpose purpose, std::string_view text, std::string& where) = 0;
  /// True when the game lists the copies for the player; false when the place asks itself.
  virtual bool Lists() const = 0;
  /// The copies the player can pick from, newest first.
  virtual std::vector<ListedCopy> List() const { return {}; }
  /// Where the listed copies are, for the player (a folder); empty where the place asks.
  virtual std::string Where() const { return ""; }
  /// Reads a listed copy.
  virtual OpenedCopy Open(const ListedCopy& copy) const;
  /// Asks the player for a file; the answer comes later, through TakeAnswer.
  virtual void Ask() {}
  /// The copy the player gave, once; nothing until then, or ever when the player gave none.
  virtual std::optional<OpenedCopy> TakeAnswer() { return std::nullopt; }

  /// The place of a run until a frontend installs one (GameRun::SetCopyPlace): copies cannot
  /// be kept or loaded, and saying so is all it does.
  static CopyPlace& None();
};

}  // namespace platform
