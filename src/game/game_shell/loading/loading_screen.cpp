/*
 * Drives the loading bar, the covering screen and the title screen. The title screen sets the
 * shared IsLoadingBundles flag before it switches scenes, so a bar that is enabled afterwards
 * follows bundle events instead of the clock. In its timed mode, the bar briefly holds back the
 * activation of a scene that has loaded.
 */
#include "game/game_shell/loading/loading_screen.h"

#include "engine/core/clock.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "game/framework/scenes/transition_handler.h"
#include "game/game_shell/scenes/scene_loader.h"

namespace game {

using namespace engine;

namespace {

constexpr float kHoldSeconds = 0.1f;
constexpr float kDotSeconds = 0.3f;
constexpr float kTitleSeconds = 1;

}  // namespace

void LoadingBar::OnEnable() {
    loadingSprite->fillAmount = 0;
    Listen(World::OnSceneLoaded, &LoadingBar::OnSceneLoaded);
    if (IsLoadingBundles) {
        Listen(OnLoadBundle, &LoadingBar::OnBundleLoaded);
    } else {
        _filling = StartRoutine(FillOverTime());
    }
}

void LoadingBar::OnDisable() {
    // The routine that would let go ends with the bar.
    if (_holding) Hold(false);
}

void LoadingBar::OnSceneLoaded() {
    // The first scene to load clears the flag and ends the bundle mode without a hold.
    if (std::exchange(IsLoadingBundles, false)) return OnLoadBundle.RemoveAll(this);
    World::OnSceneLoaded.RemoveAll(this);
    _filling.Stop();
    // Jumps to the end mark from wherever the timed fill had got to, so the hold shows 98% by
    // default.
    Show(loadToPercent);
    Hold(true);
    After(Seconds(kHoldSeconds), [this] { Hold(false); });
}

void LoadingBar::OnBundleLoaded(int current, int count) {
    // With a count of zero there is nothing to divide by, and the bar stays as it is.
    if (count > 0) loadingSprite->fillAmount = static_cast<float>(current) / static_cast<float>(count);
}

void LoadingBar::Show(float fill) const {
    loadingSprite->fillAmount = fill;
    loadingText->SetText(std::to_string(static_cast<int>(Clamp01(fill) * 100)) + "%");
}

void LoadingBar::Hold(bool hold) {
    _holding = hold;
    if (const auto transition = SceneLoader::GetTransitionHandler()) transition->AllowSceneActivation(!hold);
}

Routine LoadingBar::FillOverTime() {
    while (loadingSprite->fillAmount < loadToPercent) {
        // With the defaults, the bar gains half its width each second and reaches 0.98 after about
        // 1.96 seconds.
        Show(loadingSprite->fillAmount + Clock::Delta() / loadingTime);
        co_await NextFrame();
    }
    // A scene that loads after the bar has filled is no longer held.
    World::OnSceneLoaded.RemoveAll(this);
}

void LoadingScreen::Init() {
    _loadingScreenGO = Resources::FindTemplate(_loadingScreenName).Instantiate();
    World::Keep(*_loadingScreenGO);
}

void LoadingScreen::SetActiveLoadingScreen(bool flag) {
    if (_loadingScreenGO) _loadingScreenGO->SetActive(flag);
}

void getBundleswithCars::OnStart() {
    StartRoutine(AnimateDots());
    LoadingBar::IsLoadingBundles = true;
    After(Seconds(kTitleSeconds), [] { SceneLoader::SwitchToScene(Scenes::Menu); });
}

Routine getBundleswithCars::AnimateDots() {
    while (true) {
        co_await Seconds(kDotSeconds);
        const std::string& dots = loadingDots->Text();
        // Three dots start over at one, so the label cycles through ".", ".." and "...".
        loadingDots->SetText(dots.size() > 2 ? "." : dots + ".");
    }
}

}  // namespace game
