#pragma once

#include "engine/core/event.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"

namespace game {

/// One cube of a floor. Its object also carries a mesh renderer and a body, which is kinematic while it stands.
class CubeBase : public engine::Component {
public:
    enum class CubeState { None, MoveDown, WaitToMoveUp, MoveUp, Prepare };

    // Set by the template.
    engine::MaterialPtr _cubeDissconectMaterial;  ///< The warning that it is about to go.
    bool _static = false;                         ///< It never falls.
    float _timeBeforeDisconnect = 5;              ///< Seconds of warning.

    engine::Event<> OnDisconnect;  ///< It lets go.
    engine::Event<> OnConnect;     ///< It is back in place.
    int index = 0;                 ///< Its place in the press controller's list.

    bool Static() const { return _static; }
    /// True from the warning on.
    bool IsDisconnected() const { return _isDisconnected; }
    bool IsSafeState() const { return _state == CubeState::None; }
    void SetIndex(int id) { index = id; }

    /// Gives the warning, and lets go when it is over. `clientCall`: the order came over the network.
    virtual void PrepareToDisconnect(bool clientCall);
    virtual void Disconnect() { OnDisconnect.Raise(); }
    void MoveUp() { OnConnect.Raise(); }
    /// A cube keeps the material that it was given.
    void SetDefaulMaterial() {}

protected:
    void OnStart() override;

    CubeState _state = CubeState::None;
    bool _isDisconnected = false;
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
};

/// A cube of the collapsing arena: it falls, and never comes back.
class Cube : public CubeBase {
public:
    /// The arena's cubes fall alike wherever the order came from.
    void PrepareToDisconnect(bool) override { CubeBase::PrepareToDisconnect(false); }
    void Disconnect() override;
};

}  // namespace game
