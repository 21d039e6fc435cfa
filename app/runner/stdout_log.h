#pragma once

#include "platform/log/debug_log.h"

namespace bistro {

/// Prints every log line to standard output as "[   2.017] info: MESSAGE"; scene loads are
/// printed by the runner as "[   2.017] scene NAME".
class StdoutLog : public platform::LogSink {
 public:
  StdoutLog() { platform::DebugLog::AddSink(this); }
  ~StdoutLog() override { platform::DebugLog::RemoveSink(this); }
  StdoutLog(const StdoutLog&) = delete;
  StdoutLog& operator=(const StdoutLog&) = delete;

  void Write(const platform::LogLine& line) override;
  static void PrintSceneLoad(double gameTime, const std::string& sceneName);
};

}  // namespace bistro
