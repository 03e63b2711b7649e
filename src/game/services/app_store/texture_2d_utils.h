#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/ui/sprite.h"

namespace game {

/// Pictures from files, and the cache of other apps' icons. What cannot be had is null.
class Texture2DUtils {
public:
    /// From the bytes of a PNG or JPEG file.
    static engine::TexturePtr Create(std::string_view data);
    static engine::TexturePtr TryLoad(const std::filesystem::path& path);
    /// A file that is there but is no picture is deleted.
    static engine::ui::SpritePtr TryLoadSprite(const std::filesystem::path& path);

    static engine::ui::SpritePtr TryLoadIconFor(const std::string& alias);
    static void CacheLikeIconFor(const std::string& alias, const engine::Texture& icon);

    static std::string EncodeToPNG(const engine::Texture& texture);
    static std::string EncodeToJPG(const engine::Texture& texture);
};

}  // namespace game
