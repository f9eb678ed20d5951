#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace korvanta::inline core {

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A hash map that looks up a string_view without making a string. Never let its order decide anything.
template <class T> using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

} // namespace korvanta::inline core
