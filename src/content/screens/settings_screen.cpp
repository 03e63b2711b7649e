/*
 * Builds the settings rows and the dialogue around them. AddSettingsRows puts a SettingsManager on
 * the column, and the quality and volume rows tie their widgets to it; the language row and most
 * links work through components of their own. AddSettingsDialog adds the rows first, because the
 * links then fetch that manager from the dialogue's body. The rows can also be placed in another
 * column without the dialogue.
 */
#include "content/screens/settings_screen.h"

#include "engine/render/quality.h"
#include "game/framework/core/qel_settings.h"
#include "game/framework/hidden_menu/hidden_information.h"
#include "game/framework/localization/language_buttons.h"
#include "game/framework/views/links.h"
#include "game/game_shell/settings/language_choice.h"
#include "game/game_shell/settings/more_games.h"
#include "game/game_shell/settings/settings_manager.h"
#include "game/game_shell/settings/volume.h"
#include "game/garage/menu/menu_widgets.h"
#include "game/services/app_store/const_settings.h"
#include "game/services/asset_bundles/bundle_widgets.h"
#include "game/services/audio/audio_controller.h"
#include "game/services/audio/audio_controls.h"
#include "platform/device/device.h"
#include "platform/storage/settings.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

// In the dialogue the four rows and three gaps of 28 take 4 * 88 + 3 * 28 = 436.
constexpr float kRowHeight = 88;

/// An icon and a caption; what is added to the row stands after them.
Node AddSettingRow(Node column, std::string name, Icon icon, Words caption) {
    const Widget row = AddRow(column, std::move(name), 14).Height(kRowHeight).Align(kMidLeft);
    AddIcon(row, icon, 52).Tint(kMuted);
    // The fixed width makes the controls of different rows start at the same place, whatever the
    // length of the caption in the current language.
    AddHeading(row, "Caption", std::move(caption), kBodySize + 2).Width(240).Align(kMidLeft);
    return row;
}

void AddQualityRow(Node column, SettingsManager& manager) {
    using enum AliasNames;
    // The position in the array is the quality level, so the names must keep the order of the
    // levels. A missing name would still compile and leave its entry at the enum's zero value.
    constexpr std::array<AliasNames, Quality::kLevelCount> kNames{Very_Low, Low, Medium, High, Ultra};
    const Node row = AddSettingRow(column, "Quality", Icon::Monitor, QUALITY);
    for (int level = 0; level < Quality::kLevelCount; ++level) {
        const Widget choice = AddChoice(row, std::to_string(level), kNames[level]).Flex();
        // Acts only on the choice that was switched on, since the one that goes off reports a
        // change too. `level` is captured by value, so a choice keeps its own number after the
        // loop has moved on.
        choice->OnValueChanged.Add(&manager, [level](bool on) {
            if (on) SettingsManager::SetQuality(level);
        });
        // Pushed in the order of the levels, so the index in the list equals the level.
        manager.qualityButtons.push_back(choice);
    }
}

Widget<ui::Toggle> AddAudioToggle(Node row, std::string name, Icon icon, AudioToggle::Toggles type) {
    const Widget toggle = AddMuteToggle(row, std::move(name), icon);
    toggle.Add<AudioToggle>().ToggleType = type;
    return toggle;
}

// The slider is the one source of the sound volume. Dragging it sets the volume and updates the
// mute button, and pressing the mute button moves the slider to 0 or 1, which then sets the volume
// in the same way.
void AddVolumeRows(Node column, SettingsManager& manager) {
    using enum AudioToggle::Toggles;
    const Node row = AddSettingRow(column, "Volume", Icon::Sound, AliasNames::AUDIO);
    const Widget slider = AddSlider(row, "Slider").Flex();
    const Widget mute = AddAudioToggle(row, "Mute", Icon::Sound, Sounds);
    manager.audioVolume = slider;
    slider.Add<VolumeSettings>().Slider = slider;
    slider->OnValueChanged.Add(&manager, &SettingsManager::SetVolume);
    // Must be silent. Otherwise, dragging from 0 to 0.4 would switch mute off, its handler would
    // set the slider to 1, and the player's 0.4 would be lost.
    slider->OnValueChanged.Add([mute](float volume) { mute->SetOnSilently(volume == 0); });
    // Through the slider, so that both of its keys keep the volume that the button sets.
    mute->OnValueChanged.Add([slider](bool muted) { slider->SetValue(muted ? 0 : 1); });
    // The toggle is on when the music is muted, hence the negation.
    AddAudioToggle(row, "MuteMusic", Icon::Music, Music)->OnValueChanged.Add([](bool muted) {
        AudioController::EnableMusic(!muted);
    });
    AddAudioToggle(row, "MuteVibration", Icon::Bolt, Vibro);

    const Node cars = AddSettingRow(column, "CarVolume", Icon::Engine, Localized("settings_car_volume"));
    cars.Add<BusVolume>()._slider = AddSlider(cars, "Slider").Flex();
}

/// The flag of the language in use, over which the next one's fills in while its sounds download.
void AddLanguageDownload(Node row) {
    const Node flag = AddPicture(row, "Download").Size(64, 64);
    auto& button = flag.Add<LangButton>();
    // English comes first and Russian second, as in the options of the language row; keep the two
    // in step.
    button.lang_array = {SpriteOf(Icon::English), SpriteOf(Icon::Russian)};
    const auto fill = AddPicture(flag, "Progress").Fill();
    fill->fill = ui::Image::Fill::Vertical;
    // The negative inset lets the text reach 8 past the flag on each side, so it has a width of 80
    // over a flag of 64.
    AddHeading(flag, "Percent", "", kSmallSize).Fill(-8).Outlined();
    flag.Add<LanguageBundleProgress>();
}

void AddLanguageRow(Node column) {
    struct Option {
        Language language;
        const char* ownName;
        Icon flag;
    };
    // The names are plain strings and not localized words, so players find their own language even
    // when the current one is foreign to them.
    constexpr Option kOptions[]{{Language::English, "English", Icon::English},
                                {Language::Russian, "Русский", Icon::Russian}};
    const Node row = AddSettingRow(column, "Language", Icon::Globe, Localized("settings_language"));
    for (const Option& option : kOptions) {
        const Widget choice = AddChoice(row, ToString(option.language), option.ownName, option.flag).Flex();
        choice.Add<LangToggle>().lang = option.language;
        choice.Add<LanguageController>();
    }
    // The download flag appears only where asset bundles are allowed.
    if (QelSettings::AllowedAssetBundles()) AddLanguageDownload(row);
}

/// Only the links that lead somewhere. False when there is none.
bool AddLinks(Node column, SettingsManager& manager, bool offersUpdate) {
    const Widget row = AddRow(column, "Links").Height(72);
    const auto addLink = [&](const char* name, Words words) {
        // A base width of 0 with Flex shares the row evenly among the links that are present,
        // whatever the length of their captions.
        return AddButton(row, name, std::move(words), Tone::Plain).Size(0, 72).Flex();
    };
    const auto isSet = [](const char* key) { return !platform::Settings::GetString(key).empty(); };
    // One component on the row serves both the community and the chat link, so it is added even
    // when neither is set.
    auto& communities = row.Add<MoreGames>();
    if (!ConstSettings::GetApplicationMarketURL().empty()) {
        addLink("Rate", AliasNames::RATE_US).OnClick(&manager, &SettingsManager::ShowRateMe);
    }
    if (isSet("links.community_english")) {
        addLink("Community", Localized("settings_community")).OnClick(&communities, &MoreGames::URL_Open);
    }
    if (isSet("links.chat")) addLink("Chat", Localized("settings_chat")).OnClick(&communities, &MoreGames::Opendiskord);
    const QelSettingsData& project = QelSettings::settings();
    if (!project.android_policy_url.empty()) addLink("Privacy", Localized("settings_privacy")).Add<OpenPolicyURL>();
    if (!project.android_terms_url.empty()) {
        addLink("Terms", Localized("settings_terms")).Add<OpenPolicyURL>().openTermsOfUse = true;
    }
    if (offersUpdate) addLink("UpdateSounds", Localized("settings_update_sounds")).Add<UpdateAssetBundlesButton>();
    // An empty row is hidden, and the row's active state then doubles as the answer. The caller
    // uses it to decide whether the frame must grow.
    return row.Hidden(row.Object().ChildCount() == 0).Object().IsActive();
}

}  // namespace

void AddSettingsRows(Node column) {
    auto& manager = column.Add<SettingsManager>();
    AddQualityRow(column, manager);
    AddVolumeRows(column, manager);
    AddLanguageRow(column);
}

SettingsPanel& AddSettingsDialog(Node screen, bool isInMenu) {
    const Dialog dialog = AddDialog(screen, "Settings", Localized("settings_title"), {1480, 640});
    dialog.body->spacing = 28;
    AddSettingsRows(dialog.body);
    // An update reloads the scene, which would end a battle.
    const bool offersUpdate = isInMenu && QelSettings::AllowedAssetBundles();
    // The links need their own 72 and one more gap of 28, 100 in all, and the frame grows by 110,
    // from 640 to 750.
    if (AddLinks(dialog.body, *dialog.body.Object().Get<SettingsManager>(), offersUpdate)) dialog.frame.Height(750);
    // Floating keeps the label out of the frame's layout, so it can stand in the top right corner,
    // left of the close button.
    const Node version = AddText(dialog.frame, "Version", "v" + platform::Device::ApplicationVersion(), kSmallSize)
                             .Floating()
                             .Size(200, 80)
                             .At(kTopRight, {-140, -26})
                             .Align(kMidRight)
                             .Tint(kMuted);
    if (isInMenu) version.Add<HiddenInformation>();
    // Comes after the contents, and closes the dialogue by hiding its frame and dimmer. The panel
    // lives on the dialogue's root, so the close handler below can hold it by reference.
    auto& panel = MakePanel<SettingsPanel>(dialog);
    dialog.close.OnClick(&panel, [&panel] { panel.ShowPannel(false); }).Add<BackKey>();
    return panel;
}

}  // namespace content
