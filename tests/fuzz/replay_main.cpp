// Runs a target once on each file that is named: its seeds, or an input that the fuzzer has found.

#include "engine/io/files.h"
#include "fuzz/game.h"
#include "fuzz/target.h"

int main(int argc, char** argv) {
  fuzz::require(argc > 1, "no input was named");
  for (int i = 1; i < argc; ++i) {
    const std::optional<std::string> input = engine::readFile(argv[i]);
    fuzz::require(input.has_value(), std::string("cannot read ") + argv[i]);
    fuzz::tryInput(*input);
  }
}
