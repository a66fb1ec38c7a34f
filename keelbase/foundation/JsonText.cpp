/*
 * Turns a dictionary into pretty JSON text in two passes: a recursive walk decides whether the
 * whole tree can be written, and the serializer runs only if it agrees.
 */
#include "keelbase/foundation/JsonText.hpp"

#include <cmath>

#include "platform/foundation/Json.hpp"
#include "platform/foundation/TextUnits.hpp"

namespace Keelbase {

namespace {

bool writable(const platform::Value& v) {
    using Type = platform::Value::Type;
    switch (v.type()) {
        case Type::Null:
        case Type::Bool:
            return true;
        case Type::Number:
            // JSON has no spelling for NaN or infinity, so one such number at any depth refuses
            // the whole dictionary.
            return std::isfinite(v.number()->real);
        case Type::String:
            return platform::TextUnits::isValidUtf8(*v.string());
        case Type::Data:
            return false;
        case Type::Array:
            for (const auto& item : *v.array())
                if (!writable(item)) return false;
            return true;
        case Type::Object:
            // Keys are checked as well as values; an empty object passes.
            for (const auto& [key, item] : *v.object())
                if (!platform::TextUnits::isValidUtf8(key) || !writable(item)) return false;
            return true;
    }
    return false;
}

}  // namespace

std::string jsonDataFromDictToString(const platform::ValueObject& dictionary) {
    const platform::Value value(dictionary);
    if (!writable(value)) return {};
    return platform::json::serialize(value, {.pretty = true});
}

}  // namespace Keelbase
