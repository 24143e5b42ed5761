#include "state/jsonReader.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "platform/files.h"

namespace glyphspin {

// A missing field is a handle to `absent`, and its address is what tells it apart: a field that is
// there but holds null still counts as present. The nodes must stay where they are, since handles
// keep plain pointers to them.
struct JsonValue::Document {
    nlohmann::json root;
    nlohmann::json absent;
    bool valid = true;
};

JsonValue::JsonValue(std::shared_ptr<Document> document, const nlohmann::json& value)
    : document_(std::move(document)), value_(&value) {}

JsonValue JsonValue::parse(std::string_view text) {
    const auto document = std::make_shared<Document>();
    document->root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    document->valid = !document->root.is_discarded();
    return {document, document->root};
}

JsonValue JsonValue::read(const Folder& folder, std::string_view name) {
    return parse(folder.read(name).text.value_or(""));
}

bool JsonValue::valid() const {
    return document_->valid;
}

// The flag is only ever cleared here, so a later good read cannot hide an earlier bad one.
void JsonValue::require(bool condition) const {
    if (!condition) document_->valid = false;
}

bool JsonValue::check(bool condition) const {
    require(condition);
    return condition;
}

bool JsonValue::present() const {
    return value_ != &document_->absent;
}

bool JsonValue::isObject() const {
    return value_->is_object();
}

std::optional<std::string> JsonValue::textIfAny() const {
    if (!value_->is_string()) return std::nullopt;
    return value_->get<std::string>();
}

JsonValue JsonValue::operator[](std::string_view key) const {
    // On a value that is not an object `find` gives the end, so lookups can be chained through
    // missing fields without a check at each step.
    const auto field = value_->find(key);
    return {document_, field == value_->end() ? document_->absent : *field};
}

bool JsonValue::flag() const {
    return check(value_->is_boolean()) && value_->get<bool>();
}

// The range check comes first, which keeps the cast within what an int can hold. With the range 0
// to 5, 2.0 gives 2, 2.5 gives 2 but marks the text, and 7 gives 0 and marks it.
int JsonValue::integer(int lowest, int highest) const {
    const double value = number(lowest, highest);
    require(value == std::floor(value));
    return static_cast<int>(value);
}

double JsonValue::number(double lowest, double highest) const {
    if (!check(value_->is_number())) return lowest;
    const auto value = value_->get<double>();
    return check(value >= lowest && value <= highest) ? value : lowest;
}

std::string JsonValue::text() const {
    require(value_->is_string());
    return textIfAny().value_or("");
}

std::vector<JsonValue> JsonValue::elements() const {
    std::vector<JsonValue> values;
    if (!check(value_->is_array())) return values;
    for (const nlohmann::json& element : *value_) values.push_back({document_, element});
    return values;
}

std::string jsonText(const nlohmann::json& value) {
    // The default error handler would throw on bytes that are not UTF-8.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace glyphspin
