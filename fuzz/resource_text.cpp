// Text resources: the input is the blocked-word file "BadWord", which the sensitive-word filter
// loads and splits on first use; each test then scans the list. Any bytes are a valid file.
// The filter must hold its contract on them: a text holds a word exactly when some entry of the
// list occurs in it, and each entry is a bad word on its own.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/engine.h"
#include "fuzz/support.h"
#include "services/badword/bad_word_filter.h"
#include "services/badword/word_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::asText(data, size);
    const std::filesystem::path& assets = fuzz::assetsFolder();
    fuzz::writeFile(assets / "resources" / "BadWord.txt", text);
    // The filter reads its list through the current engine's resources.
    const auto engine = fuzz::makeEngine();
    const std::string probe(text.substr(text.size() / 3, text.size() / 3));
    const bool has = BadWordTest::HaveBadWord(probe);
    (void)BadWordTest::IsNotBadWord(probe);
    const auto words = services::splitWordList(text);
    bool expected = false;
    for (const std::string& word : words) expected = expected || probe.find(word) != std::string::npos;
    if (has != expected) __builtin_trap();
    for (std::size_t i = 0; i < words.size() && i < 8; ++i)
        if (!BadWordTest::IsBadWord(words[i])) __builtin_trap();
    return 0;
}
