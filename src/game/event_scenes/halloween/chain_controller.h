#pragma once

#include "engine/ui/label.h"
#include "game/event_scenes/halloween/chain_pumpkin_scene.h"
#include "game/vehicle/drive/car_controller.h"

namespace game {

/// On a car in the pumpkin event: takes a chain pumpkin in tow, and puts it down again when the time is up. The chain
/// shows only meanwhile.
class ChainController : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> _chainRoot;
    engine::Ref<engine::RigidBody> _lastChainRB;  ///< Its joint leads to the link before it.
    float _chainLifetimeSec = 61;
    float _cameraRoom = 5;  ///< Metres behind the car that stay in view during a tow.

    bool IsTowing() const { return _chainRoot->IsActive(); }
    void UnhookChain();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void ChainPumpkinScene_OnEnteredPumpkin(engine::RigidBody& body, ChainPumpkinScene& pumpkin);
    void GameController_OnPlayerReborn(CarController& car);
    bool IsPlayer() const;
    void KeepLastLinkNear();

    engine::Ref<CarController> _carController;
    engine::Ref<engine::RigidBody> _penultimateChainRB;
    engine::Ref<ChainPumpkinScene> _lastEnteredPumpkin;
    float _timer = 0;  ///< Seconds left of the tow.
};

/// One link. It goes back to its rest pose whenever the chain is hidden.
class ChainPart : public engine::Component {
public:
    // Set by the template.
    engine::Vec3 _startLocalPosition;
    engine::Quat _startLocalRotation = engine::kNoRotation;

private:
    void OnDisable() override { Object().SetLocalPose(_startLocalPosition, _startLocalRotation); }
};

/// The countdown of a tow. Without one in the level, the calls do nothing.
class ChainTimerUI : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::ui::Label> _timerText;
    engine::Ref<engine::SceneObject> _timerRoot;

    static void EnableTimer(bool flag);
    static void SetTime(float time);

private:
    void OnCreate() override { _instance = this; }

    static inline engine::Ref<ChainTimerUI> _instance;
};

namespace Vantor {

/// A solid part of a chain. It counts as its car, both to a pumpkin and to an invulnerable car.
class MainChain : public engine::Component {
public:
    // Set by the template.
    engine::Ref<game::CarController> _carController;

    engine::Ref<game::CarController> CarController() const { return _carController; }

private:
    void OnContactBegin(const engine::Contact& contact) override;
};

}  // namespace Vantor

}  // namespace game
