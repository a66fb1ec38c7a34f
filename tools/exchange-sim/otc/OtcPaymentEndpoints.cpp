/*
 * Connects the OTC payment method and blacklist paths to the desk. Each request passes through one
 * shared wrapper that finds the desk, turns the login token into an account and uid, and only then
 * runs the path's own handler. Handlers check their fields, those changing a payment method also
 * check the second factors, and the desk's result becomes the reply. The desk and the accounts are
 * held weakly, so the installed routes do not keep them alive.
 */
#include "exchange-sim/otc/OtcPaymentEndpoints.hpp"

#include <boost/json.hpp>

#include <charconv>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/account/Accounts.hpp"

namespace ExchangeSim {

namespace json = boost::json;

namespace {

// Reads the whole text as a number or gives none: "", "12a", "+5" and values too large for 64 bits
// are refused. "-5" is read as -5, so callers that need a positive number test for it. Also used
// for page and pageSize.
std::optional<std::int64_t> paymentId(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// An empty code is the desk's sign of success; otherwise its code and message go to the client
// unchanged.
Reply paymentOutcome(const OtcDesk::Result& result) {
    return result.code.empty() ? success() : failure(result.code, result.msg);
}

// Collects the fields of every kind of method without judging them; required ones are checked by
// the handlers. The id is not read here, so update sets it itself.
OtcDesk::PaymentMethod paymentSent(const Request& r) {
    OtcDesk::PaymentMethod m;
    m.payment = r.textParam("payment");
    m.userName = r.textParam("userName");
    m.account = r.textParam("account");
    m.qrcodeImg = r.textParam("qrcodeImg");
    m.bankName = r.textParam("bankName");
    m.bankOfDeposit = r.textParam("bankOfDeposit");
    m.ifscCode = r.textParam("ifscCode");
    m.remittanceInformation = r.textParam("remittanceInformation");
    m.accountType = r.textParam("accountType");
    m.cci = r.textParam("cci");
    m.idNumber = r.textParam("idNumber");
    m.email = r.textParam("email");
    return m;
}

}  // namespace

// The lambdas below are copied or moved into the routes, because the routes run after this call
// has returned. Captures in a handler must therefore be by value.
void OtcPaymentEndpoints::install(Server& server, ApiEndpoints& api, const std::shared_ptr<OtcDesk>& desk,
                                  const std::shared_ptr<AccountEndpoints>& accounts) {
    std::weak_ptr<OtcDesk> weak = desk;
    std::weak_ptr<AccountEndpoints> weakAccounts = accounts;
    // The account is what the second factors are checked against; the uid is what the desk knows
    // the user by.
    struct Who {
        std::string account, uid;
    };
    // A missing token, an unknown one and accounts already gone all give an empty Who, which the
    // wrapper answers as an expired login.
    const auto whoOf = [weakAccounts](const Request& request) -> Who {
        auto known = weakAccounts.lock();
        const auto token = request.header("exchange-token");
        if (!known || token.empty()) return {};
        const auto account = known->accountOfToken(token);
        return account ? Who{*account, known->sharedModel()->uidOf(*account)} : Who{};
    };
    // The second factors the account has on, as a withdrawal asks them.
    const auto codesPass = [weakAccounts](const Who& who, const Request& r) {
        // Once the accounts are gone this is false, so a change is refused rather than let through
        // unchecked.
        auto known = weakAccounts.lock();
        return known && known->sharedModel()->secondFactorsPass(who.account, r.textParam("smsAuthCode"), "",
                                                                 r.textParam("googleCode"), false);
    };
    using Handler = std::function<Reply(OtcDesk&, const Request&, const Who&)>;
    // Captures by reference because it is used only during install; the closure it registers holds
    // its own copies.
    const auto route = [&](const char* path, Handler handler) {
        api.add(
            server, path,
            [weak, whoOf, handler = std::move(handler)](const Request& request) {
                // The locked pointer keeps the desk alive until the handler returns, even if its
                // owner lets go meanwhile.
                auto model = weak.lock();
                if (!model) return failure("500", "server stopping", 500);
                const auto who = whoOf(request);
                if (who.uid.empty()) return failure("10002", "login expired");
                return handler(*model, request, who);
            },
            true);
    };
    const auto wrongCode = [] { return failure(std::string(Accounts::kWrongCode), "Verification code error"); };

    // Required fields are checked before the codes, so an incomplete request is answered without
    // asking for the second factors.
    route("otc/payment/add", [codesPass, wrongCode](OtcDesk& desk, const Request& r, const Who& who) {
        auto method = paymentSent(r);
        if (method.payment.empty() || method.userName.empty() || method.account.empty())
            return failure("10001", "payment, userName and account are required");
        if (!codesPass(who, r)) return wrongCode();
        return paymentOutcome(desk.savePaymentMethod(who.uid, std::move(method)));
    });
    // Unlike add, this does not require `payment`; the id says which method is meant.
    route("otc/payment/update", [codesPass, wrongCode](OtcDesk& desk, const Request& r, const Who& who) {
        auto method = paymentSent(r);
        const auto id = paymentId(r.textParam("id"));
        if (!id || method.userName.empty() || method.account.empty())
            return failure("10001", "id, userName and account are required");
        if (!codesPass(who, r)) return wrongCode();
        // Must be set before the call, as it is the only thing telling the desk which method to
        // change.
        method.id = *id;
        return paymentOutcome(desk.updatePaymentMethod(who.uid, std::move(method)));
    });
    route("otc/payment/open", [codesPass, wrongCode](OtcDesk& desk, const Request& r, const Who& who) {
        const auto id = paymentId(r.textParam("id"));
        const auto isOpen = r.textParam("isOpen");
        // Anything but "0" or "1" is refused, so a missing or misspelt value is not taken as
        // switching off.
        if (!id || (isOpen != "0" && isOpen != "1")) return failure("10001", "id and isOpen 0 or 1 are required");
        if (!codesPass(who, r)) return wrongCode();
        return paymentOutcome(desk.switchPaymentMethod(who.uid, *id, isOpen == "1"));
    });
    // The uid goes along with the id, as in the other changes, so the desk knows on whose behalf
    // it acts.
    route("otc/payment/delete", [codesPass, wrongCode](OtcDesk& desk, const Request& r, const Who& who) {
        const auto id = paymentId(r.textParam("id"));
        if (!id) return failure("10001", "id is required");
        if (!codesPass(who, r)) return wrongCode();
        return paymentOutcome(desk.deletePaymentMethod(who.uid, *id));
    });

    // Pages are counted from 1, and a page past the end gives an empty list rather than an error.
    route("otc/person_relationship", [](OtcDesk& desk, const Request& r, const Who& who) {
        if (r.textParam("relationType") != "BLACKLIST") return failure("10001", "relationType must be BLACKLIST");
        const auto page = paymentId(r.textParam("page"));
        const auto size = paymentId(r.textParam("pageSize"));
        if (!page || *page < 1 || !size || *size < 1) return failure("10001", "page and pageSize must be numbers");
        const auto blocked = desk.blacklist(who.uid);
        json::array list;
        // Page 2 of size 10 starts at index 10 and covers 10 to 19, or fewer when the list ends
        // sooner.
        const auto first = static_cast<std::size_t>((*page - 1) * *size);
        for (std::size_t i = first; i < blocked.size() && i < first + static_cast<std::size_t>(*size); ++i) {
            const auto m = desk.merchant(blocked[i]);
            // The uid is sent as a number, and `completion`, held as text, is parsed so that
            // "0.98" goes out as 0.98 without quotes. The image path is put behind the host the
            // client itself used; an empty one stays empty.
            list.push_back(json::object{
                {"userId", std::stoll(m.uid)},
                {"otcNickName", OtcDesk::named(r, m.nickName)},
                {"creditGrade", json::parse(m.completion)},
                {"completeOrders", m.completeOrders},
                {"image", m.imageUrl.empty() ? std::string() : "http://" + r.header("host") + m.imageUrl}});
        }
        // `count` is the length of the whole blacklist, not of this page, so the client can work
        // out how many pages there are.
        return success(json::object{{"count", blocked.size()}, {"relationshipList", std::move(list)}});
    });
    // Blocking takes the other user from `otherUid`, while unblocking below reads `friendId` and
    // asks for no relationType. Neither asks for the second factors.
    route("otc/user_contacts", [](OtcDesk& desk, const Request& r, const Who& who) {
        if (r.textParam("relationType") != "BLACKLIST") return failure("10001", "relationType must be BLACKLIST");
        return paymentOutcome(desk.block(who.uid, r.textParam("otherUid")));
    });
    route("otc/user_contacts_remove", [](OtcDesk& desk, const Request& r, const Who& who) {
        return paymentOutcome(desk.unblock(who.uid, r.textParam("friendId")));
    });
}

}  // namespace ExchangeSim
