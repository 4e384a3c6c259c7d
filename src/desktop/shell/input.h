#pragma once

#include <SDL.h>

namespace desktop {

class Window;

// Hands a mouse, finger or key event to the engine; any other event is ignored.
void deliverInput(const SDL_Event& event, const Window& window);

}  // namespace desktop
