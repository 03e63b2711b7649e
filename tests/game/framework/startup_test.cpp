#include <gmock/gmock.h>

#include "game/framework/localization/fonts_controller.h"
#include "game/game_shell/loading/loading_screen.h"
#include "tests/support/running_game.h"

namespace game {
namespace {

using testing::Each;
using testing::SizeIs;

class Startup : public test::RunningGame {};

TEST_F(Startup, WithTheStartUpSwitchOffOnlyTheEntriesThatIgnoreItRun) {
    Launch({"project.static_awake_initialization=false"});
    test::RunSeconds(3);
    EXPECT_EQ(engine::World::ActiveScene().Name(), "InitScene") << "the scene loader never started";
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
    // The pause manager, the scene loader, localisation, the bundle manager and its languages, the adverts, the banner
    // rules and the tweens' pause.
    EXPECT_THAT(log.errors, SizeIs(8));
    EXPECT_THAT(log.errors, Each(testing::HasSubstr("by Qel Settings.")));
    using engine::Inactive;
    EXPECT_TRUE(engine::World::FindFirst<LoadingScreen>(Inactive::Include));
    EXPECT_TRUE(engine::World::FindFirst<FontsController>(Inactive::Include));
}

}  // namespace
}  // namespace game
