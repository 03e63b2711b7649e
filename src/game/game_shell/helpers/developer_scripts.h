#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/game_shell/bank.h"

namespace engine::ui {
class Button;
class InputField;
}  // namespace engine::ui

namespace game {

/// Compares two size reports, whose lines read like "12.5 mb 3.1% name".
class StrCompare final : public engine::Component {
public:
    // Set by the template.
    std::string str0;
    std::string str1;

    std::vector<std::string> result;  ///< The names that only the first has.
    float sizeFloat = 0;              ///< The sum of the first one's sizes, whatever their units.

    void Compare();
};

class PasteToPos final : public engine::Component {
public:
    // Set by the template.
    std::vector<engine::Ref<engine::SceneObject>> _obj;
    engine::Template _prefab;

    /// Places a copy of the template on each object.
    void Paste() const;
};

class CreateTenSceneObjects final : public engine::Component {
public:
    // Set by the template.
    engine::Template myPrefab;

    /// In a row along x, each in a random colour.
    void Create() const;
};

/// Clears the screen for a picture.
class DebugHideUI final : public engine::Component {
public:
    // Set by the template.
    std::vector<engine::Ref<engine::SceneObject>> uiElements;
    engine::Ref<engine::Component> carStateUI;  ///< Left empty, the scene's dashboard.

    void ToogleUI();
};

/// Left in a scene to try deformation by hand; it does nothing by itself.
class DeformTest final : public engine::Component {};

namespace Vantor {

/// Keeps a developer's panel for the balances from players.
class MoneyEditorDev final : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> _root;
    engine::Ref<engine::ui::InputField> _InputField;  ///< Its field and button are left for a developer to wire.
    engine::Ref<engine::ui::Button> button;
    Currency currency = Currency::Pumpkins;

private:
    void OnEnable() override { _root->SetActive(false); }
};

}  // namespace Vantor
}  // namespace game
