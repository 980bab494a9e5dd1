/*
 * Checks how scenario text becomes commands, from the words of one line up to a whole script.
 * splitWords is tried by itself on quotes, escapes and comments, then parseScript on scripts of
 * several lines, whose commands carry a name, a line and arguments. No command is run here. Bad
 * text has to end in a ScriptError that holds the line and a message.
 */
#include "app/scenario/script.h"

#include <gtest/gtest.h>

namespace {

TEST(ScenarioScript, SplitsWordsWithQuotesEscapesAndComments) {
    // The raw string hands over a backslash followed by n, while the expected word is an ordinary
    // literal, so the escape must come out as one real newline.
    const auto words = app::splitWords(R"(expect log "a \"b\" c\\d\ne" # trailing comment)", 1);
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[2], "a \"b\" c\\d\ne");
    EXPECT_TRUE(app::splitWords("   # only a comment", 1).empty());
    // At the start of a line # opens a comment even with a word right behind it; after a command
    // the same spelling is an argument.
    EXPECT_TRUE(app::splitWords("#comment without a space", 1).empty());
    // A build index and a tag target are arguments, not comments.
    EXPECT_EQ(app::splitWords("load #1  # the main menu", 1), (std::vector<std::string>{"load", "#1"}));
    EXPECT_EQ(app::splitWords("expect active #Player true", 1).size(), 4u);
    // Empty quotes still make a word; if they were dropped, back() would be Op.
    EXPECT_EQ(app::splitWords(R"(call A Op "")", 1).back(), "");
}

TEST(ScenarioScript, ParsesCommandsWithLineNumbers) {
    const auto script = app::parseScript("load Menu\n\n# note\nframes 3 0.5\nexpect store K absent\nstore clear\n");
    ASSERT_EQ(script.size(), 4u);
    EXPECT_EQ(script[1].name, "frames");
    EXPECT_EQ(script[1].line, 4);
    EXPECT_EQ(script[1].args, (std::vector<std::string>{"3", "0.5"}));
    EXPECT_EQ(script[2].name, "expect store");
    EXPECT_EQ(script[3].name, "store clear");
    EXPECT_TRUE(script[3].args.empty());
}

TEST(ScenarioScript, KeepsTheLongestMeantCountsAndFrames) {
    // 1000000, 3600 and 10000 are the upper bounds the refusals below name, so these lines pin
    // them as inclusive.
    const auto script = app::parseScript("frames 1000000\nframes 1 300\nframes 2 3600\nseconds 10000\nseconds 0.25\n");
    EXPECT_EQ(script.size(), 5u);
}

TEST(ScenarioScript, RefusesBadLinesNamingTheLine) {
    struct Case {
        const char* text;
        int line;
        // A part of what() that must occur, not its whole text.
        const char* message;
    };
    const Case cases[] = {
        {"load A\nfly away", 2, "unknown command \"fly\""},
        {"expect colour X red", 1, "unknown command \"expect colour\""},
        {"frames", 1, "wrong number of arguments"},
        {"frames -2", 1, "must be a whole number"},
        {"frames 2 fast", 1, "must be a number"},
        {"store set K 1.5", 1, "must be an integer"},
        {"store set K 99999999999", 1, "must be an integer"},
        {"expect active A maybe", 1, "must be true or false"},
        {"\n\nexpect log \"open", 3, "unterminated"},
        {"call A \"B\"C", 1, "followed by a space"},
        {"timescale 1 2", 1, "wrong number of arguments"},
        {"timescale -1", 1, "must be a time scale from 0"},
        {"timescale -0.001", 1, "must be a time scale from 0"},
        {"timescale nan", 1, "must be a time scale from 0"},
        {"timescale 1e39", 1, "must be a time scale from 0"},
        // Counts and lengths no script can mean are refused before anything runs.
        {"frames 1000000000", 1, "must be a whole number from 0 to 1000000"},
        {"frames 1 1e300", 1, "must be a number of seconds from 0 to 3600"},
        {"frames 1 -0.5", 1, "from 0 to 3600"},
        {"seconds 1e17", 1, "must be a number of seconds from 0 to 10000"},
        {"seconds 1e300", 1, "from 0 to 10000"},
        {"seconds -1", 1, "from 0 to 10000"},
        {"trigger stay A B 99999999999", 1, "must be a whole number from 0 to 1000000"},
    };
    for (const Case& c : cases) {
        // An accepted text is recorded and the loop goes on, but an exception of another type ends
        // the test with the remaining cases untried.
        try {
            app::parseScript(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const app::ScriptError& e) {
            EXPECT_EQ(e.line(), c.line) << c.text;
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.text << ": " << e.what();
        }
    }
}

}  // namespace
