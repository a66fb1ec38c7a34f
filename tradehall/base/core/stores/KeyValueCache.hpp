#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Tradehall {

// A named key-value store of texts: an SQLite file on disk with the entries
// read so far kept in memory. Safe from any thread.
class KeyValueCache {
public:
    // Opens (or creates) "<folder>/<name>.sqlite"; none when that fails.
    static std::shared_ptr<KeyValueCache> open(const std::filesystem::path& folder, std::string_view name);
    ~KeyValueCache();
    KeyValueCache(const KeyValueCache&) = delete;
    KeyValueCache& operator=(const KeyValueCache&) = delete;

    bool contains(std::string_view key);
    std::optional<std::string> string(std::string_view key);
    // True when the entry reached the disk.
    bool set(std::string_view key, std::string_view value);
    bool remove(std::string_view key);
    // Empties the store; true when the disk is empty too.
    bool removeAll();

    struct Impl;

private:
    explicit KeyValueCache(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace Tradehall
