#include "web_script_host.h"

#include <emscripten.h>

namespace bistro {
namespace {

EM_ASYNC_JS(void, WaitForAnimationFrame, (), { await Module.bistroPage.nextFrame(); });
// Asks the driver to touch the screen point; the page counts the touch's start and end.
EM_JS(void, RequestDeviceTap, (float x, float y), { Module.bistroInput.requestTap(x, y); });
EM_JS(int, DeviceTapStage, (), { return Module.bistroInput.tapStage(); });
// Asks the driver to hide the page (or show it again); the page tells the game when it is.
EM_JS(void, RequestHiddenPage, (bool hidden), { Module.bistroPage.requestHidden(hidden); });
EM_JS(bool, PageHidden, (), { return document.hidden; });
EM_ASYNC_JS(void, WaitBriefly, (), { await Module.bistroPage.nextTick(); });
EM_JS(void, RequestPicture, (const char* file),
      { Module.bistroPage.requestPicture(UTF8ToString(file)); });
EM_JS(bool, PictureTaken, (), { return Module.bistroPage.pictureTaken; });
EM_JS(void, NameScreenshot, (const char* file),
      { console.log("screenshot " + UTF8ToString(file)); });

constexpr int kTouchStarted = 1;
constexpr int kTouchEnded = 2;

}  // namespace

float WebScriptHost::RunFrame() {
  session_.RunFrame(kFrameStep);
  if (inPage_) WaitForAnimationFrame();
  return kFrameStep;
}

bool WebScriptHost::Screenshot(const std::string& file, std::string&) {
  if (!inPage_ || !driven_) {
    NameScreenshot(file.c_str());
    return true;
  }
  RequestPicture(file.c_str());
  while (!PictureTaken()) WaitForAnimationFrame();
  return true;
}

// The game stands still while the touch is on its way: its start reaches the game in one
// frame and its end in the runner's next, as the runner's own tap does.
bool WebScriptHost::TapOnDevice(platform::Vec2 point) {
  if (!inPage_ || !driven_) return false;
  RequestDeviceTap(point.x, point.y);
  while (DeviceTapStage() < kTouchStarted) WaitForAnimationFrame();
  RunFrame();
  while (DeviceTapStage() < kTouchEnded) WaitForAnimationFrame();
  return true;
}

bool WebScriptHost::PauseOnDevice(bool paused) {
  if (!inPage_ || !driven_) return false;
  RequestHiddenPage(paused);
  while (PageHidden() != paused) WaitBriefly();
  return true;
}

}  // namespace bistro
