#pragma once

#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace platform {

/// A name as a content error quotes it: "\"Buton\"".
std::string Quoted(std::string_view text);

/// One problem found in authored content: the file, the place in it (a JSON pointer) and what
/// was expected.
struct ContentError {
  std::string file;
  std::string pointer;
  std::string message;

  /// "scenes/HomeScene.json /objects/0/components/1: unknown component type \"Buton\""
  std::string ToString() const;

  bool operator==(const ContentError&) const = default;
};

/// The problems of one load, each listed once; empty when the content is sound. Content read
/// more than once in a load (a template included twice, an animation file many objects use)
/// finds the same problem again: it is counted, not listed again.
class ContentErrors {
 public:
  void Add(std::string file, std::string pointer, std::string message);
  /// A problem that does not stop the content from loading (a picture too large to draw at
  /// full size, a scene the player may ask for that has no file); it never makes this
  /// non-empty.
  void Warn(std::string file, std::string pointer, std::string message);
  /// Adds the other's errors and warnings.
  void Append(const ContentErrors& other);
  bool empty() const { return errors_.empty(); }
  /// The distinct problems.
  std::size_t size() const { return errors_.size(); }
  /// Every time a problem was found, repeats included: grows with each Add.
  std::size_t found() const { return found_; }
  const std::vector<ContentError>& all() const { return errors_; }
  const std::vector<ContentError>& warnings() const { return warnings_; }
  /// Every problem, one per line.
  std::string ToString() const;

 private:
  std::vector<ContentError> errors_;
  std::vector<ContentError> warnings_;
  // The problems listed, so a load that finds many tells each apart at once.
  std::set<std::tuple<std::string, std::string, std::string>> listed_;
  std::size_t found_ = 0;
};

}  // namespace platform
