/*
 * Maps the wallet's HTTP requests onto Wallet calls and writes their results as JSON replies. A
 * handler registered by install reads text parameters, calls the wallet, and answers either a
 * payload or, through walletRefusal, the code and message of a Refusal. Where an account is needed
 * it comes from the exchange-token header by way of walletAccount; the withdrawal instead hands
 * the token itself to Wallet::withdraw. Nothing is stored here: the handlers share a weak pointer
 * to the wallet, so another owner must keep it alive while requests are to be answered.
 */
#include "exchange-sim/assets/WalletRoutes.hpp"

#include <functional>

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Money.hpp"
#include "exchange-sim/assets/Wallet.hpp"

namespace ExchangeSim {

namespace json = boost::json;

namespace {

// Refusal::none leaves the switch and becomes a plain success, so a handler without a payload can
// return the wallet's answer through here unchecked. A new Refusal needs its own case, or it too
// would be reported as success.
Reply walletRefusal(Wallet::Refusal refusal) {
    switch (refusal) {
        case Wallet::Refusal::wrongCode:
            return failure(WalletRoutes::kWrongCode, "Wrong verification code");
        case Wallet::Refusal::insufficient:
            return failure(WalletRoutes::kRefused, "Insufficient balance");
        case Wallet::Refusal::badAddress:
            return failure(WalletRoutes::kBadAddress, "Invalid address");
        case Wallet::Refusal::outOfLimits:
            return failure(WalletRoutes::kOutOfLimits, "Amount or fee out of limits");
        case Wallet::Refusal::unknownAddress:
            return failure(WalletRoutes::kUnknownAddress, "No such address");
        case Wallet::Refusal::unknownWithdrawal:
            return failure(WalletRoutes::kUnknownWithdrawal, "No such withdrawal");
        case Wallet::Refusal::unverified:
            return failure(WalletRoutes::kUnverified, "Verify your identity before you deposit");
        case Wallet::Refusal::none:
            break;
    }
    return success();
}

// Both the withdrawal configuration and the address book use this shape, so a change reaches both
// replies. Numbers and flags go out as text: a trusted entry has trustType "1", and createdAt
// stays in milliseconds.
json::object walletSavedJson(const Wallet::SavedAddress& a, const std::string& account) {
    return json::object{{"id", a.id},
                        {"uid", account},
                        {"symbol", a.chain},
                        {"address", a.address},
                        {"label", a.label},
                        {"status", "1"},
                        {"ctime", std::to_string(a.createdAt)},
                        {"trustType", a.trusted ? "1" : "0"}};
}

std::string walletAccount(const Wallet& wallet, const Request& request) {
    return wallet.accountOf(request.header("exchange-token"));
}

}  // namespace

void WalletRoutes::install(Server& server, ApiEndpoints& api, const std::shared_ptr<Wallet>& wallet) {
    std::weak_ptr<Wallet> weak = wallet;
    // This helper lives only while install runs, so it may capture by reference; the inner lambda
    // outlives it and therefore copies the weak pointer and the handler.
    auto route = [&](const char* path, std::function<Reply(Wallet&, const Request&)> handler) {
        api.add(
            server, path,
            [weak, handler](const Request& r) {
                // The locked pointer keeps the wallet alive until the handler has returned, even
                // if its owner lets go meanwhile.
                auto s = weak.lock();
                if (!s) return failure("500", "gone");
                return handler(*s, r);
            },
            true);
    };
    route("cost/Getcost", [](Wallet& s, const Request& r) {
        const auto chain = s.chainOf(r.textParam("symbol"));
        // Looked up by the resolved chain name, not by the coin, because each chain of a coin has
        // its own fee, limits and precision.
        const auto config = s.configOf(chain.name);
        // Tested on the coin behind the chain, so every chain of USDT gets the daily maximum 50000
        // and the inner transfer fee 0.5, while other coins get 500 and 0.
        const bool usdt = chain.coin == "USDT";
        const auto account = walletAccount(s, r);
        json::array saved;
        for (const auto& a : s.addressBook(account))
            if (a.chain == chain.name) saved.push_back(walletSavedJson(a, account));
        // The default, lowest and highest fee are the same configured value, which leaves the
        // client no range to choose from.
        return success(
            json::object{{"symbol", chain.name},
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
                                                  : r.inLanguage("Send only over " + chain.mainChainName + ".",
                                                                 "请仅通过 " + chain.mainChainName + " 网络转账。")},
                         {"userWithdrawAddrList", std::move(saved)}});
    });
    route("finance/get_charge_address", [](Wallet& s, const Request& r) {
        const auto chain = s.chainOf(r.textParam("symbol"));
        // The gate is asked before an address is looked up, so a refused account gets the reason
        // and no address.
        if (const auto refused = s.depositRefusal(walletAccount(s, r)); refused != Wallet::Refusal::none)
            return walletRefusal(refused);
        const auto [address, tag] = s.depositAddress(walletAccount(s, r), chain.name);
        return success(json::object{{"addressStr", address},
                                    {"tagAddress", tag},
                                    {"addressQRCode", address},
                                    {"depositConfirm", chain.coin == "BTC" ? "2" : "12"}});
    });
    route("addr/address_list", [](Wallet& s, const Request& r) {
        // The text sent is compared with the saved chain name directly, without chainOf; a name
        // that matches no entry gives an empty list and not a failure.
        const auto chain = r.textParam("coinSymbol");
        const auto account = walletAccount(s, r);
        json::array list;
        for (const auto& a : s.addressBook(account))
            if (a.chain == chain) list.push_back(walletSavedJson(a, account));
        return success(json::object{{"addressList", std::move(list)}});
    });
    route("addr/add_withdraw_addr_v5", [](Wallet& s, const Request& r) {
        // The values follow the member order of SavedAddress: id, chain, address, label, trusted.
        // The id is left blank and createdAt keeps its default of 0.
        Wallet::SavedAddress address{"", r.textParam("coinSymbol"), r.textParam("address"), r.textParam("label"),
                                     r.textParam("trustType") == "1"};
        const Wallet::Codes codes{r.textParam("smsValidCode"), r.textParam("emailValidCode"),
                                  r.textParam("googleValidCode")};
        return walletRefusal(s.addAddress(walletAccount(s, r), std::move(address), codes));
    });
    route("addr/delete_withdraw_addr", [](Wallet& s, const Request& r) {
        return walletRefusal(s.deleteAddress(walletAccount(s, r), r.textParam("ids")));
    });
    route("addr/add_withdraw_addr_validate_v4", [](Wallet&, const Request& r) {
        // Checks the form of the address alone; it reads neither the account nor the address book
        // and saves nothing.
        return walletRefusal(Wallet::plausibleAddress(r.textParam("address")) ? Wallet::Refusal::none
                                                                              : Wallet::Refusal::badAddress);
    });
    route("finance/do_withdraw_v5", [](Wallet& s, const Request& r) {
        Wallet::WithdrawalOrder order;
        order.chain = r.textParam("symbol");
        order.address = r.textParam("address");
        order.addressId = r.textParam("addressId");
        // Text that is no number leaves the optional empty, and the decision about it is left to
        // Wallet::withdraw.
        order.amount = Money::read(r.textParam("amount"));
        order.fee = Money::read(r.textParam("fee"));
        // The order is sms, email, google, as in Codes. The parameter names differ from those of
        // the address book's add, so the two cannot share one reader as they stand.
        order.codes = {r.textParam("smsAuthCode"), r.textParam("emailAuthCode"), r.textParam("googleCode")};
        const auto done = s.withdraw(r.header("exchange-token"), order);
        if (done.refusal != Wallet::Refusal::none) return walletRefusal(done.refusal);
        // The outside face page counts only when the check is on and has an address. With the
        // check on and no address, the reply says "1" for the user check and "0" for the company
        // check, and leaves the face fields blank.
        const bool face = done.check.on && !done.check.faceUrl.empty();
        return success(json::object{{"isOpenUserCheck", done.check.on ? "1" : "0"},
                                    {"isOpenCompanyCheck", face ? "1" : "0"},
                                    {"withdrawId", done.withdrawal.id},
                                    {"faceToken", face ? done.check.faceToken : std::string()},
                                    {"faceAuthUrl", face ? done.check.faceUrl : std::string()}});
    });
    route("security/identity_auth_info_check", [](Wallet& s, const Request& r) {
        const auto checked = s.checkIdentity(walletAccount(s, r), r.textParam("withdrawId"), r.textParam("userName"),
                                             r.textParam("idNumber"));
        // Only a Refusal becomes a failure here. The outcome of a check that was carried out
        // travels in "result" of a success reply, together with the attempts counted so far.
        if (checked.refusal != Wallet::Refusal::none) return walletRefusal(checked.refusal);
        return success(json::object{{"result", checked.result}, {"reqNum", std::to_string(checked.attempts)}});
    });
}

}  // namespace ExchangeSim
