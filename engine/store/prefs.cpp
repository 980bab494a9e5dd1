/*
 * Forwards writes to the store and turns a thrown StoreError into a console error line and a
 * count, so the caller simply carries on.
 */
#include "engine/store/prefs.h"

#include <string>

#include "engine/log/console.h"

namespace eng {

void Prefs::setInt(std::string_view key, std::int32_t value) {
    try {
        store_->set(key, value);
    } catch (const StoreError& e) {
        refused(e);
        return;
    }
    console_.emit("store", std::string(key) + " = " + std::to_string(value));
}

void Prefs::deleteKey(std::string_view key) {
    try {
        store_->remove(key);
    } catch (const StoreError& e) {
        refused(e);
    }
}

void Prefs::deleteAll() {
    try {
        store_->clear();
    } catch (const StoreError& e) {
        refused(e);
    }
}

void Prefs::refused(const StoreError& error) {
    console_.error(error.what());
    // The old count is tested, so a second refusal raises it to 2 but keeps the first message.
    if (refused_++ == 0) firstRefusal_ = error.what();
}

}  // namespace eng
