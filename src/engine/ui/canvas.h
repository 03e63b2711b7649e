#pragma once

#include <vector>

#include "engine/ui/element.h"

namespace engine::ui {

/// The root of a screen, or of a flat panel in the world. Nested in another canvas it only gives its part of the tree
/// a sorting order of its own.
class Canvas final : public Element {
public:
    enum class Mode {
        /// Covers the screen. World positions under it are screen pixels.
        Overlay,
        /// Stands in its object's xy plane, and reads the right way round when seen along +z. The object's scale turns
        /// canvas units into metres.
        World,
    };

    explicit Canvas(Mode mode = Mode::Overlay) : mode(mode) {}

    // Set by the template.
    Mode mode;
    int sortingOrder = 0;            ///< Higher is in front; among equals, the one created later.
    Vec2 referenceSize{1920, 1080};  ///< An overlay is scaled so that at least this many units fit on the screen.
    bool seenThroughWalls = false;   ///< In the world.

    /// Pixels to a unit, for an overlay.
    float ScaleFactor() const;

    /// Those that are enabled and not nested, in the order of their creation.
    static std::vector<Ref<Canvas>> Roots();
    /// Makes the overlays follow the size of the screen.
    static void FitAllToScreen();
    /// Done on waking; a builder may do it earlier, to know the sizes of what it builds.
    void FitToScreen();

private:
    void OnCreate() override;
    void OnEnable() override { FitToScreen(); }
    void Affect(Surface& surface) const override { surface.sortingOrder = sortingOrder; }
    bool IsNested() const;
};

}  // namespace engine::ui
