#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace korvanta::inline storage {

/// A JSON value whose records keep the order of their fields. Reading never throws: a missing field or a value of
/// another type gives the fallback, so `json["Color"]["r"].asFloat(1)` is safe on any document.
class Json {
public:
    using Array = std::vector<Json>;
    using Record = std::vector<std::pair<std::string, Json>>;
    enum class Style { Compact, Pretty };

    Json() = default;
    Json(bool flag) : value(flag) {}
    Json(int number) : value(static_cast<long long>(number)) {}
    Json(long long number) : value(number) {}
    /// Written with the few digits that a float needs: 0.1, not 0.10000000149.
    Json(float number);
    Json(double number) : value(number) {}
    Json(std::string text) : value(std::move(text)) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(Array items) : value(std::move(items)) {}
    /// `Json::Record{{"Name", name}, {"Size", 2}}`
    Json(Record fields) : value(std::move(fields)) {}

    /// Nothing for text that is not JSON or is nested absurdly deep; then `problem`, if given, says where it fails.
    static std::optional<Json> parse(std::string_view text, std::string* problem = nullptr);
    std::string toText(Style style = Style::Compact) const;

    bool isNull() const { return value.index() == 0; }
    bool isInteger() const { return std::holds_alternative<long long>(value); }
    bool isNumber() const { return isInteger() || std::holds_alternative<double>(value); }
    bool isBool() const { return std::holds_alternative<bool>(value); }
    bool isString() const { return std::holds_alternative<std::string>(value); }
    bool isArray() const { return std::holds_alternative<Array>(value); }
    bool isRecord() const { return std::holds_alternative<Record>(value); }

    bool asBool(bool fallback = false) const;
    /// Saturates; a fraction is dropped.
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0) const;
    double asDouble(double fallback = 0) const;
    std::string asString(std::string_view fallback = {}) const;
    /// Empty for anything but an array.
    const Array& items() const;
    /// Empty for anything but a record.
    const Record& fields() const;
    /// Null when there is no such field.
    const Json& operator[](std::string_view field) const;

private:
    std::variant<std::monostate, bool, long long, double, std::string, Array, Record> value;
};

} // namespace korvanta::inline storage
