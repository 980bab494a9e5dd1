// The sensitive-word filter: made on first use at the origin and kept across loads; its word
// file loaded and its list built once; substring and exact tests over the list as the file
// gives it, separators, line ends and empty entries included.
#include "services/badword/bad_word_filter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "support/temp_assets.h"

namespace {

using Lines = std::vector<std::string>;

// Holds the engine and log back in optionals so that start() can first write the word file and
// scenes the engine is built on. The filter's static functions take no engine, so start() must
// come before any of them.
class Filter : public ::testing::Test {
protected:
    // An engine whose "BadWord" resource holds `words` (none when empty).
    void start(std::optional<std::string> words) {
        // No value leaves the file out altogether; an empty string would still write an empty
        // file.
        if (words) assets.resource("BadWord.txt", *words);
        assets.buildList({"One", "Two"});
        assets.scene("One", R"({ "objects": [] })");
        assets.scene("Two", R"({ "objects": [] })");
        engine.emplace(assets.options());
        log.emplace(engine->console());
        engine->scenes().loadNow("One");
        log->clear();
    }

    // Members are destroyed in reverse order, so the log goes before the engine and the engine
    // before its assets.
    support::TempAssets assets;
    std::optional<eng::Engine> engine;
    std::optional<eng::ConsoleCapture> log;
};

TEST_F(Filter, TheFirstTestMakesTheFilterLoadsTheFileAndBuildsTheListLaterOnesReuseThem) {
    start("abc\u3001de,f\ngh");
    EXPECT_TRUE(BadWordTest::HaveBadWord("xdex"));
    // Three stages, two lines each: object, file and list are each found absent, then reported
    // ready.
    EXPECT_EQ(log->texts(), (Lines{"敏感词检测器不存在，创建敏感词检测器", "敏感词检测器已就绪", "没有加载屏蔽词文件",
                                   "屏蔽词文件加载成功", "没有加载屏蔽词列表", "屏蔽词列表加载成功"}));
    const auto made = engine->world().findAll("BadWordTestManager");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->transform().position(), glm::vec3(0.0f));
    EXPECT_EQ(made[0]->transform().localScale(), glm::vec3(1.0f));
    // The ideographic comma, the plain comma and the line feed all separate words, and the order
    // of the file is kept.
    EXPECT_EQ(made[0]->getComponent<BadWordTest>()->BadWordList, (Lines{"abc", "de", "f", "gh"}));

    engine->scenes().loadNow("Two");
    for (auto test : {&BadWordTest::HaveBadWord, &BadWordTest::IsBadWord, &BadWordTest::IsNotBadWord}) {
        log->clear();
        test("de");
        EXPECT_EQ(log->texts(), (Lines{"敏感词检测器已创建", "已加载屏蔽词文件", "已加载屏蔽词列表"}));
    }
    EXPECT_EQ(engine->world().findAll("BadWordTestManager"), made) << "the same filter, kept across the load";
}

TEST_F(Filter, TestsCompareOrdinallyWithWhatTheFileHolds) {
    start("abc\u3001de,f\ngh");
    const struct {
        const char* text;
        // have: the text contains a listed word; is: the text equals one. So "abcd" has "abc"
        // without being it, while "ab" is just part of a word and matches neither way.
        bool have, is;
    } cases[] = {
        {"xdex", true, false}, {"de", true, true}, {"DE", false, false}, {"abcd", true, false},
        {"ab", false, false},  {"", false, false}, {"d e", false, false}, {"有gh的", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BadWordTest::HaveBadWord(c.text), c.have);
        EXPECT_EQ(BadWordTest::IsBadWord(c.text), c.is);
        // The opposite of the exact test alone: "xdex" contains a word and still counts as not
        // bad.
        EXPECT_EQ(BadWordTest::IsNotBadWord(c.text), !c.is);
    }
}

TEST_F(Filter, AFileEndingWithALineFeedHasAnEmptyEntryThatEveryTextContains) {
    // The text after the last line feed becomes a third entry, "", which is a substring of
    // anything but equals only the empty text.
    start("abc\nde\n");
    for (const char* text : {"", "zzz", "没有"}) EXPECT_TRUE(BadWordTest::HaveBadWord(text)) << text;
    EXPECT_TRUE(BadWordTest::IsBadWord(""));
    EXPECT_FALSE(BadWordTest::IsBadWord("zzz"));
}

TEST_F(Filter, CarriageReturnLineEndsStayPartOfTheWords) {
    // Splitting at the line feed leaves the entries "广告\r", "微信\r" and "代练", so a text matches the
    // first two only if it has the carriage return as well.
    start("广告\r\n微信\r\n代练");
    EXPECT_FALSE(BadWordTest::IsBadWord("广告"));
    EXPECT_TRUE(BadWordTest::IsBadWord("广告\r"));
    EXPECT_FALSE(BadWordTest::HaveBadWord("加微信"));
    EXPECT_TRUE(BadWordTest::HaveBadWord("加微信\r\n"));
    EXPECT_TRUE(BadWordTest::IsBadWord("代练")) << "the last word has no line end";
}

TEST_F(Filter, WithoutAWordFileNothingIsBlockedAndTheLoadIsTriedAgain) {
    start(std::nullopt);
    EXPECT_FALSE(BadWordTest::HaveBadWord("anything"));
    // With no file the list has no entries, not even an empty one, so the empty text passes here.
    EXPECT_FALSE(BadWordTest::IsBadWord(""));
    EXPECT_TRUE(BadWordTest::IsNotBadWord(""));
    EXPECT_EQ(log->texts("error").front(), "BadWordTest: there is no text resource \"BadWord\"");
    log->clear();
    BadWordTest::HaveBadWord("x");
    EXPECT_EQ(log->texts(), (Lines{"敏感词检测器已创建", "没有加载屏蔽词文件", "屏蔽词文件加载成功", "没有加载屏蔽词列表",
                                   "屏蔽词列表加载成功"}));
}

TEST_F(Filter, AFilterGoneIsMadeAgainOnTheNextTest) {
    start("a");
    BadWordTest::IsBadWord("a");
    eng::destroy(*eng::findObject("BadWordTestManager"));
    log->clear();
    EXPECT_TRUE(BadWordTest::IsBadWord("a")) << "already on its way out: a new one serves";
    EXPECT_EQ(log->texts().front(), "敏感词检测器不存在，创建敏感词检测器");
    // The destroyed object leaves the world with this frame, so only the replacement remains to be
    // counted.
    engine->frame(1.0 / 60.0);
    EXPECT_EQ(engine->world().findAll("BadWordTestManager").size(), 1u);
}

TEST(FilterEditor, AttachingOrResettingTheFilterNamesAndZeroesIt) {
    eng::EngineOptions options;
    options.mode = eng::World::Mode::Edit;
    eng::Engine engine(std::move(options));
    eng::ConsoleCapture log(engine.console());
    engine.scenes().createScene("Edit");
    eng::GameObject& object = eng::createObject("Words");
    // Values other than the defaults, so that the checks below show the transform was really put
    // back.
    object.transform().setPosition({1, 2, 3});
    object.transform().setLocalScale({2, 2, 2});
    object.transform().setEulerAngles({0, 90, 0});
    BadWordTest& filter = object.addComponent<BadWordTest>();
    EXPECT_EQ(object.name(), "BadWordTestManager");
    EXPECT_EQ(object.transform().position(), glm::vec3(0.0f));
    EXPECT_NEAR(glm::length(object.transform().eulerAngles()), 0.0f, 1e-3f);
    EXPECT_EQ(object.transform().localScale(), glm::vec3(1.0f));
    engine.resetComponent(filter);
    EXPECT_EQ(log.texts(), (Lines{"敏感词检测器已就绪", "敏感词检测器已就绪"}));
    EXPECT_EQ(filter.type().findField("BadWordList"), nullptr) << "the list is no part of the scene";
}

}  // namespace
