/*
 * Checks that ParseScript turns a script's text into an ordered list of commands, or into one
 * error with a line number and a message. The result is a variant, so each test first asserts
 * which alternative it holds and only then reads it with std::get. One test walks through a script
 * of good lines, a table of bad scripts pins the line and part of the message for each, and a last
 * test bounds how much of a long value an error repeats.
 */
#include <gtest/gtest.h>

#include <string>

#include "script/script.h"

namespace {

using bistro::ParseScript;
using bistro::Script;
using bistro::ScriptError;
using Kind = bistro::ScriptCommand::Kind;

TEST(ScriptParser, ReadsEveryCommandAndSkipsCommentsAndBlankLines) {
  // The comment and the blank line give no command, which leaves 15: `tap` has index 1, `frames`
  // index 10 and `expect texts-fit` index 14. A line added in the middle shifts the indexes
  // checked below.
  const auto parsed = ParseScript(R"(# the splash, then home
wait 2.5

tap Canvas/Play
tap-text "Play now"
drag Canvas/Knife 540,200 0.4
hold Canvas/Pan 1.5
expect text Canvas/Coins "1 200"
expect pref SoundOn 0
clock set 2026-12-22T08:00:00
ads outcome skip
app pause
frames 3
move 300,400 0.8
pref set "Fried EggsStars" 3
call GroceriesAndRestaurantManager GroceriesAndRestaurantManager OpenChooseMenuScreen
expect texts-fit)");
  ASSERT_TRUE(std::holds_alternative<Script>(parsed));
  const auto& commands = std::get<Script>(parsed).commands;
  ASSERT_EQ(commands.size(), 15u);
  EXPECT_EQ(commands[0].kind, Kind::Wait);
  EXPECT_EQ(commands[0].number, 2.5);
  EXPECT_EQ(commands[0].line, 2);
  EXPECT_EQ(commands[1].from.path, "Canvas/Play");
  EXPECT_EQ(commands[2].words[0], "Play now");
  EXPECT_EQ(commands[3].from.path, "Canvas/Knife");
  EXPECT_TRUE(commands[3].to.isPoint());
  EXPECT_EQ(commands[3].to.x, 540);
  // Compared exactly with a double: 0.4 has no exact binary form, so a value narrowed to float on
  // the way would fail here, while 2.5 above would pass either way.
  EXPECT_EQ(commands[3].number, 0.4);
  EXPECT_EQ(commands[5].kind, Kind::ExpectText);
  // The quotes hold `1 200` together as one word and are not part of it.
  EXPECT_EQ(commands[5].words[1], "1 200");
  EXPECT_EQ(commands[8].kind, Kind::AdsOutcome);
  EXPECT_EQ(commands[9].kind, Kind::App);
  EXPECT_EQ(commands[9].words[0], "pause");
  EXPECT_EQ(commands[10].number, 3);
  EXPECT_EQ(commands[11].kind, Kind::Move);
  EXPECT_TRUE(commands[11].from.isPoint());
  EXPECT_EQ(commands[11].number, 0.8);
  EXPECT_EQ(commands[12].kind, Kind::PrefSet);
  EXPECT_EQ(commands[12].words[0], "Fried EggsStars");
  EXPECT_EQ(commands[13].kind, Kind::Call);
  EXPECT_EQ(commands[13].words[2], "OpenChooseMenuScreen");
  EXPECT_EQ(commands[14].kind, Kind::ExpectTextsFit);
}

// The script is a borrowed pointer, so text built at run time, such as kTooLongLine, has to
// outlive the tests and cannot be a temporary.
struct BadLine {
  const char* script;
  int line;
  // A fragment looked for anywhere in the message, so the wording around it may change.
  const char* message;
};

// A line longer than a script may have, after a good one.
const std::string kTooLongLine = "wait 1\ntap Canvas/" + std::string(70000, 'a');

class ScriptParserErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptParserErrors, NameTheLine) {
  const auto parsed = ParseScript(GetParam().script);
  ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed));
  EXPECT_EQ(std::get<ScriptError>(parsed).line, GetParam().line);
  EXPECT_NE(std::get<ScriptError>(parsed).message.find(GetParam().message), std::string::npos)
      << std::get<ScriptError>(parsed).message;
}

// Numbers must be finite and bounded: an endless wait would hang the run, and the runner turns
// frames and drag steps into integers.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptParserErrors,
    ::testing::Values(BadLine{"wait 1\njump Canvas", 2, "unknown command"},
                      BadLine{"wait soon", 1, "expected a number of seconds"},
                      BadLine{"frames 2.5", 1, "whole number"},
                      BadLine{"tap", 1, "expected: tap PATH"},
                      BadLine{"pref set Stars", 1, "expected: pref set KEY VALUE"},
                      BadLine{"call Canvas MenuManager", 1, "expected: call PATH COMPONENT"},
                      BadLine{"expect text Canvas/T \"open", 1, "no closing quote"},
                      BadLine{"ads video maybe", 1, "ready or notready"},
                      BadLine{"expect wonders", 1, "unknown command"},
                      BadLine{"expect texts-fit now", 1, "expected: expect texts-fit"},
                      BadLine{"wait 1\nwait inf", 2, "finite number of seconds, found \"inf\""},
                      BadLine{"wait nan", 1, "finite number of seconds"},
                      BadLine{"hold Canvas/Pan inf", 1, "finite number of seconds"},
                      BadLine{"drag Canvas/Knife 540,200 inf", 1, "finite number of seconds"},
                      BadLine{"drag Canvas/Knife infinity,200 1", 1, "finite screen pixels"},
                      BadLine{"drag 1e39,0 Canvas/Knife 1", 1, "finite screen pixels"},
                      BadLine{"tap nan,5", 1, "finite screen pixels"},
                      BadLine{"clock advance inf", 1, "finite number of hours"},
                      BadLine{"frames nan", 1, "finite number of frames"},
                      BadLine{"frames 1e300", 1, "0 to 5184000 frames"},
                      BadLine{"wait 1e9", 1, "0 to 86400 seconds"},
                      BadLine{"wait -1", 1, "0 to 86400 seconds"},
                      BadLine{"tap Canvas/List/#x", 1,
                              "expected a child's position after \"#\", a whole number from 0, "
                              "found \"Canvas/List/#x\""},
                      BadLine{"wait 1\nexpect active Canvas/#/Row", 2, "child's position"},
                      BadLine{"expect text Canvas/#-1 \"A\"", 1, "child's position"},
                      BadLine{"drag Canvas/Knife Canvas/#2a 1", 1, "child's position"},
                      BadLine{"tap #0/Play", 1, "top-level object's name first"},
                      BadLine{"app sleep", 1, "pause or resume"},
                      BadLine{kTooLongLine.c_str(), 2, "a line longer than 65536 bytes"}));

// An error echoes what it found cut to its start and end, however long the line.
TEST(ScriptParser, AnErrorShowsALongValueShortened) {
  // The line has 60014 bytes, under the limit of 65536, so the error is about `#x` and not about
  // the length.
  const auto parsed = ParseScript("tap Canvas/" + std::string(60000, 'b') + "/#x");
  ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed));
  const std::string& message = std::get<ScriptError>(parsed).message;
  // The first 64 bytes are `Canvas/` (7) and 57 b's; the last 24 are 21 b's and `/#x` (3).
  EXPECT_NE(
      message.find("found \"Canvas/" + std::string(57, 'b') + "…" + std::string(21, 'b') + "/#x\""),
      std::string::npos)
      << message;
  // The shortened value takes 91 bytes, three of them the ellipsis, so an uncut copy of it
  // elsewhere in the message would break this bound.
  EXPECT_LT(message.size(), 200u);
}

}  // namespace
