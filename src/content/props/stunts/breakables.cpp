/*
 * Builds things that change when a car enters the trigger around them. AddTripwire makes a rig
 * with that trigger, the pieces become its children, and a game component on the same rig holds
 * the settings for what follows.
 */
#include "content/props/stunts/breakables.h"

#include "content/props/clutter.h"
#include "content/props/stunts/zones.h"
#include "engine/physics/physics.h"
#include "engine/render/noise.h"
#include "game/battle/effects/small_effects.h"
#include "game/event_scenes/props/breakables.h"

namespace content {

using namespace engine;

namespace {

/// Deep enough that the fastest car is inside for a step before it touches anything.
SceneObject& AddTripwire(const Scenery& scenery, std::string name, const Place& place, const Vec2& face) {
    SceneObject& rig = AddRig(scenery.Loose(), std::move(name), place);
    // Raised by half its height so that it stands on the ground, and centred on the pile, with 1.7
    // m to each side.
    rig.Add<BoxCollider>(Vec3{face, 3.4f}, kUp * face.y / 2.f).SetTrigger(true);
    return rig;
}

}  // namespace

void AddBreakableWall(const Scenery& scenery, const Place& place, int columns, int rows, const Color& color) {
    constexpr Vec3 kBlock{1.5f, 0.75f, 0.6f};
    SceneObject& wall = AddTripwire(scenery, "BreakableWall", place, {kBlock.x * columns, kBlock.y * rows});
    auto& destruction = wall.Add<game::Destruction>();
    PropBuilder whole;
    for (int row = 0; row < rows; ++row) {
        // Odd rows have one block fewer, which shifts them by half a block: with six columns, row
        // 0 runs from -3.75 to 3.75 and row 1 from -3 to 3.
        const float reach = (columns - 1 - row % 2) * kBlock.x / 2, height = (row + 0.5f) * kBlock.y;
        for (int i = 0; const Place& at : Row(columns - row % 2, {-reach, height, 0}, {reach, height, 0})) {
            // Worked out once for both the whole wall and the loose block, so that the swap
            // between them doesn't show.
            const Color shade = color.Shaded(Lerp(0.82f, 1.12f, Hash(i++, row)));
            whole.Of(Surface::Bricks, shade).Box(at.position, kBlock);
            PropBuilder block;
            // One percent smaller, so that neighbours don't touch when they are switched on.
            block.Of(Surface::Bricks, shade).SolidBox({}, kBlock * 0.99f);
            SceneObject& part = AddProp(wall, block.Finish("WallBlock", {.mass = 16, .drawDistance = 150}), at);
            // So that a car shoves the rubble aside, and does not climb it.
            part.Add<game::DynamicBrick>()._physicMaterial = {.friction = 0.3f};
            // The blocks wait switched off while the single mesh stands in for them.
            part.SetActive(false);
            destruction._listParts.emplace_back(part);
        }
    }
    destruction._fullGO = AddProp(wall, whole.Finish("WholeWall"));
}

void AddFloatingCrates(const Scenery& scenery, const Place& place, int rows) {
    constexpr float kSize = 1.3f;
    SceneObject& pile = AddTripwire(scenery, "FloatingCrates", place, Vec2{kSize * rows});
    const Prop crates[]{Crate(kSize, Color::Hex(0xB98CFF)), Crate(kSize, Color::Hex(0x6FD8F0))};
    // The drag is set on the crate's own body, so Crate must make props that have one.
    for (size_t i = 0; const Place& at : Pyramid(rows, Vec2{kSize}))
        AddProp(pile, crates[i++ % 2], at).Get<RigidBody>()->SetDrag(0.7f);
    auto& weightless = pile.Add<game::GravityOff>();
    weightless._gravityOffDelay = 5;
    weightless._velocityScaler = 90;
}

}  // namespace content
