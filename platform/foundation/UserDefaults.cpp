/*
 * Keeps settings in memory as shared immutable values and writes the whole set to one JSON file
 * after each change. Reads look first at the stored values and then at the registered defaults,
 * which are never written. The mutex guards both maps and the flags; methods ending in Locked, and
 * load(), expect it to be held. While the file cannot be read, changes stay in memory, and
 * persistLocked() merges them with the file once it is readable. A failed write sets dirty_, which
 * makes later calls try again.
 */
#include "platform/foundation/UserDefaults.hpp"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/core/Log.hpp"
#include "platform/foundation/AtomicFile.hpp"
#include "platform/foundation/Base64.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/Json.hpp"

namespace platform {
namespace {

// JSON has no bytes and no infinities, so those travel as one-member objects
// with a "$" tag. A dictionary of its own that looks like a tag is wrapped in
// "$object", so every value reads back as it was written.
constexpr std::string_view kDataTag = "$data";
// Holds the number as text, which strtod turns back into an infinity or a NaN.
constexpr std::string_view kRealTag = "$real";
constexpr std::string_view kObjectTag = "$object";

bool isTag(std::string_view key) {
    return key == kDataTag || key == kRealTag || key == kObjectTag;
}

// Turns a value into what the file can hold; decode() is its inverse, and a change to one needs
// the matching change in the other.
Value encode(const Value& v);

Value::Object encodeMembers(const Value::Object& o) {
    Value::Object out;
    for (const auto& [key, value] : o) out.set(key, encode(value));
    return out;
}

Value encode(const Value& v) {
    switch (v.type()) {
        case Value::Type::Data: {
            const auto& bytes = *v.bytes();
            return Value(Value::Object{{std::string(kDataTag), Value(base64::encode(bytes.data(), bytes.size()))}});
        }
        case Value::Type::Number:
            // Finite numbers and integers are written as ordinary JSON numbers; the tag is only
            // for what JSON has no notation for.
            if (!std::isfinite(v.number()->real) && !v.number()->isInteger) {
                return Value(Value::Object{{std::string(kRealTag), Value(shortestText(v.number()->real))}});
            }
            return v;
        case Value::Type::Array: {
            Value::Array out;
            out.reserve(v.array()->size());
            for (const auto& item : *v.array()) out.push_back(encode(item));
            return Value(std::move(out));
        }
        case Value::Type::Object: {
            const auto& o = *v.object();
            // Only a dictionary with exactly one member can be mistaken for a tag. {"$data": "x"}
            // is stored as {"$object": {"$data": "x"}}; with a second member beside it, it is
            // stored without the wrapper.
            if (o.size() == 1 && isTag(o.begin()->first)) {
                return Value(Value::Object{{std::string(kObjectTag), Value(encodeMembers(o))}});
            }
            return Value(encodeMembers(o));
        }
        default:
            return v;
    }
}

Value decode(const Value& v);

Value::Object decodeMembers(const Value::Object& o) {
    Value::Object out;
    for (const auto& [key, value] : o) out.set(key, decode(value));
    return out;
}

Value decode(const Value& v) {
    if (const auto* arr = v.array()) {
        Value::Array out;
        out.reserve(arr->size());
        for (const auto& item : *arr) out.push_back(decode(item));
        return Value(std::move(out));
    }
    const auto* o = v.object();
    if (!o) return v;
    if (o->size() == 1) {
        const auto& [tag, inner] = *o->begin();
        if (tag == kDataTag && inner.isString()) {
            // Text that is not valid base64 falls through to the end and is kept as an ordinary
            // dictionary, so nothing is lost.
            if (auto bytes = base64::decode(*inner.string())) return Value::data(std::move(*bytes));
        } else if (tag == kRealTag && inner.isString()) {
            return Value(std::strtod(inner.string()->c_str(), nullptr));
        } else if (tag == kObjectTag && inner.isObject()) {
            // Decodes the members and not the wrapped dictionary itself; otherwise the {"$data":
            // "x"} inside would be taken for bytes.
            return Value(decodeMembers(*inner.object()));
        }
    }
    return Value(decodeMembers(*o));
}

std::filesystem::path defaultsFile() {
    return Folders::dataDirectory() / "settings.json";
}

// The device's preferred languages, most preferred first, as the platform
// offers them under "AppleLanguages": "en-US" from LANG=en_US.UTF-8.
Value preferredLanguages() {
    std::vector<std::string> raw;
    auto addList = [&](const char* text) {
        if (!text) return;
        std::string_view rest(text);
        // Splits at colons, so "de:en_US" adds two entries. Empty entries may be added here; the
        // loop below drops them.
        while (!rest.empty()) {
            const auto colon = rest.find(':');
            raw.emplace_back(rest.substr(0, colon));
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    };
    addList(std::getenv("LANGUAGE"));
    // Only the first of these that is set and not empty counts, in the order in which the locale
    // system itself ranks them.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* v = std::getenv(name); v && *v) {
            addList(v);
            break;
        }
    }
    Value::Array languages;
    for (std::string code : raw) {
        // Cuts the encoding and the modifier: "de_DE.UTF-8@euro" becomes "de_DE", and then
        // "de-DE".
        code = code.substr(0, code.find_first_of(".@"));
        if (code.empty() || code == "C" || code == "POSIX") continue;
        for (char& c : code)
            if (c == '_') c = '-';
        Value item(code);
        // A language named twice keeps its first, more preferred place. With LANGUAGE=de:en_US and
        // LANG=en_US.UTF-8 the list is "de", "en-US".
        bool seen = false;
        for (const auto& existing : languages) seen = seen || existing == item;
        if (!seen) languages.push_back(std::move(item));
    }
    if (languages.empty()) languages.emplace_back("en-US");
    return Value(std::move(languages));
}

void registerPlatformDefaults(UserDefaults& defaults) {
    defaults.registerDefaults(Value::Object{{"AppleLanguages", preferredLanguages()}});
}

}  // namespace

UserDefaults& UserDefaults::standard() {
    // Allocated once and never deleted, so it can still be used while other static objects are
    // being destroyed at exit.
    static UserDefaults* instance = [] {
        auto* d = new UserDefaults(defaultsFile());
        registerPlatformDefaults(*d);
        return d;
    }();
    return *instance;
}

// Points the existing instance at the current data directory and reloads it, so references
// obtained from standard() stay valid. The old values must be cleared before load(), which lets
// values in memory win over those in the file.
void UserDefaults::resetStandard() {
    UserDefaults& d = standard();
    {
        std::lock_guard lock(d.mutex_);
        d.file_ = defaultsFile();
        d.values_.clear();
        d.registered_.clear();
        d.removedWhileUnreadable_.clear();
        d.dirty_ = false;
        AtomicFile::removeStaleTemporaries(d.file_);
        d.load();
        d.changed();
    }
    // registerDefaults() locks the mutex itself, so this runs only after the block above has
    // released it.
    registerPlatformDefaults(d);
}

UserDefaults::UserDefaults(std::filesystem::path file) : file_(std::move(file)) {
    std::lock_guard lock(mutex_);
    // Left by writes a crash cut short; the file itself is whole either way.
    AtomicFile::removeStaleTemporaries(file_);
    load();
}

UserDefaults::~UserDefaults() = default;

std::filesystem::path UserDefaults::file() const {
    std::lock_guard lock(mutex_);
    return file_;
}

// Merges the file into values_; the caller holds the mutex. The result is false only when the file
// could not be read. A corrupt file is moved aside and counts as a fresh start, so it returns
// true.
bool UserDefaults::load() {
    std::string error;
    auto text =
        AtomicFile::read(file_, &error, {.maxBytes = kMaxFileBytes, .mode = std::nullopt, .modeChanged = nullptr});
    if (!text) {
        // No text with an empty error message is not a failure: there is simply nothing to load.
        // Only a message marks the file as unreadable.
        unreadable_ = !error.empty();
        // Kept as it is: the next write would replace it, so none happens
        // until it can be read again.
        if (unreadable_) {
            log(LogLevel::Error, "settings: cannot read " + file_.string() + ": " + error +
                                     "; keeping it and working from memory until it can be read");
        }
        return !unreadable_;
    }
    unreadable_ = false;
    auto parsed = json::parse(*text, &error);
    if (parsed && parsed->isObject()) {
        for (const auto& [key, value] : *parsed->object()) {
            // What was set while the file could not be read is newer.
            if (removedWhileUnreadable_.contains(key) || values_.contains(key)) continue;
            values_[key] = std::make_shared<const Value>(decode(value));
        }
        // The removals have now been applied to what the file held. Kept any longer, they would
        // hide the same keys in a later load.
        removedWhileUnreadable_.clear();
        return true;
    }
    removedWhileUnreadable_.clear();
    if (parsed) error = "the document is not an object";
    // Keep the broken file to be looked at later and start afresh; never overwrite it.
    std::string moveError;
    auto aside = AtomicFile::moveAside(file_, "corrupt", &moveError);
    log(LogLevel::Warning, "settings: " + file_.string() + " is corrupt (" + error + "); " +
                               (aside ? "moved to " + aside->string() : "could not move it aside: " + moveError) +
                               "; starting with empty settings");
    return true;
}

// Writes every stored value, not just the changed one; the caller holds the mutex. On failure the
// values stay in memory and dirty_ remains set, so a later call can write them.
bool UserDefaults::persistLocked() {
    // A file that could not be read is tried again, and merged, before it is replaced.
    if (unreadable_) {
        load();
        if (unreadable_) {
            // The change is remembered as unwritten, so synchronize() or the next change tries the
            // file again.
            dirty_ = true;
            return false;
        }
        // load() may have brought in values from the file that were not in memory before.
        changed();
    }
    Value::Object document;
    for (const auto& [key, value] : values_) document.set(key, encode(*value));
    // Mode 0600 lets only the owner read and write the settings.
    auto result = AtomicFile::write(file_, json::serialize(Value(std::move(document)), {.pretty = true}), 0600);
    dirty_ = !result.ok();
    if (!result) log(LogLevel::Error, "settings: cannot write " + file_.string() + ": " + result.message());
    return result.ok();
}

// Stores the value in memory first and then on disk. False after a failed write therefore does not
// mean that the value was dropped: readers already see it. Only a value that nests too deeply is
// refused outright. Null removes the key.
bool UserDefaults::set(std::string_view key, Value value) {
    if (value.isNull()) return removeObject(key);
    // The file holds each value one level down, and a tagged value one more
    // level per container; what would not read back is refused now rather
    // than making the whole file unreadable at the next start.
    if (json::nestingDepth(value) >= json::kMaxDepth || json::nestingDepth(encode(value)) + 1 > json::kMaxDepth) {
        log(LogLevel::Error, "settings: the value for " + std::string(key) + " nests too deeply to be stored");
        return false;
    }
    std::lock_guard lock(mutex_);
    // The key has a value again, so an earlier removal no longer applies to it.
    removedWhileUnreadable_.erase(std::string(key));
    auto it = values_.find(key);
    // Screens set what they show on every appearance: the same value again
    // changes nothing, so nothing is written (each write syncs the disk).
    if (it != values_.end() && *it->second == value) return dirty_ ? persistLocked() : true;
    // A new object replaces the old one instead of changing it, so a reader that got the old value
    // from objectRef() can go on using it without the lock.
    auto shared = std::make_shared<const Value>(std::move(value));
    if (it != values_.end()) {
        it->second = std::move(shared);
    } else {
        values_.emplace(std::string(key), std::move(shared));
    }
    changed();
    return persistLocked();
}

bool UserDefaults::setString(std::string_view key, std::string value) {
    return set(key, Value(std::move(value)));
}
bool UserDefaults::setBool(std::string_view key, bool value) {
    return set(key, Value(value));
}
bool UserDefaults::setInteger(std::string_view key, std::int64_t value) {
    return set(key, Value(static_cast<long long>(value)));
}
bool UserDefaults::setDouble(std::string_view key, double value) {
    return set(key, Value(value));
}
bool UserDefaults::setData(std::string_view key, Value::Data value) {
    return set(key, Value::data(std::move(value)));
}

// Removes only the stored value; a registered default for the key shows through again afterwards.
// Removing a key that is not there succeeds, unless an earlier write is still due and fails again.
bool UserDefaults::removeObject(std::string_view key) {
    std::lock_guard lock(mutex_);
    // The key may still be in the file that could not be read. Noting it keeps load() from
    // bringing it back.
    if (unreadable_) removedWhileUnreadable_.emplace(key);
    auto it = values_.find(key);
    if (it == values_.end()) return dirty_ ? persistLocked() : true;
    values_.erase(it);
    changed();
    return persistLocked();
}

// Returns how many stored keys were removed, whether or not the write succeeded. An empty prefix
// matches every key.
std::size_t UserDefaults::removeObjects(std::string_view withPrefix) {
    std::lock_guard lock(mutex_);
    std::size_t removed = 0;
    // The map is sorted, so the keys with one prefix lie side by side: the walk starts at the
    // first possible one and ends at the first that does not match.
    for (auto it = values_.lower_bound(withPrefix); it != values_.end() && it->first.starts_with(withPrefix);) {
        if (unreadable_) removedWhileUnreadable_.insert(it->first);
        it = values_.erase(it);
        ++removed;
    }
    if (removed) changed();
    // One write covers the whole group, however many keys went.
    if (removed || dirty_) persistLocked();
    return removed;
}

// A stored value hides a registered one. The caller holds the mutex.
std::shared_ptr<const Value> UserDefaults::findLocked(std::string_view key) const {
    if (auto it = values_.find(key); it != values_.end()) return it->second;
    if (auto it = registered_.find(key); it != registered_.end()) return it->second;
    return nullptr;
}

// The lock covers only the lookup. The value behind the pointer is const, so the typed readers
// below inspect it after the lock is gone.
std::shared_ptr<const Value> UserDefaults::objectRef(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return findLocked(key);
}

std::optional<Value> UserDefaults::object(std::string_view key) const {
    auto v = objectRef(key);
    if (!v) return std::nullopt;
    return *v;
}

// Numbers and booleans are given as text; bytes, arrays and dictionaries give nothing.
std::optional<std::string> UserDefaults::string(std::string_view key) const {
    auto v = objectRef(key);
    if (!v || !(v->isString() || v->isNumber() || v->isBool())) return std::nullopt;
    return v->toText();
}

bool UserDefaults::boolean(std::string_view key) const {
    auto v = objectRef(key);
    return v && v->toBool();
}

std::int64_t UserDefaults::integer(std::string_view key) const {
    auto v = objectRef(key);
    if (!v) return 0;
    if (const auto* n = v->number(); n && !n->isInteger) {
        // Out of range or not a number: clamp rather than overflow.
        const double d = n->real;
        if (std::isnan(d)) return 0;
        // As a double this constant rounds up to 2^63, one more than the largest int64, so >=
        // catches the first value that would overflow the cast below.
        if (d >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
        if (d <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
        // The cast drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
        return static_cast<std::int64_t>(d);
    }
    return v->toInt64();
}

double UserDefaults::doubleValue(std::string_view key) const {
    auto v = objectRef(key);
    return v ? v->toDouble() : 0.0;
}

std::optional<Value::Data> UserDefaults::data(std::string_view key) const {
    auto v = objectRef(key);
    if (!v || !v->isData()) return std::nullopt;
    return *v->bytes();
}

std::optional<Value::Array> UserDefaults::array(std::string_view key) const {
    auto v = objectRef(key);
    if (!v || !v->isArray()) return std::nullopt;
    return *v->array();
}

// A single item that is not a string makes the whole result nothing, so callers never get a
// shortened list.
std::optional<std::vector<std::string>> UserDefaults::stringArray(std::string_view key) const {
    auto v = objectRef(key);
    if (!v || !v->isArray()) return std::nullopt;
    std::vector<std::string> out;
    out.reserve(v->array()->size());
    for (const auto& item : *v->array()) {
        if (!item.isString()) return std::nullopt;
        out.push_back(*item.string());
    }
    return out;
}

std::optional<Value::Object> UserDefaults::dictionary(std::string_view key) const {
    auto v = objectRef(key);
    if (!v || !v->isObject()) return std::nullopt;
    return *v->object();
}

// Lists stored keys in sorted order; keys that have only a registered default are left out.
std::vector<std::string> UserDefaults::keys() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& entry : values_) out.push_back(entry.first);
    return out;
}

// Merges both maps, with the stored value taking the place of a registered one, as in
// findLocked().
Value::Object UserDefaults::dictionaryRepresentation() const {
    std::lock_guard lock(mutex_);
    Value::Object out;
    for (const auto& [key, value] : values_) out.set(key, *value);
    for (const auto& [key, value] : registered_)
        if (!values_.contains(key)) out.set(key, *value);
    return out;
}

// Adds to the defaults registered earlier and replaces those with the same key. Null entries are
// skipped and leave an earlier default in place. These values live in memory only and have to be
// registered again at each start.
void UserDefaults::registerDefaults(const Value::Object& defaults) {
    std::lock_guard lock(mutex_);
    for (const auto& [key, value] : defaults) {
        if (value.isNull()) continue;
        registered_[key] = std::make_shared<const Value>(value);
    }
    changed();
}

// Changes are normally written as they are made, so this does something only after a failed or
// postponed write.
bool UserDefaults::synchronize() {
    std::lock_guard lock(mutex_);
    return dirty_ ? persistLocked() : true;
}

}  // namespace platform
