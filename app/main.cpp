#include <CLI/CLI.hpp>
#include <cstdio>

#include "platform/content/content_folder.h"
#include "runner/game_run.h"
#include "runner/validate_command.h"

int main(int argc, char** argv) {
  bistro::RunOptions options;
  CLI::App app{"Tiny Bistro: cook, grade, earn stars."};
  app.add_flag("--headless", options.headless, "Run the game loop without a window");
  app.add_option("--seconds", options.seconds, "Stop after this many seconds of game time")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--prefs", options.prefsFile, "The progress file (SQLite)");

  std::string validateRoot = platform::DefaultContentRoot().string();
  CLI::App* validate = app.add_subcommand("validate", "Check a content folder and exit");
  validate->add_option("DIR", validateRoot, "The content folder")->check(CLI::ExistingDirectory);
  CLI11_PARSE(app, argc, argv);

  if (validate->parsed()) return bistro::RunValidate(validateRoot);
  if (!options.headless) {
    std::fputs("The game window is not part of this build yet; running headless.\n", stderr);
  }
  return bistro::RunHeadless(options);
}
