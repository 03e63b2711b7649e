#pragma once

#include "engine/navigation/nav_mesh.h"
#include "game/event_scenes/cube_battle/cube_base.h"
#include "platform/realtime/network_view.h"

namespace game {

namespace BlockCrash {
class CubeDisconnecter;
}

/// A cube that sinks into the pit, waits there as long as its warning lasted, and comes back. Its object also carries
/// a nav-mesh source and a network view. Online the master decides each step, and the others follow.
class CubeBlockCrash : public CubeBase {
public:
    // Raised only where the steps are decided.
    static inline engine::Event<CubeBase&> OnCubePrepareToDisconnect;
    static inline engine::Event<CubeBase&> OnCubeDown;
    static inline engine::Event<CubeBase&> OnCubeMoveUp;
    static inline engine::Event<CubeBase&> OnCubeUp;

    // Set by the template.
    float Speed = 10;  ///< m/s.
    engine::MaterialPtr _startMaterial;
    float _targetY = -13.2f;

    void PrepareToDisconnect(bool clientCall) override;
    void Disconnect() override;
    void SyncState(int viewId, int cubeState);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void SetState(CubeState state);
    void TellOthers() const;
    bool HasReached(engine::Vec3 position) const;
    /// Whether the master may mark this cube now, as the level's own waves would.
    bool IsMarkAllowed();
    /// Whether the master's step to `state` follows on from what this cube has done here: it goes down only once its
    /// warning is over, and comes back from wherever it is.
    bool FollowsOn(CubeState state) const;
    void TakePlace();

    engine::Vec3 _startPosition;
    engine::Vec3 _targetPosition;
    float _timer = 0;     ///< Seconds at the bottom.
    float _markedAt = 0;  ///< Game time.
    engine::Ref<BlockCrash::CubeDisconnecter> _chooser;
    engine::Ref<engine::NavMeshSource> _navMeshSourceTag;
    engine::Ref<platform::NetworkView> networkView;
};

}  // namespace game
