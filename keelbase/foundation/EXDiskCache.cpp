/*
 * Keeps byte entries, each with a scale, in a one-table SQLite file reached through a single
 * connection that the object owns from open() until its destructor. Each operation on the entries
 * works on its own and leaves no prepared statement behind. A failing SQLite call ends the
 * operation with an empty result or no effect.
 */
#include "keelbase/foundation/EXDiskCache.hpp"

#include <sqlite3.h>

#include "platform/foundation/Folders.hpp"

namespace Keelbase {

namespace {

sqlite3* handle(void* db) {
    return static_cast<sqlite3*>(db);
}

// A prepared statement that finalises itself.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) stmt = nullptr;
    }
    // Finalising a null statement does nothing, so a failed prepare needs no special case. Copying
    // is deleted because two owners would finalise the same statement twice.
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
};

}  // namespace

std::shared_ptr<EXDiskCache> EXDiskCache::open(const std::string& name, std::filesystem::path directory) {
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") return nullptr;
    if (directory.empty()) directory = platform::Folders::cachesDirectory();
    std::error_code ec;
    // The error is not checked: if the folder is still missing, the open below fails and gives
    // null.
    std::filesystem::create_directories(directory, ec);
    sqlite3* db = nullptr;
    auto path = (directory / (name + ".sqlite")).string();
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails, so it still has to be
        // closed.
        sqlite3_close(db);
        return nullptr;
    }
    const char* schema = "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, data BLOB NOT NULL, scale REAL)";
    if (sqlite3_exec(db, schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return std::make_shared<EXDiskCache>(Private{}, db);
}

EXDiskCache::EXDiskCache(Private, void* db) : db_(db) {}

EXDiskCache::~EXDiskCache() {
    sqlite3_close(handle(db_));
}

std::optional<EXDiskCache::Entry> EXDiskCache::entry(const std::string& key) const {
    Statement s(handle(db_), "SELECT data, scale FROM entries WHERE key = ?");
    if (!s.stmt) return std::nullopt;
    sqlite3_bind_text(s.stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(s.stmt) != SQLITE_ROW) return std::nullopt;
    Entry out;
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(s.stmt, 0));
    auto size = sqlite3_column_bytes(s.stmt, 0);
    // The blob pointer belongs to the statement and dies when that is finalised on return, so the
    // bytes are copied out.
    if (bytes && size > 0) out.data.assign(bytes, bytes + size);
    out.scale = sqlite3_column_double(s.stmt, 1);
    return out;
}

void EXDiskCache::setEntry(const std::string& key, const Entry& entry) {
    // The key is the primary key, so a second write under it replaces both data and scale instead
    // of adding a row.
    Statement s(handle(db_), "INSERT OR REPLACE INTO entries (key, data, scale) VALUES (?, ?, ?)");
    if (!s.stmt) return;
    sqlite3_bind_text(s.stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_blob(s.stmt, 2, entry.data.data(), static_cast<int>(entry.data.size()), SQLITE_TRANSIENT);
    sqlite3_bind_double(s.stmt, 3, entry.scale);
    sqlite3_step(s.stmt);
}

void EXDiskCache::removeAll() {
    sqlite3_exec(handle(db_), "DELETE FROM entries", nullptr, nullptr, nullptr);
}

std::size_t EXDiskCache::count() const {
    Statement s(handle(db_), "SELECT COUNT(*) FROM entries");
    if (!s.stmt || sqlite3_step(s.stmt) != SQLITE_ROW) return 0;
    return static_cast<std::size_t>(sqlite3_column_int64(s.stmt, 0));
}

}  // namespace Keelbase
