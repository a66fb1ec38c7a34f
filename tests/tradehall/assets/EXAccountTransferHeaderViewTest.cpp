/*
 * Drives the transfer header, with its two account rows and its swap button, and reads back the
 * callbacks, the arrow and the order of the rows. The fixture counts row taps and records the flag
 * of each swap. offer() changes the shared app configuration and then has the header count its
 * accounts again, so the tests call it before they touch a button. After a turn or a swap the run
 * loop is advanced before the result is read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/assets/transfer/EXAccountTransferHeaderView.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"

using namespace Tradehall;

namespace {

class TransferHeader : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("transferheader");
        ui.install();
        header = EXAccountTransferHeaderView::create();
        // The upper row starts as spot and the lower one as contract; the source and destination
        // checks build on this.
        header->fromAccountView->accountType = EXAccountType::coin;
        header->toAccountView->accountType = EXAccountType::contract;
        header->onTransferTapCallback = [this] { ++taps; };
        // Storing every flag in order shows both how often the swap fired and in which direction.
        header->onTransferUpsidedownCallback = [this](bool v) { flips.push_back(v); };
    }
    // Spot plus the accounts switched on here.
    void offer(bool otc, bool contract) {
        EXAppConfigModel model;
        model.otcOpen = otc ? "1" : "0";
        model.contractOpen = contract ? "1" : "0";
        // Kept off, so that the two arguments alone settle how many accounts there are.
        model.lever_open = "0";
        EXAppConfigManager::shared()->applyConfig(model, true);
        // Has to follow applyConfig, because the count is taken from the switches just set.
        header->setAccountCount(false);
    }

    nettest::UIRecorder ui;
    std::shared_ptr<EXAccountTransferHeaderView> header;
    int taps = 0;
    std::vector<bool> flips;
};

TEST_F(TransferHeader, WithOneCounterAccountNeitherRowReactsButTheSwapWorks) {
    // Spot and contract leave a single counter account, so there is nothing to choose and the
    // arrow is hidden.
    offer(false, true);
    EXPECT_TRUE(header->toAccountView->iconView->isHidden());
    header->fromAccountView->tapBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    header->toAccountView->tapBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    EXPECT_EQ(taps, 0);
    header->exchangeBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    EXPECT_EQ(flips, std::vector<bool>{true});
}

TEST_F(TransferHeader, WithThreeAccountsOnlyTheLowerRowIsChosenAndItsArrowTurns) {
    // With OTC as well, spot has two possible partners, which is why the lower row gets its arrow.
    offer(true, true);
    EXPECT_FALSE(header->toAccountView->iconView->isHidden());
    EXPECT_TRUE(header->fromAccountView->iconView->isHidden());
    header->fromAccountView->tapBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    EXPECT_EQ(taps, 0);
    header->toAccountView->tapBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    EXPECT_EQ(taps, 1);
    // Time is run off before each look at the transform, so the check holds whether the turn is
    // applied at once or gradually.
    platform::RunLoop::advance(0.3);
    EXPECT_NE(header->toAccountView->iconView->transform(), platform::CGAffineTransform::identity());
    // Any sheet closing turns it back.
    Keelbase::KeelbaseAlert::sheetCloseSubject().onNext(false);
    platform::RunLoop::advance(0.3);
    EXPECT_EQ(header->toAccountView->iconView->transform(), platform::CGAffineTransform::identity());
}

TEST_F(TransferHeader, SwappingTwiceRestoresTheOrderAndTheSourceFollowsTheRows) {
    offer(true, true);
    EXPECT_EQ(header->sourceType(), EXAccountType::coin);
    // Calls the swap directly instead of through the button; it reports through the same callback.
    header->exchangeBtnAction();
    platform::RunLoop::advance(0.4);
    // toAccountView now stands first, so a row's name no longer tells its role. The source is read
    // from the order on screen: contract on top, coin below.
    EXPECT_EQ(header->container->arrangedSubviews().front(), header->toAccountView);
    EXPECT_EQ(header->sourceType(), EXAccountType::contract);
    EXPECT_EQ(header->destinationType(), EXAccountType::coin);
    header->exchangeBtnAction();
    platform::RunLoop::advance(0.4);
    EXPECT_EQ(header->container->arrangedSubviews().front(), header->fromAccountView);
    EXPECT_EQ(flips, (std::vector<bool>{true, false}));
    // The labels stay where they are.
    EXPECT_EQ(header->fromTitle->text(), "L:transfer_text_from");
    EXPECT_EQ(header->toTitle->text(), "L:transfer_text_to");
}

}  // namespace
