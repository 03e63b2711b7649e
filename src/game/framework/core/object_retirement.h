#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace game {

/// Marks a template that should no longer be used: its object is reported, and switched off.
class ObsoletedPrefabComponent final : public engine::Component {
public:
    // Set by the template.
    std::string comment;

private:
    void OnStart() override;
};

class DestroyWithDelay final : public engine::Component {
public:
    // Set by the template.
    float seconds = 3;

    /// For an event to call: destroys its object after the delay.
    void StartCountdown() { engine::Destroy(Object(), seconds); }
};

/// The names of the game's code modules. The game is linked whole and loads none by name.
class UsedAssemblies {
public:
    static constexpr std::string_view custom = "crumple-game";
    static constexpr std::string_view custom_editor = "crumple-game-editor";
    static constexpr std::string_view qel_ads_editor = "Qel.ADS-Editor";
    static constexpr std::string_view asset_bundles = "Qel.AssetBundles";
    static constexpr std::string_view asset_bundles_editor = "Qel.AssetBundles-Editor";
    static constexpr std::string_view video = "Qel.VideoModule";
};

}  // namespace game
