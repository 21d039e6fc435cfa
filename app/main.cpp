#include <CLI/CLI.hpp>

#include "desktop/headless_frontend.h"
#include "desktop/window_frontend.h"
#include "platform/content/content_folder.h"
#include "runner/validate_command.h"

int main(int argc, char** argv) {
  bistro::RunOptions options;
  CLI::App app{"Tiny Bistro: cook, grade, earn stars."};
  app.add_flag("--headless", options.headless, "Run the game loop without a window");
  app.add_option("--seconds", options.seconds, "Stop after this many seconds")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--prefs", options.prefsFile, "The progress file (SQLite)");
  app.add_option("--content", options.contentDir, "The content folder")
      ->check(CLI::ExistingDirectory);
  app.add_option("--scene", options.scene, "Open this scene instead of the first one");
  app.add_option("--script", options.scriptFile, "Play a script (see the README)")
      ->check(CLI::ExistingFile);
  app.add_option("--screenshot", options.screenshotFile, "Write a PNG of the last frame");
  app.add_option("--seed", options.seed, "The random seed");

  std::string validateRoot = platform::DefaultContentRoot().string();
  CLI::App* validate = app.add_subcommand("validate", "Check a content folder and exit");
  validate->add_option("DIR", validateRoot, "The content folder")->check(CLI::ExistingDirectory);
  CLI11_PARSE(app, argc, argv);

  if (validate->parsed()) return bistro::RunValidate(validateRoot);
  return options.headless ? bistro::RunHeadless(options) : bistro::RunWindow(options);
}
