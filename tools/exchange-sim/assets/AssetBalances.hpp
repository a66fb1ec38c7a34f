#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "exchange-sim/ledger/ContractBalances.hpp"
#include "exchange-sim/ledger/Ledger.hpp"

namespace ExchangeSim {

class AccountEndpoints;
class ApiEndpoints;
class Catalogue;
class MarketValues;
class Server;
class SpotExchange;
struct Request;

// The kinds of account money sits in.
enum class AssetAccount { spot, otc, contract, margin };

// Moving money between a user's accounts and to another user. `token` is the
// request's login token; amounts are decimal text above 0. Every move takes
// out first and pays in only what was taken out, so money is never made.
class AssetLedger {
public:
    virtual ~AssetLedger() = default;

    // What can be moved out of an account now ("0" for an unknown one). A
    // margin account is one pair's: `pair` names it ("btcusdt").
    virtual std::string available(const std::string& token, AssetAccount account, const std::string& coin,
                                  const std::string& pair = {}) = 0;
    // False, and nothing moved, when the amount is no number above 0 or more
    // than the source holds, or the coin is not one of the margin pair's.
    virtual bool move(const std::string& token, AssetAccount from, AssetAccount to, const std::string& coin,
                      const std::string& amount, const std::string& pair = {}) = 0;
    // From the user's spot account to another account's (its e-mail address
    // or phone number); false when refused as above.
    virtual bool moveToUser(const std::string& token, const std::string& recipient, const std::string& coin,
                            const std::string& amount) = 0;
    // Out of the user's spot account to outside the exchange; false when refused as above.
    virtual bool sendOut(const std::string& token, const std::string& coin, const std::string& amount) = 0;
    // The spot account a request's token acts for.
    virtual std::string accountOf(const std::string& token) = 0;
};

// The assets' model: spot, OTC and margin balances and the summary of all
// accounts valued in BTC, which `AssetRoutes` answers requests with. Every account is the ledger's: the spot ones the
// spot exchange opens, the contract ones the contract exchange's; the OTC and margin accounts are opened here. Values
// convert through the catalogue's USD rates.
class AssetBalances : public AssetLedger, public std::enable_shared_from_this<AssetBalances> {
public:
    // What a new OTC account holds, and the new margin account of the pair below.
    static constexpr std::string_view kStartingOtcUsdt = "2000";
    static constexpr std::string_view kStartingMarginBase = "0.5";
    static constexpr std::string_view kStartingMarginQuote = "2000";
    static constexpr std::string_view kMarginPair = "btcusdt";
    // The unit of every total.
    static constexpr std::string_view kValuationCoin = "BTC";

    static std::shared_ptr<AssetBalances> install(Server& server, ApiEndpoints& api, const Catalogue& catalogue,
                                                  std::shared_ptr<SpotExchange> spot,
                                                  std::shared_ptr<ContractBalances> contract,
                                                  std::shared_ptr<AccountEndpoints> accounts);

    using Decimal = Keelbase::Decimal;
    // Each account's holdings, every value in the valuation coin.
    struct SpotCoin {
        std::string coin;
        Decimal available;
        Decimal locked;
        Decimal availableValue;
        Decimal value;  // of all of it
        int sort = 0;   // the stable coin and BTC first, as exchanges list them
    };
    struct SpotAccount {
        std::vector<SpotCoin> coins;  // by coin
        Decimal total;
    };
    struct OtcCoin {
        std::string coin;
        Decimal amount;
        Decimal value;
    };
    struct OtcAccount {
        std::vector<OtcCoin> coins;
        Decimal total;
    };
    struct MarginPair {
        std::string symbol;
        std::string base;
        std::string quote;
        Decimal baseAmount;
        Decimal quoteAmount;
        Decimal value;
    };
    struct MarginAccount {
        std::vector<MarginPair> pairs;
        Decimal total;
    };
    struct Summary {
        Decimal total;    // of every account
        Decimal futures;  // of the contract accounts
    };
    // Reading opens a new user's OTC and margin accounts with their starting money.
    SpotAccount spot(const std::string& token);
    OtcAccount otc(const std::string& token);
    MarginAccount margin(const std::string& token);
    Summary summary(const std::string& token);
    // An amount of a coin valued in BTC, cut to 8 decimals ("0" for a coin without a rate).
    std::string valueInBtc(const std::string& coin, const std::string& amount) const;
    // Values at the market's prices of the moment from now on; the
    // catalogue's prices until then.
    void valueAt(std::shared_ptr<const MarketValues> market);

    std::string available(const std::string& token, AssetAccount account, const std::string& coin,
                          const std::string& pair = {}) override;
    bool move(const std::string& token, AssetAccount from, AssetAccount to, const std::string& coin,
              const std::string& amount, const std::string& pair = {}) override;
    bool moveToUser(const std::string& token, const std::string& recipient, const std::string& coin,
                    const std::string& amount) override;
    bool sendOut(const std::string& token, const std::string& coin, const std::string& amount) override;
    std::string accountOf(const std::string& token) override;

    // Margin pairs by symbol: their base and quote coins.
    using MarginPairs = std::map<std::string, std::pair<std::string, std::string>>;
    AssetBalances(std::map<std::string, std::string> usdRates, MarginPairs marginPairs,
                  std::shared_ptr<SpotExchange> spot, std::shared_ptr<ContractBalances> contract,
                  std::shared_ptr<AccountEndpoints> accounts);

private:
    // The ledger account of a user's account; none where the kind does not take the coin.
    std::optional<Ledger::AccountId> ledgerAccount(const std::string& token, AssetAccount account,
                                                   const std::string& coin, const std::string& pair);
    // Opens a user's OTC and margin accounts with what new ones hold.
    void open(const std::string& account);
    Keelbase::Decimal worth(const std::string& coin, const Keelbase::Decimal& amount) const;

    std::mutex mutex_;
    std::map<std::string, std::string> usdRates_;  // coin -> USD price text
    std::shared_ptr<const MarketValues> market_;
    MarginPairs marginPairs_;  // the pairs open for margin trading
    std::shared_ptr<SpotExchange> spot_;
    std::shared_ptr<ContractBalances> contract_;
    std::weak_ptr<AccountEndpoints> accounts_;
    std::shared_ptr<Ledger> ledger_;
    std::set<std::string> opened_;  // accounts whose OTC and margin accounts are open
};

}  // namespace ExchangeSim
