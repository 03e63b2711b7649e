/*
 * Holds the level table and looks things up in it. Each entry ties a scene to the function that
 * builds it and to its card, and where needed to a kind and mode; Levels gives out the whole
 * table, and FindLevel a pointer to one entry. LevelCard turns an entry into a sprite, whose
 * picture ReadCard fetches from the assets folder. The table is constant and static, so spans and
 * pointers into it stay valid.
 */
#include "content/levels/levels.h"

#include "content/levels/builders.h"
#include "engine/core/assets.h"
#include "engine/core/text.h"
#include "engine/render/texture.h"
#include "engine/scene/head_start.h"

namespace content {

using namespace engine;
using game::CompetitionType;
using game::Scenes;

namespace {

constexpr Color kBlankCard = Color::Hex(0x4C6FA5);

// The order counts: NextDrive looks for the next solo level below the current entry and, when
// there is none, goes back to the first, so moving a row changes where a win leads. Rows that
// leave out kind, online or mode take the defaults of LevelInfo.
const LevelInfo kLevels[]{
    // Stunts
    {.scene = Scenes::Crash, .build = BuildCrash, .card = {{-20, 3, -9}, {-31, 5, 20}, Place{{-30, 0, 3}, 5}}},
    {.scene = Scenes::Big_Tramplin,
     .build = BuildBigTramplin,
     .card = {{13, 50, 22}, {-14, 46, -20}, Place{{5, 51, 14}}}},
    {.scene = Scenes::ShortSandBox,
     .build = BuildShortSandBox,
     .card = {{5, 2.2f, -67}, {-3, 5, -30}, Place{{-1, 0, -58}, 10}}},
    {.scene = Scenes::LongSandBoxTop,
     .build = BuildLongSandBoxTop,
     .card = {{-4, 1.2f, -70}, {0, 16, 0}, Place{{0, 0, -61}}, 60}},
    {.scene = Scenes::LongSandboxDown,
     .build = BuildLongSandboxDown,
     .card = {{18, 100, 381}, {22, 97, 420}, Place{{24, 95, 393}}}},
    {.scene = Scenes::Plane, .build = BuildPlane, .card = {{12, 185, 30}, {0, 190, -8}, Place{{3, 186, 19}}}},
    {.scene = Scenes::DriftTrack,
     .build = BuildDriftTrack,
     .card = {{-4, 1.6f, 46}, {12, 9, 110}, Place{{1, 0, 55}, 55}}},

    // Trials
    {.scene = Scenes::Tranp,
     .build = BuildTranp,
     .card = {.eye = {-1.6f, 33.6f, 199},
              .target = {-1, 18, 330},
              .car = Place{{0.9f, 30.8f, 208}, 340},
              .fieldOfView = 52}},

    // Battles
    {.scene = Scenes::Arena,
     .build = BuildArena,
     .kind = LevelKind::Wheel,
     .online = true,
     .card = {.eye = {-9, 3.2f, -16},
              .target = {6, 11, 60},
              .car = Place{{-4.4f, 0, -6}, 215},
              .fieldOfView = 56,
              .model = "Supra"}},
    {.scene = Scenes::WAR,
     .build = BuildWar,
     .kind = LevelKind::Wheel,
     .online = true,
     .card = {.eye = {12, 4.6f, -6},
              .target = {-8, 12, 50},
              .car = Place{{5, 2, 2}, 125},
              .fieldOfView = 58,
              .model = "RAM"}},
    {.scene = Scenes::Gift,
     .build = BuildGift,
     .kind = LevelKind::Event,
     .mode = CompetitionType::CollectItems,
     .card = {.eye = {2, 3, -32},
              .target = {10, 13, 60},
              .car = Place{{5.5f, 0, -22.5f}, 230},
              .fieldOfView = 56,
              .model = "vaz2109"}},
    {.scene = Scenes::BlockBattle,
     .build = BuildBlockBattle,
     .kind = LevelKind::Event,
     .mode = CompetitionType::FirstReachTarget,
     .card = {.eye = {119, 5.5f, 58}, .target = {40, 2, 170}, .car = Place{{109, 0, 68}, 165}, .fieldOfView = 56}},

    // Battles with hazards
    {.scene = Scenes::BlockPress,
     .build = BuildBlockPress,
     .kind = LevelKind::Wheel,
     .online = true,
     .card = {.eye = {-17, 2.6f, 3},
              .target = {4, 9, 60},
              .car = Place{{-15.2f, 0, 11.5f}, 215},
              .fieldOfView = 56,
              .seconds = 16.2f}},
    {.scene = Scenes::Halloween,
     .build = BuildHalloween,
     .kind = LevelKind::Event,
     .mode = CompetitionType::Halloween,
     .card = {.eye = {-5, 2.6f, -48}, .target = {6, 9, 0}, .car = Place{{-5, 0, -38}, 140}, .fieldOfView = 56}},
};

// The result has the size kLevelCardSize in either case: a picture that can't be decoded or has
// another size is replaced by a plain card, not scaled. LevelCard counts on this, as it gives the
// texture that size separately.
Bitmap ReadCard(const std::string& file) {
    const std::string bytes = ReadFile(Assets::Folder() / file).value_or("");
    const std::optional<Bitmap> picture =
        Bitmap::Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    // The size is read only once a picture is known to exist, since && stops at an empty optional.
    const bool fits = picture && IVec2{picture->Width(), picture->Height()} == kLevelCardSize;
    return fits ? *picture : Bitmap{kLevelCardSize.x, kLevelCardSize.y, kBlankCard};
}

}  // namespace

std::span<const LevelInfo> Levels() { return kLevels; }

const LevelInfo* FindLevel(std::string_view name) {
    const auto found =
        std::ranges::find_if(kLevels, [&](const LevelInfo& level) { return EqualsIgnoringCase(level.Name(), name); });
    // An unknown name gives a null pointer. Otherwise the result points into the table itself,
    // which lets NextDrive step from it to the entry that follows.
    return found == std::end(kLevels) ? nullptr : found;
}

ui::SpritePtr LevelCard(const LevelInfo& level) {
    // The file name is copied into the lambda, so the reading doesn't depend on `level` still
    // being there.
    const auto read = HeadStart::Give([file = level.CardFile()] { return ReadCard(file); });
    return ui::MakeSprite(std::make_shared<Texture>(kLevelCardSize.x, kLevelCardSize.y, read), level.Name());
}

}  // namespace content
