// The program's exit status: the code given to Quit, whether the event loop
// was running or not yet, and a failure status with its reason when the run
// ends before its loop.
#include <gtest/gtest.h>
#include <QProcess>

namespace {
struct Ending {
  const char* name;
  QStringList arguments;
  int status;
  const char* errorOutput;  // a part of what standard error says
};

class ProgramRunTest : public ::testing::TestWithParam<Ending> {};

TEST_P(ProgramRunTest, EndsWithTheStatusItWasGiven) {
  QProcess probe;
  probe.start(PROGRAM_RUN_PROBE, GetParam().arguments);
  ASSERT_TRUE(probe.waitForFinished(60000)) << "the run did not end";
  EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(probe.exitCode(), GetParam().status);
  EXPECT_TRUE(probe.readAllStandardError().contains(GetParam().errorOutput));
}

INSTANTIATE_TEST_SUITE_P(
    Endings, ProgramRunTest,
    ::testing::Values(Ending{"QuitInTheLoop", {"quit-in-loop", "3"}, 3, ""},
                      Ending{"QuitWithNoError", {"quit-in-loop", "0"}, 0, ""},
                      Ending{"QuitBeforeTheLoop", {"quit-before", "4"}, 4, ""},
                      Ending{"FailedStart", {"fail"}, EXIT_FAILURE, "ProgramRunProbe: the probe showed no window"}),
    [](const auto& row) { return std::string(row.param.name); });
}  // namespace
