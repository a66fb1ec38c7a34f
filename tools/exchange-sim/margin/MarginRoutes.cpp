/*
 * Answers the "lever/" requests for margin balances, loans, transfers and orders, keeping debts in
 * a Margin and orders in a SpotModel book of its own. The book's money moves through MarginFunds,
 * so holds and fills land in the user's account for that pair. The book has no market of its own:
 * orders are matched against the spot exchange's current levels when a request settles or places
 * one, and the deals are then published to spot. Handlers turn text parameters into symbols,
 * numbers and ids, call the margin or the book, and translate a refusal into a reply code. Setup
 * goes through install, because the routes need an exchange already owned by a shared_ptr.
 */
#include "exchange-sim/margin/MarginRoutes.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Money.hpp"
#include "exchange-sim/assets/AssetBalances.hpp"
#include "exchange-sim/assets/Journals.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"
#include "exchange-sim/trade/SpotRoutes.hpp"

namespace ExchangeSim {

namespace json = boost::json;
using Keelbase::Decimal;
using Order = SpotModel::Order;

namespace {

// Coin amounts and BTC values alike leave as text at Margin's eight decimals. accountsReply and
// netInBtc parse such text back to add it up, so it has to stay a plain number without units or
// separators.
std::string marginText(const Decimal& value) {
    return SpotExchange::plain(value, Margin::kAmountDecimals);
}

// Stricter than the decimal parser alone: only digits and dots get through, so "-1", "1e5" and "
// 2" are refused before parseExact sees them. An empty optional means not a number, which the
// order route keeps apart from a price of zero.
std::optional<Decimal> marginOrderNumber(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
    return Decimal::parseExact(text);
}

// Never fails: missing, non-numeric or overlong text gives the fallback, and a number out of range
// is pulled into 1..most. With a limit of 100, "0" becomes 1 and "500" becomes 100, while
// "12345678" has eight digits and gives the fallback. The cap of seven digits also keeps atoi from
// overflowing.
int marginIntParam(const Request& request, std::string_view key, int fallback, int most) {
    const std::string text = request.textParam(key);
    if (text.empty() || text.size() > 7 || text.find_first_not_of("0123456789") != std::string::npos) return fallback;
    return std::clamp(std::atoi(text.c_str()), 1, most);
}

// Gives -1 when there is no usable id. Digits alone cannot parse to a negative number, so -1 is
// never mistaken for an id somebody sent. Eighteen digits are the most that fit a signed 64-bit
// integer whatever they are.
std::int64_t marginIdParam(const Request& request, std::string_view key) {
    const std::string text = request.textParam(key);
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::strtoll(text.c_str(), nullptr, 10);
}

// One page of a list: "page" from 1, "pageSize" 20 unless asked otherwise.
template <typename T, typename F>
json::object marginPage(const Request& request, const std::vector<T>& items, F&& toObject) {
    // Page size is held to 1..100 and the page to at least 1, so page - 1 below cannot go negative
    // before the cast to an unsigned type.
    const int size = marginIntParam(request, "pageSize", 20, 100);
    const int page = marginIntParam(request, "page", 1, 1000000);
    // Page 3 at 20 a page starts at index 40 and ends before 60. A page past the end gives an
    // empty list, not an error.
    const std::size_t first = static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(size);
    json::array list;
    for (std::size_t i = first; i < items.size() && i < first + static_cast<std::size_t>(size); ++i)
        list.push_back(toObject(items[i]));
    // The count is the length of the whole list, not of this page, so a client can work out how
    // many pages there are. It goes out as a number here, while the order lists below send theirs
    // as text.
    return json::object{{"financeList", std::move(list)}, {"count", items.size()}, {"pageSize", std::to_string(size)}};
}

// Several refusals share a code: an unknown pair and an unknown coin are one, and a bad number and
// a short balance both take the default. The message from messageOf is what tells them apart.
// Callers test for none first, since none would also come out as a refusal here.
const char* codeOf(Margin::Refusal refusal) {
    switch (refusal) {
        case Margin::Refusal::unknownPair:
        case Margin::Refusal::unknownCoin:
            return MarginExchange::kUnknownPairCode;
        case Margin::Refusal::tooSmall:
            return MarginExchange::kTooSmallCode;
        case Margin::Refusal::tooMuch:
            return MarginExchange::kTooMuchCode;
        case Margin::Refusal::unknownLoan:
            return MarginExchange::kUnknownLoanCode;
        default:
            return MarginExchange::kRefusedCode;
    }
}

// The default stands for insufficient. A new Refusal value needs its own case here, or it would be
// reported as a lack of balance.
const char* messageOf(Margin::Refusal refusal) {
    switch (refusal) {
        case Margin::Refusal::unknownPair:
            return "unknown margin pair";
        case Margin::Refusal::unknownCoin:
            return "the coin is not one of the pair's";
        case Margin::Refusal::notANumber:
            return "amount must be a number above 0";
        case Margin::Refusal::tooSmall:
            return "below the smallest loan";
        case Margin::Refusal::tooMuch:
            return "more than can be borrowed";
        case Margin::Refusal::unknownLoan:
            return "no such loan is owing";
        default:
            return "insufficient balance";
    }
}

}  // namespace

// Brings a pair to the form used as key in the maps and the book: "BTC/USDT" and "btcusdt" both
// become "btcusdt". Empty text stays empty, which several routes read as every pair. The
// characters are taken as unsigned because tolower is undefined for negative values.
std::string MarginExchange::symbolOf(const std::string& text) {
    std::string out;
    for (const unsigned char c : text)
        if (c != '/') out.push_back(static_cast<char>(std::tolower(c)));
    return out;
}

// The book is built from the members quotes_ and margin_, as the parameters of those names have
// been moved from by then. Members are initialised in the order they are declared, so both must be
// declared ahead of book_.
MarginExchange::MarginExchange(std::shared_ptr<Margin> margin, std::map<std::string, PairQuote> quotes,
                               std::shared_ptr<SpotExchange> spot, std::shared_ptr<AssetBalances> assets,
                               std::shared_ptr<Journals> journals)
    : margin_(std::move(margin)),
      quotes_(std::move(quotes)),
      spot_(std::move(spot)),
      assets_(std::move(assets)),
      journals_(std::move(journals)),
      book_(std::make_unique<SpotModel>(quotes_, std::make_shared<MarginFunds>(margin_))) {}

// Builds the exchange from the catalogue, connects it to spot and registers its routes. The quotes
// and the margin pairs are filled in the same loop, so a symbol found in one is also in the other;
// the routes check whichever is at hand.
std::shared_ptr<MarginExchange> MarginExchange::install(Server& server, ApiEndpoints& api, const Catalogue& catalogue,
                                                        std::shared_ptr<SpotExchange> spot,
                                                        std::shared_ptr<AssetBalances> assets,
                                                        std::shared_ptr<Journals> journals) {
    std::map<std::string, PairQuote> quotes;
    std::vector<Margin::Pair> pairs;
    for (const auto& [symbol, quote] : catalogue.pairQuotes()) {
        // Pairs not marked for leverage are left out entirely, so requests naming them are
        // answered as an unknown margin pair.
        if (!quote.lever) continue;
        quotes[symbol] = quote;
        // The smallest loans are not taken from the catalogue: each pair keeps the defaults of
        // Margin::Pair, 0.001 of the base coin and 10 of the quote coin.
        Margin::Pair pair;
        pair.symbol = symbol;
        pair.base = quote.base;
        pair.quote = quote.quote;
        pair.precision = quote.precision;
        pairs.push_back(std::move(pair));
    }
    // The callbacks below hold spot weakly, so Margin does not keep the spot exchange alive
    // through them. Once spot is gone they answer zero instead of touching a dead object.
    std::weak_ptr<SpotExchange> weakSpot = spot;
    auto margin = std::make_shared<Margin>(
        spot->sharedLedger(), std::move(pairs),
        [weakSpot](const std::string& symbol) {
            auto held = weakSpot.lock();
            if (!held) return Decimal();
            const auto levels = held->levels(symbol);
            // The price is the middle of the best ask and bid: 101 and 99 give 100. Twelve
            // decimals keep more digits than the eight that amounts are shown with.
            return levels.bestAsk.add(levels.bestBid).divide(Decimal::fromInt64(2), Keelbase::DecimalRounding{12});
        },
        [weakSpot](const std::string& account, const std::string& coin) {
            auto held = weakSpot.lock();
            return held ? Decimal::parse(held->available(account, coin)) : Decimal();
        });
    // The spot pointer is given away here, so everything that reads it, the shared ledger
    // included, has to come before.
    auto self = std::make_shared<MarginExchange>(std::move(margin), std::move(quotes), std::move(spot),
                                                 std::move(assets), std::move(journals));
    // Cannot move into the constructor: the routes take weak_from_this, which is empty until a
    // shared_ptr owns the object, and every request would then be answered with "margin stopped".
    self->installRoutes(server, api);
    return self;
}

// Margin users carry the same account name as on the spot exchange. Margin's callback for the spot
// balance depends on that, since it hands the name straight back to spot.
std::string MarginExchange::userOf(const Request& request) {
    return spot_->accountOf(request);
}

// Runs the open margin orders of one pair, or for an empty symbol of each pair that has some,
// against spot's levels of this moment. Routes call it before they read balances or orders, so
// that the reply reflects the fills due by now.
void MarginExchange::settle(const std::string& symbol) {
    std::vector<SpotModel::Deal> deals;
    if (!symbol.empty()) {
        book_->settle(symbol, spot_->levels(symbol), deals);
    } else {
        for (const auto& each : book_->symbolsWithOpenOrders()) book_->settle(each, spot_->levels(each), deals);
    }
    // Deals of all the settled pairs are collected first and published in one call.
    spot_->publish(deals);
}

// What the pair account holds, each coin valued as the asset pages value it:
// the account's total value, which a repayment lowers as it leaves.
std::string MarginExchange::heldInBtc(const Margin::Account& a) const {
    // The amount travels as text both ways because the asset pages' valuation takes and returns
    // text. The total includes what is frozen, so placing an order does not by itself lower the
    // value shown.
    const auto value = [&](const Margin::Side& side, const Decimal& amount) {
        return Decimal::parse(assets_->valueInBtc(side.coin, Money::plain(amount)));
    };
    return marginText(value(a.base, a.base.total()).add(value(a.quote, a.quote.total())));
}

// What it holds less what it owes, so the margin part of the total balance
// adds up with the other accounts.
std::string MarginExchange::netInBtc(const Margin::Account& a) const {
    const auto value = [&](const Margin::Side& side, const Decimal& amount) {
        return Decimal::parse(assets_->valueInBtc(side.coin, Money::plain(amount)));
    };
    // Debt is the principal plus the interest still owed, on both sides of the pair. An account
    // holding 0.5 BTC worth and owing 0.2 nets 0.3; the result drops below zero when the debt is
    // worth more.
    const Decimal owed =
        value(a.base, a.base.borrowed.add(a.base.interest)).add(value(a.quote, a.quote.borrowed.add(a.quote.interest)));
    return marginText(Decimal::parse(heldInBtc(a)).subtract(owed));
}

// Needs a listed pair: callers either check the symbol first or take it from pairsOf. Settling
// comes before the account is read, otherwise the frozen and available amounts could still show an
// order that this very call fills.
json::object MarginExchange::accountObject(const std::string& user, const std::string& symbol) {
    settle(symbol);
    const auto a = margin_->account(user, symbol);
    // Writes one side of the pair under its prefix, giving "baseCoin" or "quoteCoin" and so on.
    // The key for the spot balance is passed whole because its spelling differs between the sides:
    // "Ex" for the base, "EX" for the quote.
    const auto side = [&](json::object& out, const char* prefix, const Margin::Side& s, const char* exKey) {
        const std::string p(prefix);
        out[p + "Coin"] = s.coin;
        out[p + "TotalBalance"] = marginText(s.total());
        out[p + "NormalBalance"] = marginText(s.available);
        out[p + "LockBalance"] = marginText(s.frozen);
        out[p + "BorrowBalance"] = marginText(s.borrowed);
        out[p + "CanBorrow"] = marginText(s.canBorrow);
        // The whole borrowing limit, used and unused: with 2 borrowed and 3 more allowed it reads
        // 5. Interest is not part of it.
        out[p + "TotalBorrow"] = marginText(s.borrowed.add(s.canBorrow));
        out[p + "MinBorrow"] = marginText(s.minBorrow);
        out[p + "MinPayment"] = "0.0001";
        out[p + "ReturnPrecision"] = std::to_string(Margin::kAmountDecimals);
        out[p + "CanTransfer"] = marginText(s.canTransfer);
        out[exKey] = marginText(s.spotAvailable);
    };
    json::object out{{"symbol", a.pair.symbol},
                     {"name", a.pair.base + "/" + a.pair.quote},
                     {"multiple", std::to_string(Margin::kMultiple)},
                     {"rate", Margin::kInterestRate},
                     {"riskRate", a.riskRate},
                     {"burstPrice", a.burstPrice},
                     {"symbolBalance", heldInBtc(a)}};
    side(out, "base", a.base, "baseExNormalBalance");
    side(out, "quote", a.quote, "quoteEXNormalBalance");
    return out;
}

json::object MarginExchange::accountsReply(const std::string& user) {
    // Reading opens the demo pair's account with its starting money.
    (void)assets_->margin(user);
    json::object pairs;
    Decimal total, net;
    for (const auto& symbol : margin_->pairsOf(user)) {
        auto item = accountObject(user, symbol);
        // Read back out of the finished object, so it has to happen before the item is moved into
        // the map. The total is therefore the sum of the very figures shown for the pairs.
        total = total.add(Decimal::parse(std::string(item.at("symbolBalance").as_string())));
        // The account is read again after accountObject has settled the pair, so the net value
        // includes those fills too. The total counts what is held, the net takes the loans and
        // interest off.
        net = net.add(Decimal::parse(netInBtc(margin_->account(user, symbol))));
        pairs[symbol] = std::move(item);
    }
    return json::object{{"leverMap", std::move(pairs)},
                        {"totalBalance", marginText(total)},
                        {"netAssetBalance", marginText(net)},
                        {"totalBalanceSymbol", AssetBalances::kValuationCoin}};
}

void MarginExchange::installRoutes(Server& server, ApiEndpoints& api) {
    // Handlers keep only a weak pointer, so the registered routes do not keep the exchange alive.
    // Each request locks it for as long as its handler runs, and gets a 500 once the exchange is
    // gone.
    std::weak_ptr<MarginExchange> weak = weak_from_this();
    const auto add = [&](const char* path, std::function<Reply(MarginExchange&, const Request&)> handler) {
        api.add(
            server, path,
            [weak, handler = std::move(handler)](const Request& request) -> Reply {
                auto self = weak.lock();
                if (!self) return failure("500", "margin stopped", 500);
                return handler(*self, request);
            },
            true);
    };

    add("lever/finance/balance",
        [](MarginExchange& self, const Request& r) { return success(self.accountsReply(self.userOf(r))); });

    add("lever/finance/symbol/balance", [](MarginExchange& self, const Request& r) -> Reply {
        const std::string symbol = symbolOf(r.textParam("symbol"));
        // Checked before the account is touched, since accountObject relies on a listed pair.
        if (!self.margin_->pair(symbol)) return failure(kUnknownPairCode, "unknown margin pair");
        const std::string user = self.userOf(r);
        (void)self.assets_->margin(user);
        return success(self.accountObject(user, symbol));
    });

    add("lever/finance/borrow", [](MarginExchange& self, const Request& r) -> Reply {
        const std::string user = self.userOf(r);
        (void)self.assets_->margin(user);
        const std::string symbol = symbolOf(r.textParam("symbol"));
        // Open orders are settled before the loan is judged, so the borrowing limit is worked out
        // on the balances after any fills.
        self.settle(symbol);
        // Coin and amount are passed on as the raw text sent; Margin judges them and reports what
        // is wrong as a refusal.
        const auto made = self.margin_->borrow(user, symbol, r.textParam("coin"), r.textParam("amount"));
        if (made.refusal != Margin::Refusal::none) return failure(codeOf(made.refusal), messageOf(made.refusal));
        return success();
    });

    add("lever/finance/return", [](MarginExchange& self, const Request& r) -> Reply {
        // An unusable id arrives as -1. Loan ids count up from 7000, so it matches no loan.
        const auto refusal = self.margin_->repay(self.userOf(r), marginIdParam(r, "id"), r.textParam("amount"));
        if (refusal != Margin::Refusal::none) return failure(codeOf(refusal), messageOf(refusal));
        return success();
    });

    // Makes the handler for both loan lists, which differ only in whether they pick owing or
    // finished loans. The inner lambda copies the flag, because it outlives the call that made it.
    const auto loanList = [](bool open) {
        return [open](MarginExchange& self, const Request& r) -> Reply {
            const std::string symbol = symbolOf(r.textParam("symbol"));
            if (!symbol.empty() && !self.margin_->pair(symbol)) return failure(kUnknownPairCode, "unknown margin pair");
            const auto loans = self.margin_->loans(self.userOf(r), symbol, open);
            return success(marginPage(r, loans, [&](const Margin::Loan& loan) {
                // The pair is used without a null test, which relies on each loan naming a pair
                // that Margin lists.
                const auto* pair = self.margin_->pair(loan.symbol);
                return json::object{{"id", std::to_string(loan.id)},
                                    {"base", pair->base},
                                    {"quote", pair->quote},
                                    {"ctime", std::to_string(loan.created)},
                                    {"symbol", loan.symbol},
                                    {"coin", loan.coin},
                                    {"showName", pair->base + "/" + pair->quote},
                                    {"borrowMoney", marginText(loan.principal)},
                                    {"interestRate", Margin::kInterestRate},
                                    {"oweInterest", marginText(loan.oweInterest)},
                                    {"oweAmount", marginText(loan.oweAmount)},
                                    {"status", loan.status},
                                    {"interest", marginText(loan.interestPaid.add(loan.oweInterest))}};
            }));
        };
    };
    add("lever/borrow/new", loanList(true));
    add("lever/borrow/history", loanList(false));

    add("lever/return/info", [](MarginExchange& self, const Request& r) -> Reply {
        const auto paid = self.margin_->repayments(self.userOf(r), marginIdParam(r, "id"));
        return success(marginPage(r, paid, [](const Margin::Repayment& each) {
            return json::object{{"repaymentTime", std::to_string(each.time)},
                                {"coin", each.coin},
                                {"returnMoney", marginText(each.amount)},
                                {"type", each.type}};
        }));
    });

    add("lever/finance/transfer/list", [](MarginExchange& self, const Request& r) -> Reply {
        const std::string symbol = symbolOf(r.textParam("symbol"));
        std::string coin = r.textParam("coinSymbol");
        // The filter below compares coins exactly, so "usdt" is raised to "USDT" first. The symbol
        // is lowered in the same way by symbolOf, while the direction has to match as sent.
        std::transform(coin.begin(), coin.end(), coin.begin(), [](unsigned char c) { return std::toupper(c); });
        const std::string direction = r.textParam("transactionType");
        auto entries = self.journals_->entries(self.userOf(r), "lever_transfer");
        // An empty parameter filters nothing. Entries are dropped before paging, so the count and
        // the page borders refer to the filtered list.
        std::erase_if(entries, [&](const Journals::Entry& e) {
            return (!symbol.empty() && e.pair != symbol) || (!coin.empty() && e.coin != coin) ||
                   (!direction.empty() && e.direction != direction);
        });
        return success(marginPage(r, entries, [&](const Journals::Entry& e) {
            // Unlike the loan list, this one allows for a journal entry whose pair is not listed,
            // and then shows the bare symbol as the name.
            const auto* pair = self.margin_->pair(e.pair);
            return json::object{{"createTime", std::to_string(e.createdAt)},
                                {"amount", e.amount},
                                {"symbol", e.pair},
                                {"coinSymbol", e.coin},
                                {"showName", pair ? pair->base + "/" + pair->quote : e.pair},
                                {"transferType", e.direction}};
        }));
    });

    // Checks run from cheap to costly: required fields, then the pair, then the numbers, and only
    // then is the user's account opened and the book asked. A refused request thus stops before
    // any money is held.
    add("lever/order/create", [](MarginExchange& self, const Request& r) -> Reply {
        SpotModel::NewOrder order;
        order.symbol = symbolOf(r.textParam("symbol"));
        order.side = r.textParam("side");
        order.type = r.textParam("type");
        if (order.symbol.empty() || (order.side != "BUY" && order.side != "SELL") ||
            (order.type != "1" && order.type != "2"))
            return failure(std::string(SpotExchange::kMissingCode), "symbol, side and type are required");
        const auto quote = self.quotes_.find(order.symbol);
        if (quote == self.quotes_.end()) return failure(kUnknownPairCode, "unknown margin pair");
        const auto volume = marginOrderNumber(r.textParam("volume"));
        // Only type "1" needs a price. For type "2" the parameter is not even read and the price
        // is set to zero, so a missing price does not make the check below fail.
        const auto price =
            order.type == "1" ? marginOrderNumber(r.textParam("price")) : std::optional<Decimal>(Decimal());
        if (!volume || !price)
            return failure(std::string(SpotExchange::kMissingCode), "volume and price must be numbers");
        order.volume = *volume;
        order.price = *price;
        const std::string user = self.userOf(r);
        (void)self.assets_->margin(user);
        std::vector<SpotModel::Deal> deals;
        // The book's account name joins user and pair, so user "7" trading btcusdt holds money as
        // "7|btcusdt". Spot's levels go in as well, because an order can fill the moment it is
        // placed.
        const auto placed = self.book_->place(MarginFunds::bookAccount(user, order.symbol), order,
                                              self.spot_->levels(order.symbol), deals);
        // Published before the refusal is looked at, so no return path below can leave deals
        // unreported.
        self.spot_->publish(deals);
        if (placed.refusal == SpotModel::Refusal::tooSmall)
            return failure(std::string(SpotExchange::kTooSmallCode), "order below the minimum");
        if (placed.refusal != SpotModel::Refusal::none)
            return failure(std::string(SpotExchange::kInsufficientCode), "insufficient balance");
        return success(SpotRoutes::orderObject(r, quote->second, placed.order));
    });

    add("lever/order/cancel", [](MarginExchange& self, const Request& r) -> Reply {
        const std::string symbol = symbolOf(r.textParam("symbol"));
        // The order is looked for under the user's own account name for this pair, so the request
        // must give the right symbol along with the id. Whatever the reason for a refusal, the
        // answer is the same.
        const auto refusal =
            self.book_->cancel(MarginFunds::bookAccount(self.userOf(r), symbol), symbol, marginIdParam(r, "orderId"));
        if (refusal != SpotModel::Refusal::none)
            return failure(std::string(SpotExchange::kUnknownOrderCode), "order not found or already finished");
        return success();
    });

    // The user's margin orders of a pair, or of every pair for an empty symbol.
    const auto ordersOf = [](MarginExchange& self, const Request& r, const std::string& symbol,
                             const std::function<bool(const Order&)>& keep) {
        const std::string user = self.userOf(r);
        // The bar belongs to the prefix: without it user "12" would also match the orders of
        // "123|btcusdt".
        const std::string prefix = user + "|";
        return self.book_->orders({}, [&](const Order& order) {
            return order.account.starts_with(prefix) && (symbol.empty() || order.symbol == symbol) && keep(order);
        });
    };

    add("lever/order/list/new", [ordersOf](MarginExchange& self, const Request& r) -> Reply {
        const std::string symbol = symbolOf(r.textParam("symbol"));
        // An empty symbol finds no quote, and that is allowed: it asks for the open orders of
        // every pair. Only a symbol that was given but is not listed is an error.
        const auto quote = self.quotes_.find(symbol);
        if (!symbol.empty() && quote == self.quotes_.end()) return failure(kUnknownPairCode, "unknown margin pair");
        // Settled before listing, so an order filled just now is no longer shown as open.
        self.settle(symbol);
        const std::string side = r.textParam("side");
        const std::string type = r.textParam("type");
        const auto open = ordersOf(self, r, symbol, [&](const Order& order) {
            return order.isOpen() && (side.empty() || order.side == side) && (type.empty() || order.type == type);
        });
        const int size = marginIntParam(r, "pageSize", 20, 100);
        const int page = marginIntParam(r, "page", 1, 1000000);
        const std::size_t first = static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(size);
        json::array list;
        // Pages as marginPage does, but builds the list here because the reply has other keys. The
        // at() lookup relies on the book holding only orders of listed pairs, which the create
        // route checks.
        for (std::size_t i = first; i < open.size() && i < first + static_cast<std::size_t>(size); ++i)
            list.push_back(SpotRoutes::orderObject(r, self.quotes_.at(open[i].symbol), open[i]));
        json::object data{{"symbol", symbol}, {"count", std::to_string(open.size())}};
        // Balances and order limits belong to one pair, so they are added only when a listed one
        // was named. A list over every pair comes without these keys.
        if (quote != self.quotes_.end()) {
            const auto account = self.margin_->account(self.userOf(r), symbol);
            data["baseCoinBalance"] = marginText(account.base.available);
            data["countCoinBalance"] = marginText(account.quote.available);
            data["minPrice"] = quote->second.limitPriceMin;
            data["minVolume"] = quote->second.limitVolumeMin;
            data["pricePrecision"] = quote->second.precision;
            data["volumePrecision"] = quote->second.volumePrecision;
        }
        data["orderList"] = std::move(list);
        return success(std::move(data));
    });

    add("lever/order/history", [ordersOf](MarginExchange& self, const Request& r) -> Reply {
        const std::string symbol = symbolOf(r.textParam("symbol"));
        if (!symbol.empty() && !self.quotes_.contains(symbol)) return failure(kUnknownPairCode, "unknown margin pair");
        self.settle(symbol);
        const std::string side = r.textParam("side");
        const std::string type = r.textParam("type");
        const std::string status = r.textParam("status");
        // "1" shows the cancelled orders too.
        const bool hideCancelled = r.textParam("isShowCanceled") == "0";
        const auto done = ordersOf(self, r, symbol, [&](const Order& order) {
            if (order.isOpen()) return false;
            if ((!side.empty() && order.side != side) || (!type.empty() && order.type != type)) return false;
            // The status is compared as the text of its number, so a client sends the numeric
            // code, not a name. Text that is no such number simply matches nothing.
            if (!status.empty() && std::to_string(static_cast<int>(order.status)) != status) return false;
            // Applied on top of the status filter: asking for cancelled orders while hiding them
            // gives an empty list. When the parameter is missing, cancelled orders are shown.
            return !(hideCancelled && order.status == SpotModel::Status::cancelled);
        });
        const int size = marginIntParam(r, "pageSize", 20, 100);
        const int page = marginIntParam(r, "page", 1, 1000000);
        const std::size_t first = static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(size);
        json::array list;
        for (std::size_t i = first; i < done.size() && i < first + static_cast<std::size_t>(size); ++i)
            list.push_back(SpotRoutes::orderObject(r, self.quotes_.at(done[i].symbol), done[i]));
        return success(json::object{{"count", std::to_string(done.size())}, {"orderList", std::move(list)}});
    });

    add("lever/trade/list_by_order", [](MarginExchange& self, const Request& r) -> Reply {
        const std::string symbol = symbolOf(r.textParam("symbol"));
        const auto order = self.book_->order(marginIdParam(r, "order_id"));
        // The presence test must come first, as the rest reads through the optional. Another
        // user's order gets the same answer as an unknown id, and so does the right id with a
        // wrong or missing symbol, since the account name contains the pair.
        if (!order || order->account != MarginFunds::bookAccount(self.userOf(r), symbol))
            return failure(std::string(SpotExchange::kUnknownOrderCode), "order not found");
        const auto fills = self.book_->fills(order->id);
        const auto& quote = self.quotes_.at(order->symbol);
        const int size = marginIntParam(r, "pageSize", 20, 100);
        const int page = marginIntParam(r, "page", 1, 1000000);
        const std::size_t first = static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(size);
        json::array list;
        for (std::size_t i = first; i < fills.size() && i < first + static_cast<std::size_t>(size); ++i)
            list.push_back(SpotRoutes::fillObject(quote, *order, fills[i]));
        return success(json::object{{"count", std::to_string(fills.size())}, {"trade_list", std::move(list)}});
    });
}

}  // namespace ExchangeSim
