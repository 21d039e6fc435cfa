#pragma once

#include "platform/core/component.h"
#include "shell/screens/pop_ups.h"

namespace bistro {

/// The rate prompt's rules on the home screen: the rate buttons the player is done with stay
/// hidden, and the prompt opens once enough program starts have been counted since it last
/// opened.
class RateStartRules {
 public:
  /// `owner` is the home screen's manager, whose object holds the rate buttons and the prompt.
  RateStartRules(platform::Component& owner, PopUps& popUps) : owner_(owner), popUps_(popUps) {}
  RateStartRules(const RateStartRules&) = delete;
  RateStartRules& operator=(const RateStartRules&) = delete;

  /// Counts this program start and applies the rules to the home screen.
  void Apply();
  /// Remembers that the player declined to rate: the home screen's rate-us object stays hidden
  /// from the next start on.
  void RateNoThanks();

 private:
  void Hide(std::string_view path);

  platform::Component& owner_;
  PopUps& popUps_;
};

}  // namespace bistro
