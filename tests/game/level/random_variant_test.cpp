// The loader group's animal variant: one of the first ten, each as likely as the others.
#include <gtest/gtest.h>

#include <array>

#include "engine/core/engine.h"
#include "game/level/level_setup.h"

namespace {

TEST(RandomVariant, EachOfTheFirstTenEquallyLikelyAndEntriesPastTenNever) {
    eng::EngineOptions options;
    // A fixed seed makes the draws, and so the counts checked below, the same on every run.
    options.seed = 11;
    eng::Engine engine(std::move(options));
    eng::GameObject& group = eng::createObject("Group");
    std::vector<eng::GameObject*> variants;
    // Two more than the ten that are drawn from, so a draw over the whole list would show up in
    // the last two counts.
    for (int i = 0; i < 12; ++i) variants.push_back(&eng::World::current().createObject("V" + std::to_string(i), &group.transform()));
    auto& generator = group.addComponent<Pelorin_RandomeIndexGenerator>();
    for (eng::GameObject* v : variants) generator.RandomLoaderAnimals.emplace_back(v);

    constexpr int kStarts = 20000;
    std::array<int, 12> shown{};
    for (int n = 0; n < kStarts; ++n) {
        // Repeated on the same group, so each start must also hide the variant the previous one
        // showed.
        generator.onStart();
        int on = 0;
        for (int i = 0; i < 12; ++i)
            if (variants[static_cast<std::size_t>(i)]->activeSelf()) {
                ++shown[static_cast<std::size_t>(i)];
                ++on;
            }
        ASSERT_EQ(on, 1);
    }
    // 2000 expected, give or take 400; the standard deviation is about 42, so a fair draw stays
    // well inside.
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(shown[static_cast<std::size_t>(i)], kStarts / 10, kStarts / 50) << i;
    EXPECT_EQ(shown[10], 0);
    EXPECT_EQ(shown[11], 0);
}

}  // namespace
