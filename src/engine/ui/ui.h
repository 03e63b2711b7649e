#pragma once

namespace engine::ui {

/// Hooks the screens into the frame: input, layout and drawing.
void Install();

}  // namespace engine::ui
