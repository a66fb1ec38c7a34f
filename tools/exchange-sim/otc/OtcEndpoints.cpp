/*
 * Publishes the desk over HTTP: each route checks its parameters, asks the desk for copies of its
 * data and shapes them into the JSON that clients read. A shared wrapper finds the logged-in user
 * from the request's token and passes the uid to every handler, including those open to visitors.
 * Routes hold only weak pointers to the desk and the accounts, so they do not keep either alive.
 * The desk locks inside each of its calls, so a reply built from several calls is not one single
 * snapshot.
 */
#include "exchange-sim/otc/OtcEndpoints.hpp"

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

// The whole text must be a number: "12" gives 12, while "", "12a" and " 1" give nothing, as does a
// value too large for int. "-3" is accepted, so callers check the range themselves.
std::optional<int> otcWhole(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Pictures are served by the exchange itself: a path is on the address the request named.
std::string otcPicture(const Request& request, const std::string& path) {
    // An empty path stays empty, so a merchant without a picture does not get the bare origin as
    // one. Text that does not start with a slash is returned unchanged.
    return path.empty() || !path.starts_with("/") ? path : request.origin() + path;
}

// The result follows the order of keys, not the desk's order of kinds. A key the desk does not
// know adds nothing, so the list can be shorter than keys.
json::array otcPaymentList(const OtcDesk& desk, const Request& request, const std::vector<std::string>& keys) {
    json::array out;
    for (const auto& key : keys)
        for (const auto& p : desk.payments())
            if (p.key == key)
                out.push_back(json::object{
                    {"key", p.key}, {"title", request.inLanguage(p.title)}, {"icon", otcPicture(request, p.icon)}});
    return out;
}

std::string otcStatusOf(const OtcDesk::Advert& a) {
    return a.state == OtcDesk::State::open ? "1" : "4";
}

// The owner must be a decimal uid and the completion rate valid JSON, because std::stoll and
// json::parse throw on other text. A rate of "0.9843" goes out as the number 0.9843, while prices
// and volumes stay text and keep their digits as stored.
json::object otcSearchEntry(const OtcDesk& desk, const Request& request, const OtcDesk::Advert& a) {
    // Takes the desk's lock again for each advert, which works because search() has already
    // released it. An owner with no record still gets a usable entry.
    const auto m = desk.merchant(a.owner);
    // Ids and counts come as numbers, rates as numbers too, as the exchange sends them.
    return {{"side", a.side == "sell" ? "SELL" : "BUY"},
            {"otcNickName", OtcDesk::named(request, m.nickName)},
            {"loginStatus", m.online ? "1" : "0"},
            {"userId", std::stoll(a.owner)},
            {"advertId", a.id},
            {"volume", a.volume},
            {"volumeBalance", a.volumeBalance},
            {"payCoin", a.payCoin},
            {"paySymbol", desk.paySymbol(a.payCoin)},
            {"imageUrl", otcPicture(request, m.imageUrl)},
            {"completeOrders", m.completeOrders},
            {"isBlockTrade", a.blockTrade ? "1" : "0"},
            {"minTrade", a.minTrade},
            {"maxTrade", a.maxTrade},
            {"price", a.price},
            {"creditGrade", json::parse(m.completion)},
            {"payments", otcPaymentList(desk, request, a.payments)}};
}

// Needs no merchant lookup, since the page already belongs to one person. The remaining volume is
// called leftVolume here but volumeBalance in a search entry, and the side is sent twice, as a
// word and as a "1" or "0" flag.
json::object otcPersonEntry(const OtcDesk& desk, const Request& request, const OtcDesk::Advert& a) {
    return {{"payCoin", a.payCoin},
            {"paySymbol", desk.paySymbol(a.payCoin)},
            {"volume", a.volume},
            {"leftVolume", a.volumeBalance},
            {"side", a.side == "sell" ? "SELL" : "BUY"},
            {"createTime", a.createdAt},
            {"price", a.price},
            {"sell", a.side == "sell" ? "1" : "0"},
            {"advertId", a.id},
            {"status", otcStatusOf(a)},
            {"coin", a.coin},
            {"isHaveOrder", "0"},
            {"minTrade", a.minTrade},
            {"maxTrade", a.maxTrade},
            {"priceRateType", a.priceRateType},
            {"payments", otcPaymentList(desk, request, a.payments)}};
}

}  // namespace

// Call once the server, desk and accounts exist; the caller must keep its own shared pointers to
// the last two for as long as the routes should answer.
void OtcEndpoints::install(Server& server, ApiEndpoints& api, const std::shared_ptr<OtcDesk>& desk,
                           const std::shared_ptr<AccountEndpoints>& accounts) {
    std::weak_ptr<OtcDesk> weak = desk;
    std::weak_ptr<AccountEndpoints> weakAccounts = accounts;
    // The uid of a request's logged-in user, "" when none.
    const auto uidOf = [weakAccounts](const Request& request) -> std::string {
        // Accounts that are gone, a missing token and a token with no account all end as an empty
        // uid, which handlers read as "not logged in".
        auto known = weakAccounts.lock();
        const auto token = request.header("exchange-token");
        if (!known || token.empty()) return {};
        const auto account = known->accountOfToken(token);
        return account ? known->sharedModel()->uidOf(*account) : std::string();
    };
    using Handler = std::function<Reply(OtcDesk&, const Request&, const std::string& uid)>;
    // This lambda captures by reference because it is used only during install. The inner one
    // outlives install, so it holds its own copies of the weak pointer, uidOf and the handler.
    const auto route = [&](const char* path, bool needsLogin, Handler handler) {
        api.add(
            server, path,
            [weak, uidOf, handler = std::move(handler)](const Request& request) {
                // The locked pointer keeps the desk alive until the handler returns, even if its
                // owner lets go meanwhile. Once the desk is gone the route answers with a 500.
                auto model = weak.lock();
                return model ? handler(*model, request, uidOf(request)) : failure("500", "server stopping", 500);
            },
            needsLogin);
    };

    // The lists and the two defaults come from the desk, with titles in the request's language;
    // the other fields are fixed, including one fee rate shared by all coins.
    route("otc/public_info", false, [](OtcDesk& desk, const Request& request, const std::string&) {
        json::array payments, countries, paycoins, fees;
        for (const auto& p : desk.payments())
            payments.push_back(json::object{
                {"key", p.key}, {"title", request.inLanguage(p.title)}, {"icon", otcPicture(request, p.icon)}});
        for (const auto& c : desk.countries())
            countries.push_back(json::object{{"title", request.inLanguage(c.title)}, {"numberCode", c.key}});
        for (const auto& f : desk.payCoins())
            paycoins.push_back(json::object{{"key", f.key}, {"title", request.inLanguage(f.title)}, {"hide", f.hide}});
        for (const auto& coin : desk.coins()) fees.push_back(json::object{{"symbol", coin}, {"rate", "0.001"}});
        return success(json::object{{"payments", std::move(payments)},
                                    {"countryNumberInfo", std::move(countries)},
                                    {"paycoins", std::move(paycoins)},
                                    {"feeOtcList", std::move(fees)},
                                    {"otcChatWS", ""},
                                    {"defaultCoin", desk.defaultCoin()},
                                    {"defaultSeach", ""},
                                    {"otcDefaultPaycoin", desk.defaultPayCoin()},
                                    {"rateUrl", ""},
                                    {"selected", false},
                                    {"used", false},
                                    {"open", true},
                                    {"otc_order_cancel_max_num", "3"},
                                    {"wind_control_switch", "1"}});
    });

    route("otc/search", false, [](OtcDesk& desk, const Request& request, const std::string& uid) {
        const auto side = request.textParam("side");
        // Stricter than the desk, which would treat an empty or misspelt side as buying.
        if (side != "BUY" && side != "SELL") return failure("10001", "side must be BUY or SELL");
        // The fallback of 0 fails the check below, so a request without a page is refused and not
        // quietly given the first one.
        const auto page = request.numberParam("page", 0);
        if (page < 1) return failure("10001", "page must be a number from 1");
        const auto block = request.textParam("isBlockTrade");
        if (block != "0" && block != "1") return failure("10001", "isBlockTrade must be 0 or 1");
        OtcDesk::SearchQuery query{.side = side,
                                   .coin = request.textParam("symbol"),
                                   .payCoin = request.textParam("payCoin"),
                                   .price = request.textParam("price"),
                                   .payment = request.textParam("payments"),
                                   .country = request.textParam("numberCode"),
                                   .blockTrade = block == "1",
                                   .page = static_cast<int>(page),
                                   .viewer = uid};
        // The uid passed as viewer hides the user's own adverts; a visitor's is empty, and then
        // nothing is left out on that ground. The count covers all matches, the list just the page
        // asked for.
        const auto found = desk.search(query);
        json::array list;
        for (const auto& a : found.adverts) list.push_back(otcSearchEntry(desk, request, a));
        return success(json::object{{"count", found.count}, {"advertList", std::move(list)}});
    });

    // Serves two lists under one path. Without closeHide, anybody can read a person's open
    // adverts; with it, users manage their own. That is why the route itself needs no login and
    // the second form checks for one.
    route("otc/v4/person_ads", false, [](OtcDesk& desk, const Request& request, const std::string& uid) {
        const auto adType = request.textParam("adType");
        if (adType != "buy" && adType != "sell") return failure("10001", "adType must be buy or sell");
        const auto page = otcWhole(request.textParam("page"));
        if (!page || *page < 1) return failure("10001", "page must be a number from 1");
        // The presence of the field decides, whatever its value. is_object() must be tested first,
        // because as_object() throws on any other kind of JSON.
        const bool own = request.params.is_object() && request.params.as_object().contains("closeHide");
        if (own) {
            // The manager's list: only the user's own adverts, by login.
            if (uid.empty() || request.textParam("uid") != uid) return failure("10002", "login expired");
            const auto closeHide = request.textParam("closeHide");
            // Only "0" brings closed adverts in; any other value, even an empty one, hides them.
            const auto found = desk.personAds(uid, adType, *page, closeHide != "0");
            json::array list;
            for (const auto& a : found.adverts) list.push_back(otcPersonEntry(desk, request, a));
            return success(json::object{{"count", found.count}, {"closeHide", closeHide}, {"adList", std::move(list)}});
        }
        const auto found = desk.personAds(request.textParam("uid"), adType, *page, true);
        json::array list;
        for (const auto& a : found.adverts) list.push_back(otcPersonEntry(desk, request, a));
        return success(json::object{{"count", found.count}, {"adList", std::move(list)}});
    });

    route("otc/person_home_page", false, [](OtcDesk& desk, const Request& request, const std::string&) {
        const auto uid = request.textParam("uid");
        if (uid.empty()) return failure("10001", "uid is missing");
        // An unknown uid is not an error: the desk supplies a default record, named "User " plus
        // the uid, with zero rates.
        const auto m = desk.merchant(uid);
        // The dates and complaint counts are the same for everyone. trustScore carries the stored
        // complaint rate itself, so "0.01" goes out as 0.01 and not as 0.99.
        return success(json::object{{"lastLoginTime", "2026-12-01 09:30:00"},
                                    {"mobileAuthStatus", m.phoneVerified ? "1" : "0"},
                                    {"registerTime", "2024-03-18 14:02:11"},
                                    {"identity", ""},
                                    {"otcNickName", OtcDesk::named(request, m.nickName)},
                                    {"imageUrl", otcPicture(request, m.imageUrl)},
                                    {"complainNum", "0"},
                                    {"loginStatus", m.online ? "1" : "0"},
                                    {"completeOrders", m.completeOrders},
                                    {"authLevel", m.identityVerified ? "1" : "0"},
                                    {"sucComplainNum", "0"},
                                    {"trustScore", json::parse(m.complaintRate)}});
    });

    route("otc/payment/find", true, [](OtcDesk& desk, const Request& request, const std::string& uid) {
        json::array list;
        // Lists only the methods of the token's user; no uid is read from the parameters. An
        // isOpen of "1" keeps the open ones, and any other value lists them all.
        for (const auto& m : desk.paymentMethods(uid, request.textParam("isOpen") == "1")) {
            // Both stay empty when the desk does not know the method's kind, and the method is
            // still listed.
            std::string title, icon;
            for (const auto& p : desk.payments())
                if (p.key == m.payment) title = request.inLanguage(p.title), icon = otcPicture(request, p.icon);
            list.push_back(json::object{{"id", m.id},
                                        {"payment", m.payment},
                                        {"title", title},
                                        {"icon", icon},
                                        {"userName", OtcDesk::named(request, m.userName)},
                                        {"account", m.account},
                                        {"isOpen", m.open ? "1" : "0"},
                                        {"qrcodeImg", m.qrcodeImg},
                                        {"bankName", OtcDesk::named(request, m.bankName)},
                                        {"bankOfDeposit", OtcDesk::named(request, m.bankOfDeposit)},
                                        {"ifscCode", m.ifscCode},
                                        {"remittanceInformation", m.remittanceInformation},
                                        {"accountType", m.accountType},
                                        {"cci", m.cci},
                                        {"idNumber", m.idNumber},
                                        {"email", m.email}});
        }
        return success(std::move(list));
    });

    route("otc/consider_price_v4", false, [](OtcDesk& desk, const Request& request, const std::string&) {
        // "baseSymbol" is the coin, "coinSymbol" the fiat.
        const auto fiat = request.textParam("coinSymbol");
        // Case does not matter for either name here. "usdt" with "CNY" gives 7.19, while an
        // unknown coin or fiat gives no value and is refused below.
        const auto price = desk.referencePrice(request.textParam("baseSymbol"), fiat);
        if (!price) return failure("10001", "no reference price for this pair");
        return success(json::object{{"referencePrice", price->toString()}, {"paySymbol", desk.paySymbol(fiat)}});
    });
}

}  // namespace ExchangeSim
