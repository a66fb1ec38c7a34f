/*
 * Serves the OTC adverts: checking, showing, publishing and closing them. Each route goes through
 * one wrapper that finds the desk and the caller's uid before the route's own code runs, so
 * handlers can rely on both. Request values arrive as text and are checked by small parsers that
 * return nothing for bad input. Publishing is kept apart from the routing: it takes the desk, uid
 * and balance as arguments and touches the desk's adverts only after its last check.
 */
#include "exchange-sim/otc/OtcAdvertEndpoints.hpp"

#include <boost/json.hpp>

#include <algorithm>
#include <charconv>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/account/Accounts.hpp"

namespace ExchangeSim {

namespace json = boost::json;

namespace {

using Decimal = Keelbase::Decimal;

// Takes the whole text or nothing: from_chars stops at the first character that doesn't fit, so
// "12x" leaves `end` short of the text's end and is refused. Empty text and values beyond 64 bits
// are refused as well.
std::optional<std::int64_t> advertIdOf(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string advertUpper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// A plain positive decimal as the form writes it; nothing for any other text.
std::optional<Decimal> positiveAmount(const std::string& text) {
    // The character check comes before the parser so that signs, exponents and spaces never reach
    // it.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
    const auto value = Decimal::parseExact(text);
    if (!value || value->isNaN() || value->sign() <= 0) return std::nullopt;
    return value;
}

// Whether the text is all digits and its value lies in least..most, both included. Leading zeros
// pass: "007" counts as 7.
bool wholeIn(const std::string& text, int least, int most) {
    // At most eight digits, so the value stays within 99999999 and std::stoi can't throw for
    // overflow.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 8) return false;
    const int value = std::stoi(text);
    return value >= least && value <= most;
}

// Joins an advert with its owner's merchant data and the payment kinds in the reader's language.
// Payments keep the advert's own order, and a key the desk doesn't list is left out.
json::object advertDetail(const OtcDesk& desk, const Request& request, const OtcDesk::Advert& a) {
    const auto m = desk.merchant(a.owner);
    json::array payments;
    for (const auto& key : a.payments)
        for (const auto& p : desk.payments())
            if (p.key == key)
                payments.push_back(
                    json::object{{"key", p.key}, {"title", request.inLanguage(p.title)}, {"icon", p.icon}});
    // Worked out from the stored price and volume texts rather than kept in the advert; publish
    // holds maxTrade against the same product.
    const auto total = Decimal::parse(a.price).multiply(Decimal::parse(a.volume));
    // Any state but open is shown as "4". An empty priceRate, which is how publish stores a fixed
    // price, goes out as "0" again. The merchant's completion is parsed so that it appears as a
    // JSON value, not as a quoted text; it must therefore be valid JSON, or json::parse throws.
    return {{"advertId", a.id},
            {"side", a.side == "sell" ? "SELL" : "BUY"},
            {"coin", a.coin},
            {"payCoin", a.payCoin},
            {"ctime", a.createdAt},
            {"volume", a.volume},
            {"volumeBalance", a.volumeBalance},
            {"price", a.price},
            {"priceRateType", a.priceRateType},
            {"priceRate", a.priceRate.empty() ? "0" : a.priceRate},
            {"totalPrice", total.toString()},
            {"minTrade", a.minTrade},
            {"maxTrade", a.maxTrade},
            {"limitTime", a.limitTime},
            {"dealVolume", a.dealVolume},
            {"days", a.days},
            {"autoReply", a.autoReply},
            {"description", a.description},
            {"status", a.state == OtcDesk::State::open ? "1" : "4"},
            {"otcNickName", OtcDesk::named(request, m.nickName)},
            {"imageUrl", m.imageUrl},
            {"loginStatus", m.online ? "1" : "0"},
            {"completeOrders", m.completeOrders},
            {"creditGrade", json::parse(m.completion)},
            {"turnover", m.turnover},
            {"payments", std::move(payments)}};
}

// The payment keys of a publish: a JSON array of {"payment": key}, each key
// once; nothing when the text is anything else.
std::optional<std::vector<std::string>> paymentKeys(const std::string& text) {
    // With an error code given, malformed text is reported through it instead of an exception, and
    // so ends as an ordinary refusal.
    boost::system::error_code ec;
    const auto parsed = json::parse(text, ec);
    if (ec || !parsed.is_array()) return std::nullopt;
    std::vector<std::string> keys;
    for (const auto& entry : parsed.as_array()) {
        // Exactly one member is allowed, so an entry with anything beside "payment" spoils the
        // whole list.
        if (!entry.is_object() || entry.as_object().size() != 1) return std::nullopt;
        const auto* key = entry.as_object().if_contains("payment");
        if (!key || !key->is_string()) return std::nullopt;
        const std::string k(key->as_string());
        // A repeated key refuses the list rather than being dropped. An empty array does pass
        // here; publish turns it down.
        if (std::find(keys.begin(), keys.end(), k) != keys.end()) return std::nullopt;
        keys.push_back(k);
    }
    return keys;
}

// Adds up both sides, since personAds is asked for one side at a time. It uses the reported count,
// not the length of the returned page.
std::size_t openAdvertsOf(const OtcDesk& desk, const std::string& uid) {
    std::size_t count = 0;
    for (const char* side : {"buy", "sell"})
        count += static_cast<std::size_t>(desk.personAds(uid, side, 1, true).count);
    return count;
}

}  // namespace

// Checks run in a fixed order and the first failure decides the answer; later ones rely on earlier
// ones, as the total needs a valid price and volume. A refusal carries a code, a message and
// advert id 0. Success leaves the code empty and carries the id issued by the desk.
OtcAdvertEndpoints::Published OtcAdvertEndpoints::publish(OtcDesk& desk, const std::string& uid, const Publish& request,
                                                          const Decimal& held) {
    const auto refuse = [](const std::string& why) { return Published{"10001", why, 0}; };
    const std::string coin = advertUpper(request.coin);
    const auto coins = desk.coins();
    // Both names are upper-cased, so the coin matches in any letter case; the advert then stores
    // the upper-case form. Side and payCoin must match exactly.
    if (std::none_of(coins.begin(), coins.end(), [&](const std::string& c) { return advertUpper(c) == coin; }))
        return refuse("coin is not traded on the desk");
    const std::string side = request.side;
    if (side != "BUY" && side != "SELL") return refuse("side must be BUY or SELL");
    const std::string payCoin = request.payCoin;
    const auto fiats = desk.payCoins();
    if (std::none_of(fiats.begin(), fiats.end(), [&](const OtcDesk::Choice& f) { return f.key == payCoin; }))
        return refuse("payCoin is not a desk currency");
    const auto volume = positiveAmount(request.volume);
    const auto price = positiveAmount(request.price);
    if (!volume || !price) return refuse("volume and price must be positive amounts");
    const std::string rateType = request.priceRateType;
    if (rateType != "0" && rateType != "2" && rateType != "3") return refuse("priceRateType must be 0, 2 or 3");
    const std::string rate = request.priceRate;
    // A floating rate is plain digits and dots that parse, up to and including 50. The character
    // test rules out negative rates, so no lower bound is needed.
    const bool floatingRate = rate.find_first_not_of("0123456789.") == std::string::npos && !rate.empty() &&
                              Decimal::parseExact(rate) && !(Decimal::parse(rate) > Decimal::parse("50"));
    // A fixed price, type "0", demands the exact text "0"; even "0.0" is refused. Types "2" and
    // "3" go by the floating rule.
    if (rateType == "0" ? rate != "0" : !floatingRate)
        return refuse("priceRate must be 0 for a fixed price and at most 50 for a floating one");
    const auto least = positiveAmount(request.minTrade);
    const auto most = positiveAmount(request.maxTrade);
    const auto total = price->multiply(*volume);
    // The empty checks come first because the comparisons dereference both limits. With price 7
    // and volume 100 the total is 700: limits 100 to 700 pass, 100 to 701 exceed the total, and
    // 700 to 700 don't rise.
    if (!least || !most || !(*least < *most) || *most > total)
        return refuse("limits must rise from minTrade to maxTrade within the advert's total");
    // wholeIn alone would let "05" through as 5, so a leading zero is refused separately.
    if (!wholeIn(request.limitTime, 5, 60) || request.limitTime.starts_with("0"))
        return refuse("limitTime must be 5 to 60 minutes");
    if (!wholeIn(request.dealVolume, 0, 99999999)) return refuse("dealVolume must be a whole number");
    const std::string days = request.days;
    if (days != "2" && days != "4" && days != "7" && days != "30") return refuse("days must be 2, 4, 7 or 30");
    const std::string description = request.description;
    const std::string autoReply = request.autoReply;
    if (description.size() > kLongestText || autoReply.size() > kLongestText)
        return refuse("description and autoReply take at most 500 characters");
    const auto keys = paymentKeys(request.payments);
    if (!keys || keys->empty() || keys->size() > kMostPayments)
        return refuse("payments must list one to three payment kinds");
    const bool selling = side == "SELL";
    for (const auto& key : *keys) {
        bool known = false;
        if (selling) {
            // A seller is paid into one of their own enabled methods.
            for (const auto& m : desk.paymentMethods(uid, true)) known = known || m.payment == key;
        } else {
            // A buyer pays, so any payment kind the desk lists will do, whether or not they have
            // set it up.
            for (const auto& p : desk.payments()) known = known || p.key == key;
        }
        if (!known) return refuse("payment " + key + " is not one you can use");
    }
    // Only a sale needs cover, and offering exactly the held amount is allowed. Nothing is
    // reserved here.
    if (selling && *volume > held) return Published{"40011", "the OTC account holds less than the advert offers", 0};
    OtcDesk::Advert advert;
    advert.owner = uid;
    advert.side = selling ? "sell" : "buy";
    advert.coin = coin;
    advert.payCoin = payCoin;
    // Amounts are stored as the texts that were sent; the parsed decimals serve only the checks.
    advert.price = request.price;
    advert.priceRateType = rateType;
    advert.priceRate = rateType == "0" ? std::string() : rate;
    advert.volume = request.volume;
    advert.minTrade = request.minTrade;
    advert.maxTrade = request.maxTrade;
    advert.payments = *keys;
    advert.limitTime = request.limitTime;
    advert.dealVolume = request.dealVolume;
    advert.days = days;
    advert.description = description;
    advert.autoReply = autoReply;
    return Published{{}, {}, desk.add(std::move(advert))};
}

// Registers the routes. `funds` is copied into the handlers that need balances, while the desk,
// orders and accounts are held weakly.
void OtcAdvertEndpoints::install(Server& server, ApiEndpoints& api, const std::shared_ptr<OtcDesk>& desk,
                                 const std::shared_ptr<AccountEndpoints>& accounts,
                                 OtcFunds funds,
                                 const std::shared_ptr<OtcOrders>& orders) {
    // Weak pointers keep the registered handlers from extending the life of these objects.
    std::weak_ptr<OtcDesk> weak = desk;
    std::weak_ptr<OtcOrders> weakOrders = orders;
    std::weak_ptr<AccountEndpoints> weakAccounts = accounts;
    // Gives the uid behind the exchange-token header. A missing token, an unknown one and an
    // account object that is gone all give an empty uid, which the wrapper answers as an expired
    // login.
    const auto uidOf = [weakAccounts](const Request& request) -> std::string {
        auto known = weakAccounts.lock();
        const auto token = request.header("exchange-token");
        if (!known || token.empty()) return {};
        const auto account = known->accountOfToken(token);
        return account ? known->sharedModel()->uidOf(*account) : std::string();
    };
    using Handler = std::function<Reply(OtcDesk&, const Request&, const std::string& uid)>;
    // This lambda captures by reference because it is used only during install. The handler it
    // registers outlives install and so owns copies of what it needs.
    const auto route = [&](const char* path, Handler handler) {
        api.add(
            server, path,
            [weak, uidOf, handler = std::move(handler)](const Request& request) {
                // The locked pointer keeps the desk alive until the handler returns, which makes
                // the plain reference passed on valid throughout.
                auto model = weak.lock();
                if (!model) return failure("500", "server stopping", 500);
                const auto uid = uidOf(request);
                if (uid.empty()) return failure("10002", "login expired");
                return handler(*model, request, uid);
            },
            true);
    };

    route("otc/v4/wanted_detail_check", [](OtcDesk& desk, const Request&, const std::string& uid) {
        if (openAdvertsOf(desk, uid) >= kMostOpenAdverts)
            return failure("40010", "you already have the most open adverts allowed");
        return success(json::value(nullptr));
    });

    route("otc/v4/wanted_detail", [funds](OtcDesk& desk, const Request& request, const std::string&) {
        const auto id = advertIdOf(request.textParam("advertId"));
        // An id that doesn't parse and one the desk doesn't know get the same answer.
        const auto advert = id ? desk.advert(*id) : std::nullopt;
        if (!advert) return failure(std::string(OtcDesk::kUnknownAdvertCode), "advert not found");
        auto detail = advertDetail(desk, request, *advert);
        // What the viewer holds of the coin in the OTC account: all a seller can sell.
        const Decimal held = funds.heldOf(request.header("exchange-token"), advert->coin);
        detail["currentUserBanlance"] = held.toString();
        return success(std::move(detail));
    });

    route("otc/validateAdvert_v4", [weakOrders](OtcDesk& desk, const Request& request, const std::string& uid) {
        // The trade gate names the taker's side in lower case.
        const auto type = request.textParam("advertType");
        // All upper or all lower case is accepted; a mix such as "Buy" is not.
        if (type != "BUY" && type != "SELL" && type != "buy" && type != "sell")
            return failure("10001", "advertType must be buy or sell");
        const auto id = advertIdOf(request.textParam("advertId"));
        const auto advert = id ? desk.advert(*id) : std::nullopt;
        if (!advert) return failure(std::string(OtcDesk::kUnknownAdvertCode), "advert not found");
        if (advert->state != OtcDesk::State::open)
            return failure(std::string(OtcDesk::kAlreadyClosedCode), "advert already closed");
        if (advert->owner == uid) return failure("40004", "you cannot trade with your own advert");
        // The limit on unfinished orders is tested last, once the advert itself is known to be
        // tradable. If the orders object is gone, this test is skipped.
        if (auto held = weakOrders.lock(); held && !held->roomForOrder(uid))
            return failure(std::string(OtcOrders::kTooManyOpenCode),
                           "You have unfinished orders. Finish them before you start another.");
        return success(json::value(nullptr));
    });

    route("otc/wanted_save", [funds](OtcDesk& desk, const Request& request, const std::string& uid) {
        const auto text = [&](const char* key) { return request.textParam(key); };
        // Values are matched to Publish by position, and all its members are strings, so a swapped
        // pair would still compile. Keep this list in the order of the declaration.
        const Publish asked{text("coin"),        text("side"),      text("payCoin"),       text("volume"),
                            text("price"),       text("priceRate"), text("priceRateType"), text("minTrade"),
                            text("maxTrade"),    text("limitTime"), text("dealVolume"),    text("days"),
                            text("description"), text("autoReply"), text("payments")};
        const auto result = publish(desk, uid, asked, funds.heldOf(request.header("exchange-token"), asked.coin));
        if (!result.code.empty()) return failure(result.code, result.msg);
        return success(json::value(nullptr));
    });

    route("otc/close_wanted", [](OtcDesk& desk, const Request& request, const std::string& uid) {
        const auto id = advertIdOf(request.textParam("advertId"));
        if (!id) return failure(std::string(OtcDesk::kUnknownAdvertCode), "advert not found");
        // The uid goes along so that the desk can tell whose advert is being closed; its code and
        // message are passed on unchanged.
        const auto result = desk.close(uid, *id);
        if (!result.code.empty()) return failure(result.code, result.msg);
        return success(json::value(nullptr));
    });
}

}  // namespace ExchangeSim
