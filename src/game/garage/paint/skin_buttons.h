#pragma once

#include <functional>

#include "engine/ui/image.h"
#include "game/framework/views/click_handlers.h"
#include "game/garage/money/price_tag.h"
#include "game/garage/paint/skin_holder.h"

namespace game {

/// One skin of the selected car, or none at all.
class SkinButton final : public PointerClickBase {
public:
    /// With the skin's index, and whether a tap asked for it.
    static inline engine::Event<int, bool> OnClick;
    /// Gives the index whose button starts with its frame on.
    static inline std::function<int()> OnEnableSkinButton;

    // Set by the template.
    int _index = kNoSkin;
    engine::Ref<engine::SceneObject> _frame;
    engine::Ref<PriceTag> _priceHolder;
    engine::Ref<engine::ui::Image> _iconImage;

    void SetIcon(engine::ui::SpritePtr icon);
    void SetPrice(int price) { _priceHolder->Show(price); }
    void SetActivePriceHolder(bool shown);

private:
    void OnEnable() override;
    void Click(const engine::ui::Pointer&) override { OnClick.Raise(_index, true); }
};

/// Takes the place of the menu's action buttons while a skin is only being tried on.
class BuySkinButton final : public PointerClickBase {
public:
    static inline engine::Event<> OnClick;

    // Set by the template.
    engine::Ref<engine::SceneObject> _actionButtons;
    engine::Ref<PriceTag> price;

    void EnableButton(bool flag);

private:
    void Click(const engine::ui::Pointer&) override { OnClick.Raise(); }
};

class SkinPanel final : public engine::Component {
public:
    static inline engine::Event<> OnDisablePanel;

private:
    void OnDisable() override { OnDisablePanel.Raise(); }
};

}  // namespace game
