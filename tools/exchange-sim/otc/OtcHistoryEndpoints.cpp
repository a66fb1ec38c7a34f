/*
 * Answers a request for a user's own OTC orders by filtering what OtcOrders holds for that uid and
 * cutting one page out of the result. The token gives the account and the account gives the uid;
 * then the parameters are checked, the orders filtered, and the page built with the other party's
 * name and state from OtcDesk. Nothing is kept between requests, so each page is filtered afresh.
 */
#include "exchange-sim/otc/OtcHistoryEndpoints.hpp"

#include <boost/json.hpp>

#include <charconv>
#include <ctime>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/account/Accounts.hpp"

namespace ExchangeSim {

namespace json = boost::json;

namespace {

// Reads the whole text as an int. Empty text, a leading space or plus sign, trailing characters
// ("12a") and values too large for an int give nullopt; a minus sign is accepted, so the caller
// checks the range itself.
std::optional<int> historyWhole(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "yyyy-MM-dd" of a time in ms, in UTC.
std::string utcDay(std::int64_t ms) {
    // Integer division drops the milliseconds, since time_t counts seconds here: 86400000 ms
    // becomes 86400 s, which is "1970-01-02".
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    // gmtime_r fills the caller's own tm instead of a shared static one, so requests handled at
    // the same time can't mix their days.
    gmtime_r(&seconds, &tm);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &tm);
    return text;
}

// Asks for the layout utcDay writes: ten characters with dashes at index 4 and 7. The date filter
// compares the two as plain strings and relies on that layout.
bool validDay(const std::string& day) {
    return day.size() == 10 && day[4] == '-' && day[7] == '-';
}

}  // namespace

// Looks the code up in a fixed table and picks the language. Codes "2" and "6" share one wording,
// so the text can't be turned back into a status; an unknown code gives an empty string.
std::string OtcHistoryEndpoints::statusText(const std::string& status, bool chinese) {
    static const std::map<std::string, Words> texts = {{"1", {"Unpaid", "待付款"}},
                                                       {"2", {"Paid", "已付款"}},
                                                       {"3", {"Completed", "已完成"}},
                                                       {"4", {"Cancelled", "已取消"}},
                                                       {"5", {"Under appeal", "申诉中"}},
                                                       {"6", {"Paid", "已付款"}},
                                                       {"7", {"Abnormal", "异常"}},
                                                       {"8", {"Appeal completed", "申诉完成"}},
                                                       {"9", {"Appeal cancelled", "申诉取消"}}};
    const auto it = texts.find(status);
    if (it == texts.end()) return {};
    return chinese ? it->second.zh : it->second.en;
}

void OtcHistoryEndpoints::install(Server& server, ApiEndpoints& api, const std::shared_ptr<OtcOrders>& orders,
                                  const std::shared_ptr<OtcDesk>& desk,
                                  const std::shared_ptr<AccountEndpoints>& accounts) {
    // The handler captures weak pointers, so the route doesn't keep the models alive. Each request
    // locks them for its own duration and answers 500 once one is gone.
    std::weak_ptr<OtcOrders> weakOrders = orders;
    std::weak_ptr<OtcDesk> weakDesk = desk;
    std::weak_ptr<AccountEndpoints> weakAccounts = accounts;
    api.add(
        server, "order/otc/bystatus_v4",
        [weakOrders, weakDesk, weakAccounts](const Request& r) {
            auto held = weakOrders.lock();
            auto books = weakDesk.lock();
            auto known = weakAccounts.lock();
            if (!held || !books || !known) return failure("500", "server stopping", 500);
            const auto account = known->accountOfToken(r.header("exchange-token"));
            const auto uid = account ? known->sharedModel()->uidOf(*account) : std::string();
            const auto page = historyWhole(r.textParam("page"));
            const auto size = historyWhole(r.textParam("pageSize"));
            // Page counting starts at 1, and a page holds at most 100 orders. Refusing values
            // below 1 also keeps the subtraction and the casts to size_t further down from
            // wrapping round.
            if (!page || !size || *page < 1 || *size < 1 || *size > 100)
                return failure("10001", "page and pageSize must be whole numbers");
            const auto coin = r.textParam("coinSymbol"), payCoin = r.textParam("payCoin");
            const auto status = r.textParam("status"), side = r.textParam("tradeType");
            const auto start = r.textParam("startTime"), end = r.textParam("endTime");
            if (!side.empty() && side != "buy" && side != "sell") return failure("10001", "tradeType is buy or sell");
            // One day without the other is refused, so the filter below need only test start to
            // know that both are there.
            if ((start.empty() != end.empty()) || (!start.empty() && (!validDay(start) || !validDay(end))))
                return failure("10001", "startTime and endTime go together as yyyy-MM-dd");
            std::vector<OtcOrders::Order> kept;
            for (const auto& o : held->ordersOf(uid)) {
                const bool buyer = o.buyer == uid;
                if (!coin.empty() && o.coin != coin) continue;
                if (!payCoin.empty() && o.payCoin != payCoin) continue;
                if (!status.empty() && o.status != status) continue;
                // Without a match on the caller's own side the order is dropped: "sell" keeps
                // orders where the caller is not the buyer.
                if (!side.empty() && (side == "buy") != buyer) continue;
                // Days written as yyyy-MM-dd sort as strings in date order. Both ends count, so
                // the same day given twice keeps that one day.
                if (!start.empty() && (utcDay(o.ctime) < start || utcDay(o.ctime) > end)) continue;
                kept.push_back(o);
            }
            json::array list;
            // Page 3 of size 20 starts at index 40 and ends before 60. The casts come before the
            // multiplication, so a large page number can't overflow an int; a page past the end
            // gives an empty list.
            const auto from = static_cast<std::size_t>(*page - 1) * static_cast<std::size_t>(*size);
            for (std::size_t i = from; i < kept.size() && i < from + static_cast<std::size_t>(*size); ++i) {
                const auto& o = kept[i];
                const bool buyer = o.buyer == uid;
                // The names and online state shown are those of the other party, so the caller's
                // side decides which uid is looked up.
                const auto other = books->merchant(buyer ? o.seller : o.buyer);
                list.push_back(json::object{{"adsId", std::to_string(o.advertId)},
                                            {"sequence", o.sequence},
                                            {"coinSymbol", o.coin},
                                            {"type", "1"},
                                            {"side", buyer ? "BUY" : "SELL"},
                                            {"payMode", o.payKey},
                                            {"paySymbol", o.payCoin},
                                            {"price", o.price},
                                            {"totalPrice", o.totalPrice},
                                            {"volume", o.volume},
                                            {"nickName", OtcDesk::named(r, other.nickName)},
                                            {"status", o.status},
                                            {"status_text", statusText(o.status, r.asksChinese())},
                                            {"id", o.sequence},
                                            {"isOnline", other.online ? "1" : "0"},
                                            {"otcNickName", OtcDesk::named(r, other.nickName)},
                                            {"imageUrl", other.imageUrl},
                                            {"createTime", std::to_string(o.ctime / 1000)}});
            }
            // count is the number of orders that passed the filters, not the length of this page,
            // so a client can work out how many pages there are.
            return success(json::object{{"count", kept.size()}, {"orderList", std::move(list)}});
        },
        true);
}

}  // namespace ExchangeSim
