#pragma once

#include "content/screens/kit/kit.h"

namespace content {

/// The picture of a house advert: a driving tip or one of the game's levels. It fills its object's box.
class AdvertPoster : public engine::Component {
public:
    enum class Shape { Strip, Wide, Fullscreen };

    static AdvertPoster& AddTo(Node parent, Shape shape);

    /// Any number will do: the adverts go round.
    void Show(int advert);

private:
    engine::Ref<ui::Image> _backdrop;
    engine::Ref<ui::Image> _icon;
    engine::Ref<ui::Label> _headline;
    engine::Ref<ui::Label> _text;
};

/// The template "HouseAdverts": the banner, and the adverts that cover the screen.
void BuildHouseAdverts(engine::SceneObject& root);

}  // namespace content
