#pragma once

// Every endpoint the program may send, declared once: the client's builders
// take their paths from here, a test holds each builder to its row, and the
// local exchange refuses what no row allows. Standard library only, so the
// exchange compiles this file in without the rest of the kit.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Keelbase {

// Which address of the selected line a request goes to.
enum class ApiHost {
    App,          // the main API host (`appApihost`)
    Otc,          // the OTC API host (`otcApi`)
    Contract,     // the application's contract host (`contractApiV2`)
    RedPacket,    // the red-packet host (`redpackApi`)
    PayUrl,       // the payment address a red packet's creation reply names
    ContractSdk,  // the contract framework's API host (`base_host`)
    Line,         // the probed line itself
    Web,          // the exchange's web pages, loaded by the web page screen
};

enum class ApiMethod { Get, Post };

// What a money action concerns: the records it may change, held as one by
// every screen on them while its outcome is unknown. Each money row of the
// table names its kind, and a screen's action takes it from the rows it sends.
// A plural kind is the collection a new record joins (placing an order on a
// pair); its singular beside it is one record by its id (cancelling that
// order): the two are meant apart, so that one held keeps the other free.
enum class MoneyConcernKind {
    none,
    // The account's balances: whatever moves money out of (or into) the spot
    // account for good: transfers between its accounts, withdrawals, fiat
    // withdrawals, red packets.
    balances,
    // A pair's orders (the record: the pair): placing one. Cancelling one
    // order is `spotOrder`, apart, so that one cancel held keeps no form from
    // placing another order.
    spotOrders,
    spotOrder,  // one order, its id
    marginOrders,
    marginOrder,
    marginLoans,     // a margin pair's loans (the pair)
    withdrawal,      // one withdrawal (its id): its cancel, the identity check it waits on
    fiatDeposits,    // the fiat deposits: making one
    fiatDeposit,     // one fiat deposit (its id): its cancel
    fiatWithdrawal,  // one fiat withdrawal (its id): its cancel
    // The person's own P2P adverts: publishing one; one of them by its id.
    otcAdverts,
    // The orders a person places on another's advert (the advert's id).
    otcAdvertOrders,
    otcOrder,  // one P2P order (its sequence): pay, release, cancel, appeal
    // A contract's orders (its id): placing one, cancelling all. Cancelling
    // one order is `contractOrder`, apart, as on the spot side.
    contractOrders,
    contractOrder,
    contractPositions,  // the contract positions: closing, their margin
    contractStops,      // a position's take-profit and stop-loss orders
    gridBots,           // starting a grid bot
    gridBotStops,       // stopping the bots, one at a time
    copyTrading,        // following a trader, and ending it
    staking,            // a staking project (its id): subscribing to it
    cardOrders,         // card purchases
    taskRewards,        // the task centre's rewards: collecting one
    rewardAccount,      // the reward account: moving it to the spot account
};

// What a refresh must show for a lost money request to count as carried out
// (or refused): evidence of the request itself, never only an answer. A
// state from before it is no evidence while the exchange may still carry it out.
enum class MoneyEvidence {
    none,
    // The balance of the coin sent moved, in the account it leaves or meets.
    balanceMoved,
    // A new order of the pair among its open orders, or the pair's balances
    // moved by one that filled at once.
    newOrder,
    // The order is no longer among the open orders.
    orderGone,
    // The record (an order, advert, loan, bot, withdrawal, task, position) is
    // in a state other than the one it was in.
    recordState,
    // A record of its kind that was not there (a bot, an advert, a deposit,
    // a purchase, a loan, a stop order).
    newRecord,
    // Nothing moves until a later step that needs this request's own reply
    // (a red packet prepared for a payment that its reply's order number
    // lets go): carried out or not, the state from before is its outcome.
    preparesOnly,
};

// The name of a kind as its holds are kept by (and on disk); "" for none.
std::string_view moneyConcernName(MoneyConcernKind kind);
// The kind of that name; none for a name no kind has.
MoneyConcernKind moneyConcernOf(std::string_view name);
// Whether the evidence is a fact that was not there (a new record or order),
// rather than a fact that changed.
bool isNewRecordEvidence(MoneyEvidence evidence);

// How a value travels in the JSON body or query.
enum class ApiForm { Text, Number, Flag };

struct ApiParam {
    std::string key;
    bool required = true;
    ApiForm form = ApiForm::Text;
};

struct ApiRow {
    std::string set;   // the endpoint set, e.g. "AppAPIEndPoint"
    std::string name;  // the case
    ApiHost host = ApiHost::App;
    std::string path;  // exactly as appended, a leading "/" kept
    ApiMethod method = ApiMethod::Post;
    std::vector<ApiParam> params;  // besides "time" and "sign"
    bool needsLogin = true;
    // Rows each list of the reply keeps when the request asks for no page
    // size of its own; 0: as many as come.
    std::size_t maxRows = 0;
    // It moves money or places, cancels or changes an order, an advert, a
    // payment state or a loan: sent only through the money-action component,
    // which holds it while its outcome is unknown, under the row's concern
    // and until a refresh shows its evidence.
    bool moneyAction = false;
    MoneyConcernKind concern = MoneyConcernKind::none;
    MoneyEvidence evidence = MoneyEvidence::none;
    // What a success reply must carry in "data" for the request to count as
    // answered, for the loads that refresh what a money action concerns: a
    // reply without it (no data, a list missing) is no answer. "data": any
    // data that is not null; else keys of its object, each not null, "key[]"
    // one holding a list. Empty: the reply is not checked.
    std::vector<std::string> answers;

    const ApiParam* param(std::string_view key) const;
    // False: declared for a feature still to come; nothing in the program
    // sends it yet. Read from the program's code when it is built
    // (scripts/api-callers), so it cannot drift from it; the exchange, which
    // compiles this table in alone, never asks.
    bool hasCaller() const;
};

// A key as it arrived, and its form.
struct ApiSentParam {
    std::string key;
    ApiForm form = ApiForm::Text;
};

class ApiTable {
public:
    static const std::vector<ApiRow>& rows();
    // The rows of one case, in table order; more than one when its path
    // depends on its values.
    static std::vector<const ApiRow*> rowsOf(std::string_view set, std::string_view name);
    // One of them, by its place among them; none when the table lacks it.
    // Builders ask for it on every request, so it is looked up, not scanned.
    static const ApiRow* row(std::string_view set, std::string_view name, std::size_t variant = 0);
    // The rows a request to that path of these hosts may be, whatever its
    // leading or doubled "/".
    static std::vector<const ApiRow*> rowsAt(const std::vector<ApiHost>& hosts, std::string_view path);
    static std::string normalisedPath(std::string_view path);
    // The `maxRows` of the rows whose path ends the address path given
    // (the hosts put their own folders before it); 0 for none.
    static std::size_t maxRowsAt(std::string_view urlPath);
    // The `answers` of the row whose path ends the address path given.
    static const std::vector<std::string>& answersAt(std::string_view urlPath);
    // Whether a row at the end of that address path is a money action.
    static bool isMoneyActionAt(std::string_view urlPath);
    // Whether a request to that address path only reads: every row there is
    // a load with its answer declared and none moves money. Such a request
    // does no harm when it reaches the exchange twice.
    static bool onlyReadsAt(std::string_view urlPath);
    // Whether a request to that address path is one of `row`'s.
    static bool isAtRow(const ApiRow& row, std::string_view urlPath);
    // The money-action rows, in table order.
    static std::vector<const ApiRow*> moneyActionRows();
    // One of them, by its case: the row a money action sends, and takes its
    // concern from. A case the table lacks or does not mark is a fault of the
    // caller's (a debug build stops); a release build gets a row of no
    // concern, which no action sends.
    static const ApiRow& moneyRow(std::string_view set, std::string_view name, std::size_t variant = 0);
    // A row of no case: what a builder of a case the table lacks names.
    static const ApiRow& noRow();

    // Keys the signing adds to every request; no row lists them.
    static bool isSigningKey(std::string_view key);

    // Why the table would refuse a request with these keys, or nothing when
    // it is one it allows. Of the rows sharing the path and method, a key
    // any of them lists may come, and a key all of them require must come.
    static std::optional<std::string> refusal(const std::vector<ApiHost>& hosts, std::string_view method,
                                              std::string_view path, const std::vector<ApiSentParam>& sent);
};

}  // namespace Keelbase
