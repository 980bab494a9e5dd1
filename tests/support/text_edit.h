// Finding and changing parts of texts (transcripts, records, pages) in tests, without regular
// expressions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace support {

std::size_t countOf(std::string_view text, std::string_view part);
// text with its first `from` (every one, for replaceAll) changed to `to`.
std::string replaceFirst(std::string text, std::string_view from, std::string_view to);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);
// The value of `attribute` in each tag that starts with `tagStart` ("<rect class=\"bar level"),
// in order; empty for a tag without it.
std::vector<std::string> attributeValues(std::string_view text, std::string_view tagStart, std::string_view attribute);
std::vector<std::string> lines(std::string_view text);

}  // namespace support
