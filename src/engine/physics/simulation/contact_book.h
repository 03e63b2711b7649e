#pragma once

#include <array>
#include <map>
#include <span>

#include "engine/physics/contact.h"

class btDispatcher;
class btManifoldPoint;

namespace engine::simulation {

class Shape;

/// Remembers which colliders touch or overlap, and turns the changes into the components' hooks.
class ContactBook {
public:
    /// After each substep. `shapes` are all that there are, in the order of their ids.
    void RecordContacts(btDispatcher& dispatcher, std::span<Shape* const> shapes);
    /// After the last substep.
    void RecordOverlaps(std::span<Shape* const> shapes);
    /// Raises the step's hooks, in the order of the shapes' ids.
    void Deliver();
    /// Ends a collider's overlaps while there still is a collider to hand to the hooks.
    void EndOverlapsOf(const Collider& collider);

private:
    enum class Phase { Begin, Stay, End };
    static constexpr size_t kMostPoints = 4;

    struct Side {
        Ref<Collider> collider;
        Ref<RigidBody> body;
    };
    struct Point {
        std::array<Vec3, 2> onSide;  ///< In the space of each side's body, or without a body the world's.
        Vec3 normal;                 ///< Into the first side.
    };
    /// Two colliders, the one with the lower id first.
    struct Pair {
        std::array<Side, 2> sides;
        bool isOverlap = false;
        bool hasBegun = false;
        // Of the running step:
        bool isSeen = false;
        bool isAsleep = true;
        Vec3 relativeVelocity;
        Vec3 impulse;
        std::array<Point, kMostPoints> points;
        size_t pointCount = 0;
    };
    using Key = std::pair<int, int>;

    Pair& See(const Shape& first, const Shape& second);
    void Record(const btManifoldPoint& point, const Shape& a, const Shape& b, bool isAsleep);
    static void AddPoint(Pair& pair, const Point& found);
    static void CompletePatch(Pair& pair, size_t side);
    static Contact ContactFor(const Pair& pair, size_t side);
    static void Raise(const Pair& pair, Phase phase);

    std::map<Key, Pair> _pairs;
};

}  // namespace engine::simulation
