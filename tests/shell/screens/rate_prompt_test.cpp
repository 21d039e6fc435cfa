/*
 * Drives the rate popup on a home screen started from the real content: it taps stars or the
 * decline button, then checks the lit stars, the opened addresses, the stored preferences and the
 * moment the popup closes. The start rules depend on what earlier runs stored, so those tests
 * write their preferences through the fixture's progress callback, which runs before the first
 * scene loads. A star tap reaches the recording opener in place of a browser.
 */
#include <algorithm>
#include <string>

#include "platform/ui/image.h"
#include "screen_test_support.h"
#include "shell/rate.h"

namespace {

using namespace screen_test;
using bistro::Rate;

const std::string kPopUp = "PopUps/PopUpRate";
// A prefix, not a whole path: star 3 is StarBG3, and the image that lights up is its child Star3.
const std::string kStars = kPopUp + "/AnimationHolder/Body/ContentHolder/StarsHolder/StarBG";
const std::string kNoThanks = kPopUp + "/AnimationHolder/Body/ButtonsHolder/ButtonNoThanks";
const std::string kRateButton = "HomeScreen/RateButtonHolder/RateButton";
constexpr const char* kStorePage =
    "https://store.example.com/apps/details?id=com.example.tinybistro";

class RatePromptTest : public HomeScreenTest {
 protected:
  explicit RatePromptTest(const Progress& progress = {})
      : HomeScreenTest(DailyGift::AlreadyGiven, progress) {}

  void OpenWithTheStarButton() {
    Tap(kRateButton);
    // Gives the popup time to open before a test taps inside it.
    RunFor(0.5);
  }
  void TapStar(int number) { Tap(kStars + std::to_string(number)); }
  bool Lit(int number) {
    const std::string index = std::to_string(number);
    return At(kStars + index + "/Star" + index).Find<platform::Image>()->enabled();
  }
  // The fallback of -1 keeps a key that was never written apart from one stored as 0.
  int Stored(const char* key) { return engine.preferences().GetInt(key, -1); }

  // Its constructor and destructor both use the current run, so it must be built after the base
  // class has started the run and destroyed before it ends.
  RecordingUrlOpener opener;
};

TEST_F(RatePromptTest, AStarLightsTheStarsUpToItOpensTheStorePageOnceAndClosesHalfASecondLater) {
  OpenWithTheStarButton();
  ASSERT_TRUE(IsOpen(kPopUp));
  TapStar(3);
  ASSERT_EQ(opener.opened, std::vector<std::string>{kStorePage});
  EXPECT_TRUE(Lit(1) && Lit(2) && Lit(3));
  EXPECT_FALSE(Lit(4) || Lit(5));
  EXPECT_EQ(Stored("alreadyRated"), 1);
  TapStar(5);  // ignored: this popup has been rated
  EXPECT_FALSE(Lit(4) || Lit(5));
  // Checked on both sides of the limit: still open 0.1 seconds before the delay is over, closed
  // once it has passed.
  RunFor(Rate::kCloseDelay - 0.1);
  EXPECT_TRUE(IsOpen(kPopUp));
  RunFor(0.1);
  EXPECT_FALSE(IsOpen(kPopUp));
  EXPECT_EQ(opener.opened.size(), 1u);
}

TEST_F(RatePromptTest, ANumberOutsideTheScaleLightsAndOpensNothingButStillRates) {
  OpenWithTheStarButton();
  // Called directly, because a tap can deliver only the number of a star that is there.
  At(kPopUp).Find<Rate>()->RateClicked(6);
  RunFor(1.0);
  EXPECT_TRUE(opener.opened.empty());
  EXPECT_FALSE(Lit(1));
  EXPECT_TRUE(IsOpen(kPopUp));
  EXPECT_EQ(Stored("alreadyRated"), 1);
}

TEST_F(RatePromptTest, NoThanksDeclinesForGoodAndCloses) {
  OpenWithTheStarButton();
  Tap(kNoThanks);
  EXPECT_EQ(engine.preferences().GetString("RateNoThanks", ""), "clicked");
  EXPECT_EQ(Stored("alreadyRated"), 1);
  EXPECT_FALSE(IsOpen(kPopUp));
  EXPECT_TRUE(opener.opened.empty());
}

// The start rules, over what the earlier starts stored; this start counts as one more.
struct EarlierStarts {
  const char* name;
  // Left empty, the key is not written at all, which differs from a stored 0: "sixth" keeps the
  // rate button while "stored_as_not_rated" loses it, though both prompt.
  std::optional<int> alreadyRated;
  // Starts before this one: 4 becomes 5 without a prompt, while 5 makes this the sixth start,
  // which prompts and sets the count back to 0.
  int counted;
  bool declined;
  bool prompt;
  int countAfter;
  bool rateButton;
};

class RateStartTest : public RatePromptTest, public ::testing::WithParamInterface<EarlierStarts> {
 protected:
  RateStartTest()
      : RatePromptTest([](platform::PreferenceStore& prefs) {
          // This runs inside the base constructor, before the parameter interface is constructed;
          // that works because GetParam is static and the parameter is set before the fixture is
          // built.
          const EarlierStarts& earlier = GetParam();
          if (earlier.alreadyRated) prefs.SetInt("alreadyRated", *earlier.alreadyRated);
          prefs.SetInt("appStartedNumber", earlier.counted);
          if (earlier.declined) prefs.SetString("RateNoThanks", "clicked");
        }) {}
};

TEST_P(RateStartTest, OpensThePromptOnTheSixthStartUntilRated) {
  const EarlierStarts& earlier = GetParam();
  EXPECT_EQ(IsOpen(kPopUp), earlier.prompt);
  EXPECT_EQ(Stored("appStartedNumber"), earlier.countAfter);
  EXPECT_EQ(Active("HomeScreen/RateButtonHolder"), earlier.rateButton);
  EXPECT_EQ(Active("HomeScene/RateUs"), !earlier.declined);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, RateStartTest,
    ::testing::Values(EarlierStarts{"fifth", std::nullopt, 4, false, false, 5, true},
                      EarlierStarts{"sixth", std::nullopt, 5, false, true, 0, true},
                      EarlierStarts{"later", std::nullopt, 9, false, true, 0, true},
                      EarlierStarts{"rated", 1, 5, false, false, 6, false},
                      EarlierStarts{"declined", 1, 5, true, false, 6, false},
                      EarlierStarts{"stored_as_not_rated", 0, 5, false, true, 0, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(RatePromptTest, AStartIsCountedOnceHoweverOftenTheHomeScreenComesBack) {
  ASSERT_EQ(Stored("appStartedNumber"), 1);
  manager().LoadScene("HomeScene");
  Frames(2);
  const auto& lines = log.lines();
  // The reload logs the count a second time but leaves its value at 1.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const auto& line) { return line.message == "appStartedNumber 1"; }),
            2);
  EXPECT_EQ(Stored("appStartedNumber"), 1);
}

}  // namespace
