#pragma once

#include <array>
#include <optional>

#include "game/framework/views/canvas_constructor.h"
#include "platform/adverts/ad_types.h"

namespace game {

/// The adverts' section of the hidden menu: it shows any advert on demand, and what the service reports of it.
class HiddenMenuAdsExtension final : public engine::Tracked, private CanvasConstructor {
public:
    static void AddAdsInfo(std::string& infoBuilder);
    static void AddDebugModeToggle(Box& parent);
    static float OnCreateMenu(Box& parent, float contentHeight);
    static void OnClosedMenu();

    HiddenMenuAdsExtension(Box& parent, float top);

private:
    /// The rows of one format.
    struct AdFormat {
        bool completeCalled = false;
        engine::Ref<engine::ui::Label> adStatus;
        engine::Ref<engine::ui::Label> adReadyInfo;
        engine::Ref<engine::ui::InputField> lastAdNetwork;
    };

    Box& AddRow(float height);
    void AddFormat(platform::AdFormat type);
    void AddTrigger(Box& row, platform::AdFormat type);
    void AddBannerPlacement();
    void AddDiagnosis();
    void FollowService();

    void ShowFullscreen(platform::AdFormat type);
    void MoveBanner(int column);
    void KeepClearOfBanner() const;
    void OnClosed(platform::AdFormat type);
    void ShowLastNetwork(platform::AdFormat type);
    AdFormat& RowOf(platform::AdFormat type);

    static std::optional<HiddenMenuAdsExtension> instance;

    engine::Ref<Box> _menu;
    float _height;  ///< Of the menu's content so far.
    engine::Ref<engine::ui::Toggle> bannerDownToggle;
    std::array<AdFormat, 3> adFormats;
    float interstiitalInterval;  ///< The service's own, which is 0 while the menu is open.
};

}  // namespace game
