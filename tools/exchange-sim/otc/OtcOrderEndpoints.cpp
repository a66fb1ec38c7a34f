/*
 * Connects the OTC order routes and the control path to one OtcOrders model, which decides whether
 * each step is allowed and reports a code and message. A user route resolves the token to a Caller
 * and passes its uid to the model, while the control path takes the account from the request and
 * acts for it. Both record uid and account in a shared OtcPeople, which the model's ledger lookup
 * and the order detail read back. The handlers hold the models weakly, so whoever calls install
 * must keep the returned pointer, or the routes answer "server stopping".
 */
#include "exchange-sim/otc/OtcOrderEndpoints.hpp"

#include <boost/json.hpp>

#include <atomic>
#include <charconv>
#include <chrono>
#include <sstream>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/Clock.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/account/Accounts.hpp"

namespace ExchangeSim {

namespace json = boost::json;

namespace {

// Who holds which uid: the parties an order may name, learnt from every
// request and from the control path, so their coin moves in their own accounts.
struct OtcPeople {
    // Guards accountOfUid; learn and account each take it for their whole access to the map.
    std::mutex mutex;
    std::map<std::string, std::string> accountOfUid;

    // Records or replaces the account of a uid. An empty uid or account is ignored, so callers may
    // pass on what they have without checking it first.
    void learn(const std::string& uid, const std::string& account) {
        if (uid.empty() || account.empty()) return;
        std::lock_guard lock(mutex);
        accountOfUid[uid] = account;
    }
    // Returns a copy made under the lock, so the caller holds nothing that a later learn could
    // change. A uid not learnt yet gives nullopt.
    std::optional<std::string> account(const std::string& uid) {
        std::lock_guard lock(mutex);
        auto it = accountOfUid.find(uid);
        if (it == accountOfUid.end()) return std::nullopt;
        return it->second;
    }
};

// Reads the whole text as a 64-bit number. Empty text, trailing characters ("15s") and values out
// of range give nullopt, while a negative number is accepted.
std::optional<std::int64_t> orderWhole(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Turns the outcome of a model step into a reply: success carries null as its data, and a refusal
// passes the model's own code and message on unchanged.
Reply orderDone(const OtcOrders::Done& done) {
    return done.ok() ? success(json::value(nullptr)) : failure(done.code, done.msg);
}

// A time of 0 goes out as empty text, so the client doesn't show it as a date in 1970; other times
// stay in milliseconds.
std::string orderTime(std::int64_t ms) {
    return ms == 0 ? std::string() : std::to_string(ms);
}

// Starts from the desk's merchant entry and lets the account's profile fill in or replace the
// details. If the uid hasn't been learnt, or accounts is null, the desk's name stays and email,
// mobile and country are empty.
json::object orderParty(const OtcDesk& desk, const Request& request, Accounts* accounts, OtcPeople& people,
                        const std::string& uid) {
    const auto m = desk.merchant(uid);
    std::string nick = OtcDesk::named(request, m.nickName), email, mobile, country;
    if (const auto account = people.account(uid); account && accounts) {
        const auto profile = accounts->profileOf(*account);
        // profileOf returns a variant; when it holds something other than a Profile, the values
        // from the desk are kept.
        if (const auto* p = std::get_if<Accounts::Profile>(&profile)) {
            // An empty nickname in the profile must not wipe out the desk's name, which is also
            // sent as realName below.
            if (!p->nickName.empty()) nick = p->nickName;
            email = p->email;
            mobile = p->mobile;
            country = p->country;
        }
    }
    return {{"uid", uid},
            {"otcNickName", nick},
            {"mobileNumber", mobile},
            {"countryCode", country},
            {"imageUrl", m.imageUrl},
            {"isOnline", m.online ? "1" : "0"},
            {"completeOrders", m.completeOrders},
            {"realName", nick},
            {"email", email}};
}

// Builds the reply for one order. The request sets the language, and viewer matters only for
// isComplainUser, which says whether the one asking is the one who appealed.
json::object orderDetail(const OtcDesk& desk, const Request& request, OtcOrders& orders, Accounts* accounts,
                         OtcPeople& people, const OtcOrders::Order& o, const std::string& viewer) {
    json::array payments;
    for (const auto& method : desk.paymentMethods(o.seller, true)) {
        // Shows just the seller's methods that the order also names. If the order names kinds A
        // and B and the seller has B and C, only B is sent.
        if (std::find(o.payments.begin(), o.payments.end(), method.payment) == o.payments.end()) continue;
        payments.push_back(json::object{{"payment", method.payment},
                                        {"userName", OtcDesk::named(request, method.userName)},
                                        {"account", method.account},
                                        {"bankName", OtcDesk::named(request, method.bankName)},
                                        {"qrcodeImg", method.qrcodeImg},
                                        {"ifscCode", method.ifscCode},
                                        {"bankOfDeposit", OtcDesk::named(request, method.bankOfDeposit)},
                                        {"accountType", method.accountType},
                                        {"email", method.email},
                                        {"cci", method.cci},
                                        {"idNumber", method.idNumber},
                                        {"remittanceInformation", method.remittanceInformation}});
    }
    return {{"seller", orderParty(desk, request, accounts, people, o.seller)},
            {"buyer", orderParty(desk, request, accounts, people, o.buyer)},
            {"payment", std::move(payments)},
            {"complainId", o.complainId},
            {"totalPrice", o.totalPrice},
            {"complainCommand", o.status == "5" ? request.inLanguage("Our support team reviews the appeal within 24 hours.",
                                                                      "客服将在24小时内审核您的申诉。")
                                                 : ""},
            {"paycoin", o.payCoin},
            {"volume", o.volume},
            {"sequence", o.sequence},
            {"isComplainUser", o.complainUser == viewer ? "1" : "0"},
            {"price", o.price},
            {"coin", o.coin},
            {"payKey", o.payKey},
            {"status", o.status},
            {"isBlockTrade", o.blockTrade ? "1" : "0"},
            {"cancelStatus", o.cancelStatus},
            {"description", o.description},
            {"otcAuthnameOpen", "1"},
            {"isTwoMin", o.status == "1" ? "0" : "1"},
            {"showWarnTip", "0"},
            {"sendCoinTime", orderTime(o.sendCoinTime)},
            {"payTime", orderTime(o.payTime)},
            {"ctime", orderTime(o.ctime)},
            // Milliseconds, as the exchange sends it.
            {"limitTime", orders.remainingMs(o)}};
}

}  // namespace

std::shared_ptr<OtcOrders> OtcOrderEndpoints::install(Server& server, ApiEndpoints& api,
                                                      const std::shared_ptr<OtcDesk>& desk,
                                                      const std::shared_ptr<AccountEndpoints>& accounts,
                                                      OtcFunds funds,
                                                      FundPasswordCheck fundPasswordPasses,
                                                      const std::shared_ptr<Ledger>& ledger) {
    // Shared by the ledger lookup, callerOf and the control path, each of which holds its own
    // reference, so the map lives on after install returns.
    auto people = std::make_shared<OtcPeople>();
    // The two built-in accounts are learnt up front, so that an order can name either of them
    // before that user has sent a request. Otherwise the ledger lookup below would find no account
    // for their uid.
    for (const auto email : {Accounts::kDemoEmail, Accounts::kPayeeEmail})
        people->learn(accounts->model().uidOf(std::string(email)), std::string(email));
    // The lookup handed to the model holds the ledger weakly and checks it at each call, so the
    // callback doesn't extend the ledger's life.
    std::weak_ptr<Ledger> weakLedger = ledger;
    auto orders = std::make_shared<OtcOrders>(
        *desk, *ledger,
        [people, open = funds.open, weakLedger](const std::string& uid,
                                         const std::string& coin) -> std::optional<Ledger::AccountId> {
            const auto account = people->account(uid);
            auto books = weakLedger.lock();
            // Without a learnt account or a living ledger there is no ledger account to name, and
            // the model is told so by nullopt.
            if (!account || !books) return std::nullopt;
            // Runs at each lookup, before the ledger account is returned, so the starting money is
            // dealt with first. The test is needed because calling an empty std::function throws.
            if (open) open(*account);  // a new user's OTC account comes with its starting money
            return books->account(*account, AccountKind::otc, coin);
        },
        &clockMillis);

    std::weak_ptr<OtcOrders> weak = orders;
    std::weak_ptr<OtcDesk> weakDesk = desk;
    std::weak_ptr<AccountEndpoints> weakAccounts = accounts;
    struct Caller {
        std::string uid;
        std::string account;
    };
    // Resolves the token to a uid and account, and learns the pair on the way. That is how a new
    // user's uid becomes known to the ledger lookup before the handler places or moves an order. A
    // missing or unknown token gives a Caller with both fields empty.
    const auto callerOf = [weakAccounts, people](const Request& request) -> Caller {
        auto known = weakAccounts.lock();
        const auto token = request.header("exchange-token");
        if (!known || token.empty()) return {};
        const auto account = known->accountOfToken(token);
        if (!account) return {};
        Caller c{known->sharedModel()->uidOf(*account), *account};
        people->learn(c.uid, c.account);
        return c;
    };
    using Handler = std::function<Reply(OtcOrders&, OtcDesk&, const Request&, const Caller&)>;
    // Registers one user route. The outer lambda captures by reference because it is used only
    // inside install; the inner one outlives install and so holds copies.
    const auto route = [&](const char* path, Handler handler) {
        api.add(
            server, path,
            [weak, weakDesk, callerOf, handler = std::move(handler)](const Request& request) {
                // The locked pointers stay in scope until the handler returns, so the references
                // passed to it remain valid throughout the request.
                auto model = weak.lock();
                auto desk = weakDesk.lock();
                if (!model || !desk) return failure("500", "server stopping", 500);
                return handler(*model, *desk, request, callerOf(request));
            },
            true);
    };

    // Makes the handler for one side, so that buying and selling read and check their parameters
    // in the same way; the side is copied into the handler.
    const auto place = [](const std::string& side) {
        return [side](OtcOrders& o, OtcDesk&, const Request& r, const Caller& c) {
            const auto advert = orderWhole(r.textParam("advertId"));
            // An advertId that isn't a whole number gets the same code as an advert that is gone,
            // so a client handles both alike.
            if (!advert) return failure(std::string(OtcOrders::kAdvertGoneCode), "advert not found");
            const auto type = r.textParam("type");
            if (type != "price" && type != "volume") return failure("10001", "type must be price or volume");
            const auto placed = o.place(c.uid, *advert, side, r.textParam("totalPrice"), r.textParam("volume"),
                                        r.textParam("price"), type);
            // An empty code means that the order was placed; only then is sequence sent back.
            if (!placed.code.empty()) return failure(placed.code, placed.msg);
            return success(json::object{{"sequence", placed.sequence}});
        };
    };
    route("v4/otc/buy_order_save", place("buy"));
    // The fund password is checked before anything else, so a wrong one leaves the model
    // untouched. After that the request takes the same path as a purchase, with side "sell".
    route("v4/otc/sell_order_save",
          [place, fundPasswordPasses](OtcOrders& o, OtcDesk& d, const Request& r, const Caller& c) {
              if (!fundPasswordPasses(c.account, r.textParam("capitalPword")))
                  return failure(std::string(Accounts::kWrongPassword), "wrong fund password");
              return place("sell")(o, d, r, c);
          });
    // The model looks the order up with the caller's uid as well as the sequence; no result is
    // answered with the unknown-order code.
    route("v4/otc/order_detail", [weakAccounts, people](OtcOrders& o, OtcDesk& d, const Request& r, const Caller& c) {
        const auto order = o.order(c.uid, r.textParam("sequence"));
        if (!order) return failure(std::string(OtcOrders::kUnknownOrderCode), "order not found");
        // Keeps AccountEndpoints alive while orderDetail uses the raw pointer to its model. If it
        // is already gone, the detail is still sent, with the parties as the desk knows them.
        auto known = weakAccounts.lock();
        return success(orderDetail(d, r, o, known ? &known->model() : nullptr, *people, *order, c.uid));
    });
    route("v4/otc/order_payed", [](OtcOrders& o, OtcDesk&, const Request& r, const Caller& c) {
        return orderDone(o.markPaid(c.uid, r.textParam("sequence"), r.textParam("payment")));
    });
    // Releasing hands over the coin, so the fund password comes first, and the model is not called
    // when it is wrong.
    route("otc/confirm_order", [fundPasswordPasses](OtcOrders& o, OtcDesk&, const Request& r, const Caller& c) {
        if (!fundPasswordPasses(c.account, r.textParam("capitalPword")))
            return failure(std::string(Accounts::kWrongPassword), "wrong fund password");
        return orderDone(o.release(c.uid, r.textParam("sequence")));
    });
    route("otc/order_cancel", [](OtcOrders& o, OtcDesk&, const Request& r, const Caller& c) {
        return orderDone(o.cancel(c.uid, r.textParam("sequence")));
    });
    route("otc/complain_order", [](OtcOrders& o, OtcDesk&, const Request& r, const Caller& c) {
        return orderDone(o.complain(c.uid, r.textParam("sequence"), r.textParam("complainId")));
    });
    route("otc/complain_cancel", [](OtcOrders& o, OtcDesk&, const Request& r, const Caller& c) {
        return orderDone(o.cancelComplaint(c.uid, r.textParam("sequence")));
    });
    // Only the description is required; type and image data are passed on as given. The complainId
    // returned is the parameter that "otc/complain_order" reads.
    route("question/create_problem", [](OtcOrders& o, OtcDesk&, const Request& r, const Caller& c) {
        if (r.textParam("rqDescribe").empty()) return failure("10001", "rqDescribe is missing");
        const auto id = o.createProblem(
            c.uid, {{}, {}, r.textParam("rqType"), r.textParam("rqDescribe"), r.textParam("imageDataStr")});
        return success(json::object{{"complainId", id}});
    });

    // Registered on the server itself rather than through api, and it reads no login token: the
    // account in the request says who acts. Anything but an object as parameters is answered with
    // 400.
    server.registerEndpoint(std::string(kControlPath), [weak, weakDesk, weakAccounts, people](const Request& r) {
        auto model = weak.lock();
        auto desk = weakDesk.lock();
        auto known = weakAccounts.lock();
        if (!model || !desk || !known || !r.params.is_object()) return failure("400", "bad request", 400);
        const auto action = r.textParam("action");
        const auto account = r.textParam("account");
        const auto uid = account.empty() ? std::string() : known->model().uidOf(account);
        // Learnt before any action runs, so an account that has never sent a request of its own
        // can still be a party whose coin moves. With no account given, both values are empty and
        // learn does nothing.
        people->learn(uid, account);
        if (action == "advert") {
            if (uid.empty()) return failure("400", "unknown account", 400);
            OtcDesk::Advert a;
            a.owner = uid;
            a.side = r.textParam("side");
            a.coin = r.textParam("coin");
            a.payCoin = r.textParam("payCoin");
            a.price = r.textParam("price");
            a.volume = r.textParam("volume");
            a.minTrade = r.textParam("minTrade");
            a.maxTrade = r.textParam("maxTrade");
            // An empty limitTime leaves the default that Advert starts with.
            if (const auto limit = r.textParam("limitTime"); !limit.empty()) a.limitTime = limit;
            // Splits the keys at commas: "A,B" gives two entries, and empty text gives none.
            std::stringstream keys(r.textParam("payments"));
            for (std::string key; std::getline(keys, key, ',');) a.payments.push_back(key);
            // The advertiser can be paid by each kind the advert names.
            const auto held = desk->paymentMethods(uid, true);
            // Adds a method for each named kind the advertiser lacks, so that orderDetail finds
            // something to show the buyer. The account number's ending comes from the count held
            // before the loop: with two methods held it is 4102.
            for (const auto& key : a.payments)
                if (std::none_of(held.begin(), held.end(), [&](const auto& m) { return m.payment == key; }))
                    desk->addPaymentMethod(
                        uid, {0, key, "Pat Payee", "6217 0033 1000 " + std::to_string(4100 + held.size()), true});
            return success(json::object{{"advertId", desk->add(std::move(a))}});
        }
        const auto sequence = r.textParam("sequence");
        // These three make the same model calls as the user routes, with the uid of the named
        // account, so the model's own refusals come back here too.
        if (action == "pay") return orderDone(model->markPaid(uid, sequence, r.textParam("payment")));
        if (action == "release") return orderDone(model->release(uid, sequence));
        if (action == "cancel") return orderDone(model->cancel(uid, sequence));
        // The desk's decision belongs to neither party, so no uid is passed. Only "1" releases;
        // any other value, or none, is taken as false.
        if (action == "decide") return orderDone(model->decide(sequence, r.textParam("release") == "1"));
        if (action == "clock") {
            const auto seconds = orderWhole(r.textParam("seconds"));
            if (!seconds) return failure("400", "seconds must be whole", 400);
            // The request gives seconds and the model works in milliseconds, so 300 becomes
            // 300000.
            model->moveClock(*seconds * 1000);
            return success();
        }
        return failure("400", "unknown action", 400);
    });
    return orders;
}

}  // namespace ExchangeSim
