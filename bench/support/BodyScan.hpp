#pragma once

#include <cstddef>
#include <string_view>

namespace benchsupport {

// The least a reader of a JSON body must do to know where its rows end and
// that the document closes: every byte walked once, strings, escapes and
// the brackets' depth, nothing built. A floor for paths that read a whole
// body but keep only some of its rows.
struct BodyScan {
    // The document's brackets all close, and no more than open.
    bool closes = false;
    // Just past the `rows`-th row of the first list, or npos when it has fewer.
    std::size_t rowEnd = std::string_view::npos;
};

inline BodyScan scanBody(std::string_view body, std::size_t rows) {
    std::size_t depth = 0, listDepth = 0, seen = 0;
    BodyScan scan;
    bool inString = false;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
        case '"': inString = true; break;
        case '[':
            ++depth;
            if (!listDepth) listDepth = depth;
            break;
        case '{': ++depth; break;
        case '}':
        case ']':
            if (depth == 0) return BodyScan{};
            if (listDepth && depth == listDepth + 1 && c == '}' && ++seen == rows) scan.rowEnd = i + 1;
            --depth;
            break;
        default: break;
        }
    }
    scan.closes = depth == 0 && !inString;
    return scan;
}

}  // namespace benchsupport
