/*
 * Plain find loops over text; where each one resumes its search decides how overlapping matches
 * and newly inserted text are treated.
 */
#include "support/text_edit.h"

namespace support {

// Counts matches that do not overlap: "aa" in "aaa" gives 1. `part` must not be empty, since the
// search moves on by its length.
std::size_t countOf(std::string_view text, std::string_view part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

std::string replaceFirst(std::string text, std::string_view from, std::string_view to) {
    if (const std::size_t at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // Resumes after the inserted text, so a `to` that contains `from` is not matched again:
    // changing "a" to "aa" turns "aba" into "aabaa".
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::vector<std::string> attributeValues(std::string_view text, std::string_view tagStart, std::string_view attribute) {
    std::vector<std::string> values;
    // The leading space keeps a name from matching the end of a longer one: x is not found in
    // rx="2".
    const std::string key = " " + std::string(attribute) + "=\"";
    for (std::size_t at = text.find(tagStart); at != std::string_view::npos; at = text.find(tagStart, at + 1)) {
        const std::string_view tag = text.substr(at, text.find('>', at) - at);
        const std::size_t k = tag.find(key);
        if (k == std::string_view::npos) {
            values.emplace_back();
            continue;
        }
        const std::size_t from = k + key.size();
        values.emplace_back(tag.substr(from, tag.find('"', from) - from));
    }
    return values;
}

std::vector<std::string> lines(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // A closing newline adds no empty last line, but blank lines between others are kept:
    // "a\n\nb\n" gives "a", "" and "b".
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        out.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

}  // namespace support
