#pragma once

#include <optional>

#include "engine/core/bounds.h"
#include "engine/scene/component.h"

namespace game {

/// Anchors its box, in a parent that covers the screen, to the part that no notch cuts into.
class SafeAreaContainer : public engine::Component {
public:
    // Set by the template.
    bool ignoreX = false;
    bool ignoreY = false;

    /// In pixels.
    static engine::Rect SafeArea();
    /// As the screen's camera sees it.
    static engine::Vec3 MinSafeAreaWorld();
    static engine::Vec3 MaxSafeAreaWorld();
    static engine::Vec3 CenterSafeAreaWorld();
    static float left() { return MinSafeAreaWorld().x; }
    static float right() { return MaxSafeAreaWorld().x; }
    static float bottom() { return MinSafeAreaWorld().y; }
    static float top() { return MaxSafeAreaWorld().y; }

private:
    void OnCreate() override;
    void OnFrame() override { Refresh(); }
    void Refresh();

    std::optional<engine::Rect> lastSafeArea;
};

}  // namespace game
