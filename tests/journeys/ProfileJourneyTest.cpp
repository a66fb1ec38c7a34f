#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/profile/Profiles.hpp"
#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/tradescreen/EXContractMenuSheet.hpp"
#include "swap/tradescreen/EXNewContractVc.hpp"
#include "tests/journeys/ContractJourney.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/fields/EXSwitch.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/sheets/EXFilterCells.hpp"
#include "tradehall/base/kit/views/EXSetTC.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"
#include "tradehall/home/sections/EXHomeBanners.hpp"
#include "tradehall/home/sections/EXNoticeCell.hpp"
#include "tradehall/profile/EXAboutUsVC.hpp"
#include "tradehall/profile/EXAnnouncementVC.hpp"
#include "tradehall/profile/EXAppMailVC.hpp"
#include "tradehall/profile/EXCapitalRateVc.hpp"
#include "tradehall/profile/EXHelpVC.hpp"
#include "tradehall/profile/EXMEVC.hpp"
#include "tradehall/profile/EXMyInfoVC.hpp"
#include "tradehall/profile/EXPushSettingVc.hpp"
#include "tradehall/profile/EXSetVC.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

namespace journey {
namespace {

const std::string kDemo(ExchangeSim::AccountEndpoints::kDemoEmail);

class ProfileJourney : public ContractJourney {
protected:
    template <typename T>
    std::shared_ptr<T> top() const {
        auto nav = rootNavigation();
        return nav && !nav->viewControllers().empty() ? std::dynamic_pointer_cast<T>(nav->viewControllers().back())
                                                      : nullptr;
    }
    template <typename T>
    std::shared_ptr<T> reached() {
        std::shared_ptr<T> screen;
        waitUntil([&] { return (screen = top<T>()) != nullptr; });
        settle(1);
        return screen;
    }

    // Logged in on the contracts tab, then its guide's account page and that
    // page's profile link: the common jump "personal". Once logged in, the
    // home's avatar (the guide's pages are the exchange's, in English only).
    void openTheCentre(bool logIn = true) {
        if (logIn) {
            logInOnTheContractsTab();
            ASSERT_FALSE(HasFatalFailure());
            openProfileThroughTheGuide();
        } else {
            openPersonalCentre();
        }
        ASSERT_FALSE(HasFatalFailure());
        centre = reached<Tradehall::EXMEVC>();
        ASSERT_TRUE(centre) << screen();
        // The level's name as the exchange writes it in the language shown.
        const char* verified = Tradehall::LanguageTools::isHan() ? "已认证" : "Verified";
        ASSERT_TRUE(waitUntil([&] { return exchange().server().router().received().size() > 0 && shows(verified); }))
            << screen();
    }
    void openSettings() {
        tap(Tradehall::LanguageTools::getString("personal_text_setting"));
        settings = reached<Tradehall::EXSetVC>();
        ASSERT_TRUE(settings) << screen();
    }
    // From the centre: the help centre, its "Trading" category, then the fees article.
    void openTradingFeesArticle() {
        tap("Help center");
        ASSERT_TRUE(reached<Tradehall::EXHelpVC>()) << screen();
        ASSERT_TRUE(showsSoon("Trading")) << screen();
        // A category's header is one button over its name.
        auto header = onScreen<Tradehall::EXHelpTC>(
            [](const Tradehall::EXHelpTC& c) { return c.nameLabel->text() == "Trading" && !c.rightV->isHidden(); });
        ASSERT_TRUE(header);
        tap(*header->button);
        ASSERT_TRUE(showsSoon("Trading fees")) << screen();
        tap("Trading fees");
    }
    // Taps an option of the sheet on screen and waits for the new root it brings.
    void chooseAndCountRebuilds(const std::string& option, int& rebuilds) {
        auto before = rootNavigation();
        tap(option);
        rebuilds = 0;
        auto last = before;
        for (int step = 0; step < 30; ++step) {
            settle(0.1);
            if (auto now = rootNavigation(); now != last) {
                ++rebuilds;
                last = now;
            }
        }
        settle(1);
    }
    std::vector<ExchangeSim::ReceivedRequest> sent(const std::string& path) const { return received(path); }

    // The web page in front once it has loaded and drawn, and what share of
    // its picture is drawn light, as a person sees it.
    std::shared_ptr<Tradehall::WebVC> pageDrawn() {
        std::shared_ptr<Tradehall::WebVC> page;
        waitInRealTime([&] {
            page = top<Tradehall::WebVC>();
            return page && !page->webView()->isLoading() && page->webView()->hasDrawnPage();
        });
        settle(1);
        return page;
    }
    double lightShare(const platform::UIView& view) const {
        const auto shot = picture(1);
        const auto frame = frameOnScreen(view);
        long light = 0, all = 0;
        for (int y = std::max(0, int(frame.origin.y)); y < std::min(shot.height, int(frame.maxY())); y += 2)
            for (int x = std::max(0, int(frame.origin.x)); x < std::min(shot.width, int(frame.maxX())); x += 2) {
                const auto p = shot.at(x, y);
                const int grey = int(((p >> 16) & 0xff) * 299 + ((p >> 8) & 0xff) * 587 + (p & 0xff) * 114) / 1000;
                light += grey > 160;
                ++all;
            }
        return all ? double(light) / double(all) : 1;
    }

    std::shared_ptr<Tradehall::EXMEVC> centre;
    std::shared_ptr<Tradehall::EXSetVC> settings;
};

}  // namespace

// The personal centre reached by the profile jump shows the demo user with
// the verification level; the header opens my info, where a nickname longer
// than ten characters is cut, an empty one cannot be saved, and a saved one
// reaches the exchange and the saved profile.
TEST_F(ProfileJourney, TheCentreShowsTheUserAndMyInfoSavesANickname) {
    openTheCentre();
    ASSERT_FALSE(HasFatalFailure());
    const auto user = Tradehall::UserInfoEntity::sharedInstance();
    EXPECT_TRUE(shows(user->userAccount)) << screen();
    EXPECT_TRUE(shows(user->uid)) << screen();
    EXPECT_TRUE(shows("Security center"));
    EXPECT_TRUE(shows("Fee deduction"));
    EXPECT_TRUE(shows("Pay fees with TVN")) << screen();
    EXPECT_FALSE(received("sumsub/get_max_level").empty());
    docsPicture("tradehall-profile.png");

    tap(*centre->mainView()->infoView()->nameLabel);
    auto info = reached<Tradehall::EXMyInfoVC>();
    ASSERT_TRUE(info) << screen();
    ASSERT_TRUE(showsSoon("trader" + user->uid)) << screen();
    tap("Nickname");
    ASSERT_TRUE(showsFieldSoon("Up to 10 characters")) << screen();
    fill("Up to 10 characters", "abcdefghijk");
    auto field = onScreen<platform::UITextField>(
        [](const platform::UITextField& f) { return f.placeholder() == "Up to 10 characters"; });
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "abcdefghij");
    for (int i = 0; i < 10; ++i) press({platform::UIKeyboardHIDUsage::keyboardDeleteOrBackspace, 0, {}});
    settle(0.3);
    auto sheet = onScreen<Tradehall::EXActionSheetView>();
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->footerCancelBtn->isEnabled()) << "an empty nickname cannot be saved";
    type("Kite");
    settle(0.3);
    tap("Save");
    ASSERT_TRUE(waitUntil([&] { return shows("Kite") && !onScreen<Tradehall::EXActionSheetView>(); })) << screen();
    const auto saved = received("user/nickname_update");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].params.at("nickname").as_string(), "Kite");
    EXPECT_EQ(Tradehall::UserInfoEntity::sharedInstance()->nickName, "Kite");
    const auto stored = platform::UserDefaults::standard().data("userInfo");
    ASSERT_TRUE(stored);
    EXPECT_NE(std::string(stored->begin(), stored->end()).find("\"Kite\""), std::string::npos);
    look();
}

// A nickname whose reply is lost says so in the sheet, which stays open to
// save again; the exchange took the first one, and the second changes nothing.
TEST_F(ProfileJourney, ANicknameWhoseReplyIsLostSaysSoAndSavesAgain) {
    openTheCentre();
    ASSERT_FALSE(HasFatalFailure());
    auto centre = reached<Tradehall::EXMEVC>();
    ASSERT_TRUE(centre) << screen();
    tap(*centre->mainView()->infoView()->nameLabel);
    ASSERT_TRUE(reached<Tradehall::EXMyInfoVC>()) << screen();
    tap("Nickname");
    ASSERT_TRUE(showsFieldSoon("Up to 10 characters")) << screen();
    fill("Up to 10 characters", "Kite");
    settle(0.3);
    exchange().script({.path = "user/nickname_update", .dropReply = true});
    tap("Save");
    ASSERT_TRUE(showsSoon("Network connection failed. Please try again later.")) << screen();
    EXPECT_TRUE(onScreen<Tradehall::EXActionSheetView>()) << "the sheet stays open";
    EXPECT_EQ(received("user/nickname_update").size(), 1u);
    // The button lets a tap through at most once a second.
    settle(1.1);
    tap("Save");
    ASSERT_TRUE(waitUntil([&] { return shows("Kite") && !onScreen<Tradehall::EXActionSheetView>(); })) << screen();
    EXPECT_EQ(received("user/nickname_update").size(), 2u);
    EXPECT_EQ(Tradehall::UserInfoEntity::sharedInstance()->nickName, "Kite");
}

// Under the night theme the home page asks the exchange for its night index.
TEST_F(ProfileJourney, TheNightThemeAsksTheHomeIndexForItsNightContent) {
    openTheCentre();
    ASSERT_FALSE(HasFatalFailure());
    openSettings();
    ASSERT_FALSE(HasFatalFailure());
    tap("Theme");
    ASSERT_TRUE(showsSoon("Night")) << screen();
    const auto before = sent("common/index_v6").size();
    ASSERT_GT(before, 0u);
    EXPECT_EQ(sent("common/index_v6").back().params.at("timeType"), "1");
    int rebuilds = 0;
    chooseAndCountRebuilds("Night", rebuilds);
    auto nav = rootNavigation();
    auto bar = nav ? std::dynamic_pointer_cast<Tradehall::TabbarController>(nav->viewControllers().front()) : nullptr;
    ASSERT_TRUE(bar) << screen();
    tap(*bar->itemButtons()[0]);
    ASSERT_TRUE(waitUntil([&] { return sent("common/index_v6").size() > before; })) << screen();
    const auto asked = sent("common/index_v6");
    for (std::size_t i = before; i < asked.size(); ++i) EXPECT_EQ(asked[i].params.at("timeType"), "2");
    // The home's banner shows the index's adverts again.
    ASSERT_TRUE(waitUntil([&] {
        auto banner = onScreen<Tradehall::EXBannerView>();
        return banner && !banner->bannerModels.empty();
    })) << screen();
    look();
    docsPicture("tradehall-home-night.png");
}

// The theme and the colour convention change with one rebuild of the root
// each; the language card switches to Chinese and back.
TEST_F(ProfileJourney, ThemeColoursAndLanguageRebuildTheRootOnce) {
    openTheCentre();
    ASSERT_FALSE(HasFatalFailure());
    openSettings();
    ASSERT_FALSE(HasFatalFailure());
    tap("Theme");
    ASSERT_TRUE(showsSoon("Night")) << screen();
    int rebuilds = 0;
    chooseAndCountRebuilds("Night", rebuilds);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_TRUE(Keelbase::EXTheme::dark().isActive());

    openTheCentre(false);
    ASSERT_FALSE(HasFatalFailure());
    openSettings();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(shows("Night")) << screen();
    tap("Rise and fall colours");
    ASSERT_TRUE(showsSoon("Red up, green down")) << screen();
    chooseAndCountRebuilds("Red up, green down", rebuilds);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_TRUE(Keelbase::EXTheme::KLineTrend::isReversed());

    openTheCentre(false);
    ASSERT_FALSE(HasFatalFailure());
    openSettings();
    ASSERT_FALSE(HasFatalFailure());
    tap("Language");
    ASSERT_TRUE(showsSoon("简体中文")) << screen();
    chooseAndCountRebuilds("简体中文", rebuilds);
    EXPECT_GE(rebuilds, 1);
    EXPECT_EQ(Keelbase::LanguageHandler::priviatePhoneLanguage(), "zh_CN");

    openTheCentre(false);
    ASSERT_FALSE(HasFatalFailure());
    openSettings();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(shows("简体中文")) << "the language row names the picked language\n" << screen();
    tap("语言");
    ASSERT_TRUE(showsSoon("English")) << screen();
    chooseAndCountRebuilds("English", rebuilds);
    EXPECT_EQ(Keelbase::LanguageHandler::priviatePhoneLanguage(), "en_US");
    look();
}

// Fee deduction turned on, and one kind of push turned off, as the exchange keeps them.
TEST_F(ProfileJourney, FeeDeductionGoesOnAndAPushKindGoesOff) {
    openTheCentre();
    ASSERT_FALSE(HasFatalFailure());
    tap("Fee deduction");
    auto fee = reached<Tradehall::EXCapitalRateVc>();
    ASSERT_TRUE(fee) << screen();
    EXPECT_TRUE(shows("Pay trading fees with TVN")) << screen();
    auto feeSwitch = onScreen<Tradehall::EXSwitch>();
    ASSERT_TRUE(feeSwitch);
    tap(*feeSwitch);
    ASSERT_TRUE(waitUntil([&] { return exchange().profiles().feeStatus(kDemo) == "1"; })) << screen();
    settle(1);
    EXPECT_TRUE(fee->mainView()->entity.switchOn);
    back();
    settle(1);

    openSettings();
    ASSERT_FALSE(HasFatalFailure());
    tap("Notifications");
    auto push = reached<Tradehall::EXPushSettingVc>();
    ASSERT_TRUE(push) << screen();
    ASSERT_TRUE(showsSoon("Order fills")) << screen();
    auto row = onScreen<Tradehall::EXSwitchFilterCell>(
        [](const Tradehall::EXSwitchFilterCell& c) { return c.cellTitle->text() == "Order fills"; });
    ASSERT_TRUE(row);
    tap(*row->exSwitch);
    ASSERT_TRUE(waitUntil([&] { return exchange().profiles().pushSwitches(kDemo)[2].value == "0"; })) << screen();
    ASSERT_TRUE(showsSoon("Saved")) << screen();
    EXPECT_EQ(received("appPush/saveAppPushUser").back().params.at("type").as_string(), "2");
    look();
}

// On this machine, which has no settings page for the program, the
// notification row asks for the permission itself and shows the answer.
TEST_F(ProfileJourney, OnThisMachineAllowNotificationsAsksForThePermission) {
    platform::DeviceStandIns::answerAsThisMachine();
    openTheCentre();
    ASSERT_FALSE(HasFatalFailure());
    openSettings();
    ASSERT_FALSE(HasFatalFailure());
    tap("Notifications");
    ASSERT_TRUE(reached<Tradehall::EXPushSettingVc>()) << screen();
    ASSERT_TRUE(showsSoon("Allow notifications")) << screen();
    const auto allowRow = [&] {
        return onScreen<Tradehall::EXSetTC>(
            [](const Tradehall::EXSetTC& c) { return c.nameLabel->text() == "Allow notifications"; });
    };
    ASSERT_TRUE(allowRow()) << screen();
    settle(1);
    // Never asked yet: not allowed.
    EXPECT_EQ(allowRow()->rightLabel->text(), "Off") << screen();
    tap(*allowRow());
    settle(1);
    EXPECT_TRUE(waitUntil([&] { return allowRow() && allowRow()->rightLabel->text() == "On"; })) << screen();
    EXPECT_TRUE(platform::DeviceStandIns::shared().openedURLs.empty()) << "no settings page was there to open";
    look();
}

// The messages are read until the menu's dot goes; a help article opens on
// the exchange's help site; a row of the about page copies its text.
TEST_F(ProfileJourney, MessagesAreReadAndHelpAndAboutOpen) {
    openTheCentre();
    ASSERT_FALSE(HasFatalFailure());
    const auto dotShown = [&] {
        auto& rows = centre->mainView()->tableViewRowDatas;
        auto row = std::find_if(rows.begin(), rows.end(), [](const Tradehall::EXMEEntity& e) {
            return e.kind == Tradehall::EXMEMenuKind::message;
        });
        return row != rows.end() && !row->unRead;
    };
    ASSERT_TRUE(waitUntil(dotShown)) << "three unread messages";
    tap("Messages");
    ASSERT_TRUE(reached<Tradehall::EXAppMailVC>()) << screen();
    ASSERT_TRUE(showsSoon("Your order to buy 0.01 BTC filled at 43,000 USDT.")) << screen();
    EXPECT_TRUE(shows("Trading")) << "the message takes its type's title\n" << screen();
    ASSERT_TRUE(waitUntil([&] { return !received("message/message_update_status").empty(); }));
    EXPECT_EQ(received("message/message_update_status").back().params.at("id").as_string(), "5005,5004,5003");
    back();
    ASSERT_TRUE(waitUntil([&] { return !dotShown() && exchange().profiles().unreadCount(kDemo) == 0; })) << screen();

    openTradingFeesArticle();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitInRealTime([&] {
        auto page = top<Tradehall::EXHelpDetailVC>();
        return page && !page->webView()->isLoading() &&
               page->navCustomView()->middleTitle()->text() == "Trading fees" && page->webView()->hasDrawnPage();
    })) << screen();
    EXPECT_TRUE(onPage("Trading fees")) << "the article's own heading";
    back();
    settle(1);
    back();
    settle(1);

    openSettings();
    ASSERT_FALSE(HasFatalFailure());
    tap("About us");
    ASSERT_TRUE(reached<Tradehall::EXAboutUsVC>()) << screen();
    ASSERT_TRUE(showsSoon("support@trovane.example")) << screen();
    EXPECT_TRUE(shows("V5.4.0(5427)"));
    tap("support@trovane.example");
    EXPECT_EQ(platform::UIPasteboard::general().string(), "support@trovane.example");
    EXPECT_TRUE(showsSoon("Copied")) << screen();
    look();
}

// At night every page of the exchange is drawn dark under the dark bar, as
// the program tells it: a help article, the support page, an announcement,
// the contract guide and the account page it links to.
TEST_F(ProfileJourney, AtNightTheExchangesPagesAreDrawnDark) {
    openTheCentre();
    ASSERT_FALSE(HasFatalFailure());
    openSettings();
    ASSERT_FALSE(HasFatalFailure());
    tap("Theme");
    ASSERT_TRUE(showsSoon("Night")) << screen();
    int rebuilds = 0;
    chooseAndCountRebuilds("Night", rebuilds);
    ASSERT_TRUE(Keelbase::EXTheme::dark().isActive());
    const auto expectDark = [&](const char* what) {
        auto page = pageDrawn();
        ASSERT_TRUE(page) << what << "\n" << screen();
        EXPECT_LT(lightShare(*page->webView()), 0.1) << what << " is drawn light at night: " << page->urlStr;
        look();
    };

    openTheCentre(false);
    ASSERT_FALSE(HasFatalFailure());
    openTradingFeesArticle();
    ASSERT_FALSE(HasFatalFailure());
    expectDark("the help article");
    back();
    settle(1);
    back();
    settle(1);
    tap("Customer service");
    expectDark("the support page");
    back();
    settle(1);
    back();
    settle(1);

    tap(*tabs()->itemButtons()[0]);
    std::shared_ptr<Tradehall::EXNoticeCell> notice;
    for (int drags = 0; drags < 4 && !(notice = onScreen<Tradehall::EXNoticeCell>()); ++drags) {
        drag({187, 600}, {187, 420});
        settle(1);
    }
    ASSERT_TRUE(notice) << screen();
    tap(*notice->messageBtn);
    ASSERT_TRUE(reached<Tradehall::EXAnnouncementVC>()) << screen();
    ASSERT_TRUE(showsSoon("New listing 29")) << screen();
    tap("New listing 29");
    expectDark("the announcement");
    back();
    settle(1);
    back();
    settle(1);

    openContractsTab();
    auto contracts = std::dynamic_pointer_cast<Swap::EXNewContractVc>(tabs()->selectedViewController());
    ASSERT_TRUE(contracts) << screen();
    tap(*contracts->chargeBtn());
    std::shared_ptr<Swap::EXContractMenuItemView> guide;
    ASSERT_TRUE(waitUntil([&] { return (guide = futuresGuideItem()) != nullptr; })) << screen();
    settle(1);
    tap(*guide);
    ASSERT_TRUE(webPageShowing("Contract guide")) << screen();
    expectDark("the contract guide");
    tapOnPage("My account");
    ASSERT_TRUE(webPageShowing("My account")) << screen();
    expectDark("the account page");
}

// The exchange refuses the logout, and the login ends here all the same.
TEST_F(ProfileJourney, LogoutEndsTheLoginWhenTheExchangeRefusesIt) {
    openTheCentre();
    ASSERT_FALSE(HasFatalFailure());
    openSettings();
    ASSERT_FALSE(HasFatalFailure());
    exchange().script({.path = "user/login_out", .code = "60001", .msg = "Try later"});
    tap("Log out");
    ASSERT_TRUE(showsSoon("Log out of this account?")) << screen();
    tap("Confirm");
    ASSERT_TRUE(waitUntil([&] { return !received("user/login_out").empty(); }));
    EXPECT_EQ(received("user/login_out").back().code, "60001");
    EXPECT_EQ(savedToken(), "");
    ASSERT_TRUE(showsSoon("Logged out")) << screen();
    settle(3);
    EXPECT_FALSE(top<Tradehall::EXSetVC>()) << "back at the root";
    look();
}

}  // namespace journey
