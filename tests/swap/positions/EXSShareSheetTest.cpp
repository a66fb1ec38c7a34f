// The position poster: the phrase by profit rate, the card's texts and
// colours, and a poster of a simulator position rendered, handed to the
// share sheet, with a QR code that reads back as the share page.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/misc/QRCodeDetector.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/services/UIActivityViewController.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/core/EXContractNetwork.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "swap/positions/EXSShareSheet.hpp"
#include "swap/positions/EXSwapPositionCell.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tests/support/ShownView.hpp"
#include "tests/swap/positions/PositionsSimulatorFixture.hpp"
#include "tests/swap/positions/PositionsTestSupport.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

namespace {

using platform::RunLoop;
using Swap::EXSContractShareModel;
using Swap::EXSShareSheet;

// Stores contract 1 for each test, which is the contract that the positions from filled() refer
// to.
class EXSShareSheetTest : public swapui::SwapUIFixture {
protected:
    void SetUp() override {
        SwapUIFixture::SetUp();
        positionstest::store({positionstest::contract(1)});
    }
    void TearDown() override { SwapUIFixture::TearDown(); }
    // Builds a sheet for one position without showing it. The rate is a fraction, so "0.5" stands
    // for 50 %, while side and type are spliced into the JSON as strings.
    std::shared_ptr<EXSShareSheet> filled(const std::string& rate, const std::string& side, const std::string& type) {
        auto sheet = EXSShareSheet::create({0, 0, 375, 812});
        auto position = positionstest::position(R"({"contractId": 1, "positionVolume": "10", "openAvgPrice": "27000.5",
            "indexPrice": "27100", "leverageLevel": "20", "orderSide": ")" +
                                                side + R"(", "positionType": ")" + type + R"("})");
        // Set directly on the parsed model, so the card's rate does not depend on any price
        // calculation and need not agree with the prices above.
        position.returnRate = rate;
        sheet->updateShareSheetInfo(position);
        return sheet;
    }
};

// The values sit on the edges of the bands. On the gain side 5, 20 and 50 already belong to the
// higher band, but 100 stays in the fourth and only 100.01 reaches the fifth. On the loss side an
// edge belongs to the milder band, so -50.00 gives the third phrase. The sign is decisive at zero:
// "-0.00" is a loss and "0.00" a gain.
TEST_F(EXSShareSheetTest, ThePhraseFollowsTheRatesBands) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"-100.01", "cp_str_lose_intro5"}, {"-100.00", "cp_str_lose_intro4"}, {"-50.00", "cp_str_lose_intro3"},
        {"-20.00", "cp_str_lose_intro2"},  {"-5.00", "cp_str_lose_intro1"},   {"-0.00", "cp_str_lose_intro1"},
        {"0.00", "cp_str_win_intro1"},     {"5.00", "cp_str_win_intro2"},     {"20.00", "cp_str_win_intro3"},
        {"50.00", "cp_str_win_intro4"},    {"100.00", "cp_str_win_intro4"},   {"100.01", "cp_str_win_intro5"}};
    for (const auto& [percent, key] : cases)
        EXPECT_EQ(EXSContractShareModel::getShareStringAndImage(percent), Swap::EXLanguageTools::getString(key))
            << percent;
}

TEST_F(EXSShareSheetTest, TheCardShowsTheRateSideModeAndPrices) {
    auto profit = filled("0.5", "BUY", "1");
    const auto& card = *profit->shareV;
    // The fraction is multiplied by 100, cut to two decimals and given an explicit plus sign.
    EXPECT_EQ(card.rateLabel->text(), "+50.00%");
    // The phrase is looked up by the plain percentage, without the plus and percent signs that the
    // label carries.
    EXPECT_EQ(card.defineLabel->text(), EXSContractShareModel::getShareStringAndImage("50.00"));
    EXPECT_EQ(card.level->text(), "20X  " + Swap::EXLanguageTools::getString("cp_contract_setting_text1"));
    EXPECT_EQ(card.swapName->text(), "BTC-USDT");
    // 27000.5 is padded to the contract's two decimals.
    EXPECT_EQ(card.openPrice->text(), "27000.50");
    EXPECT_EQ(card.fairPrice->text(), "27100.00");
    EXPECT_TRUE(card.bgView->image()) << "the profit picture is drawn";
    EXPECT_TRUE(card.qrView->image());

    // Type 3 is neither of the two known modes. The two spaces after the leverage remain even
    // though no mode text follows.
    auto loss = filled("-0.5", "SELL", "3");
    EXPECT_EQ(loss->shareV->rateLabel->text(), "-50.00%");
    EXPECT_TRUE(testsupport::sameColor(loss->shareV->rateLabel->textColor(), Keelbase::ThemekLine::down()));
    EXPECT_EQ(loss->shareV->directBtn->text(), Swap::EXLanguageTools::getString("cp_order_text15"));
    EXPECT_EQ(loss->shareV->level->text(), "20X  ") << "no mode text for other modes";
    EXPECT_TRUE(loss->shareV->bgView->image());

    // A rate of zero counts as a profit here: plus sign and rise colour. The side label is
    // coloured by the side alone, so both colours appear on this card.
    auto zero = filled("0", "SELL", "2");
    EXPECT_EQ(zero->shareV->rateLabel->text(), "+0.00%");
    EXPECT_TRUE(testsupport::sameColor(zero->shareV->rateLabel->textColor(), Keelbase::ThemekLine::up()));
    EXPECT_TRUE(testsupport::sameColor(zero->shareV->directBtn->textColor(), Keelbase::ThemekLine::down()))
        << "a short side keeps the fall colour in profit";
}

using PosterAgainstSimulator = positionstest::PositionsSimulatorFixture;

TEST_F(PosterAgainstSimulator, APositionsPosterIsSharedWithAReadableCode) {
    // The person picks an activity as soon as the sheet is up.
    platform::DeviceStandIns::shared().shareAnswer = platform::DeviceStandIns::ShareAnswer{"copyToPasteboard"};
    // Set before the poster is made, since this address is what the QR code has to carry.
    Swap::EXSwapPrivateConfig::shared().sharePage = "https://example.com/s/42";
    Swap::EXSwapPrivateConfig::shared().appName = "Tradehall";
    logInWithAccount("tok-poster");
    openLong("200");
    // Empty when the simulator holds no position, so it is checked before the reference below is
    // taken from it.
    const auto held = firstPosition();
    ASSERT_TRUE(held);
    const auto& position = *held;

    // The position cell's share button: the poster goes to the platform's share sheet.
    auto cell = Swap::EXBaseTableViewCell::create<Swap::EXSwapPositionCell>("SLSwapPositionCell_ID");
    cell->updateCell(position);
    window->rootViewController()->view()->addSubview(cell);
    // The cell gets no frame in this test, so the action is sent straight to the button instead of
    // being tapped at a point.
    cell->shareButton->sendActionsForControlEvents(platform::UIControlEventTouchUpInside, nullptr);
    EXPECT_TRUE(testsupport::shownView<EXSShareSheet>());
    // Looks afresh on each call and gives null both when nothing is presented and when something
    // other than a share sheet is.
    const auto presented = [&] {
        return std::dynamic_pointer_cast<platform::UIActivityViewController>(
            window->rootViewController()->presentedViewController());
    };
    std::shared_ptr<platform::UIActivityViewController> shared;
    // The two steps bracket the delay: nothing may be presented after 1.0 second, and the share
    // sheet has to be there after 1.5.
    RunLoop::advance(1.0);
    EXPECT_FALSE(presented()) << "the picture waits for the card to settle";
    RunLoop::advance(0.5);
    shared = presented();
    ASSERT_TRUE(shared);
    // Compared as a vector, so the order of the two excluded activities counts as well.
    const std::vector<std::string> excluded{platform::UIActivityType::copyToPasteboard,
                                            platform::UIActivityType::assignToContact};
    EXPECT_EQ(shared->excludedActivityTypes, excluded);
    const auto& poster = shared->activityItems().front().image;
    ASSERT_TRUE(poster);
    EXPECT_GT(poster->size().width, 300);
    // The code is read from the finished poster and not from the card's own QR view, which shows
    // that it survives the rendering. Exactly one code may be found.
    const auto codes = Keelbase::QRCodeDetector::featuresInImage(*poster);
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes.front().messageString, std::optional<std::string>("https://example.com/s/42"));

    RunLoop::advance(1);
    EXPECT_FALSE(testsupport::shownView<EXSShareSheet>()) << "gone with the share sheet";

    // A tap on the dimmed screen takes a poster away before it is shared.
    int late = 0;
    auto second = EXSShareSheet::create(window->bounds());
    second->updateShareSheetInfo(position);
    second->alertCallback = [&](int, const std::shared_ptr<platform::UIImage>&) { ++late; };
    second->show();
    // The tap is placed by coordinates, so the views need their frames first. The point near the
    // corner lies outside the card.
    window->layoutIfNeeded();
    window->tap({20, 20});
    EXPECT_FALSE(testsupport::shownView<EXSShareSheet>());
    // Lets go of the test's own reference, so only the sheet's pending work could still keep it
    // alive. The 2 seconds after it are longer than the delay measured above, and a picture still
    // on its way would raise late.
    second.reset();
    RunLoop::advance(2);
    EXPECT_EQ(late, 0);
}

}  // namespace
