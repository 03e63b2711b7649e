/*
 * Checks that labels, a sliding menu and a flag button already on screen follow a change of the
 * current language. The fixture registers the content, sets up localization and only then picks
 * English, so a test starts from the same language whatever ran before it. Views are built while a
 * Construction object lives, and the language changes after that scope has ended.
 */
#include "content/catalogue.h"
#include "content/screens/kit/kit.h"
#include "game/framework/core/qel_settings.h"
#include "game/framework/localization/fonts_controller.h"
#include "game/framework/localization/language_buttons.h"
#include "game/framework/localization/language_labels.h"
#include "game/framework/localization/languages.h"
#include "game/framework/localization/localization_manager.h"
#include "tests/support/screen_fixture.h"

using namespace content;
using namespace engine;
using namespace game;

namespace {

class LanguageViews : public test::ScreenFixture {
protected:
    LanguageViews() {
        RegisterContent();
        InitLocalization::Init();
        Languages::SetLanguage(Language::English);
    }
};

}  // namespace

TEST_F(LanguageViews, LabelsFollowTheLanguageWithTheirTextAndFont) {
    FontsController::Init();
    // Russian alone gets a font of its own here, set before the labels are built and the language
    // changes.
    World::FindFirst<FontsController>()->_customLanguageLabelFontContainers = {
        {Language::Russian, ui::Font{"Noto Sans"}}};
    Ref<ui::Label> standing, unknown;
    {
        const Construction construction;
        standing = AddHeading(screen, "Standing", AliasNames::GARAGE);
        unknown = AddText(screen, "Unknown", "As built");
        // The key has no translation, so the label must keep the text it was built with.
        unknown->Object().Add<LanguageTextKey>().text_key = "no_such_key";
    }
    Languages::SetLanguage(Language::Russian);
    EXPECT_EQ(standing->Text(), "ГАРАЖ");
    EXPECT_EQ(standing->font.family, "Noto Sans");
    EXPECT_EQ(unknown->Text(), "As built");

    for (const auto& [alias, key] : NamesOf(AliasNames{})) {
        if (alias != AliasNames::NONE) EXPECT_NE(LocalizationManager::GetString(key), "####") << key;
    }
}

TEST_F(LanguageViews, TheSlidingMenuOpensAtTheCurrentLanguage) {
    Ref<SlidingPanel> menu;
    Ref<LangButton> button;
    {
        const Construction construction;
        const Widget list = AddScrollList(screen, "List", ui::kVertical).Size(300, 100);
        for (const Language lang : {Language::English, Language::German, Language::Russian}) {
            AddChoice(ItemsOf(list), ToString(lang), "").Add<LangToggle>().lang = lang;
        }
        menu = list.Add<SlidingPanel>();
        menu->slide_direction = {0, 1};
        button = AddPicture(screen, "Flag").Add<LangButton>();
        button->lang_array = {SpriteOf(Icon::English), SpriteOf(Icon::Russian)};
    }
    EXPECT_FALSE(screen.FindDescendant("German")->IsActive());
    // Switching the toggle on is what changes the language; the flag button, built under English,
    // must then show the second sprite.
    screen.FindDescendant("Russian")->Get<ui::Toggle>()->SetOn(true);
    EXPECT_EQ(button->GetButtonImage()->sprite, SpriteOf(Icon::Russian));

    test::RunFrames();
    menu->ShowMenu();
    test::RunSeconds(0.6);
    EXPECT_FALSE(menu->isMoving);
    // Sliding along {0, 1} carries the menu up by the list's height of 100. Russian is the last
    // entry, so the scroller ends at 0.
    EXPECT_EQ(menu->Object().LocalPosition(), Vec3(0, 100, 0));
    EXPECT_NEAR(menu->scroller->NormalizedPosition(), 0, 0.001f);
}
