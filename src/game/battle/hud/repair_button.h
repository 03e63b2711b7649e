#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/pointer.h"

namespace game {

class CarController;

/// Asks for a paid repair, and glows while the player's car badly needs one.
class RepairButton : public engine::Component, public engine::ui::PointerHandler {
public:
    static inline engine::Event<> OnClick;

    // Set by the template.
    engine::Ref<engine::SceneObject> _glow;
    engine::Ref<CarController> _car;  ///< Left empty, the player's car once the level has it.

    void OnPointerClick(const engine::ui::Pointer&) override { OnClick.Raise(); }

private:
    void OnEnable() override;
    static constexpr int kGlowPercent = 30;

    void GameController_OnSetPlayerCarController();
    void CarHealth_OnChangeHealth(CarController& car, int percent);
    void ShowNeed();
};

}  // namespace game
