/*
 * Puts a numbered gate in front of a store's writes while reads pass straight to the wrapped
 * store. set, remove and clear pack their work in a closure for the virtual write(), where a
 * recording reports a thrown StoreError and a replay throws the recorded one instead. Both sides
 * count through next(), which is how a refusal noted in one run finds the same write in another.
 */
#include "app/replay/session_store.h"

#include <algorithm>

namespace app::replay {

namespace {

// Counts writes (set, remove, clear) and hands each to `write`.
class CountingStore : public eng::Store {
public:
    explicit CountingStore(std::unique_ptr<eng::Store> inner) : inner_(std::move(inner)) {}

    std::optional<std::int32_t> find(std::string_view key) const override { return inner_->find(key); }
    void set(std::string_view key, std::int32_t value) override {
        write([&] { inner_->set(key, value); });
    }
    void remove(std::string_view key) override {
        write([&] { inner_->remove(key); });
    }
    void clear() override {
        write([&] { inner_->clear(); });
    }
    std::vector<std::pair<std::string, std::int32_t>> entries() const override { return inner_->entries(); }
    std::string describe() const override { return inner_->describe(); }

protected:
    virtual void write(const std::function<void()>& apply) = 0;
    // A subclass calls this once per write, before applying it: a refused write uses up a number
    // too, so the ones after it keep theirs.
    long long next() { return ++writes_; }

private:
    std::unique_ptr<eng::Store> inner_;
    long long writes_ = 0;
};

class RecordingStore final : public CountingStore {
public:
    RecordingStore(std::unique_ptr<eng::Store> inner, std::function<void(long long, const std::string&)> refused)
        : CountingStore(std::move(inner)), refused_(std::move(refused)) {}

private:
    void write(const std::function<void()>& apply) override {
        const long long n = next();
        try {
            apply();
        } catch (const eng::StoreError& e) {
            refused_(n, e.what());
            // Noting the refusal doesn't hide it: the caller still gets the store's own error.
            throw;
        }
    }

    std::function<void(long long, const std::string&)> refused_;
};

class ReplayStore final : public CountingStore {
public:
    ReplayStore(std::unique_ptr<eng::Store> inner, Refusals refusals)
        : CountingStore(std::move(inner)), refusals_(std::move(refusals)) {}

private:
    void write(const std::function<void()>& apply) override {
        const long long n = next();
        const auto it = std::find_if(refusals_.begin(), refusals_.end(), [n](const auto& r) { return r.first == n; });
        // Thrown before apply(), so the refused write changes nothing. With a single refusal
        // numbered 3, writes 1 and 2 reach the store, the third throws and the fourth goes
        // through.
        if (it != refusals_.end()) throw eng::StoreError(it->second);
        apply();
    }

    Refusals refusals_;
};

}  // namespace

std::unique_ptr<eng::Store> recordingStore(std::unique_ptr<eng::Store> inner,
                                           std::function<void(long long, const std::string&)> refused) {
    return std::make_unique<RecordingStore>(std::move(inner), std::move(refused));
}

std::unique_ptr<eng::Store> replayStore(const std::vector<std::pair<std::string, std::int32_t>>& contents,
                                        Refusals refusals) {
    std::unique_ptr<eng::Store> memory = eng::openMemoryStore();
    // Filled before it is wrapped, so these writes take no numbers and the game's first write is
    // number 1.
    for (const auto& [key, value] : contents) memory->set(key, value);
    return std::make_unique<ReplayStore>(std::move(memory), std::move(refusals));
}

}  // namespace app::replay
