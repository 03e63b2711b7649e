#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/color.h"

namespace content {

enum class CarBack { Boot, Hatch, Bed };
enum class CarTrim { Paint, Black, Chrome };
enum class LampShape { Square, Round, Twin, Slant, Bar, Tall };
enum class GrilleKind { None, Slats, Bars, Mouth };
enum class RimKind { Steel, Spokes, Disc, OffRoad };

/// The "look" of a car's sheet: the numbers of its style in assets/car_styles.json, and over them its own. Lengths are
/// in metres, and heights from the ground.
struct CarLook {
    // The plan.
    float wheelbase;
    float frontOverhang;
    float rearOverhang;
    float width;
    int rearAxles;

    // The heights of the body's sides, from the bottom up and from the front back.
    float sill;
    float bumperTop;
    float nose;
    float waist;      ///< At the windscreen.
    float rearWaist;  ///< At the back of the cabin.
    float step;       ///< How far the sides drop behind the cabin, as on a lorry.
    float tail;

    float roundness;  ///< From 0, folded from flat sheet, to 1, a pebble.
    float noseLean;   ///< How far the top of the nose lies behind the bumper; negative juts out.
    float tailLean;

    // The cabin.
    float cowl;       ///< From the front axle back to the foot of the windscreen.
    float deck;       ///< From the foot of the rear window to the tail.
    float roof;       ///< Its height.
    float roofFall;   ///< How much lower it is at the back.
    float roofWidth;  ///< As a share of the cabin's at the waist.
    float screenRun;  ///< How far the windscreen leans back.
    float rearScreenRun;
    float door;        ///< The length of its window.
    float rearPillar;  ///< Its width.
    int rearWindows;   ///< On each side, behind the door.
    bool rearDoors;
    CarBack back;

    // Wheels.
    float wheelRadius;
    float wheelWidth;
    float flare;  ///< How far the arches stand out.
    CarTrim arches;
    RimKind rims;
    float rimSize;  ///< As a share of the wheel.
    int spokes;
    engine::Color rimColor;
    bool whiteWalls;

    // Dress.
    engine::Color paint;
    std::optional<engine::Color> roofColor;
    engine::Color seats;
    CarTrim bumpers;
    CarTrim brightwork;  ///< Window frames, the grille's frame, handles and mirrors.
    LampShape headLamps;
    LampShape tailLamps;
    GrilleKind grille;
    float grilleWidth;  ///< As a share of the nose.
    int exhausts;
    std::vector<std::string> extras;
    std::vector<std::string> skins;
};

/// Throws std::runtime_error, naming the entry, for one that is unknown, missing or malformed.
CarLook ReadCarLook(const nlohmann::json& look);

}  // namespace content
