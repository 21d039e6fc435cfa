/*
 * Reads the command line and hands control to one mode of the program, whose result becomes the
 * exit code. When reading has already settled the outcome, that code is returned and no mode runs.
 */
#include <iostream>

#include "campaign/campaign.h"
#include "desktop/headless_frontend.h"
#include "desktop/window_frontend.h"
#include "monkey/monkey.h"
#include "runner/command_line.h"
#include "runner/copy_commands.h"
#include "runner/validate_command.h"

int main(int argc, char** argv) {
  const auto read = bistro::ReadCommandLine(argc, argv, std::cout, std::cerr);
  if (const int* code = std::get_if<int>(&read)) return *code;
  const auto& line = std::get<bistro::CommandLine>(read);
  if (line.validateRoot) return bistro::RunValidate(*line.validateRoot);
  if (line.exportFile) return bistro::RunExport(line.run, *line.exportFile);
  if (line.importFile) return bistro::RunImport(line.run, *line.importFile);
  // Tested ahead of the plain headless run: --monkey and --campaign both need --headless, so the
  // last line would otherwise take them.
  if (line.run.monkeySeed) return bistro::RunMonkey(line.run);
  if (line.run.campaignDay) return bistro::RunCampaign(line.run);
  return line.run.headless ? bistro::RunHeadless(line.run) : bistro::RunWindow(line.run);
}
