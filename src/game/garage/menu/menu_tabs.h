#pragma once

#include <vector>

#include "engine/ui/box.h"
#include "game/framework/views/click_handlers.h"

namespace game {

enum class MenuCategory { None, Shop, Stage, Vehcile, Tune };

/// A tab of the garage. The active one stands taller.
class MenuCategoryButton final : public PointerClickBase {
public:
    static inline engine::Event<MenuCategoryButton&> OnClick;

    // Set by the template.
    MenuCategory _menuCategory = MenuCategory::None;
    bool _activeOnStart = false;
    engine::Ref<engine::SceneObject> _selectedSprite;  ///< Lies over the plain look.
    engine::Ref<engine::ui::Box> _rectTransformChildButton;
    float _bottomPos = -60;
    float _topPos = -20;

    void Activate(bool selected);

private:
    void OnStart() override { Activate(_activeOnStart); }
    void Click(const engine::ui::Pointer&) override { OnClick.Raise(*this); }
};

/// Shows the page of the tapped tab. The paint shop's is a colouring tab, which opens and closes by itself.
class MenuPages final : public engine::Component {
public:
    // Set by the template.
    engine::Ref<MenuCategoryButton> carsTab;
    engine::Ref<engine::SceneObject> carsPage;
    engine::Ref<engine::SceneObject> tuningPage;

private:
    void OnEnable() override;
    void Show(MenuCategory category);

    MenuCategory _shown = MenuCategory::Vehcile;
};

}  // namespace game
