// A layout file: built, and then cloned, resized and walked as a screen would.

#include "engine/scene/stage.h"
#include "engine/ui/layout_loader.h"
#include "fuzz/game.h"
#include "fuzz/target.h"

namespace fuzz {

void tryInput(const std::string& input) {
  Game& running = game();
  if (engine::Panel* root = engine::parseLayout(input)) {
    root->addChild(root->clone());
    root->setSize(engine::stage().visibleRect().size);
    running.show(root);
    running.skim(1);
  }
  engine::drainPool();
}

}  // namespace fuzz
