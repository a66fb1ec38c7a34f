#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Keelbase {

// A named key-value store of bytes on disk ("<directory>/<name>.sqlite"),
// kept across launches until emptied. Every failure reads as a miss or a
// skipped write; nothing throws.
class EXDiskCache {
public:
    struct Entry {
        std::vector<std::uint8_t> data;
        double scale = 1;  // pixels per point of an image entry
    };

    // Null when the store cannot be opened. The default directory is the caches folder.
    static std::shared_ptr<EXDiskCache> open(const std::string& name, std::filesystem::path directory = {});
    ~EXDiskCache();
    EXDiskCache(const EXDiskCache&) = delete;
    EXDiskCache& operator=(const EXDiskCache&) = delete;

    std::optional<Entry> entry(const std::string& key) const;
    void setEntry(const std::string& key, const Entry& entry);
    void removeAll();
    std::size_t count() const;

    struct Private {};
    EXDiskCache(Private, void* db);

private:
    void* db_;  // sqlite3*
};

}  // namespace Keelbase
