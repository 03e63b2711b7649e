#pragma once

#include "game/event_scenes/cube_battle/cube_base.h"
#include "game/event_scenes/effects/stroke.h"
#include "platform/realtime/network_view.h"

namespace game {

/// The pumping part of a press. It begins at the start of its stroke whenever it is enabled. Beside a network view it
/// also keeps time with its owner's, however late this player came.
class PressNonStatic : public Stroke, public platform::Streamed {
public:
    PressNonStatic() { isActive = true; }

    /// One that is switched off starts again when the camera comes near.
    void SetActive(bool flag) { isActive = flag; }

    platform::Payload WriteStream() override { return {TimeInCycle()}; }
    void ReadStream(const platform::Payload& record, double sentAt) override;

private:
    void OnEnable() override { Restart(); }
    void OnFrame() override;
    void OnPhysicsStep() override;

    CameraWatch _camera;
};

/// One press of the block-crash arena. It stands over a cube until that is back in place.
class PressRoot : public engine::Component {
public:
    // Set by the template.
    engine::Ref<platform::NetworkView> _networkView;
    engine::Ref<game::PressNonStatic> _pressNonStatic;

    platform::NetworkView& networkView() const { return *_networkView; }
    game::PressNonStatic& PressNonStatic() const { return *_pressNonStatic; }
    int getIndex() const { return _cube->index; }
    bool StandsOver(const CubeBase& cube) const { return Object().IsActive() && _cube.Get() == &cube; }

    void SetCubeBase(CubeBase& cube);
    void Cube_OnConnect() { Object().SetActive(false); }

    /// Until the next blow of the press that stands over the cube; endless when none does.
    static float SecondsBeforeBlow(const CubeBase& cube);

private:
    void OnDisable() override { StopListening(); }
    void StopListening();

    engine::Ref<CubeBase> _cube;
};

}  // namespace game
