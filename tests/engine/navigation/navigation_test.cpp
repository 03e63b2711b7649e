/*
 * Walks an agent over meshes built from cube floors and terrain, changing the ground or the
 * builder's box while the world runs. The fixture supplies one builder and one agent; tests add
 * ground, steer the agent, and let time pass so the mesh can follow.
 */
#include <gtest/gtest.h>

#include "engine/core/terrain_data.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "tests/support/frames.h"
#include "tests/support/plain_car.h"

using namespace engine;
using namespace test;

namespace {

class Navigation : public testing::Test {
protected:
    Navigation() { _agent.speed = 15; }

    // Makes 7 by 7 cubes, each 10 wide, so the floor reaches 35 from the centre and index 24 = 3·7
    // + 3 is the middle cube.
    void AddCubes() {
        _cubes = AddCubeFloor(7, 10);
        for (SceneObject* cube : _cubes) cube->Add<NavMeshSource>();
    }
    Vec3 AgentPosition() const { return _agent.Object().Position(); }
    // Sets the destination and runs until the agent is within 0.6 of it or the limit of 10 is
    // reached. The watch runs before each distance check, so it also sees the last position.
    bool Reaches(Vec3 goal, const std::function<void()>& watch = [] {}) {
        _agent.SetDestination(goal);
        return RunUntil([&] { return watch(), Distance(AgentPosition(), goal) < 0.6f; }, 10);
    }

    NavMeshBuilder& _builder = World::Create("Builder").Add<NavMeshBuilder>();
    NavAgent& _agent = World::Create("Agent").Add<NavAgent>();
    std::vector<SceneObject*> _cubes;
};

}  // namespace

TEST_F(Navigation, AnAgentWalksRoundAHoleThatOpensInFrontOfIt) {
    AddCubes();
    ASSERT_TRUE(_agent.Warp({0, 1, -30}));
    _agent.SetDestination({0, 0, 30});
    RunSeconds(1);
    EXPECT_NEAR(AgentPosition().x, 0, 0.01f);
    EXPECT_NEAR(Length(_agent.Velocity()), 15, 0.1f);

    _cubes[24]->Get<NavMeshSource>()->SetEnabled(false);
    // The middle cube covers 5 to either side, so one of the two coordinates must stay beyond 5
    // all the way round the hole.
    EXPECT_TRUE(
        Reaches({0, 0, 30}, [&] { ASSERT_GT(std::max(std::abs(AgentPosition().x), std::abs(AgentPosition().z)), 5); }));

    _cubes[24]->Get<NavMeshSource>()->SetEnabled(true);
    EXPECT_TRUE(Reaches({}));
}

TEST_F(Navigation, TheMeshFollowsItsBoxAndItsSources) {
    AddCubes();
    // The floor ends at 35 but the mesh stops about 2 short of the edge, which puts the nearest
    // point at 33.
    EXPECT_NEAR(NavMesh::NearestPoint({36, 0, 0}, 5).value().x, 33, 0.6f);
    EXPECT_FALSE(NavMesh::NearestPoint({45, 0, 0}, 5));

    _agent.Warp({32, 0, 0});
    // The box now ends at 20, so both the outer edge and the missing middle cube must show in the
    // mesh.
    _builder.size = {40, 20, 40};
    _cubes[24]->Move({0, -40, 0});
    RunSeconds(0.5);
    EXPECT_NEAR(NavMesh::NearestPoint({23, 0, 0}, 5).value().x, 20, 0.6f);
    EXPECT_FALSE(NavMesh::NearestPoint({}, 5));
    // The agent was put at 32, beyond the new edge at 20, and must still count as on the mesh.
    EXPECT_TRUE(_agent.IsOnNavMesh());

    _builder.size = {400, 20, 400};
    RunSeconds(2);
    EXPECT_TRUE(NavMesh::NearestPoint({30, 0, 30}, 1));
}

TEST_F(Navigation, AnAgentAvoidsWallsOnTerrainAndWaitsWhileStopped) {
    const auto land = std::make_shared<TerrainData>(70, 70, 8);
    // Samples are 10 apart and rise by 1 per row along z, so the ground is 1.5 high at z = -20 and
    // 5.5 at z = 20, as used below.
    for (int i = 0; i < 64; ++i) land->SetHeight(i % 8, i / 8, static_cast<float>(i / 8));
    SceneObject& level = World::Create("Level");
    level.AddChild("Land", {-35, 0, -35}).Add<TerrainCollider>(land);
    level.AddChild("Wall", {0, 4, 0}).Add<BoxCollider>(Vec3{30, 6, 1});
    // The source sits on the parent and must take in the colliders of its children.
    level.Add<NavMeshSource>();

    _agent.Warp({0, 1.5f, -20});
    _agent.SetDestination({0, 5.5f, 20});
    _agent.SetStopped(true);
    RunSeconds(1);
    EXPECT_NEAR(AgentPosition().z, -20, 0.01f);

    _agent.SetStopped(false);
    float widest = 0;
    EXPECT_TRUE(Reaches({0, 5.5f, 20}, [&] { widest = std::max(widest, std::abs(AgentPosition().x)); }));
    // The wall ends at 15 on either side, so going round it takes the agent past 16.
    EXPECT_GT(widest, 16);
}

TEST_F(Navigation, AnAgentGetsAsNearAsItCanAndStandsStillOffTheMesh) {
    AddCubes();
    // The goal lies off the floor, so the agent fails to reach it but must end at the nearest
    // edge.
    EXPECT_FALSE(Reaches({70, 0, 0}));
    EXPECT_NEAR(AgentPosition().x, 33, 0.6f);

    // A warp off the mesh reports failure yet still moves the agent, which then stays exactly
    // there.
    EXPECT_FALSE(_agent.Warp({150, 0, 0}));
    EXPECT_FALSE(_agent.IsOnNavMesh());
    RunSeconds(1);
    EXPECT_EQ(AgentPosition(), Vec3(150, 0, 0));
}
