/*
 * Runs the content validator over a folder and prints its findings, problems first, then warnings
 * with a prefix; `errors.empty()` alone decides the closing line and the exit code.
 */
#include "runner/validate_command.h"

#include <cstdio>

#include "platform/content/content_validator.h"

namespace bistro {

int RunValidate(const std::filesystem::path& contentRoot) {
  const platform::ContentErrors errors = platform::ContentValidator::Validate(contentRoot);
  for (const platform::ContentError& error : errors.all()) {
    std::printf("%s\n", error.ToString().c_str());
  }
  for (const platform::ContentError& warning : errors.warnings()) {
    std::printf("warning: %s\n", warning.ToString().c_str());
  }
  if (errors.empty()) std::printf("%s: content is valid\n", contentRoot.string().c_str());
  return errors.empty() ? 0 : 1;
}

}  // namespace bistro
