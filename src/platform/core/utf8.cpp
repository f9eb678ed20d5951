/*
 * Converts between UTF-8 and whole code points. Decoding takes one character at a time off the
 * front of a view, and each step removes at least one byte, so broken text still comes to an end.
 */
#include "platform/core/utf8.h"

#include <bit>

namespace korvanta::inline core {

namespace {

/// By the length of a sequence: anything below is an overlong form.
constexpr char32_t lowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t code) { return code <= 0x10ffff && (code < 0xd800 || code > 0xdfff); }

// The text must not be empty. The bytes E2 82 AC give 2, then 0x82, then 0x20ac.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte without its lead; no character takes more
    // than four bytes.
    if (length == 1 || length > 4) return replacementMark;
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is left in the text, so E2 followed by "A" gives a
        // mark and then "A".
        if (text.empty() || (text.front() & 0xc0) != 0x80) return replacementMark;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code >= lowestOfLength[length] && isCharacter(code) ? code : replacementMark;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    constexpr unsigned leads[] = {0, 0xc0, 0xe0, 0xf0};
    std::string text;
    for (const char32_t code : characters) {
        // Counts the bytes after the lead: 0x20ac passes two of the limits, so it takes three
        // bytes in all.
        const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        text += static_cast<char>(leads[following] | code >> 6 * following);
        for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
    }
    return text;
}

} // namespace korvanta::inline core
