#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

struct LogLine {
  double gameTime = 0;
  LogLevel level = LogLevel::Info;
  std::string message;
};

/// Receives every log line. Sinks are owned by whoever adds them and must be removed before
/// they die (see ScopedLogCapture).
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(const LogLine& line) = 0;
};

/// The game's debug log: three levels, any number of sinks, stamped with the game time.
class DebugLog {
 public:
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  /// Adds a sink; the caller keeps ownership and removes it with RemoveSink.
  static void AddSink(LogSink* sink);
  static void RemoveSink(LogSink* sink);
  /// The source of the time stamp; the engine sets it to its game clock.
  static void SetClock(std::function<double()> clock);

 private:
  static std::vector<LogSink*>& Sinks();
  static std::function<double()>& Clock();
};

/// Keeps every line written while it lives; tests read it.
class ScopedLogCapture : public LogSink {
 public:
  ScopedLogCapture();
  ~ScopedLogCapture() override;
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

  void Write(const LogLine& line) override;
  const std::vector<LogLine>& lines() const { return lines_; }
  /// True when some line of the level contains the text.
  bool Contains(std::string_view text, LogLevel level) const;
  bool Contains(std::string_view text) const;

 private:
  std::vector<LogLine> lines_;
};

/// Formats a line for standard output: "[   2.017] info: MESSAGE".
std::string FormatLogLine(double gameTime, std::string_view body);

}  // namespace platform
