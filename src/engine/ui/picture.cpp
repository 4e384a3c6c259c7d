/*
 * Loads the picture from a sheet or a file, as inSheet says.
 */
#include "engine/ui/picture.h"

#include "engine/render/sprite_frame.h"

namespace engine {

Ref<SpriteFrame> Picture::load() const {
  return loadPicture(name, inSheet ? PictureSource::Sheet : PictureSource::File);
}

}  // namespace engine
