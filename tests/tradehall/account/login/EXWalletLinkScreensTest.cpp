/*
 * Checks the screens that list, bind and register wallets: how an address is shortened, how a row
 * takes its wallet's name and button, and when pairing or registration may begin. The tests act on
 * cells and controllers directly and turn the run loop by hand. What was allowed is read from the
 * number of wallet connections and from the depth of the navigation stack.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/account/login/EXThirdPartyAccountBindListVC.hpp"
#include "tradehall/account/login/EXThirdPartyLoginWithAssociateVC.hpp"
#include "tradehall/account/wallet/ExWalletApp.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"

using namespace Tradehall;

TEST(EXWalletLinkScreens, LongAddressesAreCutToTheirEnds) {
    struct Case {
        std::string address, registerShows, listShows;
    };
    // Two ways of cutting are compared. The register form keeps up to ten characters whole, and
    // beyond that the first six and the last four. The list form keeps up to eight, and beyond
    // that the first five and the last three. So 123456789, with nine characters, stays whole in
    // the first and becomes 12345****789 in the second.
    const std::vector<Case> cases{
        {"0x1234", "0x1234", "(0x1234)"},
        {"12345678", "12345678", "(12345678)"},
        {"123456789", "123456789", "(12345****789)"},
        {"0123456789", "0123456789", "(01234****789)"},
        {"0123456789a", "012345****789a", "(01234****89a)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(abbreviatedWalletAddress(c.address), c.registerShows) << c.address;
        EXPECT_EQ(ExWeb3WalletTableViewCell::boundStatus(c.address),
                  Keelbase::localized("title_third_account_connect") + c.listShows)
            << c.address;
    }
}

TEST(EXWalletLinkScreens, ARowShowsItsWalletAppAndAnUnknownAppLeavesTheRowAsItWas) {
    auto cell = EXBaseCell::create<ExWeb3WalletTableViewCell>(platform::UITableViewCellStyle::defaultStyle,
                                                             ExWeb3WalletTableViewCell::kIdentifier);
    int taps = 0;
    ExWalletBindListItemModel tp;
    tp.walletCategory = "Token Pocket";
    tp.bindStatus = 1;
    tp.walletAddress = "0xabcdef0123456789";
    cell->configure(tp, [&](const ExWalletBindListItemModel&) { ++taps; });
    EXPECT_EQ(cell->titleLabel->text(), Keelbase::formatWithArguments(Keelbase::localized("login_20"), {"Token Pocket"}));
    EXPECT_EQ(cell->bindButton->titleForState(platform::UIControlStateNormal).value_or(""),
              Keelbase::localized("payMethod_text_unbinding"));
    EXPECT_TRUE(cell->iconImgV->image());

    // The wallet is matched by its exact name. Without the blank, TokenPocket matches none, so the
    // same cell, configured a second time, still shows the title of the first wallet.
    ExWalletBindListItemModel other;
    other.walletCategory = "TokenPocket";
    cell->configure(other, [&](const ExWalletBindListItemModel&) { ++taps; });
    EXPECT_EQ(cell->titleLabel->text(), Keelbase::formatWithArguments(Keelbase::localized("login_20"), {"Token Pocket"}))
        << "nothing of its own is filled";
}

// Binding needs a phone or an e-mail address to confirm with; a number of
// blanks is none, and nothing is asked of the wallet then.
TEST(EXWalletLinkScreens, AWalletIsPairedOnlyForAnAccountWithAPhoneOrAnEmail) {
    auto wallet = std::make_shared<StandInWalletApp>();
    wallet->ignoresPairing = true;
    ScopedWalletApp scope(wallet);
    auto list = EXThirdPartyAccountBindListVC::create();
    auto user = UserInfoEntity::sharedInstance();
    struct Case {
        const char* mobile;
        const char* email;
        bool pairs;
    };
    // A masked value such as 13****78 counts as present, because the question is whether the
    // account has a phone or an address and not whether the text is usable as one.
    const std::vector<Case> cases{{"", "", false}, {"  \n", "", false}, {"", "de****om", true}, {"13****78", "", true}};
    for (const auto& c : cases) {
        user->mobileNumber = c.mobile;
        user->email = c.email;
        // One wallet serves the four rows and its counter keeps rising, so each row compares the
        // difference and not the total.
        const int before = wallet->connections;
        list->changeWalletBinding(Web3WalletType::metaMask, "41", 3, false, "");
        platform::RunLoop::runPending();
        EXPECT_EQ(wallet->connections - before, c.pairs ? 1 : 0) << '"' << c.mobile << "\" / \"" << c.email << '"';
    }
}

TEST(EXWalletLinkScreens, RegisteringNeedsTheFirstRepliesBindCode) {
    auto nav = platform::UINavigationController::create();
    // The status says the wallet is not bound and carries no code, which is the state in which
    // registration must not open.
    ExWalletBindStatusModel status;
    status.isBind = 0;
    auto link = EXThirdPartyLoginWithAssociateVC::initAccount(EXThirdPartyLoginWithAssociateAccountType::tokenPocket,
                                                              "0xabc", status);
    // A real navigation stack makes the outcome countable: one screen when the tap is turned away,
    // two when the registration screen is pushed.
    nav->pushViewController(link, false);
    link->loadViewIfNeeded();
    ASSERT_TRUE(link->associateView);
    EXPECT_NE(link->associateView->subTitleLabel->text().find(Keelbase::localized("login_17")), std::string::npos);
    EXPECT_EQ(link->associateView->accountLabel->text(),
              Keelbase::formatWithArguments(Keelbase::localized("login_12"), {Keelbase::localized("login_17")}) +
                  ": 0xabc");
    link->associateView->registerButton->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    platform::RunLoop::runPending();
    EXPECT_EQ(nav->viewControllers().size(), 1u) << "no code, no registration screen";

    // The code is put into the status that the view model already holds, so the second tap differs
    // from the first in this one value.
    link->viewModel->walletStatus->code = "bind-1";
    platform::RunLoop::advance(1.1);  // a button lets one tap a second through
    link->associateView->registerButton->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    platform::RunLoop::runPending();
    ASSERT_EQ(nav->viewControllers().size(), 2u);
    auto reg = std::dynamic_pointer_cast<EXThirdPartyLoginWithAssociateRegisterVC>(nav->viewControllers().back());
    ASSERT_TRUE(reg && reg->viewModel);
    EXPECT_EQ(reg->viewModel->web3BindCode, "bind-1");
    EXPECT_EQ(reg->viewModel->walletType, Web3WalletType::tokenPocket);
}
