// A store that refuses the writes a test picks, as a full disk or a held lock would: its
// message names the key, as the SQLite store's does.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/store.h"

namespace support {

// The memory store underneath; `refuses` is asked before each write ("*" for a clear).
class RefusingStore final : public eng::Store {
public:
    explicit RefusingStore(std::function<bool(std::string_view key)> refuses) : refuses_(std::move(refuses)) {}

    std::optional<std::int32_t> find(std::string_view key) const override { return inner_->find(key); }
    void set(std::string_view key, std::int32_t value) override {
        check(key);
        inner_->set(key, value);
    }
    void remove(std::string_view key) override {
        check(key);
        inner_->remove(key);
    }
    void clear() override {
        check("*");
        inner_->clear();
    }
    std::vector<std::pair<std::string, std::int32_t>> entries() const override { return inner_->entries(); }
    std::string describe() const override { return "refusing"; }

private:
    void check(std::string_view key) const {
        if (refuses_(key)) throw eng::StoreError("store \"refusing\": cannot store \"" + std::string(key) + "\" (disk is full)");
    }

    std::unique_ptr<eng::Store> inner_ = eng::openMemoryStore();
    std::function<bool(std::string_view)> refuses_;
};

}  // namespace support
