#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

/// A bar that fills over a set time, and holds the scene transition for a moment once the scene is there.
class LoadingBar final : public engine::Component {
public:
    /// While set, a bar follows the download of the cars instead.
    static inline bool IsLoadingBundles = false;
    /// So many of so many car bundles have arrived.
    static inline engine::Event<int, int> OnLoadBundle;

    // Set by the template.
    engine::Ref<engine::ui::Image> loadingSprite;
    engine::Ref<engine::ui::Label> loadingText;
    float loadingTime = 2;
    float loadToPercent = 0.98f;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSceneLoaded();
    void OnBundleLoaded(int current, int count);
    void Show(float fill) const;
    void Hold(bool hold);
    engine::Routine FillOverTime();

    engine::RoutineHandle _filling;
    bool _holding = false;
};

/// Covers the screen while the game connects or loads a level online.
class LoadingScreen final : public engine::Component {
public:
    static constexpr const char* _loadingScreenName = "LoadingScreen";

    /// Start-up entry.
    static void Init();
    static void SetActiveLoadingScreen(bool flag);

private:
    static inline engine::Ref<engine::SceneObject> _loadingScreenGO;
};

/// Runs the title screen: its dots, and the way on to the menu.
class getBundleswithCars final : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::ui::Label> loadingDots;

private:
    void OnStart() override;
    engine::Routine AnimateDots();
};

}  // namespace game
