#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace platform {
struct RoomEvent;
}

namespace game {

class CarController;
class DamageText;
class IHealedObject;
class ObjectPool;
class VehicleDamageController;
struct DamageData;
enum class EventType : std::uint8_t;

/// A car's health as the game sees it: the body's times the engine's. It shows it, decides death, credits damage and
/// kills, repairs the car, and keeps the other players told.
///
/// Each car has one. For the player's, the level switches that off and binds the HUD's in its place.
class CarHealth : public engine::Component {
public:
    // Set by the template. Each may be left out.
    engine::Ref<engine::SceneObject> healthCanvas;
    engine::Ref<engine::ui::Image> healthImage;
    engine::Ref<engine::ui::Label> precentageText;
    bool changeColor = false;  ///< The bar's hue runs from `from` at full health to `to` at none.
    engine::Color from = engine::kWhite;
    engine::Color to = engine::kWhite;
    bool textChangeColor = false;
    engine::Color fromText = engine::kWhite;
    engine::Color toText = engine::kWhite;
    engine::Ref<engine::SceneObject> _poolRoot;  ///< Where the damage numbers appear.

    /// Both are raised again whenever the wreck is hit.
    engine::Event<CarController&> OnDieCarController;
    static inline engine::Event<CarController&> OnDieCarControllerStatic;
    /// Attacker, victim and points. Damage without an attacker, and a repair, raise it with nobody and 0.
    static inline engine::Event<engine::Ref<CarController>, engine::Ref<CarController>, int> OnTakeDamageFromCar;
    static inline engine::Event<CarController&, int> OnChangeHealth;     ///< With the percent.
    static inline engine::Event<CarController&, int, int> OnTakeDamage;  ///< With the percent and the points lost.
    static inline engine::Event<CarController&, int> OnTakeHeal;         ///< With the percent.
    static inline engine::Event<CarController&> OnKillStatic;            ///< With the killer.
    static inline engine::Event<int> OnSpawnDamageText;

    /// For so long after a car has struck this one, what it loses is to that car's credit: a ram can send a car across
    /// the arena into its wall.
    static constexpr float kBlameSeconds = 6;
    /// Seconds that another player's word of a hit may take on a lossy link, beyond that.
    static constexpr float kLateNews = 8;

    /// Online, only a car's owner decides its health: what damages, repairs or kills a copy changes nothing.
    static bool IsDecidedHere(engine::Ref<CarController> car);

    void Init(CarController& car);
    engine::Ref<CarController> Car() const { return _car; }
    float GetHealth() const;  ///< 0..1.
    bool IsAlive() const { return GetHealth() > 0.01f; }
    bool IsDie() const { return _isDie; }
    /// Times that this game has seen the car die; online, another player's car dies when its owner says so.
    int Deaths() const { return _deaths; }
    int PersantageHealth() const { return _persentageHealth; }

    /// Adds `health`, or all of it. A wreck is left as it is, unless this is for its respawn.
    void FixCar(float health, bool fixTotaly, bool respawnFix);
    void Respawn();
    /// Mends another player's car a moment after its owner has put it back. What the owner has said of its health since
    /// the respawn stands: a lossy link may hand over the respawn and the next hit together.
    void FixCopyAfterRespawn();
    /// Kills outright, to nobody's credit. A contact dents the wreck.
    void SetDie(const engine::Contact* collision = nullptr);
    /// Spreads the value over the engine, the body and each wheel, so that the product of them all gives it. The
    /// wheels are no part of `GetHealth`, which therefore comes out higher.
    void SetHealth(float health);
    void OnChangedHealth(engine::Ref<VehicleDamageController> collisionVehicle);
    void TakeDamage();
    void SendSyncHealth(bool fixCar);

    void SetActiveHealthCanvas(bool flag);
    void UpdateUI();
    /// Hits in quick succession add up to one number.
    void ShowDamageText(int damage);
    engine::Ref<engine::SceneObject> PoolRoot() const { return _poolRoot; }
    void SetDamageTextPoolRoot(engine::Ref<engine::SceneObject> poolRoot) { _poolRoot = poolRoot; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { SetActiveHealthCanvas(false); }
    void OnFrame() override;

    int WholePercent() const { return static_cast<int>(GetHealth() * 100); }
    std::vector<IHealedObject*> Parts() const;
    void OnVechicleDamageTaken(const DamageData& data, engine::Ref<VehicleDamageController> other);
    void AddToScore(int damage);
    void MarkDead();
    void DieOutright(const engine::Contact* collision);
    /// Every finished damage pass of a wreck announces its death again.
    void DamageController_OnFinalizedDamage(engine::Ref<VehicleDamageController> damageController);
    void AnnounceDeath();
    static engine::Ref<ObjectPool> DamageTextPool();
    void SpawnDamageText(int damage);
    void DamageText_OnTextDisable(DamageText& damageText);

    /// The car that struck this one within so many seconds, if any.
    engine::Ref<CarController> StrikerWithin(float seconds) const;

    // car_health_network.cpp
    /// Sent in place of a health of 0 for a death that is to nobody's credit.
    static constexpr float kKilledOutright = -1;

    void ListenToNetwork();
    void AskForHealth();
    void AnswerForHealth() const;
    void SendHealth(float health, bool fixCar) const;
    /// After each damage evaluation of the player's own car: a death that no car's hit brought about goes out as one.
    void SendHealthAfterDamage();
    engine::Ref<CarController> LikelyAttacker() const;
    void TakeOwnersHealth(float health);
    /// Counts what a hit by the player's car has cost another player's car here.
    void NoteHitOnCopy(engine::Ref<CarController> attacker);
    /// A fall of its owner's word of its health answers for the hits before it, and for a few after it.
    void AnswerHitsOnCopy(float fall);
    /// Another player's car that the player's hits have wrecked here, while its owner's word of its health has not
    /// fallen by anything like what they cost, is taken as dead.
    void CheckHitsOnCopy();
    void ForgetHitsOnCopy();
    void OnEvent(const platform::RoomEvent& event);
    void RaiseEventSender_OnGetEvent(EventType code, const platform::RoomEvent& event);
    bool IsAbout(const platform::RoomEvent& event) const;

    engine::Ref<CarController> _car;
    engine::Ref<VehicleDamageController> _damageController;
    engine::Ref<CarController> _carControlCollision;
    std::optional<float> _ownersHealthSinceRespawn;  ///< The owner's last word of this copy's health since its respawn.
    // Of another player's car, since it was last put back: all in shares of its whole health.
    float _ownersWord = 1;      ///< What its owner last said of its health.
    float _unansweredHits = 0;  ///< What the player's hits have cost it here that its owner has not answered for.
    float _answerLeft = 0;      ///< What the owner's last fall of its word may still answer for, until the time below.
    float _answerLastsUntil = 0;
    std::optional<float> _unansweredSince;  ///< Game time since which the player's hits have gone unanswered.
    engine::RoutineHandle _healthAnswer;
    int _persentageHealth = 100;
    std::vector<engine::Ref<DamageText>> _damageTexts;  ///< On screen.
    int _damageToDisplay = 0;
    float _timerSpawnDamageText = 0;
    float _wheelHealthMP = 1;  ///< Wheels weigh nothing in the car's health; this would be their share.
    bool _isDie = false;
    int _deaths = 0;
};

}  // namespace game
