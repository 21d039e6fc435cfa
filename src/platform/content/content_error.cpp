/*
 * Collects the problems of a content load in the order they were found, with a set beside the
 * error list to recognise repeats, and turns them into text.
 */
#include "platform/content/content_error.h"

#include <algorithm>

namespace platform {

std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.append(1, '"').append(text).append(1, '"');
  return quoted;
}

std::string ContentError::ToString() const {
  return file + " " + (pointer.empty() ? "/" : pointer) + ": " + message;
}

void ContentErrors::Add(std::string file, std::string pointer, std::string message) {
  // Counted before the duplicate test: the same problem added twice gives found() 2 and size() 1.
  // The set must copy the strings, as the list then takes the originals by move.
  ++found_;
  if (listed_.emplace(file, pointer, message).second) {
    errors_.push_back({std::move(file), std::move(pointer), std::move(message)});
  }
}

void ContentErrors::Warn(std::string file, std::string pointer, std::string message) {
  ContentError warning{std::move(file), std::move(pointer), std::move(message)};
  if (std::find(warnings_.begin(), warnings_.end(), warning) == warnings_.end()) {
    warnings_.push_back(std::move(warning));
  }
}

void ContentErrors::Append(const ContentErrors& other) {
  // Only the other's distinct errors are added, so found() grows by other.size(), not by
  // other.found().
  for (const ContentError& error : other.errors_) Add(error.file, error.pointer, error.message);
  for (const ContentError& warning : other.warnings_) {
    Warn(warning.file, warning.pointer, warning.message);
  }
}

std::string ContentErrors::ToString() const {
  std::string text;
  for (const ContentError& error : errors_) {
    if (!text.empty()) text += '\n';
    text += error.ToString();
  }
  return text;
}

}  // namespace platform
