#include "game/services/asset_bundles/bundle_widgets.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/core/next_frame_call.h"
#include "game/framework/core/qel_settings.h"
#include "game/framework/localization/language_buttons.h"
#include "game/framework/localization/localization_manager.h"
#include "game/services/asset_bundles/bundles_manager.h"
#include "game/services/asset_bundles/localization_bundles.h"

namespace game {

using namespace engine;

namespace {

/// The first under `object`, not on it.
template <class T>
Ref<T> FirstBelow(const SceneObject& object) {
    for (const Ref<SceneObject>& child : object.Children()) {
        if (const Ref<T> found = child->GetInChildren<T>()) return found;
    }
    return nullptr;
}

}  // namespace

void BundleBehaviour::OnCreate() { QelSettings::AllowedAssetBundles() ? Init() : DestroyNow(this); }

void BundleLoadingProgress::OnFrame() {
    const float value = BundlesManager::GetBundle(bundle).progress();
    if (std::exchange(lastValue, value) == value) return;
    if (progress) progress->fillAmount = value;
    if (percent) percent->SetText(value == 1 ? " " : fmt::format("{}%", static_cast<int>(value * 100)));
    if (value == 1) NextFrameCall::Add({this, &BundleLoadingProgress::OnDone});
}

void LanguageBundleProgress::Init() {
    langButton = Object().Get<LangButton>();
    if (!progress) progress = FirstBelow<ui::Image>(Object());
    if (!percent) percent = FirstBelow<ui::Label>(Object());
    progress->SetEnabled(false);
}

void LanguageBundleProgress::OnStart() {
    if (const auto storage = LocalizationBundles::Current()) {
        storage->OnTargetChanged.Add(this, &LanguageBundleProgress::OnTargetChanged);
    }
}

void LanguageBundleProgress::OnTargetChanged(Language language) {
    langButton->GetButtonImage()->color = {0.5f, 0.5f, 0.5f, 1};
    progress->sprite = langButton->GetLangSprite(language);
    progress->SetEnabled(true);
    lastValue = -1;  // A language that needs no download must end too.
    SetEnabled(true);
}

void LanguageBundleProgress::OnDone() {
    langButton->GetButtonImage()->color = kWhite;
    progress->sprite = nullptr;
    progress->SetEnabled(false);
}

void ImageFromBundle::OnEnable() {
    Refresh();
    if (BundlesManager::GetBundle(bundle).localized)
        Listen(LocalizationManager::OnLanguageLoaded, &ImageFromBundle::Refresh);
}

void ImageFromBundle::Refresh() {
    if (const auto sprite = BundlesManager::GetBundle(bundle).TryLoadSprite(sprite_name))
        Object().Get<ui::Image>()->sprite = sprite;
}

void UpdateAssetBundlesButton::OnPointerClick(const ui::Pointer&) {
    if (std::exchange(valid, false)) BundlesManager::UpdateAndReloadAllBundles();
}

}  // namespace game
