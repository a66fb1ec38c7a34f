// A position from the simulator shown in its cell and closed by touch through
// the close sheets: first part of it at a limit, then the rest at market.
#include <gtest/gtest.h>
#include "tests/support/PlainMoneyAction.hpp"

#include <memory>
#include <optional>
#include <string>

#include "keelbase/foundation/Decimal.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXContractApiEndPoint.hpp"
#include "swap/core/EXContractNetwork.hpp"
#include "swap/core/EXContractNetworkPerform.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/orderentry/EXSPersentageField.hpp"
#include "swap/orders/EXContractOrderRequests.hpp"
#include "swap/orders/EXContractOrderTexts.hpp"
#include "swap/positions/EXSClosePositionSheet.hpp"
#include "swap/positions/EXSpeedClosePositionSheet.hpp"
#include "swap/positions/EXSwapPositionCell.hpp"
#include "swap/ui/EXSBorderField.hpp"
#include "swap/ui/EXSButton.hpp"
#include "swap/ui/EXSUIKitExtensions.hpp"
#include "tests/swap/core/ContractClientFixture.hpp"

namespace {

using namespace Swap;
using platform::RunLoop;

// Works the real cell and sheets by taps and typed text, while sendClose stands in for the list
// that owns the cell. Position, balance and closesPlaced carry over from the first close to the
// second, so the steps of the test cannot be reordered.
class PositionCloseTouchTest : public contractclienttest::ContractScreenFixture {
protected:
    static constexpr const char* kToken = "tok-positions";

    void SetUp() override {
        ContractScreenFixture::SetUp();
        // Volumes are shown in contracts, which the typed "1" and the expected "4/" and "3" rely
        // on.
        EXStoreData::setStoreObjectAndKey(platform::Value(false), "EXS_UNIT_VOL");
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->setRootViewController(platform::UIViewController::create());
        window->makeKeyAndVisible();
        logIn(kToken);
        // The account has to exist before money can be moved into it, and the money has to be
        // there before the orders are placed.
        ASSERT_EQ(awaitCompletion<bool>([](auto done) { EXContractNetwork::creatContractAccount(kToken, done); }),
                  true);
        ASSERT_TRUE(users->transfer(kToken, "USDT", "10000"));
        // Two market buys of two contracts each.
        for (int i = 0; i < 2; ++i) {
            EXContractCreatOrder order;
            order.contractId = 1;
            order.open = "OPEN";
            order.side = "BUY";
            order.type = 2;
            order.price = "0";
            // For an opening market order this is an amount of margin coin, not a number of
            // contracts. 54 buys two contracts, so the two orders add up to the 4 checked in the
            // test.
            order.volume = "54";
            order.leverageLevel = "20";
            // The success callback of creatOrder takes no argument, so it is wrapped to give await
            // a value.
            auto placed = await<bool>([&](auto success, auto failure) {
                EXContractNetwork::creatOrder(
                    *testsupport::plainMoneyAction("creatOrder"), order, [success] { success(true); }, failure);
            });
            ASSERT_TRUE(placed.value) << (placed.error ? placed.error->message : "");
        }
    }
    void TearDown() override {
        // The sheet goes first and the clock runs on for a second, so that work still scheduled
        // finds the window alive.
        removeFromWindow();
        RunLoop::advance(1);
        window.reset();
        EXStoreData::clearObject("EXS_UNIT_VOL");
        ContractScreenFixture::TearDown();
    }
    // Waits for the requests still out, as a user waits for the loading indicator.
    void settle() {
        // A failed assertion here only leaves this helper; the calling test carries on.
        ASSERT_TRUE(RunLoop::runUntil([&] { return pending->out == 0; }, testsupport::kWait));
        RunLoop::advance(0.3);
    }
    // Returns nullopt for a failed request as well as for an empty position list.
    std::optional<EXSwapPositionModel> fetchPosition() {
        auto reply = await<EXSPositionOrAssetModel>([](auto success, auto failure) {
            EXContractNetwork::getUserPositionOrAsset(false, std::string(), std::nullopt, success, failure);
        });
        if (!reply.value || reply.value->positionList.empty()) return std::nullopt;
        auto position = EXSwapPositionModel::fromDictionary(reply.value->positionList.front());
        // The prices the trading screen would pass in.
        auto prices = await<std::vector<EXPricelistModel>>(
            [](auto success, auto failure) { EXContractNetwork::getPriceList(success, failure); });
        // If the price request fails, the position comes back without prices. The test notices
        // this when it checks that the mark is not empty.
        if (prices.value) position.localCalculate(*prices.value);
        return position;
    }
    void tap(const platform::UIView& view) {
        // Pending layout is applied first, or the tap could land where the view used to be. The
        // touch goes to a point in the window and not straight to the view, so the view must
        // really be visible there.
        window->layoutIfNeeded();
        const auto r = view.convertRectToView(view.bounds(), window.get());
        window->tap({r.midX(), r.midY()});
    }
    static void type(platform::UITextField& field, const std::string& value) {
        field.setText(value);
        // The event is sent by hand so that the sheet reacts as it would to a user's typing.
        field.sendActionsForControlEvents(platform::UIControlEventEditingChanged);
    }
    static bool same(const std::string& a, const std::string& b) {
        return Keelbase::Decimal::parse(a) == Keelbase::Decimal::parse(b);
    }
    // The close the trading screen's list sends for the sheet's values.
    void sendClose(const EXSwapPositionModel& position, const std::string& price, EXSwapMarketOrderPriceType type,
                   const std::string& volume) {
        // The order category follows the price type, and the direction is the opposite of the
        // position: a long is sold, a short is bought back.
        auto order = EXContractOrderTexts::newContractCloseOrder(
            position.instrument_id,
            type == EXSwapMarketOrderPriceType::limitPrice ? BTContractOrderCategory::normal
                                                           : BTContractOrderCategory::market,
            position.isLong() ? BTContractOrderWay::sell_CloseLong : BTContractOrderWay::buy_CloseShort, position.pid,
            price, volume);
        // newContractCloseOrder takes none of these three, so they are filled in afterwards, mode
        // and leverage from the position itself.
        order.priceType = type;
        order.position_type = position.position_type;
        order.leverage = position.leverageLevel;
        // There is no failure callback: a refused close leaves closesPlaced unchanged and shows up
        // as a timeout in the wait.
        EXContractNetwork::creatOrder(
            *testsupport::plainMoneyAction("creatOrder"), EXContractOrderRequests::generateOrderBy(order),
            [this] { ++closesPlaced; }, nullptr);
    }

    std::shared_ptr<platform::UIWindow> window;
    // Counts accepted closes only. The test waits for exactly 1 and then exactly 2.
    int closesPlaced = 0;
};

TEST_F(PositionCloseTouchTest, ClosedPartlyAtALimitThenWhollyAtMarket) {
    auto position = fetchPosition();
    ASSERT_TRUE(position);
    ASSERT_TRUE(same(position->cur_qty, "4")) << position->cur_qty;
    const std::string balanceBefore = users->balance(kToken, "USDT");

    auto cell = EXBaseTableViewCell::create<EXSwapPositionCell>(EXSwapPositionCell::kReuseIdentifier);
    // The cell needs a real size and place in the window, because its buttons are tapped by
    // coordinates.
    cell->setFrame({0, 100, 375, 230});
    window->rootViewController()->view()->addSubview(cell);
    cell->updateCell(*position);
    // The simulator's own figures.
    EXPECT_EQ(cell->holdingVolumeView->bottomLabel()->text(), "4/" + canCloseVolumeDisplay(*position));
    EXPECT_EQ(cell->depositView->bottomLabel()->text(), toValuePrecision(position->im, 1, true));
    EXPECT_EQ(cell->openAverageView->bottomLabel()->text(), toPricePrecision(position->avg_open_px, 1));
    EXPECT_FALSE(cell->PLNView->bottomLabel()->text().empty());

    // Close: the list opens the sheet from the cell and sends what it hands back.
    std::shared_ptr<EXSClosePositionSheet> sheet;
    // The sheet is captured by reference so that the test can get at the one created during the
    // tap.
    cell->CloseBlock = [&sheet, this](const EXSwapPositionModel& shown) {
        sheet = EXSClosePositionSheet::create();
        sheet->setPositionM(shown);
        sheet->subscribeBtnEnable();
        sheet->closePositionCallback = [this](const std::string& price, EXSwapMarketOrderPriceType type,
                                              const std::string& volume, const std::optional<EXSwapPositionModel>& p) {
            // The position is the one the sheet hands back, so this also checks that the sheet
            // returns it.
            sendClose(*p, price, type, volume);
            removeFromWindow();
        };
        sheet->show();
    };
    tap(*cell->closeContractButton);
    RunLoop::advance(0.5);
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->superview(), getWindowMask());
    // The sheet starts with the whole closable volume, so the partial close has to overwrite it.
    EXPECT_EQ(sheet->volumeText(), canCloseVolumeDisplay(*position));
    // A sell a little under the mark price fills at once: one contract of the four.
    const std::string mark = position->priceModel.priceModel.tagPrice;
    ASSERT_FALSE(mark.empty());
    // One percent below the mark, a mark of 20000 would give a limit of 19800. The result is
    // brought to the contract's price precision before it is typed.
    const std::string limit = toPricePrecision(bigMul(mark, "0.99", 12, false), 1);
    type(*sheet->priceInput->input, limit);
    type(*sheet->volumeTextField->input, "1");
    // With price and volume both filled in, a figure has to replace the placeholder.
    EXPECT_NE(sheet->stopLPvalue->text(), "--");
    tap(*sheet->closePositionButton);
    ASSERT_TRUE(RunLoop::runUntil([&] { return closesPlaced == 1; }, testsupport::kWait));
    settle();
    // The close callback took the sheet down, and the mask must have gone with it.
    EXPECT_EQ(getWindowMask(), nullptr);

    // Read again from the simulator, so the 3 is what it holds after the fill and not a local
    // subtraction.
    auto partly = fetchPosition();
    ASSERT_TRUE(partly);
    EXPECT_TRUE(same(partly->cur_qty, "3")) << partly->cur_qty;
    const std::string balanceAfterLimit = users->balance(kToken, "USDT");
    EXPECT_NE(balanceAfterLimit, balanceBefore) << "the close's profit and fee reach the account";

    // Flash close of the rest at market.
    cell->updateCell(*partly);
    std::shared_ptr<EXSpeedClosePositionSheet> quick;
    cell->SpeedCloseBlock = [&quick, this](const EXSwapPositionModel& shown) {
        quick = EXSpeedClosePositionSheet::create();
        quick->setPositionModel(shown);
        // This callback gets no arguments, so the position is captured by value and outlives the
        // call that showed the sheet.
        quick->closePositionCallback = [this, shown] {
            sendClose(shown, "0", EXSwapMarketOrderPriceType::marketPrice, curQtyVolume(shown));
            removeFromWindow();
        };
        quick->show();
    };
    RunLoop::advance(1.1);
    tap(*cell->speedClosePositionBtn);
    RunLoop::advance(0.5);
    ASSERT_TRUE(quick);
    // The label is built from the same language keys, so the check does not depend on the wording.
    EXPECT_EQ(quick->volmnValueLabel->text(),
              EXLanguageTools::getString("cp_order_text50") + ": 3 " + EXLanguageTools::getString("cp_overview_text9"));
    tap(*quick->closePositionButton);
    ASSERT_TRUE(RunLoop::runUntil([&] { return closesPlaced == 2; }, testsupport::kWait));
    settle();
    EXPECT_FALSE(fetchPosition()) << "the position is closed";
    // The second close must move the balance again, measured from the amount after the first one.
    EXPECT_NE(users->balance(kToken, "USDT"), balanceAfterLimit);
}

}  // namespace
