#pragma once

#include <vector>

#include "engine/core/bounds.h"
#include "engine/scene/component.h"

namespace game {

/// Once, resizes the orthographic camera on its object for the shape of the screen.
class SmartAspectRatio final : public engine::Component {
public:
    struct Aspect {
        int x;
        int y;
        float type;  ///< 0 keeps the height in view, 2 the width.
    };

    // Set by the template.
    int defaultAspectX = 16;
    int defaultAspectY = 9;
    /// The first that is no wider than the screen counts.
    std::vector<Aspect> aspects{{13, 6, 1},  {37, 18, 1}, {18, 9, 1}, {16, 9, 0},
                                {17, 10, 2}, {16, 10, 2}, {3, 2, 1},  {4, 3, 1}};

    static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect);

private:
    void OnCreate() override;
    void ResizeCamera() const;
};

/// Once, moves its object to an edge or the middle of what an orthographic camera sees.
class Alignment : public engine::Component {
public:
    enum class Vertical { none, top, center, bottom, centerRelative };
    enum class Horizontal { none, left, center, right, centerRelative };

    // Set by the template.
    bool awakeApply = true;  ///< Otherwise in its first frame.
    bool relative = false;   ///< Both axes count as centerRelative.
    Vertical vAlign = Vertical::none;
    Horizontal hAlign = Horizontal::none;
    float xOffset = 0;  ///< Metres; for centerRelative, a share of the way to the edge.
    float yOffset = 0;

    /// Takes the offsets from where the object is now, and makes both alignments centerRelative.
    void GetRelativePosition();

protected:
    /// The part of the world to align with.
    virtual engine::Rect Area() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void Apply() const;
};

/// The same, within the safe area.
class SafeAreaAlignment final : public Alignment {
public:
    // Set by the template.
    bool relativeSafeArea = true;

private:
    engine::Rect Area() const override;
};

}  // namespace game
