#include "web_copy_place.h"

#include <emscripten.h>

#include <string>

#include "platform/core/run_static.h"
#include "platform/device/device_clock.h"
#include "platform/prefs/folder_copy_place.h"
#include "platform/prefs/progress_copy.h"
#include "platform/run/game_run.h"

namespace bistro {
namespace {

EM_JS(bool, DownloadCopy, (const char* name, const char* text, int length), {
  return Module.bistroCopies.download(UTF8ToString(name), HEAPU8.slice(text, text + length));
});
EM_JS(void, AskForCopy, (double mostBytes), { Module.bistroCopies.ask(mostBytes); });

// The file the page read for the latest question, until the game takes it.
platform::RunStatic<std::optional<platform::OpenedCopy>> answer{};

}  // namespace

platform::Status WebCopyPlace::Keep(platform::CopyPurpose purpose, std::string_view text,
                                    std::string& where) {
  const std::string name =
      platform::CopyFileStem(purpose, platform::GameRun::Current().deviceClock().Now()) + ".json";
  if (!DownloadCopy(name.c_str(), text.data(), static_cast<int>(text.size()))) {
    return platform::Status::Error("the browser did not download " + name);
  }
  where = "your downloads as " + name;
  return platform::Status::Ok();
}

void WebCopyPlace::Ask() {
  answer = std::nullopt;
  AskForCopy(static_cast<double>(platform::kMostCopyBytes));
}

std::optional<platform::OpenedCopy> WebCopyPlace::TakeAnswer() {
  std::optional<platform::OpenedCopy> taken = std::move(answer.get());
  answer = std::nullopt;
  return taken;
}

}  // namespace bistro

// What the page calls once the player's file is read (page/progress_copies.js): its name, its
// whole size, and its first bytes (at most one more than a copy can be), or why it could not
// be read.
extern "C" EMSCRIPTEN_KEEPALIVE void bistro_copy_opened(const char* name, double size,
                                                        const char* bytes, int length,
                                                        const char* error) {
  platform::OpenedCopy opened{name, platform::Status::Ok(), {}};
  if (*error) {
    opened.read = platform::Status::Error(std::string("the browser could not read it: ") + error);
  } else if (platform::Status fits = platform::CheckCopySize(static_cast<std::uint64_t>(size));
             !fits) {
    opened.read = fits;
  } else {
    opened.text.assign(bytes, static_cast<std::size_t>(length));
  }
  bistro::answer = std::move(opened);
}
