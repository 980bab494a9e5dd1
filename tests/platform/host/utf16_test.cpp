// Text to and from a Java VM: UTF-8 and UTF-16 carry every character both ways, malformed input
// becomes U+FFFD without losing what follows it, and names take the VM's modified UTF-8.
#include <gtest/gtest.h>

#include "platform/host/utf16.h"

namespace {

using platform::modifiedUtf8FromUtf8;
using platform::utf16FromUtf8;
using platform::utf8FromUtf16;

TEST(Utf16, EveryCharacterGoesThereAndBack) {
    // The explicit length keeps the embedded zero; built from the literal alone, the string would
    // end after "a".
    const std::string texts[] = {"", "ShowVideo", "接口：ShowADOnPlay()没有实现", "客服邮箱：🚚@x", std::string("a\0b", 3)};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(utf8FromUtf16(utf16FromUtf8(text)), text);
    }
    // A round trip could hide the same mistake in both directions, so the units are checked too.
    // U+1F69A less 0x10000 is 0xF69A: its top ten bits, 0x3D, give D83D and its low ten, 0x29A,
    // give DE9A.
    EXPECT_EQ(utf16FromUtf8("进🚚"), (std::u16string{u'进', char16_t(0xD83D), char16_t(0xDE9A)}));
}

TEST(Utf16, MalformedInputBecomesReplacementCharacters) {
    struct Case {
        const char* what;
        std::string in;
        std::u16string out;
    };
    // These rows give one U+FFFD per rejected byte, and the ASCII after it survives: E6 followed
    // by "ab" becomes U+FFFD, a, b.
    const Case cases[] = {
        {"lone continuation byte", "a\x80" "b", u"a\uFFFDb"},
        {"truncated at the end", "a\xE6\xB8", u"a\uFFFD\uFFFD"},
        {"lead byte without continuation", "\xE6" "ab", u"\uFFFDab"},
        {"overlong form", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"surrogate written in UTF-8", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"invalid byte", "\xFF", u"\uFFFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(utf16FromUtf8(c.in), c.out);
    }
    EXPECT_EQ(utf8FromUtf16(std::u16string{u'a', char16_t(0xD800), u'b'}), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(utf8FromUtf16(std::u16string{char16_t(0xDC00)}), "\xEF\xBF\xBD");
}

TEST(Utf16, NamesTakeTheVmsModifiedUtf8) {
    EXPECT_EQ(modifiedUtf8FromUtf8("ShowOPPO"), "ShowOPPO");
    EXPECT_EQ(modifiedUtf8FromUtf8("设置"), "设置");
    // Zero becomes C0 80, so no zero byte can end the name early.
    EXPECT_EQ(modifiedUtf8FromUtf8(std::string("a\0b", 3)), std::string("a\xC0\x80" "b"));
    // Each surrogate is encoded separately in three bytes, six in all, where plain UTF-8 takes
    // four.
    EXPECT_EQ(modifiedUtf8FromUtf8("🚚"), "\xED\xA0\xBD\xED\xBA\x9A");
}

}  // namespace
