// The shipped word file: a last line feed or a blank line would add an empty entry, which
// every text contains, and Windows line ends would keep a carriage return on every word, which
// no typed text contains. Either would break the filter silently.
#include <gtest/gtest.h>

#include <string>

#include "services/badword/word_list.h"
#include "support/temp_assets.h"

namespace {

TEST(ShippedWordList, HasNoEmptyEntryAndNoCarriageReturn) {
    const std::string text = support::readFile(std::string(TRUCK_SOURCE_DIR) + "/assets/resources/BadWord.txt");
    const auto words = services::splitWordList(text);
    ASSERT_GT(words.size(), 1u);
    for (const std::string& word : words) {
        EXPECT_FALSE(word.empty()) << "an empty entry blocks every text";
        EXPECT_EQ(word.find('\r'), std::string::npos) << word;
        EXPECT_EQ(word.find(' '), std::string::npos) << "a space would be part of the word: \"" << word << "\"";
    }
    EXPECT_FALSE(text.starts_with("\xef\xbb\xbf")) << "a byte-order mark would be part of the first word";
}

}  // namespace
