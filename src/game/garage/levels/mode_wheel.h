#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/framework/views/click_handlers.h"
#include "game/game_shell/competition_type.h"
#include "game/game_shell/scenes/load_level.h"

namespace game {

/// One battle mode on the wheel.
class BattleTypeButton final : public PointerClickBase {
public:
    static inline engine::Event<BattleTypeButton&> OnClick;

    // Set by the template.
    CompetitionType _competitionType = CompetitionType::None;
    engine::Ref<LoadLevel> _loadLevel;      ///< Optional.
    engine::Ref<engine::ui::Image> _image;  ///< Optional.
    engine::Color _selectedColor = engine::kWhite;

    void Selected();
    /// Starts, in this mode, the level whose card was tapped last.
    void StartScene();
    void SetColor(CompetitionType picked);

private:
    void OnEnable() override;
    void Click(const engine::ui::Pointer&) override { Selected(); }
};

/// The look of an item of the wheel.
class BattleModeScrollItem final : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::ui::Label> label;
    engine::Ref<engine::ui::Image> _image;  ///< Lit in the middle of the wheel.

    /// 1 in the middle of the wheel, and less toward its ends.
    void SetKoef(float koef);
};

/// Makes an upright scroll view a wheel: it has no ends, and comes to rest with an item in its middle.
class InfinityScroll final : public engine::Component {
public:
    /// Another item has come to the middle.
    static inline engine::Event<engine::SceneObject&> OnSelect;

    // Set by the template.
    engine::Ref<engine::ui::ScrollView> _scrollRect;
    engine::Ref<engine::ui::Stack> VLG;                        ///< On the content, whose pivot is its top.
    std::vector<engine::Ref<engine::SceneObject>> _itemArray;  ///< Instances of templates, so that they can be copied.
    float fadeDistance = 180;                                  ///< From the middle to where an item has shrunk away.

private:
    void OnStart() override;
    void OnFrame() override;
    float Pitch() const { return height + VLG->spacing; }
    /// How far an item's middle lies below the wheel's.
    float OffsetOf(int index) const;
    int NearestItem() const;
    void Turn(float distance);
    void ColorItems();

    std::vector<engine::Ref<BattleModeScrollItem>> _itemList;  ///< From the top down, copies included.
    engine::Ref<BattleModeScrollItem> _selectedItem;
    float height = 0;
};

}  // namespace game
