// A multicast list of handlers: (object, operation) pairs.
//
// subscribe appends, unsubscribe removes the entry matching both object and operation, raise
// calls every handler in subscription order; raising an empty list does nothing. Handlers may
// subscribe or unsubscribe while the list is being raised: a handler removed before its turn is
// skipped, one added during a raise runs from the next raise on, and no other handler is
// skipped or called twice. Handlers whose object was destroyed are skipped.
#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"

namespace eng {

template <class... Args>
class CallbackList {
public:
    template <class C>
    using Method = void (C::*)(Args...);

    template <class C>
    void subscribe(C& object, Method<C> method) {
        entries_.push_back(Entry{Ref<Object>(static_cast<Object*>(&object)), erase(method), &invoke<C>, nextSeq_++});
    }

    template <class C>
    void unsubscribe(C& object, Method<C> method) {
        const Ref<Object> ref(static_cast<Object*>(&object));
        const Key key = erase(method);
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const Entry& e) { return e.object.id() == ref.id() && e.key == key; });
        if (it != entries_.end()) entries_.erase(it);
    }

    void raise(Args... args) {
        if (entries_.empty()) return;
        // Entries with a sequence number above this one were added by a handler of this raise.
        const std::uint64_t last = nextSeq_ - 1;
        std::uint64_t done = 0;
        for (;;) {
            // The next entry in subscription order after the last one called; the list may
            // have changed since.
            auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.seq > done; });
            if (it == entries_.end() || it->seq > last) return;
            const Entry entry = *it;
            done = entry.seq;
            if (Object* object = entry.object.get()) entry.call(*object, entry.key, args...);
        }
    }

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    void clear() { entries_.clear(); }

private:
    // Member pointers of any class fit in this buffer (two words on the Itanium ABI).
    struct Key {
        alignas(void*) unsigned char bytes[2 * sizeof(void*)] = {};
        bool operator==(const Key& o) const { return std::equal(std::begin(bytes), std::end(bytes), std::begin(o.bytes)); }
    };
    struct Entry {
        Ref<Object> object;
        Key key;
        void (*call)(Object&, const Key&, Args...);
        std::uint64_t seq;
    };

    template <class C>
    static Key erase(Method<C> method) {
        static_assert(sizeof(method) <= sizeof(Key::bytes));
        Key key;
        std::copy_n(reinterpret_cast<const unsigned char*>(&method), sizeof(method), key.bytes);
        return key;
    }
    template <class C>
    static void invoke(Object& object, const Key& key, Args... args) {
        Method<C> method;
        std::copy_n(key.bytes, sizeof(method), reinterpret_cast<unsigned char*>(&method));
        (static_cast<C&>(object).*method)(args...);
    }

    std::vector<Entry> entries_;
    std::uint64_t nextSeq_ = 1;
};

}  // namespace eng
