#pragma once

#include "game/battle/roster/car_manager.h"
#include "game/event_scenes/cube_battle/cube_creator.h"

namespace game::BlockCrash {

/// Marks a wave of cubes near the cars, again and again. Online the master chooses them.
class CubeDisconnecter : public engine::Component {
public:
    // Set by the template.
    float _disconnectTimer = 15;  ///< Seconds between two waves.

    void EnableTimer() { _isActive = true; }
    void DisableTimer() { _isActive = false; }
    static void SendRequest(engine::Vec2 cubeIndexes);
    /// Whether the master's word may mark one more cube now, and counts it if so: as many at once as a wave of this
    /// level's, and the waves as far apart.
    bool AllowsMastersMark();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnEvent(const platform::RoomEvent& event);
    void CarManager_OnDisconnectPlayer(const CarList&);

    void MarkWave();
    /// The standing cube that is nearest to one of the cars; null when there is no car, or no such cube.
    const CubeListItem* PickCube() const;

    CubeList _cubes;
    float _timer = 0;
    bool _isActive = false;
    float _mastersWaveAt = -1e9f;  ///< Game time when the last wave that the master marked here began.
    int _mastersWave = 0;          ///< Its cubes so far.
};

}  // namespace game::BlockCrash
