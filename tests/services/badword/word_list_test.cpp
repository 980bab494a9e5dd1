// The word file's format: three separators and nothing else, every piece an entry.
#include "services/badword/word_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

TEST(WordList, SplitsAtTheThreeSeparatorsOnlyAndKeepsEveryPiece) {
    const struct {
        const char* text;
        Words words;
    } cases[] = {
        {"abc\u3001de,f\ngh", {"abc", "de", "f", "gh"}},
        {"一\u3001二", {"一", "二"}},
        {"a\nb\n", {"a", "b", ""}},                      // a last line feed: an empty last entry
        {",a,,b\u3001", {"", "a", "", "b", ""}},         // empty pieces at both ends and between
        {"", {""}},                                      // no text: one empty entry
        {"a\r\nb", {"a\r", "b"}},                        // carriage returns stay with the word
        {" a ,\tb", {" a ", "\tb"}},                     // no trimming
        {"a\uff0cb;c\u3002d", {"a\uff0cb;c\u3002d"}},    // full-width comma, semicolon, full stop: no separators
        {"\u3000x", {"\u3000x"}},                        // the ideographic space is no separator either
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(services::splitWordList(c.text), c.words);
    }
}

// The ideographic comma's encoding (E3 80 81) shares its first bytes with other characters
// (U+3000, U+3002): only the whole sequence separates.
TEST(WordList, NeighboursOfTheIdeographicCommaInUtf8DoNotSeparate) {
    EXPECT_EQ(services::splitWordList("\xe3\x80\x80\xe3\x80\x81\xe3\x80\x82"), (Words{"\xe3\x80\x80", "\xe3\x80\x82"}));
    EXPECT_EQ(services::splitWordList("\xe3\x80"), (Words{"\xe3\x80"})) << "a cut-off sequence is kept as it is";
}

}  // namespace
