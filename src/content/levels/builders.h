#pragma once

#include "engine/scene/scene.h"

/// One for each row of the level table, each in a file of its own.
namespace content {

void BuildArena(engine::Scene& scene);
void BuildWar(engine::Scene& scene);
void BuildBlockPress(engine::Scene& scene);
void BuildBlockBattle(engine::Scene& scene);
void BuildGift(engine::Scene& scene);
void BuildHalloween(engine::Scene& scene);

void BuildTranp(engine::Scene& scene);
void BuildCrash(engine::Scene& scene);
void BuildBigTramplin(engine::Scene& scene);
void BuildShortSandBox(engine::Scene& scene);
void BuildLongSandBoxTop(engine::Scene& scene);
void BuildLongSandboxDown(engine::Scene& scene);
void BuildPlane(engine::Scene& scene);
void BuildDriftTrack(engine::Scene& scene);

}  // namespace content
