/*
 * Checks that the progress file goes under the XDG data home when that is an absolute path, and
 * under .local/share in the home folder when it is empty or relative.
 */
#include "platform/prefs/default_preferences_path.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(DefaultPreferencesPath, FollowsTheDataHomeRule) {
  struct Case {
    const char* xdgDataHome;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/data", "/home/cook", "/data/tiny-bistro/progress.db"},
      {"", "/home/cook", "/home/cook/.local/share/tiny-bistro/progress.db"},
      {"relative/data", "/home/cook", "/home/cook/.local/share/tiny-bistro/progress.db"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PreferencesPathFrom(c.xdgDataHome, c.home), c.expected) << c.xdgDataHome;
  }
}

}  // namespace
}  // namespace platform
