// The margin change sheet: the estimates after the change, the direction
// switch, the amount sent, and margin added to and taken out of an isolated
// position of the simulator by touches.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/core/EXContractNetwork.hpp"
#include "swap/orderentry/EXSPersentageField.hpp"
#include "swap/positions/EXChangeMarginAmountSheet.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"
#include "tests/support/ShownView.hpp"
#include "tests/swap/positions/PositionsSimulatorFixture.hpp"
#include "tests/swap/positions/PositionsTestSupport.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

namespace {

using platform::RunLoop;
using Swap::EXChangeMarginAmountSheet;

class EXChangeMarginAmountSheetTest : public swapui::SwapUIFixture {
protected:
    void SetUp() override {
        SwapUIFixture::SetUp();
        auto btc = positionstest::contract(1);
        btc.value_unit = "0.01";
        positionstest::store({btc});
    }
    void TearDown() override { SwapUIFixture::TearDown(); }
    std::shared_ptr<EXChangeMarginAmountSheet> sheetFor(const std::string& positionType) {
        auto sheet = EXChangeMarginAmountSheet::create({0, 392, 375, 420});
        sheet->setPositionModel(positionstest::position(
            R"({"contractId": 1, "id": 7, "positionVolume": "100", "openAvgPrice": "27000", "holdAmount": "100",
                "indexPrice": "27000", "orderSide": "BUY", "positionType": ")" +
            positionType + R"(", "keepRate": "0.005", "maxFeeRate": "0.0006", "canSubMarginAmount": "20",
                "realizedAmount": "0", "unRealizedAmount": "0"})"));
        sheet->clickAddButton();
        window->addSubview(sheet);
        window->layoutIfNeeded();
        return sheet;
    }
    static void type(EXChangeMarginAmountSheet& sheet, const std::string& amount) {
        auto& input = *sheet.volumeTextField->input;
        input.setText(amount);
        input.sendActionsForControlEvents(platform::UIControlEventEditingChanged, nullptr);
    }
    static std::string margin(const EXChangeMarginAmountSheet& sheet) {
        return sheet.marginValueView->rightLabel()->text();
    }
};

TEST_F(EXChangeMarginAmountSheetTest, TheEstimatesFollowTheAmountInItsDirection) {
    auto sheet = sheetFor("2");
    EXPECT_EQ(margin(*sheet), "100.0000 USDT");
    EXPECT_EQ(sheet->volumeTextField->decimal, "2");
    EXPECT_FALSE(sheet->confirmButton->isEnabled());
    const std::string leverage = sheet->leverValueView->rightLabel()->text();
    const std::string liquidation = sheet->priceValueView->rightLabel()->text();
    type(*sheet, "50");
    EXPECT_EQ(margin(*sheet), "150.0000 USDT");
    EXPECT_TRUE(sheet->confirmButton->isEnabled());
    EXPECT_NE(sheet->leverValueView->rightLabel()->text(), leverage);
    EXPECT_NE(sheet->priceValueView->rightLabel()->text(), liquidation);

    // The other direction empties the amount and puts the position back.
    sheet->didSelectedItemAt(*sheet->segmentedView, 1);
    EXPECT_EQ(sheet->volumeTextField->input->text(), "");
    EXPECT_EQ(margin(*sheet), "100.0000 USDT");
    EXPECT_EQ(sheet->availableLabel->text(), "Removable");
    EXPECT_EQ(sheet->volumeTextField->maxValue, "20.0000");
    EXPECT_TRUE(sheet->transferBtn->isHidden());
    type(*sheet, "20.5");
    EXPECT_EQ(margin(*sheet), "79.5000 USDT");
    // The selected direction again changes nothing.
    sheet->didSelectedItemAt(*sheet->segmentedView, 1);
    EXPECT_EQ(sheet->volumeTextField->input->text(), "20.5");
}

TEST_F(EXChangeMarginAmountSheetTest, ACrossPositionOnlyMovesItsLeverage) {
    auto sheet = sheetFor("1");
    const std::string liquidation = sheet->priceValueView->rightLabel()->text();
    type(*sheet, "50");
    EXPECT_EQ(margin(*sheet), "100.0000 USDT");
    EXPECT_EQ(sheet->priceValueView->rightLabel()->text(), liquidation);
}

TEST_F(EXChangeMarginAmountSheetTest, AnUnknownContractShowsNoCoinAndNoLeverage) {
    Swap::EXSwapPublicInfo::shared() = Swap::EXSwapPublicInfo{};
    auto sheet = sheetFor("2");
    EXPECT_EQ(margin(*sheet), "100");
    EXPECT_EQ(sheet->leverValueView->rightLabel()->text(), "");
    EXPECT_EQ(sheet->volumeTextField->maxValue, "0");
}

using MarginChangeAgainstSimulator = positionstest::PositionsSimulatorFixture;

TEST_F(MarginChangeAgainstSimulator, MarginIsAddedAndTakenOutOfAnIsolatedPosition) {
    logInWithAccount("tok-margin");
    ASSERT_EQ(awaitCompletion<bool>(
                  [](auto done) { Swap::EXContractNetwork::changeMarginMode(1, Swap::SLMarginMode::fixed, done); }),
              true);
    openLong("200");
    auto position = firstPosition();
    ASSERT_TRUE(position);
    ASSERT_EQ(position->openType(), Swap::BTPositionOpenType::pursueType);
    const std::string before = position->im;

    // As the position cell opens it.
    int accepted = 0;
    auto sheet = EXChangeMarginAmountSheet::create({0, 0, 375, 420});
    sheet->setPositionModel(position);
    sheet->clickAddButton();
    sheet->confimModelCallBack = [&] {
        ++accepted;
        Swap::EXAlert::dismiss();
    };
    Swap::EXAlert::showSheet(sheet, true, true, false);
    settle();
    EXPECT_NE(sheet->availableValueLabel->text(), "") << "the account's available balance";
    typeIn(*sheet->volumeTextField->input, "10");
    ASSERT_TRUE(testsupport::tapInItsWindow(*sheet->confirmButton));
    ASSERT_TRUE(RunLoop::runUntil([&] { return accepted == 1; }, testsupport::kWait));
    settle();
    EXPECT_EQ(api->lastRequest("position/change_position_margin")->textParam("amount"), "10.0000");
    auto added = firstPosition();
    ASSERT_TRUE(added);
    EXPECT_EQ(Swap::bigSub(added->im, before, 12, false), "10");

    // Taken out again through the other segment.
    auto again = EXChangeMarginAmountSheet::create({0, 0, 375, 420});
    again->setPositionModel(added);
    again->clickAddButton();
    again->confimModelCallBack = [&] {
        ++accepted;
        Swap::EXAlert::dismiss();
    };
    Swap::EXAlert::showSheet(again, true, true, false);
    settle();
    ASSERT_EQ(again->segmentedView->cells().size(), 2u);
    ASSERT_TRUE(testsupport::tapInItsWindow(*again->segmentedView->cells()[1]));
    RunLoop::advance(0.5);
    ASSERT_EQ(again->currentIndex, 1);
    typeIn(*again->volumeTextField->input, "4");
    ASSERT_TRUE(testsupport::tapInItsWindow(*again->confirmButton));
    ASSERT_TRUE(RunLoop::runUntil([&] { return accepted == 2; }, testsupport::kWait))
        << again->volumeTextField->input->text() << " " << again->confirmButton->isEnabled() << " "
        << (pending->failures.empty() ? "" : pending->failures.back());
    settle();
    EXPECT_EQ(api->lastRequest("position/change_position_margin")->textParam("type"), "2");
    auto reduced = firstPosition();
    ASSERT_TRUE(reduced);
    EXPECT_EQ(Swap::bigSub(reduced->im, before, 12, false), "6");
    EXPECT_FALSE(testsupport::shownView<EXChangeMarginAmountSheet>());
}

}  // namespace

namespace changemarginvm {

using ChangeMarginVm = positionstest::PositionsSimulatorFixture;

// The model moves what was typed in its direction and nothing when nothing
// was typed; the exchange's position follows each change it took.
TEST_F(ChangeMarginVm, EachChangeMovesTheTypedAmountInItsDirection) {
    logInWithAccount("tok-margin-vm");
    ASSERT_EQ(awaitCompletion<bool>(
                  [](auto done) { Swap::EXContractNetwork::changeMarginMode(1, Swap::SLMarginMode::fixed, done); }),
              true);
    openLong("200");
    auto position = firstPosition();
    ASSERT_TRUE(position);
    const std::string before = position->im;
    struct Step {
        const char* what;
        bool add;
        const char* typed;
        bool sent;
        const char* amount;  // as sent
        const char* type;
        const char* moved;   // the margin against the start
    };
    const Step steps[] = {
        {"nothing typed", true, "", false, "", "", "0"},
        {"add 10", true, "10", true, "10.0000", "1", "10"},
        {"take 4 off", false, "4", true, "-4.0000", "2", "6"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        auto vm = Swap::EXChangeMarginVm::create();
        vm->position = firstPosition();
        vm->add = s.add;
        std::vector<std::string> said;
        vm->onFail = [&](const std::string& text) { said.push_back(text); };
        int changed = 0;
        vm->onChanged = [&] { ++changed; };
        const auto asked = api->requestCount("position/change_position_margin");
        EXPECT_EQ(vm->submit(s.typed), s.sent);
        if (s.sent) {
            ASSERT_TRUE(RunLoop::runUntil([&] { return changed == 1; }, testsupport::kWait));
        }
        settle();
        EXPECT_EQ(api->requestCount("position/change_position_margin"), asked + (s.sent ? 1 : 0));
        EXPECT_EQ(said.size(), s.sent ? 0u : 1u);
        if (s.sent) {
            EXPECT_EQ(vm->changeFor(s.typed), s.amount);
            EXPECT_EQ(api->lastRequest("position/change_position_margin")->textParam("type"), s.type);
        }
        auto now = firstPosition();
        ASSERT_TRUE(now);
        EXPECT_EQ(Swap::bigSub(now->im, before, 12, false), s.moved);
    }
}

}  // namespace changemarginvm
