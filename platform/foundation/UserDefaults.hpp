#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Value.hpp"

namespace platform {

// The persisted settings: values by key, kept as one JSON document that is
// rewritten atomically on every change, so a crash leaves the old or the new
// settings, never a broken file.
//
// Typed readers answer nothing (or the zero value) when the key is missing or
// holds a value of a type they cannot read, so "has a string under this key"
// is `string(key).has_value()`.
//
// Thread safety: every member may be called from any thread; one mutex
// guards the values and the file, and writes happen on the calling thread
// (settings are small). Readers copy out; use `objectRef` for large values.
//
// Secrets never go here: they belong in the CredentialStore.
class UserDefaults {
public:
    // The settings of the program, in "settings.json" of the data folder,
    // opened on first use.
    static UserDefaults& standard();
    // Reopens the standard settings from the current data folder (tests,
    // after `Folders::setDataDirectory`). References to `standard()` stay valid.
    static void resetStandard();

    // Settings backed by `file`, loaded now; temporary files that interrupted
    // writes of it left behind are removed first. A file that does not parse is
    // moved aside ("<file>.corrupt-<seconds>") with a log line, and the
    // settings start empty. A file that cannot be read (no permission, not a
    // regular file, a link, larger than the cap) is kept and logged: the
    // settings work from memory, and each write tries the file again, merges
    // it under the changes made meanwhile and only then replaces it.
    explicit UserDefaults(std::filesystem::path file);
    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    std::filesystem::path file() const;

    // Writers. Each one stores the value and rewrites the file; the result says
    // whether the file was written (the value is kept in memory either way and
    // written again by the next change or `synchronize`). A null value removes
    // the key, as storing nothing does on the platform. A value nested too
    // deeply for the file to be read back is refused: nothing is stored.
    bool set(std::string_view key, Value value);
    bool setString(std::string_view key, std::string value);
    bool setBool(std::string_view key, bool value);
    bool setInteger(std::string_view key, std::int64_t value);
    bool setDouble(std::string_view key, double value);
    bool setData(std::string_view key, Value::Data value);
    bool removeObject(std::string_view key);
    // Removes every key that begins with `prefix` (case-sensitive), with one write.
    // Returns how many keys went.
    std::size_t removeObjects(std::string_view withPrefix);

    // Values stored under `key`, or registered for it (see registerDefaults).
    std::optional<Value> object(std::string_view key) const;
    // The stored value without a copy; null when missing.
    std::shared_ptr<const Value> objectRef(std::string_view key) const;
    bool contains(std::string_view key) const { return objectRef(key) != nullptr; }

    // Text: a string as it is, a number as its text, a boolean as "1"/"0".
    std::optional<std::string> string(std::string_view key) const;
    // True for true, a non-zero number, or text that reads as true
    // ("1", "YES", "true", leading digits not zero); false when missing.
    bool boolean(std::string_view key) const;
    // A number (truncated, clamped to the 64-bit range), leading digits of
    // text, a boolean as 1/0; 0 when missing or of another type.
    std::int64_t integer(std::string_view key) const;
    // A number, leading numeric text, a boolean as 1/0; 0 otherwise.
    double doubleValue(std::string_view key) const;
    // Only values of exactly these types; nothing for any other.
    std::optional<Value::Data> data(std::string_view key) const;
    std::optional<Value::Array> array(std::string_view key) const;
    std::optional<std::vector<std::string>> stringArray(std::string_view key) const;  // every item a string
    std::optional<Value::Object> dictionary(std::string_view key) const;

    // Keys stored in the file, sorted.
    std::vector<std::string> keys() const;
    // Stored and registered values together, stored ones winning.
    Value::Object dictionaryRepresentation() const;

    // Fallback values that are read but never written to the file.
    void registerDefaults(const Value::Object& defaults);

    // Writes the file again when an earlier write failed. True when the file
    // holds what memory holds.
    bool synchronize();

    // Grows on every change of the values (writes, removals, registered
    // defaults, reopening), so readers can keep derived data until it moves.
    std::uint64_t changeCount() const { return changes_.load(std::memory_order_acquire); }

private:
    using Store = std::map<std::string, std::shared_ptr<const Value>, std::less<>>;

    static constexpr std::size_t kMaxFileBytes = 32u * 1024u * 1024u;

    // False while the file exists but cannot be read.
    bool load();
    bool persistLocked();
    std::shared_ptr<const Value> findLocked(std::string_view key) const;

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    Store values_;
    Store registered_;
    bool dirty_ = false;
    bool unreadable_ = false;
    std::set<std::string, std::less<>> removedWhileUnreadable_;
    std::atomic<std::uint64_t> changes_{0};
    void changed() { changes_.fetch_add(1, std::memory_order_acq_rel); }
};

}  // namespace platform
