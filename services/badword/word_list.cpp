#include "services/badword/word_list.h"

#include <array>

namespace services {

namespace {

// UTF-8 never starts a character inside another one, so a byte match of a separator's encoding
// is always that separator.
constexpr std::array<std::string_view, 3> kSeparators{"\u3001", ",", "\n"};

}  // namespace

std::vector<std::string> splitWordList(std::string_view text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 0;
        for (std::string_view separator : kSeparators)
            if (text.substr(at).starts_with(separator)) length = separator.size();
        if (length == 0) {
            ++at;
            continue;
        }
        words.emplace_back(text.substr(start, at - start));
        at += length;
        start = at;
    }
    words.emplace_back(text.substr(start));
    return words;
}

}  // namespace services
