/*
 * Feeds order book levels, own orders and prices through the shared stores into the market price
 * view, then checks its rows, cells, dialogs and taps. The stores do not push into the view here:
 * a test fills EXSwapPublicInfo or EXSwapPersonInfo and then calls updateDepthData with the
 * contract id, which rebuilds tableViewRowDatas. Cells are read after a layout pass, and touches
 * go through the window at the row's real position. Because the stores and user defaults are
 * shared by the whole process, the fixture resets the user data and defaults around each test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/models/EXSwapPersonInfo.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "swap/trading/EXSwapMarketPriceView.hpp"
#include "swap/trading/EXSwapRateAlertView.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSDirectionButton.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using platform::RunLoop;
using platform::Value;
using platform::ValueObject;
using swapui::windowOf;
using namespace Swap;

namespace bookview {

constexpr std::int64_t kBookId = 11;

// Sets price and quantity only; the side mark, the bar scale and the own-order flag seen later in
// the rows are filled in by the book.
EXOrderBookModel level(std::string px, std::string qty) {
    EXOrderBookModel m;
    m.px = std::move(px);
    m.qty = std::move(qty);
    return m;
}

// Holds a book of 18 levels plus a middle row for one BTC-USDT contract, with helpers to fill the
// store, read rows and touch them.
class SwapMarketPriceViewTest : public swapui::SwapUIFixture {
protected:
    void SetUp() override {
        SwapUIFixture::SetUp();
        platform::UserDefaults::resetStandard();
        EXSwapPersonInfo::shared().clearUserData();
        EXContractsModel contract;
        contract.instrument_id = kBookId;
        contract.symbol = "BTC-USDT";
        // One contract is 0.01 BTC, so 250 contracts read as 2.50 once volumes are shown in coin.
        contract.face_value = "0.01";
        contract.qty_unit = "0.01";
        contract.px_unit = "0.01";
        contract.base_coin = "BTC";
        contract.quote_coin = "USDT";
        // Decimals offered by the depth button, in order: index 0 gives steps of 0.01 and index 2
        // gives steps of 1.
        contract.coinResultVo.depth = {"2", "1", "0"};
        // The contract has to be stored before setItemModel below, because the item carries
        // nothing but the id.
        EXSwapPublicInfo::shared().setSwapInfo({contract});
        book = EXSwapMarketPriceView::create(
            {0, 100, 160, static_cast<platform::CGFloat>(EXSwapMarketPriceView::getViewHeight(18))});
        window->rootViewController()->view()->addSubview(book);
        book->maximumDataCount = 18;
        EXSwapItemModel item;
        item.instrument_id = kBookId;
        book->setItemModel(item);
        book->updateMiddleTCRowData();
    }
    // User defaults are cleared because the volume test switches the unit there, and a leftover
    // would change the quantities other tests expect.
    void TearDown() override {
        book.reset();
        EXSwapPersonInfo::shared().clearUserData();
        platform::UserDefaults::resetStandard();
        SwapUIFixture::TearDown();
    }
    // n asks from 100.01 up and n bids from 99.99 down, best first.
    static void frame(int asks, int bids, const std::string& qty = "250") {
        std::vector<EXOrderBookModel> a, b;
        // The zero is added below ten to keep two decimals: the ninth ask is 100.09 and the
        // twelfth 100.12.
        for (int i = 0; i < asks; ++i)
            a.push_back(level("100." + std::string(i < 9 ? "0" : "") + std::to_string(i + 1), qty));
        // Counts down from 99.99, so the twelfth bid is 99.88. Prices stay in order up to 90 bids;
        // the next would be written 99.9.
        for (int i = 0; i < bids; ++i) b.push_back(level("99." + std::to_string(99 - i), qty));
        // Only the store changes here; the book shows the levels after updateDepthData.
        EXSwapPublicInfo::shared().setOrderBookAsks(a);
        EXSwapPublicInfo::shared().setOrderBookBids(b);
    }
    // Lists every row from top to bottom, the middle row included; that one has no price and so
    // also appears as "--".
    std::vector<std::string> prices() const {
        std::vector<std::string> out;
        for (const auto& row : book->tableViewRowDatas) out.push_back(row.px.empty() ? "--" : row.px);
        return out;
    }
    // Layout comes first so that the table has its cells. The result is null when the row has no
    // cell or one of another type, such as the middle row.
    std::shared_ptr<EXSwapMarketPriceTC> cellAt(int row) {
        window->layoutIfNeeded();
        return std::dynamic_pointer_cast<EXSwapMarketPriceTC>(
            book->tableView()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(row, 0)));
    }
    // Sends a touch through the window rather than calling the row's handler, so hit testing takes
    // part as well.
    void tapRow(int row) {
        window->layoutIfNeeded();
        auto table = book->tableView();
        const auto r = table->rectForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(row, 0));
        const auto inWindow = table->convertRectToView(r, window.get());
        window->tap({inWindow.midX(), inWindow.midY()});
    }

    std::shared_ptr<EXSwapMarketPriceView> book;
};

TEST_F(SwapMarketPriceViewTest, NineRowsASideInEachDisplayMode) {
    frame(12, 12);
    book->updateDepthData(kBookId);
    // Nine asks, the middle row and nine bids make 19; the three worst levels on each side are
    // left out.
    ASSERT_EQ(book->tableViewRowDatas.size(), 19u);
    EXPECT_EQ(book->middleTCRow(), 9);
    // Highest ask on top, best ask right above the middle, best bid right below.
    EXPECT_EQ(book->tableViewRowDatas[0].px, "100.09");
    EXPECT_EQ(book->tableViewRowDatas[8].px, "100.01");
    EXPECT_EQ(book->tableViewRowDatas[10].px, "99.99");
    EXPECT_EQ(book->tableViewRowDatas[18].px, "99.91");
    // The book marks asks with "2" and bids with "1".
    EXPECT_EQ(book->tableViewRowDatas[8].way, "2");
    EXPECT_EQ(book->tableViewRowDatas[10].way, "1");
    auto bestAsk = cellAt(8);
    ASSERT_TRUE(bestAsk);
    EXPECT_EQ(bestAsk->priceLabel->text(), "100.01");
    EXPECT_EQ(bestAsk->volumLabel->text(), "250");
    ASSERT_TRUE(std::dynamic_pointer_cast<EXSwapMarketPriceMiddleTC>(
        book->tableView()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(9, 0))));

    // Bids only: the middle row goes to the top and 18 bids follow.
    book->footView()->chooseMode(1);
    const auto image = book->footView()->dishBtn->imageForState(platform::UIControlStateNormal);
    ASSERT_TRUE(image);
    EXPECT_GT(image->size().width, 0) << "the mode icon is drawn";
    // Choosing a mode rebuilds the rows from the levels already held, with no new updateDepthData
    // call.
    EXPECT_EQ(book->middleTCRow(), 0);
    // A single side gets all 18 rows instead of nine.
    EXPECT_EQ(book->depthCount(), 18);
    EXPECT_EQ(book->tableViewRowDatas[1].px, "99.99");
    EXPECT_EQ(book->tableViewRowDatas[12].px, "99.88");
    EXPECT_EQ(book->tableViewRowDatas[13].px, "") << "twelve bids, then placeholders";
    // Asks only: best ask at the bottom, above the middle row.
    book->footView()->chooseMode(2);
    EXPECT_EQ(book->middleTCRow(), 18);
    EXPECT_EQ(book->tableViewRowDatas[17].px, "100.01");
    // Asks run upward from row 17, so the twelfth is at 17 - 11 = 6 and the rows above it are
    // placeholders.
    EXPECT_EQ(book->tableViewRowDatas[6].px, "100.12");
    EXPECT_EQ(book->tableViewRowDatas[5].px, "");
}

TEST_F(SwapMarketPriceViewTest, ShortSidesAndEmptyStoreShowPlaceholders) {
    // Short sides are padded away from the middle: three asks fill rows 6 to 8, two bids fill rows
    // 10 and 11.
    frame(3, 2);
    book->updateDepthData(kBookId);
    const std::vector<std::string> expected = {"--",     "--",     "--", "--",    "--",    "--", "100.03",
                                               "100.02", "100.01", "--", "99.99", "99.98", "--", "--",
                                               "--",     "--",     "--", "--",    "--"};
    EXPECT_EQ(prices(), expected);
    auto placeholder = cellAt(0);
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->priceLabel->text(), "--");
    EXPECT_EQ(placeholder->volumLabel->text(), "--");
    EXPECT_EQ(placeholder->progressView->barWidth(), 0);

    // Another contract's frame changes nothing; clearing empties every row.
    frame(9, 9);
    // The store now holds nine levels a side, so unchanged rows show that an update for another id
    // is ignored.
    book->updateDepthData(kBookId + 1);
    EXPECT_EQ(prices(), expected);
    book->clearDepathData();
    // With no levels left the largest volume is the text "0.0", not an empty string.
    EXPECT_EQ(book->findMaxVolFromDepthData(), "0.0");
    for (const auto& px : prices()) EXPECT_EQ(px, "--");
}

TEST_F(SwapMarketPriceViewTest, VolumesInContractsOrCoinWithTheBarScale) {
    std::vector<EXOrderBookModel> asks = {level("100.01", "250"), level("100.02", "500")};
    EXSwapPublicInfo::shared().setOrderBookAsks(asks);
    EXSwapPublicInfo::shared().setOrderBookBids(std::vector<EXOrderBookModel>{level("99.99", "12500.7")});
    book->updateDepthData(kBookId);
    // The largest volume is taken over both sides, here from the bid, so that ask and bid bars
    // share one scale.
    EXPECT_EQ(book->findMaxVolFromDepthData(), "12500.7");
    EXPECT_EQ(book->tableViewRowDatas[8].qty, "250");
    // The shown quantity is cut to whole contracts while max_volume keeps its fraction, which is
    // why the bar check below allows slightly less than the full width.
    EXPECT_EQ(book->tableViewRowDatas[10].qty, "12500");
    EXPECT_EQ(book->tableViewRowDatas[10].max_volume, "12500.7");
    auto bid = cellAt(10);
    ASSERT_TRUE(bid);
    EXPECT_EQ(bid->volumLabel->text(), "12.5K");
    EXPECT_GT(bid->progressView->barWidth(), 0.99 * exs_proportion_width1());

    // Changing the preference alone redraws nothing: the head needs updateHeadUnit and the rows
    // need another updateDepthData.
    platform::UserDefaults::standard().setBool("EXS_UNIT_VOL", true);
    book->updateHeadUnit();
    EXPECT_EQ(book->headView()->volumLabel->text().find("(BTC)") != std::string::npos, true);
    EXPECT_NE(book->headView()->priceLabel->text().find("(USDT)"), std::string::npos);
    book->updateDepthData(kBookId);
    EXPECT_EQ(book->tableViewRowDatas[8].qty, "2.50");
    EXPECT_EQ(book->tableViewRowDatas[7].qty, "5.00");
    // The scale is converted along with the quantities, 12500.7 x 0.01 = 125.007. If only one were
    // converted, the bars would be off by a factor of 100.
    EXPECT_EQ(book->tableViewRowDatas[8].max_volume, "125.007");
    auto ask = cellAt(8);
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->volumLabel->text(), "2.50");
    // The best ask fills 2.5 / 125.007, about 2 percent of the width.
    EXPECT_NEAR(ask->progressView->barWidth(), 2.5 / 125.007 * exs_proportion_width1(), 0.01);
}

TEST_F(SwapMarketPriceViewTest, OwnOrdersMarkTheRowOfTheirPriceAtTheBooksDecimals) {
    // Neighbouring prices that single-precision numbers cannot tell apart.
    EXSwapPublicInfo::shared().setOrderBookAsks(
        std::vector<EXOrderBookModel>{level("150000.02", "1"), level("150000.03", "1")});
    // Near 150000 a float moves in steps of 1/64, so 150000.01 and 150000.02 would become the same
    // number and one order could mark both rows.
    EXSwapPublicInfo::shared().setOrderBookBids(
        std::vector<EXOrderBookModel>{level("150000.01", "1"), level("150000.00", "1")});
    auto order = [](const char* side, const char* px) {
        return ValueObject{{"side", Value(side)}, {"price", Value(px)}, {"open", Value("OPEN")}};
    };
    struct Case {
        const char* side;
        const char* px;
        std::string marked;
    };
    // A sell price is rounded up and a buy price down to the book's decimals before matching. The
    // match is by price and not by side: the buy at 150000.03 marks an ask row, and 150000 finds
    // the row written 150000.00.
    const std::vector<Case> cases = {
        {"SELL", "150000.015", "150000.02"},  // rounds up
        {"BUY", "150000.015", "150000.01"},   // rounds down
        {"BUY", "150000.03", "150000.03"},   {"SELL", "150000", "150000.00"}, {"BUY", "", ""},
    };
    for (const auto& c : cases) {
        // Each case replaces the order list, and the rows pick it up in the next updateDepthData.
        EXSwapPersonInfo::shared().swapOrderDict.set(kBookId, {order(c.side, c.px)});
        book->updateDepthData(kBookId);
        std::vector<std::string> marked;
        for (const auto& row : book->tableViewRowDatas)
            if (row.shouldTip) marked.push_back(row.px);
        EXPECT_EQ(marked, c.marked.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.marked})
            << c.side << " " << c.px;
    }
    EXSwapPersonInfo::shared().swapOrderDict.set(kBookId, {order("SELL", "150000.02"), order("BUY", "150000.00")});
    book->updateDepthData(kBookId);
    // Row 8 is the best ask, 150000.02, and row 11 the second bid, 150000.00; row 7 holds
    // 150000.03, which has no order.
    auto dot = cellAt(8);
    ASSERT_TRUE(dot);
    EXPECT_FALSE(dot->tipView->isHidden());
    EXPECT_TRUE(cellAt(7)->tipView->isHidden());
    EXPECT_FALSE(cellAt(11)->tipView->isHidden());
}

TEST_F(SwapMarketPriceViewTest, ARowCountChangeWithoutContractNeverReadsPastTheSides) {
    auto bare = EXSwapMarketPriceView::create({0, 0, 160, 300});
    bare->maximumDataCount = 40;
    bare->updateMiddleTCRowData();
    bare->updateDepthData(kBookId);  // no contract: the sides keep 17 rows
    // The single-side modes come first because they ask one side for all 40 rows; together with
    // the middle row that makes 41.
    for (int mode : {1, 2, 0}) {
        bare->footView()->chooseMode(mode);
        ASSERT_EQ(bare->tableViewRowDatas.size(), 41u);
        for (const auto& row : bare->tableViewRowDatas) EXPECT_TRUE(row.px.empty());
    }
}

TEST_F(SwapMarketPriceViewTest, ARowTapReportsItsPriceAtTheStep) {
    // The price is finer than the 0.01 step, and the tap reports 100.01, so it is cut and not
    // rounded to 100.02.
    std::vector<EXOrderBookModel> asks = {level("100.016", "3")};
    EXSwapPublicInfo::shared().setOrderBookAsks(asks);
    EXSwapPublicInfo::shared().setOrderBookBids(std::vector<EXOrderBookModel>{level("99.99", "4")});
    book->updateDepthData(kBookId);
    std::vector<EXOrderBookModel> tapped;
    book->clickRightBlock = [&](const EXOrderBookModel& m) { tapped.push_back(m); };
    tapRow(8);
    // The callback runs during the tap itself, so no run loop step is needed before this check.
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped[0].px, "100.01");
    EXPECT_EQ(tapped[0].way, "2");
    RunLoop::advance(0.5);
    tapRow(10);
    ASSERT_EQ(tapped.size(), 2u);
    EXPECT_EQ(tapped[1].px, "99.99");
    EXPECT_EQ(tapped[1].qty, "4");
    RunLoop::advance(0.5);
    tapRow(0);  // a placeholder
    EXPECT_EQ(tapped.size(), 2u);
}

TEST_F(SwapMarketPriceViewTest, DepthStepsComeFromTheContract) {
    EXPECT_EQ(book->decimal, 2);
    EXPECT_EQ(book->footView()->precisionBtn->titleLabel->text(), "0.01");
    std::vector<int> chosen;
    book->clickDepthBtnBlock = [&](int i) { chosen.push_back(i); };
    // The second argument is an index into the contract's depth list, not a number of decimals:
    // index 2 picks the entry "0". Index 3 is past the three entries and leaves the current step
    // in place.
    book->updatePercisionBtn(book->itemModel(), 2);
    EXPECT_EQ(book->decimal, 0);
    EXPECT_EQ(book->footView()->precisionBtn->titleLabel->text(), "1");
    book->updatePercisionBtn(book->itemModel(), 3);  // outside the list
    EXPECT_EQ(book->decimal, 0);
}

TEST_F(SwapMarketPriceViewTest, MiddleRowShowsPricesAndOpensTheFairPriceDialog) {
    book->updateDepthData(kBookId);
    // The middle cell is taken after layout, so it is the one the table shows and the figures
    // below go into it.
    window->layoutIfNeeded();
    auto middle = book->middleCell;
    // The second value sets the colour by its sign: a negative change gives the down colour and
    // zero the neutral one.
    middle->updatePriceData("100.5", "-1.20");
    EXPECT_EQ(middle->priceLabel->text(), "100.5");
    EXPECT_EQ(middle->priceLabel->textColor(), std::shared_ptr<platform::UIColor>(Keelbase::ThemekLine::down()));
    middle->updatePriceData("", "0.00");
    EXPECT_EQ(middle->priceLabel->text(), "--");
    EXPECT_EQ(middle->priceLabel->textColor(), std::shared_ptr<platform::UIColor>(Keelbase::ThemeLabel::colorMedium()));

    // Both prices are cut to two decimals; rounding would have turned 99.987 into 99.99.
    book->updateData("100.123", "99.987");
    EXPECT_EQ(middle->markPriceValueLabel->text(), "100.12");
    // The reference is kept through the later updates, so the checks follow one dialog whose texts
    // change in place.
    const auto& alert = middle->priceAlert();
    EXPECT_NE(alert->titleLabel->text().find(": 100.12"), std::string::npos);
    EXPECT_NE(alert->secondTitle->text().find(": 99.98"), std::string::npos);
    book->updateData("", "");
    EXPECT_EQ(middle->markPriceValueLabel->text(), "--");
    EXPECT_NE(alert->titleLabel->text().find(": --"), std::string::npos);
    EXPECT_NE(alert->secondTitle->text().find(": 99.98"), std::string::npos) << "an empty index price keeps the line";

    alert->configSigleAlert(std::string(), "message", "OK", 6.0);
    EXPECT_NE(alert->titleLabel->text().find(": --"), std::string::npos);

    int taps = 0;
    book->clickRightBlock = [&](const EXOrderBookModel&) { ++taps; };
    tapRow(book->middleTCRow());
    RunLoop::advance(1);
    // The middle row opens its dialog and stays out of clickRightBlock, which is meant for price
    // levels.
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(windowOf(*alert)) << "the dialog is on screen";
    EXAlert::dismiss();
    RunLoop::advance(1);
}

TEST_F(SwapMarketPriceViewTest, FundingRateDialogShowsItsRowsAndCloses) {
    auto dialog = EXSwapRateAlertView::create();
    EXPECT_FALSE(dialog->firstView->leftLabel()->text().empty());
    EXPECT_TRUE(dialog->firstView->rightLabel()->text().empty());
    dialog->secondView->rightLabel()->setText("0.01000%");
    // The same dialog is shown twice, closed once by each button, so it must be possible to show
    // it again after closing. Its rate text has to survive both rounds.
    for (bool confirm : {true, false}) {
        EXAlert::showAlert(dialog, 20, false);
        RunLoop::advance(1);
        auto in = windowOf(*dialog);
        ASSERT_TRUE(in);
        in->layoutIfNeeded();
        const auto& button = confirm ? dialog->confirmButton : dialog->cancel;
        const auto r = button->convertRectToView(button->bounds(), in.get());
        in->tap({r.midX(), r.midY()});
        RunLoop::advance(1);
        EXPECT_FALSE(windowOf(*dialog)) << (confirm ? "confirm" : "close icon");
    }
    EXPECT_EQ(dialog->secondView->rightLabel()->text(), "0.01000%");
}

// However long the units, the two column titles never run into each other.
TEST_F(SwapMarketPriceViewTest, ColumnTitlesKeepApartWithLongUnits) {
    // As wide as the book stands beside the order form.
    auto frame = book->frame();
    frame.size.width = 142;
    book->setFrame(frame);
    const auto& head = book->headView();
    head->priceLabel->setText("Price(USDT)");
    head->volumLabel->setText("Quantity(Contracts)");
    window->layoutIfNeeded();
    const auto price = head->priceLabel->frame();
    const auto volume = head->volumLabel->frame();
    // At least 4 points must separate the titles; the 0.01 only absorbs rounding in the layout.
    EXPECT_LE(price.maxX() + 4, volume.minX() + 0.01);
    EXPECT_LE(volume.maxX(), head->bounds().size.width + 0.01);
    // Without this check, a volume title squeezed to zero width would satisfy the two limits
    // above.
    EXPECT_GT(volume.size.width, 0);
}

}  // namespace bookview
