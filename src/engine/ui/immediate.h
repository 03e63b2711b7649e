#pragma once

#include <string>

#include "engine/core/bounds.h"
#include "engine/core/event.h"

namespace engine {
struct Overlay;
}

namespace engine::ui {

/// Widgets for developers' overlays: each call both shows a widget for this frame and answers what was done to it.
/// They lie over every canvas and do not keep fingers from it. Texts may hold markup.
class Immediate {
public:
    /// In pixels from the top left corner of the screen.
    struct Area {
        float x = 0, y = 0, width = 0, height = 0;

        bool Contains(Vec2 point) const { return Rect{{x, y}, {x + width, y + height}}.Contains(point); }
    };

    /// Raised once a frame, drawn or not. The widgets may be called only from here.
    static inline Event<> OnPass;

    /// Wrapped, from the top left.
    static void Text(Area area, std::string text, float size);
    /// True when it has been clicked.
    static bool Button(Area area, std::string text, float size);
    /// These return the new value.
    static bool Toggle(Area area, bool on, std::string text, float size);
    static float Slider(Area area, float value, float min, float max);
    /// Until EndScroll, areas count from the top left of content that is `scroll` pixels up in `view`, and are clipped
    /// to it. Returns `scroll` as a drag or the wheel has changed it.
    static float BeginScroll(Area view, float scroll, float contentHeight);
    static void EndScroll();

    static float LineHeight(float size);

    static void RunPass();
    static void Draw(Overlay& overlay);
};

}  // namespace engine::ui
