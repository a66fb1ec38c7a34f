/*
 * Keeps wallet bindings, unused nonces and unused bind codes in maps in memory, all guarded by one
 * mutex. A nonce goes from issueNonce to takeSignedNonce and a bind code from issueBindCode to
 * takeBindCode, and each is erased when it is taken. The mutex is not recursive, so the public
 * methods that lock it must not call one another; now and newToken take no lock and can be used
 * while it is held.
 */
#include "exchange-sim/wallet/WalletLinks.hpp"

#include "exchange-sim/core/Clock.hpp"
#include "exchange-sim/wallet/PersonalSign.hpp"

#include <cctype>
#include <chrono>
#include <cstdio>

namespace ExchangeSim {

namespace {

bool knownCategory(const std::string& category) {
    for (const char* c : WalletLinks::kCategories)
        if (category == c) return true;
    return false;
}

}  // namespace

WalletLinks::WalletLinks(Clock clock, std::uint64_t seed) : clock_(std::move(clock)), random_(seed) {}

std::int64_t WalletLinks::now() const {
    // An empty clock falls back to the simulator's own; a caller that passes one decides when
    // nonces expire.
    if (clock_) return clock_();
    return clockSeconds();
}

// Advances the shared generator, so callers must hold the mutex. Sixteen padded hex digits and the
// terminator fill the buffer exactly: a draw of 255 with prefix "n" gives "n00000000000000ff".
std::string WalletLinks::newToken(const char* prefix) {
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(random_()));
    return std::string(prefix) + buffer;
}

std::string WalletLinks::issueNonce(const std::string& address) {
    std::lock_guard lock(mutex_);
    const std::int64_t t = now();
    // Nonces that were never presented are dropped here, on the next issue. One issued at 1000 is
    // kept through 1300 and goes at 1301, the same limit takeSignedNonce applies.
    std::erase_if(nonces_, [&](const auto& entry) { return t - entry.second.issued > kNonceLifetime; });
    const std::string nonce = newToken("n");
    nonces_[nonce] = Nonce{address, t};
    return nonce;
}

bool WalletLinks::takeSignedNonce(const std::string& address, const std::string& nonce,
                                  const std::string& signature) {
    std::lock_guard lock(mutex_);
    auto issued = nonces_.find(nonce);
    if (issued == nonces_.end()) return false;
    // Copied because the erase below invalidates the iterator.
    const Nonce n = issued->second;
    // Presented once, spent: a replayed or guessed signature gets no second try.
    nonces_.erase(issued);
    // The address must be spelled as it was given to issueNonce, letter case included.
    if (n.address != address || now() - n.issued > kNonceLifetime) return false;
    const auto signer = PersonalSign::signerOf(signedText(nonce), signature);
    if (!signer) return false;
    // signerOf returns lower case, while wallets often show addresses in mixed case, so a lowered
    // copy is compared.
    std::string presented = address;
    for (char& c : presented) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return *signer == presented;
}

std::optional<std::string> WalletLinks::accountOf(const std::string& address) const {
    std::lock_guard lock(mutex_);
    for (const auto& [id, b] : bindings_)
        if (b.address == address) return b.account;
    return std::nullopt;
}

WalletLinks::Refusal WalletLinks::bind(const std::string& account, const std::string& category,
                                       const std::string& address) {
    std::lock_guard lock(mutex_);
    if (!knownCategory(category) || address.empty()) return Refusal::badCategory;
    // Nothing changes on a refusal. An address that is already bound is refused even when the same
    // account holds it.
    for (const auto& [id, b] : bindings_) {
        if (b.address == address) return Refusal::addressTaken;
        if (b.account == account && b.category == category) return Refusal::categoryTaken;
    }
    // The counter only goes up, so the id of a removed binding is not handed out again.
    const std::string id = std::to_string(nextId_++);
    bindings_[id] = Binding{id, account, category, address};
    return Refusal::none;
}

WalletLinks::Refusal WalletLinks::unbind(const std::string& account, const std::string& bindId) {
    std::lock_guard lock(mutex_);
    auto it = bindings_.find(bindId);
    // Another account's binding is as unknown as none.
    if (it == bindings_.end() || it->second.account != account) return Refusal::unknownBinding;
    // Must come before the binding is erased, because the address is read through the iterator.
    factors_.erase(it->second.address);
    bindings_.erase(it);
    return Refusal::none;
}

std::vector<WalletLinks::Row> WalletLinks::rowsOf(const std::string& account) const {
    std::lock_guard lock(mutex_);
    std::vector<Row> rows;
    for (const char* category : kCategories) {
        // Every known category gets a row, in the order of kCategories, and the binding stays
        // empty when the account has none.
        Row row{category, std::nullopt};
        for (const auto& [id, b] : bindings_)
            if (b.account == account && b.category == category) row.binding = b;
        rows.push_back(row);
    }
    return rows;
}

std::string WalletLinks::issueBindCode(const std::string& address, const std::string& category) {
    std::lock_guard lock(mutex_);
    const std::string code = newToken("bind");
    bindCodes_[code] = Pending{address, category};
    return code;
}

std::optional<WalletLinks::Pending> WalletLinks::takeBindCode(const std::string& code) {
    std::lock_guard lock(mutex_);
    auto it = bindCodes_.find(code);
    if (it == bindCodes_.end()) return std::nullopt;
    // Copied out before the erase, so a second call with the same code finds nothing.
    Pending pending = it->second;
    bindCodes_.erase(it);
    return pending;
}

void WalletLinks::setLoginFactor(const std::string& address, const std::string& type) {
    std::lock_guard lock(mutex_);
    factors_[address] = type;
}

std::optional<std::string> WalletLinks::loginFactorOf(const std::string& address) const {
    std::lock_guard lock(mutex_);
    auto it = factors_.find(address);
    return it == factors_.end() ? std::nullopt : std::optional<std::string>(it->second);
}

}  // namespace ExchangeSim
