#pragma once

#include <string>
#include <vector>

namespace platform {

/// One problem found in authored content: the file, the place in it (a JSON pointer) and what
/// was expected.
struct ContentError {
  std::string file;
  std::string pointer;
  std::string message;

  /// "scenes/HomeScene.json /objects/0/components/1: unknown component type \"Buton\""
  std::string ToString() const;
};

/// The problems of one load; empty when the content is sound.
class ContentErrors {
 public:
  void Add(std::string file, std::string pointer, std::string message);
  void Append(const ContentErrors& other);
  bool empty() const { return errors_.empty(); }
  std::size_t size() const { return errors_.size(); }
  const std::vector<ContentError>& all() const { return errors_; }
  /// Every problem, one per line.
  std::string ToString() const;

 private:
  std::vector<ContentError> errors_;
};

}  // namespace platform
