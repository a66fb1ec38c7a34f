/*
 * Checks the contract lists from the bottom up: sort keys and orders, the texts a row shows, the
 * buffer that carries live tickers to rows, the drawer's tabs and search, and finally whole pages.
 * Quick readings of numbers are compared with a slower reference path over chosen edge cases and
 * generated figures, and the buffer with a plain model fed the same tickers. Most of these cases
 * put contracts in the process-wide store first, because rows carry just an id and their face
 * value, channel and shown name are looked up there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/formula/EXSwapItemFormats.hpp"
#include "swap/markets/EXCOMarketSortType.hpp"
#include "swap/markets/EXCoFavoriteVc.hpp"
#include "swap/markets/EXCoMarketListVc.hpp"
#include "swap/markets/EXCoTickerPage.hpp"
#include "swap/markets/EXContractTickerBuffer.hpp"
#include "swap/markets/EXDrawLsitVC.hpp"
#include "swap/markets/EXSHomePageTC.hpp"
#include "swap/markets/EXSwapDrawerViewData.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "swap/ui/EXSGeometry.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

using namespace Swap;
using Sort = EXCOMarketSortType;
using Area = BTContract_Block_Type;

// Figures left out stay empty strings, so a later comparison with "" shows that no ticker has
// reached the row.
EXSwapItemModel listRow(std::int64_t id, std::string symbol, std::string price = {}, std::string change = {}) {
    EXSwapItemModel row;
    row.instrument_id = id;
    row.symbol = std::move(symbol);
    row.last_px = std::move(price);
    row.change_rate = std::move(change);
    return row;
}

std::vector<std::int64_t> listIds(const std::vector<EXSwapItemModel>& rows) {
    std::vector<std::int64_t> ids;
    for (const auto& row : rows) ids.push_back(row.instrument_id);
    return ids;
}

// The ids of the rows a filter picked, in its order.
std::vector<std::int64_t> pickedIds(const std::vector<EXSwapItemModel>& rows,
                                    const std::vector<std::uint32_t>& picked) {
    std::vector<std::int64_t> ids;
    // at() throws on an index past the rows, so a filter that picks outside the list fails the
    // test instead of reading beyond it.
    for (const auto at : picked) ids.push_back(rows.at(at).instrument_id);
    return ids;
}

EXContractsModel listContract(std::int64_t id, std::string symbol, std::string subSymbol, Area area,
                              std::int64_t sort = 0) {
    EXContractsModel contract;
    contract.instrument_id = id;
    contract.symbol = std::move(symbol);
    contract.subSymbol = std::move(subSymbol);
    contract.area = area;
    contract.sort = sort;
    return contract;
}

void storeListContracts(const std::vector<EXContractsModel>& contracts) {
    // Replaces the stored contracts as a whole, which is how a test drops those of an earlier one.
    // The tickers set afterwards have ids and symbols but no figures.
    EXSwapPublicInfo::shared().setSwapInfo(contracts);
    std::vector<EXSwapItemModel> tickers;
    for (const auto& contract : contracts) tickers.push_back(listRow(contract.instrument_id, contract.symbol));
    EXSwapPublicInfo::shared().setMarketTickers(tickers);
}

// Contracts "C0-USDT" ... of ids 1 ... on channels "market_e_c0usdt_ticker" ..., stored; a row of each.
std::vector<EXSwapItemModel> storeNumberedContracts(int count) {
    std::vector<EXContractsModel> contracts;
    std::vector<EXSwapItemModel> rows;
    for (int i = 0; i < count; ++i) {
        // Names and channels count from 0 and ids from 1: "C25-USDT" sits at row index 25, listens
        // to "market_e_c25usdt_ticker" and has id 26. The expected id lists in later tests rest on
        // this shift.
        const auto name = "C" + std::to_string(i) + "-USDT";
        contracts.push_back(listContract(i + 1, name, "e_c" + std::to_string(i) + "usdt", Area::CONTRACT_BLOCK_USDT));
        rows.push_back(listRow(i + 1, name));
    }
    storeListContracts(contracts);
    return rows;
}

TEST(ContractRowSorting, EveryOrderIsStableAndReadsWhatIsNoFiniteNumberAsZero) {
    // Ids in the list's order; equal keys must keep it.
    const std::vector<EXSwapItemModel> rows = {listRow(1, "ETH", "1600", "0.02"),  listRow(2, "btc", "--", "-0.05"),
                                               listRow(3, "BTC", "27000", "0.02"), listRow(4, "ADA", "nan", "inf"),
                                               listRow(5, "ETH", "0.3", " 0.1"),   listRow(6, "SOL", "-2", "0.3")};
    struct Case {
        Sort sort;
        std::vector<std::int64_t> ids;
    };
    // A descending order is not the ascending one reversed, because equal keys keep the list's
    // order both ways. Rows 2 and 4 both have price key 0 and stand as 2, 4 under priceUp and
    // under priceDown alike.
    const Case cases[] = {
        {Sort::nameUp, {4, 3, 1, 5, 6, 2}},    // by character code: upper case first
        {Sort::nameDown, {2, 6, 1, 5, 3, 4}},  // equal names keep their order
        {Sort::priceUp, {6, 2, 4, 5, 1, 3}},   // "--" and "nan" as 0, before 0.3, after -2
        {Sort::priceDown, {3, 1, 5, 2, 4, 6}},
        {Sort::rose, {2, 4, 5, 1, 3, 6}},   // the largest fall first; "inf" and " 0.1" as 0
        {Sort::falls, {6, 1, 3, 4, 5, 2}},  // the largest gain first
        {Sort::normal, {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(listIds(exsSortCoins(rows, c.sort)), c.ids) << static_cast<int>(c.sort);
        EXPECT_TRUE(exsSortCoins({}, c.sort).empty());
    }
    // A text counts as a number only when all of it is read and the result is finite: spaces at
    // either end, a lone sign and a value too large for a double each give 0.
    for (const char* zero : {"", "--", "nan", "-inf", "1e999", " 1", "1 ", "+"}) EXPECT_EQ(exsSortKey(zero), 0) << zero;
    EXPECT_EQ(exsSortKey("+0.5"), 0.5);
    EXPECT_EQ(exsSortKey("-1.25"), -1.25);
}

// The key as the full reading gives it, which the hand reading of plain decimals must match bit for bit.
double fullReadSortKey(std::string_view text) {
    if (text.empty()) return 0;
    // from_chars takes no leading plus, so one is removed by hand. "+-3" then reads as -3, while
    // "++1" still starts with a plus and gives 0.
    if (text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Each condition catches something else: the error covers unreadable and out-of-range text,
    // the end pointer covers leftovers as in "1,5", and the last one covers "inf" and "nan", which
    // from_chars accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return 0;
    return value;
}

TEST(ContractRowSorting, PlainDecimalKeysReadAsTheFullReadingReadsThem) {
    std::vector<std::string> texts = {"0",
                                      "-0",
                                      "+0",
                                      "00012.50",
                                      "7.",
                                      ".5",
                                      "-.5",
                                      "+-3",
                                      "-",
                                      ".",
                                      "-.",
                                      "1..2",
                                      "1.2.",
                                      "1,5",
                                      "1e3",
                                      "0x10",
                                      "999999999999999",
                                      "9999999999999999",
                                      "123456789012345.6",
                                      "0.1",
                                      "0.3",
                                      "2.675",
                                      "0.0000000000000000000001",
                                      "0.00000000000000000000001",
                                      "1.0000000000000000000000",
                                      "000000000000000000000000000001",
                                      "9007199254740993",
                                      "-27000.123456789",
                                      "+",
                                      "++1",
                                      "1-",
                                      "١"};
    // Prices and changes as the stream sends them, across digit and decimal counts.
    for (int i = 0; i < 2000; ++i) {
        // The fraction keeps i % 13 digits, so counts from none to twelve occur, and every third
        // text is negative. For i = 14 the whole part is 110866 % 100000 = 10866 and the fraction
        // is cut to "1", giving "10866.1".
        const auto whole = std::to_string((i * 7919) % 100000);
        const auto fraction =
            std::to_string(1000000007LL * i % 1000000000000LL).substr(0, static_cast<std::size_t>(i % 13));
        texts.push_back((i % 3 == 0 ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction));
        // Puts up to nineteen zeros between the point and the digits, which gives small values
        // with many places but few significant digits.
        texts.push_back("0." + std::string(static_cast<std::size_t>(i % 20), '0') + std::to_string(i));
    }
    for (const auto& text : texts) {
        const double key = exsSortKey(text);
        const double full = fullReadSortKey(text);
        // The sign is compared separately because -0.0 equals 0.0, so a lost minus on "-0" would
        // pass the comparison of values below.
        EXPECT_EQ(std::signbit(key), std::signbit(full)) << text;
        EXPECT_EQ(key, full) << text;
    }
}

TEST(ContractRowSorting, AHeaderTapChoosesTheColumnAndNoneIsTheListsOwnOrder) {
    using State = EXSDirectionActionType;
    using Column = EXCOSortColumn;
    EXPECT_EQ(exsSortType(Column::name, State::ascending), Sort::nameUp);
    EXPECT_EQ(exsSortType(Column::name, State::descending), Sort::nameDown);
    EXPECT_EQ(exsSortType(Column::price, State::ascending), Sort::priceUp);
    EXPECT_EQ(exsSortType(Column::price, State::descending), Sort::priceDown);
    // In the change column ascending goes with rose and descending with falls, so falls is the
    // order that has the largest gain first.
    EXPECT_EQ(exsSortType(Column::change, State::ascending), Sort::rose);
    EXPECT_EQ(exsSortType(Column::change, State::descending), Sort::falls);
    for (const auto column : {Column::name, Column::price, Column::change})
        EXPECT_EQ(exsSortType(column, State::none), Sort::normal);
}

// The sort header in a window, touched as a finger does.
class SortHeaderTouchTest : public testing::Test {
protected:
    void SetUp() override {
        platform::Bundle::setMainPath(testsupport::resourcesDir());
        window = platform::UIWindow::create({0, 0, 375, 812});
        header = EXSHomePageHV::create({0, 100, 375, 37});
        window->addSubview(header);
        window->makeKeyAndVisible();
        // Stores the button's state at the moment of the report. That the first tap reports
        // ascending shows that the state is stepped before the block runs.
        header->clickBtnBlock = [this](EXCODoubleArrorwIconButton& button) { reported.push_back(button.dirState); };
        window->layoutIfNeeded();
    }
    void TearDown() override { platform::Bundle::setMainPath({}); }
    // The tap functions take points in the window, so the bounds are converted; a null target view
    // stands for window coordinates.
    platform::CGPoint centre(const platform::UIView& view) const {
        const auto f = view.convertRectToView(view.bounds(), nullptr);
        return {f.midX(), f.midY()};
    }
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<EXSHomePageHV> header;
    std::vector<EXSDirectionActionType> reported;
};

TEST_F(SortHeaderTouchTest, ThreeTapsGoUpDownAndBackAndTheOtherTitlesReset) {
    using State = EXSDirectionActionType;
    const std::pair<State, const char*> steps[] = {
        {State::ascending, "quotes_on"}, {State::descending, "quotes_under"}, {State::none, "quotes_default"}};
    for (const auto& [state, image] : steps) {
        window->tap(centre(*header->amplitudeBtn));
        EXPECT_EQ(header->amplitudeBtn->dirState, state);
        EXPECT_EQ(header->amplitudeBtn->imageName(), image);
    }
    EXPECT_EQ(reported, (std::vector<State>{State::ascending, State::descending, State::none}));
    // Showing descending, the change title goes back to neutral when the name is tapped.
    window->tap(centre(*header->amplitudeBtn));
    window->tap(centre(*header->amplitudeBtn));
    window->tap(centre(*header->nameBtn));
    EXPECT_EQ(header->amplitudeBtn->imageName(), "quotes_default");
    EXPECT_EQ(header->nameBtn->dirState, State::ascending);
    window->tap(centre(*header->amplitudeBtn));
    EXPECT_EQ(header->amplitudeBtn->dirState, State::ascending) << "a reset title starts again at ascending";
    EXPECT_EQ(header->columnOf(*header->amplitudeBtn), EXCOSortColumn::change);
}

TEST_F(SortHeaderTouchTest, TheStepHappensAtTouchDownEvenWhenTheFingerLeaves) {
    const auto at = centre(*header->newpriceBtn);
    window->sendTouch(platform::UITouch::Phase::began, at);
    EXPECT_EQ(header->newpriceBtn->dirState, EXSDirectionActionType::ascending);
    // The header is 37 points high, so 300 points further down the finger is well outside the
    // button when it lifts. The state stepped at touch down stays, but the sort is not reported.
    window->sendTouch(platform::UITouch::Phase::moved, {at.x, at.y + 300});
    window->sendTouch(platform::UITouch::Phase::ended, {at.x, at.y + 300});
    EXPECT_EQ(header->newpriceBtn->dirState, EXSDirectionActionType::ascending);
    EXPECT_TRUE(reported.empty()) << "no touch-up inside, no sort";
}

TEST(ContractRowTexts, TheChangeBadgeReadsTheFractionAsAPercentage) {
    struct Case {
        const char* change;
        const char* text;
        int direction;
    };
    // The fraction is multiplied by a hundred and cut to two places. Zero in any spelling has no
    // sign and direction 0, and text that is no number gives "--", also with direction 0.
    const Case cases[] = {
        {"0.05", "+5.00%", 1}, {"-0.005", "-0.50%", -1},    {"0", "0.00%", 0},       {"0.000", "0.00%", 0},
        {"", "--", 0},         {"0.999996", "+100.00%", 1}, {"0.0123", "+1.23%", 1}, {"-0.0123", "-1.23%", -1},
        {"abc", "--", 0},
    };
    for (const auto& c : cases) {
        const auto change = exsRowChange(c.change);
        EXPECT_EQ(change.text, c.text) << c.change;
        EXPECT_EQ(change.direction, c.direction) << c.change;
    }
    // The rounding comes before the cut: 0.999996 is 100.00, not 99.99.
    EXPECT_EQ(toPercentString("0.999996", 2, false), "100.00%");
}

// A plain unsigned decimal spread by a multiplicative hash of `seed`: its
// digits below `modulus`, `places` of them after the point, zero-padded.
std::string generatedDecimal(std::int64_t seed, std::int64_t modulus, int places) {
    // The product stays far below 64 bits for the seeds used here. Seed 1 with modulus
    // 10,000,000,000 and one place gives the digits 2654435761 and so "265443576.1".
    const auto digits = std::to_string(2654435761LL * seed % modulus);
    const auto decimals = static_cast<std::size_t>(places);
    // Pads until at least one digit stands before the point: the digits "5" with two places become
    // "005" and then "0.05". The comparison comes before the subtraction because these sizes are
    // unsigned and would wrap round.
    const auto padded = std::string(decimals + 1 > digits.size() ? decimals + 1 - digits.size() : 0, '0') + digits;
    const auto cut = padded.size() - decimals;
    return padded.substr(0, cut) + (decimals ? "." + padded.substr(cut) : "");
}

TEST(ContractRowTexts, PlainFractionsGiveTheBadgeTheDecimalPathGives) {
    // Several entries sit at or beside a rounding edge: 0.00005 is 0.005 percent, halfway between
    // 0.00 and 0.01, and 0.000049 lies just below it. Others are long enough to strain
    // whole-number arithmetic, or are no plain decimals at all.
    std::vector<std::string> texts = {"0.00005",
                                      "0.000049",
                                      "-0.000049",
                                      "0.000051",
                                      "0.00001",
                                      "0.000001",
                                      "-0.000001",
                                      "0.0000049999",
                                      "0.99999",
                                      "0.999995",
                                      "-0.999995",
                                      "0.999994",
                                      "1",
                                      "-1",
                                      "12",
                                      "007.5",
                                      "0.1",
                                      "0.125",
                                      "-0.125",
                                      "0.12345",
                                      "0.123455",
                                      "-0.123455",
                                      "0.1234549999",
                                      "123456789012.345",
                                      "9999999999.99999",
                                      "1234567890123456",
                                      "999999999999999",
                                      "-99999999999999",
                                      "9999999999999",
                                      "9999999999999.9",
                                      "0.0000000000000001",
                                      ".5",
                                      "5.",
                                      "+0.05",
                                      "--0.05",
                                      "-",
                                      "0.05.1",
                                      "1e-2",
                                      " 0.05",
                                      "-0",
                                      "0.000",
                                      "-0.000"};
    for (int i = 0; i < 3000; ++i) {
        // Ten digits at most with up to ten places: the values run from large whole numbers down
        // to fractions below one, and every odd one is negative.
        texts.push_back((i % 2 ? "-" : "") + generatedDecimal(i, 10000000000LL, i % 11));
    }
    for (const auto& text : texts) {
        // Both the text and the direction are compared, since the direction decides the badge's
        // colour and could be wrong under a correct text.
        const auto fast = exsRowChange(text);
        const auto decimal = exsDecimalRowChange(text);
        EXPECT_EQ(fast.text, decimal.text) << text;
        EXPECT_EQ(fast.direction, decimal.direction) << text;
    }
}

TEST(ContractRowTexts, PlainVolumesReadAsTheDecimalPathReadsThem) {
    std::vector<std::string> quantities = {"",
                                           "0",
                                           "0.000",
                                           "-5",
                                           "-0",
                                           "+5",
                                           "5.",
                                           ".5",
                                           "1e3",
                                           "abc",
                                           "899999",
                                           "900000",
                                           "999999",
                                           "1000000",
                                           "999999999",
                                           "1000000000",
                                           "899999999999",
                                           "1000000000000",
                                           "123456789012345678",
                                           "1234567890123456789",
                                           "0.0000000001",
                                           "0.000000000001",
                                           "250000.5",
                                           "00250",
                                           "250.000000000",
                                           "999994999"};
    for (int i = 0; i < 1500; ++i) {
        quantities.push_back(generatedDecimal(i + 1, 100000000000000LL, i % 7));
    }
    // The multipliers include fractions, whole numbers, an empty text, a word, zero and a
    // negative, so the agreement also covers contracts whose face value cannot be used.
    const char* faces[] = {"0.001", "1", "0.0001", "10", "0.00000001", "100", "0.5", "", "abc", "0", "-1"};
    for (const char* face : faces) {
        EXContractsModel contract = listContract(1, "BTC-USDT", "e_btcusdt", Area::CONTRACT_BLOCK_USDT);
        contract.face_value = face;
        contract.base_coin = "BTC";
        for (const auto& quantity : quantities)
            EXPECT_EQ(exsRowVolume(quantity, &contract), EXSwapItemFormats::qty24BaseCoinUnit(quantity, &contract))
                << quantity << " x " << face;
    }
    // Without a contract there is no face value to multiply by, and the row's text must still be
    // the one the decimal path gives.
    EXPECT_EQ(exsRowVolume("250010", nullptr), EXSwapItemFormats::qty24BaseCoinUnit("250010", nullptr));
}

// The fiat value of a row is the decimal path's, also where whole numbers
// would overflow, a rate has no decimals or a price is no plain number.
TEST(ContractRowTexts, PlainFiatValuesReadAsTheDecimalPathReadsThem) {
    std::vector<std::string> prices = {"",
                                       "0",
                                       "0.00",
                                       "-5",
                                       "-27010.5",
                                       "+5",
                                       "5.",
                                       ".5",
                                       "1e3",
                                       "abc",
                                       "--",
                                       "27010",
                                       "0.0001",
                                       "0.009",
                                       "0.01",
                                       "999999999999999999",
                                       "123456789.123456789",
                                       "0000.50",
                                       "1.000000000000000001",
                                       "nan"};
    for (int i = 0; i < 1200; ++i) {
        prices.push_back(generatedDecimal(i + 7, 1000000000000LL, i % 9));
    }
    // Long figures, whose product with a long rate passes 64 bits.
    std::uint64_t seed = 99;
    for (int i = 0; i < 300; ++i) {
        std::string digits;
        for (int n = 0; n < 12 + i % 8; ++n) {
            // Unsigned arithmetic wraps by definition, so this recurrence gives the same digits on
            // every run and platform, and a failing price can be reproduced.
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            digits += static_cast<char>('0' + (seed >> 33) % 10);
        }
        // The cut is between 1 and 11 while the text has 12 to 19 digits, so both parts are
        // non-empty.
        const auto cut = static_cast<std::size_t>(1 + i % 11);
        // Every third figure is joined again without a point, which gives whole numbers of up to
        // nineteen digits.
        prices.push_back(digits.substr(0, cut) + (i % 3 ? "." + digits.substr(cut) : digits.substr(cut)));
    }
    auto usdt = listContract(1, "BTC-USDT", "e_btcusdt", Area::CONTRACT_BLOCK_USDT);
    usdt.quote_coin = "usdt";
    auto usd = listContract(2, "BTC-USD", "btcusd", Area::CONTRACT_BLOCK_INVERSE);
    usd.quote_coin = "usd";
    const char* rates[] = {"1",
                           "1.0002",
                           "7.1234",
                           "0.9",
                           "150",
                           "0.000001",
                           "12345678.12345678",
                           "-1",
                           "",
                           "x",
                           "999999999.999999999",
                           "123456789012345678",
                           "0.000000000000000001",
                           "1234567890123456789"};
    for (const char* rate : rates)
        for (const EXContractsModel* contract : std::vector<const EXContractsModel*>{&usdt, &usd, nullptr}) {
            // The rate, sign and USDT rate are set by hand on the pass, and the same three values
            // go to the decimal path, so the outcome does not depend on the stored configuration.
            // One pass serves all prices of a rate and contract, as it would serve the rows of a
            // list.
            EXSRowPass pass("Vol");
            pass.fiatRate = rate;
            pass.fiatSign = "$";
            pass.usdtToUsdRate = "0.9998";
            for (const auto& price : prices) {
                auto row = listRow(1, "BTC-USDT", price);
                EXPECT_EQ(pass.ratePrice(row, contract),
                          EXSwapItemFormats::showRatePriceAt(price, contract, "$", rate, "0.9998"))
                    << price << " at " << rate;
            }
        }
}

// A stored contract of face value 0.001 in BTC, and a row bound to it at
// 27000, +5% and 250000 contracts.
struct BoundRow {
    EXContractsModel contract;
    EXSwapItemModel row;
    std::shared_ptr<EXSHomePageTC> cell = std::make_shared<EXSHomePageTC>();
};
BoundRow bindBtcRow(std::string quote = {}) {
    BoundRow bound{listContract(1, "BTC-USDT", "e_btcusdt", Area::CONTRACT_BLOCK_USDT),
                   listRow(1, "BTC-USDT", "27000", "0.05")};
    bound.contract.face_value = "0.001";
    bound.contract.base_coin = "BTC";
    bound.contract.quote_coin = std::move(quote);
    // The contract is stored before the cell is bound: the cell is handed the row alone, and its
    // volume of 250000 x 0.001 = 250 BTC needs the stored face value.
    storeListContracts({bound.contract});
    bound.row.qty24 = "250000";
    bound.cell->bindSwapModel(bound.row);
    return bound;
}

// A pass re-binds a row from what its ticker changed, also when the contract's face value changed under it.
TEST(ContractRowTexts, ALiveUpdateShowsTheNewFiguresAndTheContractsNewFaceValue) {
    auto [contract, row, cell] = bindBtcRow();
    // The init-capture gives the lambda its own reference to the cell, because a structured
    // binding could not be captured by name before C++20.
    const auto volume = [&, &cell = cell] {
        const auto& text = cell->dealLabel->text();
        // Cuts off the leading word, which at this first binding comes from the cell itself and
        // not from a pass built with "Vol".
        return text.substr(text.find(' ') + 1);
    };
    EXPECT_EQ(volume(), "250 BTC");
    row.last_px = "27010";
    cell->bindTicker(row, EXSRowPass("Vol"));
    EXPECT_EQ(cell->dealLabel->text(), "Vol 250 BTC");
    EXPECT_EQ(cell->priceLabel->text(), "27010");
    EXPECT_EQ(cell->amplitudeLabel->text(), "+5.00%");
    EXPECT_EQ(cell->amplitudeLabel->backgroundColor(), Keelbase::RiseFallColor::color(true));
    row.change_rate = "-0.0123";
    // 2,500,000 contracts of 0.001 BTC are 2500 BTC, which the label shortens to 2.5K.
    row.qty24 = "2500000";
    cell->bindTicker(row, EXSRowPass("Vol"));
    EXPECT_EQ(cell->dealLabel->text(), "Vol 2.5K BTC");
    EXPECT_EQ(cell->amplitudeLabel->text(), "-1.23%");
    EXPECT_EQ(cell->amplitudeLabel->backgroundColor(), Keelbase::RiseFallColor::color(false));
    // This is the test's own copy, so the new face value counts only once it is stored again. The
    // row itself stays the same, yet 2,500,000 x 0.01 must now read 25K: a cell that compared just
    // the row's texts would keep 2.5K.
    contract.face_value = "0.01";
    storeListContracts({contract});
    cell->bindTicker(row, EXSRowPass("Vol"));
    EXPECT_EQ(cell->dealLabel->text(), "Vol 25K BTC");
    EXPECT_EQ(cell->amplitudeLabel->text(), "-1.23%");
}

// The fiat value a pass shows is the one the row's own reading gives: a
// "usd" quote through the USDT rate first; none without a usable rate.
TEST(ContractRowTexts, APassShowsTheFiatValueAtTheRateItReadOnce) {
    auto usdt = listContract(1, "BTC-USDT", "e_btcusdt", Area::CONTRACT_BLOCK_USDT);
    usdt.quote_coin = "usdt";
    auto usd = listContract(2, "BTC-USD", "btcusd", Area::CONTRACT_BLOCK_INVERSE);
    usd.quote_coin = "usd";
    storeListContracts({usdt, usd});
    auto& config = EXSwapPrivateConfig::shared();
    // A copy and not a reference, since the shared configuration is changed several times below
    // and put back at the end.
    const auto keptConfig = config;
    config.fiatCoinSymbol = "USD";
    config.coinInfo = {"$", "1", 2};
    // The entries differ in their key: one has a coinSymbol, the others a quoteSymbol. The USD
    // entry stands at index 2, where it is replaced later in this test.
    const auto rates = platform::json::parse(
        R"({"symbolRateList":[{"coinSymbol":"BTC","rate":"61234.5"},{"quoteSymbol":"EUR","rate":"0.9"},)"
        R"({"quoteSymbol":"USD","rate":"1.0002"}],"usdtToUsdRate":"0.9998"})");
    ASSERT_TRUE(rates && rates->object());
    EXSwapPublicInfo::shared().symboRate = EXSymboRateList::fromDictionary(*rates->object());
    struct Case {
        const EXContractsModel* contract;
        const char* price;
        const char* shown;
    };
    // 27010 x 1.0002 is 27015.402 and shows as 27015.4. The usd quote is first multiplied by
    // 0.9998, which gives 27009.9989, and it shows 27009.99 because further places are cut, not
    // rounded. 0.0001 falls below a hundredth and shows 0.
    const Case cases[] = {{&usdt, "27010", "≈$27015.4"}, {&usd, "27010", "≈$27009.99"}, {&usdt, "0.0001", "≈$0"}};
    for (const auto& c : cases) {
        auto cell = std::make_shared<EXSHomePageTC>();
        auto row = listRow(c.contract->instrument_id, c.contract->symbol, "1", "0.01");
        // Bound at price 1 first, so the pass that follows has a really new price to convert and
        // the label cannot be right from the first binding.
        cell->bindSwapModel(row);
        row.last_px = c.price;
        cell->bindTicker(row, EXSRowPass("Vol"));
        EXPECT_EQ(cell->rmbLabel->text(), c.shown) << c.price;
        EXPECT_EQ(cell->rmbLabel->text(), exsRowRatePrice(row, c.contract)) << c.price;
    }
    // The same price at a new rate, sign or USDT rate is shown anew.
    auto cell = std::make_shared<EXSHomePageTC>();
    auto row = listRow(2, "BTC-USD", "27010", "0.01");
    cell->bindSwapModel(row);
    EXPECT_EQ(cell->rmbLabel->text(), "≈$27009.99");
    config.coinInfo = {"US$", "1", 2};
    cell->bindTicker(row, EXSRowPass("Vol"));
    EXPECT_EQ(cell->rmbLabel->text(), "≈US$27009.99");
    EXSwapPublicInfo::shared().symboRate.usdtToUsdRate = "1";
    cell->bindTicker(row, EXSRowPass("Vol"));
    EXPECT_EQ(cell->rmbLabel->text(), "≈US$27015.4");
    (*EXSwapPublicInfo::shared().symboRate.symbolRateList)[2] =
        *platform::json::parse(R"({"quoteSymbol":"USD","rate":"2"})")->object();
    cell->bindTicker(row, EXSRowPass("Vol"));
    EXPECT_EQ(cell->rmbLabel->text(), "≈US$54020");
    // The rate list has no entry for this currency, so the label goes empty instead of keeping the
    // last value.
    config.fiatCoinSymbol = "JPY";
    cell->bindTicker(row, EXSRowPass("Vol"));
    EXPECT_EQ(cell->rmbLabel->text(), "");
    // The configuration and the rates are shared by the whole process; left as they are here, they
    // would change the fiat texts of later tests.
    config = keptConfig;
    EXSwapPublicInfo::shared().symboRate = {};
}

// The digit count a row checks its whole-number products by, at every power
// of ten and beside it, and over generated figures.
TEST(ContractRowTexts, SignificantDigitsAreCountedAtEveryPowerOfTen) {
    // The reference counts by repeated division by ten, so 0 has no digits and 1000 has four.
    const auto counted = [](std::uint64_t value) {
        int count = 0;
        for (; value != 0; value /= 10) ++count;
        return count;
    };
    EXPECT_EQ(exsSignificantDigits(0), 0);
    EXPECT_EQ(exsSignificantDigits(UINT64_MAX), 20);
    std::uint64_t power = 1;
    // After the last round power becomes 10 to the 19th, which still fits into 64 unsigned bits.
    // One more digit would overflow, which is why the twenty-digit case is checked by itself
    // above.
    for (int digits = 1; digits <= 19; ++digits, power *= 10) {
        // Takes both sides of every change in length: for 1000 that is 999, 1000, 1001, 2000, 9000
        // and 9999. At power 1 the first value is 0, which the test has already checked, and it is
        // passed over.
        for (const std::uint64_t value : {power - 1, power, power + 1, power * 2, power * 9, power * 10 - 1})
            if (value != 0) {
                EXPECT_EQ(exsSignificantDigits(value), counted(value)) << value;
            }
        EXPECT_EQ(exsSignificantDigits(power), digits);
    }
    std::mt19937_64 random(55);
    for (int i = 0; i < 5000; ++i) {
        // The random shift of 0 to 63 bits spreads the values over all lengths; without it nearly
        // all of them would have nineteen or twenty digits.
        const std::uint64_t value = random() >> (random() % 64);
        ASSERT_EQ(exsSignificantDigits(value), counted(value)) << value;
    }
}

// A pass that brings a row nothing new leaves its texts, but the badge still
// takes the colour of the pass's palette; and one pass read at a new rate
// shows the new rate's value, not the one it read first.
TEST(ContractRowTexts, AnUnchangedRowTakesANewPaletteAndAPassItsRateNow) {
    auto [contract, row, cell] = bindBtcRow("usdt");
    EXSRowPass pass("Vol");
    pass.fiatRate = "2";
    pass.fiatSign = "$";
    pass.usdtToUsdRate = "";
    cell->bindTicker(row, pass);
    // Copies of the texts as strings, so they can still be compared after the next pass has
    // written to the same labels.
    const std::string shown[] = {cell->dealLabel->text(), cell->priceLabel->text(), cell->amplitudeLabel->text(),
                                 cell->rmbLabel->text()};
    EXPECT_EQ(shown[0], "Vol 250 BTC");
    EXPECT_EQ(shown[3], "≈$54000");
    const auto otherRise = platform::UIColor::colorWithRed(1, 0, 0, 1);
    // Just the palette differs from the previous pass. The change is +5%, so the badge has to take
    // this rise colour although none of its texts needs writing.
    pass.rise = otherRise;
    cell->bindTicker(row, pass);
    EXPECT_EQ(cell->amplitudeLabel->backgroundColor(), otherRise);
    EXPECT_EQ(cell->dealLabel->text(), shown[0]);
    EXPECT_EQ(cell->priceLabel->text(), shown[1]);
    EXPECT_EQ(cell->amplitudeLabel->text(), shown[2]);
    EXPECT_EQ(cell->rmbLabel->text(), shown[3]);
    pass.fiatRate = "0.5";
    row.last_px = "27001";
    cell->bindTicker(row, pass);
    EXPECT_EQ(cell->rmbLabel->text(), "≈$13500.5");
    // Back to the price this pass first converted at rate 2 to 54000. At the present 0.5 it must
    // give 13500 and at 3 it must give 81000, so a converted value may not be kept without regard
    // to its rate.
    row.last_px = "27000";
    EXPECT_EQ(pass.ratePrice(row, &contract), "≈$13500");
    pass.fiatRate = "3";
    EXPECT_EQ(pass.ratePrice(row, &contract), "≈$81000");
    // A rate the whole-number path cannot read goes the decimal way, at that rate.
    pass.fiatRate = "x";
    EXPECT_EQ(pass.ratePrice(row, &contract), EXSwapItemFormats::showRatePriceAt("27000", &contract, "$", "x", ""));
}

TEST(ContractRowTexts, TheStarShiftsTheVolumeFifteenPoints) {
    storeListContracts({listContract(1, "BTC-USDT", "e_btcusdt", Area::CONTRACT_BLOCK_USDT),
                        listContract(2, "ETH-USDT", "e_ethusdt", Area::CONTRACT_BLOCK_USDT)});
    // The favourites are set before the binding, since the star's visibility is checked on the
    // cells as they were bound. They are shared state and are emptied again at the end.
    EXStoreData::renewFavorites({"1"});
    auto starred = std::make_shared<EXSHomePageTC>();
    auto plain = std::make_shared<EXSHomePageTC>();
    // Both cells get the same frame, so the difference between the two volume labels comes from
    // the star alone.
    for (const auto& cell : {starred, plain}) cell->setFrame({0, 0, 375, 56});
    starred->bindSwapModel(listRow(1, "BTC-USDT", "27000", "0.05"));
    plain->bindSwapModel(listRow(2, "ETH-USDT", "", ""));
    for (const auto& cell : {starred, plain}) cell->layoutIfNeeded();
    EXPECT_FALSE(starred->starImg->isHidden());
    EXPECT_TRUE(plain->starImg->isHidden());
    EXPECT_DOUBLE_EQ(starred->dealLabel->frame().origin.x - plain->dealLabel->frame().origin.x, 15);
    EXPECT_EQ(starred->amplitudeLabel->text(), "+5.00%");
    // An empty price leaves its label empty, while an empty change shows "--".
    EXPECT_EQ(plain->priceLabel->text(), "");
    EXPECT_EQ(plain->amplitudeLabel->text(), "--");
    EXPECT_EQ(starred->nameLabel->text(), "BTC-USDT");
    // The favourites screen's row hides its star until bound.
    EXPECT_TRUE(std::make_shared<EXSFavoriteTC>()->starImg->isHidden());
    EXStoreData::renewFavorites({});
}

TEST(ContractTickerFlush, TheNewestTickerOfAChannelReachesExactlyItsOwnRows) {
    // "btcusd" is a part of "e_btcusdt"'s channel; a row must not take the other's price.
    storeListContracts({listContract(1, "BTC-USDT", "e_btcusdt", Area::CONTRACT_BLOCK_USDT),
                        listContract(2, "BTC-USD", "btcusd", Area::CONTRACT_BLOCK_INVERSE),
                        listContract(3, "USDT", "usdt", Area::CONTRACT_BLOCK_USDT)});
    std::vector<EXSwapItemModel> rows = {listRow(1, "BTC-USDT"), listRow(2, "BTC-USD"), listRow(3, "USDT"),
                                         listRow(9, "GONE")};
    EXContractTickerBuffer buffer;
    buffer.setRows(rows);
    const auto ticker = [](const char* close, const char* rose = "0.01") {
        EXCOTickerModel t;
        t.close = close;
        t.rose = rose;
        t.vol = "5";
        return t;
    };
    buffer.receive("market_e_btcusdt_ticker", ticker("1"));
    buffer.receive("market_e_btcusdt_ticker", ticker("2"));
    buffer.receive("market_e_btcusdt_ticker", ticker("3", "-0.02"));
    buffer.receive("market_e_solusdt_ticker", ticker("9"));  // no row of it
    // Three tickers on one channel count once, as the newest replaces the others. The channel that
    // belongs to no row is counted too, which makes two.
    EXPECT_EQ(buffer.size(), 2u);
    // flush answers with the indexes of the rows it wrote and empties the buffer, including the
    // ticker no row has taken.
    EXPECT_EQ(buffer.flush(rows), std::vector<int>{0});
    EXPECT_TRUE(buffer.empty());
    EXPECT_EQ(rows[0].last_px, "3") << "the last of three";
    EXPECT_EQ(rows[0].change_rate, "-0.02");
    EXPECT_EQ(rows[0].qty24, "5");
    EXPECT_EQ(rows[1].last_px, "") << "a symbol inside another's channel takes nothing";
    EXPECT_EQ(rows[2].last_px, "");
    buffer.receive("market_btcusd_ticker", ticker("27010"));
    EXPECT_EQ(buffer.flush(rows), std::vector<int>{1});
    EXPECT_EQ(rows[1].last_px, "27010");
    EXPECT_EQ(rows[0].last_px, "3");
}

// Each pass writes the newest texts of a channel into every row of it, also
// when the rows were laid out anew between the ticker and the pass.
TEST(ContractTickerFlush, EveryRowOfAChannelTakesEachPassAndRowsLaidAnewKeepTheirTickers) {
    storeListContracts({listContract(1, "BTC-USDT", "e_btcusdt", Area::CONTRACT_BLOCK_USDT),
                        listContract(2, "ETH-USDT", "e_ethusdt", Area::CONTRACT_BLOCK_USDT)});
    // Contract 1 has two rows with another between them, so a channel must lead to a list of rows
    // and not to a single one.
    std::vector<EXSwapItemModel> rows = {listRow(1, "BTC-USDT"), listRow(2, "ETH-USDT"), listRow(1, "BTC-USDT")};
    EXContractTickerBuffer buffer;
    buffer.setRows(rows);
    EXCOTickerModel ticker;
    for (const char* close : {"100", "200.5", "3"}) {
        ticker.close = close;
        ticker.rose = std::string("0.0") + close;
        ticker.vol = std::string(close) + "0";
        buffer.receive("market_e_btcusdt_ticker", ticker);
        EXPECT_EQ(buffer.flush(rows), (std::vector<int>{0, 2})) << close;
        for (const std::size_t i : {0u, 2u}) {
            EXPECT_EQ(rows[i].last_px, close);
            EXPECT_EQ(rows[i].change_rate, ticker.rose);
            EXPECT_EQ(rows[i].qty24, ticker.vol);
        }
    }
    EXPECT_EQ(rows[1].last_px, "");
    // Sorted anew after the ticker came: it reaches the row where it is now.
    buffer.receive("market_e_ethusdt_ticker", ticker);
    // After the swap contract 2 is at index 0. setRows has to follow each reordering, because the
    // buffer finds rows by the positions it was given.
    std::swap(rows[0], rows[1]);
    buffer.setRows(rows);
    EXPECT_EQ(buffer.flush(rows), std::vector<int>{0});
    EXPECT_EQ(rows[0].instrument_id, 2);
    EXPECT_EQ(rows[0].last_px, "3");
}

// Many alike channels, past every growth of the buffer's table: each ticker
// still reaches its own row only, also one heard before its row was mapped.
TEST(ContractTickerFlush, ManyAlikeChannelsEachReachTheirOwnRow) {
    constexpr int kCount = 1500;
    auto rows = storeNumberedContracts(kCount);
    EXContractTickerBuffer buffer;
    EXCOTickerModel ticker;
    ticker.close = "early";
    // Heard before setRows, so the buffer knows no row for this channel yet. It has to keep the
    // ticker and join it to row 7 once the rows are given.
    buffer.receive("market_e_c7usdt_ticker", ticker);
    buffer.setRows(rows);
    // Runs against the order of the rows, so reaching the right row cannot come from counting
    // along with them.
    for (int i = kCount - 1; i >= 0; --i) {
        if (i == 7) continue;
        ticker.close = std::to_string(i);
        ticker.rose = "0.0" + std::to_string(i);
        buffer.receive("market_e_c" + std::to_string(i) + "usdt_ticker", ticker);
    }
    // One letter longer than channel 1's name. The ticker still has the close "0" of the last loop
    // step, so a match on the beginning of the name would show in row 1 as "0" instead of "1".
    buffer.receive("market_e_c1usdt_tickers", ticker);  // no row has it
    // 1500 channels that have rows, channel 7 among them, and the one that has none.
    EXPECT_EQ(buffer.size(), static_cast<std::size_t>(kCount + 1));
    const auto changed = buffer.flush(rows);
    EXPECT_EQ(changed.size(), static_cast<std::size_t>(kCount));
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(rows[static_cast<std::size_t>(i)].last_px, i == 7 ? "early" : std::to_string(i)) << i;
        if (i != 7) {
            EXPECT_EQ(rows[static_cast<std::size_t>(i)].change_rate, "0.0" + std::to_string(i)) << i;
        }
    }
    EXPECT_TRUE(buffer.empty());
}

// Texts of every length around the buffer's word steps and its room, each
// in turn on one channel (long after short and back), arrive whole; and
// channels heard in one order, then another, then with one missing, each
// reach their own row.
TEST(ContractTickerFlush, TextsOfAnyLengthAndChannelsInAnyOrderReachTheirOwnRows) {
    constexpr int kCount = 40;
    auto rows = storeNumberedContracts(kCount);
    EXContractTickerBuffer buffer;
    buffer.setRows(rows);
    // Letters in a running sequence, so a text that was cut, shifted or mixed with the rest of a
    // longer one differs from what is expected.
    const auto text = [](std::size_t size, char first) {
        std::string made;
        for (std::size_t i = 0; i < size; ++i) made += static_cast<char>(first + i % 26);
        return made;
    };
    EXCOTickerModel ticker;
    for (std::size_t size = 0; size <= 40; ++size) {
        // Pairs a length with its counterpart from the other end: 0 then 40, 1 then 39. The
        // channel's stored text so shrinks and grows by large steps as well as small ones.
        for (const std::size_t length : {size, 40 - size}) {
            ticker.close = text(length, 'a');
            ticker.rose = text(length / 2, 'A');
            ticker.vol = text(size, 'k');
            buffer.receive("market_e_c3usdt_ticker", ticker);
            // At size 20 the two lengths are equal and the same texts come twice running. The row
            // is still reported, so flush goes by what was heard and not by whether a text
            // differs.
            EXPECT_EQ(buffer.flush(rows), std::vector<int>{3});
            EXPECT_EQ(rows[3].last_px, ticker.close) << length;
            EXPECT_EQ(rows[3].change_rate, ticker.rose) << length;
            EXPECT_EQ(rows[3].qty24, ticker.vol) << size;
        }
    }
    std::vector<int> order(kCount);
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 random(7);
    for (int round = 0; round < 6; ++round) {
        // Twice alike, then shuffled; the last rounds without channel 5.
        if (round % 2 == 0) std::shuffle(order.begin(), order.end(), random);
        std::vector<int> heard;
        for (const int i : order) {
            if (round >= 4 && i == 5) continue;
            ticker.close = std::to_string(round * 100 + i);
            ticker.rose = "0.0" + std::to_string(i);
            ticker.vol = std::to_string(i);
            buffer.receive("market_e_c" + std::to_string(i) + "usdt_ticker", ticker);
            heard.push_back(i);
        }
        // Flush lists rows in ascending order whatever order the channels were heard in, so the
        // expected list is sorted before the comparison.
        std::sort(heard.begin(), heard.end());
        EXPECT_EQ(buffer.flush(rows), heard) << round;
        for (int i = 0; i < kCount; ++i) {
            // In rounds 4 and 5 channel 5 is silent, so its row still has the close of round 3,
            // which is 305, while row 6 in round 4 shows 406.
            const int last = round >= 4 && i == 5 ? 300 + i : round * 100 + i;
            EXPECT_EQ(rows[static_cast<std::size_t>(i)].last_px, std::to_string(last)) << i << " in round " << round;
            EXPECT_EQ(rows[static_cast<std::size_t>(i)].qty24, std::to_string(i));
        }
    }
}

// Two lists of the same rows put in one random order.
void layAnewAlike(std::vector<EXSwapItemModel>& rows, std::vector<EXSwapItemModel>& others, std::mt19937& random) {
    // One list of positions is shuffled and then used for both lists, so they stay in step. Both
    // need the same length, since every position is read from each.
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::shuffle(order.begin(), order.end(), random);
    std::vector<EXSwapItemModel> next, nextOthers;
    // The order names old positions: with 2, 0, 1 the former third row comes first.
    for (const auto i : order) {
        next.push_back(rows[i]);
        nextOthers.push_back(others[i]);
    }
    rows = std::move(next);
    others = std::move(nextOthers);
}

// A pass that leaves its figures in the buffer gives every row, once settled,
// what a flush writes: settled at once, late, after tickers heard since the
// pass, or never until the rows are laid anew. Checked against a flushing
// buffer fed the same tickers.
TEST(ContractTickerFlush, APassSettledLateGivesEachRowWhatAFlushWrote) {
    std::vector<EXContractsModel> contracts;
    for (int i = 0; i < 6; ++i)
        contracts.push_back(
            listContract(i + 1, "C" + std::to_string(i), "c" + std::to_string(i), Area::CONTRACT_BLOCK_USDT));
    storeListContracts(contracts);
    // Two rows of one channel, and one of no stored contract.
    std::vector<EXSwapItemModel> rows;
    // Id 2 appears at indexes 1 and 3 and shares one channel. Id 99 has no stored contract, so no
    // ticker can reach index 5.
    for (const int id : {1, 2, 3, 2, 4, 99, 5, 6}) rows.push_back(listRow(id, "C" + std::to_string(id - 1)));
    auto lazyRows = rows, eagerRows = rows;
    EXContractTickerBuffer lazy, eager;
    lazy.setRows(lazyRows);
    eager.setRows(eagerRows);
    // Compares the id along with the three figures, so the test also notices if the two lists have
    // been ordered differently.
    const auto same = [&](std::size_t at) {
        return lazyRows[at].last_px == eagerRows[at].last_px && lazyRows[at].change_rate == eagerRows[at].change_rate &&
               lazyRows[at].qty24 == eagerRows[at].qty24 && lazyRows[at].instrument_id == eagerRows[at].instrument_id;
    };
    std::mt19937 random(55);
    EXCOTickerModel ticker;
    for (int step = 0; step < 2000; ++step) {
        const auto at = static_cast<std::size_t>(random() % rows.size());
        // Out of seven draws three bring a ticker, one a pass, two settle a single row and one
        // settles everything and reorders. Tickers therefore often come between a pass and the
        // settling of its rows.
        switch (random() % 7) {
            case 0:
            case 1:
            case 2: {
                // Short texts, empty ones and ones past the strings' own room.
                const auto figure = std::to_string(step);
                ticker.close = step % 5 == 0 ? std::string() : figure;
                ticker.rose = step % 3 == 0 ? "0.000000000000" + figure : "-0." + figure;
                ticker.vol = step % 11 == 0 ? std::string(24 + step % 9, '7') + figure : figure + "0";
                // Draws from seven channels though contracts exist for c0 to c5, so tickers for c6
                // must pass through without touching a row.
                const auto channel = "market_c" + std::to_string(random() % 7) + "_ticker";
                lazy.receive(channel, ticker);
                eager.receive(channel, ticker);
                break;
            }
            case 3: {
                // Both buffers have heard the same tickers at this point, and both passes happen
                // in this step. The lazy one notes its figures without being given the rows, while
                // the eager one writes them straight away.
                lazy.pass();
                // Every row the flush wrote waits in the lazy buffer; every other is already alike.
                const auto written = eager.flush(eagerRows);
                for (std::size_t i = 0; i < rows.size(); ++i) {
                    // binary_search needs ascending indexes, the order in which flush returns
                    // them.
                    const bool wasWritten = std::binary_search(written.begin(), written.end(), static_cast<int>(i));
                    if (wasWritten) {
                        // The implication goes one way: a row just written must be behind, but a
                        // row may also be behind from an earlier pass that has not been settled
                        // yet.
                        ASSERT_TRUE(lazy.isBehind(i)) << "row " << i << " at step " << step;
                    }
                    // A row that is not behind needs no settling, so its model must already be
                    // equal; otherwise a reader would trust old figures.
                    if (!lazy.isBehind(i)) {
                        ASSERT_TRUE(same(i)) << "row " << i << " at step " << step;
                    }
                }
                ASSERT_TRUE(std::is_sorted(written.begin(), written.end()));
                break;
            }
            case 4:
            case 5:
                // Brings a single row up to the last pass and no further. Tickers heard since then
                // are not in the flushed list either, so taking them too early would show as a
                // difference.
                lazy.settle(lazyRows, at);
                ASSERT_TRUE(same(at)) << "row " << at << " at step " << step;
                break;
            case 6: {
                // Settling all rows makes both lists equal, so the shared reordering after it
                // starts from the same state.
                lazy.settle(lazyRows);
                for (std::size_t i = 0; i < rows.size(); ++i) ASSERT_TRUE(same(i)) << i << " at step " << step;
                // Laid anew, as a sort lays them.
                layAnewAlike(lazyRows, eagerRows, random);
                // Both buffers must learn the new positions at once, or the next pass would put
                // figures into the rows that used to stand there.
                lazy.setRows(lazyRows);
                eager.setRows(eagerRows);
                break;
            }
        }
    }
    lazy.settle(lazyRows);
    // Once every row is settled, the buffer as a whole must report that nothing waits.
    EXPECT_FALSE(lazy.behind());
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_TRUE(same(i)) << i;
}

// Against a plain model of the buffer (the newest ticker per channel since
// the last flush or clear, written into every row of it at the flush):
// random tickers, clears, rows laid anew and channels no row has, each
// flush writing exactly the rows the model writes and with the same texts.
TEST(ContractTickerFlush, EachFlushWritesWhatThePlainModelWrites) {
    constexpr int kCount = 12;
    auto contracts = storeNumberedContracts(kCount);
    // Rows of a channel twice, and one of no stored contract.
    std::vector<EXSwapItemModel> rows = contracts;
    // The copy of row 3 lands at index 12 and the row without a contract at 13, so a flush that
    // hears channel 3 has to list both 3 and 12.
    rows.push_back(contracts[3]);
    rows.push_back(listRow(999, "GONE"));
    auto model = rows;
    EXContractTickerBuffer buffer;
    buffer.setRows(rows);
    // Assigning by channel name keeps the newest ticker alone, which is the rule the buffer is
    // held to.
    std::map<std::string, EXCOTickerModel> pending;
    std::mt19937 random(31);
    for (int step = 0; step < 3000; ++step) {
        // Out of ten draws six bring a ticker, two flush, one clears and one reorders the rows, so
        // several tickers usually gather between flushes.
        const auto pick = random() % 10;
        if (pick < 6) {
            EXCOTickerModel ticker;
            ticker.close = std::to_string(step);
            ticker.rose = step % 4 == 0 ? std::string() : "0.0" + std::to_string(step);
            ticker.vol = step % 13 == 0 ? std::string(30, 'v') : std::to_string(step % 97);
            // One channel in 15 is no row's.
            const auto channel = "market_e_c" + std::to_string(random() % (kCount + 3)) + "usdt_ticker";
            buffer.receive(channel, ticker);
            pending[channel] = ticker;
        } else if (pick < 8) {
            std::vector<int> expected;
            for (std::size_t i = 0; i < model.size(); ++i) {
                const auto* contract = EXSwapPublicInfo::shared().getSwapInfo(model[i].instrument_id);
                // A row without a stored contract has no channel, so it is treated like one whose
                // channel has not been heard.
                const auto heard =
                    contract ? pending.find(EXContractTickerBuffer::channelOf(*contract)) : pending.end();
                if (heard == pending.end()) continue;
                model[i].last_px = heard->second.close;
                model[i].change_rate = heard->second.rose;
                model[i].qty24 = heard->second.vol;
                expected.push_back(static_cast<int>(i));
            }
            // Drops every ticker, also those of channels without a row, because the buffer must be
            // empty after a flush.
            pending.clear();
            ASSERT_EQ(buffer.flush(rows), expected) << "step " << step;
            ASSERT_TRUE(buffer.empty());
            for (std::size_t i = 0; i < rows.size(); ++i) {
                ASSERT_EQ(rows[i].last_px, model[i].last_px) << i << " at step " << step;
                ASSERT_EQ(rows[i].change_rate, model[i].change_rate) << i << " at step " << step;
                ASSERT_EQ(rows[i].qty24, model[i].qty24) << i << " at step " << step;
            }
        } else if (pick == 8) {
            // Clearing forgets the waiting tickers but takes back nothing: the rows keep what
            // earlier flushes wrote, and the model's rows are left alone too.
            buffer.clear();
            pending.clear();
            ASSERT_TRUE(buffer.empty());
        } else {
            // Laid anew, as a sort lays them; tickers heard before reach the rows where they are now.
            layAnewAlike(rows, model, random);
            // The pending map is not emptied here, so tickers heard before the reordering must
            // survive setRows.
            buffer.setRows(rows);
        }
    }
}

// The shipped texts in English.
class ContractDrawerData : public testing::Test {
protected:
    void SetUp() override {
        platform::Bundle::setMainPath(testsupport::resourcesDir());
        // The phone language is set before the app reads its own, so the tab names compared below
        // come out in English.
        Keelbase::LanguageHandler::setPhoneLanguage("en_US");
        EXLanguageTools::shareInstance().initUserLanguage();
    }
    void TearDown() override { platform::Bundle::setMainPath({}); }
};

// A drawer row's background and change colours are those of the palette
// now: recycled, highlighted or bound after the theme changed, in either
// scope, and alike whether the list hands the colours over or the row reads them.
TEST_F(ContractDrawerData, RowColoursFollowThePaletteThroughRecyclingAndThemeChanges) {
    storeListContracts({listContract(1, "BTC-USDT", "e_btcusdt", Area::CONTRACT_BLOCK_USDT)});
    // Remembers the active theme, which is shared by the process, so the test can put it back at
    // the end.
    const auto& before = Keelbase::EXTheme::current();
    for (const auto scope : {Keelbase::UIColorEx::global, Keelbase::UIColorEx::kLine}) {
        auto cell = std::make_shared<EXDrawerListCell>(platform::UITableViewCellStyle::defaultStyle,
                                                       EXDrawerListCell::kReuseID);
        cell->setColorModue(scope);
        // Light comes first and again last, so the same recycled cell must also find its way back
        // to colours it has already had.
        for (const auto* theme : {&Keelbase::EXTheme::light(), &Keelbase::EXTheme::dark(),
                                  &Keelbase::EXTheme::dayKLineNight(), &Keelbase::EXTheme::light()}) {
            theme->active();
            // The palette is built after the theme became active, so the expected colours are read
            // from the theme now in force.
            const Keelbase::UIColorEx palette(scope);
            cell->setHighlighted(true, false);
            EXPECT_EQ(cell->contentView()->backgroundColor(), palette.named("fill3")) << scope;
            cell->setHighlighted(false, false);
            EXPECT_EQ(cell->contentView()->backgroundColor(), palette.named("fill6")) << scope;
            for (const char* change : {"0.05", "-0.05", "0", ""}) {
                const auto row = listRow(1, "BTC-USDT", "27000", change);
                // "0" and the empty text both have direction 0 and take the neutral label colour;
                // the others take the rise or fall colour by their sign.
                const auto direction = exsRowChange(change).direction;
                const auto& expected = direction == 0 ? Keelbase::ThemekLine::labcolorDark()
                                                      : Keelbase::RiseFallColor::color(direction > 0);
                cell->bindSwapModel(row);
                EXPECT_EQ(cell->amplitudeLabel->textColor(), expected) << change;
                // Made anew after the theme change, as the list would do, so the colours handed
                // over are the present ones. The same row is bound a second time with them and
                // must look the same.
                const EXDrawerRowColours colours;
                cell->bindSwapModel(row, &colours);
                EXPECT_EQ(cell->amplitudeLabel->textColor(), expected) << change;
                EXPECT_EQ(cell->priceLabel->textColor(), expected) << change;
            }
        }
    }
    before.active();
}

TEST_F(ContractDrawerData, TabsComeInTheirOrderAndRowsInTheDrawerOrder) {
    // An empty store gives no tabs at all, which the next check relies on; contracts left by an
    // earlier test would break it.
    EXSwapPublicInfo::shared().setSwapInfo({});
    EXSwapPublicInfo::shared().setMarketTickers({});
    EXPECT_TRUE(EXSwapDrawerViewData::getSwapDataSoure(false, false).empty());
    storeListContracts({listContract(5, "S5", "s5", Area::CONTRACT_BLOCK_SIMULATION),
                        listContract(3, "B3", "b3", Area::CONTRACT_BLOCK_STAND, 2),
                        listContract(1, "B1", "b1", Area::CONTRACT_BLOCK_STAND, 2),
                        listContract(2, "B2", "b2", Area::CONTRACT_BLOCK_STAND, 1)});
    const auto plain = EXSwapDrawerViewData::getSwapDataSoure(false, false);
    // Four contracts in two areas give two tabs: an area without contracts gets none, and the
    // order of the tabs does not follow the order of storing.
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[0]->name, "Standard futures");
    EXPECT_EQ(plain[1]->name, "Demo futures");
    // Sort 1 first, then the two of sort 2 by id.
    EXPECT_EQ(listIds(plain[0]->originData), (std::vector<std::int64_t>{2, 1, 3}));
    EXPECT_EQ(listIds(plain[0]->searData), (std::vector<std::int64_t>{2, 1, 3}));
    const auto all = EXSwapDrawerViewData::getSwapDataSoure(true, true);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0]->name, "All types");
    // The tab for all types holds a single row with id -1, which stands for the choice itself and
    // not for a contract.
    EXPECT_EQ(listIds(all[0]->originData), std::vector<std::int64_t>{-1});
    EXPECT_EQ(all[1]->name, "Favorites");
    EXPECT_TRUE(all[1]->originData.empty());
    // The titles have no entry for the favourites although the data above does, so from the second
    // entry on an index in one list does not fit the other.
    EXPECT_EQ(EXSwapDrawerViewData::getSwapDataSoureTitlelist(true, true),
              (std::vector<std::string>{"All types", "Standard futures", "Demo futures"}));
    // A row without a stored contract goes after the known ones, whatever it meets: one total order.
    std::vector<EXSwapItemModel> mixed = {listRow(8, "X"), listRow(3, "B3"), listRow(0, "Y"), listRow(2, "B2")};
    // Contract 2 has sort 1 and contract 3 has sort 2, so they lead. Ids 8 and 0 are unknown and
    // follow by id, as 0 then 8.
    EXSwapDrawerViewData::sortInDrawerOrder(mixed);
    EXPECT_EQ(listIds(mixed), (std::vector<std::int64_t>{2, 3, 0, 8}));
}

TEST_F(ContractDrawerData, TheSearchMatchesTheShownNameInAnyCase) {
    storeListContracts({listContract(1, "BTC-USDT", "e_btcusdt", Area::CONTRACT_BLOCK_USDT),
                        listContract(2, "eth-usdt", "e_ethusdt", Area::CONTRACT_BLOCK_USDT)});
    std::vector<EXSwapItemModel> rows = {listRow(1, "BTC-USDT"), listRow(2, "eth-usdt"), listRow(7, "LOST"),
                                         listRow(-1, "")};
    // The names are collected once and used for each key. Row 7 has no stored contract and is
    // found by the empty key alone, while row -1 is found by "all" through the text it shows.
    const EXDrawerSearchNames names(rows);
    struct Case {
        const char* key;
        std::vector<std::int64_t> ids;
    };
    // "USDTETH" and "T" + separator + "E" run from one name into the next: no row holds them.
    const Case cases[] = {{"btc", {1}},      {"ETH", {2}},      {"-usdt", {1, 2}}, {"", {1, 2, 7, -1}},
                          {"lost", {}},      {"all", {-1}},     {"xyz", {}},       {"usdteth", {}},
                          {"t", {1, 2, -1}}, {"btc-usdt", {1}}, {"BTC-USDT-", {}}};
    for (const auto& c : cases) EXPECT_EQ(pickedIds(rows, exsDrawerFilter(rows.size(), names, c.key)), c.ids) << c.key;
    // The length is given because a plain C string would end at the zero byte, and the key would
    // shrink to "T", which does match rows.
    EXPECT_EQ(pickedIds(rows, exsDrawerFilter(rows.size(), names, std::string("T\0E", 3))),
              std::vector<std::int64_t>{});
}

// The one sweep over the joined names finds what a search name by name finds,
// for names and keys of any bytes, also ones that repeat, overlap or run
// across the end of a name.
TEST_F(ContractDrawerData, TheSearchSweepFindsWhatASearchNameByNameFinds) {
    std::mt19937 random(55);
    // The letter A is entered twice so that repeats and overlaps are frequent. The two high bytes
    // are drawn one by one, so a name can hold half of a character, and the zero byte tests names
    // that contain the separator themselves.
    const std::string alphabet = std::string("AAbB-a\xC3\xA9", 8) + std::string(1, '\0');
    const auto text = [&](std::size_t low, std::size_t high) {
        std::string out(std::uniform_int_distribution<std::size_t>(low, high)(random), ' ');
        for (auto& c : out) c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
        return out;
    };
    for (int round = 0; round < 40; ++round) {
        std::vector<EXContractsModel> contracts;
        std::vector<EXSwapItemModel> rows;
        for (int i = 0; i < 30; ++i) {
            // Names may be empty, so two ends can follow each other directly in the joined text.
            const auto name = text(0, 7);
            contracts.push_back(listContract(i + 1, name, "e_" + std::to_string(i), Area::CONTRACT_BLOCK_USDT));
            // Every fifth row has no stored contract and never matches.
            rows.push_back(listRow(i % 5 == 4 ? 1000 + i : i + 1, name));
        }
        storeListContracts(contracts);
        const EXDrawerSearchNames names(rows);
        for (int k = 0; k < 25; ++k) {
            // Keys have at least one byte, because the empty key shows every row, also those
            // without a contract, and the reference below does not model that.
            const auto key = text(1, 4);
            const auto upperKey = exsUpper(key);
            std::vector<std::int64_t> expected;
            for (const auto& row : rows) {
                // A row without a stored contract yields no name and is left out. The names come
                // back in upper case, so the key is raised by exsUpper before the plain find.
                const auto name = exsDrawerSearchName(row);
                if (name && name->find(upperKey) != std::string::npos) expected.push_back(row.instrument_id);
            }
            ASSERT_EQ(pickedIds(rows, exsDrawerFilter(rows.size(), names, key)), expected)
                << "round " << round << " key " << key;
        }
    }
}

TEST_F(ContractDrawerData, ThePanelIsTwoHundredEightyPointsWideOnTheDesignScreen) {
    EXPECT_NEAR(exs_dr_Width(), EXSCREEN_WIDTH() * 280.0 / 375.0, 1e-9);
    // The width is a share of the screen, so the round figure of 280 is checked only where the
    // screen is 375 points wide.
    if (std::abs(EXSCREEN_WIDTH() - 375) < 1e-9) {
        EXPECT_NEAR(exs_dr_Width(), 280, 1e-9);
    }
}

// The page over the shipped texts.
class ContractListPage : public ContractDrawerData {};

// The page's pass: rows on screen show the newest ticker at once, rows off
// screen take it into their model, and a ticker heard after the pass waits
// for the next one, also for a sort.
TEST_F(ContractListPage, APassShowsRowsOnScreenAndKeepsTheRestInTheModel) {
    const auto rows = storeNumberedContracts(30);
    auto page = EXCoMarketListVc::create();
    page->setRowDatas(rows);
    // Room for the 37-point header and twelve rows of 56 points, so row 25 lies below the visible
    // part.
    page->view()->setFrame({0, 0, 375, 37 + 12 * 56});
    page->view()->layoutIfNeeded();
    page->marketListTable()->reloadData();
    page->marketListTable()->layoutIfNeeded();
    // The page is handed the paths of the visible rows here, after the layout that creates their
    // cells; taken before it, they would not describe what is on screen.
    page->subIdxPaths = page->marketListTable()->indexPathsForVisibleRows();
    ASSERT_GE(page->subIdxPaths.size(), 10u);
    // Without this the checks on row 25 would prove nothing about rows that have no cell.
    ASSERT_FALSE(page->marketListTable()->cellForRowAtIndexPath({0, 25}));
    const auto ticker = [](const char* close, const char* rose) {
        EXCOTickerModel t;
        t.close = close;
        t.rose = rose;
        t.vol = "1000";
        return t;
    };
    page->webSocketUpdateContractTicker(ticker("101.5", "0.05"), "market_e_c0usdt_ticker");
    page->webSocketUpdateContractTicker(ticker("7", "-0.01"), "market_e_c25usdt_ticker");
    page->webSocketUpdateContractTicker(ticker("9", "0.01"), "market_e_c25usdt_ticker");
    // The tickers above have only been buffered; this call is the pass that brings them to the
    // cells and the model.
    page->handleReceiver();
    auto shown = std::dynamic_pointer_cast<EXSHomePageTC>(page->marketListTable()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->priceLabel->text(), "101.5");
    EXPECT_EQ(shown->amplitudeLabel->text(), "+5.00%");
    EXPECT_EQ(page->rowDatas()[25].last_px, "9") << "the last of the off-screen row's tickers";
    EXPECT_EQ(page->rowDatas()[25].change_rate, "0.01");
    EXPECT_EQ(page->rowDatas()[25].qty24, "1000");
    EXPECT_EQ(page->rowDatas()[1].last_px, "");
    // Heard after the pass: the model keeps what the pass gave until the next.
    page->webSocketUpdateContractTicker(ticker("500", "0.2"), "market_e_c25usdt_ticker");
    page->webSocketUpdateContractTicker(ticker("1", "-0.2"), "market_e_c0usdt_ticker");
    // Reading the model gives the figures of the last pass, so 9 stays although 500 has been
    // heard.
    EXPECT_EQ(page->rowDatas()[25].last_px, "9");
    page->currentSortType = Sort::priceDown;
    // Row 0 has 101.5 and row 25 has 9, so id 1 leads. Had the sort taken the waiting tickers, the
    // order would be reversed, with 500 against 1.
    auto sorted = page->getSortCoins();
    EXPECT_EQ(sorted.front().instrument_id, 1) << "sorted by what the pass gave";
    // Asking for the sorted rows changes no cell on screen; the waiting price of 1 appears with
    // the next pass.
    EXPECT_EQ(shown->priceLabel->text(), "101.5");
    page->handleReceiver();
    EXPECT_EQ(page->rowDatas()[25].last_px, "500");
    EXPECT_EQ(shown->priceLabel->text(), "1");
    sorted = page->getSortCoins();
    EXPECT_EQ(sorted.front().instrument_id, 26);
    EXPECT_EQ(sorted.front().last_px, "500");
}

// Both live contract lists stand on one page: the sort header over the rows
// only once there are rows, in each list's own face, and a tapped column
// reorders the rows; none gives back the list's own order.
TEST_F(ContractListPage, BothListsShowTheSortHeaderOverRowsInTheirOwnFace) {
    const auto rows = storeNumberedContracts(3);
    struct Case {
        const char* list;
        // A factory and not a finished page, so each list is created within its own round of the
        // loop.
        std::function<std::shared_ptr<EXCoTickerPage>()> make;
        platform::UIColorPtr headerFace;
        std::vector<std::int64_t> ownOrder;
    };
    const Case cases[] = {
        // The favourites' own order is the list this device keeps: none here.
        {"favourites", [] { return EXCoFavoriteVc::create(); }, Keelbase::ThemeView::bg(), {}},
        {"area list", [] { return EXCoMarketListVc::create(); }, platform::UIColor::clearColor(), {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        auto page = c.make();
        auto& table = *page->marketListTable();
        // Without rows the section header shrinks to 0.01 points and is not the sort menu; the
        // footer keeps that height also later.
        EXPECT_EQ(page->heightForHeaderInSection(table, 0), 0.01);
        EXPECT_NE(page->viewForHeaderInSection(table, 0), page->sortMenu());
        EXPECT_EQ(page->heightForFooterInSection(table, 0), 0.01);
        page->setRowDatas({rows[2], rows[0], rows[1]});
        EXPECT_EQ(page->heightForHeaderInSection(table, 0), 37);
        EXPECT_EQ(page->heightForRowAtIndexPath(table, {0, 0}), 56);
        EXPECT_EQ(page->viewForHeaderInSection(table, 0), page->sortMenu());
        EXPECT_EQ(page->sortMenu()->frame().size.height, 37);
        // Compares the colours themselves and not the pointers, so an equal colour in another
        // object passes.
        EXPECT_EQ(*page->sortMenu()->backgroundColor(), *c.headerFace);
        page->currentSortType = Sort::priceDown;
        page->setRowDatas({rows[0], rows[2], rows[1]});
        page->currentSortType = Sort::normal;
        // The rows were last set as 1, 3, 2, yet the area list answers 1, 2, 3: its own order
        // comes from the stored contracts and not from the order of setRowDatas.
        EXPECT_EQ(listIds(page->getSortCoins()), c.ownOrder);
    }
}

// The drawer list picks its shown rows from the tab's own: a keystroke shows
// the matches in order, a row keeps what a pass gave it across keystrokes
// (also while it was filtered out), rows set as shown stay until the list
// filters again, and so do they when the tab's rows are replaced.
TEST_F(ContractListPage, TheDrawerListPicksItsRowsFromTheTabAndKeepsWhatPassesGaveThem) {
    const auto rows = storeNumberedContracts(30);
    auto list = EXDrawLsitVC::create();
    list->view()->setFrame({0, 0, 280, 600});
    list->view()->layoutIfNeeded();
    // Connects the list to its view model's events; the tickers sent by hear() below reach the
    // list through that subject.
    list->eventSub();
    list->setOrinDatas(rows);
    // Shows two of the thirty rows without filtering, so what is on show can differ from what the
    // tab holds.
    list->setRowDatas({rows[3], rows[4]});
    const auto shownIds = [&] {
        std::vector<std::int64_t> ids;
        const auto shown = list->rowDatas();
        for (std::size_t i = 0; i < shown.size(); ++i) ids.push_back(shown[i].instrument_id);
        return ids;
    };
    EXPECT_EQ(shownIds(), (std::vector<std::int64_t>{4, 5}));
    // "c1" is found in C1 and in C10 to C19, eleven names, whose ids are 2 and 11 to 20. C12 is
    // therefore the fourth row shown and has id 13.
    list->updateData("c1");
    EXPECT_EQ(shownIds(), (std::vector<std::int64_t>{2, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    ASSERT_EQ(list->subcirDatas().size(), 11u);
    EXPECT_EQ(list->subcirDatas()[3].instrument_id, 13);
    const auto hear = [&](const std::string& channel, const char* close) {
        MarketEventType event;
        event.kind = MarketEventType::Kind::updateTicker;
        event.text = channel;
        event.ticker.close = close;
        event.ticker.rose = "0.05";
        event.ticker.vol = "1000";
        list->vm->eventSubject.onNext(event);
    };
    const auto shownPrice = [&](int row) {
        const auto cell = std::dynamic_pointer_cast<EXDrawerListCell>(
            list->marketListTable()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(row, 0)));
        // A missing cell gets a text of its own, so it cannot be mistaken for a cell with an empty
        // price.
        return cell ? cell->priceLabel->text() : std::string("no cell");
    };
    list->isRolling = false;
    hear("market_e_c12usdt_ticker", "12.5");
    // C25 does not match "c1" and is not on show, so this ticker has to reach the tab's own row to
    // be seen once the filter is lifted.
    hear("market_e_c25usdt_ticker", "25.5");
    list->updatePass();
    EXPECT_EQ(shownPrice(3), "12.5");
    // The keystroke shows C12 first, with the figures the pass gave it.
    list->updateData("C12");
    EXPECT_EQ(shownIds(), (std::vector<std::int64_t>{13}));
    EXPECT_EQ(list->rowDatas()[0].last_px, "12.5");
    EXPECT_EQ(shownPrice(0), "12.5");
    list->updateData("");
    ASSERT_EQ(list->rowDatas().size(), 30u);
    EXPECT_EQ(list->rowDatas()[25].last_px, "25.5") << "filtered out when the pass came";
    // New tab rows (a favourites reload): the rows on show stay until the list filters.
    list->updateData("c25");
    // The new tab rows do not contain C25, the one row on show. It has to stay readable with its
    // price of 25.5 until the next filter, so the shown rows cannot merely point into the replaced
    // list.
    list->setOrinDatas({rows[0], rows[1]});
    EXPECT_EQ(shownIds(), (std::vector<std::int64_t>{26}));
    EXPECT_EQ(list->rowDatas()[0].last_px, "25.5");
    list->updateData("");
    EXPECT_EQ(shownIds(), (std::vector<std::int64_t>{1, 2}));
    // After the filter C1 stands at index 1 of the new rows, and a ticker must follow it there and
    // no longer use the position it had among the old ones.
    hear("market_e_c1usdt_ticker", "1.5");
    list->updatePass();
    EXPECT_EQ(list->rowDatas()[1].last_px, "1.5");
    EXPECT_EQ(shownPrice(1), "1.5");
}

}  // namespace
