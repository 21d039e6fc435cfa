// soundgen: writes every sound clip of the game as a WAV file, or checks written ones.
//
//   soundgen FOLDER          writes <name>.wav for every clip into FOLDER
//   soundgen --check FOLDER  measures the clips in FOLDER and fails if any is wrong
//
// Every clip is rendered from fixed seeds, so running it again writes the same bytes.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "clip_check.h"
#include "recipes.h"

namespace {

int WriteAll(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const soundgen::Recipe& recipe : soundgen::AllRecipes()) {
    const auto bytes = soundgen::RenderWav(recipe);
    const std::filesystem::path path = folder / (std::string(recipe.name) + ".wav");
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (!file) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("wrote %s (%zu bytes)\n", path.c_str(), bytes.size());
  }
  return 0;
}

void PrintReport(const soundgen::Recipe& recipe, const soundgen::ClipReport& report) {
  std::string verdict = report.problems.empty() ? "ok" : "";
  for (const std::string& problem : report.problems) {
    verdict += (verdict.empty() ? "" : ", ") + problem;
  }
  const bool loops = recipe.ending == soundgen::Ending::kLoop;
  const std::string step = loops ? std::to_string(std::lround(report.usual_step_db)) : "-";
  std::printf("%-18.*s %-5s %7.3f %7.1f %7.1f %7.1f %7s %7.2f  %s\n",
              static_cast<int>(recipe.name.size()), recipe.name.data(), loops ? "loop" : "once",
              report.seconds, report.peak_db, report.rms_db, report.edge_db, step.c_str(),
              report.longest_quiet_seconds, verdict.c_str());
}

int CheckAll(const std::filesystem::path& folder) {
  std::printf("%-18s %-5s %7s %7s %7s %7s %7s %7s\n", "clip", "plays", "seconds", "peak", "rms",
              "edge", "step", "quiet");
  int failures = 0;
  for (const soundgen::Recipe& recipe : soundgen::AllRecipes()) {
    const soundgen::ClipReport report = soundgen::CheckClip(recipe, folder);
    PrintReport(recipe, report);
    if (!report.problems.empty()) ++failures;
  }
  std::printf("%d clip(s) with problems\n", failures);
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) != "--check") return WriteAll(argv[1]);
  if (argc == 3 && std::string_view(argv[1]) == "--check") return CheckAll(argv[2]);
  std::fputs("usage: soundgen FOLDER | soundgen --check FOLDER\n", stderr);
  return 2;
}
