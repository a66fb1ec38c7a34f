/*
 * Serves the card purchase over HTTP: the API requests for the offer, rates, quotes, submission
 * and history, and the web page on which the person pays. The client asks for quotes, submits one
 * by its id and receives the service's page as HTML; that page's form posts to /web/cardpay, which
 * calls CardBuy::pay. CardBuy holds the state, and the code here reads parameters, chooses the
 * language and shapes the replies. Payments are filed under the user that userOf derives from the
 * login token, so submission and history must both go through it.
 */
#include "exchange-sim/cardbuy/CardBuyEndpoints.hpp"

#include <boost/json.hpp>

#include <charconv>
#include <chrono>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/Clock.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/core/WebHtml.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/cardbuy/CardBuy.hpp"

namespace ExchangeSim {

namespace json = boost::json;

namespace {

// The pay button stays at the foot of the page, where a thumb finds it.
constexpr std::string_view kPinnedPayButton =
    "<style>button.pay{position:fixed;left:16px;right:16px;bottom:24px;height:52px;"
    "background:#1a5fb4;color:#fff;font-size:17px}</style>";

// Whole seconds, the unit in which the model adds its 30 for valid_until and stores a payment's
// ctime.
std::int64_t cardBuyNow() {
    return clockSeconds();
}

// Accepts the text only if all of it is a number that fits an int. "", "2x", "+2" and an
// overflowing value give the fallback, while "-1" is read as -1 and leads to an empty history
// page.
int cardBuyWhole(const std::string& text, int fallback) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : fallback;
}

// The service's page, on another host than the exchange's (the same port on
// "localhost"): no script and no link back into the program, only its form,
// whose pinned button pays.
std::string cardBuyPage(const Request& request, const CardBuy::Payment& p) {
    const std::string host = request.header("host");
    const auto colon = host.rfind(':');
    const std::string service =
        "http://localhost" + (colon == std::string::npos ? std::string() : host.substr(colon)) + "/web/cardpay";
    // The hidden fields carry all that the later post needs: the payment id to pay and the
    // language for the answer, since a form post does not bring the app's headers along. Texts are
    // escaped before they enter the markup; the id is a number and needs no escaping.
    return htmlDocument(p.service, "<h1>" + htmlEscaped(p.service) + "</h1><p class=\"lead\">" +
                                       htmlEscaped(request.inLanguage("Pay ", "支付 ") + p.num + " " + p.fiat +
                                                   request.inLanguage(" for ", "，购买 ") + p.amount + " " + p.coin) +
                                       "</p><div class=\"card\"><p>" +
                                       htmlEscaped(request.inLanguage("Card", "银行卡")) + " VISA •••• 4242</p><p>" +
                                       htmlEscaped(request.inLanguage("Expires 09/29", "有效期 09/29")) +
                                       "</p></div><form method=\"post\" action=\"" + htmlEscaped(service) +
                                       "\"><input type=\"hidden\" name=\"payment\" value=\"" + std::to_string(p.id) +
                                       "\"><input type=\"hidden\" name=\"lang\" value=\"" +
                                       htmlEscaped(request.language()) + "\"><button type=\"submit\" class=\"pay\">" +
                                       htmlEscaped(request.inLanguage("Pay now", "立即支付")) + "</button></form>" +
                                       std::string(kPinnedPayButton));
}

// A quote's arrival time, kept in English by the model, in the language asked for.
std::string cardBuyArrival(const Request& request, const std::string& arrival) {
    // The keys must equal the model's texts letter for letter, as the comparison below is exact.
    static const std::pair<const char*, const char*> written[] = {
        {"5-10 minutes", "5-10 分钟"}, {"10-30 minutes", "10-30 分钟"}, {"1-2 hours", "1-2 小时"}, {"Within 1 day", "1 天内"}};
    for (const auto& [english, chinese] : written)
        if (arrival == english) return request.inLanguage(english, chinese);
    // A text missing from the table is passed on unchanged, whatever the language.
    return arrival;
}

// Gives the readable text beside the "status" code of the history; both are derived from the same
// state and have to change together.
std::string cardBuyState(const Request& request, const CardBuy::Payment& p) {
    return p.state == CardBuy::PaymentState::completed ? request.inLanguage("Completed", "已完成")
                                                       : request.inLanguage("Processing", "处理中");
}

// What the service says once the card is charged, or why it was not, in the
// language its page was shown in.
Reply cardBuyPaid(const Request& form, const CardBuy::Outcome& paid) {
    // The page's language arrives as a form field, not as a header, so a blank request is given
    // that header and used only to choose between the texts.
    Request request;
    request.headers.emplace_back("exchange-language", form.textParam("lang"));
    // An outcome without a payment is a refusal. Its heading follows the language, but the message
    // from the model is shown as it is, in English.
    if (!paid.payment) {
        Reply reply = htmlReply(request.inLanguage("Not paid", "未支付"),
                                "<h1>" + htmlEscaped(request.inLanguage("Not paid", "未支付")) + "</h1><p>" +
                                    htmlEscaped(paid.msg) + "</p>");
        // Set by hand so that the refusal is an error for the browser too and not merely a page
        // that says so.
        reply.status = 400;
        return reply;
    }
    const auto& p = *paid.payment;
    return htmlReply(
        request.inLanguage("Paid", "已支付"),
        "<h1>" + htmlEscaped(request.inLanguage("Payment received", "支付成功")) + "</h1><p class=\"lead\">" +
            htmlEscaped(request.inLanguage("Paid ", "已支付 ") + p.num + " " + p.fiat + request.inLanguage(". ", "。") +
                        p.amount + " " + p.coin + request.inLanguage(" is in your exchange account.", " 已到账。")) +
            "</p><p class=\"note\">" +
            htmlEscaped(request.inLanguage("You can go back to the app.", "您可以返回应用。")) + "</p>");
}

}  // namespace

// The handlers keep weak pointers to both models, so registering them does not prolong the life of
// either; each request locks them anew.
void CardBuyEndpoints::install(Server& server, ApiEndpoints& api, const std::shared_ptr<CardBuy>& cardBuy,
                               const std::shared_ptr<AccountEndpoints>& accounts) {
    std::weak_ptr<CardBuy> weak = cardBuy;
    std::weak_ptr<AccountEndpoints> weakAccounts = accounts;
    // Turns the login token into the account it belongs to. If the account model is gone or does
    // not know the token, the token itself serves as the user, and without a token the user is
    // empty.
    const auto userOf = [weakAccounts](const Request& request) -> std::string {
        auto known = weakAccounts.lock();
        const auto token = request.header("exchange-token");
        if (!known || token.empty()) return token;
        return known->accountOfToken(token).value_or(token);
    };
    using Handler = std::function<Reply(CardBuy&, const Request&, const std::string&)>;
    // Wraps a handler with what the API requests have in common: locking the model, answering 500
    // once it is gone, and finding the user. It captures by reference because it is used only
    // during install, while the stored lambda owns its copies.
    const auto route = [&](const char* path, bool needsLogin, Handler handler) {
        api.add(
            server, path,
            [weak, userOf, handler = std::move(handler)](const Request& request) {
                auto model = weak.lock();
                return model ? handler(*model, request, userOf(request)) : failure("500", "server stopping", 500);
            },
            needsLogin);
    };

    // The one API request here that needs no login, so the offer can be shown before signing in.
    // It only reads tables that do not change after construction.
    route("get_third_support_fiat", false, [](CardBuy& model, const Request& request, const std::string&) {
        json::array fiats, coins;
        for (const auto& f : model.fiats())
            fiats.push_back(json::object{{"id", f.name},
                                         {"name", f.name},
                                         {"iconColor", f.iconColor},
                                         {"iconContent", f.iconContent},
                                         {"limitMin", f.limitMin},
                                         {"limitMax", f.limitMax},
                                         {"isFiat", true}});
        // The model keeps the icon as a path; the request's origin in front makes it a full
        // address on the host the client used.
        for (const auto& c : model.coins())
            coins.push_back(json::object{{"id", c.name},
                                         {"name", c.name},
                                         {"alias", request.inLanguage(c.alias)},
                                         {"iconUrl", request.origin() + c.iconUrl},
                                         {"isFiat", false}});
        return success(json::object{{"fiat_list", std::move(fiats)}, {"coin_list", std::move(coins)}});
    });
    route("get_paycard_rate_list", true, [](CardBuy& model, const Request& request, const std::string&) {
        const auto fiat = request.textParam("fiat");
        const auto coin = request.textParam("coin");
        // This is the pair's plain rate, the same for each service listed. The markup, the drift
        // and the fee enter only with a quote, so the rates in get_paycard_num differ from this
        // one.
        const auto rate = model.rate(fiat, coin);
        if (!rate) return failure(std::string(CardBuy::kUnknownPairCode), "Not on offer");
        json::array list;
        for (const auto& s : model.services())
            list.push_back(json::object{{"name", s.name},
                                        {"rate", rate->toString()},
                                        {"service_pic", s.servicePic},
                                        {"payment_pic", s.paymentPic}});
        return success(json::object{{"fiat", fiat}, {"coin", coin}, {"rate_list", std::move(list)}});
    });
    route("get_paycard_num", true, [](CardBuy& model, const Request& request, const std::string&) {
        const auto fiat = request.textParam("fiat");
        const auto* f = model.fiat(fiat);
        // The pair and the limits are checked before quoting because quote gives just an empty
        // list for a bad pair or amount; here the client learns which of the two it was.
        if (!f || !model.rate(fiat, request.textParam("coin")))
            return failure(std::string(CardBuy::kUnknownPairCode), "Not on offer");
        const auto num = request.textParam("num");
        if (!CardBuy::withinLimits(*f, num))
            return failure(std::string(CardBuy::kLimitCode), "The amount is outside the limits");
        json::array list;
        // "name" holds the wanted services joined by commas. If none of them is known, the reply
        // is a success with an empty list. total_amount is what the person pays, and base_amount
        // is the same less the fee.
        for (const auto& q : model.quote(fiat, request.textParam("coin"), num, request.textParam("name"), cardBuyNow()))
            list.push_back(json::object{{"total_amount", q.totalAmount},
                                        {"base_amount", q.baseAmount},
                                        {"amount", q.amount},
                                        {"service_pic", q.servicePic},
                                        {"payment_pic", q.paymentPic},
                                        {"quote_id", q.quoteId},
                                        {"valid_until", q.validUntil},
                                        {"arrival_time", cardBuyArrival(request, q.arrivalTime)},
                                        {"rate", q.rate},
                                        {"name", q.name}});
        return success(json::object{{"paycard_list", std::move(list)}});
    });
    route("payment_submit", true, [](CardBuy& model, const Request& request, const std::string& user) {
        // The payment exists as processing from here on, before the person has seen the page. No
        // coin moves until the page's form is posted, and a page left unused leaves the payment in
        // the history as processing.
        const auto outcome = model.submit(user, request.textParam("quote_id"), request.textParam("num"), cardBuyNow());
        if (!outcome.payment) return failure(outcome.code, outcome.msg);
        const auto& p = *outcome.payment;
        return success(json::object{{"data_map", json::object{{"payment_id", std::to_string(p.id)},
                                                              {"return_url", ""},
                                                              {"api_version", "1"},
                                                              {"partner_name", p.service}}},
                                    {"html", cardBuyPage(request, p)},
                                    {"serviceName", p.service}});
    });
    route("order/otc/credit_card", true, [](CardBuy& model, const Request& request, const std::string& user) {
        // A missing or unreadable page or size falls back to the first page of 20; values below 1
        // are passed on, and the model answers them with no entries.
        const auto page = cardBuyWhole(request.textParam("page"), 1);
        const auto pageSize = cardBuyWhole(request.textParam("pageSize"), 20);
        json::array list;
        // In each entry totalPrice is the fiat paid, volume the coin bought and price the quoted
        // rate with the fee included. ctime is multiplied by 1000 to turn the model's seconds into
        // milliseconds: 1700000000 becomes 1700000000000.
        for (const auto& p : model.history(user, page, pageSize))
            list.push_back(json::object{{"side", "BUY"},
                                        {"totalPrice", p.num},
                                        {"volume", p.amount},
                                        {"sequence", std::to_string(p.id)},
                                        {"coinSymbol", p.coin},
                                        {"price", p.rate},
                                        {"status_text", cardBuyState(request, p)},
                                        {"status", p.state == CardBuy::PaymentState::completed ? "2" : "1"},
                                        {"payCoin", p.fiat},
                                        {"orderType", "credit_card"},
                                        {"url", ""},
                                        {"nickName", p.service},
                                        {"realName", p.service},
                                        {"ctime", std::to_string(p.ctime * 1000)}});
        return success(json::object{{"orderList", std::move(list)}});
    });
    // The service's own page: its form pays, as the person's card is charged.
    server.registerEndpoint("/web/cardpay", [weak](const Request& request) {
        // Registered on the server directly and not through api.add, because a browser posting the
        // form sends no login token. The payment id is enough, since CardBuy::pay finds the user
        // it belongs to.
        auto model = weak.lock();
        if (!model) return failure("500", "server stopping", 500);
        // Tested before the payment is looked at, so a refused request changes nothing.
        if (auto why = webPageRefusal(request)) return failure("400", "request not declared: " + *why, 400);
        std::int64_t id = 0;
        const auto text = request.textParam("payment");
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
        // The whole text must be a number, as in cardBuyWhole but with 64 bits to match the
        // payment id. An empty, partly numeric or overflowing id gets the same "No such payment"
        // page as an unknown one.
        if (ec != std::errc() || end != text.data() + text.size())
            return cardBuyPaid(request, {std::nullopt, std::string(CardBuy::kUnknownPaymentCode), "No such payment"});
        // Posting the page a second time is harmless to the balance: the model finds the payment
        // completed and refuses, and the person sees the "Not paid" page with the reason.
        return cardBuyPaid(request, model->pay(id));
    });
}

}  // namespace ExchangeSim
