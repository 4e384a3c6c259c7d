/*
 * Locates the pictures of the selected scene set, reading the selection afresh at each call, and
 * fits backdrops to an area.
 */
#include "screens/hub/theme.h"

#include <algorithm>

#include "data/game_data.h"
#include "data/save_record.h"
#include "engine/ui/image_view.h"

namespace screens {

const SORVEK_SceneSetInfo& selectedSceneSet() {
  return gameData().SXAWRD_getLsardndSceneSetInfo(saveRecord().SXAWRD_getLsardndSelectScene());
}

engine::Picture themePicture(const std::string& file) {
  return engine::Picture::file(selectedSceneSet().m_sRes + "/" + file);
}

engine::ImageView* makeBackdrop(const engine::Picture& picture, engine::Rect area) {
  auto* backdrop = engine::make<engine::ImageView>(picture);
  const engine::Size natural = backdrop->size();
  // The larger ratio covers both sides: 1000 x 500 on an area of 800 x 600 gives 0.8 and 1.2,
  // hence 1200 x 600. A picture without a size is left alone, which avoids dividing by zero.
  if (natural.width > 0 && natural.height > 0) {
    backdrop->setSize(natural * std::max(area.size.width / natural.width, area.size.height / natural.height));
  }
  backdrop->setPosition(area.centre());
  return backdrop;
}

}  // namespace screens
