/*
 * Draws the loader's progress, a fraction from 0 to 1, as an image fill, a label or a box edge.
 */
#include "game/framework/scenes/load_progress_displays.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/scenes/scene_loader_base.h"

namespace game {

using namespace engine;

void LoadProgressDisplay::OnEnable() {
    // Resets first, so that an object enabled again does not keep its last value.
    ShowNothing();
    Listen(SceneLoaderBase::OnLoadProgressChange, &LoadProgressDisplay::Show);
}

void LoadingIndicator::Show(float progress) { Object().Get<ui::Image>()->fillAmount = progress; }

void LoadingPercent::Show(float progress) {
    // For example, 0.256 shows as "25.6%".
    Object().Get<ui::Label>()->SetText(fmt::format("{:.1f}%", progress * 100));
}

void LoadingPercent::ShowNothing() { Object().Get<ui::Label>()->SetText(""); }

void LoadingProgressRect::Show(float progress) {
    ui::Box& box = ui::Box::Of(Object());
    box.SetAnchors(box.AnchorMin(), {progress, 1});
}

}  // namespace game
