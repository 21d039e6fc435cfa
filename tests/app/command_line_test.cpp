/*
 * Checks how a command line is turned into either a run's options or an exit code with an error
 * line. Cases go through one helper, which adds the program's name, calls the parser with string
 * streams in place of the console and hands back the result with the error text. The first tests
 * read accepted values, including the limits of their ranges; a parameterised suite then feeds in
 * refused ones and looks for a piece of the expected message. Nothing here starts a game, so the
 * tests share no state beyond constant strings.
 */
#include "runner/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using bistro::CommandLine;
using bistro::ReadCommandLine;

struct Read {
  // Holds the parsed options when the arguments were accepted, or the exit code when the run must
  // stop. Tests check which one it is before std::get, which throws on the wrong alternative.
  std::variant<CommandLine, int> result;
  std::string err;
};

// Takes the vector by value because it is changed here: the parser gets an argv whose first entry
// is the program's name, so callers list only what follows it. With {"--seconds", "0"} the parser
// sees a count of 3. What goes to the ordinary output is dropped; only the error text is kept.
Read ReadArguments(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "bistro");
  std::ostringstream out;
  std::ostringstream err;
  auto result = ReadCommandLine(static_cast<int>(arguments.size()), arguments.data(), out, err);
  return {std::move(result), err.str()};
}

TEST(CommandLine, ReadsARunsValues) {
  // Zero seconds is the lowest length accepted, and 4294967295 the largest seed, 2^32 - 1; the
  // error cases below refuse -1 and 4294967296.
  const Read read = ReadArguments({"--headless", "--seconds", "0", "--seed", "4294967295"});
  ASSERT_TRUE(std::holds_alternative<CommandLine>(read.result)) << read.err;
  const auto& line = std::get<CommandLine>(read.result);
  EXPECT_TRUE(line.run.headless);
  EXPECT_EQ(line.run.seconds, 0.0);
  EXPECT_EQ(line.run.seed, 4294967295u);
  EXPECT_FALSE(line.validateRoot);
}

TEST(CommandLine, AHeadlessRunDrawsAtTheSizeAskedFor) {
  const auto size = [](std::vector<const char*> arguments) {
    const Read read = ReadArguments(std::move(arguments));
    // EXPECT rather than ASSERT, since an ASSERT returns without a value and this lambda must
    // return a pair. If the parse failed, the std::get below throws and the test still fails.
    EXPECT_TRUE(std::holds_alternative<CommandLine>(read.result)) << read.err;
    const auto& run = std::get<CommandLine>(read.result).run;
    return std::make_pair(run.headlessSize.width, run.headlessSize.height);
  };
  // Without --size a headless run falls back to 540 by 960.
  EXPECT_EQ(size({"--headless"}), std::make_pair(540, 960));
  EXPECT_EQ(size({"--headless", "--size", "1080x1920"}), std::make_pair(1080, 1920));
  // 16 and 4096 are the limits for a side, both included; 15x960 and 540x4097 are refused below.
  EXPECT_EQ(size({"--headless", "--size", "16x4096"}), std::make_pair(16, 4096));
}

TEST(CommandLine, ADishWithoutItsSceneStopsTheRunAsAMissingSceneDoes) {
  const Read read = ReadArguments({"--headless", "--dish", "Pancakes"});
  ASSERT_TRUE(std::holds_alternative<int>(read.result));
  EXPECT_EQ(std::get<int>(read.result), bistro::kCannotStartExitCode);
  EXPECT_NE(read.err.find("--dish requires --scene"), std::string::npos) << read.err;
}

TEST(CommandLine, ReadsADayOfTheWholeGameRun) {
  // The campaign needs both --headless and --prefs, and --jitter needs the campaign, so leaving
  // any of them out would turn this into one of the error cases.
  const Read read =
      ReadArguments({"--headless", "--campaign", "3", "--prefs", "run.db", "--jitter", "7"});
  ASSERT_TRUE(std::holds_alternative<CommandLine>(read.result)) << read.err;
  const auto& run = std::get<CommandLine>(read.result).run;
  EXPECT_EQ(run.campaignDay, 3);
  EXPECT_EQ(run.jitterSeed, 7u);
  EXPECT_EQ(run.prefsFile, "run.db");
}

TEST(CommandLine, ARunMayLastADay) {
  // The upper limit itself is accepted; 86400.5 is refused below.
  const Read read = ReadArguments({"--headless", "--seconds", "86400"});
  ASSERT_TRUE(std::holds_alternative<CommandLine>(read.result)) << read.err;
  EXPECT_EQ(std::get<CommandLine>(read.result).run.seconds, 86400.0);
}

TEST(CommandLine, ReadsACopyOfTheProgressToWriteOrToRead) {
  const auto read = [](std::vector<const char*> arguments) {
    const Read result = ReadArguments(std::move(arguments));
    EXPECT_TRUE(std::holds_alternative<CommandLine>(result.result)) << result.err;
    return std::get<CommandLine>(result.result);
  };
  // Export and import are plain words followed by a file, and may stand after the options, as
  // here, or before them, as in the second call.
  const CommandLine exporting = read({"--prefs", "run.db", "export", "copy.json"});
  EXPECT_EQ(exporting.exportFile, "copy.json");
  EXPECT_FALSE(exporting.importFile);
  EXPECT_EQ(exporting.run.prefsFile, "run.db");
  const CommandLine importing = read({"import", "/tmp/copy.json", "--prefs", "run.db"});
  EXPECT_EQ(importing.importFile, "/tmp/copy.json");
  EXPECT_EQ(importing.run.prefsFile, "run.db");
}

// Both members point at text they don't own. Literals and the namespace-scope strings below
// outlive the tests; c_str() of a temporary would not.
struct BadValue {
  std::vector<const char*> arguments;
  // A piece of the error text, matched anywhere in it, so a case may give only the part that
  // matters to it.
  const char* message;
};

// Values far longer than a line, and how an error line shows them: their start and end.
const std::string kLongPath = "/tmp/" + std::string(100000, 'a') + "/progress.db";
const std::string kLongWord(100000, 'x');
// The shortened form keeps the first 64 characters and the last 24: "/tmp/" is 5 and 59 more make
// 64, while 12 and the 12 of "/progress.db" make 24. The quotes come on top.
const std::string kLongPathShown =
    "\"/tmp/" + std::string(59, 'a') + "…" + std::string(12, 'a') + "/progress.db\"";
const std::string kLongWordShown = "\"" + std::string(64, 'x') + "…" + std::string(24, 'x') + "\"";
// Strings in one source file are initialised from top to bottom, so the messages must stay below
// the shortened forms they are built from.
const std::string kLongPathNotAFile = "--script: " + kLongPathShown + " is not a file";
const std::string kLongWordNotANumber = "--seconds: " + kLongWordShown + " is not a number";
// An unexpected argument is shown without quotes, unlike a bad value, but shortened in the same
// way.
const std::string kLongArgumentNotExpected =
    "not expected: /tmp/" + std::string(59, 'a') + "…" + std::string(12, 'a') + "/progress.db";

class CommandLineErrors : public ::testing::TestWithParam<BadValue> {};

TEST_P(CommandLineErrors, SayWhatIsWrongWithTheValue) {
  const Read read = ReadArguments(GetParam().arguments);
  ASSERT_TRUE(std::holds_alternative<int>(read.result));
  EXPECT_NE(std::get<int>(read.result), 0);
  EXPECT_NE(read.err.find(GetParam().message), std::string::npos) << read.err;
  // The limit counts bytes of the whole error output, and the ellipsis takes three of them in
  // UTF-8. A value of 100000 characters echoed in full would break it.
  EXPECT_LT(read.err.size(), 200u) << read.err;  // one short line, no 309-digit range
}

// Each case should hold one mistake, with the other options it needs in place: a malformed --size
// comes with --headless, while the case for the missing --headless uses a valid size. No name
// generator is given, so cases are named by position, and inserting one renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineErrors,
    ::testing::Values(
        BadValue{{"--seconds", "-1"}, "--seconds: \"-1\" is below zero; give zero or more"},
        BadValue{{"--seconds", "abc"}, "--seconds: \"abc\" is not a number"},
        BadValue{{"--seconds", "nan"}, "--seconds: \"nan\" is not a finite number"},
        BadValue{{"--seconds", "inf"}, "--seconds: \"inf\" is not a finite number"},
        BadValue{{"--seconds", "1e308"},
                 "--seconds: \"1e308\" is above 86400; give at most 86400 seconds (a day)"},
        BadValue{{"--seconds", "86400.5"}, "--seconds: \"86400.5\" is above 86400"},
        BadValue{{"--seconds", kLongWord.c_str()}, kLongWordNotANumber.c_str()},
        BadValue{{"--prefs", ""}, "--prefs: \"\" is not a file name"},
        BadValue{{"export", ""}, "FILE: \"\" is not a file name"},
        BadValue{{"import", ""}, "FILE: \"\" is not a file name"},
        BadValue{{"import"}, "FILE is required"},
        BadValue{{"export", "a.json", "import", "b.json"}, "not expected"},
        BadValue{{"--scene", ""}, "--scene: \"\" is not a scene name"},
        BadValue{{"--screenshot", ""}, "--screenshot: \"\" is not a file name"},
        BadValue{{"--scene", "SliceFood", "--dish", ""}, "--dish: \"\" is not a dish name"},
        BadValue{{"--script", ""}, "--script: \"\" is not a file"},
        BadValue{{"--script", kLongPath.c_str()}, kLongPathNotAFile.c_str()},
        BadValue{{"--content", ""}, "--content: \"\" is not a folder"},
        BadValue{{"--headless", kLongPath.c_str()}, kLongArgumentNotExpected.c_str()},
        BadValue{{"--seed", ""}, "--seed: \"\" is not a whole number from 0 to 4294967295"},
        BadValue{{"--seed", "-1"}, "--seed: \"-1\" is not a whole number"},
        BadValue{{"--seed", "1.5"}, "--seed: \"1.5\" is not a whole number"},
        BadValue{{"--seed", "4294967296"}, "--seed: \"4294967296\" is not a whole number"},
        BadValue{{"--monkey", "3"}, "--monkey requires --headless"},
        BadValue{{"--size", "1080x1920"}, "--size requires --headless"},
        BadValue{{"--headless", "--size", "1080"},
                 "--size: \"1080\" is not a size WIDTHxHEIGHT such as 1080x1920"},
        BadValue{{"--headless", "--size", "1080X1920"}, "--size: \"1080X1920\" is not a size"},
        BadValue{{"--headless", "--size", "x1920"}, "--size: \"x1920\" is not a size"},
        BadValue{{"--headless", "--size", "1080x"}, "--size: \"1080x\" is not a size"},
        BadValue{{"--headless", "--size", "-1080x1920"}, "--size: \"-1080x1920\" is not a size"},
        BadValue{{"--headless", "--size", "1080x1920x2"}, "--size: \"1080x1920x2\" is not a size"},
        BadValue{{"--headless", "--size", "15x960"},
                 "each side a whole number of pixels from 16 to 4096"},
        BadValue{{"--headless", "--size", "540x4097"}, "--size: \"540x4097\" is not a size"},
        BadValue{{"--headless", "--size", "540.5x960"}, "--size: \"540.5x960\" is not a size"},
        BadValue{{"--headless", "--monkey", "3", "--frames", "0"},
                 "--frames: \"0\" is not a whole number from 1 to 1000000000"},
        BadValue{{"--grades", "5,6"}, "--grades: \"5,6\" is not a list of grades from 1"},
        BadValue{{"--grades", "failed:"}, "--grades: \"failed:\" is not a list of grades"},
        BadValue{{"--grades", "5,,4"}, "--grades: \"5,,4\" is not a list of grades"},
        BadValue{{"--scene", "HomeScene", "--dish", "Pancakes", "--grades", "5"},
                 "--grades requires --scene EndGameScreen and --dish"},
        BadValue{{"--scene", "EndGameScreen", "--grades", "5"},
                 "--grades requires --scene EndGameScreen and --dish"},
        BadValue{{"--campaign", "1", "--prefs", "run.db"}, "--campaign requires --headless"},
        BadValue{{"--headless", "--campaign", "1"}, "--campaign requires --prefs"},
        BadValue{{"--headless", "--campaign", "0", "--prefs", "run.db"},
                 "--campaign: \"0\" is not a whole number from 1 to 1000"},
        BadValue{{"--headless", "--prefs", "run.db", "--jitter", "1"},
                 "--jitter requires --campaign"}));

}  // namespace
