// A script is read as it plays: each line once the commands before it have run, so a script of
// any length takes the memory of one line, and a line's error keeps its number.
#include <gtest/gtest.h>

#include <istream>
#include <string>
#include <vector>

#include "script/script_host.h"
#include "script/script_runner.h"

namespace {

// `lines` lines of `frames 1`, then `last`, handed to the reader one line at a time, counting
// how many it has been given.
class GeneratedScript : public std::streambuf {
 public:
  GeneratedScript(int lines, std::string last) : lines_(lines), last_(std::move(last)) {}
  int given() const { return given_; }

 protected:
  int_type underflow() override {
    if (given_ > lines_) return traits_type::eof();
    line_ = given_ < lines_ ? "frames 1\n" : last_;
    ++given_;
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(line_[0]);
  }

 private:
  int lines_;
  std::string last_;
  std::string line_;
  int given_ = 0;
};

// Notes, at every frame, how many of the script's lines the reader had been given.
class CountingHost : public bistro::ScriptHost {
 public:
  explicit CountingHost(const GeneratedScript& script) : script_(script) {}
  float RunFrame() override {
    linesGivenAtFrame.push_back(script_.given());
    return 1.0f / 60;
  }
  float frameStep() const override { return 1.0f / 60; }
  bool Screenshot(const std::string&, std::string&) override { return false; }

  std::vector<int> linesGivenAtFrame;

 private:
  const GeneratedScript& script_;
};

TEST(ScriptReading, EachLineIsReadWhenTheCommandsBeforeItHaveRun) {
  constexpr int kLines = 5000;
  GeneratedScript script(kLines, "frames 1\n");
  std::istream in(&script);
  bistro::ScriptReader reader(in);
  CountingHost host(script);
  EXPECT_EQ(bistro::ScriptRunner(host).Run(reader), std::nullopt);
  ASSERT_EQ(host.linesGivenAtFrame.size(), kLines + 1u);
  for (std::size_t frame = 0; frame < host.linesGivenAtFrame.size(); ++frame) {
    ASSERT_EQ(host.linesGivenAtFrame[frame], static_cast<int>(frame) + 1) << "frame " << frame;
  }
}

TEST(ScriptReading, ALineThatCannotBeReadStopsTheScriptWithItsNumberAfterTheLinesBefore) {
  GeneratedScript script(300, "jump Canvas\n");
  std::istream in(&script);
  bistro::ScriptReader reader(in);
  CountingHost host(script);
  EXPECT_EQ(bistro::ScriptRunner(host).Run(reader), "line 301: unknown command \"jump Canvas\"");
  EXPECT_EQ(host.linesGivenAtFrame.size(), 300u);
}

}  // namespace
