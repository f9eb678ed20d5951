#pragma once

#include "platform/core/fault.h"

#include <vector>

namespace korvanta::inline core {

/// The list of behaviours and scene data: a vector that counts in ints and checks every index.
template <class T> class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;
    List(Base items) : Base(std::move(items)) {}

    int count() const { return static_cast<int>(this->size()); }
    bool hasIndex(int index) const { return index >= 0 && index < count(); }
    /// For a stored choice: an index outside the list reads as 0.
    int indexOrFirst(int index) const { return hasIndex(index) ? index : 0; }

    decltype(auto) operator[](int index) { return Base::operator[](checked(index)); }
    decltype(auto) operator[](int index) const { return Base::operator[](checked(index)); }
    decltype(auto) front() { return (*this)[0]; }
    decltype(auto) front() const { return (*this)[0]; }
    decltype(auto) back() { return (*this)[count() - 1]; }
    decltype(auto) back() const { return (*this)[count() - 1]; }

    /// -1 when the list does not hold `item`.
    int indexOf(const T& item) const {
        for (int i = 0; i < count(); ++i)
            if ((*this)[i] == item) return i;
        return -1;
    }
    bool contains(const T& item) const { return indexOf(item) >= 0; }
    void removeAt(int index) { this->erase(this->begin() + static_cast<long>(checked(index))); }
    /// Removes the first entry that equals `item`, if there is one.
    void remove(const T& item) {
        if (const int index = indexOf(item); index >= 0) removeAt(index);
    }

private:
    std::size_t checked(int index) const {
        if (!hasIndex(index)) failIndex(index, this->size());
        return static_cast<std::size_t>(index);
    }
};

} // namespace korvanta::inline core
