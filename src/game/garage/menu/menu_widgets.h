#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace game {

/// Pops its objects in, one after the other, whenever it is enabled.
class ObjectScaler final : public engine::Component {
public:
    // Set by the template.
    std::vector<engine::Ref<engine::SceneObject>> _objects;
    float _delay = 0.1f;  ///< Seconds from one to the next.

private:
    void OnEnable() override;
    engine::Routine PopIn();

    engine::RoutineHandle _popping;
};

/// Shows a banner while the game is not connected for online play.
class MenuBannerController final : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> _banner;

private:
    void OnEnable() override;
};

/// Moves the glow to the buy button while a skin is being tried on.
class MenuGlowController final : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> _startButtonGlow;
    engine::Ref<engine::SceneObject> _buySkinButtonGlow;

private:
    void OnEnable() override;
};

/// Lets Escape press the button on its object.
class BackKey final : public engine::Component {
    void OnEnable() override;
};

class RateMeButton final : public engine::Component {
public:
    // Set by the template.
    std::string _url;

    void Rate();
};

class SelectedItemShadow final : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::ui::Canvas> _canvas;
};

/// Logs when its object is switched.
class OnEnableDebug final : public engine::Component {
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
