#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/status.h"

namespace platform {

// Files of progress copies on a desktop: written whole and never over another file, read
// without ever holding more than a copy can be. A failure says why in a few words, without the
// file's name ("No space left on device", "it is already there", "it is not a file"): the
// caller names it.

/// Writes the text to a new file at path, whole or not at all, never replacing a file there:
/// the text is written and synced under a temporary name in the same folder, then linked to
/// the path, which fails when the path is taken, and the folder is synced.
Status WriteNewFile(const std::filesystem::path& path, std::string_view text);

/// Writes the text to a new file in the folder (made when missing) named "<stem>.json", or
/// when that is taken the first free of "<stem>-2.json", "<stem>-3.json", ...; `written`
/// names it.
Status WriteNewCopyFile(const std::filesystem::path& folder, const std::string& stem,
                        std::string_view text, std::filesystem::path& written);

/// Reads a copy's file into text: a regular file (or a link to one) of at most
/// kMostCopyBytes. A larger file is refused from its size, and no more than that is ever read,
/// even from a file that grows meanwhile.
Status ReadCopyFile(const std::filesystem::path& path, std::string& text);

/// The copies in the folder, its regular files named "*.json", newest first (the latest
/// written first); none when the folder is missing.
std::vector<std::filesystem::path> CopiesIn(const std::filesystem::path& folder);

}  // namespace platform
