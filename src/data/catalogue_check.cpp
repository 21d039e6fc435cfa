#include "data/catalogue_file.h"
#include "platform/content/content_validator.h"

namespace bistro {
namespace {

// `bistro validate` reads the catalogue as the game does, with every authoring rule.
[[maybe_unused]] const bool kCatalogueChecked = platform::ContentValidator::AddCheck(
    [](const platform::ContentFolder& folder, platform::ContentErrors& errors) {
      LoadCatalogue(folder, errors);
    });

}  // namespace
}  // namespace bistro
