#pragma once

#include <vector>

#include "game/game_shell/competition_type.h"
#include "game/vehicle/singleton.h"

namespace engine::ui {
class Label;
}

namespace game {

class CarController;
class CarHealth;
class InitializePlayer;
class ObjectPool;
class OnEnableItemObjectsActivator;

/// Runs a level for its player: takes over their car, decides what its death offers, and ends the battle once.
/// It must be enabled before the roster is created, which is when that car spawns.
class GameController : public Singleton<GameController> {
public:
    static constexpr int kRespawnCost = 20;   ///< Dollars.
    static constexpr int kRepairCost = 1000;  ///< Dollars.
    /// A car's skin is stored under its asset name, "_" and this.
    static constexpr const char* TextureKEY = "TEXTURE";

    static inline engine::Event<> OnEndBattle;
    /// Once for each life.
    static inline engine::Event<> OnDiePlayer;
    /// The rig, the HUD and the roster all have the player's car.
    static inline engine::Event<> OnSetPlayerCarController;
    static inline engine::Event<CarController&> OnPlayerReborn;
    /// For whoever brings a further bot into a running battle.
    static inline engine::Event<CarController&> OnEnemyRespawn;

    // Set by the template.
    bool _changableField = false;  ///< The floor changes, so cars come back on the safe spawn points.
    bool _rbContiniusDynamic = false;
    engine::Ref<CarHealth> carHealthUI;  ///< Takes the place of the player's car's own.
    engine::Ref<engine::SceneObject> controllPanel;
    engine::Ref<engine::SceneObject> restartButton;
    engine::Ref<engine::SceneObject> rebornButton;
    engine::Ref<engine::SceneObject> moneyForRewardButton;
    engine::Ref<ObjectPool> _objectPool;
    engine::Ref<OnEnableItemObjectsActivator> _enableItemObjectsActivator;
    engine::Ref<engine::ui::Label> TimeScaleText;

    engine::Ref<InitializePlayer> Player1;
    engine::Ref<CarController> PlayerCarController;

    bool ChangableField() const { return _changableField; }
    bool IsBattleEnd() const { return _isButtleEnd; }
    /// None until a competition has started.
    game::CompetitionType CompetitionType() const { return _competitionType; }
    void SetCompetitionType(game::CompetitionType type) { _competitionType = type; }
    bool IsEnemyResapwn() const;
    static bool IsMobilePlatform();

    void EndButtle();
    /// The battle is over for this player, though not for the others in the room.
    void DisablePlayerControl();
    /// Shows what the player's death offers in this mode with the Dollars held now.
    void OfferWayOn();
    /// A car has been put back on a spawn point. Only the player's matters here.
    void RespawnCar(CarController& car);
    void SetDie() { OnDiePlayer.Raise(); }
    /// To the awards.
    void SwitchToNextScene();
    void UpdateSelectedCars();
    /// The rig that drives and follows the car: `player` if it is bound to it already, or else a new one.
    static engine::Ref<InitializePlayer> UpdateSelectedCar(engine::Ref<InitializePlayer> player, CarController& car);

    void RestartScene();
    void ChangeTimeScale(float delta);

private:
    /// The pool of the blast at a car's death.
    static constexpr const char* _explsionTag = "Explosion";

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    /// What the level's start tells the analytics: the room's scene online, the car and its skin, and whether bots
    /// were asked for.
    static void SendAnalytics();
    void CarManager_OnPlayerSpawn(CarController& car);
    void MoveHealthToHud(CarController& car);
    void CarHealth_OnDieCarControllerStatic(CarController& car);
    void OnPlayerDie(CarController& car);
    void RepairButton_OnClick();

    game::CompetitionType _competitionType = game::CompetitionType::None;
    bool _isButtleEnd = false;
    /// The cars whose present death has been dealt with: a wreck that is hit again is announced dead again.
    std::vector<engine::Ref<CarController>> _wrecks;
};

}  // namespace game
