#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/Value.hpp"

namespace platform::json {

// Containers may nest this deep in a document that parses; a writer that
// must read back what it writes holds its documents to the same depth.
inline constexpr std::size_t kMaxDepth = 512;

// How deeply containers nest in `value` (0 for a scalar, 1 for a flat list),
// counted no further than `limit` + 1, so a value of any depth is measured
// without deep recursion.
std::size_t nestingDepth(const Value& value, std::size_t limit = kMaxDepth);

// Parses JSON text. Numbers keep their source text (see ValueNumber). Any
// JSON value may stand at the top, fragments included. On failure returns
// nothing and, when asked, says why.
std::optional<Value> parse(std::string_view text, std::string* error = nullptr);

// Bounds on the lists of one value of a document, kept as it is read: what
// a bound drops is read over and never built, so a reply of a million rows
// costs what its kept rows do.
struct ListBounds {
    // The member of the top object whose lists are bounded; empty: the whole document.
    std::string_view under;
    // Arrays reached from that value through objects alone keep their first
    // `outer` members (`rows` when 0).
    std::size_t outer = 0;
    // Every other array within it keeps its first `rows` members, and every
    // object there its first `rows` members that are objects (rows by key;
    // its other members stay). 0 keeps them all.
    std::size_t rows = 0;
};
// `held`, when given, gets what the parse held at most, as its budget counts it.
std::optional<Value> parse(std::string_view text, const ListBounds& bounds, std::string* error = nullptr,
                           std::size_t* held = nullptr);

struct WriteOptions {
    bool pretty = false;  // two-space indent, one member a line
};

// Writes a value as JSON; objects keep their key order, numbers their text,
// data is written as base64 text.
std::string serialize(const Value& value, WriteOptions options = {});
// The same, appended to `out`: a writer of a larger document need not copy
// its parts into one value first.
void serializeAppend(std::string& out, const Value& value, WriteOptions options = {});

}  // namespace platform::json
