#include "game/services/app_store/texture_2d_utils.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "game/framework/core/exceptions.h"
#include "game/services/app_store/const_settings.h"
#include "platform/storage/data_folder.h"

namespace game {

using namespace engine;

namespace {

std::string AsText(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace

TexturePtr Texture2DUtils::Create(std::string_view data) {
    auto pixels = Bitmap::Decode({reinterpret_cast<const uint8_t*>(data.data()), data.size()});
    return pixels ? std::make_shared<Texture>(std::move(*pixels)) : nullptr;
}

TexturePtr Texture2DUtils::TryLoad(const std::filesystem::path& path) {
    TexturePtr texture;
    Utils::Try("Read texture", [&] {
        if (const auto bytes = ReadFile(path)) texture = Create(*bytes);
    });
    return texture;
}

ui::SpritePtr Texture2DUtils::TryLoadSprite(const std::filesystem::path& path) {
    if (const TexturePtr texture = TryLoad(path)) return ui::MakeSprite(texture, path.stem());
    if (std::error_code ignored; exists(path, ignored)) {
        Log::Error("Can't read content at {}", path.string());
        Utils::Try("Delete corrupted cache", [&] { remove(path); });
    }
    return nullptr;
}

ui::SpritePtr Texture2DUtils::TryLoadIconFor(const std::string& alias) {
    const auto path = ConstSettings::GetStorageIconPath(alias);
    return path ? TryLoadSprite(*path) : nullptr;
}

void Texture2DUtils::CacheLikeIconFor(const std::string& alias, const Texture& icon) {
    const auto path = ConstSettings::GetStorageIconPath(alias);
    if (path && !platform::WriteFileAtomically(*path, EncodeToPNG(icon))) Log::Error("Save Icon.");
}

std::string Texture2DUtils::EncodeToPNG(const Texture& texture) { return AsText(texture.Pixels().EncodePng()); }
std::string Texture2DUtils::EncodeToJPG(const Texture& texture) { return AsText(texture.Pixels().EncodeJpeg()); }

}  // namespace game
