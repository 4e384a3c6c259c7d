#pragma once

#include "board/graph.h"
#include "board/overlay.h"
#include "board/tile.h"
#include "data/game_data.h"
#include "engine/ui/image_view.h"
#include "support/engine_test.h"

// Tiles and overlays with the game's own pictures.
class BoardTest : public EngineTest {
 protected:
  BoardTest() {
    useGameAssets();
    gameData().SXAWRD_setLsardndLanguage("lan_en.txt");
    for (const char* sheet : {"card.plist", "bee.plist", "butterfly.plist"})
      engine::spriteFrames().addSheet(sheet);
  }

  // In the running scene, with its face.
  SORVEK_BaseBox* tile(SORVEK_BOX_TYPE type = BOX_TYPE_GENERAL, int placeId = 1) {
    SORVEK_BaseBox* made = show(SORVEK_BaseBox::SXAWRD_createLsardnd(type, placeId));
    made->SXAWRD_initLsardndBoxSprite(placeId);
    return made;
  }

  SORVEK_BoxInfo* node() { return nodes.SXAWRD_createLsardndBoxInfo(tile(), 0); }

  // Lays a new overlay on the node and its tile, as the board does.
  static SORVEK_BaseBuffer* lay(SORVEK_BoxInfo* on, SORVEK_BUFFER_TYPE type, int placeId) {
    SORVEK_BaseBuffer* overlay = SORVEK_BaseBuffer::SXAWRD_createLsardndBuffer(type, placeId);
    overlay->SXAWRD_setLsardndBoxInfo(on);
    on->SXAWRD_getLsardndMySelfBaseBox()->SXAWRD_addLsardndBuffer(overlay);
    return overlay;
  }

  // The children that show this frame, visible or not.
  static std::vector<engine::Node*> pieces(const engine::Node* parent, const std::string& frame) {
    std::vector<engine::Node*> found;
    for (engine::Node* child : parent->children()) {
      const auto* sprite = dynamic_cast<engine::Sprite*>(child);
      if (sprite && sprite->frame() == engine::spriteFrames().frame(frame)) found.push_back(child);
    }
    return found;
  }
  static int shown(const engine::Node* parent, const std::string& frame) {
    const std::vector<engine::Node*> all = pieces(parent, frame);
    return std::count_if(all.begin(), all.end(),
                         [](auto* piece) { return piece->isVisible() && piece->opacity() == 255; });
  }
  static engine::ImageView* view(const SORVEK_BaseBox* tile) { return tile->SXAWRD_getLsardndRootView(); }

  SORVEK_BoxInfoManager nodes;
};
