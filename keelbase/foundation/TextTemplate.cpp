/*
 * Normalises localised templates, counts their placeholders and fills them with argument texts.
 * The filler scans the template twice through one placeholder parser, first to count and then to
 * substitute, and compares that count with the arguments before it replaces anything. No state is
 * kept between calls.
 */
#include "keelbase/foundation/TextTemplate.hpp"
#include "platform/foundation/StringHelpers.hpp"

#include <cctype>
#include <optional>

namespace Keelbase {

namespace {

std::size_t countOccurrences(std::string_view text, std::string_view sub) {
    std::size_t count = 0;
    // Resumes after the match, so occurrences do not overlap. The needle must not be empty, or the
    // position would stop advancing; the callers here pass two-byte literals.
    for (auto pos = text.find(sub); pos != std::string_view::npos; pos = text.find(sub, pos + sub.size())) ++count;
    return count;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // Steps past the inserted text, so a replacement is not itself searched again.
    for (auto pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size())) {
        text.replace(pos, from.size(), to);
    }
}

bool isConversion(char c) {
    return c == '@' || c == 's' || c == 'd';
}

// One placeholder found at a "%": its length and, for the numbered form, its number.
struct Placeholder {
    std::size_t length = 0;
    std::optional<std::size_t> number;
};

std::optional<Placeholder> placeholderAt(std::string_view text, std::size_t pos) {
    if (pos + 1 >= text.size() || text[pos] != '%') return std::nullopt;
    if (isConversion(text[pos + 1])) return Placeholder{2, std::nullopt};
    std::size_t i = pos + 1;
    std::size_t number = 0;
    while (i < text.size() && platform::strings::isDigit(text[i])) {
        // Checked before multiplying, so a long run of digits cannot overflow: the number reaches
        // 10,000,009 at most.
        if (number > 1'000'000) return std::nullopt;
        number = number * 10 + static_cast<std::size_t>(text[i] - '0');
        ++i;
    }
    if (i == pos + 1 || i + 1 >= text.size() || text[i] != '$' || !isConversion(text[i + 1])) return std::nullopt;
    // For "%12$@", i stops at the "$", three past the "%", which gives length 5 and number 12.
    return Placeholder{i + 2 - pos, number};
}

}  // namespace

std::string newReplaceString(std::string_view text) {
    std::string out(text);
    replaceAll(out, "%s", "%@");
    replaceAll(out, "\\n", "\n");
    if (out.find("$s") == std::string::npos) return out;
    // Numbered "s" placeholders: "%" digits "$s" becomes "%" digits "$@".
    for (std::size_t pos = out.find('%'); pos != std::string::npos; pos = out.find('%', pos + 1)) {
        std::size_t i = pos + 1;
        while (i < out.size() && platform::strings::isDigit(out[i])) ++i;
        if (i > pos + 1 && i + 1 < out.size() && out[i] == '$' && out[i + 1] == 's') out[i + 1] = '@';
    }
    return out;
}

int findPlaceholders(std::string_view templ) {
    auto count =
        templ.find("$@") != std::string_view::npos ? countOccurrences(templ, "$@") : countOccurrences(templ, "%@");
    return static_cast<int>(count);
}

std::string formatWithArguments(std::string_view templ, const std::vector<std::string>& arguments) {
    // Count the way the check above does, widened to the "s" and "d" forms
    // that this routine also fills.
    std::size_t numbered = 0, plain = 0;
    for (std::size_t pos = 0; pos < templ.size(); ++pos) {
        if (auto p = placeholderAt(templ, pos)) {
            (p->number ? numbered : plain) += 1;
            pos += p->length - 1;
        }
    }
    // One numbered form takes the plain ones out of the count: "%1$@ %@" expects a single
    // argument, and both places receive it.
    const std::size_t expected = numbered > 0 ? numbered : plain;
    if (arguments.empty() || arguments.size() != expected) return std::string(templ);

    std::string out;
    out.reserve(templ.size() + 16 * arguments.size());
    std::size_t next = 0;
    for (std::size_t pos = 0; pos < templ.size(); ++pos) {
        auto p = placeholderAt(templ, pos);
        if (!p) {
            out += templ[pos];
            continue;
        }
        // Plain placeholders draw on their own counter, which numbered ones do not advance. Number
        // 0 wraps to a huge index here, and the next test catches it before any read.
        std::size_t index = p->number ? *p->number - 1 : next++;
        if ((p->number && *p->number == 0) || index >= arguments.size()) {
            out.append(templ.substr(pos, p->length));  // no such argument: leave it as written
        } else {
            // The argument goes straight to the output, so a "%@" inside it is not expanded.
            out += arguments[index];
        }
        pos += p->length - 1;
    }
    return out;
}

}  // namespace Keelbase
