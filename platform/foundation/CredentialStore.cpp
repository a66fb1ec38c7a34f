#include "platform/foundation/CredentialStore.hpp"

#include <sys/stat.h>

#include "platform/core/Log.hpp"
#include "platform/foundation/AtomicFile.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/Value.hpp"

namespace platform {
namespace {

constexpr mode_t kMode = 0600;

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
    s.load();
}

CredentialStore::CredentialStore(std::filesystem::path file) : file_(std::move(file)) {
    std::lock_guard lock(mutex_);
    load();
}

std::filesystem::path CredentialStore::file() const {
    std::lock_guard lock(mutex_);
    return file_;
}

void CredentialStore::load() {
    struct stat st {};
    if (::stat(file_.c_str(), &st) == 0 && (st.st_mode & 0777) != kMode) {
        // Someone widened it; take it back before reading.
        log(LogLevel::Warning, "credentials: " + file_.string() + " had a mode other than 0600; restricting it");
        ::chmod(file_.c_str(), kMode);
    }
    std::string error;
    auto text = AtomicFile::read(file_, &error);
    if (!text) {
        if (!error.empty()) log(LogLevel::Error, "credentials: cannot read " + file_.string() + ": " + error);
        return;
    }
    // Layout: {"service": {"account": "secret"}}.
    auto parsed = json::parse(*text);
    if (parsed && parsed->isObject()) {
        for (const auto& [service, accounts] : *parsed->object()) {
            if (!accounts.isObject()) continue;
            for (const auto& [account, secret] : *accounts.object()) {
                if (secret.isString()) secrets_[{service, account}] = *secret.string();
            }
        }
        return;
    }
    // The parser's message could quote the file, so it stays out of the log.
    std::string moveError;
    auto aside = AtomicFile::moveAside(file_, "corrupt", &moveError);
    log(LogLevel::Warning, "credentials: " + file_.string() + " is corrupt; " +
                               (aside ? "moved to " + aside->string() : "could not move it aside: " + moveError) +
                               "; starting with no credentials");
}

Status CredentialStore::persistLocked() {
    Value::Object document;
    for (const auto& [key, secret] : secrets_) document[key.first][key.second] = Value(secret);
    auto result = AtomicFile::write(file_, json::serialize(Value(std::move(document))), kMode);
    if (!result) log(LogLevel::Error, "credentials: cannot write " + file_.string() + ": " + result.message());
    return result;
}

Status CredentialStore::setSecret(std::string_view service, std::string_view account, std::string secret) {
    std::lock_guard lock(mutex_);
    secrets_[{std::string(service), std::string(account)}] = std::move(secret);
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
    if (secrets_.erase({std::string(service), std::string(account)}) == 0) return {};
    return persistLocked();
}

}  // namespace platform
