#pragma once

#include <optional>

#include "game/framework/views/safe_area.h"
#include "platform/adverts/ad_types.h"

namespace game {

/// Base of things that follow the banner's size and place.
class BannerListener : public engine::Component {
public:
    /// The point of the screen, 0..1, that a banner there is fixed to.
    static engine::Vec2 GetAnchor(platform::BannerPosition position);

protected:
    /// `sz` is in pixels, and zero while there is no banner.
    virtual void BannerUpdated(engine::Vec2 sz, engine::Vec2 anchor) = 0;

private:
    void OnEnable() override;
    void UpdateBannerPanel();
};

/// Keeps the box collider on its object over the banner, for a flat scene whose things must not slide beneath it.
class BannerPannelCollider : public BannerListener {
public:
    // Set by the template.
    float margin = 0.2f;  ///< A share of the banner's height, added both ways.

private:
    void BannerUpdated(engine::Vec2 sz, engine::Vec2 anchor) override;
};

/// A safe area that also keeps clear of the banner.
class BannerSafeAreaContainer : public SafeAreaContainer {
public:
    // Set by the template.
    bool _ignoreBaner = false;
    /// Leaves `_adSize` free at `_adPos` whenever adverts are enabled, so that nothing jumps when the banner comes.
    bool _customSettings = false;
    platform::BannerPosition _adPos = platform::BannerPosition::TopCenter;
    float _adSize = 135;  ///< Canvas units.

private:
    struct Place {
        engine::Vec2 position;
        engine::Vec2 sizeDelta;
    };

    void OnEnable() override;
    void CalculateContainer();

    std::optional<Place> _default;
};

/// Moves the banner out of the way while its screen is open.
class BanerPosChanger : public engine::Component {
public:
    // Set by the template.
    platform::BannerPosition onEnablePos = platform::BannerPosition::TopCenter;
    platform::BannerPosition onDisablePos = platform::BannerPosition::TopCenter;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
