/*
 * Checks how profile data is read and shown, first on plain records and then on whole screens
 * talking to a local exchange. The record tests feed text to parsers, address builders and the
 * badge without any server. A screen test typically scripts a refusal or a delay, acts on the
 * view, waits until the exchange has received the request, lets the reply land, and then compares
 * the screen with the stored state or the exchange's record. Login and server address must be in
 * place before a screen is pushed, because screens send requests as they appear.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/profile/Profiles.hpp"
#include "exchange-sim/shell/Shell.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "tests/support/FakeTexts.hpp"
#include "tests/support/QuietSeams.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/data/EXHomePageService.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/otc/EXContactAlert.hpp"
#include "tradehall/profile/EXAnnouncementVC.hpp"
#include "tradehall/profile/EXAppMailVC.hpp"
#include "tradehall/profile/EXCapitalRateVc.hpp"
#include "tradehall/profile/EXHelpVC.hpp"
#include "tradehall/profile/EXMEInfoView.hpp"
#include "tradehall/profile/EXMyInfoVC.hpp"
#include "tradehall/profile/EXProfileHost.hpp"
#include "tradehall/profile/EXPushSettingVc.hpp"
#include "tradehall/profile/EXSetVC.hpp"
#include "tradehall/shell/version/EXVersionCheck.hpp"

namespace Tradehall {
namespace {

using platform::RunLoop;

// Text that does not parse, or is not an object, gives an empty object, so a mistyped literal
// shows up as missing records in the size check that follows.
platform::Value::Object parsedObject(const std::string& text) {
    auto value = platform::json::parse(text);
    return value && value->object() ? *value->object() : platform::Value::Object{};
}

TEST(ProfileRecords, AMessageTimeInSecondsOrMillisecondsShowsTheSameLocalTime) {
    const auto seconds = EXAppMailAllEntity::fromDictionary(parsedObject(
        R"({"typeList": [{"tid": "1", "title": "System"}],
            "userMessageList": [{"id": "1", "ctime": "1766102400", "messageType": "1", "messageTitle": "own"},
                                {"id": "2", "ctime": 1766102400000, "messageType": "9", "messageTitle": "own"},
                                {"id": "3", "ctime": "soon", "status": "2"}]})"));
    ASSERT_EQ(seconds.userMessageList.size(), 3u);
    // The first time is text in seconds and the second a number in milliseconds, 1766102400 *
    // 1000, so both name the same instant.
    EXPECT_EQ(seconds.userMessageList[0].ctime, seconds.userMessageList[1].ctime);
    // Only the length is fixed, because the local time itself depends on the time zone of the
    // machine.
    EXPECT_EQ(seconds.userMessageList[0].ctime.size(), 19u) << seconds.userMessageList[0].ctime;
    EXPECT_EQ(seconds.userMessageList[2].ctime, displayTime("0")) << "no number is the epoch";
    // Works on a copy, as titleByType changes the messages in place.
    auto titled = seconds;
    titled.titleByType();
    // Type "1" is in the list of types, so its title "System" replaces the message's "own".
    EXPECT_EQ(titled.userMessageList[0].messageTitle, "System");
    EXPECT_EQ(titled.userMessageList[1].messageTitle, "own") << "an unlisted type keeps the message's title";
    // Only the messages on screen that are still unread are marked.
    EXPECT_EQ(EXAppMailVC::unreadIds(titled.userMessageList), "1,2");
    EXPECT_EQ(EXAppMailVC::unreadIds({}), "");
}

TEST(ProfileRecords, HelpArticlesReadUpperCaseIDAndCategoriesLowerCaseId) {
    auto value = platform::json::parse(R"([
        {"id": 11, "ID": "x", "articleTypeName": "Start", "cmsArticleList": [{"ID": "101", "id": "no", "fileName": "a"},
                                                                            {"id": "102", "fileName": "b", "title": null}]},
        {"id": "null", "articleTypeName": "Empty", "cmsArticleList": ["not a record"]}])");
    ASSERT_TRUE(value && value->array());
    const auto sessions = EXHelpEntitySession::listOf(*value->array());
    ASSERT_TRUE(sessions);
    ASSERT_EQ(sessions->size(), 2u);
    // The number 11 is read as text, and the upper-case "ID" beside it is ignored for a category.
    EXPECT_EQ((*sessions)[0].ID, "11");
    ASSERT_EQ((*sessions)[0].cmsArticleList.size(), 2u);
    EXPECT_EQ((*sessions)[0].cmsArticleList[0].ID, "101");
    EXPECT_EQ((*sessions)[0].cmsArticleList[1].ID, "") << "an article's \"id\" is not its ID";
    EXPECT_EQ((*sessions)[0].cmsArticleList[1].title, "");
    // The text "null" counts as no id. The stray string among this category's articles leaves it
    // with none, yet the category itself stays.
    EXPECT_EQ((*sessions)[1].ID, "");
    EXPECT_TRUE((*sessions)[1].cmsArticleList.empty());
    EXPECT_FALSE((*sessions)[0].expand);
    auto mixed = platform::json::parse(R"([{"id": "1"}, 3])");
    // Stricter than inside a category: one number among the categories discards the whole list,
    // the good record included.
    EXPECT_FALSE(EXHelpEntitySession::listOf(*mixed->array())) << "a list with other things is taken as none";
}

TEST(ProfileRecords, NicknamesCountWhatAReaderSeesAsCharacters) {
    struct Row {
        const char* text;
        bool valid;
    };
    // The limits are 1 and 10 as seen by a reader. A thumb with a skin tone is two code points and
    // eight bytes in UTF-8 but counts once, so ten of them pass and eleven fail; counting bytes
    // would also refuse the ten Chinese characters, which take 30.
    for (const Row row :
         {Row{"", false}, Row{"a", true}, Row{"abcdefghij", true}, Row{"abcdefghijk", false},
          Row{"昵称昵称昵称昵称昵称", true},
          Row{"👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽", true},
          Row{"👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽", false}})
        EXPECT_EQ(EXMyInfoView::isNicknameLengthValid(row.text), row.valid) << row.text;
}

// The addresses a page is built from carry each value encoded; a help site
// the configuration names elsewhere gets no article at all.
TEST(ProfileRecords, AddressesEncodeTheirValuesAndTheHelpSiteMustBeTheExchangesOwn) {
    // The help site is measured against this address: help.trovane.example shares its domain and
    // is accepted, help.elsewhere.example is not. It has to be set before any address is built.
    EXNetworkDoctor::shared()->appApihost = "https://api.trovane.example/";
    // Encoded, the & = and # of the id become %26, %3D and %23. Left as they are, they would add a
    // second lan and cut the rest of the address off as a fragment.
    EXPECT_EQ(EXAnnouncementDetailsVC::detailAddress("7&lan=xx#top", true, "en_US"),
              "https://api.trovane.example/notice/detail?id=7%26lan%3Dxx%23top&dayType=1&lan=en_US");
    EXPECT_EQ(EXAnnouncementDetailsVC::detailAddress("7", false, "zh_CN"),
              "https://api.trovane.example/notice/detail?id=7&dayType=0&lan=zh_CN");
    EXPECT_EQ(EXHelpDetailVC::articleAddress("https://help.trovane.example", "fees&type=x"),
              "https://help.trovane.example/noticeDetail?id=fees%26type%3Dx&type=cms");
    EXPECT_FALSE(EXHelpDetailVC::articleAddress("https://help.elsewhere.example", "fees"));
    EXPECT_FALSE(EXHelpDetailVC::articleAddress("http://help.trovane.example", "fees")) << "plain http";
    EXPECT_FALSE(EXHelpDetailVC::articleAddress("javascript:alert(1)", "fees"));
}

TEST(ProfileRecords, TheContactAlertDialsOnlyANumber) {
    struct Row {
        const char* phone;
        std::optional<std::string> address;
    };
    // Spaces are dropped, and the plus sign and brackets are encoded, while the hyphen and the dot
    // stay. A semicolon, slash or question mark refuses the whole entry; the digits in front of it
    // are not dialled on their own.
    const std::vector<Row> rows = {
        {"138 0013 8000", "tel://13800138000"},
        {"+86 (10) 555-01.02", "tel://%2B86%2810%29555-01.02"},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"123;tel://999", std::nullopt},
        {"123/../x", std::nullopt},
        {"123?call=1", std::nullopt},
    };
    for (const auto& row : rows) EXPECT_EQ(EXContactAlert::dialAddress(row.phone), row.address) << row.phone;
}

TEST(ProfileRecords, TheBadgeTakesItsStatesLookAndItsTextsWidth) {
    testsupport::ScopedKeyTexts texts;
    auto header = EXMEInfoView::create({0, 0, 375, 70});
    EXPECT_EQ(header->badgeWidth(), 70) << "before any text is measured";
    EXPECT_TRUE(header->authenticationImgV->isHidden());
    struct Row {
        EXAuthStatus status;
        const char* fill;
        const char* icon;
    };
    // The first and last states share an icon and differ only in their fill, so both values have
    // to be compared.
    for (const Row row : {Row{EXAuthStatus::unauthrzed, "fill3", "personal_notcertified"},
                          Row{EXAuthStatus::inReview, "warning2", "personal_underreview"},
                          Row{EXAuthStatus::certified, "main3", "personal_certified"},
                          Row{EXAuthStatus::notThrough, "fall3", "personal_notcertified"}}) {
        const auto style = AuthenticationView::styleOf(row.status);
        EXPECT_STREQ(style.fill, row.fill);
        EXPECT_STREQ(style.icon, row.icon);
    }
    EXCurrentAuthResult passed;
    passed.showName = "Level 2";
    passed.isPass = true;
    header->setItem(passed);
    EXPECT_FALSE(header->authenticationImgV->isHidden());
    EXPECT_EQ(header->authenticationImgV->authType, EXAuthStatus::certified);
    EXPECT_DOUBLE_EQ(header->badgeWidth(), EXMEInfoView::badgeWidthFor("Level 2"))
        << "the level's arrival measures its name";
    // Has a name that sounds like success but leaves isPass unset; the state follows the flag, so
    // the badge is not certified.
    EXCurrentAuthResult failed;
    failed.showName = "Verified";
    header->setItem(failed);
    EXPECT_EQ(header->authenticationImgV->authType, EXAuthStatus::unauthrzed) << "the name does not decide";
    ASSERT_TRUE(XUserDefault::setObject(platform::Value("tok"), "token"));
    // With a login stored, a reload measures the name of the last level set, not the starting
    // width of 70.
    header->reloadUserInfo();
    EXPECT_DOUBLE_EQ(header->badgeWidth(), EXMEInfoView::badgeWidthFor("Verified"));
    EXPECT_GT(EXMEInfoView::badgeWidthFor("Verified"), 39);
    // No level at all hides the badge again, as it was before the first one came.
    header->setItem(std::nullopt);
    EXPECT_TRUE(header->authenticationImgV->isHidden());
}

// Screens against the local exchange, logged in with a token it takes as
// the demo account's.
class ProfileScreens : public ::testing::Test {
protected:
    // The order counts: the server must be running before its address is asked for, and the
    // address and token must be stored before a screen is pushed. The token stored here has to be
    // the one the exchange was told to accept.
    void SetUp() override {
        storetest::freshDataFolder("profilescreens");
        ASSERT_TRUE(exchange.start());
        exchange.api().setValidToken("tok-5");
        EXNetworkDoctor::shared()->appApihost = exchange.server().httpUrl("/");
        ASSERT_TRUE(XUserDefault::setObject(platform::Value("tok-5"), "token"));
        window = platform::UIWindow::create({0, 0, 375, 812});
        nav = NavController::create(BaseVC::create());
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // The screens go first and the loop runs on while the server is still up, so requests and
        // replies under way can finish before it stops.
        window.reset();
        RunLoop::advance(3);
        exchange.stop();
    }
    // Keeps the screen's own type for the caller. By the time it returns, the loop has run for
    // half a second and the screen may already have sent its first requests, so a test that counts
    // them takes its starting count before this call.
    template <typename T>
    std::shared_ptr<T> push(std::shared_ptr<T> screen) {
        nav->pushViewController(screen, false);
        RunLoop::advance(0.5);
        window->layoutIfNeeded();
        return screen;
    }
    // Lets replies already answered reach the screens.
    static void drain(double seconds = 0.5) {
        RunLoop::runUntilQuiet(seconds);
        RunLoop::advance(0.1);
    }
    // Counts from the start of the test, not from the last call, and includes requests sent by the
    // screen's own appearance. A request can be counted before its reply has reached the screen,
    // which is why most waits on it are followed by drain.
    std::size_t requestsTo(const std::string& path) {
        std::size_t n = 0;
        for (const auto& r : exchange.server().router().received())
            if (r.path == "/" + path) ++n;
        return n;
    }

    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<NavController> nav;
};

// The shell's version check, as the program hands it in.
class VersionCheckingHost final : public QuietProfileHost {
public:
    void requestVersionInfo(std::function<void(bool)> completion) override {
        // The qualification is needed: inside this member the bare name finds the member itself,
        // which would call itself without end.
        Tradehall::requestVersionInfo(std::move(completion));
    }
};

}  // namespace

// Only a build above this release's 5427 marks the about row, and the mark
// lasts until the rows are built again.
TEST_F(ProfileScreens, TheAboutRowIsMarkedNewForABuildAbove5427Only) {
    ScopedProfileHost host{std::make_shared<VersionCheckingHost>()};
    // Turns hideRedDot round, so true means the dot is visible; a screen without an about row also
    // gives false.
    const auto aboutDot = [](EXSetVC& screen) {
        for (const auto& row : screen.mainView()->tableViewRowDatas)
            if (row.action == EXSettingAction::aboutUs) return !row.hideRedDot;
        return false;
    };
    for (const char* build : {"5427", "5428"}) {
        exchange.shell().setVersion(build, "0", "", "", "");
        // Taken before the push, because the screen asks for the version by itself and the first
        // round's request is still counted in the second.
        const auto before = requestsTo("common/getVersion");
        auto settings = push(EXSetVC::create());
        ASSERT_TRUE(RunLoop::runUntil([&] { return requestsTo("common/getVersion") > before; }, testsupport::kWait));
        drain();
        EXPECT_EQ(aboutDot(*settings), std::string(build) == "5428") << build;
        settings->viewWillAppear(false);
        EXPECT_FALSE(aboutDot(*settings)) << "a rebuild of the rows clears the mark";
        // Goes back to the root, so the next build is judged on a new screen.
        nav->popViewControllerAnimated(false);
    }
}

// A refused change puts the fee switch back; an accepted one is kept by the
// banner, so the screen's next appearance does not turn it back.
TEST_F(ProfileScreens, TheFeeSwitchRevertsOnFailureAndKeepsASuccessAcrossAppearances) {
    auto screen = EXCapitalRateVc::create();
    // Set before the push, since the screen takes its switch from this data when it appears.
    screen->personData.fee_trade_status = "0";
    screen->personData.coin = "TVN";
    push(screen);
    auto& view = *screen->mainView();
    EXPECT_FALSE(view.entity.switchOn);
    EXPECT_FALSE(isRateSettingOn());

    // Covers one request: the same change made again further down gets the exchange's usual answer
    // without anything being reset.
    exchange.script({.path = "user/updatePcTradeFeeStatus", .code = "60001", .msg = "Not now"});
    view.entity.switchOn = true;  // the switch moved under the finger
    view.updateFeeStatus(true);
    ASSERT_TRUE(RunLoop::runUntil([&] { return requestsTo("user/updatePcTradeFeeStatus") == 1; }, testsupport::kWait));
    drain();
    EXPECT_FALSE(view.entity.switchOn);
    EXPECT_FALSE(isRateSettingOn());
    EXPECT_EQ(exchange.profiles().feeStatus("tok-5"), "0");

    view.updateFeeStatus(true);
    // The switch is not moved by hand this time, so its turning on shows that the accepted reply
    // did it.
    ASSERT_TRUE(RunLoop::runUntil([&] { return view.entity.switchOn; }, testsupport::kWait));
    EXPECT_TRUE(isRateSettingOn());
    // The screen was handed "0" before its push; an appearance that went back to that value would
    // turn the switch off again.
    screen->viewWillAppear(false);
    EXPECT_TRUE(view.entity.switchOn) << "the next appearance keeps what the exchange took";
    EXPECT_TRUE(isRateSettingOn());
    EXPECT_EQ(EXHomePageService::personBanner().fee_trade_status, "1");
}

TEST_F(ProfileScreens, AFailedPushChangeShowsTheSwitchAsItWas) {
    auto screen = push(EXPushSettingVc::create());
    // The switches come from the exchange, so index 1 may be touched only once the list of four
    // has arrived.
    ASSERT_TRUE(RunLoop::runUntil([&] { return screen->rowData.list.size() == 4; }, testsupport::kWait));
    exchange.script({.path = "appPush/saveAppPushUser", .code = "60001", .msg = "Not now"});
    screen->handleSwitchOption(false, 1);
    ASSERT_TRUE(RunLoop::runUntil([&] { return requestsTo("appPush/saveAppPushUser") == 1; }, testsupport::kWait));
    drain();
    EXPECT_EQ(screen->rowData.list[1].value, "1") << "turned off and refused: on again";
    screen->handleSwitchOption(false, 1);
    ASSERT_TRUE(RunLoop::runUntil([&] { return screen->rowData.list[1].value == "0"; }, testsupport::kWait));
    // Asks the exchange as well, because the switch on screen alone would not prove that the
    // change was stored.
    EXPECT_EQ(exchange.profiles().pushSwitches("tok-5")[1].value, "0");
}

// Logging out ends the login here even when the exchange refuses the call,
// and only then tells the rest of the program.
TEST_F(ProfileScreens, LogoutClearsTheLoginWhateverTheExchangeAnswersThenNotifies) {
    auto& sdk = Swap::EXSwapPlatformSDK::shared();
    // Given a value so that its clearing can be seen further down.
    sdk.inviteUrl = "https://invite.example";
    std::vector<std::string> seen;
    auto& center = platform::NotificationCenter::defaultCenter();
    auto status = center.addObserver("onChange.User.Login.Status", nullptr, [&](const platform::Notification&) {
        // Notes the login as it stands at the moment of the notice, which proves that the token
        // was gone before anyone was told.
        seen.push_back(std::string("status:") + (savedLoginToken() ? "signed in" : "signed out"));
    });
    auto out = center.addObserver("logOut", nullptr, [&](const platform::Notification&) { seen.push_back("logOut"); });
    exchange.script({.path = "user/login_out", .code = "500", .msg = "Refused"});
    auto settings = push(EXSetVC::create());
    settings->mainView()->logout();
    // Checked before the loop runs again, so the login, the contract side's account and both
    // notices are dealt with inside logout itself, without waiting for the exchange's answer.
    EXPECT_FALSE(savedLoginToken());
    EXPECT_FALSE(sdk.inviteUrl);
    EXPECT_FALSE(sdk.activeAccount);
    EXPECT_EQ(seen, (std::vector<std::string>{"status:signed out", "logOut"}));
    ASSERT_TRUE(RunLoop::runUntil([&] { return requestsTo("user/login_out") == 1; }, testsupport::kWait));
    drain();
    // Leaves time for the return to the root, which is not complete when logout returns.
    RunLoop::advance(2.5);
    EXPECT_EQ(nav->viewControllers().size(), 1u) << "back to the root";
}

// Each pull asks for page 1 again and collapses every category; a page
// that arrives after a newer request is dropped.
TEST_F(ProfileScreens, HelpRefreshCollapsesAndNoticesAdvanceOnlyOnTheirReply) {
    auto help = push(EXHelpVC::create());
    auto& view = *help->mainView();
    ASSERT_TRUE(RunLoop::runUntil([&] { return view.tableViewSessionDatas.size() == 3; }, testsupport::kWait));
    view.toggle(0);
    view.toggle(1);
    EXPECT_TRUE(view.tableViewSessionDatas[0].expand && view.tableViewSessionDatas[1].expand);
    EXPECT_EQ(view.tableView()->numberOfRowsInSection(0), 2);
    view.loadHelp();
    // The first of the two requests was sent by the screen's own appearance.
    ASSERT_TRUE(RunLoop::runUntil([&] { return requestsTo("cms/list") == 2; }, testsupport::kWait));
    drain();
    for (const auto& s : view.tableViewSessionDatas) EXPECT_FALSE(s.expand) << s.articleTypeName;

    auto notices = push(EXAnnouncementVC::create());
    auto& list = *notices->mainView();
    ASSERT_TRUE(RunLoop::runUntil([&] { return list.pages.rows.size() == 30; }, testsupport::kWait));
    EXPECT_EQ(list.pages.nextPage(), 2);
    list.loadNotices(false);  // 30 of a thousand was the last page: nothing more to ask
    EXPECT_EQ(requestsTo("notice/notice_info_list"), 1u);
    // Only the first of the two refreshes is held back, by a second, so the reply to the later one
    // overtakes it.
    exchange.script({.path = "notice/notice_info_list", .delay = 1});
    list.loadNotices(true);  // a pull-to-refresh, slow to come
    list.loadNotices(true);  // then another
    // One request from the first load and two from the refreshes; the call that found no further
    // page sent none.
    ASSERT_TRUE(RunLoop::runUntil([&] { return requestsTo("notice/notice_info_list") == 3; }, testsupport::kWait));
    // Longer than the delay of 1, so the late reply does arrive within the test; 60 rows would
    // mean that it was added.
    drain(1.5);
    EXPECT_EQ(list.pages.rows.size(), 30u) << "the older page does not add to the refreshed one";
    EXPECT_EQ(list.pages.nextPage(), 2);
}

}  // namespace Tradehall
