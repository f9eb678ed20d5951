/*
 * Converts between Json and text by way of the library's ordered document, which keeps fields in
 * their order. parse() has the library build a document and copies it with fromDocument; toText()
 * builds a document from the value and dumps it. The accessors test the held type before they take
 * it, and otherwise give the fallback or a shared empty value, which is why they do not throw on a
 * mismatch.
 */
#include "platform/storage/json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <climits>

namespace korvanta::inline storage {

namespace {

using Document = nlohmann::ordered_json;

// fromDocument calls itself once for each level, so this also bounds the stack it uses.
constexpr int deepest = 64;

/// The library's texts start with its own code in brackets, which says nothing to a reader.
std::string_view withoutCode(std::string_view what) { return what.substr(std::min(what.find("] ") + 2, what.size())); }

Json fromDocument(const Document& node) {
    if (node.is_boolean()) return node.get<bool>();
    // Must come before the integer test, which is true of unsigned numbers too.
    // 18446744073709551615 does not fit a long long and becomes a double of about 1.8e19, for
    // which isInteger() is false.
    if (node.is_number_unsigned() && node.get<unsigned long long>() > LLONG_MAX) return node.get<double>();
    if (node.is_number_integer()) return node.get<long long>();
    if (node.is_number()) return node.get<double>();
    if (node.is_string()) return node.get<std::string>();
    if (node.is_array()) {
        Json::Array items;
        for (const Document& item : node) items.push_back(fromDocument(item));
        return items;
    }
    // What is left, such as a JSON null, becomes a null value.
    if (!node.is_object()) return {};
    Json::Record fields;
    for (const auto& field : node.items()) fields.emplace_back(field.key(), fromDocument(field.value()));
    return fields;
}

} // namespace

Json::Json(float number) {
    // These are the shortest digits that give the same float again. Read back as a double, 0.1f
    // becomes 0.1, where plain widening would give 0.10000000149.
    const std::string digits = fmt::format("{}", number);
    double widened = number;
    std::from_chars(digits.data(), digits.data() + digits.size(), widened);
    // Keeps the plain widening unless the digits lead back to the same float. NaN equals nothing,
    // so it takes that way too.
    value = static_cast<float>(widened) == number ? widened : number;
}

std::optional<Json> Json::parse(std::string_view text, std::string* problem) {
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Document::parse_event_t, Document&) {
        // Returning false only makes the library drop the value that is too deep. The flag stays
        // set, so that the whole text is refused instead of being returned with a gap.
        return !(tooDeep |= depth > deepest);
    };
    if (!problem) {
        // With exceptions turned off, a failure comes back as a discarded document.
        const Document document = Document::parse(text, watchDepth, false);
        if (tooDeep || document.is_discarded()) return std::nullopt;
        return fromDocument(document);
    }
    try {
        const Document document = Document::parse(text, watchDepth, true);
        if (!tooDeep && !document.is_discarded()) return fromDocument(document);
        *problem = fmt::format("it is nested more than {} deep", deepest);
    } catch (const nlohmann::json::parse_error& error) {
        *problem = withoutCode(error.what());
    } catch (const nlohmann::json::out_of_range& error) {
        // A number beyond a double: the library quotes it, but does not say where it stands.
        const std::string_view what = withoutCode(error.what());
        // The number stands between the first and the last quote of the message; without a pair of
        // quotes no place is added.
        const std::size_t opening = what.find('\''), closing = what.rfind('\'');
        const std::size_t at =
            opening < closing ? text.find(what.substr(opening + 1, closing - opening - 1)) : text.npos;
        *problem = std::string(what);
        if (at != text.npos) {
            const std::size_t lineStart = text.rfind('\n', at) + 1; // 0 on the first line, past npos.
            *problem += fmt::format(" at line {}, column {}", std::ranges::count(text.substr(0, at), '\n') + 1,
                                    at - lineStart + 1);
        }
    }
    return std::nullopt;
}

std::string Json::toText(Style style) const {
    struct Converter {
        Document operator()(std::monostate) const { return nullptr; }
        Document operator()(bool flag) const { return flag; }
        Document operator()(long long number) const { return number; }
        Document operator()(double number) const { return number; }
        Document operator()(const std::string& text) const { return text; }
        Document operator()(const Array& items) const {
            Document node = Document::array();
            for (const Json& item : items) node.push_back(std::visit(*this, item.value));
            return node;
        }
        Document operator()(const Record& fields) const {
            Document node = Document::object();
            // A name that occurs twice in a record is written once, with its last value, whereas
            // operator[] finds the first.
            for (const auto& [name, field] : fields) node[name] = std::visit(*this, field.value);
            return node;
        }
    };
    const int indent = style == Style::Pretty ? 4 : -1;
    // Bytes that are not UTF-8 are written as the replacement character; by default the library
    // would throw.
    return std::visit(Converter{}, value).dump(indent, ' ', false, Document::error_handler_t::replace);
}

bool Json::asBool(bool fallback) const { return isBool() ? std::get<bool>(value) : fallback; }

int Json::asInt(int fallback) const {
    const double number = asDouble(fallback);
    // Converting a double outside the range of int is undefined, so it is clamped first: 3e9 gives
    // 2147483647, and -2.7 gives -2. Clamping would let NaN through, hence the separate test.
    return std::isnan(number) ? fallback : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

float Json::asFloat(float fallback) const { return static_cast<float>(asDouble(fallback)); }

double Json::asDouble(double fallback) const {
    if (isInteger()) return static_cast<double>(std::get<long long>(value));
    return isNumber() ? std::get<double>(value) : fallback;
}

std::string Json::asString(std::string_view fallback) const {
    return isString() ? std::get<std::string>(value) : std::string(fallback);
}

const Json::Array& Json::items() const {
    // Static, because the caller gets a reference that must outlive the call.
    static const Array none;
    return isArray() ? std::get<Array>(value) : none;
}

const Json::Record& Json::fields() const {
    static const Record none;
    return isRecord() ? std::get<Record>(value) : none;
}

// Searches the fields in order. A miss returns a shared null, which has no fields itself, so a
// chain of look-ups through missing records ends in null. A found reference points into this value
// and lasts no longer than its record stays unchanged.
const Json& Json::operator[](std::string_view field) const {
    static const Json none;
    for (const auto& [name, found] : fields())
        if (name == field) return found;
    return none;
}

} // namespace korvanta::inline storage
