/*
 * Rewrites a JSON reply into a hostile one: the body is parsed, its tree is walked once, and the
 * new text is appended as the walk goes, so the enlarged reply never exists as a tree. poisonReply
 * starts a Writer at the envelope's members, which recurses through lists and rows and lets one
 * method pick what replaces a number. Each step down mixes a key or row number into a 64-bit
 * place, and that place picks the value, so equal seed, path, body and options give equal text.
 * spoiledReply stands apart: it replaces the whole body and looks at no JSON.
 */
#include "exchange-sim/core/Poison.hpp"

#include <boost/json.hpp>

#include <algorithm>
#include <cctype>
#include <string>

namespace ExchangeSim {

namespace json = boost::json;

namespace {

// The order of the arguments counts, so "a" under "b" lands elsewhere than "b" under "a". Unsigned
// arithmetic wraps, so the result is the same on each platform. The shifts bring high bits down to
// the low ones, which decide the remainders taken in figure().
std::uint64_t mix(std::uint64_t a, std::uint64_t b) {
    std::uint64_t z = a ^ (b + 0x9E3779B97F4A7C15ull + (a << 6) + (a >> 2));
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// FNV-1a rather than std::hash, whose values may differ between libraries and would break
// repeatable runs. The cast keeps bytes above 0x7F from being sign-extended where char is signed.
std::uint64_t hashOf(std::string_view text) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    return h;
}

// Case-blind: a key holds the word in any case ("pricePrecision", "DECIMAL").
bool holdsWord(std::string_view text, std::string_view word) {
    // Only the letter from `text` is folded, so `word` must be given in lower case.
    const auto same = [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; };
    return std::search(text.begin(), text.end(), word.begin(), word.end(), same) != text.end();
}

// A JSON string of `text`, written straight onto `out`: a poisoned reply
// writes millions of them.
void appendQuoted(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Bytes from 0x80 up count as plain, so UTF-8 passes through untouched. `plain` marks the
        // start of the run not yet written: for a"b the quote at 1 flushes "a", sets `plain` to 2,
        // and the "b" goes out after the loop.
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text.substr(plain, i - plain));
        plain = i + 1;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
        }
    }
    out.append(text.substr(plain));
    out += '"';
}

// Ids keep rows apart: they stay, and copies get distinct ones.
bool isIdKey(std::string_view key) {
    // Case counts here, unlike in holdsWord: "orderId" and "order_id" are ids, "grid" and "paid"
    // are not. The empty key of a list's entry is not an id key either.
    if (key == "id" || key == "uid" || key == "sequence") return true;
    return key.ends_with("Id") || key.ends_with("_id") || key.ends_with("ID");
}

// A text that holds where a picture or a page is: its type stays, so that a
// wrong type meets the figures and names it is aimed at, not the pictures.
bool isAddressKey(std::string_view key) {
    for (const std::string_view word : {"url", "img", "image", "icon", "pic", "logo", "link", "banner"})
        if (holdsWord(key, word)) return true;
    return false;
}

// These keys are asked about before the general rules for figures, so a precision still changes
// when keepFigures holds the other numbers.
bool isPrecisionKey(std::string_view key) {
    return holdsWord(key, "precision") || holdsWord(key, "decimal");
}

// Optional sign, digits with at most one point, optional exponent: what a
// reply writes its figures as.
bool readsAsNumber(std::string_view text) {
    // Accepted: "-1.5e3", "1." and ".5". Refused: "", ".", "1e", "1.2.3" and "12%". A character
    // that does not fit ends the digit loop, and the last line then refuses the text because
    // something is left over.
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    std::size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        // isdigit is undefined for negative values other than EOF, hence the cast.
        if (std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++digits;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        const std::size_t start = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
        if (i == start) return false;
    }
    return i == text.size();
}

// One Writer serves one reply. Each call of value() must append exactly one JSON value, because
// the loops around it write the commas and keys without looking at what came out.
class Writer {
public:
    Writer(const PoisonOptions& options, std::string_view path)
        : options_(options), root_(mix(options.seed, hashOf(path))) {}

    std::string out;

    // The envelope does not go through value(), so it can't be taken for a set of keyed rows even
    // when its members are objects of one shape. A "code" further down has no exemption and is
    // rewritten like its neighbours.
    void topLevel(const json::object& envelope) {
        out += '{';
        bool first = true;
        for (const auto& member : envelope) {
            if (!first) out += ',';
            first = false;
            writeKey(member.key());
            // Without its success code no reply would be one.
            if (member.key() == "code") {
                out += json::serialize(member.value());
                continue;
            }
            value(member.value(), member.key(), mix(root_, hashOf(member.key())), false, 0);
        }
        out += '}';
    }

private:
    void writeKey(std::string_view key) {
        appendQuoted(out, key);
        out += ':';
    }

    // `copy` is the row's number among the grown rows past the originals (0 for an original).
    void value(const json::value& v, std::string_view key, std::uint64_t place, bool inRow, std::size_t copy) {
        switch (v.kind()) {
            case json::kind::object: {
                // An object inside a row is written as it is, like a row's own lists; otherwise
                // growth would multiply at each level.
                if (!inRow && options_.rows > 0 && isKeyedRows(v.get_object())) return keyedRows(v.get_object(), place);
                out += '{';
                bool first = true;
                for (const auto& member : v.get_object()) {
                    if (!first) out += ',';
                    first = false;
                    writeKey(member.key());
                    // `inRow` and `copy` go down unchanged, so an id deep inside a copied row
                    // still gets that row's number.
                    value(member.value(), member.key(), mix(place, hashOf(member.key())), inRow, copy);
                }
                out += '}';
                return;
            }
            case json::kind::array:
                return array(v.get_array(), place, inRow, copy);
            case json::kind::string: {
                const std::string_view text = v.get_string();
                // List entries come with an empty key. A text there acts as an id: "BTC" in copy 3
                // becomes "BTC-3". A list entry such as "1.5" reads as a number and falls through
                // to the figures.
                if (isIdKey(key) || (key.empty() && !readsAsNumber(text))) {
                    if (copy == 0) return appendQuoted(out, text);
                    return appendQuoted(out, std::string(text) + "-" + std::to_string(copy));
                }
                if (!readsAsNumber(text)) {
                    if (options_.wrongTypes && !isAddressKey(key)) {
                        out += "12345";
                        return;
                    }
                    return appendQuoted(out, text);
                }
                // Asked before figure(), so keepFigures wins over wrongTypes for numbers and
                // numeric texts, while names and flags still change type.
                if (options_.keepFigures && !isPrecisionKey(key)) return appendQuoted(out, text);
                return figure(key, place, false);
            }
            case json::kind::bool_:
                if (options_.wrongTypes) {
                    out += "\"yes\"";
                    return;
                }
                out += json::serialize(v);
                return;
            case json::kind::int64:
            case json::kind::uint64:
            case json::kind::double_:
                if (isIdKey(key)) {
                    if (copy == 0 || v.kind() == json::kind::double_) {
                        out += json::serialize(v);
                    } else {
                        const std::int64_t id =
                            v.is_int64() ? v.get_int64() : static_cast<std::int64_t>(v.get_uint64());
                        // Copies lie a billion apart: id 42 in copy 3 becomes 3000000042. They
                        // stay distinct as long as the original ids differ by less than that step.
                        out += std::to_string(id + static_cast<std::int64_t>(copy) * 1'000'000'000);
                    }
                    return;
                }
                if (options_.keepFigures && !isPrecisionKey(key)) {
                    out += json::serialize(v);
                    return;
                }
                return figure(key, place, true);
            default:
                // Only null is left here, and it stays null.
                out += json::serialize(v);
        }
    }

    void array(const json::array& rows, std::uint64_t place, bool inRow, std::size_t copy) {
        out += '[';
        // Only the outermost lists grow: a row's own lists stay as they are.
        const bool grow = !inRow && options_.rows > 0 && !rows.empty() && rows.size() < options_.rows;
        // A list that already has enough rows is not cut, and an empty one stays empty, so the
        // remainder below never divides by zero.
        const std::size_t count = grow ? options_.rows : rows.size();
        for (std::size_t k = 0; k < count; ++k) {
            if (k > 0) out += ',';
            const std::size_t original = k % rows.size();
            // Three rows grown to eight: k = 4 repeats original 1 as copy 4. A list that does not
            // grow passes on the number of the row around it, which keeps the ids inside its
            // entries apart too.
            const std::size_t rowCopy = grow ? (k < rows.size() ? 0 : k) : copy;
            // The place takes k, not the original's index, so a copy draws its own figures.
            // Passing true for `inRow` stops growth further down.
            value(rows[original], {}, mix(place, k), true, rowCopy);
        }
        out += ']';
    }

    // Rows by key (a balance's coins): two or more objects of one shape.
    static bool isKeyedRows(const json::object& object) {
        if (object.size() < 2) return false;
        const json::object* shape = nullptr;
        for (const auto& member : object) {
            const auto* row = member.value().if_object();
            if (!row || row->empty()) return false;
            if (!shape) {
                shape = row;
                continue;
            }
            // Keys within an object are unique, so equal counts plus each key found in the first
            // row mean the same set of keys. Their order and the types of their values don't
            // matter.
            if (row->size() != shape->size()) return false;
            for (const auto& field : *row)
                if (!shape->contains(field.key())) return false;
        }
        return true;
    }

    // Grown like a list: copies of its rows under keys with a distinct "-N".
    void keyedRows(const json::object& rows, std::uint64_t place) {
        out += '{';
        const std::size_t count = std::max(options_.rows, rows.size());
        auto it = rows.begin();
        for (std::size_t k = 0; k < count; ++k, ++it) {
            // Wraps before `it` is read. With rows BTC and USDT grown to five, the keys are BTC,
            // USDT, BTC-2, USDT-3 and BTC-4.
            if (it == rows.end()) it = rows.begin();
            if (k > 0) out += ',';
            const std::size_t copy = k < rows.size() ? 0 : k;
            const std::string key = copy ? std::string(it->key()) + "-" + std::to_string(copy) : std::string(it->key());
            writeKey(key);
            value(it->value(), {}, mix(place, k), true, copy);
        }
        out += '}';
    }

    // The order of the tests is the precedence: wrong type, given precision, mixed precision,
    // given figure, mixed figure. `wasNumber` keeps a plain number unquoted and a text quoted
    // where the replacement could be either.
    void figure(std::string_view key, std::uint64_t place, bool wasNumber) {
        if (options_.wrongTypes) {
            out += "{\"a\":1}";
            return;
        }
        if (isPrecisionKey(key) && !options_.precision.empty()) {
            // Written as it stands, like `figure` below, so a caller who wants a text must include
            // its quotes.
            out += options_.precision;
            return;
        }
        if (isPrecisionKey(key)) {
            const char* count = place % 2 == 0 ? "50" : "-3";
            out += wasNumber ? std::string(count) : "\"" + std::string(count) + "\"";
            return;
        }
        if (!options_.figure.empty()) {
            out += options_.figure;
            return;
        }
        switch (place % 6) {
            case 0:
                // Quoted, because JSON has no literal for NaN or infinity.
                out += "\"NaN\"";
                return;
            case 1:
                out += "\"inf\"";
                return;
            case 2:
                out += wasNumber ? "-1" : "\"-1\"";
                return;
            case 3:
                out += "\"1e400\"";
                return;
            case 4:
                out += "\"abc\"";
                return;
            default:
                out += "{\"a\":1}";
                return;
        }
    }

    PoisonOptions options_;
    // The place of the envelope, from which the place of each member and row is derived.
    std::uint64_t root_;
};

}  // namespace

std::string poisonReply(std::string_view path, const std::string& body, const PoisonOptions& options) {
    boost::system::error_code ec;
    const json::value parsed = json::parse(body, ec);
    // The parse reports through `ec` instead of throwing; broken JSON, a list or a bare value
    // comes back as it was.
    if (ec || !parsed.is_object()) return body;
    Writer writer(options, path);
    writer.topLevel(parsed.get_object());
    // A returned member is not moved implicitly, and a copy here could cost hundreds of megabytes.
    return std::move(writer.out);
}

Spoiled spoiledReply(SpoiledBody kind, const std::string& body) {
    switch (kind) {
        case SpoiledBody::html:
            return {"text/html; charset=utf-8",
                    "<!doctype html><html><head><title>502 Bad Gateway</title></head><body><h1>502 Bad "
                    "Gateway</h1><p>The upstream server sent an invalid response.</p></body></html>"};
        case SpoiledBody::truncated:
            // Half is counted in bytes and rounded down: 7 bytes leave 3. The cut may fall inside
            // a text or a UTF-8 character.
            return {"application/json", body.substr(0, body.size() / 2)};
        case SpoiledBody::deep:
            // The brackets balance, so the text is valid JSON of 200,000 bytes; only its depth is
            // hostile.
            return {"application/json", std::string(kSpoiledDepth, '[') + std::string(kSpoiledDepth, ']')};
    }
    return {"application/json", body};
}

}  // namespace ExchangeSim
