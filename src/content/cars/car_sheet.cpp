/*
 * Reads the car sheets from JSON and keeps them for the life of the program. The index file gives
 * the names and their order; each named file becomes one sheet, with its model behind a function
 * that the icon, the silhouette and later users share. The first call to CarSheets does all the
 * reading, and lookups by name go through the same list, so a broken sheet makes either of them
 * throw.
 */
#include "content/cars/car_sheet.h"

#include <nlohmann/json.hpp>

#include "content/cars/car_icons.h"
#include "engine/core/assets.h"
#include "engine/scene/head_start.h"

namespace content {
namespace {

using namespace engine;
using namespace game;
using Json = nlohmann::json;

// Matches the whole name, case included; anything else throws instead of falling back to a
// default.
template <typename Enum>
Enum Choice(const Json& name, std::span<const EnumName<Enum>> choices) {
    const auto found = std::ranges::find(choices, name.get<std::string>(), &EnumName<Enum>::name);
    if (found == choices.end()) throw std::invalid_argument("unknown choice " + name.dump());
    return found->value;
}

constexpr EnumName<Drive> kDrives[]{{Drive::Front, "Front"}, {Drive::Rear, "Rear"}, {Drive::All, "All"}};
constexpr EnumName<EngineVoice> kVoices[]{{EngineVoice::Four, "Four"},
                                          {EngineVoice::Six, "Six"},
                                          {EngineVoice::Eight, "Eight"},
                                          {EngineVoice::Diesel, "Diesel"},
                                          {EngineVoice::Electric, "Electric"}};

CarSheet Read(const Json& json) {
    // `built` is a shared pointer because this function is copied into the sheet and both sprites:
    // whichever copy is called first fills it, and the others return the same model. The reference
    // stays good while one of the copies lives.
    const auto model = [build = HeadStart::Give([look = json.at("look")] { return BuildCarModel(look); }),
                        built = std::make_shared<std::optional<CarModel>>()]() -> const CarModel& {
        if (!*built) *built = build();
        return **built;
    };
    const Json &shop = json.at("shop"), &engine = json.at("engine"), &gearbox = json.at("gearbox");
    const Json &chassis = json.at("chassis"), &damage = json.at("damage");
    return {
        .data = std::make_shared<CarSO>(CarSO{
            .name = json.at("asset"),
            .title = json.at("title"),
            .AssetName = json.at("asset"),
            .TypeCar = Choice(json.at("type"), NamesOf(TypeCar{})),
            .AssesType = Choice(shop.at("access"), NamesOf(AccessType{})),
            .Currency = Choice(shop.at("currency"), NamesOf(Currency{})),
            .Icon = CarIcon(model),
            .SilhuetteIcon = CarSilhouette(model),
            .Price = shop.at("price"),
        }),
        .voice = Choice<EngineVoice>(engine.at("voice"), kVoices),
        .torque = engine.at("torque"),
        .maxRpm = engine.at("maxRpm"),
        .turbo = engine.at("turbo"),
        .gears = gearbox.at("gears"),
        .mainRatio = gearbox.at("mainRatio"),
        .drive = Choice<Drive>(gearbox.at("drive"), kDrives),
        .mass = chassis.at("mass"),
        .grip = chassis.at("grip"),
        .deformationStrength = damage.at("deformationStrength"),
        .deformationDamageMultiplyer = damage.at("deformationDamageMultiplyer"),
        .skins = CarSkins(json.at("look")),
        .model = model,
    };
}

std::vector<CarSheet> ReadAll() {
    std::vector<CarSheet> sheets;
    for (const Json& name : Json::parse(Assets::Read("cars/index.json"))) {
        const std::string file = fmt::format("cars/{}.json", name.get<std::string>());
        // A missing key or an unknown choice doesn't say which sheet it was found in, so the path
        // is put in front.
        try {
            sheets.push_back(Read(Json::parse(Assets::Read(file))));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
        }
    }
    return sheets;
}

}  // namespace

const std::vector<CarSheet>& CarSheets() {
    // Not changed once read, so references to its sheets stay valid; CarTemplate uses their
    // addresses as keys. If reading throws, the next call tries again.
    static const std::vector<CarSheet> sheets = ReadAll();
    return sheets;
}

const CarSheet& CarSheetOf(std::string_view assetName) {
    for (const CarSheet& sheet : CarSheets()) {
        if (sheet.data->AssetName == assetName) return sheet;
    }
    throw std::invalid_argument(fmt::format("there is no car \"{}\"", assetName));
}

}  // namespace content
