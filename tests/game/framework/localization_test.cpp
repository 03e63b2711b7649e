/*
 * Checks which language the game starts in, how its text tables are read and what happens when a
 * table is broken. The inputs go through shared settings and registered resources, so each test
 * writes what it needs before it calls the code under test.
 */
#include <gmock/gmock.h>

#include "engine/scene/resources.h"
#include "game/framework/localization/languages.h"
#include "game/framework/localization/localization_manager.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "tests/support/log_capture.h"

namespace game {
namespace {

using enum Language;

TEST(Languages, TheStartLanguageIsTheSavedOneOrTheNearestToTheDevices) {
    const struct {
        const char* device;
        Language saved;
        std::vector<Language> available;
        // Without a saved choice the device decides: Ukrainian falls back to Russian unless it is
        // available itself, and German, with neither German nor English on offer, gets French, the
        // first in the list. A saved choice beats the device, but only while it is available.
        Language expected;
    } cases[]{
        {"Ukrainian", None, {English, Russian}, Russian},  {"Ukrainian", None, {English, Ukrainian}, Ukrainian},
        {"Catalan", None, {English, Spanish}, Spanish},    {"German", None, {French, Russian}, French},
        {"English", Russian, {English, Russian}, Russian}, {"English", Russian, {English}, English},
    };
    // All three inputs are written anew for each case, a saved None included, so no case inherits
    // a choice from the one before.
    for (const auto& each : cases) {
        platform::Settings::Set("device.language", each.device);
        Languages::SaveSetting(each.saved);
        QelSettings::settings().available_languages = each.available;
        EXPECT_EQ(Languages::DetectLanguage(true), each.expected) << &each - cases;
    }
}

TEST(TextTable, IsReadInEveryFormatAndRefusedWhenItHoldsNone) {
    using enum TextFormat;
    // The same entry in three notations. Its comma has to survive even in the format that
    // separates columns with commas.
    const std::pair<TextFormat, const char*> good[]{
        {JsonSingleRoot, R"({"data":[{"key":"PLAY","text":"Go, now"}]})"},
        {XmlSeveralRoot,
         "<LocalizationText><data><LocalTextData><key>PLAY</key><text>Go, now</text></LocalTextData>"
         "</data></LocalizationText>"},
        {Obsolete, "Keys,English\r\n,skipped\r\nPLAY,\"Go\\, now\"\r\n"},
    };
    for (const auto& [format, content] : good) {
        const auto table = LocalizationText::TryParse(content, format, "English");
        ASSERT_TRUE(table) << content;
        EXPECT_EQ(table->Find("PLAY", "?"), "Go, now");
        // Keys are matched by case, and a missing one returns the second argument.
        EXPECT_EQ(table->Find("play", "?"), "?");
        // Every text is tried in all three formats. The last is a proper table for the comma
        // format but has no column for English.
        for (const char* bad : {"", "{}", "[1]", R"({"data":[3]})", "<a/>", "Keys,French\nA,b"}) {
            EXPECT_FALSE(LocalizationText::TryParse(bad, format, "English")) << bad;
        }
    }
}

TEST(LocalizationManager, ALanguageWithABrokenTableStaysChosenAndReadsTheMainOnes) {
    const test::LogCapture log;
    // The tables are registered by name before Initialize, which looks them up.
    const auto supply = [](const char* name, const char* text) {
        engine::Resources::Register<TextResource>(name, [=] { return std::make_shared<TextResource>(text); });
    };
    supply("LanguageText/Textenglish", R"({"data":[{"key":"PLAY","text":"Play"}]})");
    supply("LanguageText/Textrussian", "{broken");
    QelSettings::settings().locale_text_format = TextFormat::JsonSingleRoot;
    LocalizationManager::Initialize(std::make_shared<LocalizationResources>(), Russian);

    EXPECT_EQ(Languages::GetLanguage(), Russian);
    // The choice is also saved, as the number 30 for Russian, although its table could not be
    // read.
    EXPECT_EQ(platform::Preferences::GetInt("CurrentLanguage"), 30);
    EXPECT_EQ(LocalizationManager::GetString("PLAY"), "Play");
    // A key that the main table lacks as well reads as a row of hashes.
    EXPECT_EQ(LocalizationManager::GetString("QUIT"), "####");
    EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("Text file for Russian not found !")));
    EXPECT_THAT(log.errors,
                testing::ElementsAre(testing::HasSubstr("could not read resources LanguageText/Textrussian")));
}

}  // namespace
}  // namespace game
