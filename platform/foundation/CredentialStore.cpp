#include "platform/foundation/CredentialStore.hpp"

#include <cerrno>

#include "platform/core/Log.hpp"
#include "platform/foundation/AtomicFile.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/Value.hpp"

namespace platform {
namespace {

constexpr mode_t kMode = 0600;
// Secrets are a handful of short texts.
constexpr std::size_t kMaxFileBytes = 1024u * 1024u;

std::filesystem::path standardFile() {
    return Folders::dataDirectory() / "credentials.json";
}

}  // namespace

CredentialStore& CredentialStore::standard() {
    static CredentialStore* instance = new CredentialStore(standardFile());
    return *instance;
}

void CredentialStore::resetStandard() {
    CredentialStore& s = standard();
    std::lock_guard lock(s.mutex_);
    s.file_ = standardFile();
    s.secrets_.clear();
    s.removedWhileUnreadable_.clear();
    s.unreadable_ = false;
    s.removeStaleTemporariesLocked();
    s.load();
}

CredentialStore::CredentialStore(std::filesystem::path file) : file_(std::move(file)) {
    std::lock_guard lock(mutex_);
    removeStaleTemporariesLocked();
    load();
}

void CredentialStore::removeStaleTemporariesLocked() {
    // A write cut short leaves a whole earlier set of secrets in its temporary file.
    if (const auto removed = AtomicFile::removeStaleTemporaries(file_); removed > 0) {
        log(LogLevel::Warning, "credentials: removed " + std::to_string(removed) +
                                   " temporary files left by interrupted writes of " + file_.string());
    }
}

std::filesystem::path CredentialStore::file() const {
    std::lock_guard lock(mutex_);
    return file_;
}

void CredentialStore::load() {
    std::string error;
    bool restricted = false;
    // The mode is set through the open file, never through a link put in its place.
    auto text = AtomicFile::read(file_, &error, {.maxBytes = kMaxFileBytes, .mode = kMode, .modeChanged = &restricted});
    if (restricted) {
        log(LogLevel::Warning, "credentials: " + file_.string() + " had a mode other than 0600; restricted it");
    }
    if (!text) {
        unreadable_ = !error.empty();
        if (unreadable_) {
            log(LogLevel::Error, "credentials: cannot read " + file_.string() + ": " + error +
                                     "; keeping it and working from memory until it can be read");
        }
        return;
    }
    unreadable_ = false;
    // Layout: {"service": {"account": "secret"}}.
    auto parsed = json::parse(*text);
    if (parsed && parsed->isObject()) {
        for (const auto& [service, accounts] : *parsed->object()) {
            if (!accounts.isObject()) continue;
            for (const auto& [account, secret] : *accounts.object()) {
                // What changed while the file could not be read is newer.
                const Key key{service, account};
                if (!secret.isString() || secrets_.contains(key) || removedWhileUnreadable_.contains(key)) continue;
                secrets_[key] = *secret.string();
            }
        }
        removedWhileUnreadable_.clear();
        return;
    }
    removedWhileUnreadable_.clear();
    // The parser's message could quote the file, so it stays out of the log.
    std::string moveError;
    auto aside = AtomicFile::moveAside(file_, "corrupt", &moveError);
    log(LogLevel::Warning, "credentials: " + file_.string() + " is corrupt; " +
                               (aside ? "moved to " + aside->string() : "could not move it aside: " + moveError) +
                               "; starting with no credentials");
}

Status CredentialStore::persistLocked() {
    // A file that could not be read is tried again, and merged, before it is replaced.
    if (unreadable_) {
        load();
        if (unreadable_)
            return Status::failure(EIO, "credentials: " + file_.string() + " cannot be read; kept as it is");
    }
    Value::Object document;
    for (const auto& [key, secret] : secrets_) document[key.first][key.second] = Value(secret);
    auto result = AtomicFile::write(file_, json::serialize(Value(std::move(document))), kMode);
    if (!result) log(LogLevel::Error, "credentials: cannot write " + file_.string() + ": " + result.message());
    return result;
}

Status CredentialStore::setSecret(std::string_view service, std::string_view account, std::string secret) {
    std::lock_guard lock(mutex_);
    Key key{std::string(service), std::string(account)};
    removedWhileUnreadable_.erase(key);
    secrets_[std::move(key)] = std::move(secret);
    return persistLocked();
}

Status CredentialStore::setSecrets(std::string_view service,
                                   const std::vector<std::pair<std::string, std::optional<std::string>>>& changes) {
    std::lock_guard lock(mutex_);
    for (const auto& [account, secret] : changes) {
        Key key{std::string(service), account};
        if (secret) {
            removedWhileUnreadable_.erase(key);
            secrets_[std::move(key)] = *secret;
        } else {
            if (unreadable_) removedWhileUnreadable_.insert(key);
            secrets_.erase(key);
        }
    }
    return persistLocked();
}

std::optional<std::string> CredentialStore::secret(std::string_view service, std::string_view account) const {
    std::lock_guard lock(mutex_);
    auto it = secrets_.find({std::string(service), std::string(account)});
    if (it == secrets_.end()) return std::nullopt;
    return it->second;
}

Status CredentialStore::removeSecret(std::string_view service, std::string_view account) {
    std::lock_guard lock(mutex_);
    Key key{std::string(service), std::string(account)};
    if (unreadable_) removedWhileUnreadable_.insert(key);
    if (secrets_.erase(key) == 0 && !unreadable_) return {};
    return persistLocked();
}

}  // namespace platform
