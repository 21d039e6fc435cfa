#include <emscripten.h>

#include <iostream>

#include "runner/command_line.h"
#include "web_page.h"

namespace {

EM_JS(bool, InPage, (), { return Module.inPage; });

}  // namespace

// The page passes its address's options as a command line (page/module_setup.js); Node.js
// passes its own.
int main(int argc, char** argv) {
  const auto read = bistro::ReadCommandLine(argc, argv, std::cout, std::cerr);
  if (const int* code = std::get_if<int>(&read)) return *code;
  const bistro::RunOptions& options = std::get<bistro::CommandLine>(read).run;
  if (!InPage()) return bistro::RunInNode(options);
  bistro::RunInPage(options);
  return 0;
}
