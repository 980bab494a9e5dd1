// Handles to engine-owned objects.
//
// Every scene object, component and data asset is registered in one process-wide slot table.
// A handle is (slot index, generation); the generation of a slot changes when its object is
// destroyed, so a handle to a destroyed object resolves to nothing and reads as empty. The table
// outlives engine instances, so a handle kept from an earlier engine reads as empty too.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace eng {

struct HandleId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: no object
    bool operator==(const HandleId&) const = default;
};

class Object;

class ObjectTable {
public:
    static HandleId add(Object* object);
    static void remove(HandleId id) noexcept;
    static Object* resolve(HandleId id) noexcept {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    static std::size_t liveCount() noexcept { return live_; }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
        std::uint32_t nextFree = 0;
    };
    static inline std::vector<Slot> slots_;
    static inline std::uint32_t freeHead_ = 0;  // index + 1 of the first free slot, 0: none
    static inline std::size_t live_ = 0;
};

// Base of everything a handle can point at. Registers itself in the table on construction;
// the engine unregisters it when the object is destroyed, before its memory is released.
class Object {
public:
    Object() : id_(ObjectTable::add(this)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { unregister(); }

    HandleId handleId() const noexcept { return id_; }
    bool isRegistered() const noexcept { return ObjectTable::resolve(id_) == this; }
    void unregister() noexcept {
        if (isRegistered()) ObjectTable::remove(id_);
    }

private:
    HandleId id_;
};

// Thrown when code reaches through an empty handle. Hooks and handlers that do so are stopped
// by the engine, which writes an error line and carries on with the next hook.
class EmptyHandleError : public std::logic_error {
public:
    explicit EmptyHandleError(const std::type_info& type);
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? static_cast<const Object*>(object)->handleId() : HandleId{}) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
        requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>)
    Ref(const Ref<U>& other) : id_(other.id()) {}

    // The object, or nullptr when the handle is empty or its object was destroyed.
    T* get() const noexcept { return static_cast<T*>(ObjectTable::resolve(id_)); }
    explicit operator bool() const noexcept { return get() != nullptr; }
    T* operator->() const {
        T* object = get();
        if (!object) throw EmptyHandleError(typeid(T));
        return object;
    }
    T& operator*() const { return *operator->(); }

    // A handle of a base type pointing at a U, as a handle of U; empty when it is not one.
    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    HandleId id() const noexcept { return id_; }
    void reset() noexcept { id_ = {}; }

    // Destroyed objects compare equal to nullptr and to each other, as absent ones do.
    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) noexcept { return a.get() == b; }

private:
    HandleId id_;
};

}  // namespace eng
