#pragma once

#include "engine/scene/scene_object.h"
#include "game/event_scenes/cube_battle/cube_creator.h"

namespace platform {
struct RoomEvent;
}

namespace game {

/// The way off the last cubes. Its object is inactive until the collapse is over.
class Bridge : public engine::Component {
public:
    /// With the body at its far end.
    static inline engine::Event<engine::RigidBody&> OnBridgeAppear;

    // Set by the template.
    engine::Ref<engine::RigidBody> _finishRigidbody;

private:
    void OnStart() override { OnBridgeAppear.Raise(*_finishRigidbody); }
};

namespace Vantor {

/// Drops a square floor ring by ring from the outside in, and then raises the bridge. Online the master keeps the time.
class CubeDisconnecter : public engine::Component {
public:
    /// A ring has been marked. Raised only where the time is kept.
    static inline engine::Event<> OnPrepareToDissconectCubes;
    /// A ring is about to fall; the outermost is number 0.
    static inline engine::Event<int> OnDissconectCubes;
    /// The bridge has reached its place.
    static inline engine::Event<> OnBridgeAppear;

    // Set by the template.
    engine::Ref<engine::SceneObject> _bridge;  ///< It rises to height 0.
    float _timeout = 10;                       ///< Seconds between two rings.

    void EnableTimer() { _isTimerActive = true; }

private:
    void OnEnable() override;
    void OnFrame() override;
    void TakeCubes(const CubeList& cubes);
    void OnEvent(const platform::RoomEvent& event);

    /// Marks the next ring; with none left, raises the bridge and returns false.
    bool Collapse();
    std::vector<engine::Ref<CubeBase>> SelectExtremeCubes();

    CubeList _cubes;
    int _min = 0;  ///< The rows and columns of the next ring.
    int _max = 10;
    int _iteration = 0;
    float _timer = 0;
    bool _isTimerActive = false;
};

}  // namespace Vantor

}  // namespace game
