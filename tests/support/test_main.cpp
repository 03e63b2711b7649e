#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "engine/scene/frame_loop.h"
#include "tests/support/child_process.h"

namespace {

/// The game's state is static, so a test needs a process to itself. CTest sees to that; this does when a test program
/// is run by hand with several tests chosen.
class OneProcessEach : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& tests) override {
        if (tests.test_to_run_count() <= 1) return;
        int failed = 0;
        for (int s = 0; s < tests.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *tests.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                if (suite.GetTestInfo(t)->should_run()) failed += !Passes(*suite.GetTestInfo(t));
            }
        }
        fmt::print("{} passed, {} failed\n", tests.test_to_run_count() - failed, failed);
        std::exit(failed ? EXIT_FAILURE : EXIT_SUCCESS);
    }

    static bool Passes(const testing::TestInfo& test) {
        const std::string name = fmt::format("{}.{}", test.test_suite_name(), test.name());
        const test::ChildProcess::Result run = test::ChildProcess::Run(
            {std::filesystem::read_symlink("/proc/self/exe"), "--gtest_brief=1", "--gtest_filter=" + name});
        if (run.status != 0) fmt::print("{}FAILED {} (status {})\n\n", run.output, name, run.status);
        return run.status == 0;
    }

    void OnTestEnd(const testing::TestInfo&) override { engine::FrameLoop::Shutdown(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneProcessEach);
    return RUN_ALL_TESTS();
}
