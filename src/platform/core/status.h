#pragma once

#include <optional>
#include <string>
#include <utility>

namespace platform {

/// The outcome of an operation that can fail for expected reasons (bad content, an unreadable
/// file, a refused address): success, or a message that says what went wrong.
class Status {
 public:
  static Status Ok() { return Status(); }
  static Status Error(std::string message) { return Status(std::move(message)); }

  bool ok() const { return !message_.has_value(); }
  explicit operator bool() const { return ok(); }
  const std::string& message() const { return *message_; }

 private:
  Status() = default;
  explicit Status(std::string message) : message_(std::move(message)) {}
  std::optional<std::string> message_;
};

}  // namespace platform
