#include "harness/Process.h"

#include <gtest/gtest.h>

namespace
{

// The engine starts once in a process, so each test needs its own. ctest sees to that; this does it for whoever runs
// the executable by hand.
class ProcessForEachTest : public testing::EmptyTestEventListener
{
    void OnTestProgramStart(const testing::UnitTest& tests) override
    {
        if (tests.test_to_run_count() <= 1)
            return;

        int failed = 0;
        for (int s = 0; s < tests.total_test_suite_count(); ++s)
        {
            const testing::TestSuite& suite = *tests.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t)
            {
                const std::string filter =
                    std::string("--gtest_filter=") + suite.name() + '.' + suite.GetTestInfo(t)->name();
                if (suite.GetTestInfo(t)->should_run() && pellmoor::Process({"/proc/self/exe", filter}).Wait() != 0)
                    ++failed;
            }
        }
        std::printf("%d passed, %d failed\n", tests.test_to_run_count() - failed, failed);
        std::exit(failed == 0 ? 0 : 1);
    }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ProcessForEachTest);
    return RUN_ALL_TESTS();
}
