/*
 * Wraps dictionary writes and the emptiness test so that callers can pass optionals straight
 * through.
 */
#include "tradehall/base/kit/views/base/NSDictionaryExAdd.hpp"

namespace Tradehall {

void ex_setObject(platform::Value::Object& dictionary, const std::optional<platform::Value>& object,
                  const std::optional<std::string>& key) {
    // Only an absent optional is skipped; a present value that itself holds null still goes to
    // `set`.
    if (!object || !key) return;
    dictionary.set(*key, *object);
}

void ex_removeObjectForKey(platform::Value::Object& dictionary, const std::optional<std::string>& key) {
    if (!key) return;
    dictionary.erase(*key);
}

bool ex_isNotBlank(const platform::Value* dictionary) {
    const auto* object = dictionary ? dictionary->object() : nullptr;
    return object && !object->empty();
}

bool ex_isNotBlank(const std::optional<platform::Value>& dictionary) {
    // An empty optional becomes a null pointer, so both overloads share one test.
    return ex_isNotBlank(dictionary ? &*dictionary : nullptr);
}

}  // namespace Tradehall
