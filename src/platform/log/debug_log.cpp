/*
 * Stamps each message with the clock's time and hands the line to the registered sinks in the
 * order they were added. The sink list and the clock are shared by the whole program and reached
 * through Sinks and Clock. ScopedLogCapture is a sink that registers itself for its own lifetime.
 */
#include "platform/log/debug_log.h"

#include <fmt/format.h>

#include <algorithm>

namespace platform {

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

void DebugLog::Info(std::string_view message) {
  Write(LogLevel::Info, message);
}
void DebugLog::Warning(std::string_view message) {
  Write(LogLevel::Warning, message);
}
void DebugLog::Error(std::string_view message) {
  Write(LogLevel::Error, message);
}

void DebugLog::Write(LogLevel level, std::string_view message) {
  // Until a clock is set the function is empty, and calling it would throw, so lines are stamped
  // 0.
  const auto& clock = Clock();
  LogLine line{clock ? clock() : 0.0, level, std::string(message)};
  // Copy: a sink may remove itself while it writes.
  const std::vector<LogSink*> sinks = Sinks();
  for (LogSink* sink : sinks) sink->Write(line);
}

void DebugLog::AddSink(LogSink* sink) {
  Sinks().push_back(sink);
}

void DebugLog::RemoveSink(LogSink* sink) {
  // Removes each entry equal to the pointer, so a sink added twice is gone after one call; an
  // unknown pointer changes nothing.
  std::erase(Sinks(), sink);
}

void DebugLog::SetClock(std::function<double()> clock) {
  Clock() = std::move(clock);
}

std::vector<LogSink*>& DebugLog::Sinks() {
  // Created on first use, so logging also works from the constructors of other static objects.
  static std::vector<LogSink*> sinks;
  return sinks;
}

std::function<double()>& DebugLog::Clock() {
  static std::function<double()> clock;
  return clock;
}

ScopedLogCapture::ScopedLogCapture() {
  DebugLog::AddSink(this);
}
ScopedLogCapture::~ScopedLogCapture() {
  DebugLog::RemoveSink(this);
}

void ScopedLogCapture::Write(const LogLine& line) {
  lines_.push_back(line);
}

bool ScopedLogCapture::Contains(std::string_view text, LogLevel level) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
    // An empty text matches any line of the level.
    return line.level == level && line.message.find(text) != std::string::npos;
  });
}

bool ScopedLogCapture::Contains(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
    return line.message.find(text) != std::string::npos;
  });
}

std::string FormatLogLine(double gameTime, std::string_view body) {
  // The time is padded to 8 characters with 3 decimals; 12345.678 needs 9 and widens the column.
  return fmt::format("[{:8.3f}] {}", gameTime, body);
}

}  // namespace platform
