#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "state/gameTypes.h"

namespace glyphspin {

class Folder;

/// One value of a JSON text. Reading never throws: a value that is missing, of another type or out of range
/// marks the whole text as not `valid()` and gives a harmless stand-in, so a reader checks once, at its end.
class JsonValue {
public:
    static JsonValue parse(std::string_view text);
    /// A file that cannot be read is not `valid()`.
    static JsonValue read(const Folder& folder, std::string_view name);

    /// Whether everything read so far, from any value of this text, was as expected.
    [[nodiscard]] bool valid() const;
    /// Adds a rule of the reader's own.
    void require(bool condition) const;

    bool isObject() const;
    /// Whether the field is there at all; only looks, like `textIfAny`.
    bool present() const;
    /// Only looks, and never marks the text.
    std::optional<std::string> textIfAny() const;

    /// A field of an object. Its absence counts only once it is read.
    JsonValue operator[](std::string_view key) const;

    bool flag() const;
    int integer(int lowest, int highest) const;
    double number(double lowest, double highest) const;
    std::string text() const;
    std::vector<JsonValue> elements() const;

    /// A text, as understood by `convert`, which answers none for a text that it refuses.
    template <class Convert>
    auto textAs(Convert convert) const {
        const auto converted = convert(text());
        require(converted.has_value());
        return converted.value_or(typename decltype(converted)::value_type{});
    }

    template <HasTextForms Enum>
    Enum enumerator() const {
        return textAs(fromText<Enum>);
    }

    /// An array, each element read by `reader`.
    template <class Reader>
    auto list(Reader reader) const {
        std::vector<std::invoke_result_t<Reader, const JsonValue&>> items;
        for (const JsonValue& element : elements()) items.push_back(reader(element));
        return items;
    }

private:
    struct Document;

    JsonValue(std::shared_ptr<Document> document, const nlohmann::json& value);
    bool check(bool condition) const;

    std::shared_ptr<Document> document_;
    const nlohmann::json* value_;
};

/// The text to store for a value. Bytes that are not UTF-8 are replaced.
std::string jsonText(const nlohmann::json& value);

}  // namespace glyphspin
