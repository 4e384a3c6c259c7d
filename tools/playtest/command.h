#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string>

namespace playtest {

// One command of the program. A file in commands/ defines one as a static object, which registers it.
class Command {
 public:
  // Carries the command out and answers whether all was well.
  using Run = std::function<bool()>;
  // Declares the command's options, and answers what to run once they have been read.
  using Define = std::function<Run(CLI::App& options)>;

  Command(const std::string& name, const std::string& description, const Define& define);
};

}  // namespace playtest
