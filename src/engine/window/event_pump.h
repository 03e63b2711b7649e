#pragma once

struct SDL_Window;

namespace engine {

/// Hands what has happened to the window and the input devices on to the engine.
void PumpEvents(SDL_Window& window);

/// Tells the screen how many pixels the window has.
void ReportSize(SDL_Window& window);

}  // namespace engine
