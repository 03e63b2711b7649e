#pragma once

#include <string>
#include <vector>

#include "engine/ui/layout.h"

namespace game {

/// Sizes the image on its object to fill a box of a given size, in the sprite's proportions.
class FitImageNativeSize final : public engine::Component {
public:
    // Set by the template.
    float _maxSizeX = 85;
    float _maxSizeY = 85;

    void Fit();
};

/// At its start, scales a grid's elements by the width of a root, and closes the gaps that this leaves.
class GridLayoutFitter final : public engine::Component {
public:
    static constexpr float _referenceRootSize = 1709.183f;

    // Set by the template.
    engine::Ref<engine::ui::Grid> _gridLayoutGroup;
    engine::Ref<engine::ui::Box> _root;
    std::vector<engine::Ref<engine::SceneObject>> _elements;

private:
    void OnStart() override;
};

/// Finds which characters a font needs for a text.
class CharactersForFont final : public engine::Component {
public:
    std::string _text;
    std::string _result;

    void GetUnicCharacters();
};

}  // namespace game
