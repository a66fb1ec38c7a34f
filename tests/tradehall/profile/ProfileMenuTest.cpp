#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/FakeTexts.hpp"
#include "tests/support/QuietSeams.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/config/FakeAppConfigUI.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/otc/EXShieldingVC.hpp"
#include "tradehall/profile/EXAppMailVC.hpp"
#include "tradehall/profile/EXMEVC.hpp"
#include "tradehall/profile/EXSetLanguageVC.hpp"
#include "tradehall/profile/EXSetVC.hpp"
#include "tradehall/rewards/EXTaskCenterViewController.hpp"

namespace Tradehall {
namespace {

using K = EXMEMenuKind;
using platform::RunLoop;

// Takes the place of the real login and root interface: a test reads from the two counters whether
// a form was asked for or a rebuild requested.
class MenuLogins final : public QuietBusinessToolsUI {
public:
    int forms = 0;
    int rebuilds = 0;
    void presentLoginForm(EXLoginForm, std::function<void()> presented) override {
        ++forms;
        // Reports the form as presented at once but signs nobody in; a test that needs a login
        // afterwards stores "token" itself.
        presented();
    }
    void resetRootViewController() override { ++rebuilds; }
};

// The defaults offer everything except online service and the reward centre, so a test names just
// the fields it changes. Designated initialisers must follow the order of declaration here, which
// matters when a field is added or moved.
struct MenuConfig {
    // Not applied by configure: it reaches the menu through banner, because the fee row follows
    // the banner and not the configuration.
    const char* isOpen = "1";
    const char* serviceUrl = "";
    const char* serviceChat = "0";
    const char* otc = "1";
    bool hosts = true;
    int reward = 0;
};

class ProfileMenu : public ::testing::Test {
protected:
    void SetUp() override {
        // The header test expects a signed-out user without removing a token first, so it relies
        // on the stored data starting out fresh.
        storetest::freshDataFolder("profilemenu");
        window = platform::UIWindow::create({0, 0, 375, 812});
        nav = NavController::create(BaseVC::create());
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        window.reset();
        RunLoop::advance(1);
    }
    // Replaces the whole configuration: a field of the model that is not set here falls back to
    // its default, whatever an earlier call applied. Call it before building rows or showing the
    // centre, since both read the shared state.
    void configure(const MenuConfig& c) {
        EXAppConfigModel model;
        model.online_service_url = c.serviceUrl;
        model.online_service_config = c.serviceChat;
        model.otcOpen = c.otc;
        EXAppConfigManager::shared()->applyConfig(model, false);
        EXAppConfigManager::shared()->rewardModel.confSwitch = c.reward;
        // One host is enough for the host row to appear; an empty optional means no hosts are
        // known.
        EXNetworkDoctor::shared()->hosts =
            c.hosts ? std::optional<std::vector<std::string>>(std::vector<std::string>{"line.example"}) : std::nullopt;
    }
    // Keeps the rows' order, so comparing the result checks the position of a row as well as its
    // presence.
    static std::vector<K> kindsOf(const std::vector<EXMEEntity>& rows) {
        std::vector<K> kinds;
        for (const auto& r : rows) kinds.push_back(r.kind);
        return kinds;
    }
    // Lets the loop run and lays the window out, so the view can be read on return. Callers take a
    // plain reference to mainView and must keep the returned pointer as long as they use it.
    std::shared_ptr<EXMEVC> showCentre() {
        auto centre = EXMEVC::create();
        nav->pushViewController(centre, false);
        RunLoop::advance(0.5);
        window->layoutIfNeeded();
        return centre;
    }
    static PersonCenterBanner banner(const char* isOpen, int items) {
        PersonCenterBanner b;
        b.is_open = isOpen;
        b.coin = "TVN";
        // The entries are left at their defaults, as the tests depend on their number alone: two
        // make the menu show its banner, none hides it.
        b.cmsAppDataListPcBanner.resize(static_cast<std::size_t>(items));
        return b;
    }

    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<NavController> nav;
    configtest::ScopedFakeAppConfig config;
    std::shared_ptr<MenuLogins> logins = std::make_shared<MenuLogins>();
    // Declared after logins because members are initialised in order of declaration and this one
    // takes the pointer.
    ScopedBusinessToolsUI loginsScope{logins};
    testsupport::ScopedKeyTexts texts;
};

}  // namespace

TEST_F(ProfileMenu, RowsFollowTheBannerTheConfigurationAndTheHosts) {
    struct Row {
        const char* what;
        MenuConfig config;
        std::vector<K> kinds;
    };
    // The full menu has nine rows; the second case loses fee deduction, the blacklist and the host
    // change, which leaves six. An is_open of "" and one of "0" both withdraw fee deduction, and
    // either a service address or a chat setting of "1" brings the service row, between line and
    // help centre.
    const std::vector<Row> rows = {
        {"everything offered but service",
         {},
         {K::safetyCenter, K::invite, K::feeDeduction, K::setting, K::line, K::helpCenter, K::message, K::blacklist,
          K::changeHost}},
        {"fee deduction not offered, no OTC, no hosts",
         {.isOpen = "", .otc = "0", .hosts = false},
         {K::safetyCenter, K::invite, K::setting, K::line, K::helpCenter, K::message}},
        {"service by address",
         {.isOpen = "0", .serviceUrl = "https://support.example", .otc = "0", .hosts = false},
         {K::safetyCenter, K::invite, K::setting, K::line, K::onlineService, K::helpCenter, K::message}},
        {"service by chat, reward centre on",
         {.serviceChat = "1", .hosts = false, .reward = 1},
         {K::safetyCenter, K::rewardCenter, K::invite, K::feeDeduction, K::setting, K::line, K::onlineService,
          K::helpCenter, K::message, K::blacklist}},
    };
    for (const auto& row : rows) {
        // The banner and the reward model are passed to menuRows, but service, OTC and hosts are
        // read from the shared objects, so this has to come first.
        configure(row.config);
        auto b = banner(row.config.isOpen, 0);
        EXPECT_EQ(kindsOf(EXMEView::menuRows(b, EXAppConfigManager::shared()->rewardModel)), row.kinds) << row.what;
    }
}

// The default configuration names a host, so here the build's own flag is what removes the row.
// The kind looked for is changeHost; the kind called line is a different row and is not checked.
TEST_F(ProfileMenu, TheOverseasBuildHasNoLineRow) {
    configure({});
    auto dir = testsupport::makeTempDir("overseasmenu");
    std::ofstream(dir / "Info.json") << R"({"appoverseas": "1"})";
    platform::Bundle::setMainPath(dir);
    const auto kinds = kindsOf(EXMEView::menuRows(banner("1", 0), {}));
    const auto settings = EXSetView::buildRows();
    // Put back once both lists are built, since the flag is read during building and the path is
    // shared by the whole program.
    platform::Bundle::setMainPath({});
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), K::changeHost), 0);
    for (const auto& s : settings) EXPECT_NE(s.action, EXSettingAction::changeLine) << s.name;
}

// The reward row goes in once, after the security centre, and leaves on a
// switch of 0; every banner's rebuild hides the unread dot again.
TEST_F(ProfileMenu, TheRewardRowAndTheUnreadDotFollowTheirReplies) {
    configure({.hosts = false});
    auto centre = showCentre();
    auto& menu = *centre->mainView();
    EXRewardModel on;
    on.confSwitch = 1;
    menu.reloadRewardCenter(on);
    // The same reply a second time must not add a second row; the count below would become 2.
    menu.reloadRewardCenter(on);
    ASSERT_GE(menu.tableViewRowDatas.size(), 2u);
    EXPECT_EQ(menu.tableViewRowDatas[1].kind, K::rewardCenter);
    EXPECT_EQ(std::count_if(menu.tableViewRowDatas.begin(), menu.tableViewRowDatas.end(),
                            [](const EXMEEntity& e) { return e.kind == K::rewardCenter; }),
              1);
    menu.reloadRewardCenter(EXRewardModel{});
    EXPECT_EQ(menu.tableViewRowDatas[1].kind, K::invite);
    // With the row already gone, a missing reply must not bring it back: invite stays second.
    menu.reloadRewardCenter(std::nullopt);
    EXPECT_EQ(menu.tableViewRowDatas[1].kind, K::invite);

    // Looks the row up anew on each call and returns a copy, because a reload replaces the rows.
    // The menu must hold a message row, as the end iterator would otherwise be dereferenced.
    const auto messageRow = [&] {
        return *std::find_if(menu.tableViewRowDatas.begin(), menu.tableViewRowDatas.end(),
                             [](const EXMEEntity& e) { return e.kind == K::message; });
    };
    struct Count {
        const char* reply;
        bool dotShown;
    };
    // The reply is compared as text, not as a number: "0" alone hides the dot, while "00" and an
    // empty reply show it.
    for (const Count c : {Count{"0", false}, Count{"", true}, Count{"3", true}, Count{"00", true}}) {
        menu.applyUnreadCount(c.reply);
        // The flag runs opposite to its name: unRead is true when the dot is hidden.
        EXPECT_EQ(!messageRow().unRead, c.dotShown) << "count \"" << c.reply << "\"";
    }
    menu.reloadPersonData(banner("1", 0));
    EXPECT_TRUE(messageRow().unRead) << "a fresh menu shows no dot until the next count";
}

// The login decides first and the banner second: two items leave the height at 70 when signed out
// and give 77 when signed in, and no items give 92 when signed in.
TEST_F(ProfileMenu, TheHeaderIs70ThenFor77Or92ForASignedInUserOnly) {
    configure({.hosts = false});
    auto centre = showCentre();
    auto& menu = *centre->mainView();
    EXPECT_EQ(menu.infoView()->frame().size.height, 70);
    menu.reloadPersonData(banner("1", 2));
    EXPECT_EQ(menu.infoView()->frame().size.height, 70) << "signed out the header keeps its height";
    ASSERT_TRUE(XUserDefault::setObject(platform::Value("tok"), "token"));
    menu.reloadPersonData(banner("1", 2));
    EXPECT_TRUE(menu.showBanner);
    EXPECT_EQ(menu.infoView()->frame().size.height, 77);
    menu.reloadPersonData(banner("1", 0));
    EXPECT_FALSE(menu.showBanner);
    EXPECT_EQ(menu.infoView()->frame().size.height, 92);
    // The fee row's detail fills its one placeholder with the coin, never as a format.
    testsupport::ScopedTexts percent(
        [](const std::string& key) { return key == "personal_Center_text4" ? std::string("%@ %d%% off %s") : key; });
    // The texts are read while the rows are built, so the new translation shows only after another
    // reload.
    menu.reloadPersonData(banner("1", 0));
    const auto fee = std::find_if(menu.tableViewRowDatas.begin(), menu.tableViewRowDatas.end(),
                                  [](const EXMEEntity& e) { return e.kind == K::feeDeduction; });
    ASSERT_NE(fee, menu.tableViewRowDatas.end());
    // The text has placeholders for more than the one coin at hand, so nothing is filled in and
    // even the doubled percent sign stays.
    EXPECT_EQ(fee->detail, "%@ %d%% off %s") << "a count that does not match keeps the text as it is";
}

// Two keys translated alike still open their own screens: the rows carry
// their kind, not their text.
TEST_F(ProfileMenu, RowsOpenByKindEvenWhenTranslationsAreEqual) {
    testsupport::ScopedTexts same([](const std::string& key) {
        return key == "personal_text_message" || key == "personal_text_setting" || key == "personal_text_notice"
                   ? std::string("Inbox")
                   : key;
    });
    configure({.hosts = false});
    auto centre = showCentre();
    auto& menu = *centre->mainView();
    const auto rowOf = [&](K kind) {
        return *std::find_if(menu.tableViewRowDatas.begin(), menu.tableViewRowDatas.end(),
                             [kind](const EXMEEntity& e) { return e.kind == kind; });
    };
    // Makes sure the two names really coincide; without that the steps below would say nothing
    // about opening by kind.
    EXPECT_EQ(rowOf(K::message).name, rowOf(K::setting).name);
    menu.open(rowOf(K::message));
    EXPECT_EQ(logins->forms, 1) << "the messages need a login";
    EXPECT_EQ(nav->viewControllers().back(), centre);
    menu.open(rowOf(K::setting));
    RunLoop::advance(0.5);
    EXPECT_TRUE(std::dynamic_pointer_cast<EXSetVC>(nav->viewControllers().back()));
    // Takes the settings screen off again, so the next check of the top screen cannot be met by
    // one left from before.
    nav->popViewControllerAnimated(false);
    ASSERT_TRUE(XUserDefault::setObject(platform::Value("tok"), "token"));
    menu.open(rowOf(K::message));
    RunLoop::advance(0.5);
    EXPECT_TRUE(std::dynamic_pointer_cast<EXAppMailVC>(nav->viewControllers().back()));
    nav->popViewControllerAnimated(false);
    menu.open(rowOf(K::blacklist));
    RunLoop::advance(0.5);
    EXPECT_TRUE(std::dynamic_pointer_cast<EXShieldingVC>(nav->viewControllers().back()));
    // With a token stored, neither the messages nor the blacklist asked for a login: the one form
    // is from the first attempt.
    EXPECT_EQ(logins->forms, 1);
}

// The rewards row opens the task centre through the shell's command route,
// after the login.
TEST_F(ProfileMenu, TheRewardsRowOpensTheTaskCentreAfterTheLogin) {
    configure({.reward = 1});
    auto centre = showCentre();
    auto& menu = *centre->mainView();
    // The iterator serves both opens below, which holds as long as nothing rebuilds the rows
    // between them.
    const auto row = std::find_if(menu.tableViewRowDatas.begin(), menu.tableViewRowDatas.end(),
                                  [](const EXMEEntity& e) { return e.kind == K::rewardCenter; });
    ASSERT_NE(row, menu.tableViewRowDatas.end());
    ASSERT_TRUE(XUserDefault::removeObject("token"));
    menu.open(*row);
    EXPECT_EQ(logins->forms, 1);
    EXPECT_EQ(nav->viewControllers().back(), centre);
    ASSERT_TRUE(XUserDefault::setObject(platform::Value("tok"), "token"));
    menu.open(*row);
    RunLoop::advance(0.5);
    EXPECT_TRUE(std::dynamic_pointer_cast<EXTaskCenterViewController>(nav->viewControllers().back()));
    EXPECT_EQ(logins->forms, 1);
}

// The settings rows in their order: language, colours, theme, line
// switching where the build and hosts allow, about with the fixed version,
// push settings last when the configuration offers them.
TEST_F(ProfileMenu, SettingsRowsFollowTheHostsAndThePushSwitch) {
    using A = EXSettingAction;
    struct Row {
        bool hosts;
        const char* push;
        std::vector<A> actions;
    };
    // The second and third cases each differ from the first in one input, so a missing row points
    // to the hosts or to the push switch.
    for (const Row& row : {Row{true, "1", {A::lan, A::klineColor, A::theme, A::changeLine, A::aboutUs, A::push}},
                           Row{false, "1", {A::lan, A::klineColor, A::theme, A::aboutUs, A::push}},
                           Row{true, "0", {A::lan, A::klineColor, A::theme, A::changeLine, A::aboutUs}}}) {
        // Builds its own model because configure does not set the push switch.
        EXAppConfigModel model;
        model.appPushSwitch = row.push;
        EXAppConfigManager::shared()->applyConfig(model, false);
        EXNetworkDoctor::shared()->hosts =
            row.hosts ? std::optional<std::vector<std::string>>({"l.example"}) : std::nullopt;
        std::vector<A> actions;
        std::string about;
        for (const auto& r : EXSetView::buildRows()) {
            actions.push_back(r.action);
            if (r.action == A::aboutUs) about = r.rightName;
        }
        EXPECT_EQ(actions, row.actions) << row.hosts << " " << row.push;
        // The version is spelled out, so a release that raises it has to change this text too.
        EXPECT_EQ(about, "V5.4.0(5427)");
    }
}

// The language row names the language picked in this run, else the
// configured entry of the kit's language in either spelling; the sheet
// checks only the picked id or the hyphen form.
TEST_F(ProfileMenu, TheLanguageRowAndTheSheetFindTheCurrentLanguage) {
    EXAppConfigModel model;
    // One entry is spelled with a hyphen and the other with an underscore, so both forms of a
    // configured id are met: the kit's "zh_CN" has to find "zh-CN".
    LanItem chinese;
    chinese.id = "zh-CN";
    chinese.name = "Chinese";
    LanItem english;
    english.id = "en_US";
    english.name = "English";
    model.lan.lanList = {chinese, english};
    EXAppConfigManager::shared()->applyConfig(model, false);
    Keelbase::LanguageHandler::setPhoneLanguage("zh_CN");
    EXPECT_EQ(EXSetView::languageName(), "Chinese");
    const auto marked = EXSetLanguageV::markedLanguages();
    ASSERT_EQ(marked.size(), 2u);
    EXPECT_TRUE(marked[0].selected);
    EXPECT_FALSE(marked[1].selected);
    Keelbase::LanguageHandler::setPhoneLanguage("fr_FR");
    // A language the configuration does not list gives an empty name and does not fall back to the
    // first entry.
    EXPECT_EQ(EXSetView::languageName(), "");
    // The fields are the name, the selected mark and the id. The kit still speaks a language that
    // is not listed, so both the name and the check mark below can come only from this pick, whose
    // "en-US" matches the entry "en_US".
    LanguageTools::shareInstance().selectedLan = {"Picked", false, "en-US"};
    EXPECT_EQ(EXSetView::languageName(), "Picked");
    EXPECT_TRUE(EXSetLanguageV::markedLanguages()[1].selected);
    LanguageTools::shareInstance().selectedLan = {};
}

// Picking the language already picked in this run does nothing; another one
// switches the kit and the store and builds the interface again.
TEST_F(ProfileMenu, PickingThePickedLanguageDoesNothingAndAnotherRebuilds) {
    EXAppConfigModel model;
    LanItem chinese;
    chinese.id = "zh_CN";
    chinese.name = "Chinese";
    LanItem english;
    english.id = "en_US";
    english.name = "English";
    model.lan.lanList = {english, chinese};
    EXAppConfigManager::shared()->applyConfig(model, false);
    LanguageTools::shareInstance().selectedLan = {"English", true, "en-US"};
    auto sheet = EXSetLanguageV::create();
    ASSERT_EQ(sheet->dataArray.size(), 2u);
    sheet->select(sheet->dataArray[0]);
    // Gives a rebuild that was put off the time to happen, so the zero below is not merely read
    // too early.
    RunLoop::advance(1);
    EXPECT_EQ(logins->rebuilds, 0);
    // Still empty, so the sheet did not even note the choice before turning it down.
    EXPECT_EQ(sheet->currentLan.id, "");
    sheet->select(sheet->dataArray[1]);
    RunLoop::advance(1);
    EXPECT_EQ(logins->rebuilds, 1);
    // The configured "zh_CN" is kept in the hyphen form here, while the kit holds the underscore
    // form.
    EXPECT_EQ(LanguageTools::shareInstance().selectedLan.id, "zh-CN");
    EXPECT_EQ(Keelbase::LanguageHandler::priviatePhoneLanguage(), "zh_CN");
    Keelbase::LanguageHandler::shareInstance().setLanguage("en-US");
    LanguageTools::shareInstance().selectedLan = {};
}

TEST_F(ProfileMenu, TheLanguageCardIs60ALanguageAndAtMostNineTenthsOfTheScreen) {
    struct Row {
        std::size_t languages;
        bool inset;
        platform::CGFloat height;
    };
    // Two languages take 2 * 60 = 120 and the rest of the card 124, together 244; the inset adds
    // 34. Twenty would need 1324 and are held to 812 * 0.9 = 730.8, and an empty list takes that
    // same height.
    for (const Row row : {Row{2, false, 244}, Row{2, true, 278}, Row{0, false, 812 * 0.9}, Row{20, false, 812 * 0.9}})
        EXPECT_DOUBLE_EQ(EXSetLanguageVC::cardHeight(row.languages, row.inset, 812), row.height) << row.languages;
}

// A theme or colour choice rebuilds the interface, once, only when it
// changes what is current.
TEST_F(ProfileMenu, ChoosingTheCurrentThemeOrColoursRebuildsNothing) {
    auto settings = EXSetVC::create();
    nav->pushViewController(settings, false);
    RunLoop::advance(0.5);
    auto& view = *settings->mainView();
    (void)Keelbase::EXTheme::light().active();
    (void)Keelbase::EXTheme::KLineTrend(Keelbase::EXTheme::KLineTrend::normal).active();
    RunLoop::advance(0.5);
    // Counted after the starting theme and colours have settled, as making them active may itself
    // have asked for rebuilds.
    const int before = logins->rebuilds;
    EXPECT_FALSE(view.chooseTheme(0)) << "light is current";
    EXPECT_FALSE(view.chooseTrend(0)) << "green up is current";
    EXPECT_FALSE(view.chooseTheme(2)) << "the day theme with night charts is not offered";
    RunLoop::advance(0.5);
    EXPECT_EQ(logins->rebuilds, before);
    EXPECT_TRUE(view.chooseTheme(1));
    EXPECT_TRUE(view.chooseTrend(1));
    RunLoop::advance(0.5);
    // Two accepted choices, one rebuild for each; the three refused above added none.
    EXPECT_EQ(logins->rebuilds, before + 2);
    EXPECT_TRUE(Keelbase::EXTheme::dark().isActive());
    EXPECT_TRUE(Keelbase::EXTheme::KLineTrend::isReversed());
    // The rows are found by position, colours at 1 and theme at 2, so a new settings row above
    // them moves both indexes. The fixture's texts give back the key itself.
    EXPECT_EQ(view.tableViewRowDatas[2].rightName, "customSetting_action_themeNight");
    EXPECT_EQ(view.tableViewRowDatas[1].rightName, "customSetting_action_china");
}

}  // namespace Tradehall
