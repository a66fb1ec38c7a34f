#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "libs/rx/BehaviorSubject.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/core/Seam.hpp"
#include "tradehall/base/core/models/EXAppMarketModel.hpp"
#include "tradehall/base/core/models/EXAssetToolBarAction.hpp"

namespace platform {
class Timer;
}

namespace Tradehall {

struct EXHomeTicker;
class CoinDetailsEntity;

// One fiat rate table as a record.
struct EXCurrencyModel : EXBaseModel {
    std::string lang_coin = "USD";
    std::string lang_logo = "$";
    std::string coin_precision = "4";
    std::string coin_fiat_precision = "2";
};
BOOST_DESCRIBE_STRUCT(EXCurrencyModel, (EXBaseModel), (lang_coin, lang_logo, coin_precision, coin_fiat_precision))

// The recommended coins: symbols joined with ",".
struct EXRecommendCoinModel : EXBaseModel {
    std::string recommendCoin;

    static EXRecommendCoinModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXRecommendCoinModel, (EXBaseModel), (recommendCoin))

// The sign, the rate of one unit and the display precision of a fiat value.
struct EXRateInfo {
    std::string sign;
    std::string rate;
    int precision = 2;
};

// What the market store asks of features above it, handed in by the program.
class EXAppMarketHost {
public:
    virtual ~EXAppMarketHost() = default;
    // The contract framework's coin display precisions, replaced per reply.
    virtual void setCoinPrecisionMap(const std::map<std::string, int>& precisions) = 0;
    // The configuration's "usdt_open_omni" switch.
    virtual std::string usdtOpenOmni() = 0;

    // The implementation handed in; a call before one is stops the program.
    static EXAppMarketHost& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<EXAppMarketHost> install(std::shared_ptr<EXAppMarketHost> impl);
};

using ScopedAppMarketHost = platform::ScopedSeam<EXAppMarketHost>;

// The market store: owns the catalogue, loads it from the disk cache, fetches
// the market reply, the rate tables (now and every minute) and the
// recommended coins, and answers the lookups features share.
class EXAppMarketManager : public std::enable_shared_from_this<EXAppMarketManager> {
public:
    static constexpr int defaultCoinPrecision = 8;
    static constexpr int defaultRate = 2;
    static constexpr int defaultFiatRate = 2;
    static constexpr std::string_view userFiatSymbol = "userFiatSymbol";
    static constexpr double kRateInterval = 60.0;

    // Made on first use from the disk cache's market reply; never sends a
    // request by itself.
    static std::shared_ptr<EXAppMarketManager> shared();

    static std::shared_ptr<EXAppMarketManager> create();
    ~EXAppMarketManager();

    rx::DisposeBag disposeBag;
    std::shared_ptr<EXAppMarketVM> marketVm = EXAppMarketVM::create();
    rx::BehaviorSubject<bool> onMarketPublish{false};
    // True once the latest market request failed or its reply was refused,
    // false again once a reply is taken.
    rx::BehaviorSubject<bool> marketFailed{false};
    std::vector<std::shared_ptr<EXHomeTicker>> recommendCoins;
    std::shared_ptr<platform::Timer> timer;

    void fetchMarket();
    void startRateTimer();
    void fetchRate(std::string fiat);
    void fetchRecommend();
    void applyMarketModel(const EXAppMarketModel& model);

    EXRateInfo rateInfo(std::string_view coin) const;
    int coinShowPrecision(std::string_view coin) const;
    int fiatPrecision() const;
    // Never absent: the "BTC/USDT" pair, or a default pair, when no pair fits.
    CoinMapPtr pairForCoin(std::string_view coin) const;
    // The chains open for a deposit or a withdrawal; other actions filter none.
    CoinListList chainsForCoin(std::string_view coin, EXAssetToolBarAction action) const;
    EXCurrencyModel currencyModel(std::string_view fiat) const;
    CoinListList allCoins() const;
    std::map<std::string, int> buildCoinPrecisionMap() const;
    // A laid-out row for each symbol the catalogue names (ignoring case), in
    // the given order, numbered by its place in that order; others are skipped.
    std::vector<std::shared_ptr<CoinDetailsEntity>> coinDetailsForSymbols(
        const std::vector<std::string>& symbols) const;
    // The first coin record of this name in the coin lists, a default one when none.
    CoinListEntity coinRecord(std::string_view name) const;
};

}  // namespace Tradehall
