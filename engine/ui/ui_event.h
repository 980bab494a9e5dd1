// The listeners of a control's event (a click, a changed value): first the bindings from the
// scene file, in file order, then the listeners added by code, in the order added.
//
// Listeners may be added or removed while the event runs: one added then runs from the next
// time on, one removed before its turn is skipped, and no other is skipped or called twice.
// A listener that throws ends with an error line naming the control; the others still run.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/binding.h"

namespace eng {

using ListenerId = std::uint64_t;

template <class... Args>
class UiEvent {
    static_assert(sizeof...(Args) <= 1, "a control reports at most one value");

public:
    using Listener = std::function<void(Args...)>;

    // What a control reports, for dynamic bindings.
    static constexpr ArgKind valueKind() {
        if constexpr (sizeof...(Args) == 0) return ArgKind::None;
        else return argKindOf<Args...>();
    }

    ListenerId add(Listener listener) { return push(std::move(listener), Ref<Object>()); }
    // A listener that stops once `owner` is destroyed.
    ListenerId add(Object& owner, Listener listener) { return push(std::move(listener), Ref<Object>(&owner)); }
    // False when there was no such listener.
    bool remove(ListenerId id) {
        for (Entry& e : entries_) {
            if (e.id != id || e.removed) continue;
            e.removed = true;
            ++removed_;
            compact();
            return true;
        }
        return false;
    }
    // Removes the listeners added by code; the bindings stay.
    void removeAll() {
        for (Entry& e : entries_) {
            if (e.removed) continue;
            e.removed = true;
            ++removed_;
        }
        compact();
    }
    std::size_t listenerCount() const { return entries_.size() - removed_; }

    const std::vector<Binding>& bindings() const { return bindings_; }
    void setBindings(std::vector<Binding> bindings) { bindings_ = std::move(bindings); }
    void addBinding(Binding binding) { bindings_.push_back(std::move(binding)); }

    // Runs the bindings, then the listeners; `source` is the control that reports.
    void invoke(Component& source, Args... args) {
        Arg value;
        if constexpr (sizeof...(Args) == 1) value = Arg((args, ...));
        // Bindings and listeners present now; later ones (also those added by a binding) wait
        // for the next time.
        const std::size_t boundCount = bindings_.size();
        const std::size_t count = entries_.size();
        ++depth_;
        for (std::size_t i = 0; i < boundCount && i < bindings_.size(); ++i) {
            const Binding binding = bindings_[i];
            callBinding(binding, source, value);
        }
        for (std::size_t i = 0; i < count; ++i) {
            // A deque keeps entries in place while listeners add more behind them.
            Entry& e = entries_[i];
            if (e.removed || (e.owned && !e.owner)) continue;
            World::current().dispatch(source, "listener", [&] { e.listener(args...); });
        }
        --depth_;
        compact();
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
        Ref<Object> owner;
        bool owned;
        bool removed = false;
    };

    ListenerId push(Listener listener, Ref<Object> owner) {
        const bool owned = static_cast<bool>(owner);
        entries_.push_back(Entry{nextId_, std::move(listener), owner, owned});
        return nextId_++;
    }
    // Removed entries leave only when no invoke runs, so that running ones keep their place.
    void compact() {
        if (depth_ > 0 || removed_ == 0) return;
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
        removed_ = 0;
    }

    std::vector<Binding> bindings_;
    std::deque<Entry> entries_;
    ListenerId nextId_ = 1;
    std::size_t removed_ = 0;
    int depth_ = 0;
};

template <class... Args>
struct FieldTraits<UiEvent<Args...>> {
    static constexpr std::string_view kind = "a list of bindings";
    static void read(const json& j, UiEvent<Args...>& out, FieldReader& reader) {
        if (!j.is_array()) throwExpected(kind, j);
        std::vector<Binding> bindings;
        bindings.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            try {
                bindings.push_back(readBinding(j[i], reader, UiEvent<Args...>::valueKind()));
            } catch (const FieldError& e) {
                throw FieldError("binding " + std::to_string(i) + ": " + e.what());
            }
        }
        out.setBindings(std::move(bindings));
    }
    static json write(const UiEvent<Args...>& event, FieldWriter& writer) {
        json a = json::array();
        for (const Binding& b : event.bindings()) a.push_back(writeBinding(b, writer));
        return a;
    }
    static GameObject* target(const UiEvent<Args...>& event, std::size_t i) {
        return i < event.bindings().size() ? event.bindings()[i].target.get() : nullptr;
    }
};

}  // namespace eng
