// The sensitive-word filter on a long text against the shipped word list. Each test scans the
// whole list in order (nothing is indexed), so a text without a blocked word is the worst case:
// every word is searched for over the whole text.
//
// HaveBadWord/N: the filter's public test on N characters of Chinese chat text without a
// blocked word, the filter object and list already there (each call still logs its three
// lines). Baseline/N: the same scan written directly, std::string_view::find per word.
// The ratio shows what the filter's own steps cost on top of the scan.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "bench/ratio_reporter.h"
#include "engine/core/engine.h"
#include "services/badword/bad_word_filter.h"
#include "services/badword/word_list.h"

namespace {

constexpr double kTarget = 1.1;  // the filter's steps add at most a tenth to a long scan

// N characters (3 bytes each) of plain chat, none of it a shipped word.
std::string chatText(std::size_t characters) {
    const std::vector<std::string_view> phrases{"今天的关卡", "很难过", "我们一起", "把动物", "送到笼子里", "卡车开得",
                                                "真快", "下一关见", "加油"};
    std::string text;
    for (std::size_t i = 0; text.size() < characters * 3; ++i) text += phrases[i % phrases.size()];
    text.resize(characters * 3);
    return text;
}

eng::EngineOptions shippedAssets() {
    eng::EngineOptions options;
    options.assets = app::defaultAssets();
    return options;
}

void HaveBadWord(benchmark::State& state) {
    eng::Engine engine(shippedAssets());
    const std::string text = chatText(static_cast<std::size_t>(state.range(0)));
    if (BadWordTest::HaveBadWord(text)) state.SkipWithError("the text holds a shipped word");
    for (auto _ : state) benchmark::DoNotOptimize(BadWordTest::HaveBadWord(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(HaveBadWord)->Arg(20)->Arg(1000)->Arg(10000)->Arg(100000);

void Baseline(benchmark::State& state) {
    eng::Engine engine(shippedAssets());
    const std::vector<std::string> words = services::splitWordList(*engine.resources().text("BadWord"));
    const std::string text = chatText(static_cast<std::size_t>(state.range(0)));
    auto scan = [&](std::string_view str) {
        for (const std::string& word : words)
            if (str.find(word) != std::string_view::npos) return true;
        return false;
    };
    for (auto _ : state) benchmark::DoNotOptimize(scan(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(Baseline)->Arg(20)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace

int main(int argc, char** argv) {
    return bench::runAndReport(argc, argv, [](const bench::RatioReporter& reporter) {
        std::printf("\nHaveBadWord against the direct scan, shipped word list, text without a blocked word:\n");
        for (const char* n : {"20", "1000", "10000", "100000"}) {
            const double filter = reporter.time(std::string("HaveBadWord/") + n);
            const double direct = reporter.time(std::string("Baseline/") + n);
            if (filter < 0.0 || direct <= 0.0) continue;
            const bool longText = std::string_view(n).size() >= 5;
            std::printf("%6s characters: filter %10.0f ns  direct %10.0f ns  ratio %5.2f%s\n", n, filter, direct, filter / direct,
                        longText ? (filter / direct <= kTarget ? "  (target <= 1.1: met)" : "  (target <= 1.1: MISSED)") : "");
        }
    });
}
