#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace game {

/// Gives each object below it with "_ok" in its name a twin, named after it with "_Collider".
class Add_Coliider : public engine::Component {
private:
    void OnStart() override;
};

/// Puts one material on everything at and below its object.
class null_matrial : public engine::Component {
public:
    // Set by the template.
    engine::MaterialPtr standard;

private:
    void OnStart() override;
};

}  // namespace game
