#pragma once

#include "engine/render/particle_system.h"
#include "engine/ui/label.h"
#include "game/multiplayer/event_type.h"
#include "game/vehicle/cooldown.h"
#include "platform/realtime/streamed_body.h"

namespace platform {
struct RoomEvent;
}

namespace game::Vantor::Halloween {

/// On a pumpkin's body, whose parent is the whole pumpkin. Each hard hit by the player's car or its chain takes a life,
/// and the last one pays a coin to whoever made it.
class Pumpkin : public engine::Component {
public:
    /// For every player.
    static inline engine::Event<Pumpkin&> OnCollectPumpkin;

    // Set by the template.
    int _lifesTotal = 5;
    float _clodown = 0.5f;  ///< The least seconds between two hits that count.
    engine::Ref<engine::ui::Label> _lifesTxt;
    engine::Ref<platform::NetworkView> _networkView;
    engine::Ref<platform::StreamedBody> _networkRigidbodyView;
    // Pool tags: the effects of a hit that leaves lives, and of the last.
    std::vector<std::string> _psGhosts{"SoulExplosionCrimson", "SoulExplosionGreen", "SoulExplosionOrange",
                                       "SoulExplosionPurple"};
    std::vector<std::string> _psGrenade{"GrenadeExplosionBlue", "GrenadeExplosionFire", "GrenadeExplosionGreen",
                                        "GrenadeExplosionPink"};

    int LivesLeft() const { return _countLifes; }
    void OnContactBegin(const engine::Contact& contact) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void RaiseEventSender_OnGetEvent(EventType code, const platform::RoomEvent& event);
    void ShowHit(engine::Vec3 point);
    void ShowLives() const;

    int _countLifes = 0;
    Cooldown _hits;
};

/// Beside a pumpkin's renderer. The shine follows the pumpkin without rolling with it, and only while that is seen.
class PumpkinView : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::ParticleSystem> _shine;

private:
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
    void OnFrame() override;

    bool _isVisible = false;
};

}  // namespace game::Vantor::Halloween
