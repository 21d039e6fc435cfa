#pragma once

#include <string>

#include "cooking/grade_reason.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/run_static.h"

namespace bistro {

/// Shows grade `index` (1..5; outside, the nearest) on a toast's card `background` ("ToastBg",
/// whose first five children are the grade pictures in grade order): the card and that picture
/// alone, its AnimationController, if it has one, played from its start (its arrival flourish).
void ShowGradePicture(platform::ScreenObject& background, int index);

/// The popup that shows the grade of a phase. Its object has a child "ToastBg" whose first five
/// children are the grade pictures in grade order: child 0 Failed up to child 4 Perfect; its
/// text "ToastBg/Reason" says under the grade what the grade came from ("0.12 s early").
class Toast : public platform::ComponentOf<Toast> {
 public:
  static constexpr float kShowSeconds = 3;

  /// The live toast, set when the component is created; nullptr once it is destroyed.
  static Toast* Instance() { return instance.get().get(); }
  /// The toast showing now stays: its hide timer leaves it.
  static inline platform::RunStatic<bool> done{false};

  /// Shows the picture of grade `index` (1..5) for kShowSeconds.
  void Show(int index);
  /// Shows the picture of grade `index` (1..5) for `time` seconds, then hides it unless Stay
  /// was called meanwhile or a later show took over (its own time then counts). A grade
  /// outside 1..5 shows the nearest one. A picture with an AnimationController plays it from its
  /// start at every show (its arrival flourish). The reason shown stays as it was.
  void Show(int index, float time);
  /// The same for a grade with its reason, which shows under the grade.
  void Show(const ExplainedGrade& graded, float time = kShowSeconds);
  static void Stay();
  /// Clears the stay flag and the reason, and hides the toast.
  void Reset();

 protected:
  void OnCreate() override;

 private:
  static inline platform::RunStatic<platform::Ref<Toast>> instance{};

  platform::ScreenObject* Background() const;
  /// Counts the shows, so a hide belongs to the show that scheduled it.
  int shows_ = 0;
  void WriteReason(const std::string& reason);
};

}  // namespace bistro
