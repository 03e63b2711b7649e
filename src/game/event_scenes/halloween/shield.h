#pragma once

#include "engine/scene/scene_object.h"

namespace game {
class CarController;
}

namespace game::Vantor::Halloween {

/// A pick-up that makes the player's car invulnerable for a while. Protections do not add up: the first to end ends
/// them all.
class Shield : public engine::Component {
public:
    static constexpr float kProtectionSeconds = 10;

    static inline engine::Event<> OnEnterShieldField;
    static inline engine::Event<> OnEndShieldField;

    // Set by the template.
    engine::Ref<engine::SceneObject> _root;  ///< What is seen of it.
    float _couldownTimer = 40;               ///< Seconds from being taken to being back.

private:
    void OnTriggerBegin(engine::Collider& other) override;
};

/// The bubble round the player's car.
class ShieldField : public engine::Component {
public:
    enum class CarSize { Normal, Big, VeryBig };

    // Set by the template.
    engine::Ref<engine::SceneObject> _root;
    std::vector<std::string> bigCarNames{"ChryslerLim", "Hillux", "Cybertruck"};
    std::vector<std::string> veryBigCarNames{"Volvotruck"};

    CarSize SizeOf(std::string_view carName) const;

private:
    void OnEnable() override;
    void OnStart() override { Attach(); }
    void OnFrame() override { Object().Rotate({0, 0.2f, 0}); }
    void Attach();

    engine::Ref<CarController> _car;
};

/// Always faces the camera.
class ShieldElement : public engine::Component {
    void OnLateFrame() override;
};

}  // namespace game::Vantor::Halloween
