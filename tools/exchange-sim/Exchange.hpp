#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "exchange-sim/core/Poison.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"
#include "exchange-sim/shell/Shell.hpp"

namespace ExchangeSim {

class AccountDeletion;
class AccountEndpoints;
class ApiEndpoints;
class AssetBalances;
class Catalogue;
class ContractApi;
class ContractMarketData;
class ContractStream;
class ContractUserState;
class Favourites;
class FiatDesk;
class HomeIndex;
class HomeAdverts;
class GestureLocks;
class Identity;
class Journals;
class Ledger;
class MarginExchange;
class MarketStream;
class MarketValues;
class Profiles;
class Security;
class QuantBots;
class Shell;
class SpotExchange;
class Staking;
class CardBuy;
class RedPackets;
class Referrals;
class TaskCenter;
class OtcDesk;
class OtcOrders;
class OtcChat;
class Wallet;
class WalletLinks;
class WebPages;

// Seconds between a stream's {"ping": ms} frames and between its rounds of
// pushes; 0 stops either, so a test sends frames only when it asks.
struct StreamPace {
    double pingInterval = 5.0;
    double pushInterval = 1.0;
};

struct ExchangeOptions {
    std::uint16_t port = 0;  // 0 picks a free port
    std::uint64_t seed = 1;
    // Where the codes the exchange "sends" go; empty keeps them to itself.
    std::function<void(const std::string&)> console;
    // Checks the ledger after every request that can move money, keeping what
    // it finds in `ledger().violations()` for tests to assert empty.
    bool checkLedger = true;
    StreamPace marketStream;
    StreamPace contractStream;
    // The depth-chart snapshot ("common/depth_map"); off, it answers 404.
    bool depthMap = true;
    // How many coins, quotes and pairs the market lists; its seed is the exchange's.
    CatalogueOptions catalogue;
    // Contracts trade at their stream's walks (which keep near the spot
    // pairs) and settle funding as it steps; off, they keep their listed
    // prices, as a test of the contract side alone expects.
    bool contractsFollowStream = true;
    // What the exchange offers; everything unless switched off.
    Features features = {};
    // Serves only its socket, with its timers in real time, even in a
    // process with a local host: for the journeys that prove the wire.
    bool overTheWire = false;
};

// Both streams still: no pings, no pushes until a test asks.
constexpr StreamPace kStillStream{0, 0};

// A fault a test scripts on the exchange: what the next `count` requests of
// `path` (every path when empty) meet instead of their endpoint's answer.
// One of: an envelope `code` (with `msg`), an HTTP `status`, a `malformed`
// body, a `drop` of the connection before the request is handled, a
// `dropReply` (handled, the exchange acts, then the connection closes
// without the answer); a `slow` exchange (each of the `count` requests is
// carried out that many seconds after it came, past a caller's timeout, its
// answer going nowhere once the caller gave up, while every other request
// is answered at once with the state from before); or, for every later reply
// of the path, a `delay` in seconds (count aside).
struct ScriptedFault {
    std::string path;
    int count = 1;
    std::string code;
    std::string msg;
    int status = 0;
    bool malformed = false;
    bool drop = false;
    bool dropReply = false;
    double delay = 0;
    double slow = 0;
};

// The whole local exchange, wired once: the program's run command and every
// test that wants the exchange as a user meets it start this same object.
class Exchange {
public:
    explicit Exchange(ExchangeOptions options);
    ~Exchange();
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    // Listens and starts the streams; false, with the reason, when the port is taken.
    bool start(std::string* error = nullptr);
    // Stops the streams, then the server; also done on destruction.
    void stop();

    // Scripts a fault on whichever host serves the path (both for every path).
    void script(const ScriptedFault& fault);
    // Every later reply of `path` (every path when empty) rewritten as a
    // hostile proxy would: its figures no numbers, its lists grown to `rows`
    // (`poisonReply`). `resetFaults` ends it.
    void poison(std::string path = {}, std::size_t rows = kPoisonRows);
    // The same, rewritten as `how` says: one value for every figure or
    // count, or every value of a wrong type.
    void poison(PoisonOptions how, std::string path = {});
    // Every later JSON reply of `path` (every path when empty) replaced by a
    // spoiled body (`spoiledReply`) once the exchange has acted. `resetFaults` ends it.
    void spoil(SpoiledBody kind, std::string path = {});
    // Holds every later spot-market frame for `seconds` (0 ends it).
    void holdMarketFrames(double seconds);
    // Ends every stream connection without a close frame.
    void dropStreams();
    // Ends every scripted fault of the hosts, the server and the market stream.
    void resetFaults();

    Server& server() { return server_; }
    std::uint16_t port() const { return server_.port(); }
    std::string httpUrl(std::string_view path = "") const { return server_.httpUrl(path); }
    // The addresses of the spot-market and contract streams.
    std::string marketStreamUrl() const;
    std::string contractStreamUrl() const;

    ApiEndpoints& api() { return *api_; }
    Catalogue& catalogue() { return *catalogue_; }
    AccountEndpoints& accounts() { return *accounts_; }
    Shell& shell() { return *shell_; }
    MarketStream& market() { return *market_; }
    SpotExchange& spot() { return *spot_; }
    Journals& journals() { return *journals_; }
    AssetBalances& assets() { return *assets_; }
    MarginExchange& margin() { return *margin_; }
    Wallet& wallet() { return *wallet_; }
    Favourites& favourites() { return *favourites_; }
    // The grid bots of every account.
    QuantBots& quant() { return *quant_; }
    ContractApi& contractApi() { return *contractApi_; }
    ContractMarketData& contractMarket() { return *contractMarket_; }
    ContractUserState& contractUsers() { return *contractUsers_; }
    ContractStream& contractStream() { return *contractStream_; }
    // The web pages' requests and reports, and the push client ids.
    WebPages& webPages() { return *webPages_; }
    // Fee deduction, push switches, messages, notices and help articles.
    Profiles& profiles() { return *profiles_; }
    // Staking projects, applications and income.
    Staking& staking() { return *staking_; }
    // Card purchases: the catalogue, the services' quotes and the payments.
    CardBuy& cardBuy() { return *cardBuy_; }
    // Red packets sent, paid, claimed and expired.
    RedPackets& redPackets() { return *redPackets_; }
    // Invitees, their rewards and the contract agents.
    Referrals& referrals() { return *referrals_; }
    // The task centre: sign-in, tasks, rewards and their withdrawals.
    TaskCenter& taskCenter() { return *taskCenter_; }
    // The OTC desk: adverts, merchants, reference prices, payment methods.
    OtcDesk& otc() { return *otc_; }
    OtcOrders& otcOrders() { return *otcOrders_; }
    // The order chats and the problem reports' conversations.
    OtcChat& otcChat() { return *otcChat_; }
    // The home page's index content.
    HomeIndex& homeIndex() { return *homeIndex_; }
    // The home page's advert pop-up.
    HomeAdverts& homeAdverts() { return *homeAdverts_; }
    // The signed-in users' second factors and passwords.
    Security& security() { return *security_; }
    GestureLocks& gestureLocks() { return *gestureLocks_; }
    AccountDeletion& accountDeletion() { return *accountDeletion_; }
    WalletLinks& walletLinks() { return *walletLinks_; }
    Identity& identity() { return *identity_; }
    // Every account's money, of every area.
    Ledger& ledger() { return *ledger_; }
    FiatDesk& fiat() { return *fiat_; }

private:
    ExchangeOptions options_;
    Server server_;
    std::shared_ptr<Ledger> ledger_;
    std::shared_ptr<FiatDesk> fiat_;
    std::shared_ptr<ApiEndpoints> api_;
    std::shared_ptr<Catalogue> catalogue_;
    std::shared_ptr<Favourites> favourites_;
    std::shared_ptr<Shell> shell_;
    std::shared_ptr<AccountEndpoints> accounts_;
    std::shared_ptr<MarketStream> market_;
    std::shared_ptr<MarketValues> marketValues_;
    std::shared_ptr<SpotExchange> spot_;
    std::shared_ptr<Journals> journals_;
    std::shared_ptr<ContractApi> contractApi_;
    std::shared_ptr<ContractMarketData> contractMarket_;
    std::shared_ptr<ContractUserState> contractUsers_;
    std::shared_ptr<AssetBalances> assets_;
    std::shared_ptr<MarginExchange> margin_;
    std::shared_ptr<Wallet> wallet_;
    std::shared_ptr<ContractStream> contractStream_;
    std::shared_ptr<WebPages> webPages_;
    std::shared_ptr<Profiles> profiles_;
    std::shared_ptr<QuantBots> quant_;
    std::shared_ptr<Staking> staking_;
    std::shared_ptr<CardBuy> cardBuy_;
    std::shared_ptr<RedPackets> redPackets_;
    std::shared_ptr<Referrals> referrals_;
    std::shared_ptr<TaskCenter> taskCenter_;
    std::shared_ptr<OtcDesk> otc_;
    std::shared_ptr<OtcOrders> otcOrders_;
    std::shared_ptr<OtcChat> otcChat_;
    std::function<void()> dropOtcChat_;
    std::shared_ptr<HomeIndex> homeIndex_;
    std::shared_ptr<HomeAdverts> homeAdverts_;
    std::shared_ptr<Security> security_;
    std::shared_ptr<GestureLocks> gestureLocks_;
    std::shared_ptr<AccountDeletion> accountDeletion_;
    std::shared_ptr<WalletLinks> walletLinks_;
    std::shared_ptr<Identity> identity_;
    bool started_ = false;
    bool stopped_ = false;
};

}  // namespace ExchangeSim
