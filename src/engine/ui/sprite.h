#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace engine::ui {

/// A picture for screens.
struct Sprite {
    std::shared_ptr<const Texture> texture;
    std::string name;
    /// Pixels along each edge that keep their size, one to a canvas unit, while the middle stretches.
    float border = 0;

    Vec2 Size() const { return {texture->Width(), texture->Height()}; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

inline SpritePtr MakeSprite(std::shared_ptr<const Texture> texture, std::string name = "", float border = 0) {
    return std::make_shared<Sprite>(Sprite{std::move(texture), std::move(name), border});
}

}  // namespace engine::ui
