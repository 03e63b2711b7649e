/*
 * Checks how labels turn marked up text into plain text, fit it into their box and report what
 * they cannot show, and how the same markup is rendered for a console. The label tests share a
 * screen fixture and set fields on a live label between measurements, so a label has to notice
 * such changes. The console test needs no screen.
 */
#include "engine/ui/label.h"
#include "engine/ui/text/markup.h"

#include "engine/core/log.h"
#include "tests/support/screen_fixture.h"

using namespace engine;
using namespace engine::ui;

using Labels = test::ScreenFixture;

TEST_F(Labels, BrokenMarkupAndBrokenTextAreShownHarmlessly) {
    Label& label = AddBox(screen, {}, {500, 100}).Add<Label>();
    label.markup = true;
    // Wrongly nested, surplus and unclosed tags vanish if they are known, while an unknown colour
    // or an unfinished tag stays as text. Each byte that is not valid UTF-8 becomes one
    // replacement character: one for the lone C3, three for the encoded surrogate and two for the
    // cut off last character.
    const std::pair<const char*, const char*> cases[]{
        {"<b>a<color=#ff0000>b</b></color></color><i>c", "abc"},
        {"1 < 2 <color=nope>x<b", "1 < 2 <color=nope>x<b"},
        {"a\xC3(\xED\xA0\x80\xE4\xBD", "a\uFFFD(\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\n<b></b>\n", "\n\n"},
    };
    for (const auto& [text, plain] : cases) {
        label.SetText(text);
        EXPECT_EQ(label.PlainText(), plain);
        EXPECT_GT(label.PreferredLength(kVertical), 0);
    }
}

TEST_F(Labels, ShrinkToFitAndBreakOnlyWhereTheScriptAllows) {
    Label& label = AddBox(screen, {}, {100, 80}).Add<Label>();
    label.wraps = true;
    label.SetText("Unbreakable");
    EXPECT_TRUE(label.Overflows());
    label.minSize = 10;
    EXPECT_FALSE(label.Overflows());

    label.minSize = 0;
    // There are no spaces here, but this script may break between characters, so the text can wrap
    // where the single word above could not.
    label.SetText("请耐心等待");
    EXPECT_FALSE(label.Overflows());
    EXPECT_NEAR(label.PreferredLength(kHorizontal), 5 * label.size, 1) << "the fallback font has square glyphs";
}

TEST_F(Labels, AMissingFontOrGlyphIsReportedOnce) {
    int warnings = 0;
    Log::OnMessage.Add([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    for (int i = 0; i < 2; ++i) {
        Label& label = AddBox(screen, {}, {100, 80}).Add<Label>();
        label.font.family = "No Such Family";
        label.SetText("a\U0010FFF0\U0010FFF0");
        EXPECT_GT(label.PreferredLength(kHorizontal), 0);
    }
    // One warning is for the family and one for the glyph, although two labels ask for the family
    // and the glyph occurs four times.
    EXPECT_EQ(warnings, 2);
}

TEST(ConsoleText, TagsTurnIntoATerminalsColoursOrGo) {
    struct Case {
        const char* line;
        const char* plain;
        const char* terminal;
    };
    // A styled run begins with a reset, then 1 for bold and 38;2;r;g;b for its colour: #28ed35
    // gives 40, 237, 53. Text without a valid tag gets no escape codes at all.
    const Case cases[]{
        {"<color=#28ed35>NOTIFICATIONS: </color>Get permission", "NOTIFICATIONS: Get permission",
         "\x1b[0;38;2;40;237;53mNOTIFICATIONS: \x1b[0mGet permission"},
        {"<b>A<color=cyan>B</color></b>", "AB", "\x1b[0;1mA\x1b[0;1;38;2;0;255;255mB\x1b[0m"},
        {"1 < 2 <color=nope>x", "1 < 2 <color=nope>x", "1 < 2 <color=nope>x"},
        {"no tags", "no tags", "no tags"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(ForConsole(each.line, false), each.plain);
        EXPECT_EQ(ForConsole(each.line, true), each.terminal);
    }
}
