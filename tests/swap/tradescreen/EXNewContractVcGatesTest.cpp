// The trading screen's gates against the simulator: account opening by the
// user's verification level and region, verification limits, and margin
// shortage with its transfer offer.
#include <gtest/gtest.h>

#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextView.hpp"
#include "swap/info/EXSwapOpenSwapView.hpp"
#include "swap/orderentry/EXContractMakeOrderView.hpp"
#include "swap/trading/EXContractOpenSuccessedView.hpp"
#include "swap/trading/EXSwapHeaderView.hpp"
#include "swap/ui/EXSButton.hpp"
#include "swap/ui/EXSDirectionButton.hpp"
#include "swap/ui/EXSNormalAlert.hpp"
#include "tests/swap/core/FakeSwapPlatformHost.hpp"
#include "tests/swap/tradescreen/ContractScreenFixture.hpp"

namespace screengates {

using tradescreentest::RunLoop;

// A separate account for these tests, since the simulator keeps identity and contract account by
// token.
constexpr const char* kToken = "trade-screen-gates";

std::string text(const char* key) {
    return Swap::EXLanguageTools::getString(key);
}

std::shared_ptr<Swap::EXSNormalAlert> shownAlert() {
    return testsupport::shownView<Swap::EXSNormalAlert>();
}

// The message label is held weakly by the alert. When it no longer exists the result is an empty
// string, the same as for an alert without a message.
std::string messageOf(const Swap::EXSNormalAlert& alert) {
    auto message = alert.msgLabel.lock();
    return message ? message->text() : std::string();
}

class TradeScreenGatesTest : public tradescreentest::TradeScreenFixture {
protected:
    void SetUp() override {
        TradeScreenFixture::SetUp();
        // Goes no further when the base setup has failed, because the screen the tests work on may
        // not exist then.
        if (HasFatalFailure()) return;
        host = swaphosttest::FakeSwapPlatformHost::install();
    }
    // Closing takes time, and an alert still on its way out could be taken for the next one, so
    // this waits until it has gone.
    void dismissAlerts() {
        Swap::EXAlert::dismiss();
        RunLoop::advance(1);
        settle();
    }
    // The account-opening prompt, asked for by a tap on the leverage button.
    std::shared_ptr<Swap::EXSwapOpenSwapView> promptFromLeverageTap() {
        // For a user without a contract account the leverage button leads to the opening prompt
        // and not to the leverage sheet. The result is null when no prompt came up.
        tapIn(*screen->headerView()->secondButton);
        RunLoop::advance(0.5);
        settle();
        return testsupport::shownView<Swap::EXSwapOpenSwapView>();
    }
    std::string shownToast() {
        // Reads the toast 1.3 seconds on. One that is still in a window but no longer showing
        // counts as none and gives an empty string.
        RunLoop::advance(1.3);
        auto hud = testsupport::shownView<progresshud::ProgressHUD>();
        return hud && hud->isShowing() ? hud->label()->text() : std::string();
    }

    std::shared_ptr<swaphosttest::FakeSwapPlatformHost> host;
};

TEST_F(TradeScreenGatesTest, LoggedOutActionsAskForTheLogin) {
    show();
    // Each of the two calls has to ask for the login by itself, which makes 2, and neither may get
    // as far as a transfer or the opening prompt.
    screen->toTransfer();
    screen->goSetting();
    EXPECT_EQ(host->logins, 2);
    EXPECT_TRUE(host->transfers.empty());
    EXPECT_FALSE(testsupport::shownView<Swap::EXSwapOpenSwapView>());
}

// One row of the table: the identity given to the simulator and the alert expected from it. The
// titles are text keys, and verifyButton tells whether the positive button goes on to
// verification.
struct LevelCase {
    const char* level;
    const char* limit;
    const char* title;
    const char* message;  // key; "" for an empty message, none for the limit notice
    bool verifyButton;
};

// Adds the table rows to the screen fixture, so each row runs as its own test with a new screen.
class TradeScreenOpeningTest : public TradeScreenGatesTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(TradeScreenOpeningTest, OpeningTheAccountFollowsTheVerificationLevel) {
    const auto& c = GetParam();
    logIn(kToken);
    // The identity is set after the login and before show(), so the screen's first load already
    // sees it.
    users->setIdentity(kToken, c.level, c.limit);
    show();
    auto prompt = promptFromLeverageTap();
    ASSERT_TRUE(prompt) << "no contract account: the prompt comes up";
    tapIn(*prompt->openContractBtn());
    RunLoop::advance(0.5);
    settle();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->titleLabel->text(), text(c.title));
    // The null check has to come first, because the next test looks at the first character. Level
    // 3 has null and gets the two-line limit notice, level 4 has "" and gets an empty message, and
    // the others name a text key.
    const std::string expected = c.message ? (*c.message ? text(c.message) : std::string())
                                           : text("cp_extra_text183") + "\n" + text("cp_extra_text190");
    EXPECT_EQ(messageOf(*alert), expected);
    EXPECT_FALSE(api->lastRequest("user/create_co_id")) << "no opening asked for";
    // Levels 0, 1 and 4 end here, since their alerts offer no way to verification.
    if (!c.verifyButton) return;
    tapIn(*alert->positiveBtn);
    RunLoop::advance(1);
    EXPECT_EQ(host->verifications, 1) << "the positive button leads to verification";
}

// In each of these rows the opening is refused, which the test confirms by finding no create
// request. The case that succeeds has its own test below.
INSTANTIATE_TEST_SUITE_P(Levels, TradeScreenOpeningTest,
                         testing::Values(LevelCase{"0", "0", "cp_extra_text27", "cp_extra_text185", false},
                                         LevelCase{"1", "1", "cp_extra_text27", "cp_extra_text188", false},
                                         LevelCase{"2", "0", "cp_extra_text27", "cp_extra_text187", true},
                                         LevelCase{"3", "0", "cp_extra_text189", nullptr, true},
                                         LevelCase{"4", "0", "cp_extra_text186", "", false}));

TEST_F(TradeScreenGatesTest, AVerifiedUserOpensTheAccountAndIsOfferedATransfer) {
    // No identity is set here: the simulator's default user is verified far enough to open an
    // account.
    logIn(kToken);
    show();
    auto prompt = promptFromLeverageTap();
    ASSERT_TRUE(prompt);
    tapIn(*prompt->openContractBtn());
    RunLoop::advance(0.5);
    settle();
    // The opening is checked on both sides, first that the request was sent and then that the
    // simulator has marked the account as open.
    EXPECT_TRUE(api->lastRequest("user/create_co_id"));
    EXPECT_EQ(users->config(kToken).at("openContract").as_string(), "1");
    auto opened = testsupport::shownView<Swap::EXContractOpenSuccessedView>();
    ASSERT_TRUE(opened);
    RunLoop::advance(0.5);
    settle();
    EXPECT_TRUE(Swap::EXStoreData::storeBool("HAS_OPNE_CONTRACT")) << "the settings were read again";
    // Its primary button hands the margin coin to the host's transfer.
    opened->alertCallback(1);
    ASSERT_EQ(host->transfers.size(), 1u);
    EXPECT_EQ(host->transfers[0], screen->vm->currentItemModel()->ex_contractInfo()->margin_coin);
}

TEST_F(TradeScreenGatesTest, VerificationLimitNoticeByLevel) {
    struct Case {
        const char* level;
        const char* title;
        std::string message;
    };
    // These alerts differ from the ones met when opening an account. Level 2 gets the limit notice
    // here but its own text there, and level 4 has an empty message in both but under another
    // title.
    const Case cases[] = {{"2", "cp_extra_text189", text("cp_extra_text183") + "\n" + text("cp_extra_text190")},
                          {"3", "cp_extra_text189", text("cp_extra_text183") + "\n" + text("cp_extra_text190")},
                          {"0", "cp_extra_text27", text("cp_extra_text185")},
                          {"4", "cp_extra_text27", ""}};
    logIn(kToken);
    show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // The level is written straight into the loaded configuration, so one screen serves all
        // cases and no new login is needed.
        screen->vm->currentUserConfig.authLevel = c.level;
        platform::NotificationCenter::defaultCenter().post("EXContract_Kyclimit_Notification");
        RunLoop::advance(0.5);
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->titleLabel->text(), text(c.title));
        EXPECT_EQ(messageOf(*alert), c.message);
        // Without this the next round could find the alert of the round before and compare the
        // wrong text.
        dismissAlerts();
    }
}

TEST_F(TradeScreenGatesTest, MarginShortOffersATransferExceptOnASimulatedContract) {
    logInWithAccount(kToken);
    show();
    const auto& form = screen->makeOrderView();
    // The screen installs this callback on the form. Calling it directly stands for a margin
    // shortage, so no order has to be placed to cause one.
    ASSERT_TRUE(form->moneyShortCallBack);
    form->moneyShortCallBack();
    RunLoop::advance(0.5);
    auto offer = testsupport::shownView<Keelbase::EXCommonAlert>();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->titleLabel()->text(), text("cp_str_insufficient"));
    EXPECT_EQ(offer->contentLabel()->text(), text("cp_set_4"));
    // A tap outside closes it.
    window->tap({5, 5});
    RunLoop::advance(1);
    // The offer may lie in a window of its own, so the same corner is tapped in every window the
    // application has.
    for (const auto& w : platform::UIApplication::shared().windows()) w->tap({5, 5});
    RunLoop::advance(1);
    EXPECT_FALSE(testsupport::shownView<Keelbase::EXCommonAlert>());
    EXPECT_TRUE(host->transfers.empty());

    // A simulated contract has no transfers: only the toast.
    auto* contract = Swap::EXSwapPublicInfo::shared().getSwapInfo(screen->vm->currentItemModel()->instrument_id);
    ASSERT_TRUE(contract);
    contract->area = Swap::BTContract_Block_Type::CONTRACT_BLOCK_SIMULATION;
    form->moneyShortCallBack();
    EXPECT_EQ(shownToast(), text("cp_str_insufficient"));
    EXPECT_FALSE(testsupport::shownView<Keelbase::EXCommonAlert>());
}

}  // namespace screengates
