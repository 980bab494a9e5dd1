// The store of a session: a write the run's store refused is noted with its number, and the
// replay's store refuses that same write with the same message, leaving the value as it was.
#include <gtest/gtest.h>

#include "app/replay/session_store.h"

namespace {

// Refuses its second write.
class Flaky final : public eng::Store {
public:
    std::optional<std::int32_t> find(std::string_view key) const override { return inner_->find(key); }
    void set(std::string_view key, std::int32_t value) override {
        if (++writes_ == 2) throw eng::StoreError("progress.db: disk full");
        inner_->set(key, value);
    }
    void remove(std::string_view key) override { inner_->remove(key); }
    void clear() override { inner_->clear(); }
    std::vector<std::pair<std::string, std::int32_t>> entries() const override { return inner_->entries(); }
    std::string describe() const override { return "flaky"; }

private:
    std::unique_ptr<eng::Store> inner_ = eng::openMemoryStore();
    int writes_ = 0;
};

TEST(SessionStore, ReplayRefusesTheWritesTheRunsStoreRefused) {
    app::replay::Refusals noted;
    auto recorded = app::replay::recordingStore(std::make_unique<Flaky>(),
                                                [&](long long n, const std::string& m) { noted.emplace_back(n, m); });
    recorded->set("A", 1);
    EXPECT_THROW(recorded->set("B", 2), eng::StoreError);
    recorded->set("C", 3);
    ASSERT_EQ(noted.size(), 1u);
    EXPECT_EQ(noted[0], (std::pair<long long, std::string>{2, "progress.db: disk full"}));

    auto replayed = app::replay::replayStore({{"Z", 9}}, noted);
    EXPECT_EQ(replayed->get("Z", 0), 9) << "the recorded contents";
    replayed->set("A", 1);
    try {
        replayed->set("B", 2);
        ADD_FAILURE() << "the second write went through";
    } catch (const eng::StoreError& e) {
        EXPECT_STREQ(e.what(), "progress.db: disk full");
    }
    EXPECT_FALSE(replayed->has("B"));
    replayed->set("C", 3);
    EXPECT_EQ(replayed->get("C", 0), 3);
}

}  // namespace
