/*
 * Draws the program's screens without a display and fails when one shows a text key instead of its
 * text, or asks for a picture that does not exist. Two tests start the real AppDelegate and let
 * HeadlessPictures walk its screens, once with quiet services and once against a local exchange;
 * the third builds the remaining screens and views by hand. All of them end in check(), which
 * renders the screen and reads the texts of each visible window. Missing picture names pile up
 * over a test and are compared once at its end.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/web/WebPages.hpp"
#include "keelbase/ui/lists/EXEmptyNetworkCell.hpp"
#include "keelbase/ui/lists/EXEmptyNetworkView.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "keelbase/ui/misc/EXScanVc.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/host/ScreenRenderer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UITextView.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/ScriptedAppServices.hpp"
#include "tests/tradehall/shell/startup/StartUpExpect.hpp"
#include "tradehall/app/HeadlessPictures.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/kit/fields/EXCountField.hpp"
#include "tradehall/base/kit/fields/EXStepField.hpp"
#include "tradehall/base/kit/screens/ImagePreviewVC.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/share/EXContractDocumentaryShareView.hpp"
#include "tradehall/base/kit/share/EXShareSheet.hpp"
#include "tradehall/base/kit/views/alerts/EXFullScreenAlertVc.hpp"
#include "tradehall/base/kit/views/alerts/EXLimitUserAlert.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/base/kit/views/preview/ImagePreviewPaging.hpp"
#include "tradehall/base/kit/views/tabsheet/EXTradingTabSheetView.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewVC.hpp"
#include "tradehall/profile/EXSetVC.hpp"
#include "tradehall/profile/lines/EXChangeHostVC.hpp"
#include "tradehall/shell/guide/DMGuideViewController.hpp"
#include "tradehall/shell/launch/EXAppLaunchConfig.hpp"
#include "tradehall/shell/launch/MLLaunchActivityViewController.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"
#include "tradehall/web/EXContractFollowUpVC.hpp"
#ifdef TRADEHALL_DEBUG
#include "tradehall/shell/devhub/VrDebugColors.hpp"
#include "tradehall/shell/devhub/VrDebugHubController.hpp"
#endif

namespace Tradehall {
namespace {

// Every text a person can read in a view tree, with where it was found.
void collectScreenTexts(const platform::UIView& view, const std::string& path, std::vector<std::string>& out) {
    // A hidden view ends the walk for its whole subtree, as its children cannot be seen either.
    if (view.isHidden()) return;
    auto add = [&](const std::string& text, const char* kind) {
        if (!text.empty()) out.push_back(path + " " + kind + ": " + text);
    };
    if (const auto* label = dynamic_cast<const platform::UILabel*>(&view)) add(label->text(), "label");
    if (const auto* button = dynamic_cast<const platform::UIButton*>(&view)) {
        // Both titles are read whatever state the button is in, so a key that would appear only
        // after selection is found too.
        for (unsigned state : {platform::UIControlStateNormal, platform::UIControlStateSelected})
            add(button->titleForState(state).value_or(""), "button");
    }
    if (const auto* field = dynamic_cast<const platform::UITextField*>(&view)) {
        add(field->text(), "field");
        add(field->placeholder(), "placeholder");
        if (const auto& styled = field->attributedPlaceholder()) add(styled->string(), "placeholder");
    }
    if (const auto* textView = dynamic_cast<const platform::UITextView*>(&view)) add(textView->text(), "text");
    for (const auto& child : view.subviews()) {
        // Taken through a reference to a polymorphic view, typeid gives the class of the object
        // itself, so the path names the real view and not UIView.
        const platform::UIView& shown = *child;
        collectScreenTexts(shown, path + "/" + typeid(shown).name(), out);
    }
}

// A key as the code writes them: lower-case start, words joined by "_".
bool looksLikeTextKey(const std::string& text) {
    // At least one underscore is required: "login_title" matches, while "login", "btcusdt" and
    // "BTC/USDT" do not. Built once, since it runs for every text of every picture.
    static const std::regex key("^[a-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+$");
    return std::regex_match(text, key);
}

// Renders the whole screen, as the headless host does, and lists what shows a
// key instead of its text.
class ScreenTextsAndArtwork : public testing::Test {
protected:
    // The list of missing pictures is shared by the process, so it is emptied before and after
    // each test. Holding the seams keeps the hooks in place; assigning an empty value lets them
    // go.
    void SetUp() override {
        platform::UIImage::resetMissingImageNames();
        seams = AppDelegate::installHooks();
    }
    void TearDown() override {
        // The alert is dismissed and given a second of run loop time while the hooks are still
        // installed. The picture list is cleared last, so nothing noted on the way out reaches the
        // next test.
        Keelbase::KeelbaseAlert::dismiss();
        platform::RunLoop::advance(1);
        seams = {};
        platform::UIImage::resetMissingImageNames();
    }

    // Draws the screen and checks every visible window's texts.
    void check(const std::string& picture) {
        ++pictures;
        // The draw comes before the key list is read, so lookups made while drawing are counted as
        // well.
        EXPECT_FALSE(platform::ScreenRenderer::screenPNG(1).empty()) << picture;
        const auto unresolved = LanguageTools::unresolvedKeys();
        const std::set<std::string> raw(unresolved.begin(), unresolved.end());
        for (const auto& window : platform::UIApplication::shared().windows()) {
            if (window->isHidden()) continue;
            std::vector<std::string> texts;
            collectScreenTexts(*window, "window", texts);
            for (const auto& line : texts) {
                // Each line reads "path kind: text", and the first ": " ends the prefix. A text
                // with a colon of its own stays whole: "window label: Price: 2" gives "Price: 2".
                const std::string text = line.substr(line.find(": ") + 2);
                // Two nets: the first catches keys that were looked up without finding a text, the
                // second those put on screen without any lookup.
                EXPECT_FALSE(raw.contains(text) || looksLikeTextKey(text)) << picture << " shows a key: " << line;
            }
        }
    }
    // Shows one screen as the window's root, lets it appear and settle, checks it.
    void showScreen(const std::string& picture, const std::shared_ptr<platform::UIViewController>& screen) {
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        // Time for the appearance and its animations to run; drawn at once, the picture could
        // catch the screen halfway.
        platform::RunLoop::advance(0.6);
        check(picture);
    }
    // Shows a view over a plain screen, as its owner places it.
    void showView(const std::string& picture, const std::shared_ptr<platform::UIView>& view,
                  const platform::CGRect& frame) {
        // A fresh, bare controller for each view, so the texts found come from that view alone.
        auto host = platform::UIViewController::create();
        view->setFrame(frame);
        host->view()->addSubview(view);
        showScreen(picture, host);
    }

    // The start-up tests hand this same window to the AppDelegate. A new fixture is made for each
    // test, so window and picture count start afresh.
    std::shared_ptr<platform::UIWindow> window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
    AppDelegate::ShellSeams seams;
    int pictures = 0;
};

TEST_F(ScreenTextsAndArtwork, LaunchScreenAndTheFiveTabsShowNoKeyAndNoMissingPicture) {
    auto delegate = AppDelegate::create(window, testsupport::quietServices());
    // The start-up's own seams replace the fixture's; those go first, so the
    // sources are handed back in order when the case ends.
    seams = {};
    seams = AppDelegate::installHooks(delegate);
    ASSERT_TRUE(delegate->didFinishLaunching());

    HeadlessPictures run;
    // HeadlessPictures leaves two things to its caller: how to wait, and what to do when a picture
    // is due. Here waiting only advances the run loop.
    run.wait = [](double seconds) { platform::RunLoop::advance(seconds); };
    std::shared_ptr<platform::UIImage> launchArtwork;
    run.take = [&](const std::string& name) {
        if (name == "launch") {
            // The launch screen is the root only while its own picture is taken, so its image is
            // fetched in this callback. The shared pointer keeps the image alive for the checks
            // after the run.
            auto launch = std::dynamic_pointer_cast<MLLaunchActivityViewController>(window->rootViewController());
            EXPECT_TRUE(launch) << "the launch screen is up for its picture";
            if (launch) launchArtwork = launch->imageView()->image();
        }
        check(name);
        return true;
    };
    std::string error;
    ASSERT_TRUE(run.run(*delegate, &error)) << error;
    EXPECT_EQ(pictures, 7);  // the launch, the five tabs and the settings
    ASSERT_TRUE(launchArtwork);
    EXPECT_FALSE(launchArtwork->isEmpty()) << "the launch screen shows its artwork";

    // The logged-out assets tab shows what a person sees there: the login prompt.
    ASSERT_TRUE(delegate->navController);
    EXPECT_TRUE(delegate->navController->presentedViewController());

    // Compared with an empty list rather than tested for emptiness, so a failure prints the names.
    EXPECT_EQ(platform::UIImage::missingImageNames(), std::vector<std::string>{});
    EXPECT_EQ(LanguageTools::unresolvedKeys(), std::vector<std::string>{});
}

// Against the local exchange the run also pictures the web page screen with
// the exchange's guide page, and then the settings, between the home and the
// markets tabs.
TEST_F(ScreenTextsAndArtwork, AgainstTheLocalExchangeTheWebPageScreenIsPicturedWithItsPage) {
    ExchangeSim::Exchange exchange{{.seed = 2}};
    ASSERT_TRUE(exchange.start());
    // Set before the launch below, so that requests made during start-up already go to the local
    // exchange.
    EXNetworkDoctor::shared()->appApihost = exchange.httpUrl("/");
    auto delegate = AppDelegate::create(window, testsupport::quietServices());
    // Assigning the new hooks directly would install them first and release the old ones second;
    // emptying the seams first keeps the order right.
    seams = {};
    seams = AppDelegate::installHooks(delegate);
    ASSERT_TRUE(delegate->didFinishLaunching());
    HeadlessPictures run;
    // The page comes over the network, in real time: while it loads, the
    // wait lasts until it has loaded (a loaded machine takes longer).
    run.wait = [&](double seconds) {
        platform::RunLoop::advance(seconds);
        // With no navigation controller, or with another kind of screen on top, page is null and
        // loading() is false, so such waits take the short branch.
        auto page = delegate->navController
                        ? std::dynamic_pointer_cast<WebVC>(delegate->navController->topViewController())
                        : nullptr;
        // A page without a title still counts as loading, which also covers the moment before its
        // load has begun. The lambda holds its own reference to the page.
        auto loading = [page] { return page && (page->webView()->isLoading() || page->webView()->title().empty()); };
        if (loading())
            platform::RunLoop::runUntil([&] { return !loading(); }, 10.0);
        else
            platform::RunLoop::runUntilQuiet(0.005);
    };
    std::vector<std::string> names;
    bool guideShown = false;
    std::size_t settingsRows = 0;
    run.take = [&](const std::string& name) {
        names.push_back(name);
        // Title and row count are noted while their screen is on top, since the run has moved on
        // by the time they are checked.
        if (name == "web") {
            auto page = std::dynamic_pointer_cast<WebVC>(delegate->navController->topViewController());
            guideShown = page && page->navCustomView()->middleTitle()->text() == "Contract guide";
        }
        if (name == "settings") {
            auto settings = std::dynamic_pointer_cast<EXSetVC>(delegate->navController->topViewController());
            settingsRows = settings ? settings->mainView()->tableViewRowDatas.size() : 0;
        }
        check(name);
        return true;
    };
    std::string error;
    ASSERT_TRUE(run.run(*delegate, &error)) << error;
    // Guards the fixed indexes up to names[5] below, which would otherwise read past the end after
    // a short run.
    ASSERT_GE(names.size(), 6u);
    EXPECT_EQ(names[2], "web");
    EXPECT_TRUE(guideShown);
    EXPECT_EQ(names[3], "help-article");
    EXPECT_EQ(names[4], "agreement");
    EXPECT_EQ(names[5], "settings");
    EXPECT_GE(settingsRows, 4u) << "language, colours, theme and about at least";
    // Proof from the other side: the exchange itself was asked for the guide page.
    EXPECT_FALSE(exchange.webPages().requests("/web/guide").empty());
    // The screens are let go while the exchange still answers, so no page outlives the server it
    // was loading from.
    delegate->navController.reset();
    exchange.stop();
}

TEST_F(ScreenTextsAndArtwork, EveryOtherBuiltScreenAndTheKitsPlaceholdersShowNoKeyAndNoMissingPicture) {
    // No delegate is launched in this test, so the UI data source is filled by hand before the
    // first screen is built.
    EXAppLaunchConfig::fillUiDatasource();
    const auto screen = platform::UIScreen::mainScreen().bounds();

    showScreen("guide", DMGuideViewController::create());
    {
        auto pair = std::make_shared<CoinMapEntity>();
        pair->symbol = "btcusdt";
        pair->name = "BTC/USDT";
        pair->price = "2";
        pair->volume = "4";
        auto detail = EXKlineDetailNewVC::create(pair);
        showScreen("pair detail", detail);
        // The bar belongs to the detail screen, so the reference holds only while detail is alive,
        // hence the enclosing block.
        auto& bar = *detail->detailNewView()->pagingHeader()->kline()->menuBar();
        // Calls the bar's tap handler directly. Each menu then gets the same 0.6 seconds a new
        // screen gets before it is checked.
        bar.btnSelcted(*bar.indexMenu);
        platform::RunLoop::advance(0.6);
        check("pair detail indicators");
        bar.btnSelcted(*bar.moreMenu);
        platform::RunLoop::advance(0.6);
        check("pair detail intervals");
    }
    showScreen("lines", EXChangeHostVC::create());
    {
        auto page = WebVC::create();
        // Given markup instead of an address, so this page needs no server.
        page->loadUrl("<title>Notice</title><p>Read me</p>");
        showScreen("web page", NavController::create(page));
        showScreen("copy trading", NavController::create(EXContractFollowUpVC::create()));
    }
    for (const auto& model : {EXFullScreenAlertModel::failModelForAuth(), EXFullScreenAlertModel::successForAuth()}) {
        auto result = EXFullScreenAlertVc::create();
        result->alertModel = model;
        // The icon name becomes part of the picture's name, so a failure tells the failed result
        // from the successful one.
        showScreen("result " + model.iconName, result);
    }
    auto preview = ImagePreviewVC::create();
    preview->type = ImagePreviewVCType::image;
    preview->imageimage = {platform::UIImage::imageNamed("LaunchScreen")};
    showScreen("image preview", preview);
    showScreen("scan", Keelbase::EXScanVc::create());
#ifdef TRADEHALL_DEBUG
    // These two screens and their headers exist in debug builds only, so both the includes and the
    // calls sit behind the same switch.
    showScreen("developer hub", VrDebugHubController::create());
    showScreen("theme colours", VrDebugColors::create());
#endif

    showView("network banner", Keelbase::EXEmptyNetworkCell::create(), {0, 100, screen.width(), 44});
    showView("network failure", Keelbase::EXEmptyNetworkView::create(), screen);
    auto refresh = refresh::RefreshComponent::withRefreshingBlock<Keelbase::EXRefreshHeaderView>([] {});
    // Put in the idle state before it is shown, so the picture and the logo check below see the
    // header at rest.
    refresh->setState(refresh::RefreshState::idle);
    showView("refresh", refresh, {0, 100, screen.width(), 64});
    EXPECT_FALSE(refresh->logo->image()->isEmpty());
    // The frame is passed twice because showView sets it again on whatever it is given.
    auto step = EXStepField::create({16, 120, 200, 40});
    showView("step field", step, {16, 120, 200, 40});
    showView("code field", EXCountField::create({16, 120, 300, 48}), {16, 120, 300, 48});
    showView("limit notice", EXLimitUserAlert::create(), screen);
    showView("trading sheet", EXTradingTabSheetView::create(), {0, screen.height() - 300, screen.width(), 300});
    auto shareSheet = EXShareSheet::create(screen);
    // The same sheet is pictured twice, first empty and then filled by configureContract, because
    // its placeholders could show keys that the filled sheet replaces.
    showView("position share sheet", shareSheet, screen);
    shareSheet->configureContract(
        *makeRecordFromJson<JSShareDialogModel>(R"({"rate":"-12","side":"2","symbol":"BTC-USDT","kol_name":"Ann"})"));
    showView("filled position share sheet", shareSheet, screen);
    showView("trader poster",
             EXContractDocumentaryShareView::create(
                 *makeRecordFromJson<JSKolShareDialogModel>(R"({"user_name":"Ann","win_rate_week":"12.5"})")),
             screen);

    // The list was last emptied in SetUp, so this one comparison covers all the screens above.
    EXPECT_EQ(platform::UIImage::missingImageNames(), std::vector<std::string>{});
    EXPECT_EQ(LanguageTools::unresolvedKeys(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Tradehall
