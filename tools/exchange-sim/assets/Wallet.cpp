#include "exchange-sim/assets/Wallet.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include <boost/json.hpp>

#include "exchange-sim/core/Clock.hpp"
#include "exchange-sim/core/Money.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/assets/AssetBalances.hpp"
#include "exchange-sim/assets/Journals.hpp"
#include "exchange-sim/assets/WalletRoutes.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"

namespace ExchangeSim {

namespace json = boost::json;
using Keelbase::Decimal;

namespace {

std::string walletTextOf(const json::object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v && v->is_string() ? std::string(v->as_string()) : std::string();
}

// A stable 64-bit mix of a text, so addresses stay the same between runs.
std::uint64_t walletMix(const std::string& text) {
    std::uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ULL;
    return h;
}

std::string walletCharacters(const std::string& seed, std::size_t count, std::string_view alphabet) {
    std::string out;
    std::uint64_t h = walletMix(seed);
    while (out.size() < count) {
        h = h * 6364136223846793005ULL + 1442695040888963407ULL;
        out.push_back(alphabet[(h >> 33) % alphabet.size()]);
    }
    return out;
}

}  // namespace

std::shared_ptr<Wallet> Wallet::install(Server& server, ApiEndpoints& api, const Catalogue& catalogue,
                                        std::shared_ptr<AssetLedger> ledger, std::shared_ptr<Journals> journals,
                                        std::shared_ptr<AccountEndpoints> accounts) {
    std::map<std::string, Chain> chains;
    const auto market = catalogue.marketReply();
    if (const auto* coins = market.if_contains("coinList"); coins && coins->is_object()) {
        for (const auto& [key, value] : coins->as_object()) {
            if (!value.is_object()) continue;
            const auto name = walletTextOf(value.as_object(), "name");
            const auto tag = walletTextOf(value.as_object(), "tagType");
            chains[name] = Chain{name, name, "", tag == "1" || tag == "2"};
        }
    }
    if (const auto* follow = market.if_contains("followCoinList"); follow && follow->is_object()) {
        for (const auto& [coin, list] : follow->as_object()) {
            if (!list.is_object()) continue;
            for (const auto& [key, value] : list.as_object()) {
                if (!value.is_object()) continue;
                const auto& o = value.as_object();
                const auto tag = walletTextOf(o, "tagType");
                const auto name = walletTextOf(o, "name");
                chains[name] =
                    Chain{name, std::string(coin), walletTextOf(o, "mainChainName"), tag == "1" || tag == "2"};
            }
        }
    }
    auto self = std::make_shared<Wallet>(
        std::move(chains), std::move(ledger), std::move(journals),
        [model = accounts ? accounts->sharedModel() : nullptr](const std::string& account, const Codes& codes) {
            return model && model->codesPass(account, codes.sms, codes.email, codes.google);
        });
    WalletRoutes::install(server, api, self);
    return self;
}

Wallet::Wallet(std::map<std::string, Chain> chains, std::shared_ptr<AssetLedger> ledger,
               std::shared_ptr<Journals> journals, CodeCheck codes)
    : chains_(std::move(chains)),
      ledger_(std::move(ledger)),
      journals_(std::move(journals)),
      codes_(std::move(codes)) {}

bool Wallet::plausibleAddress(const std::string& address) {
    if (address.empty() || address.size() > 120) return false;
    for (unsigned char c : address)
        if (!std::isalnum(c) && c != '_') return false;
    const auto cut = address.find('_');
    return (cut == std::string::npos ? address.size() : cut) >= 20;
}

Wallet::Refusal Wallet::addAddress(const std::string& account, SavedAddress address, const Codes& codes) {
    if (!plausibleAddress(address.address)) return Refusal::badAddress;
    if (!codes_ || !codes_(account, codes)) return Refusal::wrongCode;
    saveAddress(account, std::move(address));
    return Refusal::none;
}

Wallet::Refusal Wallet::deleteAddress(const std::string& account, const std::string& id) {
    std::lock_guard lock(mutex_);
    auto& book = holders_[account].book;
    const auto erased = std::erase_if(book, [&](const SavedAddress& a) { return a.id == id; });
    return erased == 0 ? Refusal::unknownAddress : Refusal::none;
}

Wallet::Withdrawn Wallet::withdraw(const std::string& token, const WithdrawalOrder& order) {
    const auto account = accountOf(token);
    const auto chain = chainOf(order.chain);
    const auto config = configOf(chain.name);
    if (!plausibleAddress(order.address)) return {Refusal::badAddress};
    const auto& amount = order.amount;
    const auto& fee = order.fee;
    if (!amount || amount->sign() <= 0 || !fee || *fee != Money::number(config.fee))
        return {Refusal::outOfLimits};
    const auto total = amount->add(*fee);
    if (total < Money::number(config.minimum) || Money::number(config.maximum) < total ||
        Money::decimalsOf(*amount) > config.precision)
        return {Refusal::outOfLimits};
    bool trusted = false;
    {
        std::lock_guard lock(mutex_);
        for (const auto& a : holders_[account].book)
            if (a.id == order.addressId && a.address == order.address && a.trusted) trusted = true;
    }
    if (!trusted && (!codes_ || !codes_(account, order.codes))) return {Refusal::wrongCode};
    if (!ledger_->sendOut(token, chain.coin, Money::plain(total))) return {Refusal::insufficient};
    Withdrawn done;
    {
        std::lock_guard lock(mutex_);
        done.withdrawal = Withdrawal{std::to_string(nextId_++),
                                     chain.name,
                                     order.address,
                                     Money::plain(*amount),
                                     Money::plain(*fee),
                                     0,
                                     ""};
        holders_[account].withdrawals.push_back(done.withdrawal);
    }
    Journals::Entry entry;
    entry.id = done.withdrawal.id;
    entry.scene = "withdraw";
    entry.coin = chain.coin;
    entry.amount = done.withdrawal.amount;
    entry.fee = done.withdrawal.fee;
    entry.addressTo = order.address;
    entry.status = "0";
    journals_->record(account, entry);
    std::lock_guard lock(mutex_);
    done.check = identityCheck_;
    return done;
}

Wallet::IdentityChecked Wallet::checkIdentity(const std::string& account, const std::string& withdrawalId,
                                              const std::string& name, const std::string& idNumber) {
    const bool demo = account == AccountEndpoints::kDemoEmail;
    std::lock_guard lock(mutex_);
    auto& list = holders_[account].withdrawals;
    auto it = std::find_if(list.begin(), list.end(), [&](const Withdrawal& w) { return w.id == withdrawalId; });
    if (it == list.end()) return {Refusal::unknownWithdrawal};
    if (it->identityResult != "0" && it->identityAttempts < kIdentityAttempts) {
        ++it->identityAttempts;
        const bool nameOk = demo && name == AccountEndpoints::kDemoRealName;
        const bool idOk = demo && idNumber == AccountEndpoints::kDemoIdNumber;
        it->identityResult = nameOk && idOk                              ? "0"
                             : it->identityAttempts >= kIdentityAttempts ? "3"
                             : !nameOk                                   ? "1"
                                                                         : "2";
    }
    return {Refusal::none, it->identityResult, it->identityAttempts};
}

Wallet::Chain Wallet::chainOf(const std::string& name) const {
    const auto it = chains_.find(name);
    return it == chains_.end() ? Chain{name, name, "", false} : it->second;
}

Wallet::Config Wallet::configOf(const std::string& chain) const {
    const auto c = chainOf(chain);
    if (c.coin == "USDT") {
        const std::string fee = c.mainChainName == "ERC20" ? "5" : c.mainChainName == "TRC20" ? "1" : "0.5";
        return Config{fee, "1", "10000", 4};
    }
    return Config{"0.0005", "0.0001", "100", 6};
}

std::pair<std::string, std::string> Wallet::depositAddress(const std::string& account, const std::string& chain) const {
    const auto c = chainOf(chain);
    const std::string seed = account + "|" + c.name;
    std::string address =
        c.mainChainName == "TRC20"
            ? "T" + walletCharacters(seed, 33, "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz")
            : "0x" + walletCharacters(seed, 40, "0123456789abcdef");
    return {address, c.tagged ? walletCharacters(seed + "|tag", 9, "0123456789") : std::string()};
}

std::vector<Wallet::SavedAddress> Wallet::addressBook(const std::string& account) const {
    std::lock_guard lock(mutex_);
    const auto it = holders_.find(account);
    return it == holders_.end() ? std::vector<SavedAddress>{} : it->second.book;
}

std::string Wallet::saveAddress(const std::string& account, SavedAddress address) {
    std::lock_guard lock(mutex_);
    address.id = std::to_string(nextId_++);
    address.createdAt = clockMillis();
    holders_[account].book.push_back(address);
    return address.id;
}

std::vector<Wallet::Withdrawal> Wallet::withdrawals(const std::string& account) const {
    std::lock_guard lock(mutex_);
    const auto it = holders_.find(account);
    return it == holders_.end() ? std::vector<Withdrawal>{} : it->second.withdrawals;
}

void Wallet::setIdentityCheck(bool on, std::string faceUrl, std::string faceToken) {
    std::lock_guard lock(mutex_);
    identityCheck_ = IdentityCheck{on, std::move(faceUrl), std::move(faceToken)};
}

void Wallet::setDepositGate(DepositGate gate) {
    std::lock_guard lock(mutex_);
    depositGate_ = std::move(gate);
}

Wallet::Refusal Wallet::depositRefusal(const std::string& account) const {
    DepositGate gate;
    {
        std::lock_guard lock(mutex_);
        gate = depositGate_;
    }
    return !gate || gate(account) ? Refusal::none : Refusal::unverified;
}

std::string Wallet::accountOf(const std::string& token) const {
    return ledger_->accountOf(token);
}

}  // namespace ExchangeSim
