#pragma once

namespace engine {

// How a drawn colour meets what is there already.
enum class Blend {
  Normal,    // covers it; the colour is premultiplied
  Additive,  // lights it up (a brush turns this into Normal with an alpha of 0, which batches)
  Straight,  // covers it; the colour is not premultiplied
  Opaque,    // replaces it
};

}  // namespace engine
