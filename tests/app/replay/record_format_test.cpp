// The replay file: words and numbers read back exactly as written, frames in runs, and files
// that are no replay, of another version or damaged refused with one line saying which.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "app/replay/record_format.h"
#include "app/replay/record_writer.h"
#include "app/replay/window_event_codec.h"

namespace {

namespace fs = std::filesystem;
using namespace app::replay;

// The process id in the name keeps test processes that run at the same time off each other's
// files. Only a path is built, nothing is created, so a name that no test writes stands for a file
// that does not exist.
fs::path tempFile(const std::string& name) {
    return fs::temp_directory_path() / ("truckgame-record-" + std::to_string(::getpid()) + "-" + name);
}

TEST(RecordFormat, WordsReadBackAsWritten) {
    // Each word is a case the quoting could lose: an empty word must not vanish between two
    // spaces, and "*42" has the shape of a frame count. The word with a zero byte is given its
    // length, 8, because a string built from the bare literal would stop after "nul".
    const std::vector<std::string> words = {"plain", "", "two words", "quote\"d", "back\\slash", "line\nbreak",
                                            "tab\tand\rreturn", std::string("nul\0byte", 8), "\x7f", "健康游戏提醒：请合理安排游戏时间。",
                                            "#hash", "*42"};
    const std::string line = joinWords(words);
    EXPECT_EQ(line.find('\n'), std::string::npos) << "one item stays on one line";
    EXPECT_EQ(splitLine(line), words);
    // Quotes are added only where a word needs them, so simple words stay readable in the file.
    EXPECT_EQ(encodeWord("ShowVideo"), "ShowVideo");
    EXPECT_EQ(encodeWord("a b"), "\"a b\"");
}

TEST(RecordFormat, NumbersReadBackExactly) {
    // The comparison is exact, so too few digits would fail: 0.1 + 0.2 is 0.30000000000000004 and
    // must not come back as 0.3. Replayed clocks add up these steps, and a lost last bit would
    // grow into a different time.
    for (double d : {0.1, 1.0 / 60.0, 0.016683, 0.0, 3600.0, 1e-300, std::numeric_limits<double>::max(), 0.1 + 0.2})
        EXPECT_EQ(parseDouble(numberWord(d)), d) << numberWord(d);
    // Floats go through their own overload and parser; 0.99999994f is the largest float below 1,
    // which rounding to fewer digits would turn into 1.
    for (float f : {0.3f, 1.0f / 3.0f, 1e-30f, 0.99999994f}) EXPECT_EQ(parseFloat(numberWord(f)), f) << numberWord(f);
    // The whole word must be a number: a valid beginning such as "0.1" or "1" does not save what
    // follows it.
    EXPECT_THROW(parseDouble("0.1x"), RecordError);
    EXPECT_THROW(parseInteger("1.5"), RecordError);
}

TEST(RecordFormat, BadWordsAreRefused) {
    // In turn: a quote never closed, an escape the format does not have, and a \x with one hex
    // digit where the closing quote comes too soon.
    EXPECT_THROW(splitLine("call \"open"), RecordError);
    EXPECT_THROW(splitLine("msg \"bad \\q escape\""), RecordError);
    EXPECT_THROW(splitLine("msg \"\\x4\""), RecordError);
}

TEST(RecordFormat, WindowEventsReadBackWithTheFieldsTheRoutingReads) {
    // The events start zeroed, so a field not set below is a known 0 on both sides of the round
    // trip.
    std::vector<SDL_Event> events(7);
    events[0].type = SDL_KEYDOWN, events[0].key.keysym.sym = SDLK_a, events[0].key.keysym.scancode = SDL_SCANCODE_A,
    events[0].key.keysym.mod = KMOD_LSHIFT, events[0].key.repeat = 1;
    events[1].type = SDL_MOUSEBUTTONUP, events[1].button.button = SDL_BUTTON_LEFT, events[1].button.x = 640,
    events[1].button.y = 440, events[1].button.which = SDL_TOUCH_MOUSEID;
    events[2].type = SDL_MOUSEMOTION, events[2].motion.x = -3, events[2].motion.yrel = 7, events[2].motion.state = 1;
    // Values that strain the text form: a fraction needing all of a float's digits, a tiny
    // negative one and a negative touch id.
    events[3].type = SDL_FINGERMOTION, events[3].tfinger.fingerId = 3, events[3].tfinger.x = 0.123456789f,
    events[3].tfinger.dy = -1e-7f, events[3].tfinger.touchId = -2;
    // -32768 is the lowest value a signed 16-bit axis can hold.
    events[4].type = SDL_CONTROLLERAXISMOTION, events[4].caxis.which = 1, events[4].caxis.axis = 4, events[4].caxis.value = -32768;
    events[5].type = SDL_WINDOWEVENT, events[5].window.event = SDL_WINDOWEVENT_SIZE_CHANGED, events[5].window.data1 = 1600,
    events[5].window.data2 = 900;
    events[6].type = SDL_CONTROLLERBUTTONDOWN, events[6].cbutton.which = 2, events[6].cbutton.button = 11;
    for (const SDL_Event& e : events) {
        const auto words = encodeWindowEvent(e);
        // An assertion, not an expectation, because the result is dereferenced just below.
        ASSERT_TRUE(words) << e.type;
        // The decoder takes the whole line with its item name, while the encoder gives only the
        // words after it.
        std::vector<std::string> line{"ev"};
        line.insert(line.end(), words->begin(), words->end());
        const SDL_Event back = decodeWindowEvent(splitLine(joinWords(line)), 1);
        // The encoded words are compared rather than the events' bytes, so a field the codec
        // leaves out does not count as a difference. The type is checked apart, in case two types
        // share the same words.
        EXPECT_EQ(encodeWindowEvent(back), words);
        EXPECT_EQ(back.type, e.type);
    }
    SDL_Event other{};
    other.type = SDL_TEXTINPUT;
    EXPECT_FALSE(encodeWindowEvent(other)) << "kinds the routing does not read are not recorded";
    // The item name is right, but the words stop before a key event is complete.
    EXPECT_THROW(decodeWindowEvent({"ev", "key", "down", "97"}, 1), RecordError);
}

// A record written through the writer reads back item for item, in its frames.
TEST(RecordFormat, WrittenRecordReadsBackInItsFrames) {
    const fs::path file = tempFile("written.rec");
    {
        RecordWriter w(file, "0123456789abcdef", {RunKind::Autoplay, 0, 3});
        w.line({"session"});
        w.line({"seed", "42"});
        w.line({"store", "Total Level", "3"});
        w.line({"begin"});
        w.line({"call", "SetEmail"});
        for (int i = 0; i < 5; ++i) w.frame(0.1);
        // Anything written between frames ends the run of equal ones: the five frames before this
        // stay "*5", although the next one also lasts 0.1.
        w.line({"msg", "Tavi_EmailManager", "setEmail", "a \"b\""});
        w.frame(0.1);
        w.line({"ev", "button", "down", "0", "1", "640", "440", "1"});
        w.frame(1.0 / 60.0);
        w.line({"ad", "3", "nofill"});
        w.line({"call", "ShowVideo", "fail", "there is no host activity"});
        w.line({"storefail", "2", "disk full"});
        w.endSession();
        w.close();
    }
    const std::string text = readRecordText(file);
    // The closing newline matters: without it "*50" would match too.
    EXPECT_NE(text.find("f 0.1 *5\n"), std::string::npos) << text;
    const Recording rec = readRecording(file);
    EXPECT_EQ(rec.assets, "0123456789abcdef");
    EXPECT_EQ(rec.run.kind, RunKind::Autoplay);
    EXPECT_EQ(rec.run.levels, 3);
    ASSERT_EQ(rec.sessions.size(), 1u);
    const SessionRecord& s = rec.sessions[0];
    EXPECT_TRUE(s.ended);
    EXPECT_EQ(s.header.seed, 42u);
    ASSERT_EQ(s.header.store.size(), 1u);
    EXPECT_EQ(s.header.store[0].first, "Total Level");
    // Five frames, then one, then one of 1/60: 5 + 1 + 1 = 7.
    EXPECT_EQ(s.frameCount(), 7);
    ASSERT_EQ(s.calls.size(), 2u);
    // A call written without an outcome counts as one that succeeded; "fail" and its reason make
    // the other kind.
    EXPECT_FALSE(s.calls[0].outcome.failed);
    EXPECT_EQ(s.calls[1].outcome.failure, "there is no host activity");
    ASSERT_EQ(s.messages.size(), 1u);
    EXPECT_EQ(s.messages[0].frame, 5) << "a message belongs to the frame before it";
    EXPECT_EQ(s.messages[0].value.value, "a \"b\"");
    ASSERT_EQ(s.feeds.size(), 1u);
    // Six frames were written before the event, so it is numbered for the seventh, which it
    // precedes. The ad below was written after seven frames and is numbered 7 as well, for the
    // frame just done.
    EXPECT_EQ(s.feeds[0].frame, 7) << "a window event comes before the next frame";
    EXPECT_EQ(s.feeds[0].value.event.button.y, 440);
    ASSERT_EQ(s.deliveries.size(), 1u);
    EXPECT_EQ(s.deliveries[0].frame, 7);
    EXPECT_FALSE(s.deliveries[0].value.fill);
    ASSERT_EQ(s.storeRefusals.size(), 1u);
    EXPECT_EQ(s.storeRefusals[0].first, 2);
    // Plain text reads the same: a record can be edited by hand.
    const fs::path plain = tempFile("plain.rec");
    // The reader is not told which form the file has; it must find out for itself.
    writeRecordText(plain, text, false);
    EXPECT_EQ(readRecordText(plain), text);
    fs::remove(file);
    fs::remove(plain);
}

TEST(RecordFormat, FilesThatAreNoGoodReplayAreRefusedWithOneLineSayingWhy) {
    const std::string head = "truckgame-replay 1\nassets 00\nrun window\nsession\nbegin\n";
    const struct {
        std::string text, says;
    } cases[] = {
        {"", "x.rec is not a truckgame replay"},
        {"P4\n1 1\n", "x.rec is not a truckgame replay"},
        {"truckgame-replay one\n", "x.rec is not a truckgame replay"},
        {"truckgame-replay 2\nassets 00\nrun window\n", "x.rec is a replay of format version 2; this truckgame plays version 1"},
        {"truckgame-replay 1\nrun window\n", "x.rec:2: the assets or the kind of run are missing"},
        {"truckgame-replay 1\nassets 00\nrun sideways\n", "x.rec:3: an unknown kind of run"},
        {head + "f 0.1 *0\n", "x.rec:6: a bad frame"},
        {head + "f -1\n", "x.rec:6: a bad frame"},
        {head + "f 0.1 12\n", "x.rec:6: a frame count is written *N"},
        {head + "msg a b\n", "x.rec:6: \"msg\" takes 3 words"},
        {head + "ad 3 maybe\n", "x.rec:6: an ad's fill is fill or nofill"},
        {head + "ev key down 97\n", "x.rec:6: a window event that cannot be read: \"key down 97\""},
        {head + "teleport\n", "x.rec:6: \"teleport\" is no item of a session"},
        {"truckgame-replay 1\nassets 00\nrun window\nsession\nbegun\n", "x.rec:5: \"begun\" does not belong in a session's header"},
    };
    // A case that is wrongly accepted is noted and the loop goes on, so one run shows every such
    // case. The messages are compared whole: rewording one in the parser means changing it here.
    for (const auto& c : cases) {
        try {
            parseRecording(c.text, "x.rec");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const RecordError& e) {
            EXPECT_EQ(std::string(e.what()), c.says);
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
        }
    }
    // A file that cannot be opened raises the same error type as a damaged one, so a caller needs
    // a single handler.
    EXPECT_THROW(readRecording(tempFile("missing.rec")), RecordError);
}

TEST(RecordFormat, RecordCutShortReadsUpToWhereItStops) {
    // The text stops after a call, with nothing to close the session. What came before is kept,
    // and only the ended flag tells it from a session that was closed.
    const Recording rec = parseRecording("truckgame-replay 1\nassets 00\nrun window\nsession\nbegin\nf 0.02 *3\ncall X\n", "x");
    ASSERT_EQ(rec.sessions.size(), 1u);
    EXPECT_FALSE(rec.sessions[0].ended);
    EXPECT_EQ(rec.sessions[0].frameCount(), 3);
}

}  // namespace
