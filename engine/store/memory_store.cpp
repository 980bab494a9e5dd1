/*
 * Keeps the store's values in a sorted map that lives and dies with the object, so nothing reaches
 * a file. The factory at the end is the way in, since the class itself is local to this file.
 */
#include "engine/store/store.h"

#include <map>

namespace eng {
namespace {

class MemoryStore final : public Store {
public:
    std::optional<std::int32_t> find(std::string_view key) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }

    void set(std::string_view key, std::int32_t value) override {
        // One search serves both cases: with "a" and "c" stored, setting "b" lands on "c", which
        // is not equal and so becomes the insertion hint.
        auto it = values_.lower_bound(key);
        if (it != values_.end() && it->first == key) {
            it->second = value;
        } else {
            values_.emplace_hint(it, std::string(key), value);
        }
    }

    void remove(std::string_view key) override {
        auto it = values_.find(key);
        if (it != values_.end()) values_.erase(it);
    }

    void clear() override { values_.clear(); }

    std::vector<std::pair<std::string, std::int32_t>> entries() const override {
        // Map order already gives the sorting by key that Store promises.
        return {values_.begin(), values_.end()};
    }

    std::string describe() const override { return "memory"; }

private:
    // std::less<> lets string_view keys look up without building a std::string.
    std::map<std::string, std::int32_t, std::less<>> values_;
};

}  // namespace

std::unique_ptr<Store> openMemoryStore() { return std::make_unique<MemoryStore>(); }

}  // namespace eng
