#include "platform/foundation/Json.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/string.hpp>

#include "platform/foundation/Base64.hpp"
#include "platform/foundation/TextUnits.hpp"

namespace platform::json {
namespace {

// What a parse may hold: a multiple of its text plus a floor for small
// documents. Real replies and frames cost well under half of this; a
// document of nothing but tiny values ("[0,0,0,...]") fails instead of
// holding tens of times its size.
constexpr std::size_t kCostPerTextByte = 16;
constexpr std::size_t kCostFloor = std::size_t(1) << 20;

// Heap a string holds beyond its own object (short strings live inside it).
std::size_t stringHeap(std::size_t length) {
    return length > 15 ? length + 1 : 0;
}

// A stack kept in fixed-size blocks: it grows without moving what it holds
// and without the unused half a doubling vector may carry.
template <typename T>
class BlockStack {
public:
    void push(T item) {
        if (size_ == blocks_.size() * kBlock) blocks_.push_back(std::make_unique<T[]>(kBlock));
        (*this)[size_++] = std::move(item);
    }
    T& operator[](std::size_t i) { return blocks_[i / kBlock][i % kBlock]; }
    std::size_t size() const { return size_; }
    // Drops the top items; what they held was moved out already.
    void truncate(std::size_t size) { size_ = size; }

private:
    static constexpr std::size_t kBlock = 256;
    std::vector<std::unique_ptr<T[]>> blocks_;
    std::size_t size_ = 0;
};

// Where a bounded parse stands: one entry per open container.
struct BoundFrame {
    bool array = false;
    // Within the bounded value, and reached from it through objects alone.
    bool inside = false;
    bool outer = false;
    // Members an array keeps, object-valued members an object keeps; 0 all.
    std::size_t limit = 0;
    // Members (of an array) or object-valued members (of an object) taken.
    std::size_t kept = 0;
    // Values waiting on the stack for this container.
    std::size_t members = 0;
};

// Builds Values straight from the parser's events; numbers keep their text.
// Members of open containers wait on one shared stack and move into a
// container of exactly their count when it closes, so nothing holds the
// slack of a doubling vector. Bounded, it reads past what its bounds drop
// without building it.
template <bool kBounded>
class ValueBuilder {
public:
    constexpr static std::size_t max_object_size = std::size_t(-1);
    constexpr static std::size_t max_array_size = std::size_t(-1);
    constexpr static std::size_t max_key_size = std::size_t(-1);
    constexpr static std::size_t max_string_size = std::size_t(-1);

    explicit ValueBuilder(std::size_t budget, const ListBounds& bounds = {}) : budget_(budget), bounds_(bounds) {}

    std::optional<Value> result;
    bool overBudget = false;
    std::size_t cost() const { return cost_; }

    bool on_document_begin(boost::system::error_code&) { return true; }
    bool on_document_end(boost::system::error_code&) {
        result = std::move(values_[0]);
        values_.truncate(0);
        return true;
    }
    bool on_object_begin(boost::system::error_code&) { return begin(false); }
    bool on_object_end(std::size_t n, boost::system::error_code& ec) {
        if constexpr (kBounded) {
            if (skip_) return --skip_, true;
            n = frames_.back().members;
            frames_.pop_back();
        }
        Value::Object object;
        object.reserve(n);
        const std::size_t firstValue = values_.size() - n;
        const std::size_t firstKey = keys_.size() - n;
        for (std::size_t i = 0; i < n; ++i) {
            // Later duplicates win, as most decoders do.
            object.set(std::move(keys_[firstKey + i]), std::move(values_[firstValue + i]));
        }
        keys_.truncate(firstKey);
        values_.truncate(firstValue);
        return add(Value(std::move(object)), ec);
    }
    bool on_array_begin(boost::system::error_code&) { return begin(true); }
    bool on_array_end(std::size_t n, boost::system::error_code& ec) {
        if constexpr (kBounded) {
            if (skip_) return --skip_, true;
            n = frames_.back().members;
            frames_.pop_back();
        }
        Value::Array array;
        array.reserve(n);
        const std::size_t first = values_.size() - n;
        for (std::size_t i = first; i < values_.size(); ++i) array.push_back(std::move(values_[i]));
        values_.truncate(first);
        return add(Value(std::move(array)), ec);
    }
    bool on_key_part(std::string_view s, std::size_t, boost::system::error_code& ec) {
        if (skipping()) return true;
        key_.append(s);
        return charge(s.size(), ec);
    }
    bool on_key(std::string_view s, std::size_t, boost::system::error_code& ec) {
        if (skipping()) return true;
        key_.append(s);
        // The key's string and its share of the object's index.
        if (!charge(sizeof(std::string) + 8 + stringHeap(key_.size()), ec)) return false;
        if constexpr (kBounded) {
            if (frames_.size() == 1) nextIsBounded_ = !bounds_.under.empty() && key_ == bounds_.under;
        }
        keys_.push(std::move(key_));
        key_.clear();
        return true;
    }
    bool on_string_part(std::string_view s, std::size_t, boost::system::error_code& ec) {
        if (skipping() || arrayFull()) return true;
        text_.append(s);
        return charge(s.size(), ec);
    }
    bool on_string(std::string_view s, std::size_t, boost::system::error_code& ec) {
        if (!takesScalar()) return text_.clear(), true;
        text_.append(s);
        if (!charge(stringHeap(text_.size()), ec)) return false;
        Value v(std::move(text_));
        text_.clear();
        return add(std::move(v), ec);
    }
    bool on_number_part(std::string_view s, boost::system::error_code& ec) {
        if (skipping() || arrayFull()) return true;
        text_.append(s);
        return charge(s.size(), ec);
    }
    bool on_int64(std::int64_t i, std::string_view s, boost::system::error_code& ec) {
        if (!takesScalar()) return text_.clear(), true;
        ValueNumber n{takeText(s), static_cast<double>(i), i, true};
        return addNumber(std::move(n), ec);
    }
    bool on_uint64(std::uint64_t u, std::string_view s, boost::system::error_code& ec) {
        if (!takesScalar()) return text_.clear(), true;
        ValueNumber n{takeText(s), static_cast<double>(u), 0, false};
        return addNumber(std::move(n), ec);
    }
    bool on_double(double d, std::string_view s, boost::system::error_code& ec) {
        if (!takesScalar()) return text_.clear(), true;
        ValueNumber n{takeText(s), d, 0, false};
        return addNumber(std::move(n), ec);
    }
    bool on_bool(bool b, boost::system::error_code& ec) { return takesScalar() ? add(Value(b), ec) : true; }
    bool on_null(boost::system::error_code& ec) { return takesScalar() ? add(Value(), ec) : true; }
    bool on_comment_part(std::string_view, boost::system::error_code&) { return true; }
    bool on_comment(std::string_view, boost::system::error_code&) { return true; }

private:
    std::string takeText(std::string_view last) {
        text_.append(last);
        std::string out = std::move(text_);
        text_.clear();
        return out;
    }

    bool charge(std::size_t bytes, boost::system::error_code& ec) {
        cost_ += bytes;
        if (cost_ <= budget_) return true;
        overBudget = true;
        ec = boost::json::error::exception;
        return false;
    }

    bool addNumber(ValueNumber n, boost::system::error_code& ec) {
        if (!charge(stringHeap(n.text.size()), ec)) return false;
        return add(Value(std::move(n)), ec);
    }

    bool add(Value v, boost::system::error_code& ec) {
        if (!charge(sizeof(Value), ec)) return false;
        values_.push(std::move(v));
        if constexpr (kBounded) {
            if (!frames_.empty()) ++frames_.back().members;
        }
        return true;
    }

    // Inside a value a bound dropped.
    bool skipping() const {
        if constexpr (kBounded) return skip_ > 0;
        return false;
    }
    // The open container is an array that keeps no more members.
    bool arrayFull() const {
        if constexpr (kBounded) {
            if (frames_.empty()) return false;
            const BoundFrame& open = frames_.back();
            return open.array && open.limit && open.kept >= open.limit;
        }
        return false;
    }
    // Whether the open container keeps the value that starts now; counts it when it does.
    bool takes(bool isObject) {
        if (frames_.empty()) return true;
        BoundFrame& open = frames_.back();
        if (!open.limit || (!open.array && !isObject)) return true;
        if (open.kept >= open.limit) {
            // An object's member goes with its key.
            if (!open.array) keys_.truncate(keys_.size() - 1);
            return false;
        }
        ++open.kept;
        return true;
    }
    bool takesScalar() {
        if constexpr (kBounded) return !skipping() && takes(false);
        return true;
    }
    bool begin(bool array) {
        if constexpr (kBounded) {
            if (skip_) return ++skip_, true;
            if (!takes(!array)) return skip_ = 1, true;
            const BoundFrame* parent = frames_.empty() ? nullptr : &frames_.back();
            const bool bounded = parent ? frames_.size() == 1 && nextIsBounded_ : bounds_.under.empty();
            BoundFrame frame;
            frame.array = array;
            frame.inside = bounded || (parent && parent->inside);
            frame.outer = bounded || (parent && parent->inside && parent->outer && !parent->array);
            if (frame.inside) frame.limit = array && frame.outer && bounds_.outer ? bounds_.outer : bounds_.rows;
            nextIsBounded_ = false;
            frames_.push_back(frame);
        }
        return true;
    }

    std::size_t budget_;
    std::size_t cost_ = 0;
    BlockStack<Value> values_;
    BlockStack<std::string> keys_;
    std::string key_;
    std::string text_;
    ListBounds bounds_;
    std::vector<BoundFrame> frames_;
    // Containers entered within a dropped value.
    std::size_t skip_ = 0;
    // The top object's member being read is the bounded one.
    bool nextIsBounded_ = false;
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

// Bytes a writer may store past what it writes: short texts go as whole
// words, and whatever lands past the cursor is written over or cut.
constexpr std::size_t kSlack = 16;

// Appends through a cursor: the text is grown a little ahead of it and cut
// back to what was written when the writer ends, so a short text costs a
// bounds check and a copy rather than an append's bookkeeping.
class Sink {
public:
    explicit Sink(std::string& out) : out_(out), used_(out.size()) {}
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;
    ~Sink() { out_.resize(used_); }

    void put(char c) {
        *room(1) = c;
        ++used_;
    }
    void put(std::string_view s) {
        if (s.empty()) return;
        std::memcpy(room(s.size()), s.data(), s.size());
        used_ += s.size();
    }
    // Room for `n` bytes and kSlack more at the cursor; `advance` keeps them.
    char* room(std::size_t n) {
        if (out_.size() - used_ < n + kSlack) [[unlikely]]
            grow(n + kSlack);
        return out_.data() + used_;
    }
    void advance(std::size_t n) { used_ += n; }

private:
    [[gnu::noinline]] void grow(std::size_t n) {
        // A little ahead, inside the capacity there is: past it the
        // string's own growth doubles, and no writer clears much more
        // than it writes, however many small writers share one text.
        const std::size_t want = used_ + n;
        out_.resize(std::max(want, std::min(out_.capacity(), want + 256)));
    }

    std::string& out_;
    std::size_t used_;
};

void writeNumber(Sink& out, const ValueNumber& n) {
    if (isJsonNumber(n.text)) {
        out.put(n.text);
    } else if (n.isInteger) {
        // Text such as "+5" or "007" that reads as a number but is not JSON.
        out.put(std::to_string(n.integer));
    } else if (std::isfinite(n.real)) {
        out.put(shortestText(n.real));
    } else {
        out.put("null");  // non-finite numbers have no JSON form
    }
}

// Printable ASCII other than the quote and the backslash: written as it is.
constexpr auto kPlainByte = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

// Sixteen bytes of text at a time, as the compiler's vector of bytes.
using Chunk = signed char __attribute__((vector_size(16)));

template <typename W>
W loadWord(const char* p) {
    W w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

template <typename W>
void storeWord(char* p, W w) {
    std::memcpy(p, &w, sizeof w);
}

// Whether a chunk of text holds a byte that needs an escape or a check: a
// control byte or a byte past ASCII (both below 0x20 as signed bytes), a
// quote or a backslash.
bool unplain(Chunk c) {
    const auto marked = (c < 0x20) | (c == '"') | (c == '\\');
    std::uint64_t halves[2];
    std::memcpy(halves, &marked, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

// Copies `s` to `to` when it is plain and says whether it was. Chunks are
// read within the text only, the last one overlapping the one before it,
// and a text under a chunk is read as two overlapping halves.
[[gnu::always_inline]] inline bool copyPlain(char* to, std::string_view s) {
    const char* p = s.data();
    const std::size_t n = s.size();
    if (n >= 16) {
        std::size_t i = 0;
        for (; i + 16 < n; i += 16) {
            const auto c = loadWord<Chunk>(p + i);
            if (unplain(c)) return false;
            storeWord(to + i, c);
        }
        const auto c = loadWord<Chunk>(p + n - 16);
        storeWord(to + n - 16, c);
        return !unplain(c);
    }
    if (n >= 8) {
        const std::uint64_t halves[2] = {loadWord<std::uint64_t>(p), loadWord<std::uint64_t>(p + n - 8)};
        storeWord(to, halves[0]);
        storeWord(to + n - 8, halves[1]);
        return !unplain(loadWord<Chunk>(reinterpret_cast<const char*>(halves)));
    }
    if (n >= 4) {
        const std::uint32_t head = loadWord<std::uint32_t>(p), tail = loadWord<std::uint32_t>(p + n - 4);
        const std::uint32_t halves[4] = {head, tail, head, tail};
        storeWord(to, halves[0]);
        storeWord(to + n - 4, halves[1]);
        return !unplain(loadWord<Chunk>(reinterpret_cast<const char*>(halves)));
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!kPlainByte[static_cast<unsigned char>(p[i])]) return false;
        to[i] = p[i];
    }
    return true;
}

// A few bytes around a text (a member's comma, the closing quote and
// colon), stored as one word and counted by their size.
struct Around {
    char bytes[4] = {};
    std::size_t size = 0;
    constexpr Around(std::string_view s) : size(s.size()) {
        for (std::size_t i = 0; i < s.size(); ++i) bytes[i] = s[i];
    }
    std::string_view view() const { return {bytes, size}; }
};
constexpr Around kNoLead(""), kQuote("\"");

void writeEscaped(Sink& out, std::string_view s) {
    // JSON text is UTF-8; bytes that are not become U+FFFD rather than
    // making the whole document unreadable.
    if (!TextUnits::isValidUtf8(s)) {
        const std::string repaired = TextUnits::toValidUtf8(s);
        out.put(boost::json::serialize(boost::json::string_view(repaired.data(), repaired.size())));
        return;
    }
    out.put(boost::json::serialize(boost::json::string_view(s.data(), s.size())));
}

// The way of a text that needs escapes, kept out of line so that the plain
// way saves no registers for it.
[[gnu::noinline]] void writeEscapedText(Sink& out, std::string_view s, const Around& lead, const Around& close) {
    out.put(lead.view());
    writeEscaped(out, s);
    out.put(close.view().substr(1));
}

// `lead` and the quoted text, `close` standing for its closing quote: a
// member's comma, key, quote and colon go in one copy.
[[gnu::always_inline]] inline void writeString(Sink& out, std::string_view s, const Around& lead = kNoLead,
                                               const Around& close = kQuote) {
    static_assert(sizeof(Around::bytes) <= kSlack);
    char* p = out.room(lead.size + 1 + s.size() + close.size);
    std::memcpy(p, lead.bytes, sizeof lead.bytes);
    p[lead.size] = '"';
    char* text = p + lead.size + 1;
    if (!copyPlain(text, s)) [[unlikely]] {
        writeEscapedText(out, s, lead, close);
        return;
    }
    std::memcpy(text + s.size(), close.bytes, sizeof close.bytes);
    out.advance(lead.size + 1 + s.size() + close.size);
}

void indent(Sink& out, int depth) {
    out.put('\n');
    for (int i = 0; i < depth; ++i) out.put("  ");
}

void write(Sink& out, const Value& v, const WriteOptions& options, int depth) {
    switch (v.type()) {
        case Value::Type::Null:
            out.put("null");
            break;
        case Value::Type::Bool:
            out.put(*v.boolean() ? "true" : "false");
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
            out.put('[');
            for (std::size_t i = 0; i < a.size(); ++i) {
                if (i) out.put(',');
                if (options.pretty) indent(out, depth + 1);
                write(out, a[i], options, depth + 1);
            }
            if (options.pretty && !a.empty()) indent(out, depth);
            out.put(']');
            break;
        }
        case Value::Type::Object: {
            const auto& o = *v.object();
            static constexpr Around kComma(","), kClose("\":"), kPrettyClose("\" : ");
            const Around& close = options.pretty ? kPrettyClose : kClose;
            out.put('{');
            bool first = true;
            for (const auto& [key, value] : o) {
                const Around* lead = first ? &kNoLead : &kComma;
                first = false;
                if (options.pretty) {
                    out.put(lead->view());
                    indent(out, depth + 1);
                    lead = &kNoLead;
                }
                writeString(out, key, *lead, close);
                // A text member, the common case, goes without the dispatch.
                if (const auto* text = value.string()) {
                    writeString(out, *text);
                } else {
                    write(out, value, options, depth + 1);
                }
            }
            if (options.pretty && !o.empty()) indent(out, depth);
            out.put('}');
            break;
        }
    }
}

}  // namespace

namespace {

template <bool kBounded>
std::optional<Value> parseWith(std::string_view text, const ListBounds& bounds, std::string* error,
                               std::size_t* held = nullptr) {
    boost::json::parse_options options;
    // Deep enough for any document the exchange sends; the builder and the
    // writer recurse per level, so the depth stays bounded.
    options.max_depth = kMaxDepth;
    const std::size_t budget = kCostFloor + kCostPerTextByte * text.size();
    boost::json::basic_parser<ValueBuilder<kBounded>> parser(options, budget, bounds);
    boost::system::error_code ec;
    const std::size_t used = parser.write_some(false, text.data(), text.size(), ec);
    if (held) *held = parser.handler().cost();
    if (parser.handler().overBudget) {
        if (error) *error = "document too large to hold at offset " + std::to_string(used);
        return std::nullopt;
    }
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

}  // namespace

std::optional<Value> parse(std::string_view text, std::string* error) {
    return parseWith<false>(text, {}, error);
}

std::optional<Value> parse(std::string_view text, const ListBounds& bounds, std::string* error, std::size_t* held) {
    // Without bounds the plain builder reads faster.
    if (!bounds.outer && !bounds.rows) return parseWith<false>(text, bounds, error, held);
    return parseWith<true>(text, bounds, error, held);
}

std::size_t nestingDepth(const Value& value, std::size_t limit) {
    std::size_t deepest = 0;
    const auto visit = [&](const auto& self, const Value& v, std::size_t depth) -> void {
        if (!v.isArray() && !v.isObject()) return;
        deepest = std::max(deepest, depth + 1);
        if (deepest > limit) return;
        if (const auto* a = v.array()) {
            for (const auto& item : *a) {
                self(self, item, depth + 1);
                if (deepest > limit) return;
            }
        } else {
            for (const auto& [key, item] : *v.object()) {
                self(self, item, depth + 1);
                if (deepest > limit) return;
            }
        }
    };
    visit(visit, value, 0);
    return deepest;
}

std::string serialize(const Value& value, WriteOptions options) {
    std::string out;
    serializeAppend(out, value, options);
    return out;
}

void serializeAppend(std::string& out, const Value& value, WriteOptions options) {
    Sink sink(out);
    write(sink, value, options, 0);
}

}  // namespace platform::json
