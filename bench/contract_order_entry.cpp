// The order form's figures on one keystroke, beside their floor, in one run:
// both opening orders with their capacities, tier caps and value limits, the
// available balance and the reference price, with 200 positions and 500
// orders held in the contract, for market, limit and plan orders in coin and
// contract units. The floor calls the same formulas on inputs prepared
// beforehand (no stores, settings or reply records read). Each keystroke is
// also reported as a share of a 16.7 ms frame, and its ratio to the floor.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/formula/EXContractsOpenModel.hpp"
#include "swap/formula/EXFormula.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXSwapPersonInfo.hpp"
#include "swap/orderentry/EXSwapMarkOrderViewModel.hpp"

namespace {

using namespace Swap;
using Kind = EXSwapMarketOrderType::Kind;

// Times the order form's full recalculation for one changed size text against a hand-written chain
// of the same formulas. A single Setup fills the process-wide stores once; the form reads them
// through its view model, while Floor takes the contract, account and balance texts directly. Each
// benchmark gets the unit and the order type as its two arguments, and must build the Setup before
// a Floor and write the unit setting before the loop. The form's benchmark also times the floor
// after its own loop, which is where the ratio comes from.
constexpr double kFrameBudgetMs = 16.7;
constexpr std::int64_t kId = 1;
constexpr int kPositions = 200;
constexpr int kOrders = 500;

// Its constructor appends to the shared person's position list, so a second Setup in the same
// process would double the positions and the form's sums would no longer match the floor's. Make
// it only through setup().
struct Setup {
    Setup() {
        const auto dir = std::filesystem::temp_directory_path() / "tradehall-bench-contract-order-entry";
        std::filesystem::create_directories(dir);
        platform::Folders::setDataDirectory(dir);
        platform::UserDefaults::resetStandard();
        Keelbase::LanguageHandler::setPhoneLanguage("en_US");
        EXLanguageTools::shareInstance().initUserLanguage();

        EXContractsModel btc;
        btc.instrument_id = kId;
        btc.face_value = "0.001";
        btc.marginRate = "1";
        btc.contractSide = "1";
        btc.marginCoin = "USDT";
        btc.base = "BTC";
        btc.base_coin = "BTC";
        btc.quote_coin = "USDT";
        btc.coinResultVo.symbolPricePrecision = "1";
        btc.coinResultVo.marginCoinPrecision = "4";
        btc.coinResultVo.minOrderMoney = "0.01";
        btc.coinResultVo.minOrderVolume = "1";
        btc.coinResultVo.maxLimitVolume = "100000";
        btc.afterFill();
        // Floor looks up the "20" entry with at(), and both sides of the benchmark use leverage
        // 20, so that key has to stay.
        btc.leverAndMaxValueDic = {{"10", "5000000"}, {"20", "2000000"}, {"50", "500000"}};
        EXSwapPublicInfo::shared().setSwapInfo({btc});
        // Twenty equal levels on each side. Floor::run repeats 61234.5 and 61235.5 as literals, so
        // a change here has to be made there too.
        EXSwapPublicInfo::shared().setOrderBookBids(std::vector<EXOrderBookModel>(20, level("61234.5")));
        EXSwapPublicInfo::shared().setOrderBookAsks(std::vector<EXOrderBookModel>(20, level("61235.5")));

        auto& person = EXSwapPersonInfo::shared();
        EXCItemCoinModel account;
        account.coin_code = "USDT";
        account.canUseAmount = "12345.678901";
        person.swapAssetDict["USDT"] = account;
        for (int i = 0; i < kPositions; ++i) {
            // The balances run from 1000.125 to 1199.125 and add up to 219925.
            const std::string balance = std::to_string(1000 + i) + ".125";
            person.positionDict[kId].push_back(
                platform::ValueObject{{"contractId", platform::Value(static_cast<long long>(kId))},
                                      {"id", platform::Value(100 + i)},
                                      {"orderSide", platform::Value(i % 2 ? "SELL" : "BUY")},
                                      {"canCloseVolume", platform::Value(std::to_string(10 + i))},
                                      {"positionBalance", platform::Value(balance)},
                                      {"positionVolume", platform::Value(std::to_string(10 + i))},
                                      {"holdAmount", platform::Value("12.5")},
                                      {"openAvgPrice", platform::Value("61000.5")}});
            balanceTexts.push_back(balance);
        }
        Swap::EXSwapPersonInfo::Records orders;
        for (int i = 0; i < kOrders; ++i) {
            // Even orders open and odd ones close, which gives 250 of each.
            const bool opening = i % 2 == 0;
            const std::string balance = std::to_string(200 + i) + ".5";
            orders.push_back(
                platform::ValueObject{{"id", platform::Value(5000 + i)},
                                      {"open", platform::Value(opening ? "OPEN" : "CLOSE")},
                                      {"orderBalance", platform::Value(balance)},
                                      {"price", platform::Value("61000")},
                                      {"volume", platform::Value("3")},
                                      {"side", platform::Value(i % 3 ? "BUY" : "SELL")}});
            // Only opening orders count towards the value already held: 200.5, 202.5 and so on up
            // to 698.5, 112375 in all. The closing ones stay in the store as records the form has
            // to deal with.
            if (opening) balanceTexts.push_back(balance);
        }
        person.swapOrderDict.set(kId, std::move(orders));
        // Views of the balances, made once the texts no longer move.
        for (int i = 0; i < kPositions; ++i) positionBalances.push_back(balanceTexts[static_cast<std::size_t>(i)]);
        // The first kPositions texts belong to positions and the rest to opening orders, so this
        // split relies on the two loops above filling balanceTexts in that order.
        for (std::size_t i = kPositions; i < balanceTexts.size(); ++i) orderBalances.push_back(balanceTexts[i]);
        item.instrument_id = kId;
        item.last_px = "61235.0";
        item.index_px = "61234.8";
    }
    static EXOrderBookModel level(const char* px) {
        EXOrderBookModel l;
        l.px = px;
        l.qty = "1.5";
        return l;
    }

    EXSwapItemModel item;
    // Owns the characters that both view lists point into. Short strings keep their characters
    // inside the string object, so growing this vector, or copying a Setup and dropping the
    // source, would leave the views dangling.
    std::vector<std::string> balanceTexts;
    std::vector<std::string_view> positionBalances;
    std::vector<std::string_view> orderBalances;
};
// Built on the first call and kept until the program ends, so the cost of filling the stores falls
// outside the timed loops as long as a benchmark calls this before its loop.
const Setup& setup() {
    static const Setup instance;
    return instance;
}

struct Keystroke {
    EXSwapMarketOrderType type;
    const char* typed;  // the size text after the keystroke
};

// The numbers are the second benchmark argument and also index kTypeNames, so the two must keep
// the same order. Any value other than 0 or 1 gives a plan order.
Keystroke keystroke(int type) {
    if (type == 0) return {{Kind::market}, "1500.25"};
    if (type == 1) return {{Kind::limited}, "1.25"};
    return {EXSwapMarketOrderType::planOrder(false), "1.25"};
}

const char* kTypeNames[] = {"market", "limit", "plan"};

// The floor: the same formulas on prepared texts, the contract, account and
// balances in hand and the unit known.
struct Floor {
    const EXContractsModel& contract = *EXSwapPublicInfo::shared().contract(kId);
    const EXCItemCoinModel& account = EXSwapPersonInfo::shared().swapAssetDict.at("USDT");
    // Members are initialised in order, so this call comes too late to fill the stores for the two
    // lookups above. setup() must have run before a Floor is made, as both benchmarks see to.
    const Setup& s = setup();
    bool coin = false;

    // In coin units the amount is only cut to the contract's volume precision; otherwise it is
    // turned into whole contracts.
    std::string capacity(const std::string& amount) const {
        if (coin) return toVolumePrecision(amount, kId, false);
        return EXFormula::wholeContracts(amount, &contract);
    }

    // Works out both opening sides, as the form does for one keystroke. The state pointer serves
    // only as a flag: when it is null the results are not handed to DoNotOptimize, and the
    // compiler may then drop work.
    void run(const Keystroke& k, benchmark::State* keep) const {
        // One sum serves both sides: 219925 from the positions plus 112375 from the opening orders
        // is 332300.
        const std::string held =
            bigAdd(EXFormula::sumValues(s.positionBalances), EXFormula::sumValues(s.orderBalances), 12, false);
        const std::string middle = EXFormula::middlePrice({"61234.5", s.item.last_px, "61235.5"}, contract.pxDecimals);
        for (BTContractOrderWay side : {BTContractOrderWay::buy_OpenLong, BTContractOrderWay::sell_OpenShort}) {
            EXContractOrderModel order;
            order.side = side;
            order.leverage = "20";
            order.instrument_id = kId;
            if (k.type.kind == Kind::market) {
                order.category = BTContractOrderCategory::market;
                order.qty = marketPriceVolPrecision(k.typed, kId);
                order.px = middle;
            } else {
                order.qty = coin ? EXFormula::wholeContracts(k.typed, &contract) : exs_decimalString(k.typed, 0);
                order.category =
                    k.type.kind == Kind::planOrder ? BTContractOrderCategory::plan : BTContractOrderCategory::normal;
                // The same price text that runForm passes for limit and plan orders; if the two
                // differ, the ratio compares different work.
                order.px = "61200.5";
                order.exec_px = order.px;
            }
            EXContractsOpenModel open(order, contract, account);
            // What is left of the value limit at this leverage: 2000000 - 332300 = 1667700.
            const std::string tier = bigSub(contract.leverAndMaxValueDic.at("20"), held, 12, false);
            const std::string tierAmount = EXFormula::levelCapAmount(tier, order.px, contract);
            std::string quantity =
                capacity(side == BTContractOrderWay::buy_OpenLong ? open.maxOpenLong : open.maxOpenShort);
            const std::string cap =
                coin ? toVolumePrecision(tierAmount, kId, true) : EXFormula::wholeContracts(tierAmount, &contract);
            // The smaller of the two wins: what the account can open and what the tier still
            // allows. The value below is capped in the same way, against the tier itself.
            if (greaterThan(quantity, cap)) quantity = cap;
            std::string value = open.maxOpenValue;
            if (greaterThan(value, tier)) value = tier;
            if (keep) {
                benchmark::DoNotOptimize(quantity);
                benchmark::DoNotOptimize(value);
                benchmark::DoNotOptimize(open.freezAssets);
            }
        }
        std::string available = toValuePrecision(account.canUseAmount, kId, true);
        if (keep) benchmark::DoNotOptimize(available);
    }
};

// A market order has no price of its own, so it passes nullopt where limit and plan orders pass
// 61200.5. The results are read back from the view model and kept, so the reads are part of the
// measured keystroke.
void runForm(EXSwapMarkOrderViewModel& vm, const Keystroke& k) {
    const std::optional<std::string> px =
        k.type.kind == Kind::market ? std::nullopt : std::optional<std::string>("61200.5");
    vm.loadOpenOrder(px, px, EXOpponentPriceType::none, std::string(k.typed), std::string(k.typed), "", px, k.type,
                     EXSwapMarketOrderPriceType::limitPrice, EXSwapPlanOrderPriceType::limitPlan, 0,
                     EXOpenOrderType::qty);
    benchmark::DoNotOptimize(vm.canUseAmount());
    benchmark::DoNotOptimize(vm.canOpenMore);
}

// The setting is shared by the whole process and outlives the benchmark that wrote it, so each
// benchmark writes it again before its loop. Floor::coin must be given the same value.
void setUnit(bool coin) {
    platform::UserDefaults::standard().setBool("EXS_UNIT_VOL", coin);
}

void BM_FloorFormulas(benchmark::State& state) {
    setup();
    const bool coin = state.range(0) != 0;
    setUnit(coin);
    Floor floor;
    floor.coin = coin;
    const Keystroke k = keystroke(static_cast<int>(state.range(1)));
    for (auto _ : state) floor.run(k, &state);
    state.SetLabel(std::string(coin ? "coin " : "contracts ") + kTypeNames[state.range(1)]);
}

void BM_FormKeystroke(benchmark::State& state) {
    const Setup& s = setup();
    const bool coin = state.range(0) != 0;
    setUnit(coin);
    // One view model serves all iterations, so the time is that of typing into a form that already
    // exists, without the cost of making it.
    EXSwapMarkOrderViewModel vm;
    vm.itemModel = s.item;
    vm.leverage = "20";
    const Keystroke k = keystroke(static_cast<int>(state.range(1)));
    // The library's own timing is not available inside the function, so the loop is clocked a
    // second time here to work out the counters.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) runForm(vm, k);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    // Without a completed iteration the division below would be by zero.
    if (state.iterations() == 0) return;
    const double perKeystroke = spent.count() / static_cast<double>(state.iterations());
    // A keystroke of 0.167 ms gives 0.01, one hundredth of a frame.
    state.counters["frame_share"] = perKeystroke / kFrameBudgetMs;

    // The floor of the same keystroke, timed here too so the ratio comes
    // from one run.
    Floor floor;
    floor.coin = coin;
    // The floor is averaged over 200 calls to smooth out clock noise. It runs after the benchmark
    // loop has ended, so it does not add to the reported time.
    const int rounds = 200;
    const auto floorStart = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) floor.run(k, &state);
    const std::chrono::duration<double, std::milli> floorSpent = std::chrono::steady_clock::now() - floorStart;
    state.counters["vs_floor"] = perKeystroke / (floorSpent.count() / rounds);
    state.SetLabel(std::string(coin ? "coin " : "contracts ") + kTypeNames[state.range(1)]);
}

// Six runs per benchmark, each unit with each order type. The order of the arguments must match
// range(0) for the unit and range(1) for the type.
void units(benchmark::internal::Benchmark* b) {
    for (int coin : {0, 1})
        for (int type : {0, 1, 2}) b->Args({coin, type});
}

BENCHMARK(BM_FloorFormulas)->Apply(units)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FormKeystroke)->Apply(units)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
