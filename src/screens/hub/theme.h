#pragma once

#include <string>

#include "engine/scene/geometry.h"
#include "engine/ui/picture.h"

struct SORVEK_SceneSetInfo;

namespace engine {
class ImageView;
}

// The pictures of the scene set that the player has selected.
namespace screens {

const SORVEK_SceneSetInfo& selectedSceneSet();

// A file in the scene set's folder.
engine::Picture themePicture(const std::string& file);

// The picture, centred on `area` and enlarged in proportion until it covers all of it.
engine::ImageView* makeBackdrop(const engine::Picture& picture, engine::Rect area);

}  // namespace screens
