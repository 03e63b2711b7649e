#pragma once

#include <vector>

#include "content/cars/model/car_look.h"

namespace content {

/// Places along a line, in the order that a surface is to be cut at.
using Cuts = std::vector<float>;

/// `count` equal steps from one value to the other, both included.
Cuts Steps(float from, float to, int count);
/// 0, 1, 2...: for a surface that looks its rows up in a list.
Cuts Rows(size_t count);

/// The surfaces of a car's right half, as functions; panels, lamps and trim are all cut from them, and so fit together.
///
/// Seen from above the body is a rectangle, the core, ringed by a shoulder. The core is the bonnet, the cabin and the
/// boot; the wall hangs from the shoulder's outer edge. That plain plan is then bent into the car's curves.
///
/// A place on the wall is a `station`, metres round the plan from the middle of the nose, and a `level`: -1 at the
/// sill, 0 at the top of the bumpers, 1 at the shoulder. `across` runs from 0 on the centre line to 1 at the core's
/// edge.
class CarShape {
public:
    /// A line up the side of the cabin, by its z at the waist and at the roof.
    struct Upright {
        float foot;
        float head;
    };

    explicit CarShape(const CarLook& look);

    const CarLook& look;
    // Places along z, from the front back.
    const float front, frontAxle, cowl, roofFront, doorBack, roofBack, cabinBack, rearAxle, rear;
    const float coreHalfWidth;
    const float archRadius;

    std::vector<float> Axles() const;
    float CoreFront() const;
    float CoreRear() const;
    float DoorFront() const;
    /// The x of the inner wall of the wheel wells.
    float WellX() const { return look.width / 2 - look.wheelWidth - 0.12f; }
    float ArchTop() const { return look.wheelRadius + archRadius; }
    /// The height of the arch over `z`; 0 where there is none.
    float ArchAt(float z) const;
    /// The height of the wall's upper edge.
    float WaistAt(float z) const;
    float HalfWidthAt(float z) const;

    /// The stations of a place along the side, and of one so far round from the middle of the tail.
    float SideStation(float z) const;
    float TailStation(float x) const { return _lastStation - x; }
    float ZOf(float station) const { return PlanAt(station, 1).y; }
    float LevelOf(float station, float y) const;
    /// The cuts of the wall between two stations, those two included.
    Cuts Stations(float from, float to) const;
    /// The same for the core, from the back forward.
    Cuts CoreCuts(float back, float front) const;
    /// The cuts of the wall between two levels, those two included.
    Cuts Levels(float from, float to) const;

    /// `out` lifts the point off the surface, in metres.
    engine::Vec3 Wall(float station, float level, float out = 0) const;
    /// `inward` runs from 0 at the wall to 1 at the core.
    engine::Vec3 Shoulder(float station, float inward) const;
    engine::Vec3 Deck(float z, float across) const;
    engine::Vec3 Roof(float z, float across) const;
    /// The cabin's skin between the waist (`up` 0) and the roof (1).
    engine::Vec3 Cabin(const Upright& upright, float across, float up) const;
    engine::Vec3 Windscreen(float across, float up) const { return Cabin({cowl, roofFront}, across, up); }
    engine::Vec3 RearScreen(float across, float up) const { return Cabin({cabinBack, roofBack}, across, up); }

private:
    /// x and z before bending, on the ring that far from the core (0) to the wall (1).
    engine::Vec2 PlanAt(float station, float ring) const;
    engine::Vec3 Bend(engine::Vec2 plan, float level, float lift) const;
    /// 0 between the outer ends of the arches, 1 at the nose and the tail.
    float Overhang(float z) const;
    void CutStations();

    float _lastStation;
    Cuts _stations;
};

}  // namespace content
