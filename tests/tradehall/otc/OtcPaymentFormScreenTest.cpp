/*
 * Drives the row-based payment form, EXOTCNewPaymentAddNewVC, and compares its picture handling
 * with that of EXOTCPaymentAddNewVc. The tests push a form, write values straight into its model
 * and publish addresses on the uploader's rx_imgUrl in place of real uploads. They then look at
 * the picture address held, the Confirm button and the spinner. Values written this way bypass the
 * text fields, so refreshConfirmState() has to be called before the button is judged.
 */
#include <gtest/gtest.h>

#include "keelbase/ui/lists/EXToast.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tests/tradehall/assets/TransferTestSupport.hpp"
#include "tradehall/base/core/network/EXImageUploader.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/otc/EXOTCNewPaymentAddNewVC.hpp"
#include "tradehall/otc/EXOTCPaymentAddNewVc.hpp"
#include "tradehall/base/kit/views/controls/EXWithdrawFormViews.hpp"

using namespace Tradehall;

namespace {

class PaymentFormScreen : public transfertest::TransferOnline {
protected:
    // Window comes from the base set-up, so that runs first. No test here presses Confirm, so the
    // OTC address is left as it is.
    void SetUp() override {
        TransferOnline::SetUp();
        nav = platform::UINavigationController::create(platform::UIViewController::create());
        nav->setNavigationBarHidden(true, false);
        window->setRootViewController(nav);
    }
    std::shared_ptr<EXOTCNewPaymentAddNewVC> openForm(const char* kind) {
        auto form = EXOTCNewPaymentAddNewVC::create();
        form->payTypeKey = kind;
        form->canEdit = true;
        nav->pushViewController(form, false);
        settle(0.5);
        return form;
    }
    std::shared_ptr<platform::UINavigationController> nav;
};

}  // namespace

TEST_F(PaymentFormScreen, RemovingTheQrDisablesConfirmAndEveryUploadOutcomeHidesTheSpinner) {
    auto form = openForm("otc.payment.alipay");
    // Alipay's rows are name, account and picture, in that order; the indexes below rely on it.
    ASSERT_EQ(form->dataItems.size(), 3u);
    form->dataItems[0]->value = "Dana";
    form->dataItems[1]->value = "dana@pay";
    form->refreshConfirmState();
    EXPECT_FALSE(form->footer->confirmBtn->isEnabled()) << "no picture yet";
    ASSERT_TRUE(form->uploadView) << "the QR row is on screen";

    // A failed upload publishes nothing usable: the spinner still goes.
    Keelbase::makeLoading(*form->view());
    // No upload is running, so the spinner is put up by hand. Checking that it is there first
    // keeps the later "it is gone" from passing on a spinner that never showed.
    ASSERT_TRUE(Keelbase::findIndicator(*form->view()));
    form->uploader->rx_imgUrl.accept("");
    settle(1);
    EXPECT_FALSE(Keelbase::findIndicator(*form->view()));
    EXPECT_FALSE(form->iconUrl);

    Keelbase::makeLoading(*form->view());
    form->selectedImg = platform::UIImage::create();
    form->uploader->rx_imgUrl.accept("https://img.example/qr.png");
    settle(1);
    EXPECT_FALSE(Keelbase::findIndicator(*form->view()));
    EXPECT_EQ(form->iconUrl, std::optional<std::string>("https://img.example/qr.png"));
    EXPECT_TRUE(form->footer->confirmBtn->isEnabled());

    // Removing the picture takes the address and the button with it.
    form->uploadView->photoImg->setChecked(false);
    // Checked without a pause: the address and the button must go in the same step as the picture.
    EXPECT_FALSE(form->iconUrl);
    EXPECT_FALSE(form->footer->confirmBtn->isEnabled());
}

TEST_F(PaymentFormScreen, AReadOnlyFormLocksEveryRowButTheNameAndShowsNoSubmitOrDelete) {
    // canEdit is left unset, so this also pins the default: a form is read-only unless its opener
    // says otherwise.
    auto form = EXOTCNewPaymentAddNewVC::create();
    auto old = std::make_shared<EXOTCPaymentListModel>();
    old->id = "5";
    old->payment = "otc.payment.domestic.bank.transfer";
    old->account = "6222";
    form->payTypeKey = old->payment;
    form->oldPaymentModel = old;
    form->tag = 1003;
    int asked = -1;
    form->deleteCallback = [&](int index) { asked = index; };
    nav->pushViewController(form, false);
    settle(0.5);
    EXPECT_TRUE(form->footer->isHidden());
    ASSERT_EQ(form->navigation()->rightItems().size(), 1u);
    EXPECT_TRUE(form->navigation()->rightItems()[0]->isHidden());
    // The name row is passed over; its lock is a separate matter and isn't checked here.
    for (const auto& row : form->dataItems)
        if (row->submitKey != PaymentSumitKeyType::userRealName) {
            EXPECT_FALSE(row->canEdit) << row->title;
        }
    // The event is sent directly, so it reaches the callback although the item is hidden. The tag
    // less 1000 is the index: 1003 gives 3.
    form->navigation()->rightItems()[0]->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    EXPECT_EQ(asked, 3) << "the opener's row";
}

// Both forms keep the picture the same way: a failed upload after a good one
// leaves none (and no confirm), a removed one too, and a new upload shows again.
TEST_F(PaymentFormScreen, BothFormsHoldOnlyAGoodUploadAsTheirPicture) {
    // Both forms share EXOTCPaymentFormScreen, but the address lives in iconUrl in one and in
    // values.iconUrl in the other. The two functions hide that difference, so one loop can check
    // both. They capture the shared pointers by copy and so keep the forms alive.
    struct Form {
        const char* name;
        std::shared_ptr<EXOTCPaymentFormScreen> screen;
        std::function<bool()> confirmable;
        std::function<std::optional<std::string>()> picture;
    };
    std::vector<Form> forms;
    {
        auto rows = openForm("otc.payment.alipay");
        ASSERT_EQ(rows->dataItems.size(), 3u);
        rows->dataItems[0]->value = "Dana";
        rows->dataItems[1]->value = "dana@pay";
        forms.push_back({"rows", rows, [rows] { return rows->footer->confirmBtn->isEnabled(); },
                         [rows] { return rows->iconUrl; }});
    }
    {
        // Pushed on top of the first form, which stays in the stack beneath it and is still
        // exercised by the loop.
        auto fixed = EXOTCPaymentAddNewVc::create();
        fixed->payTypeKey = "otc.payment.alipay";
        fixed->canEdit = true;
        nav->pushViewController(fixed, false);
        settle(0.5);
        fixed->values.userRealName = "Dana";
        fixed->values.account = "dana@pay";
        forms.push_back({"fixed", fixed, [fixed] { return fixed->footer->confirmBtn->isEnabled(); },
                         [fixed] { return fixed->values.iconUrl; }});
    }
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        ASSERT_TRUE(form.screen->uploadView);
        form.screen->refreshConfirmState();
        EXPECT_FALSE(form.confirmable()) << "no picture yet";

        form.screen->selectedImg = platform::UIImage::create();
        form.screen->uploader->rx_imgUrl.accept("https://img.example/qr.png");
        settle(0.3);
        EXPECT_EQ(form.picture(), std::optional<std::string>("https://img.example/qr.png"));
        EXPECT_TRUE(form.confirmable());

        // The empty address comes after a good one, so it must clear what is held, both the
        // address and the chosen image, and not merely be skipped.
        form.screen->uploader->rx_imgUrl.accept("");
        settle(0.3);
        EXPECT_FALSE(form.picture()) << "a failed upload is no picture";
        EXPECT_FALSE(form.screen->selectedImg);
        EXPECT_FALSE(form.confirmable());

        // Holding a picture again proves that a failure doesn't block later uploads, and gives the
        // removal below something to remove.
        form.screen->selectedImg = platform::UIImage::create();
        form.screen->uploader->rx_imgUrl.accept("https://img.example/qr2.png");
        settle(0.3);
        EXPECT_TRUE(form.confirmable());
        form.screen->uploadView->photoImg->setChecked(false);
        EXPECT_FALSE(form.picture()) << "removed";
        EXPECT_FALSE(form.confirmable());
    }
}
