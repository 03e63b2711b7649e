#include <gtest/gtest.h>

#include "tests/support/customer.h"

namespace test {
namespace {

/// The text of the first label whose path ends so.
std::string LabelAt(const Json& look, const std::string& pathEnd) {
    for (const Json& label : look["labels"]) {
        if (label["path"].get<std::string>().ends_with(pathEnd)) return label["text"];
    }
    return "(none)";
}

struct Language {
    const char* code;
    const char* solo;  ///< The level list's group names, as its tabs read them; its header is the same in all.
    const char* battle;
    const char* speedUnit;  ///< The dashboard's, which is the same in all.
};

class FirstLook : public testing::TestWithParam<Language> {};

TEST_P(FirstLook, TheLevelListAndTheDashboardSpeakThePlayersLanguage) {
    const Language& language = GetParam();
    Customer player{language.code};
    player.Tap("Car/Play");  // The strip opens on the battles.
    player.Wait(1);
    Json look = player.Look();
    EXPECT_EQ(LabelAt(look, "/Group"), "BATTLE");
    EXPECT_EQ(LabelAt(look, "/Single/Caption/Text"), language.solo);
    EXPECT_EQ(LabelAt(look, "/Battle/Caption#2/Text"), language.battle);
    player.Tap("Groups/Single");
    player.Wait(1);
    EXPECT_EQ(LabelAt(player.Look(), "/Group"), "SINGLE");

    player.Do("level Arena None vaz2109 0");
    EXPECT_EQ(LabelAt(player.Look(), "/Units"), language.speedUnit);
    player.ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, FirstLook,
                         testing::Values(Language{"en", "SOLO DRIVES", "BATTLES", "km/h"},
                                         Language{"ru", "ЗАЕЗДЫ", "БОИ", "km/h"}),
                         [](const auto& info) { return std::string{info.param.code}; });

}  // namespace
}  // namespace test
