#pragma once

#include <memory>

#include "data/catalogue.h"
#include "platform/content/content_error.h"
#include "platform/content/content_folder.h"
#include "platform/content/json_file.h"

namespace bistro {

/// The catalogue's file in a content folder (its format: content/README.md).
inline constexpr const char* kCatalogueFile = "catalogue.json";

/// Reads the catalogue file of the folder. Every problem, broken authoring rules included, is
/// added to `errors` with the file and its place; what could be read is returned all the same,
/// and a missing or unreadable file gives an empty catalogue.
std::unique_ptr<Catalogue> LoadCatalogue(const platform::ContentFolder& folder,
                                         platform::ContentErrors& errors);
/// The same for the catalogue file's parsed text (the fuzzer feeds it).
std::unique_ptr<Catalogue> ReadCatalogue(const platform::Json& json,
                                         platform::ContentErrors& errors);

}  // namespace bistro
