#pragma once

#include <string>

#include "engine/ui/label.h"

namespace game {

/// The menu's panel for all that goes wrong online. It stands outside the object that it switches on and off.
class ErrorPanel : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> _errorPanel;
    engine::Ref<engine::ui::Label> _errorMassageTxt;

    /// The text of `key`, or the key itself where the table has none. A disconnect that the player asked for is no
    /// error, and is not shown.
    static void Show(const std::string& key);
    static void Hide();
    /// From a scene without a panel: the next one shows it, once.
    static void SaveErrorMassage(const std::string& key);

private:
    void OnCreate() override { _instance = this; }
    void OnEnable() override;
    void OnApplicationQuit() override { SaveErrorMassage(""); }

    static inline engine::Ref<ErrorPanel> _instance;
};

}  // namespace game
