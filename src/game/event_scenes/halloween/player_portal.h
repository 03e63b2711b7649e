#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace game::Vantor::Halloween {

/// A way into a portal, for the player's car alone.
class PortalTrigger : public engine::Component {
public:
    engine::Event<> OnEnter;

private:
    void OnTriggerBegin(engine::Collider& other) override;
};

/// One of a pair of gates across the map. A depth mask on its far side swallows the car as that drives in.
class PlayerPortal : public engine::Component {
public:
    static inline engine::Event<> OnTeleport;

    // Set by the template.
    /// Where a car comes out, at as many m/s as this lies metres from the portal.
    engine::Ref<engine::SceneObject> SpawnPoint;
    engine::Ref<PlayerPortal> _connectedPortal;
    engine::Ref<engine::SceneObject> _mask1;  ///< One on each side.
    engine::Ref<engine::SceneObject> _mask2;
    std::vector<engine::Ref<PortalTrigger>> _portalTriggers;
    float _teleportcouldown = 1;  ///< Seconds that the masks stay off after any teleport.

    /// Whether the player's car is near.
    bool InPortal() const { return _inPortal; }
    void Teleport();

private:
    void OnEnable() override;
    void OnFrame() override;
    void ShowMasks(bool first, bool second);

    bool _inPortal = false;
    float _busyUntil = 0;
};

/// Has the player's car drawn after the masks while it is near a portal, and as usual elsewhere.
class PlayerPortalController : public engine::Component {
public:
    // Set by the template.
    std::vector<engine::Ref<PlayerPortal>> _portalTriggers;

    bool IsInPortal() const;
    void SetRenderQueue(int queue);
    void SetStartRenderQueue();

private:
    void OnEnable() override;
    void OnDisable() override { SetStartRenderQueue(); }
    void OnStart() override;
    void OnFrame() override;
    void TakeCar();

    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
    std::vector<std::pair<engine::MaterialPtr, int>> _meshRenderersQueue;  ///< The orders to go back to.
    bool _isStartRenderQueue = true;
};

}  // namespace game::Vantor::Halloween
