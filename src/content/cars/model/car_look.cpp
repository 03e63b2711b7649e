/*
 * Builds a car's look from its JSON, laid over the defaults of the style it names. Entries merges
 * the layers into one object, and each successful Take removes the entry it has read. ReadCarLook
 * runs both readers over the same Entries and ends with ExpectNoMore, so a key that no reader
 * asked for is refused just as a missing one is. A failure leaves as an exception, so no
 * half-filled look is returned.
 */
#include "content/cars/model/car_look.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"

using namespace engine;
using nlohmann::json;

namespace content {

namespace {

/// Hands out the entries of a look one by one, so that a misspelt one is left over at the end.
class Entries {
public:
    explicit Entries(const json& look) {
        // Parsed for the first look and kept, so later looks do not read the file again.
        static const json styles = json::parse(Assets::Read("car_styles.json"));
        const std::string style = look.value("style", "");
        if (!styles.contains(style)) throw std::runtime_error(fmt::format("There is no car style \"{}\"", style));
        // Later layers win key by key: with a width of 1.7 under "any", 1.8 in the style and 1.75
        // in the look, 1.75 remains. A misspelt key replaces nothing and stays beside the right
        // one until ExpectNoMore finds it.
        _left = styles.at("any");
        _left.update(styles.at(style));
        _left.update(look);
        // No Take asks for the style's name, so ExpectNoMore would refuse it if it stayed.
        _left.erase("style");
    }

    template <typename T>
    void Take(const char* key, T& value) {
        // A missing key and a value of the wrong type both throw a json::exception, which Refuse
        // replaces with an error that names the key.
        try {
            _left.at(key).get_to(value);
        } catch (const json::exception&) {
            Refuse(key);
        }
        _left.erase(key);
    }

    // The optional overload lets an empty text pass as no colour; here that is refused as well.
    void Take(const char* key, Color& value) {
        std::optional<Color> color;
        Take(key, color);
        if (!color) Refuse(key);
        value = *color;
    }

    /// An empty text is no colour.
    void Take(const char* key, std::optional<Color>& value) {
        std::string text;
        Take(key, text);
        value = Color::Parse(text);
        if (!value && !text.empty()) Refuse(key);
    }

    /// `names` are in the order of the enum's values.
    template <typename Enum>
    void Take(const char* key, Enum& value, const std::vector<std::string_view>& names) {
        std::string text;
        Take(key, text);
        const auto found = std::ranges::find(names, text);
        if (found == names.end()) Refuse(key);
        // The position in the list becomes the value: "hatch" in {"boot", "hatch", "bed"} is 1,
        // CarBack::Hatch. Whoever reorders an enum must reorder its list too, as the compiler
        // cannot notice a mismatch.
        value = static_cast<Enum>(found - names.begin());
    }

    // Call it after the last Take, or entries still waiting to be read count as unknown.
    void ExpectNoMore() const {
        if (!_left.empty()) Refuse(_left.begin().key());
    }

private:
    [[noreturn]] static void Refuse(std::string_view key) {
        throw std::runtime_error(fmt::format("The entry \"{}\" of a car's look is unknown, missing or malformed", key));
    }

    json _left;
};

void ReadProportions(Entries& entries, CarLook& look) {
    // A new float needs a row here as well as its entry in the styles; without the row that entry
    // is left over and the look is refused.
    static constexpr std::pair<const char*, float CarLook::*> kNumbers[] = {
        {"wheelbase", &CarLook::wheelbase},
        {"frontOverhang", &CarLook::frontOverhang},
        {"rearOverhang", &CarLook::rearOverhang},
        {"width", &CarLook::width},
        {"sill", &CarLook::sill},
        {"bumperTop", &CarLook::bumperTop},
        {"nose", &CarLook::nose},
        {"waist", &CarLook::waist},
        {"rearWaist", &CarLook::rearWaist},
        {"step", &CarLook::step},
        {"tail", &CarLook::tail},
        {"roundness", &CarLook::roundness},
        {"noseLean", &CarLook::noseLean},
        {"tailLean", &CarLook::tailLean},
        {"cowl", &CarLook::cowl},
        {"deck", &CarLook::deck},
        {"roof", &CarLook::roof},
        {"roofFall", &CarLook::roofFall},
        {"roofWidth", &CarLook::roofWidth},
        {"screenRun", &CarLook::screenRun},
        {"rearScreenRun", &CarLook::rearScreenRun},
        {"door", &CarLook::door},
        {"rearPillar", &CarLook::rearPillar},
        {"wheelRadius", &CarLook::wheelRadius},
        {"wheelWidth", &CarLook::wheelWidth},
        {"flare", &CarLook::flare},
        {"rimSize", &CarLook::rimSize},
        {"grilleWidth", &CarLook::grilleWidth},
    };
    for (const auto& [key, member] : kNumbers) entries.Take(key, look.*member);
    entries.Take("rearAxles", look.rearAxles);
    entries.Take("rearWindows", look.rearWindows);
    entries.Take("rearDoors", look.rearDoors);
    entries.Take("back", look.back, {"boot", "hatch", "bed"});
}

void ReadDress(Entries& entries, CarLook& look) {
    const std::vector<std::string_view> trims = {"paint", "black", "chrome"};
    const std::vector<std::string_view> lamps = {"square", "round", "twin", "slant", "bar", "tall"};
    entries.Take("arches", look.arches, trims);
    entries.Take("rims", look.rims, {"steel", "spokes", "disc", "off-road"});
    entries.Take("spokes", look.spokes);
    entries.Take("rimColor", look.rimColor);
    entries.Take("whiteWalls", look.whiteWalls);
    entries.Take("paint", look.paint);
    // This colour may be empty, since its field is optional, but the entry itself must be present.
    entries.Take("roofColor", look.roofColor);
    entries.Take("seats", look.seats);
    entries.Take("bumpers", look.bumpers, trims);
    entries.Take("brightwork", look.brightwork, trims);
    entries.Take("headLamps", look.headLamps, lamps);
    entries.Take("tailLamps", look.tailLamps, lamps);
    entries.Take("grille", look.grille, {"none", "slats", "bars", "mouth"});
    entries.Take("exhausts", look.exhausts);
    entries.Take("extras", look.extras);
    entries.Take("skins", look.skins);
}

}  // namespace

CarLook ReadCarLook(const json& look) {
    Entries entries(look);
    CarLook result{};
    ReadProportions(entries, result);
    ReadDress(entries, result);
    entries.ExpectNoMore();
    return result;
}

}  // namespace content
