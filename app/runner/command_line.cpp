/*
 * Declares the options and subcommands with CLI11 and turns the arguments into either a
 * CommandLine to run or an exit code to return at once. Validators check the raw text of a value
 * before it is stored. Rules about which options go together are split: needs and excludes cover
 * mere presence, while rules that look at values are checked by hand after the parse. The numeric
 * limits and message helpers here are shared between the validators and the option list.
 */
#include "runner/command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/content/content_folder.h"
#include "runner/number_text.h"
#include "runner/quoted_value.h"
#include "runner/test_grades.h"

namespace bistro {
namespace {

// A number of seconds: finite, from zero to kMostSeconds.
CLI::Validator Seconds() {
  // By CLI11's convention a validator returns an empty string to accept the text and a message to
  // refuse it; the last argument is the type name shown in the help.
  return CLI::Validator(
      [](std::string& text) -> std::string {
        const auto value = ReadDouble(text);
        if (!value) return Quoted(text) + " is not a number";
        // Must precede the range checks: NaN compares false with everything, so it would pass both
        // of them.
        if (!std::isfinite(*value)) return Quoted(text) + " is not a finite number";
        if (*value < 0) return Quoted(text) + " is below zero; give zero or more seconds";
        // The limit itself is accepted; only values above it are refused.
        if (*value > kMostSeconds) {
          return fmt::format("{} is above {}; give at most {} seconds (a day)", Quoted(text),
                             kMostSeconds, kMostSeconds);
        }
        return "";
      },
      "SECONDS");
}

// A name of something the run looks for, which an empty text cannot be.
CLI::Validator Named(const std::string& what) {
  // The lambda copies the description because the validator lives on in the option after the
  // caller's string is gone. Only empty text is refused here, so a misspelt name still passes the
  // parse.
  return CLI::Validator(
      [what](std::string& text) { return text.empty() ? "\"\" is not " + what : ""; }, "NAME");
}

// A path to an existing file, or folder.
CLI::Validator Existing(std::filesystem::file_type type) {
  const bool folder = type == std::filesystem::file_type::directory;
  return CLI::Validator(
      [type, folder](std::string& text) -> std::string {
        std::error_code error;
        // With an error code, status reports a missing path as a type of its own instead of
        // throwing, so it matches neither a file nor a folder. Links are followed.
        if (!text.empty() && std::filesystem::status(text, error).type() == type) return "";
        return Quoted(text) + (folder ? " is not a folder" : " is not a file");
      },
      folder ? "DIR" : "FILE");
}

// A whole number from `least` to `most`, written in digits.
CLI::Validator WholeNumber(std::uint64_t least, std::uint64_t most) {
  return CLI::Validator(
      [least, most](std::string& text) -> std::string {
        std::uint64_t value = 0;
        // Takes no leading spaces or plus sign, and no minus sign for an unsigned value. It stops
        // at the first character that is not a digit, so 12x reads as 12 and is refused only
        // because the end was not reached. A number too large for 64 bits sets the error.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
            value < least || value > most) {
          return Quoted(text) + " is not a whole number from " + std::to_string(least) + " to " +
                 std::to_string(most);
        }
        return "";
      },
      "N");
}

constexpr int kLeastSide = 16;
constexpr int kMostSide = 4096;

// One side of a size: a whole number of pixels from kLeastSide to kMostSide.
std::optional<int> ReadSide(std::string_view digits) {
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // A minus sign does parse for an int, but such a value falls below kLeastSide.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
      value < kLeastSide || value > kMostSide) {
    return std::nullopt;
  }
  return value;
}

// A size written WIDTHxHEIGHT, such as 1080x1920.
std::optional<PixelSize> ReadPixelSize(std::string_view text) {
  // Splits at the first lowercase x. In 1080x1920x2 the height text becomes 1920x2, which ReadSide
  // refuses for its trailing characters.
  const auto cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const auto width = ReadSide(text.substr(0, cross));
  const auto height = ReadSide(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return PixelSize{*width, *height};
}

CLI::Validator Size() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        if (ReadPixelSize(text)) return "";
        return Quoted(text) +
               " is not a size WIDTHxHEIGHT such as 1080x1920, each side a whole "
               "number of pixels from " +
               std::to_string(kLeastSide) + " to " + std::to_string(kMostSide);
      },
      "WxH");
}

// A list of grades for the end screen, as ReadTestGrades reads it.
CLI::Validator Grades() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        std::string error;
        // The returned text alone decides, so ReadTestGrades has to fill in the error whenever it
        // fails; an empty one would count as acceptance.
        return ReadTestGrades(text, error) ? "" : error;
      },
      "GRADES");
}

// 4294967295, the most a 32-bit seed holds.
constexpr std::uint64_t kLargestSeed = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint64_t kMostFrames = 1'000'000'000;  // about six months of play
constexpr std::uint64_t kMostCampaignDays = 1000;

// The options of a run of the game.
void AddRunOptions(CLI::App& app, RunOptions& options) {
  // The returned pointers are kept for the options below that name this one in needs or excludes.
  // The tie runs one way: --size without --headless is refused, while --headless alone is fine.
  CLI::Option* headless =
      app.add_flag("--headless", options.headless, "Run the game loop without a window");
  app.add_option_function<std::string>(
         "--size",
         [&options](const std::string& text) {
           // The Size check has already accepted the text with the same ReadPixelSize, so there is
           // a value to take.
           options.headlessSize = ReadPixelSize(text).value();
         },
         "The headless picture's size in pixels (default 540x960)")
      ->check(Size())
      ->needs(headless);
  app.add_option("--seconds", options.seconds, "Stop after this many seconds")->check(Seconds());
  CLI::Option* prefs = app.add_option("--prefs", options.prefsFile, "The progress file (SQLite)")
                           ->check(Named("a file name"));
  app.add_option("--content", options.contentDir, "The content folder")
      ->check(Existing(std::filesystem::file_type::directory));
  app.add_option("--scene", options.scene, "Open this scene instead of the first one")
      ->check(Named("a scene name"));
  app.add_option("--dish", options.dish, "Cook this catalogue dish in the --scene")
      ->check(Named("a dish name"));
  app.add_option("--grades", options.grades,
                 "With --scene EndGameScreen: the grades its --dish's phases left")
      ->check(Grades());
  app.add_option("--script", options.scriptFile, "Play a script (see the README)")
      ->check(Existing(std::filesystem::file_type::regular));
  app.add_option("--screenshot", options.screenshotFile, "Write a PNG of the last frame")
      ->check(Named("a file name"));
  app.add_option("--seed", options.seed, "The random seed")->check(WholeNumber(0, kLargestSeed));
  CLI::Option* monkey = app.add_option("--monkey", options.monkeySeed,
                                       "Play at random from this seed (see the README)")
                            ->check(WholeNumber(0, kLargestSeed))
                            ->needs(headless);
  // Requirements chain: --frames needs --monkey, which in turn needs --headless, so all three must
  // be given together.
  app.add_option("--frames", options.frames, "How many frames --monkey plays")
      ->check(WholeNumber(1, kMostFrames))
      ->needs(monkey);
  CLI::Option* campaign =
      app.add_option("--campaign", options.campaignDay,
                     "Play this day of the whole-game run over --prefs (see the README)")
          ->check(WholeNumber(1, kMostCampaignDays))
          ->needs(headless)
          ->needs(prefs)
          ->excludes(monkey);
  // Through --campaign this also requires --headless and --prefs, and rules out --monkey.
  app.add_option("--jitter", options.jitterSeed,
                 "With --campaign: the player's timing and aim jitter from this seed")
      ->check(WholeNumber(0, kLargestSeed))
      ->needs(campaign);
}

// The parser's own message with each long word, an argument it echoes, shortened as the
// values of ours are.
std::string ShortFailure(const CLI::App* app, const CLI::Error& error) {
  const std::string message = CLI::FailureMessage::simple(app, error);
  std::string shortened;
  for (std::size_t at = 0; at < message.size();) {
    // The search gives npos for the last word, which min turns into the message's length.
    // Separators are copied unchanged, so line breaks survive: for "ab cd" the words end at 2 and
    // 5, and the loop stops once the position reaches 6.
    const std::size_t end = std::min(message.find_first_of(" \n", at), message.size());
    shortened += Shortened(std::string_view(message).substr(at, end - at));
    if (end < message.size()) shortened += message[end];
    at = end + 1;
  }
  return shortened;
}

}  // namespace

std::variant<CommandLine, int> ReadCommandLine(int argc, const char* const* argv, std::ostream& out,
                                               std::ostream& err) {
  // The parser writes through references into this object and the strings below, so they must all
  // stay alive until the parse is done.
  CommandLine line;
  CLI::App app{"Tiny Bistro: cook, grade, earn stars."};
  AddRunOptions(app, line.run);

  // DIR is optional, so a bare validate keeps this default; the folder check applies only to a
  // value given by the user.
  std::string validateRoot = platform::DefaultContentRoot().string();
  CLI::App* validate = app.add_subcommand("validate", "Check a content folder and exit");
  validate->add_option("DIR", validateRoot, "The content folder")
      ->check(Existing(std::filesystem::file_type::directory));
  std::string exportFile;
  CLI::App* exporting = app.add_subcommand("export", "Write a copy of the progress to a new file");
  exporting->add_option("FILE", exportFile, "The copy's file, which must not exist yet")
      ->required()
      ->check(Named("a file name"));
  std::string importFile;
  CLI::App* importing =
      app.add_subcommand("import", "Replace the progress with a copy's, keeping a backup");
  importing->add_option("FILE", importFile, "The copy's file")
      ->required()
      ->check(Named("a file name"));
  // Lets options of the main program follow the subcommand, as in "export copy.db --prefs
  // save.db"; both commands are handed the run options.
  for (CLI::App* command : {exporting, importing}) command->fallthrough();
  // No subcommand means playing the game; two at once are refused.
  app.require_subcommand(0, 1);
  app.failure_message(ShortFailure);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help arrives as an exception too: exit prints it to out and returns 0, while
    // real errors go to err with a code other than zero.
    return app.exit(error, out, err);
  }
  // The optionals are set only for the subcommand that was used, as main picks the mode by which
  // of them holds a value.
  if (validate->parsed()) line.validateRoot = validateRoot;
  if (exporting->parsed()) line.exportFile = exportFile;
  if (importing->parsed()) line.importFile = importFile;
  // Empty means the option was not given, since the Named check refuses empty text.
  if (!line.run.dish.empty() && line.run.scene.empty()) {
    err << "--dish requires --scene: a dish is cooked in the scene that plays one of its phases\n";
    return kCannotStartExitCode;
  }
  // Checked by hand because it depends on which scene was named, not just on --scene being
  // present. With --dish but no scene, the message above comes first.
  if (!line.run.grades.empty() && (line.run.scene != kEndScreenScene || line.run.dish.empty())) {
    err << "--grades requires --scene " << kEndScreenScene
        << " and --dish: the grades are those the dish's phases left for the end screen\n";
    return kCannotStartExitCode;
  }
  return line;
}

}  // namespace bistro
