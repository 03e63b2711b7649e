#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "game/multiplayer/event_type.h"
#include "platform/realtime/network_view.h"

namespace platform {
struct RoomEvent;
}

namespace game {

class CarController;

/// A pumpkin that a car takes in tow by running into it. It sits on the pumpkin's body.
class ChainPumpkinScene : public engine::Component {
public:
    /// A car, or a link of its chain, has touched it.
    static inline engine::Event<engine::RigidBody&, ChainPumpkinScene&> OnEnteredPumpkin;

    // Set by the template.
    engine::Ref<engine::SceneObject> _root;
    engine::Ref<platform::NetworkView> _networkView;

    platform::NetworkView& NetworkView() const { return *_networkView; }
    /// That car takes it off the ground, for every player.
    void HitPumpkin(const CarController& carController);
    void SetPosition(engine::Vec3 newPosition) { _root->SetPosition(newPosition); }
    void SetActive(bool flag) { _root->SetActive(flag); }

private:
    void OnEnable() override;
    void OnContactBegin(const engine::Contact& contact) override;
};

/// Brings a chain pumpkin back when another player's tow has ended: a hidden one hears nothing itself.
class ChainPumpkinSceneController : public engine::Component {
public:
    // Set by the template.
    std::vector<engine::Ref<ChainPumpkinScene>> _chainPumpkins;

private:
    void OnEnable() override;
    void RaiseEventSender_OnGetEvent(EventType code, const platform::RoomEvent& event);
};

}  // namespace game
