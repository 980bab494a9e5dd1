// The blocked-word file's format: words separated by the ideographic comma U+3001, the comma or
// the line feed, and by nothing else. Spaces and carriage returns belong to the word beside
// them, and every piece between two separators is an entry, the empty ones too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace services {

// The entries of a UTF-8 word file, in file order: one more than the separators it holds.
std::vector<std::string> splitWordList(std::string_view text);

}  // namespace services
