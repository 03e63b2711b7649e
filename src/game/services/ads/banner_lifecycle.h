#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/framework/views/ordered_views.h"
#include "game/framework/views/service_fade.h"
#include "platform/adverts/ad_types.h"

namespace game {

/// Decides when and where the banner shows: by the scene's rules once a fade has cleared, never during a fade, and
/// behind every other ordered view. What game code forces holds until the next fade begins.
class BaseBannerLifecycle : public engine::Tracked, public IFadeCallbackReceiver, public IOrderedView {
public:
    using Position = platform::BannerPosition;

    /// The rules in force: at first the plain ones.
    static BaseBannerLifecycle& Active();
    /// Takes over from the rules in force, without a visible change.
    static void Activate(std::unique_ptr<BaseBannerLifecycle> successor);

    void Show();
    void Hide();
    void SetPositionInternal(Position position);
    /// Forgets what was forced.
    void RefreshForCurrentScene();
    /// Applies the rules of the active scene.
    void RestoreImpression();

    bool IsVisible() const { return _state.visibleNow; }
    bool IsVisible(const std::string& scene) const;
    Position GetPosition(const std::string& scene) const;

    void OnScreenBeganToGetDark() override;
    void OnScreenBecameFullyVisible() override;
    void OnVisibilityChanged(bool visible) override;

protected:
    virtual bool IsVisibleOnScene(const std::string& /*scene_name*/) const { return true; }
    virtual int GetVisibleOrder() const { return INT32_MIN; }
    virtual Position GetPositionOnScene(const std::string& /*scene_name*/) const { return Position::BottomCenter; }
    /// `Undefined` hides the banner during fades.
    virtual Position GetPositionOnScreenFade() const { return Position::Undefined; }
    virtual void OnPositionChanged(Position) {}

private:
    struct State {
        std::optional<bool> visibleByAPI;
        Position positionByAPI = Position::Undefined;
        bool visibleNow = false;
        bool shouldVisible = false;  ///< It is wanted, and waits for the views above it to go.
        bool screenIsFaded = false;
    };

    void SetPositionNative(Position position);
    void ShowInternal();
    void HideInternal();
    bool IsAllowedToShow() const;

    State _state;
};

class SmallBannerAdLifecycle : public BaseBannerLifecycle {};

/// The game's own rules.
class SmallBannerLifecycle : public SmallBannerAdLifecycle {
public:
    /// Start-up entry.
    static void StaticAwake();

private:
    bool IsVisibleOnScene(const std::string& scene_name) const override {
        return scene_name != "RateMeScene" && scene_name != "Init";
    }
    Position GetPositionOnScene(const std::string& scene_name) const override {
        return scene_name == "Menu" ? Position::TopCenter : Position::BottomCenter;
    }
};

}  // namespace game
