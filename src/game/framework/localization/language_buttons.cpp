/*
 * Lets the player see and change the language. LangButton indexes its flags by language, shows the
 * current one and can build a LangToggle for each flag. A toggle that is switched on passes its
 * language to Languages, and the load event then brings the button up to date. SlidingPanel holds
 * such toggles, slides between two positions and scrolls to the current language.
 */
#include "game/framework/localization/language_buttons.h"

#include "engine/core/log.h"
#include "engine/ui/toggle.h"
#include "game/framework/core/do_smooth_instruction.h"
#include "game/framework/core/next_frame_call.h"
#include "game/framework/core/qel_debug.h"
#include "game/framework/core/qel_settings.h"
#include "game/framework/localization/languages.h"
#include "game/framework/localization/localization_manager.h"

namespace game {

using namespace engine;

std::string LangButton::GetLangText(Language lang) {
    using enum Language;
    static const std::map<Language, const char*> kCaptions{
        {Belarusian, "Мова: Беларуская"},
        {Catalan, "Idioma: català"},
        {Chinese, "语言中文"},
        {Czech, "Jazyk: čeština"},
        {Danish, "Sprog: dansk"},
        {Dutch, "Taal: Nederlands"},
        {Finnish, "Suomalainen"},
        {French, "Langue: Française"},
        {German, "Sprache: Deutsche"},
        {Greek, "ελληνική γλώσσα"},
        {Indonesian, "Bahasa: Indonesia"},
        {Italian, "lingua italiana"},
        {Japanese, "日本語"},
        {Korean, "언어 한국어"},
        {Norwegian, "Norsk språk"},
        {Polish, "Język: Polski"},
        {Portuguese, "Idioma: Portugues"},
        {Romanian, "limba română"},
        {Russian, "Язык: Русский"},
        {Spanish, "Lengua: Española"},
        {Turkish, "Dil Türkçe"},
        {Ukrainian, "Мова: Українська"},
        {Vietnamese, "Tiếng việt"},
        {Hindi, "भाषा हिंदी"},
    };
    // A language without a caption gets its enum name, so English gives "Language: English".
    return kCaptions.contains(lang) ? kCaptions.at(lang) : "Language: " + ToString(lang);
}

void LangButton::SetSprite(Language lang) {
    // Without a flag the old picture stays, while the caption below still changes.
    if (const ui::SpritePtr flag = GetLangSprite(lang)) GetButtonImage()->sprite = flag;
    if (language_text) language_text->SetText(GetLangText(lang));
}

ui::SpritePtr LangButton::GetLangSprite(Language lang) const {
    if (lang_icons.contains(lang)) return lang_array.at(lang_icons.at(lang));
    QelDebugExtensions::Error(QelDebug::Localization, "Language icon not found for name: " + ToString(lang));
    return {};
}

void LangButton::ParseIcons() {
    lang_icons.clear();
    for (size_t i = 0; i < lang_array.size(); ++i) {
        // An empty slot is skipped but still counted, because the map stores positions in
        // lang_array. After any change to that array the map must be rebuilt. If two flags share a
        // name, the later one wins.
        if (!lang_array[i]) continue;
        const std::string& name = lang_array[i]->name;
        if (const auto lang = Utils::ToEnum<Language>(name); lang != Language::None) {
            lang_icons[lang] = i;
        } else {
            QelDebugExtensions::Error(QelDebug::Localization, "Icon Key should be language name, but is: " + name);
        }
    }
}

void LangButton::SpawnToggles() {
    if (!toggles_parrent || !toggle_prefab) return;
    // Covers a call that comes before OnCreate has filled the map.
    if (lang_icons.empty()) ParseIcons();
    for (const Ref<SceneObject>& child : toggles_parrent->Children()) DestroyNow(child);

    const Construction construction;
    for (const auto& [lang, index] : lang_icons) {
        SceneObject& item = toggle_prefab.Instantiate(toggles_parrent);
        item.SetName(ToString(lang));
        item.SetLocalScale(Vec3{1});
        if (const auto image = item.Get<ui::Image>()) image->sprite = lang_array[index];
        // LangToggle::OnCreate reads lang to decide whether to hide and whether to start switched
        // on, so lang has to be set before that runs.
        if (const auto choice = item.Get<LangToggle>()) choice->lang = lang;
        if (const auto toggle = item.Get<ui::Toggle>()) toggle->group = toggles_parrent->Get<ui::ToggleGroup>();
    }
}

void LangButton::OnCreate() {
    ParseIcons();
    if (parentSettings && QelSettings::settings().available_languages.size() <= 1) parentSettings->SetActive(false);
}

void LangButton::OnEnable() {
    // The event tells of later loads only, so the current language is shown directly as well.
    Listen(LocalizationManager::OnLanguageLoaded, &LangButton::SetSprite);
    SetSprite(Languages::GetLanguage());
}

void LangToggle::OnValueChanged(bool enabled) {
    // The toggle that goes off reports a change too, and must not choose its own language again.
    if (enabled) Languages::SetLanguage(lang);
}

void LangToggle::OnCreate() {
    if (!Languages::IsAvailable(lang)) return Object().SetActive(false);
    ui::Toggle& toggle = *Object().Get<ui::Toggle>();
    // The starting state is set before the listener is added, so showing the current choice does
    // not set the language again.
    if (lang == Languages::GetLanguage()) toggle.SetOn(true);
    toggle.OnValueChanged.Add(this, &LangToggle::OnValueChanged);
}

void SlidingPanel::Init() {
    if (scroller) {
        // The list is taken once here, and toggles made later are missing from it until Init runs
        // again. Its order gives the index that GetScrollPos turns into a position.
        children = scroller->content->Object().GetAllInChildren<LangToggle>();
    } else {
        Log::Warning("SlidingPanel have no ScrollRect in childrens");
    }
    if (Rotator) Rotator->SetLocalRotation(kNoRotation);
    isMoving = false;
    sliderShown = !default_hidden;
    if (default_hidden) Object().SetLocalPosition({GetSlidingTarget(false, ui::Box::Of(Object())), 0});
}

void SlidingPanel::ShowMenu() {
    // A slide that is still running would fight the new one over the same position. The new one
    // starts from wherever the panel is now, so the direction can be reversed halfway.
    StopAllRoutines();
    sliderShown = !sliderShown;
    const auto current = std::ranges::find(children, Languages::GetLanguage(), [](auto& item) { return item->lang; });
    if (sliderShown && scroller && current != children.end()) {
        // The position is worked out now but applied in the next frame. When the current language
        // has no toggle here, the list stays where it was.
        NextFrameCall::Add({this, [this, pos = GetScrollPos(current - children.begin())] { ScrollToActive(pos); }});
    }

    isMoving = true;
    // Arrow and panel run as separate routines of equal length, and the end of either clears
    // isMoving.
    const auto play = [this](DoSmoothInstruction step) {
        StartRoutine(step.OnComplete([this] { OnStopMove(); }).Run());
    };
    if (Rotator) {
        play({Rotator->LocalEulerAngles().z, sliderShown ? 180.f : 0.f, sliderDeuration,
              [this](float angle) { Rotator->SetLocalEulerAngles({0, 0, angle}); }});
    }
    play({Object().LocalPosition(), Vec3{GetSlidingTarget(sliderShown, ui::Box::Of(Object())), 0}, sliderDeuration,
          [this](Vec3 position) { Object().SetLocalPosition(position); }});
}

Vec2 SlidingPanel::GetSlidingTarget(bool show, const ui::Box& rect) const {
    // Hidden is always the local origin, and shown is an offset from it. A panel of 300 by 80 with
    // direction (0, -1) is shown at (0, -80).
    return show ? rect.Size() * slide_direction : Vec2{};
}

float SlidingPanel::GetScrollPos(size_t active_item) const {
    // Spreads the items evenly from 0 to 1: the third of five gives 2 / 4 = 0.5. The size check
    // avoids dividing by zero when there is a single item.
    return children.size() < 2 ? 1 : static_cast<float>(active_item) / static_cast<float>(children.size() - 1);
}

void SlidingPanel::ScrollToActive(float pos) {
    // The vertical axis runs the other way, so the second of five, at 0.25, is set as 0.75.
    scroller->SetNormalizedPosition(scroller->axis == ui::kVertical ? 1 - pos : pos);
}

void SlidingPanel::OnCreate() {
    // Init collects the toggles through the scroller, so it has to be found before then.
    if (!scroller) scroller = Object().GetInChildren<ui::ScrollView>();
}

}  // namespace game
