// The game's view of the store: a refused write is an error line, leaves the value as it was,
// and is counted with the first refusal's message, so that a run can say at its end that its
// progress was not saved.
#include "engine/store/prefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/console.h"
#include "support/refusing_store.h"

namespace {

TEST(Prefs, CountsRefusedWritesAndKeepsTheFirstMessage) {
    eng::Console console;
    eng::ConsoleCapture capture(console);
    bool full = false;
    eng::Prefs prefs(std::make_unique<support::RefusingStore>([&full](std::string_view) { return full; }), console);

    prefs.setInt("Level", 1);
    EXPECT_EQ(prefs.refusedWrites(), 0);
    EXPECT_EQ(prefs.firstRefusal(), "");

    full = true;
    prefs.setInt("Level", 2);
    prefs.deleteKey("Level");
    prefs.deleteAll();
    EXPECT_EQ(prefs.getInt("Level", 0), 1);
    EXPECT_EQ(prefs.refusedWrites(), 3);
    EXPECT_EQ(prefs.firstRefusal(), "store \"refusing\": cannot store \"Level\" (disk is full)");

    // Room again: writes go through, the count of those lost stays.
    full = false;
    prefs.setInt("Level", 3);
    EXPECT_EQ(prefs.getInt("Level", 0), 3);
    EXPECT_EQ(prefs.refusedWrites(), 3);
    const std::vector<eng::ConsoleCapture::Line> expected = {
        {"store", "Level = 1"},
        {"error", "store \"refusing\": cannot store \"Level\" (disk is full)"},
        {"error", "store \"refusing\": cannot store \"Level\" (disk is full)"},
        {"error", "store \"refusing\": cannot store \"*\" (disk is full)"},
        {"store", "Level = 3"},
    };
    EXPECT_EQ(capture.lines(), expected);
}

}  // namespace
