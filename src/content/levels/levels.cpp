#include "content/levels/levels.h"

#include "content/levels/builders.h"
#include "engine/core/assets.h"
#include "engine/core/text.h"
#include "engine/render/texture.h"

namespace content {

using namespace engine;
using game::CompetitionType;
using game::Scenes;

namespace {

constexpr Color kBlankCard = Color::Hex(0x4C6FA5);

const LevelInfo kLevels[]{
    // Stunts

    // Trials

    // Battles
    {.scene = Scenes::Arena,
     .build = BuildArena,
     .kind = LevelKind::Wheel,
     .online = true,
     .card = {.eye = {-30, 8, -60}, .target = {0, 4, 0}}},

    // Battles with hazards
};

Bitmap ReadCard(const std::string& file) {
    const std::string bytes = ReadFile(Assets::Folder() / file).value_or("");
    const std::optional<Bitmap> picture =
        Bitmap::Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    const bool fits = picture && IVec2{picture->Width(), picture->Height()} == kLevelCardSize;
    return fits ? *picture : Bitmap{kLevelCardSize.x, kLevelCardSize.y, kBlankCard};
}

}  // namespace

std::span<const LevelInfo> Levels() { return kLevels; }

const LevelInfo* FindLevel(std::string_view name) {
    const auto found =
        std::ranges::find_if(kLevels, [&](const LevelInfo& level) { return EqualsIgnoringCase(level.Name(), name); });
    return found == std::end(kLevels) ? nullptr : found;
}

ui::SpritePtr LevelCard(const LevelInfo& level) {
    const auto read = [file = level.CardFile()] { return ReadCard(file); };
    return ui::MakeSprite(std::make_shared<Texture>(kLevelCardSize.x, kLevelCardSize.y, read), level.Name());
}

}  // namespace content
