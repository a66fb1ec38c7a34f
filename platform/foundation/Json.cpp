#include "platform/foundation/Json.hpp"

#include <cmath>

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/string.hpp>

#include "platform/foundation/Base64.hpp"
#include "platform/foundation/TextUnits.hpp"

namespace platform::json {
namespace {

constexpr std::size_t kMaxDepth = 512;

// Builds Values straight from the parser's events; numbers keep their text.
class ValueBuilder {
public:
    constexpr static std::size_t max_object_size = std::size_t(-1);
    constexpr static std::size_t max_array_size = std::size_t(-1);
    constexpr static std::size_t max_key_size = std::size_t(-1);
    constexpr static std::size_t max_string_size = std::size_t(-1);

    std::optional<Value> result;

    bool on_document_begin(boost::system::error_code&) { return true; }
    bool on_document_end(boost::system::error_code&) {
        result = std::move(stack_.back().value);
        stack_.clear();
        return true;
    }
    bool on_object_begin(boost::system::error_code&) {
        stack_.push_back(Frame{Value(Value::Object{}), {}});
        return true;
    }
    bool on_object_end(std::size_t, boost::system::error_code&) { return close(); }
    bool on_array_begin(boost::system::error_code&) {
        stack_.push_back(Frame{Value(Value::Array{}), {}});
        return true;
    }
    bool on_array_end(std::size_t, boost::system::error_code&) { return close(); }
    bool on_key_part(std::string_view s, std::size_t, boost::system::error_code&) {
        key_.append(s);
        return true;
    }
    bool on_key(std::string_view s, std::size_t, boost::system::error_code&) {
        key_.append(s);
        stack_.back().key = std::move(key_);
        key_.clear();
        return true;
    }
    bool on_string_part(std::string_view s, std::size_t, boost::system::error_code&) {
        text_.append(s);
        return true;
    }
    bool on_string(std::string_view s, std::size_t, boost::system::error_code&) {
        text_.append(s);
        Value v(std::move(text_));
        text_.clear();
        return add(std::move(v));
    }
    bool on_number_part(std::string_view s, boost::system::error_code&) {
        text_.append(s);
        return true;
    }
    bool on_int64(std::int64_t i, std::string_view s, boost::system::error_code&) {
        ValueNumber n{takeText(s), static_cast<double>(i), i, true};
        return add(Value(std::move(n)));
    }
    bool on_uint64(std::uint64_t u, std::string_view s, boost::system::error_code&) {
        ValueNumber n{takeText(s), static_cast<double>(u), 0, false};
        return add(Value(std::move(n)));
    }
    bool on_double(double d, std::string_view s, boost::system::error_code&) {
        ValueNumber n{takeText(s), d, 0, false};
        return add(Value(std::move(n)));
    }
    bool on_bool(bool b, boost::system::error_code&) { return add(Value(b)); }
    bool on_null(boost::system::error_code&) { return add(Value()); }
    bool on_comment_part(std::string_view, boost::system::error_code&) { return true; }
    bool on_comment(std::string_view, boost::system::error_code&) { return true; }

private:
    struct Frame {
        Value value;
        std::string key;
    };

    std::string takeText(std::string_view last) {
        text_.append(last);
        std::string out = std::move(text_);
        text_.clear();
        return out;
    }

    bool add(Value v) {
        if (stack_.empty()) {
            stack_.push_back(Frame{std::move(v), {}});
            return true;
        }
        Frame& top = stack_.back();
        if (auto* arr = top.value.array()) {
            arr->push_back(std::move(v));
        } else if (auto* obj = top.value.object()) {
            // Later duplicates win, as most decoders do.
            obj->set(std::move(top.key), std::move(v));
            top.key.clear();
        }
        return true;
    }

    bool close() {
        Frame done = std::move(stack_.back());
        stack_.pop_back();
        return add(std::move(done.value));
    }

    std::vector<Frame> stack_;
    std::string key_;
    std::string text_;
};

// The JSON number grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(std::string_view t) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        return i - from;
    };
    if (i < t.size() && t[i] == '-') ++i;
    if (i < t.size() && t[i] == '0') {
        ++i;
    } else if (digits() == 0) {
        return false;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        if (digits() == 0) return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == t.size();
}

void writeNumber(std::string& out, const ValueNumber& n) {
    if (isJsonNumber(n.text)) {
        out += n.text;
    } else if (n.isInteger) {
        // Text such as "+5" or "007" that reads as a number but is not JSON.
        out += std::to_string(n.integer);
    } else if (std::isfinite(n.real)) {
        out += shortestText(n.real);
    } else {
        out += "null";  // non-finite numbers have no JSON form
    }
}

void writeString(std::string& out, std::string_view s) {
    // JSON text is UTF-8; bytes that are not become U+FFFD rather than
    // making the whole document unreadable.
    if (!TextUnits::isValidUtf8(s)) {
        const std::string repaired = TextUnits::toValidUtf8(s);
        out += boost::json::serialize(boost::json::string_view(repaired.data(), repaired.size()));
        return;
    }
    out += boost::json::serialize(boost::json::string_view(s.data(), s.size()));
}

void indent(std::string& out, int depth) {
    out += '\n';
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

void write(std::string& out, const Value& v, const WriteOptions& options, int depth) {
    switch (v.type()) {
        case Value::Type::Null:
            out += "null";
            break;
        case Value::Type::Bool:
            out += *v.boolean() ? "true" : "false";
            break;
        case Value::Type::Number:
            writeNumber(out, *v.number());
            break;
        case Value::Type::String:
            writeString(out, *v.string());
            break;
        case Value::Type::Data: {
            const auto& d = *v.bytes();
            writeString(out, base64::encode(d.data(), d.size()));
            break;
        }
        case Value::Type::Array: {
            const auto& a = *v.array();
            out += '[';
            for (std::size_t i = 0; i < a.size(); ++i) {
                if (i) out += ',';
                if (options.pretty) indent(out, depth + 1);
                write(out, a[i], options, depth + 1);
            }
            if (options.pretty && !a.empty()) indent(out, depth);
            out += ']';
            break;
        }
        case Value::Type::Object: {
            const auto& o = *v.object();
            out += '{';
            bool first = true;
            for (const auto& [key, value] : o) {
                if (!first) out += ',';
                first = false;
                if (options.pretty) indent(out, depth + 1);
                writeString(out, key);
                out += options.pretty ? " : " : ":";
                write(out, value, options, depth + 1);
            }
            if (options.pretty && !o.empty()) indent(out, depth);
            out += '}';
            break;
        }
    }
}

}  // namespace

std::optional<Value> parse(std::string_view text, std::string* error) {
    boost::json::parse_options options;
    // Deep enough for any document the exchange sends; the builder and the
    // writer recurse per level, so the depth stays bounded.
    options.max_depth = kMaxDepth;
    boost::json::basic_parser<ValueBuilder> parser(options);
    boost::system::error_code ec;
    const std::size_t used = parser.write_some(false, text.data(), text.size(), ec);
    if (!ec && used != text.size()) {
        // Trailing text after a complete value.
        const auto rest = text.substr(used);
        if (rest.find_first_not_of(" \t\r\n") != std::string_view::npos) {
            if (error) *error = "unexpected text after JSON value at offset " + std::to_string(used);
            return std::nullopt;
        }
    }
    if (ec) {
        if (error) *error = ec.message() + " at offset " + std::to_string(used);
        return std::nullopt;
    }
    return std::move(parser.handler().result);
}

std::string serialize(const Value& value, WriteOptions options) {
    std::string out;
    write(out, value, options, 0);
    return out;
}

}  // namespace platform::json
