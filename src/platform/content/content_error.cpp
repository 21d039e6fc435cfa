#include "platform/content/content_error.h"

namespace platform {

std::string ContentError::ToString() const {
  return file + " " + (pointer.empty() ? "/" : pointer) + ": " + message;
}

void ContentErrors::Add(std::string file, std::string pointer, std::string message) {
  errors_.push_back({std::move(file), std::move(pointer), std::move(message)});
}

void ContentErrors::Append(const ContentErrors& other) {
  errors_.insert(errors_.end(), other.errors_.begin(), other.errors_.end());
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
