// The physics scenario commands refuse bad use with a clear line: exit 2 for a script fault,
// 1 for a failed expectation.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "app/run_truckgame.h"

namespace {

struct CommandCase {
    const char* script;  // after "load Yard"
    int status;
    const char* output;  // a part of the transcript
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.script; }

class PhysicsCommands : public ::testing::TestWithParam<CommandCase> {};

TEST_P(PhysicsCommands, SayWhatIsWrong) {
    const CommandCase& c = GetParam();
    // One script at a time per process; test processes may run side by side.
    const auto file = std::filesystem::temp_directory_path() / ("physics_commands_" + std::to_string(::getpid()) + ".scn");
    std::ofstream(file) << "load Yard\n" << c.script << "\n";
    const auto result = app_test::runTruckgame(
        {"--assets", std::string(TRUCK_SOURCE_DIR) + "/tests/assets/physics", "scenario", file.string()});
    std::filesystem::remove(file);
    EXPECT_EQ(result.status, c.status) << result.output;
    EXPECT_NE(result.output.find(c.output), std::string::npos) << result.output;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PhysicsCommands,
    ::testing::Values(
        CommandCase{"trigger hover Zone Cart", 2, "trigger: expected enter, stay or exit, found \"hover\""},
        CommandCase{"trigger enter Zone Truck", 2, "trigger: \"Truck\" has no collider"},
        CommandCase{"trigger enter Nowhere Cart", 2, "Nowhere"},
        CommandCase{"place Cart 1 2", 2, "usage: place TARGET X Y Z | place TARGET at TARGET2"},
        CommandCase{"place Cart near Zone", 2, "usage: place TARGET X Y Z"},
        CommandCase{"expect position Cart 1 0 0", 1, "expected Cart at (1, 0, 0) within 0.001, found (0.0000, 0.0000, -20.0000)"},
        CommandCase{"trigger enter Loader Cart 3", 0, "trigger: \"Loader\" is inactive, 2 of 3 calls not delivered"}));

}  // namespace
