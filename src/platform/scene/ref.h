#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace korvanta::inline scene {

class Referable;

/// A slot of the reference table and the generation that the slot had when it was handed out.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const Handle&) const = default;
};

namespace slots {

struct Slot {
    Referable* target = nullptr;
    std::uint32_t generation = 0;
};

extern Slot* table; ///< Slot 0 is never handed out, so an unset handle finds nothing.
extern bool copying;

inline Referable* find(Handle handle) {
    const Slot& slot = table[handle.slot];
    return slot.generation == handle.generation ? slot.target : nullptr;
}

/// While an object tree is being copied, a handle to one of its members becomes the handle of that member's twin.
Handle twinOf(Handle handle);
[[noreturn]] void failEmpty(const std::type_info& wanted);

/// While it lives, copies of Refs to the originals point at their twins.
class Twinning {
public:
    Twinning();
    Twinning(const Twinning&) = delete;
    ~Twinning();

    void pair(Handle original, Handle twin);
    /// Sets a handle aside for a twin that its copy constructor is yet to make.
    void reserve(Handle original);
};

} // namespace slots

/// What a Ref can point at: an object or a component. The game thread only.
class Referable {
public:
    Referable& operator=(const Referable&) = delete;

    Handle handle() const { return self; }
    /// Rises with every creation; the order of callbacks and of search results.
    std::uint64_t serial() const { return order; }

protected:
    Referable();
    Referable(const Referable& original);
    ~Referable();

private:
    Handle self;
    std::uint64_t order;
};

/// Holds an object or a component without owning it. False once the target is destroyed; using it then is a stop.
template <class T> class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T& target) : id(target.handle()) {}
    Ref(T* target) : id(target ? target->handle() : Handle{}) {}
    Ref(const Ref& other) : id(slots::copying ? slots::twinOf(other.id) : other.id) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : id(other.handle()) {}
    Ref& operator=(const Ref&) = default;

    /// Null when empty. Do not keep the pointer beyond the running callback.
    T* get() const { return static_cast<T*>(slots::find(id)); }
    T& operator*() const {
        T* target = get();
        if (!target) slots::failEmpty(typeid(T*));
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return slots::find(id) != nullptr; }
    /// All empty references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return slots::find(a.id) == slots::find(b.id); }
    Handle handle() const { return id; }

private:
    Handle id;
};

/// A member that a copy of its component does not inherit, such as a place in a system's tables.
template <class T> struct Uncopied {
    T value{};

    Uncopied() = default;
    Uncopied(const Uncopied&) {}
    Uncopied& operator=(const Uncopied&) = delete;

    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
};

} // namespace korvanta::inline scene
