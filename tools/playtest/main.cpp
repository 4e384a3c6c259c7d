// Plays the real game without a display, by touches and keys. It prints one JSON object a line, reports
// faults on the standard error stream, and exits with 1 when there was any.

#include <iostream>

#include "playtest/command.h"

namespace {

bool hasFailed = false;

CLI::App& program() {
  static CLI::App app("Plays Pelmora without a display.");
  return app;
}

}  // namespace

playtest::Command::Command(const std::string& name, const std::string& description, const Define& define) {
  CLI::App& options = *program().add_subcommand(name, description);
  options.callback([run = define(options)] { hasFailed = !run(); });
}

int main(int argc, char** argv) {
  program().require_subcommand(1);
  try {
    program().parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return program().exit(error);
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
  }
  return hasFailed ? 1 : 0;
}
