/*
 * Checks the sheet that chooses between the mark price and the latest price. The sheet opens on
 * the stored choice, changes it only on screen while options are tapped, and on confirming closes
 * and sends the choice to the server. The local setting follows only after the server has accepted
 * it, so the tests look at three places: the buttons, the last request and the user defaults. The
 * setting is shared by the whole process and is therefore cleared before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <boost/json.hpp>

#include "libs/entrykit/EntryDisplay.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/orderentry/EXSPriceTypeAlertView.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXCheckButton.hpp"
#include "tests/swap/core/ContractClientFixture.hpp"

using namespace Swap;
using platform::RunLoop;

namespace {

std::string sheetText(const char* key) {
    return EXLanguageTools::getString(key);
}

// The sheet presented over a screen, driven by touches against the simulator.
class EXSPriceTypeAlertViewTest : public contractclienttest::ContractClientFixture {
protected:
    void SetUp() override {
        platform::UIApplication::shared().reset();
        ContractClientFixture::SetUp();
        EXStoreData::setStoreObjectAndKey(std::nullopt, EXSPriceTypeAlertView::kNewPriceKey);
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->setRootViewController(platform::UIViewController::create());
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // The sheet is closed and given a second to leave before the window under it is released,
        // so it cannot reach into the next test.
        EXAlert::dismiss();
        RunLoop::advance(1);
        EXStoreData::setStoreObjectAndKey(std::nullopt, EXSPriceTypeAlertView::kNewPriceKey);
        window.reset();
        ContractClientFixture::TearDown();
        platform::UIApplication::shared().reset();
    }
    std::shared_ptr<EXSPriceTypeAlertView> present(std::optional<EXSwapPositionModel> position) {
        auto sheet = EXSPriceTypeAlertView::create({0, 0, 375, 280});
        // The position is set before the sheet is shown, since confirming depends on it; the
        // second afterwards lets the opening animation finish.
        sheet->positionModel = std::move(position);
        EXAlert::showSheet(sheet, true, true, false);
        RunLoop::advance(1);
        return sheet;
    }
    void tap(const platform::UIView& view) {
        RunLoop::advance(0.5);
        const auto f = view.convertRectToView(view.bounds(), nullptr);
        // The sheet is shown in a window of its own, so touches have to go there and not to the
        // fixture's window. Converting to a null view gives coordinates in the window that holds
        // the view.
        EntryKit::EntryDisplay::window()->tap({f.midX(), f.midY()});
        RunLoop::advance(1);
    }
    static EXSwapPositionModel position(std::int64_t contractId) {
        EXSwapPositionModel model;
        model.instrument_id = contractId;
        return model;
    }
    // Waits until the save's reply has come back.
    void awaitSave(const std::string& token) {
        // Both signs are needed: the server's record shows that the request was accepted, and the
        // local key shows that the sheet has handled the reply. Each check also moves the clock a
        // little, so delayed work can run.
        EXPECT_TRUE(RunLoop::runUntil(
            [&] {
                RunLoop::advance(0.02);
                return users->config(token).contains("priceBasis") &&
                       platform::UserDefaults::standard().object(EXSPriceTypeAlertView::kNewPriceKey).has_value();
            },
            testsupport::kWait));
    }

    std::shared_ptr<platform::UIWindow> window;
};

TEST_F(EXSPriceTypeAlertViewTest, OpensOnTheMarkPriceWithoutASetting) {
    auto sheet = present(position(1));
    EXPECT_TRUE(sheet->tagPriceButton()->isSelected());
    EXPECT_FALSE(sheet->newPriceButton()->isSelected());
    EXPECT_EQ(sheet->contentLabel->text(), sheetText("cl_roi_5"));
    EXPECT_EQ(sheet->titleLabel->text(), sheetText("cl_roi_1"));

    tap(*sheet->newPriceButton());
    // The second tap shows that the options act like radio buttons: tapping the chosen one must
    // not switch it off.
    tap(*sheet->newPriceButton());
    EXPECT_TRUE(sheet->newPriceButton()->isSelected()) << "the chosen option stays chosen";
    EXPECT_FALSE(sheet->tagPriceButton()->isSelected());
    EXPECT_EQ(sheet->contentLabel->text(), sheetText("cl_roi_4"));
}

TEST_F(EXSPriceTypeAlertViewTest, TheLatestPriceIsStoredOnlyAfterTheServerTookIt) {
    logIn("tok-p");
    auto sheet = present(position(1));
    tap(*sheet->newPriceButton());
    tap(*sheet->sureButton());
    EXPECT_FALSE(EXAlert::isCurrentlyDisplaying()) << "the sheet closes before the reply";
    awaitSave("tok-p");
    const auto sent = api->lastRequest("user/edit_user_page_config");
    ASSERT_TRUE(sent);
    // The two stores count in opposite ways. The latest price is "0" for the server but 1 in the
    // local key; the mark price is "1" for the server and false locally.
    EXPECT_EQ(sent->textParam("priceBasis"), "0");
    // Serialized, a number gives 1 and a string would give "1" with its quotes, so this also
    // proves that the id is sent as a number.
    EXPECT_EQ(boost::json::serialize(sent->params.as_object().at("contractId")), "1");
    EXPECT_FALSE(sent->params.as_object().contains("positionModel")) << "stored values stay as they are";
    EXPECT_EQ(platform::UserDefaults::standard().integer(EXSPriceTypeAlertView::kNewPriceKey), 1);

    auto again = present(position(1));
    EXPECT_TRUE(again->newPriceButton()->isSelected());
    tap(*again->tagPriceButton());
    tap(*again->sureButton());
    // awaitSave would return at once here, because the first save already left both of its signs
    // behind. The wait is for the local value to turn false instead.
    EXPECT_TRUE(RunLoop::runUntil(
        [&] {
            RunLoop::advance(0.02);
            return !platform::UserDefaults::standard().boolean(EXSPriceTypeAlertView::kNewPriceKey);
        },
        testsupport::kWait));
    EXPECT_EQ(api->lastRequest("user/edit_user_page_config")->textParam("priceBasis"), "1");
}

TEST_F(EXSPriceTypeAlertViewTest, ARefusedSaveStoresNothing) {
    // Nobody logged in: the server refuses the save.
    auto sheet = present(position(1));
    tap(*sheet->newPriceButton());
    tap(*sheet->sureButton());
    // The request is recorded when it arrives, before its reply is handled. The further second
    // below gives the refusal time to come back, so an empty key then means it was not stored.
    EXPECT_TRUE(RunLoop::runUntil(
        [&] {
            RunLoop::advance(0.02);
            return api->lastRequest("user/edit_user_page_config").has_value();
        },
        testsupport::kWait));
    RunLoop::advance(1);
    EXPECT_FALSE(platform::UserDefaults::standard().object(EXSPriceTypeAlertView::kNewPriceKey));
}

TEST_F(EXSPriceTypeAlertViewTest, CancellingSendsNothingAndReleasesTheSheet) {
    logIn("tok-q");
    // The shared pointer lives only in the inner block, so after it the weak one shows whether the
    // closed sheet is still held elsewhere.
    std::weak_ptr<EXSPriceTypeAlertView> weak;
    {
        auto sheet = present(position(1));
        weak = sheet;
        tap(*sheet->newPriceButton());
        tap(*sheet->cancelButton());
    }
    EXPECT_FALSE(EXAlert::isCurrentlyDisplaying());
    RunLoop::advance(1);
    EXPECT_TRUE(weak.expired()) << "a closed sheet is released";
    EXPECT_FALSE(api->lastRequest("user/edit_user_page_config"));
    // An option was chosen before cancelling, so this shows that a tap on an option alone stores
    // nothing.
    EXPECT_FALSE(platform::UserDefaults::standard().object(EXSPriceTypeAlertView::kNewPriceKey));
}

TEST_F(EXSPriceTypeAlertViewTest, WithoutAPositionConfirmingDoesNothing) {
    logIn("tok-r");
    auto sheet = present(std::nullopt);
    tap(*sheet->sureButton());
    // Without a position there is no contract id to send, so confirming leaves the sheet open and
    // makes no request, even with a user logged in.
    EXPECT_TRUE(EXAlert::isCurrentlyDisplaying());
    EXPECT_FALSE(api->lastRequest("user/edit_user_page_config"));
}

}  // namespace
