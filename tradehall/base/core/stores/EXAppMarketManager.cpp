/*
 * Keeps the coin catalogue and fiat rates current and answers lookups from them. fetchMarket
 * starts the work: it requests the market reply, starts the repeating rate fetch and requests the
 * recommended coins. A market reply passes through applyMarketModel, which fills marketVm, saves
 * it to the disk cache, hands the precisions to the host and then signals onMarketPublish. The
 * lookups read what marketVm holds at that moment and send no request. The methods that fetch or
 * apply a reply must run on the main thread.
 */
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

#include <algorithm>
#include <cctype>
#include <unordered_set>

#include "platform/core/AppContext.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "platform/core/Timer.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/stores/CoinDetailsEntity.hpp"
#include "tradehall/base/core/stores/EXAppCache.hpp"

namespace Tradehall {

namespace {

std::string upper(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char matters: toupper is undefined for negative values, which bytes of
    // non-ASCII text can be where char is signed.
    for (auto& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The store's requests show no loading indicator.
std::shared_ptr<NetWorkService<AppAPIEndPoint>> quietService() {
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    service->plugin->needLoading = false;
    return service;
}

}  // namespace

std::shared_ptr<EXAppMarketManager> EXAppMarketManager::shared() {
    return platform::AppContext::current().getShared<EXAppMarketManager>([] {
        auto manager = create();
        // The cached reply goes straight into marketVm and not through applyMarketModel, so
        // start-up does not rewrite the cache, call the host or signal onMarketPublish.
        if (auto cached = EXAppCache::shared().marketModel()) manager->marketVm->setMarketModel(*cached);
        return manager;
    });
}

namespace {

platform::SeamSlot<EXAppMarketHost>& appMarketHostSlot() {
    return platform::SeamSlot<EXAppMarketHost>::current();
}

}  // namespace

EXAppMarketHost& EXAppMarketHost::shared() {
    return appMarketHostSlot().get();
}

std::shared_ptr<EXAppMarketHost> EXAppMarketHost::install(std::shared_ptr<EXAppMarketHost> impl) {
    return appMarketHostSlot().install(std::move(impl));
}

// The fetch methods call weak_from_this(), which yields a usable pointer only when a shared_ptr
// owns the object. A manager built on the stack would have its market and rate replies dropped.
std::shared_ptr<EXAppMarketManager> EXAppMarketManager::create() {
    return std::make_shared<EXAppMarketManager>();
}

EXAppMarketManager::~EXAppMarketManager() {
    // The timer's block holds only a weak pointer, so the manager can be destroyed while the timer
    // is still scheduled; this stops it at once instead of at its next tick.
    if (timer) timer->invalidate();
}

void EXAppMarketManager::fetchMarket() {
    PLATFORM_DCHECK_MAIN_THREAD();
    platform::log(platform::LogLevel::Info, "fetchMarket");
    auto service = quietService();
    std::weak_ptr<EXAppMarketManager> weak = weak_from_this();
    disposeBag.insert(mapModel<EXAppMarketModel>(service->request(AppAPIEndPoint::publicInfoMarket()))
                          .subscribe(
                              [weak](const EXAppMarketModel& reply) {
                                  if (auto self = weak.lock()) self->applyMarketModel(reply);
                              },
                              [weak](const rx::Error&) {
                                  // A failure only raises the flag; the catalogue already in
                                  // marketVm stays usable.
                                  if (auto self = weak.lock()) self->marketFailed.onNext(true);
                              }));
    // The rates and recommended coins are requested without waiting for the market reply, so the
    // replies may arrive in any order.
    startRateTimer();
    fetchRecommend();
}

void EXAppMarketManager::applyMarketModel(const EXAppMarketModel& model) {
    PLATFORM_DCHECK_MAIN_THREAD();
    // This must come first: the cache record and the precision map below are both built from what
    // marketVm holds, not from the argument.
    marketVm->setMarketModel(model);
    EXAppCache::shared().setRecord("appPbmarketCache", marketVm->marketModel);
    EXAppMarketHost::shared().setCoinPrecisionMap(buildCoinPrecisionMap());
    // Sent only when the flag was raised, so subscribers see a recovery and not a repeated false
    // with each good reply.
    if (marketFailed.value()) marketFailed.onNext(false);
    onMarketPublish.onNext(true);
}

void EXAppMarketManager::startRateTimer() {
    PLATFORM_DCHECK_MAIN_THREAD();
    // Each call refreshes the rates at once, but the check below keeps a single timer, so repeated
    // fetchMarket calls do not add up to several fetches a minute.
    fetchRate("");
    if (timer) return;
    std::weak_ptr<EXAppMarketManager> weak = weak_from_this();
    timer = platform::Timer::scheduledTimer(kRateInterval, true, [weak](platform::Timer& t) {
        if (auto self = weak.lock()) {
            self->fetchRate("");
        } else {
            t.invalidate();
        }
    });
}

void EXAppMarketManager::fetchRate(std::string fiat) {
    PLATFORM_DCHECK_MAIN_THREAD();
    // An empty argument means the user's current fiat: the saved choice if there is a text one,
    // otherwise the "lang_coin" of the table in use. If neither exists, the request goes out with
    // an empty fiat.
    if (fiat.empty()) {
        const auto saved = platform::UserDefaults::standard().object(std::string(userFiatSymbol));
        if (saved && saved->string()) {
            fiat = *saved->string();
        } else if (const auto* current = marketVm->currentRateMap.find("lang_coin"); current && current->string()) {
            fiat = *current->string();
        }
    }
    auto service = quietService();
    std::weak_ptr<EXAppMarketManager> weak = weak_from_this();
    disposeBag.insert(mapModel<CoinRateEntity>(service->request(AppAPIEndPoint::publicRate(fiat)))
                          .subscribe([weak, fiat](const CoinRateEntity& reply) {
                              auto self = weak.lock();
                              if (!self) return;
                              // The choice is saved only once its rates have arrived, so a failed
                              // request for a new fiat leaves the earlier choice in place for the
                              // timer's next fetch.
                              if (!fiat.empty()) {
                                  platform::UserDefaults::standard().set(std::string(userFiatSymbol),
                                                                         platform::Value(fiat));
                              }
                              self->marketVm->updateRate(reply.rate, fiat);
                          }));
}

void EXAppMarketManager::fetchRecommend() {
    PLATFORM_DCHECK_MAIN_THREAD();
    auto service = quietService();
    disposeBag.insert(mapModel<EXRecommendCoinModel>(service->request(AppAPIEndPoint::appRecommendCoin()))
                          .subscribe([](const EXRecommendCoinModel& reply) {
                              // An empty reply keeps the list cached earlier instead of wiping it.
                              if (!reply.recommendCoin.empty()) {
                                  EXAppCache::shared().setString("appHotCoinCache", reply.recommendCoin);
                              }
                          }));
}

EXRateInfo EXAppMarketManager::rateInfo(std::string_view coin) const {
    const auto& table = marketVm->currentRateMap;
    // Coin rates share the table with settings such as "lang_logo" and "coin_precision".
    // Upper-casing lets "btc" find "BTC" and keeps a coin name from matching those lower-case
    // keys.
    const auto* value = table.find(upper(coin));
    // A coin the rates leave out has no rate: its worth is unknown, never a zero.
    if (!value) return {"", "", 2};
    EXRateInfo info;
    if (const auto* logo = table.find("lang_logo"); logo && logo->string()) info.sign = *logo->string();
    info.rate = value->toText();
    info.precision = fiatPrecision();
    return info;
}

std::vector<std::shared_ptr<CoinDetailsEntity>> EXAppMarketManager::coinDetailsForSymbols(
    const std::vector<std::string>& symbols) const {
    std::vector<std::shared_ptr<CoinDetailsEntity>> rows;
    rows.reserve(symbols.size());
    for (std::size_t index = 0; index < symbols.size(); ++index) {
        const CoinMapPtr* pair = marketVm->namedPairWithSymbol(symbols[index]);
        if (!pair) continue;
        auto row = CoinDetailsEntity::create();
        row->symbol = (*pair)->symbol;
        row->name = (*pair)->name;
        // When the pair has no precision of its own, the row keeps the default it was created
        // with.
        row->precision = (*pair)->pricePrecision().value_or(row->precision);
        row->volprecision = (*pair)->volumePrecision().value_or(row->volprecision);
        // This is the position in the request, not in the result: for three symbols whose second
        // is unknown, the two rows are numbered 0 and 2.
        row->app_serial_number = static_cast<int>(index);
        row->handleNameAndTags();
        rows.push_back(std::move(row));
    }
    return rows;
}

int EXAppMarketManager::coinShowPrecision(std::string_view coin) const {
    const auto* entry = marketVm->coinNamed(coin);
    if (!entry || !entry->showPrecision) return defaultCoinPrecision;
    return *entry->showPrecision;
}

int EXAppMarketManager::fiatPrecision() const {
    const auto* precision = marketVm->currentRateMap.find("coin_precision");
    if (!precision || !precision->string()) return defaultRate;
    // A precision that is missing, not text or not readable as decimals ends as defaultRate, 2.
    return Swap::decimalsText(*precision->string()).value_or(defaultRate);
}

CoinMapPtr EXAppMarketManager::pairForCoin(std::string_view coin) const {
    // With no BTC pair in the catalogue this makes a fresh default pair, so callers can
    // dereference the result without a null check.
    auto fallback = [&] {
        const auto& btc = marketVm->btcUsdtPair();
        return btc ? btc : std::make_shared<CoinMapEntity>();
    };
    // USDT skips the search by base coin and takes the fallback pair directly. The comparison is
    // exact, so "usdt" would go through the search.
    if (coin == "USDT") return fallback();
    if (const auto* pair = marketVm->pairWithBase(coin)) return *pair;
    return fallback();
}

CoinListList EXAppMarketManager::chainsForCoin(std::string_view coin, EXAssetToolBarAction action) const {
    const CoinListList* chains = nullptr;
    for (const auto& [name, entries] : marketVm->followCoinDict) {
        if (equalIgnoringCase(name, coin)) {
            chains = &entries;
            break;
        }
    }
    if (!chains) return {};
    // Read once, after the coin is found, and applied to the whole list. Unless the switch is
    // exactly "1", OMNI chains are left out for every action, before the deposit and withdrawal
    // checks.
    const bool omniOpen = EXAppMarketHost::shared().usdtOpenOmni() == "1";
    CoinListList out;
    for (const auto& chain : *chains) {
        if (!omniOpen && upper(chain->mainChainName) == "OMNI") continue;
        // Only the exact text "1" counts as open; an empty or other value closes the chain for
        // this action.
        if (action == EXAssetToolBarAction::recharge && chain->depositOpen != "1") continue;
        if (action == EXAssetToolBarAction::withdraw && chain->withdrawOpen != "1") continue;
        out.push_back(chain);
    }
    return out;
}

// Tries each rate table in turn and returns the first whose lang_coin equals fiat exactly. With no
// match the default record comes back, which says "USD" and "$", so compare lang_coin when the
// difference matters.
EXCurrencyModel EXAppMarketManager::currencyModel(std::string_view fiat) const {
    for (const auto& [key, table] : marketVm->appCoinRate) {
        auto model = makeRecord<EXCurrencyModel>(table);
        if (model && model->lang_coin == fiat) return *model;
    }
    return EXCurrencyModel{};
}

CoinListList EXAppMarketManager::allCoins() const {
    const auto& follow = marketVm->followCoinList;
    if (follow.empty()) return marketVm->coinList;
    // Holds views into the names owned by the catalogue's records, so it must not outlive them; it
    // is used only inside this call.
    std::unordered_set<std::string_view> chained;
    for (const auto& c : follow) chained.insert(c->name);
    CoinListList out;
    for (const auto& c : marketVm->coinList) {
        if (!chained.contains(c->name)) out.push_back(c);
    }
    // Entries from followCoinList replace the plain entry of the same name and go last. With BTC,
    // USDT, ETH in coinList and two USDT entries in followCoinList, the result is BTC, ETH, USDT,
    // USDT.
    out.insert(out.end(), follow.begin(), follow.end());
    return out;
}

std::map<std::string, int> EXAppMarketManager::buildCoinPrecisionMap() const {
    std::map<std::string, int> out;
    for (const auto* list : {&marketVm->coinList, &marketVm->followCoinList}) {
        for (const auto& coin : *list) {
            if (auto p = Swap::decimalsText(coin->showPrecision)) {
                // The last entry of a name decides, and followCoinList is read second. A coin read
                // as 4 and later as 6 ends at 6; if the later text is unreadable, the coin leaves
                // the map.
                out[coin->name] = *p;
            } else {
                out.erase(coin->name);
            }
        }
    }
    return out;
}

CoinListEntity EXAppMarketManager::coinRecord(std::string_view name) const {
    const auto* entry = marketVm->coinNamed(name);
    // Returns a copy, so changing the result does not touch the catalogue.
    return entry ? *entry->coin : CoinListEntity{};
}

CoinListEntity marketEntity(const CoinMapEntity& pair) {
    // Going through shared() means the first call may build the manager from the disk cache.
    return EXAppMarketManager::shared()->coinRecord(pair.marketName);
}

CoinListEntity coinListEntity(const CoinMapEntity& pair) {
    return EXAppMarketManager::shared()->coinRecord(pair.coinName);
}

EXRecommendCoinModel EXRecommendCoinModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXRecommendCoinModel>(d).value_or(EXRecommendCoinModel{});
}

}  // namespace Tradehall
