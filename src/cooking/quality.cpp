/*
 * Gives each grade its English name.
 */
#include "cooking/quality.h"

namespace bistro {

std::string_view QualityName(Quality quality) {
  switch (quality) {
    case Quality::Failed:
      return "Failed";
    case Quality::OK:
      return "OK";
    case Quality::Good:
      return "Good";
    case Quality::Great:
      return "Great";
    case Quality::Perfect:
      return "Perfect";
  }
  // Reached only by a value outside the enumerators, such as a cast 0.
  return "Failed";
}

}  // namespace bistro
