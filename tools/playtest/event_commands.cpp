/*
 * Answers two questions about the event scenes: where the disconnected cubes are, and what the
 * arrow points at. Both commands only read the world and run no frames.
 */
#include "engine/scene/world.h"
#include "game/event_scenes/cube_battle/cube_base.h"
#include "game/event_scenes/halloween/pumpkin_spawn.h"
#include "tools/playtest/commands.h"

namespace playtest {

using namespace engine;
using namespace game;

namespace {

Json ToJson(Vec3 vector) { return {vector.x, vector.y, vector.z}; }

void DescribeCubes(const Arguments&, Json& answer) {
    // Set to an empty object first, so that the answer has "cubes" even when none is disconnected.
    Json& cubes = answer["cubes"] = Json::object();
    for (const Ref<CubeBase>& cube : World::FindAll<CubeBase>()) {
        if (cube->IsDisconnected()) cubes[cube->Object().Name()] = ToJson(cube->Object().Position());
    }
}

// An arrow without a target is an error, not an empty answer.
void DescribeArrow(const Arguments&, Json& answer) {
    const auto arrow = World::FindFirst<Vantor::Halloween::ArrowPointer>();
    if (!arrow || !arrow->targetTransfrom) throw std::runtime_error{"no arrow points at anything"};
    answer["target"] = ToJson(arrow->targetTransfrom->Position());
    answer["heading"] = ToJson(arrow->Object().Forward());
}

}  // namespace

void AddEventCommands(Session& session) {
    session.AddCommand("cubes", DescribeCubes);
    session.AddCommand("arrow", DescribeArrow);
}

}  // namespace playtest
