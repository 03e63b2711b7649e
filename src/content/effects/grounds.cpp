/*
 * Keeps one shared GroundConfig for each kind of ground and gives it to colliders and to the
 * ground detection. Roads only smoke when tyres slip; loose grounds also raise idle dust, depend
 * on speed and have a stiffness of their own. The configs are made at the first request and then
 * reused, so a change to one reaches every object that has it.
 */
#include "content/effects/grounds.h"

#include "engine/render/particle_system.h"

namespace content {
namespace {

using namespace engine;
using namespace game;

// Copies its arguments into the function, which runs only when a cloud is built.
Template Cloud(std::string name, Color color, float size, float lifetime) {
    return {std::move(name), [=](SceneObject& root) {
                root.Add<ParticleSystem>().settings = {.maxParticles = 240,
                                                       .lifetime = lifetime,
                                                       .size = size,
                                                       .growth = 2.2f,
                                                       .gravity = -2.2f,
                                                       .drag = 1.5f,
                                                       .color = color};
            }};
}

GroundConfigPtr Road(GroundType type) {
    static const Template smoke = Cloud("TyreSmoke", Color::Hex(0xE8E8EC, 0.2f), 1.2f, 1.5f);
    return std::make_shared<GroundConfig>(
        GroundConfig{.Caption = "Asphalt", .GroundType = type, .SlipParticles = smoke});
}

GroundConfigPtr Loose(GroundType type, const std::string& name, uint32_t rgb, float grip) {
    return std::make_shared<GroundConfig>(GroundConfig{
        .Caption = name,
        .GroundType = type,
        .IdleParticles = Cloud(name + "Dust", Color::Hex(rgb, 0.09f), 1.2f, 1),
        .SlipParticles = Cloud(name + "Spray", Color::Hex(rgb, 0.25f), 1.4f, 1.3f),
        .SpeedDependent = true,
        .WheelStiffness = grip,
    });
}

}  // namespace

GroundConfigPtr GroundOf(GroundType type) {
    using enum GroundType;
    // Looked up by the enum's number, so the rows must stand in the order of GroundType's values.
    // A new kind needs its row at the same place.
    static const GroundConfigPtr grounds[] = {
        Road(Default),
        Road(Asphalt),
        Loose(Ground, "Ground", 0x9A9468, 0.85f),
        Loose(Sand, "Sand", 0xE6D09A, 0.68f),
        Loose(Gravel, "Gravel", 0xB5B0A6, 0.78f),
        Loose(Dirt, "Dirt", 0x8A6A48, 0.72f),
        Loose(Desert, "Desert", 0xDDB27C, 0.8f),
    };
    return grounds[static_cast<int>(type)];
}

void SetGround(SceneObject& object, GroundType type) { object.Add<ObjectGroundEntity>().GroundConfig = GroundOf(type); }

void BuildGroundDetection(SceneObject& root) {
    root.Add<GroundDetection>().DefaultGroundConfig = GroundOf(GroundType::Default);
}

}  // namespace content
