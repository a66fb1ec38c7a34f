#include "exchange-sim/assets/Wallet.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>

#include <boost/json.hpp>

#include "exchange-sim/ApiEndpoints.hpp"
#include "exchange-sim/HttpRouter.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/assets/AssetBalances.hpp"
#include "exchange-sim/assets/Journals.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"
#include "exchange-sim/contract/ContractTerms.hpp"

namespace ExchangeSim {

namespace json = boost::json;
using Keelbase::Decimal;

namespace {

std::string textOf(const json::object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v && v->is_string() ? std::string(v->as_string()) : std::string();
}

// A stable 64-bit mix of a text, so addresses stay the same between runs.
std::uint64_t mix(const std::string& text) {
    std::uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ULL;
    return h;
}

std::string characters(const std::string& seed, std::size_t count, std::string_view alphabet) {
    std::string out;
    std::uint64_t h = mix(seed);
    while (out.size() < count) {
        h = h * 6364136223846793005ULL + 1442695040888963407ULL;
        out.push_back(alphabet[(h >> 33) % alphabet.size()]);
    }
    return out;
}

// A withdrawal destination: letters and digits, at least 20 before the tag.
bool plausibleAddress(const std::string& address) {
    if (address.empty() || address.size() > 120) return false;
    for (unsigned char c : address)
        if (!std::isalnum(c) && c != '_') return false;
    const auto cut = address.find('_');
    return (cut == std::string::npos ? address.size() : cut) >= 20;
}

std::optional<Decimal> positive(const std::string& text) {
    auto value = ContractMoney::read(text);
    if (!value || value->sign() <= 0) return std::nullopt;
    return value;
}

json::object savedJson(const Wallet::SavedAddress& a, const std::string& account) {
    return json::object{{"id", a.id},          {"uid", account},   {"symbol", a.chain},
                        {"address", a.address}, {"label", a.label}, {"status", "1"},
                        {"ctime", "1765000000000"}, {"trustType", a.trusted ? "1" : "0"}};
}

}  // namespace

std::shared_ptr<Wallet> Wallet::install(Server& server, ApiEndpoints& api, const Catalogue& catalogue,
                                        std::shared_ptr<AssetLedger> ledger, std::shared_ptr<Journals> journals,
                                        std::shared_ptr<AccountEndpoints> accounts) {
    auto self = std::make_shared<Wallet>();
    self->ledger_ = std::move(ledger);
    self->journals_ = std::move(journals);
    self->accounts_ = accounts;
    const auto market = catalogue.marketReply();
    if (const auto* coins = market.if_contains("coinList"); coins && coins->is_object()) {
        for (const auto& [key, value] : coins->as_object()) {
            if (!value.is_object()) continue;
            const auto name = textOf(value.as_object(), "name");
            const auto tag = textOf(value.as_object(), "tagType");
            self->chains_[name] = Chain{name, name, "", tag == "1" || tag == "2"};
        }
    }
    if (const auto* follow = market.if_contains("followCoinList"); follow && follow->is_object()) {
        for (const auto& [coin, chains] : follow->as_object()) {
            if (!chains.is_object()) continue;
            for (const auto& [key, value] : chains.as_object()) {
                if (!value.is_object()) continue;
                const auto& o = value.as_object();
                const auto tag = textOf(o, "tagType");
                const auto name = textOf(o, "name");
                self->chains_[name] = Chain{name, std::string(coin), textOf(o, "mainChainName"), tag == "1" || tag == "2"};
            }
        }
    }
    std::weak_ptr<Wallet> weak = self;
    auto route = [&](const char* path, std::function<Reply(Wallet&, const Request&)> handler) {
        api.add(
            server, path,
            [weak, handler, path](const Request& r) {
                auto s = weak.lock();
                if (!s) return failure("500", "gone");
                auto reply = handler(*s, r);
                s->ledger_->checkAfter(path);
                return reply;
            },
            true);
    };
    route("cost/Getcost", [](Wallet& s, const Request& r) {
        const auto chain = s.chainOf(r.textParam("symbol"));
        const auto config = s.configOf(chain.name);
        const bool usdt = chain.coin == "USDT";
        json::array saved;
        for (const auto& a : s.addressBook(s.accountOf(r)))
            if (a.chain == chain.name) saved.push_back(savedJson(a, s.accountOf(r)));
        return success(json::object{{"symbol", chain.name},
                                    {"defaultFee", config.fee},
                                    {"feeMin", config.fee},
                                    {"feeMax", config.fee},
                                    {"withdraw_min", config.minimum},
                                    {"withdraw_max", config.maximum},
                                    {"precision", std::to_string(config.precision)},
                                    {"withdraw_max_day", usdt ? "50000" : "500"},
                                    {"innerTransferFee", usdt ? "0.5" : "0"},
                                    {"mainChainNameTip", chain.mainChainName.empty()
                                                             ? std::string()
                                                             : "Send only over " + chain.mainChainName + "."},
                                    {"userWithdrawAddrList", std::move(saved)}});
    });
    route("finance/get_charge_address", [](Wallet& s, const Request& r) {
        const auto chain = s.chainOf(r.textParam("symbol"));
        const auto [address, tag] = s.depositAddress(s.accountOf(r), chain.name);
        return success(json::object{{"addressStr", address},
                                    {"tagAddress", tag},
                                    {"addressQRCode", address},
                                    {"depositConfirm", chain.coin == "BTC" ? "2" : "12"}});
    });
    route("addr/address_list", [](Wallet& s, const Request& r) {
        const auto chain = r.textParam("coinSymbol");
        const auto account = s.accountOf(r);
        json::array list;
        for (const auto& a : s.addressBook(account))
            if (a.chain == chain) list.push_back(savedJson(a, account));
        return success(json::object{{"addressList", std::move(list)}});
    });
    route("addr/add_withdraw_addr_v5", [](Wallet& s, const Request& r) {
        const auto account = s.accountOf(r);
        const auto address = r.textParam("address");
        if (!plausibleAddress(address)) return failure(kBadAddress, "Invalid address");
        if (!s.codesPass(account, {r.textParam("smsValidCode"), r.textParam("emailValidCode")},
                         r.textParam("googleValidCode")))
            return failure(kWrongCode, "Wrong verification code");
        std::lock_guard lock(s.mutex_);
        s.holders_[account].book.push_back(SavedAddress{std::to_string(s.nextId_++), r.textParam("coinSymbol"), address,
                                                        r.textParam("label"), r.textParam("trustType") == "1"});
        return success();
    });
    route("addr/delete_withdraw_addr", [](Wallet& s, const Request& r) {
        const auto id = r.textParam("ids");
        std::lock_guard lock(s.mutex_);
        auto& book = s.holders_[s.accountOf(r)].book;
        const auto erased = std::erase_if(book, [&](const SavedAddress& a) { return a.id == id; });
        if (erased == 0) return failure(kUnknownAddress, "No such address");
        return success();
    });
    route("addr/add_withdraw_addr_validate_v4", [](Wallet&, const Request& r) {
        return plausibleAddress(r.textParam("address")) ? success() : failure(kBadAddress, "Invalid address");
    });
    route("finance/do_withdraw_v5", [](Wallet& s, const Request& r) {
        const auto account = s.accountOf(r);
        const auto chain = s.chainOf(r.textParam("symbol"));
        const auto config = s.configOf(chain.name);
        const auto address = r.textParam("address");
        if (!plausibleAddress(address)) return failure(kBadAddress, "Invalid address");
        const auto amount = positive(r.textParam("amount"));
        const auto fee = ContractMoney::read(r.textParam("fee"));
        if (!amount || !fee || *fee != ContractMoney::number(config.fee))
            return failure(kOutOfLimits, "Amount or fee out of limits");
        const auto total = amount->add(*fee);
        if (total < ContractMoney::number(config.minimum) || ContractMoney::number(config.maximum) < total ||
            ContractMoney::decimalsOf(*amount) > config.precision)
            return failure(kOutOfLimits, "Amount or fee out of limits");
        bool trusted = false;
        {
            std::lock_guard lock(s.mutex_);
            for (const auto& a : s.holders_[account].book)
                if (a.id == r.textParam("addressId") && a.address == address && a.trusted) trusted = true;
        }
        if (!trusted && !s.codesPass(account, {r.textParam("smsAuthCode"), r.textParam("emailAuthCode")},
                                     r.textParam("googleCode")))
            return failure(kWrongCode, "Wrong verification code");
        if (!s.ledger_->sendOut(r.header("exchange-token"), chain.coin, ContractMoney::plain(total)))
            return failure(kRefused, "Insufficient balance");
        Withdrawal w;
        {
            std::lock_guard lock(s.mutex_);
            w = Withdrawal{std::to_string(s.nextId_++), chain.name, address, ContractMoney::plain(*amount),
                           ContractMoney::plain(*fee), 0, ""};
            s.holders_[account].withdrawals.push_back(w);
        }
        Journals::Entry entry;
        entry.id = w.id;
        entry.scene = "withdraw";
        entry.coin = chain.coin;
        entry.amount = w.amount;
        entry.fee = w.fee;
        entry.addressTo = address;
        entry.status = "0";
        s.journals_->record(account, entry);
        std::lock_guard lock(s.mutex_);
        const bool face = s.identityCheck_ && !s.faceUrl_.empty();
        return success(json::object{{"isOpenUserCheck", s.identityCheck_ ? "1" : "0"},
                                    {"isOpenCompanyCheck", face ? "1" : "0"},
                                    {"withdrawId", w.id},
                                    {"faceToken", face ? s.faceToken_ : std::string()},
                                    {"faceAuthUrl", face ? s.faceUrl_ : std::string()}});
    });
    route("sumsub/get_equity", [](Wallet&, const Request&) {
        return success(json::object{{"withdrawAmount", 100000},
                                    {"canUseAmount", "100000"},
                                    {"currentSymbolAmount", "0"},
                                    {"c2cStatus", "1"},
                                    {"depositStatus", "1"}});
    });
    route("security/identity_auth_info_check", [](Wallet& s, const Request& r) {
        const auto account = s.accountOf(r);
        const bool demo = account == AccountEndpoints::kDemoEmail;
        std::lock_guard lock(s.mutex_);
        auto& list = s.holders_[account].withdrawals;
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const Withdrawal& w) { return w.id == r.textParam("withdrawId"); });
        if (it == list.end()) return failure(kUnknownWithdrawal, "No such withdrawal");
        if (it->identityResult != "0" && it->identityAttempts < kIdentityAttempts) {
            ++it->identityAttempts;
            const bool nameOk = demo && r.textParam("userName") == AccountEndpoints::kDemoRealName;
            const bool idOk = demo && r.textParam("idNumber") == AccountEndpoints::kDemoIdNumber;
            it->identityResult = nameOk && idOk                               ? "0"
                                 : it->identityAttempts >= kIdentityAttempts ? "3"
                                 : !nameOk                                    ? "1"
                                                                              : "2";
        }
        return success(json::object{{"result", it->identityResult},
                                    {"reqNum", std::to_string(it->identityAttempts)}});
    });
    return self;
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
    std::string address = c.mainChainName == "TRC20" ? "T" + characters(seed, 33, "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz")
                                                     : "0x" + characters(seed, 40, "0123456789abcdef");
    return {address, c.tagged ? characters(seed + "|tag", 9, "0123456789") : std::string()};
}

std::vector<Wallet::SavedAddress> Wallet::addressBook(const std::string& account) const {
    std::lock_guard lock(mutex_);
    const auto it = holders_.find(account);
    return it == holders_.end() ? std::vector<SavedAddress>{} : it->second.book;
}

std::string Wallet::saveAddress(const std::string& account, SavedAddress address) {
    std::lock_guard lock(mutex_);
    address.id = std::to_string(nextId_++);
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
    identityCheck_ = on;
    faceUrl_ = std::move(faceUrl);
    faceToken_ = std::move(faceToken);
}

std::string Wallet::accountOf(const Request& request) const {
    return ledger_->accountOf(request.header("exchange-token"));
}

bool Wallet::codesPass(const std::string& account, const std::vector<std::string>& smsOrEmail,
                       const std::string& google) const {
    auto accounts = accounts_.lock();
    bool any = false;
    for (const auto& code : smsOrEmail) {
        if (code.empty()) continue;
        if (!accounts || code != accounts->lastCode(account)) return false;
        any = true;
    }
    if (!google.empty()) {
        if (google != AccountEndpoints::kGoogleCode) return false;
        any = true;
    }
    return any;
}

}  // namespace ExchangeSim
