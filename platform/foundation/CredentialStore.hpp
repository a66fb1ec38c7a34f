#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Status.hpp"

namespace platform {

// The keychain stand-in: secrets by service and account, in a file of their
// own ("credentials.json" in the data folder, mode 0600) written atomically
// on every change. Values are never logged, nor written anywhere else.
// Safe from any thread; writes happen on the calling thread under a mutex.
class CredentialStore {
public:
    static CredentialStore& standard();
    // Reopens the standard store from the current data folder (tests).
    static void resetStandard();

    // A store backed by `file`, loaded now; temporary files that interrupted
    // writes of it left behind are removed first. A file that does not parse is
    // moved aside (it keeps its mode) and the store starts empty. A file that
    // cannot be read (no permission, a link, not a regular file, over 1 MiB)
    // is kept and logged; the store works from memory and each change tries
    // the file again, merging it under the changes, before replacing it.
    explicit CredentialStore(std::filesystem::path file);
    CredentialStore(const CredentialStore&) = delete;
    CredentialStore& operator=(const CredentialStore&) = delete;

    std::filesystem::path file() const;

    // Fine when the file now holds the secret; the secret is kept in memory either way.
    Status setSecret(std::string_view service, std::string_view account, std::string secret);
    // Sets (a value) or removes (none) several secrets of a service with one
    // write, so a crash leaves all of them old or all of them new.
    Status setSecrets(std::string_view service,
                      const std::vector<std::pair<std::string, std::optional<std::string>>>& changes);
    std::optional<std::string> secret(std::string_view service, std::string_view account) const;
    // Fine when the file no longer holds the secret (also when there was none).
    Status removeSecret(std::string_view service, std::string_view account);

private:
    using Key = std::pair<std::string, std::string>;

    void load();
    void removeStaleTemporariesLocked();
    Status persistLocked();

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::map<Key, std::string> secrets_;
    bool unreadable_ = false;
    std::set<Key> removedWhileUnreadable_;
};

}  // namespace platform
