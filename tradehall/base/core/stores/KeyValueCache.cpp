/*
 * Stores text entries in one SQLite table, with a map in memory in front of it. Reads try the map
 * first and fill it from the table; writes and removals change both. The public operations hold
 * the mutex for their whole body, so map and table are changed together. Impl::run takes no lock
 * itself: its callers hold the mutex, or, in open, nobody else has the object yet.
 */
#include "tradehall/base/core/stores/KeyValueCache.hpp"
#include "platform/core/Log.hpp"

#include <sqlite3.h>

#include <iostream>

namespace Tradehall {

struct KeyValueCache::Impl {
    sqlite3* db = nullptr;
    std::mutex mutex;
    // Entries read or written this run; a missing entry is remembered as none.
    std::unordered_map<std::string, std::optional<std::string>> memory;

    ~Impl() {
        // sqlite3_open_v2 usually sets a handle even when it fails, so open can return early and
        // leave the closing to this destructor.
        if (db) sqlite3_close(db);
    }

    // Runs one parameterised statement; `row` sees each result row.
    bool run(const char* sql, std::initializer_list<std::string_view> params,
             const std::function<void(sqlite3_stmt*)>& row = {}) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) return false;
        int i = 1;
        // Parameters count from 1. The explicit length is needed because a string_view may lack a
        // terminator, and SQLITE_TRANSIENT makes SQLite copy the bytes.
        for (auto p : params) sqlite3_bind_text(stmt, i++, p.data(), static_cast<int>(p.size()), SQLITE_TRANSIENT);
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            if (row) row(stmt);
        }
        // An unfinalized statement would make sqlite3_close refuse to close the database.
        sqlite3_finalize(stmt);
        return rc == SQLITE_DONE;
    }
};

std::shared_ptr<KeyValueCache> KeyValueCache::open(const std::filesystem::path& folder, std::string_view name) {
    auto impl = std::make_unique<Impl>();
    const auto file = folder / (std::string(name) + ".sqlite");
    if (sqlite3_open_v2(file.c_str(), &impl->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        platform::log(platform::LogLevel::Warning, "disk cache " + std::string(name) + " failed to open");
        return nullptr;
    }
    // Waits up to 2000 ms for a lock held by another connection before a statement fails as busy.
    sqlite3_busy_timeout(impl->db, 2000);
    if (!impl->run("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)", {})) {
        platform::log(platform::LogLevel::Warning, "disk cache " + std::string(name) + " is unusable");
        return nullptr;
    }
    // The constructor is private, so make_shared could not call it.
    return std::shared_ptr<KeyValueCache>(new KeyValueCache(std::move(impl)));
}

KeyValueCache::KeyValueCache(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr needs the complete Impl type to delete it, and the header only
// declares it.
KeyValueCache::~KeyValueCache() = default;

bool KeyValueCache::contains(std::string_view key) {
    // Takes no lock of its own: string() locks the mutex, which is not recursive.
    return string(key).has_value();
}

std::optional<std::string> KeyValueCache::string(std::string_view key) {
    std::lock_guard lock(impl_->mutex);
    const std::string k(key);
    if (auto it = impl_->memory.find(k); it != impl_->memory.end()) return it->second;
    std::optional<std::string> found;
    impl_->run("SELECT value FROM entries WHERE key = ?1", {key}, [&](sqlite3_stmt* s) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        // The byte count keeps any zero bytes inside the value, which a plain C string would cut
        // off.
        found = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
    });
    impl_->memory[k] = found;
    return found;
}

bool KeyValueCache::set(std::string_view key, std::string_view value) {
    std::lock_guard lock(impl_->mutex);
    impl_->memory[std::string(key)] = std::string(value);
    return impl_->run(
        "INSERT INTO entries (key, value) VALUES (?1, ?2) "
        "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
        {key, value});
}

bool KeyValueCache::remove(std::string_view key) {
    std::lock_guard lock(impl_->mutex);
    // Storing none instead of erasing the key lets the next read answer without a query.
    impl_->memory[std::string(key)] = std::nullopt;
    return impl_->run("DELETE FROM entries WHERE key = ?1", {key});
}

bool KeyValueCache::removeAll() {
    std::lock_guard lock(impl_->mutex);
    impl_->memory.clear();
    return impl_->run("DELETE FROM entries", {});
}

}  // namespace Tradehall
