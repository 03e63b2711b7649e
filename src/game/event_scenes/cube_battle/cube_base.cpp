/*
 * Gives a cube its warning and lets it go when the time is up. Disconnect is virtual, so each kind
 * of cube decides what follows.
 */
#include "game/event_scenes/cube_battle/cube_base.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace game {

using namespace engine;

void CubeBase::OnStart() {
    _rigidbody = Object().Get<RigidBody>();
    _meshRenderer = Object().Get<MeshRenderer>();
}

void CubeBase::PrepareToDisconnect(bool) {
    Log::Info("{} PrepareToDisconnect", Object().Name());
    _isDisconnected = true;
    _meshRenderer->materials = {_cubeDissconectMaterial};
    After(Seconds(_timeBeforeDisconnect), [this] { Disconnect(); });
}

void Cube::Disconnect() {
    CubeBase::Disconnect();
    // Physics takes over from here. With 5 seconds of warning, the cube vanishes 10 seconds after
    // its mark.
    _rigidbody->SetKinematic(false);
    After(Seconds(_timeBeforeDisconnect), [this] { Object().SetActive(false); });
}

}  // namespace game
