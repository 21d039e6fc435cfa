#include "monkey/monkey.h"

#include <cstdio>

#include "monkey/crash_note.h"
#include "monkey/random_player.h"
#include "platform/draw/recording_draw_backend.h"
#include "platform/view/screen.h"

namespace bistro {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// Room for the draws of the busiest frame, with plenty to spare (the restaurant's dish screen
// with a popup over it draws over a thousand): the recording's memory is the random player's
// own, and a screen that draws more than any before it must not read as the game's heap growing.
constexpr std::size_t kDrawsReserved = 4096;

std::string ReplayCommand(const RunOptions& options) {
  std::string command = "bistro --headless --monkey " + std::to_string(*options.monkeySeed) +
                        " --frames " + std::to_string(options.frames);
  if (!options.scene.empty()) command += " --scene " + options.scene;
  if (!options.dish.empty()) command += " --dish \"" + options.dish + "\"";
  if (options.seed) command += " --seed " + std::to_string(*options.seed);
  if (!options.contentDir.empty()) command += " --content " + options.contentDir;
  return command + " (over the same progress file)";
}

}  // namespace

int RunMonkey(const RunOptions& options) {
  RunOptions run = options;
  if (!run.seed) run.seed = run.monkeySeed;  // the game's own randomness repeats too
  const std::string replay = ReplayCommand(options);
  NoteOnCrash("monkey: the game died (a crash or a sanitizer report); replay: " + replay);
  GameSession session(run);
  if (!session.start()) return ReportFailedStart(session);
  session.engine().screen().SetSize(kWidth, kHeight);
  // Every frame is drawn, as data, so the drawing code is played too.
  platform::RecordingDrawBackend drawing;
  drawing.Reserve(kDrawsReserved);
  session.engine().AttachDrawBackend(drawing);
  RandomPlayer player(session, *options.monkeySeed, options.frames);
  const std::string problem = player.Play();
  session.engine().DetachDrawBackend();
  std::printf("monkey: %s\n", player.Summary().c_str());
  if (problem.empty()) return 0;
  std::fprintf(stderr, "monkey: %s; replay: %s\n", problem.c_str(), replay.c_str());
  return 1;
}

}  // namespace bistro
