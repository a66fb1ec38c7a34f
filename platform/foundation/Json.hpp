#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/Value.hpp"

namespace platform::json {

// Parses JSON text. Numbers keep their source text (see ValueNumber). Any
// JSON value may stand at the top, fragments included. On failure returns
// nothing and, when asked, says why.
std::optional<Value> parse(std::string_view text, std::string* error = nullptr);

struct WriteOptions {
    bool pretty = false;  // two-space indent, one member a line
};

// Writes a value as JSON; objects keep their key order, numbers their text,
// data is written as base64 text.
std::string serialize(const Value& value, WriteOptions options = {});

}  // namespace platform::json
