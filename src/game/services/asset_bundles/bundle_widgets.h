#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "game/framework/localization/language.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class LangButton;

/// Base of what only makes sense with bundles: it removes itself while bundle storage is off.
class BundleBehaviour : public engine::Component {
protected:
    virtual void Init() {}

private:
    void OnCreate() final;
};

/// Shows how far a bundle's download has come.
class BundleLoadingProgress : public BundleBehaviour {
public:
    // Set by the template.
    int bundle = 0;  ///< Its place in the bundle settings.
    engine::Ref<engine::ui::Image> progress;
    engine::Ref<engine::ui::Label> percent;

protected:
    /// In the frame after the progress has reached its end.
    virtual void OnDone() {}

    float lastValue = -1;

private:
    void OnFrame() override;
};

/// Greys the language picker on its object while a language downloads, and fills in that language's flag.
class LanguageBundleProgress : public BundleLoadingProgress {
private:
    void Init() override;
    void OnStart() override;
    void OnDone() override;
    void OnTargetChanged(Language language);

    engine::Ref<LangButton> langButton;
};

/// Puts a picture from a bundle into the image on its object.
class ImageFromBundle : public BundleBehaviour {
public:
    // Set by the template.
    std::string sprite_name;
    int bundle = 0;

    void Refresh();

private:
    void OnEnable() override;
};

/// Its first tap fetches all bundles anew.
class UpdateAssetBundlesButton : public BundleBehaviour, public engine::ui::PointerHandler {
public:
    void OnPointerClick(const engine::ui::Pointer&) override;

private:
    void Init() override { valid = true; }

    bool valid = false;
};

}  // namespace game
