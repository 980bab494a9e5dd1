// Text between the engine (UTF-8) and a Java VM (UTF-16 strings, "modified UTF-8" names).
// Malformed input never fails: each bad byte or lone surrogate becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::u16string utf16FromUtf8(std::string_view text);
std::string utf8FromUtf16(std::u16string_view text);
// The JVM's own encoding of names: UTF-8, except that U+0000 is two bytes (C0 80) and a
// character beyond U+FFFF is its two surrogates, three bytes each.
std::string modifiedUtf8FromUtf8(std::string_view text);

}  // namespace platform
