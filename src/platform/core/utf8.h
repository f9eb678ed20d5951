#pragma once

#include <string>
#include <string_view>

namespace korvanta::inline core {

inline constexpr char32_t replacementMark = 0xfffd;

/// Each broken sequence becomes a replacement mark.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

} // namespace korvanta::inline core
