/*
 * Packs colours and arrays into bytes and keeps them as Base64 text, because the store is used
 * here only for numbers and strings. Each setter writes a type byte first, then the values, and
 * encodes the lot with toBase64. Each getter decodes with fromBase64 and checks type and length
 * before it reads any value. The array getters share storedArray for the first checks and return
 * an empty array for a missing key as well as for a rejected one, so a caller cannot tell these
 * from a stored empty array.
 */
#include "vehicles/kit/preferences_x.h"

#include "platform/core/log.h"
#include "platform/storage/preferences.h"

#include <bit>
#include <cstring>

namespace korvanta::vehicles {

namespace {

/// The type byte that leads each stored value.
enum class Stored : std::uint8_t { BoolArray = 2, StringArray = 3, Colour = 7 };

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Writes four bytes, lowest first, whatever the machine's own byte order: 258 becomes 2, 1, 0, 0.
void putCount(std::vector<std::uint8_t>& bytes, std::uint32_t count) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(std::uint8_t(count >> shift));
}

// Reverses putCount. The caller must have made sure that four bytes exist from `at` on, as nothing
// is checked here.
std::uint32_t countAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::uint32_t count = 0;
    for (int i = 0; i < 4; ++i) count |= std::uint32_t(bytes[at + std::size_t(i)]) << (8 * i);
    return count;
}

// Stores the bit pattern rather than decimal digits, so the float comes back exactly.
void putFloat(std::vector<std::uint8_t>& bytes, float value) { putCount(bytes, std::bit_cast<std::uint32_t>(value)); }

/// The stored bytes of an array of that type, from the count on; nothing, with the reason logged, when they are not.
std::optional<std::vector<std::uint8_t>> storedArray(const Preferences& prefs, std::string_view key, Stored type,
                                                     std::string_view notOfType) {
    if (!prefs.has(key)) return {};
    const std::optional<std::vector<std::uint8_t>> bytes = Zelt_PreferencesX::fromBase64(prefs.getString(key));
    // Five bytes are the type and the count, which is all that an empty array holds; anything
    // shorter has no count to read.
    if (!bytes || bytes->size() < 5) {
        log::warning("Corrupt preference file for " + std::string(key));
        return {};
    }
    if (Stored(bytes->front()) != type) {
        log::warning(std::string(key) + std::string(notOfType));
        return {};
    }
    // Dropping the type byte moves every offset down by one: the getters find the count at 0 and
    // the data at 4, where the setters have them at 1 and 5.
    return std::vector<std::uint8_t>(bytes->begin() + 1, bytes->end());
}

} // namespace

std::string Zelt_PreferencesX::toBase64(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t chunk = std::uint32_t(bytes[i]) << 16;
        if (left > 1) chunk |= std::uint32_t(bytes[i + 1]) << 8;
        if (left > 2) chunk |= bytes[i + 2];
        // A group of `left` bytes fills left + 1 letters, and '=' makes up the four. The single
        // byte 77 gives the six-bit values 19 and 16, hence "TQ==".
        for (std::size_t c = 0; c < 4; ++c) text += c <= left ? alphabet[(chunk >> (18 - 6 * c)) & 63] : '=';
    }
    return text;
}

// Takes only whole groups of four letters, without spaces or line breaks. Empty text is valid and
// gives an empty list, not a missing result.
std::optional<std::vector<std::uint8_t>> Zelt_PreferencesX::fromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return {};
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::uint32_t chunk = 0;
        int padding = 0;
        for (std::size_t c = 0; c < 4; ++c) {
            const char letter = text[i + c];
            std::uint32_t value = 0;
            if (letter == '=') {
                // Only at the end, and at most two.
                if (i + 4 != text.size() || c < 2) return {};
                ++padding;
            } else {
                // A letter may not follow padding within the group, so "TQ=A" is refused.
                if (padding) return {};
                const std::size_t found = alphabet.find(letter);
                if (found == std::string_view::npos) return {};
                value = std::uint32_t(found);
            }
            // Padding shifts in zeros, so the first byte is in the top eight of the 24 bits
            // however short the group is. "TQ==" gives 77 there, and its two '=' suppress the
            // other two bytes.
            chunk = chunk << 6 | value;
        }
        bytes.push_back(std::uint8_t(chunk >> 16));
        if (padding < 2) bytes.push_back(std::uint8_t(chunk >> 8));
        if (padding < 1) bytes.push_back(std::uint8_t(chunk));
    }
    return bytes;
}

void Zelt_PreferencesX::SetBool(Preferences& prefs, std::string_view key, bool value) {
    prefs.setInt(key, value ? 1 : 0);
}

bool Zelt_PreferencesX::GetBool(const Preferences& prefs, std::string_view key, bool fallback) {
    // The fallback serves a missing key only; a stored number other than 1 reads as false.
    return prefs.has(key) ? prefs.getInt(key) == 1 : fallback;
}

void Zelt_PreferencesX::SetColor(Preferences& prefs, std::string_view key, Color color) {
    std::vector<std::uint8_t> bytes{std::uint8_t(Stored::Colour)};
    for (const float channel : {color.r, color.g, color.b, color.a}) putFloat(bytes, channel);
    prefs.setString(key, toBase64(bytes));
}

Color Zelt_PreferencesX::GetColor(const Preferences& prefs, std::string_view key, Color fallback) {
    if (!prefs.has(key)) return fallback;
    // A text that is not Base64, or not of a colour's length and type, gives the fallback rather than a guess.
    const std::optional<std::vector<std::uint8_t>> bytes = fromBase64(prefs.getString(key));
    // Seventeen bytes are the type and four floats of four bytes each. The length is tested before
    // front() and countAt read anything.
    if (!bytes || bytes->size() != 17 || Stored(bytes->front()) != Stored::Colour) return fallback;
    std::array<float, 4> channels{};
    for (std::size_t i = 0; i < 4; ++i) channels[i] = std::bit_cast<float>(countAt(*bytes, 1 + 4 * i));
    return {channels[0], channels[1], channels[2], channels[3]};
}

bool Zelt_PreferencesX::SetStringArray(Preferences& prefs, std::string_view key, std::span<const std::string> values) {
    std::vector<std::uint8_t> bytes{std::uint8_t(Stored::StringArray)};
    // The layout is the count, one length byte for each string, then all the characters without
    // separators. {"ab", "c"} becomes 3, 2 0 0 0, 2 1, then a, b, c.
    putCount(bytes, std::uint32_t(values.size()));
    for (const std::string& value : values) {
        // A length must fit in one byte. Leaving here comes before setString, so the key keeps its
        // earlier value.
        if (value.size() > longestString) {
            log::warning("Strings cannot be longer than 255 characters when setting " + std::string(key));
            return false;
        }
        bytes.push_back(std::uint8_t(value.size()));
    }
    for (const std::string& value : values) bytes.insert(bytes.end(), value.begin(), value.end());
    prefs.setString(key, toBase64(bytes));
    return true;
}

std::vector<std::string> Zelt_PreferencesX::GetStringArray(const Preferences& prefs, std::string_view key) {
    const auto bytes = storedArray(prefs, key, Stored::StringArray, " is not a string array");
    if (!bytes) return {};
    const std::uint32_t count = countAt(*bytes, 0);
    // The characters start behind the length bytes: at 6 for two strings. For "ab" and "c" the
    // position then moves from 6 to 8 to 9.
    std::size_t at = 4 + count;
    if (bytes->size() < at) {
        log::warning("Corrupt preference file for " + std::string(key));
        return {};
    }
    std::vector<std::string> values;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t length = (*bytes)[4 + i];
        // One length that runs past the end discards the whole array, including the strings
        // already read.
        if (at + length > bytes->size()) {
            log::warning("Corrupt preference file for " + std::string(key));
            return {};
        }
        values.emplace_back(bytes->begin() + std::ptrdiff_t(at), bytes->begin() + std::ptrdiff_t(at + length));
        at += length;
    }
    return values;
}

void Zelt_PreferencesX::SetBoolArray(Preferences& prefs, std::string_view key, const std::vector<bool>& values) {
    std::vector<std::uint8_t> bytes{std::uint8_t(Stored::BoolArray)};
    putCount(bytes, std::uint32_t(values.size()));
    // Eight flags share a byte, rounded up, so nine flags take two. The new bytes are zero, and
    // the loop needs to set only the true flags; flag 8 is the lowest bit of the second byte.
    bytes.resize(bytes.size() + (values.size() + 7) / 8);
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i]) bytes[5 + i / 8] |= std::uint8_t(1 << (i % 8));
    prefs.setString(key, toBase64(bytes));
}

std::vector<bool> Zelt_PreferencesX::GetBoolArray(const Preferences& prefs, std::string_view key) {
    const auto bytes = storedArray(prefs, key, Stored::BoolArray, " is not a boolean array");
    if (!bytes) return {};
    const std::uint32_t count = countAt(*bytes, 0);
    // The size must match exactly. Widening the count first keeps the added 7 from wrapping where
    // std::size_t has 64 bits.
    if (bytes->size() != 4 + (std::size_t(count) + 7) / 8) {
        log::warning("Corrupt preference file for " + std::string(key));
        return {};
    }
    std::vector<bool> values(count);
    for (std::size_t i = 0; i < count; ++i) values[i] = ((*bytes)[4 + i / 8] >> (i % 8)) & 1;
    return values;
}

} // namespace korvanta::vehicles
