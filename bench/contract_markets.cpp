// The contract lists' hot paths, each beside the bare work of the same thing:
// (a) a flush of 300 buffered ticker channels into the 300 rows of a market
// page, re-binding the rows on screen, beside writing the 300 prices into a
// vector by index and making the texts the rows on screen show of them, in
// whole numbers (also as a share of a 16.7 ms frame); (b) sorting 500 rows
// by their decimal texts beside sorting the same keys parsed beforehand;
// (c) one drawer search keystroke over 500 rows beside a case-insensitive
// substring scan of names lowered beforehand, keeping the matches' indices and
// writing the texts of the rows a screen holds. The rows hold the fiat rates a
// logged-in program holds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/ScratchFolder.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/Value.hpp"
#include "swap/core/EXCOMarketService.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/formula/EXSwapItemFormats.hpp"
#include "swap/markets/EXCOMarketSortType.hpp"
#include "swap/markets/EXCoMarketListVc.hpp"
#include "swap/markets/EXDrawLsitVC.hpp"
#include "swap/markets/EXSHomePageTC.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"

namespace {

constexpr int kFlushRows = 300;
constexpr int kSortRows = 500;
constexpr int kSearchRows = 500;
constexpr double kFrameMicroseconds = 16700;

std::string marketSymbol(int i) {
    return "c" + std::to_string(i) + "usdt";
}

std::string marketPrice(int i, int round) {
    return std::to_string(100 + (i * 37 + round * 11) % 900) + "." + std::to_string(1000 + (i * 7 + round) % 9000);
}

std::string marketChange(int i, int round) {
    const int basis = (i * 13 + round * 7) % 2000 - 1000;
    return (basis < 0 ? "-0." : "0.") + std::to_string(1000 + std::abs(basis)).substr(1);
}

Swap::EXSwapItemModel marketRow(int i) {
    Swap::EXSwapItemModel row;
    row.instrument_id = i + 1;
    row.symbol = "C" + std::to_string(i) + "-USDT";
    return row;
}

// Contracts stored as the framework's start stores them.
void storeContracts(int count) {
    std::vector<Swap::EXContractsModel> contracts;
    std::vector<Swap::EXSwapItemModel> tickers;
    for (int i = 0; i < count; ++i) {
        Swap::EXContractsModel contract;
        contract.instrument_id = i + 1;
        contract.symbol = "C" + std::to_string(i) + "-USDT";
        contract.subSymbol = "e_" + marketSymbol(i);
        contract.face_value = "0.001";
        contract.base_coin = "C" + std::to_string(i);
        contract.area = Swap::BTContract_Block_Type::CONTRACT_BLOCK_USDT;
        contract.sort = i;
        contracts.push_back(contract);
        tickers.push_back(marketRow(i));
    }
    Swap::EXSwapPublicInfo::shared().setSwapInfo(contracts);
    Swap::EXSwapPublicInfo::shared().setMarketTickers(tickers);
}

// The fiat money and rate list a logged-in program holds, so that each row
// shows its price in fiat money as the program's rows do.
void storeFiatRates() {
    auto& config = Swap::EXSwapPrivateConfig::shared();
    config.fiatCoinSymbol = "USD";
    config.coinInfo = {"$", "1", 2};
    const auto rates = platform::json::parse(
        R"({"symbolRateList":[{"coinSymbol":"BTC","rate":"61234.50"},{"coinSymbol":"ETH","rate":"3012.25"},)"
        R"({"coinSymbol":"USDT","rate":"1"},{"quoteSymbol":"USD","rate":"1.0002"}],"usdtToUsdRate":"0.9998"})");
    Swap::EXSwapPublicInfo::shared().symboRate = Swap::EXSymboRateList::fromDictionary(*rates->object());
}

// The review of every contract the stream hands a running program: a row
// bound before its first ticker shows the review's figures.
void storeReview(int count) {
    platform::ValueObject review;
    for (int i = 0; i < count; ++i)
        review.set("e_" + marketSymbol(i), platform::ValueObject{{"close", marketPrice(i, 7)},
                                                                 {"rose", marketChange(i, 7)},
                                                                 {"vol", std::to_string(180000 + i)},
                                                                 {"high", marketPrice(i, 9)},
                                                                 {"low", marketPrice(i, 3)}});
    Swap::EXContractMarketReqVm::shared()->rx_wsReviewData.accept(review);
}

void setUpRun() {
    static bool done = [] {
        platform::RunLoop::adoptCurrentThread();
        platform::Folders::setDataDirectory(benchsupport::scratchFolder("contract-markets"));
        if (const char* resources = std::getenv("TRADEHALL_RESOURCES")) platform::Bundle::setMainPath(resources);
        storeContracts(kSearchRows);
        storeFiatRates();
        storeReview(kSearchRows);
        return true;
    }();
    (void)done;
}

Swap::EXCOTickerModel marketTicker(int i, int round) {
    Swap::EXCOTickerModel ticker;
    ticker.close = marketPrice(i, round);
    ticker.rose = marketChange(i, round);
    ticker.vol = std::to_string(250000 + i * 10 + round);
    return ticker;
}

struct FlushScene {
    std::shared_ptr<Swap::EXCoMarketListVc> page;
    std::vector<std::vector<std::pair<std::string, Swap::EXCOTickerModel>>> rounds;
};

FlushScene& flushScene() {
    static FlushScene* scene = [] {
        setUpRun();
        auto* s = new FlushScene;
        std::vector<Swap::EXSwapItemModel> rows;
        for (int i = 0; i < kFlushRows; ++i) rows.push_back(marketRow(i));
        s->page = Swap::EXCoMarketListVc::create();
        s->page->setRowDatas(rows);
        // A screen's worth of rows: the header and 12 rows of 56 points.
        s->page->view()->setFrame({0, 0, 375, 37 + 12 * 56});
        s->page->view()->layoutIfNeeded();
        s->page->marketListTable()->reloadData();
        s->page->marketListTable()->layoutIfNeeded();
        s->page->subIdxPaths = s->page->marketListTable()->indexPathsForVisibleRows();
        for (int round = 0; round < 2; ++round) {
            auto& tickers = s->rounds.emplace_back();
            for (int i = 0; i < kFlushRows; ++i)
                tickers.emplace_back("market_e_" + marketSymbol(i) + "_ticker", marketTicker(i, round));
        }
        return s;
    }();
    return *scene;
}

void BM_ContractListFlushOf300Channels(benchmark::State& state) {
    auto& scene = flushScene();
    auto& page = *scene.page;
    std::size_t round = 0;
    for (auto _ : state) {
        for (const auto& [channel, ticker] : scene.rounds[round]) page.webSocketUpdateContractTicker(ticker, channel);
        page.handleReceiver();
        round ^= 1;
    }
    if (page.subIdxPaths.size() < 10) state.SkipWithError("the page shows fewer rows than a screen");
    const auto shown =
        std::dynamic_pointer_cast<Swap::EXSHomePageTC>(page.marketListTable()->cellForRowAtIndexPath({0, 0}));
    if (!shown || shown->rmbLabel->text().empty()) state.SkipWithError("the rows show no price in fiat money");
    // An off-screen row's model holds the last pass's ticker once read.
    if (page.rowDatas().back().last_px != scene.rounds[round ^ 1].back().second.close)
        state.SkipWithError("the flush did not reach the rows off screen");
    state.counters["visible_rows"] = static_cast<double>(page.subIdxPaths.size());
    // The flush's time as a share of one 16.7 ms frame, in percent.
    state.counters["frame_pct"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrameMicroseconds * 1e-6 / 100,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A plain decimal text as whole digits and the count of its decimals.
struct PlainFigure {
    std::uint64_t digits = 0;
    int places = 0;
    bool negative = false;
};

PlainFigure plainFigure(std::string_view text) {
    PlainFigure figure;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') figure.negative = true, ++i;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] == '.') {
            point = true;
            continue;
        }
        figure.digits = figure.digits * 10 + static_cast<unsigned>(text[i] - '0');
        figure.places += point;
    }
    return figure;
}

constexpr std::uint64_t kPowers[] = {1,
                                     10,
                                     100,
                                     1000,
                                     10000,
                                     100000,
                                     1000000,
                                     10000000,
                                     100000000,
                                     1000000000,
                                     10000000000,
                                     100000000000,
                                     1000000000000,
                                     10000000000000,
                                     100000000000000,
                                     1000000000000000,
                                     10000000000000000};

// Writes `units` with `places` decimals at `out`, trailing zeros of the
// decimals dropped unless `keepZeros`; the end.
char* writeUnits(char* out, std::uint64_t units, int places, bool keepZeros = false) {
    char digits[24];
    int n = 0;
    do digits[n++] = static_cast<char>('0' + units % 10), units /= 10;
    while (units != 0 || n <= places);
    while (n > places) *out++ = digits[--n];
    if (places > 0) *out++ = '.';
    while (n > 0) *out++ = digits[--n];
    if (!keepZeros && places > 0) {
        while (out[-1] == '0') --out;
        if (out[-1] == '.') --out;
    }
    return out;
}

// What a row on screen shows of its ticker, made the plain way.
struct RowTexts {
    std::string price, change, volume, fiat;
    int direction = 0;
};

void writeRowTexts(RowTexts& row, const Swap::EXCOTickerModel& ticker, const PlainFigure& face, const PlainFigure& rate,
                   std::string_view lead, std::string_view caption, std::string_view coin) {
    char buffer[64];
    row.price = ticker.close;
    // The change in hundredths of a percent, signed.
    const auto rose = plainFigure(ticker.rose);
    const std::uint64_t basis =
        rose.places <= 4 ? rose.digits * kPowers[4 - rose.places] : rose.digits / kPowers[rose.places - 4];
    row.direction = basis == 0 ? 0 : rose.negative ? -1 : 1;
    char* end = buffer;
    if (row.direction != 0) *end++ = rose.negative ? '-' : '+';
    end = writeUnits(end, basis, 2, true);
    *end++ = '%';
    row.change.assign(buffer, end);
    // The volume in coins, in thousands, millions or billions to two decimals.
    const auto quantity = plainFigure(ticker.vol);
    const std::uint64_t coins = quantity.digits * face.digits;
    const int places = quantity.places + face.places;
    end = std::copy(caption.begin(), caption.end(), buffer);
    *end++ = ' ';
    static constexpr std::pair<int, char> kSteps[] = {{9, 'B'}, {6, 'M'}, {3, 'K'}};
    char* figure = end;
    for (const auto& [power, suffix] : kSteps)
        if (coins >= kPowers[places + power]) {
            end = std::min(writeUnits(end, coins / kPowers[places + power - 2], 2), figure + 4);
            if (end[-1] == '.') --end;
            *end++ = suffix;
            break;
        }
    if (end == figure) end = writeUnits(end, coins, places);
    *end++ = ' ';
    end = std::copy(coin.begin(), coin.end(), end);
    row.volume.assign(buffer, end);
    // The price in fiat money, cut to cents.
    const auto price = plainFigure(ticker.close);
    const std::uint64_t cents = price.digits * rate.digits / kPowers[price.places + rate.places - 2];
    end = std::copy(lead.begin(), lead.end(), buffer);
    end = writeUnits(end, cents, 2);
    row.fiat.assign(buffer, end);
}

// Floor: the 300 prices, changes and volumes written into a vector by index,
// and the rows on screen given the texts and colour their new figures show.
void BM_FloorWrite300PricesByIndex(benchmark::State& state) {
    auto& scene = flushScene();
    std::vector<Swap::EXSwapItemModel> rows(kFlushRows);
    const std::size_t screenRows = scene.page->subIdxPaths.size();
    std::vector<RowTexts> screen(screenRows);
    const int colours[] = {-1, 0, 1};
    std::vector<const int*> colour(screenRows);
    // What a pass reads once: the contracts' face value and coins, the fiat rate and sign, the caption.
    const auto& info = Swap::EXSwapPublicInfo::shared();
    const auto& config = Swap::EXSwapPrivateConfig::shared();
    const auto face = plainFigure(info.getSwapInfo(1)->face_value);
    const auto rate = plainFigure(*Swap::EXSwapItemFormats::getCurRate(config.fiatCoinSymbol, info.symboRate));
    const std::string lead = "\u2248" + std::get<0>(config.coinInfo);
    const std::string caption = Swap::EXLanguageTools::getString("common_text_dayVolume");
    std::vector<std::string> coins;
    for (std::size_t r = 0; r < screenRows; ++r)
        coins.push_back(info.getSwapInfo(static_cast<std::int64_t>(r) + 1)->base_coin);
    std::size_t round = 0;
    for (auto _ : state) {
        const auto& tickers = scene.rounds[round];
        for (std::size_t i = 0; i < tickers.size(); ++i) {
            rows[i].last_px = tickers[i].second.close;
            rows[i].change_rate = tickers[i].second.rose;
            rows[i].qty24 = tickers[i].second.vol;
        }
        for (std::size_t r = 0; r < screenRows; ++r) {
            writeRowTexts(screen[r], tickers[r].second, face, rate, lead, caption, coins[r]);
            colour[r] = &colours[screen[r].direction + 1];
        }
        benchmark::DoNotOptimize(rows.data());
        benchmark::DoNotOptimize(screen.data());
        benchmark::DoNotOptimize(colour.data());
        round ^= 1;
    }
    if (screenRows < 10) state.SkipWithError("the floor shows fewer rows than a screen");
    // The same texts as the page's rows show for the same tickers.
    const Swap::EXSRowPass pass;
    for (const auto& tickers : scene.rounds)
        for (std::size_t r = 0; r < screenRows; ++r) {
            const auto& ticker = tickers[r].second;
            RowTexts check;
            writeRowTexts(check, ticker, face, rate, lead, caption, coins[r]);
            const auto* contract = info.getSwapInfo(static_cast<std::int64_t>(r) + 1);
            Swap::EXSwapItemModel item;
            item.last_px = ticker.close;
            if (check.volume != caption + " " + Swap::exsRowVolume(ticker.vol, contract) ||
                check.change != Swap::exsRowChange(ticker.rose).text || check.fiat != pass.ratePrice(item, contract)) {
                state.SkipWithError("the floor's row texts differ from the page's");
                return;
            }
        }
}

std::vector<Swap::EXSwapItemModel> sortRows() {
    std::vector<Swap::EXSwapItemModel> rows;
    for (int i = 0; i < kSortRows; ++i) {
        auto row = marketRow(i);
        row.last_px = i % 50 == 0 ? "--" : marketPrice(i, 0);
        row.change_rate = marketChange(i, 0);
        rows.push_back(std::move(row));
    }
    return rows;
}

void BM_SortContractRowsByDecimalText(benchmark::State& state) {
    setUpRun();
    const auto rows = sortRows();
    for (auto _ : state) {
        auto sorted = Swap::exsSortCoins(rows, Swap::EXCOMarketSortType::priceUp);
        benchmark::DoNotOptimize(sorted.data());
    }
}

// Floor: the same rows stably sorted by keys parsed beforehand, then put in that order.
void BM_FloorSortPreParsedKeys(benchmark::State& state) {
    setUpRun();
    const auto rows = sortRows();
    std::vector<double> keys;
    for (const auto& row : rows) keys.push_back(Swap::exsSortKey(row.last_px));
    for (auto _ : state) {
        std::vector<std::size_t> order(rows.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
        std::vector<Swap::EXSwapItemModel> sorted;
        sorted.reserve(rows.size());
        for (const auto i : order) sorted.push_back(rows[i]);
        benchmark::DoNotOptimize(sorted.data());
    }
}

// What a drawer row shows: its name, price and change, and the colour of the change.
struct ShownRow {
    std::string name, price, change;
    int direction = 0;
};

struct SearchScene {
    std::shared_ptr<Swap::EXDrawLsitVC> list;
    std::vector<std::string> lowered;
    // Each contract's row as shown, made beforehand, and the rows a screen holds.
    std::vector<ShownRow> shown;
    std::size_t screenRows = 0;
};

SearchScene& searchScene() {
    static SearchScene* scene = [] {
        setUpRun();
        auto* s = new SearchScene;
        std::vector<Swap::EXSwapItemModel> rows;
        for (int i = 0; i < kSearchRows; ++i) rows.push_back(marketRow(i));
        s->list = Swap::EXDrawLsitVC::create();
        // On screen as in the drawer: a keystroke re-binds the rows it shows.
        s->list->view()->setFrame({0, 0, 280, 600});
        s->list->view()->layoutIfNeeded();
        s->list->setOrinDatas(rows);
        s->list->setRowDatas(rows);
        for (const auto& row : rows) {
            std::string name = row.ex_contractInfo()->showName();
            for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            s->lowered.push_back(std::move(name));
        }
        // Searched before, as a person's second search finds it, whatever ran
        // earlier in the process: the rows' texts and cells made once.
        for (int i = 0; i < 40; ++i) s->list->updateData(i % 2 ? "C1" : "c12");
        // The rows' figures as the review filled them, the change as a row writes it.
        for (auto row : rows) {
            Swap::EXSwapItemFormats::setDefaultTicerData(row);
            auto change = Swap::exsRowChange(row.change_rate);
            s->shown.push_back(
                {row.ex_contractInfo()->showName(), row.last_px, std::move(change.text), change.direction});
        }
        const auto& table = *s->list->marketListTable();
        s->screenRows = static_cast<std::size_t>(std::ceil(table.bounds().size.height / table.rowHeight));
        return s;
    }();
    return *scene;
}

void BM_DrawerSearchKeystrokeOver500Rows(benchmark::State& state) {
    auto& scene = searchScene();
    // The same keystroke each time: "c1" then back to "c12", so every pass filters anew.
    const std::string keys[] = {"c12", "C1"};
    std::size_t k = 0;
    for (auto _ : state) {
        scene.list->updateData(keys[k]);
        benchmark::DoNotOptimize(scene.list->rowDatas().size());
        k ^= 1;
    }
    if (scene.list->marketListTable()->indexPathsForVisibleRows().size() < 10)
        state.SkipWithError("the drawer shows fewer rows than a screen");
    const auto first =
        std::dynamic_pointer_cast<Swap::EXDrawerListCell>(scene.list->marketListTable()->cellForRowAtIndexPath({0, 0}));
    if (!first || first->priceLabel->text() == "--") state.SkipWithError("the rows show no price from the review");
}

// Floor: a case-insensitive substring scan of names lowered beforehand, the
// matches kept as indices, as the drawer keeps its shown rows, and the rows a
// screen holds given the texts and colour of their matches.
void BM_FloorScanPreLoweredNames(benchmark::State& state) {
    auto& scene = searchScene();
    const std::string keys[] = {"c12", "c1"};
    const int colours[] = {-1, 0, 1};
    std::vector<std::size_t> found;
    std::vector<ShownRow> screen(scene.screenRows);
    std::vector<const int*> colour(scene.screenRows);
    std::size_t k = 0;
    for (auto _ : state) {
        found.clear();
        for (std::size_t i = 0; i < scene.lowered.size(); ++i)
            if (scene.lowered[i].find(keys[k]) != std::string::npos) found.push_back(i);
        for (std::size_t r = 0; r < screen.size() && r < found.size(); ++r) {
            const auto& row = scene.shown[found[r]];
            screen[r].name = row.name;
            screen[r].price = row.price;
            screen[r].change = row.change;
            colour[r] = &colours[row.direction + 1];
        }
        benchmark::DoNotOptimize(found.data());
        benchmark::DoNotOptimize(screen.data());
        benchmark::DoNotOptimize(colour.data());
        k ^= 1;
    }
    if (scene.screenRows < 10) state.SkipWithError("the floor shows fewer rows than a screen");
}

}  // namespace

BENCHMARK(BM_ContractListFlushOf300Channels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorWrite300PricesByIndex)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortContractRowsByDecimalText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorSortPreParsedKeys)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawerSearchKeystrokeOver500Rows)->MinWarmUpTime(0.2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorScanPreLoweredNames)->MinWarmUpTime(0.2)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
