#pragma once

#include <string>

#include "engine/io/temporary_folder.h"
#include "playtest/driver/driver.h"

namespace fuzz {

// The loaded game that all the inputs of a process go through. It keeps no complaints and writes no log.
class Game : public playtest::Driver {
 public:
  static constexpr const char* kUser = "fuzz";

  Game();

  // Makes a file that hides the resource of that name, and answers its path.
  std::string plant(const std::string& name, const std::string& contents);
  // Shows a page in place of the current scene.
  void show(engine::Node* page);
  // Lets time pass in a few long frames: short ones would leave little of a run for new inputs.
  void skim(int frames);

  void showMessageBox(const std::string& /*title*/, const std::string& /*text*/) override {}

 private:
  engine::TemporaryFolder planted_;
};

Game& game();

// Ends the process, as a crash would, unless the condition holds.
void require(bool holds, const std::string& fault);

}  // namespace fuzz
