/*
 * Drives the margin agreement notice on a window built for each test and checks when it is
 * offered, what its buttons do and what the page it opens sends. The tests set a user id and an
 * agreement address, ask for the notice, press its buttons by direct calls, then look at the
 * window's subviews and at the stored acceptance. Window provider, user id, settings and app host
 * are shared by the process, so the fixture sets them before each test. The address comes from a
 * fake language host that a test can change between two asks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/net/HTTPClient.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/web/WebCacheCleaner.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"
#include "tradehall/margin/EXLeverageAlertView.hpp"

namespace Tradehall {
namespace {

// The configuration's agreement address, as the language store reads it.
class AgreementConfigHost : public LanguageToolsHost {
public:
    std::shared_ptr<EXAppConfigVM> vm = std::make_shared<EXAppConfigVM>();
    std::shared_ptr<const EXAppConfigVM> appConfig() override { return vm; }
    void fetchPack(const std::string&, const std::string&,
                   std::function<void(std::optional<std::filesystem::path>)> done) override {
        done(std::nullopt);
    }
};

// A key window with a root screen, user "alice" logged in on the exchange
// at "exchange.invalid", whose agreement lives on its own https host.
class MarginAgreement : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("marginagreement");
        window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        window->setRootViewController(platform::UIViewController::create());
        window->makeKeyAndVisible();
        // The lambda keeps its own shared pointer to the window, so the window lives until the
        // provider is replaced; TearDown does that with an empty one.
        EXAppUIDefines::setMainWindowProvider([w = window] { return w; });
        host->vm->leverProtocolUrl = "https://www.exchange.invalid/margin-agreement";
        EXNetworkDoctor::shared()->appApihost = "https://appapi.exchange.invalid/";
        ASSERT_TRUE(XUserDefault::setObject(platform::Value(std::string("tok-1")), "token"));
        logInAs("alice");
    }
    void TearDown() override {
        EXAppUIDefines::setMainWindowProvider({});
        // The user entity is a process-wide singleton, so a uid left here would still count as
        // logged in for the next test.
        UserInfoEntity::sharedInstance()->uid.clear();
    }

    static void logInAs(const std::string& uid) { UserInfoEntity::sharedInstance()->uid = uid; }
    // Looks at direct children of the window only, which is where the notice is expected to be
    // added.
    std::size_t noticesOnWindow() const {
        std::size_t count = 0;
        for (const auto& child : window->subviews())
            if (std::dynamic_pointer_cast<EXLeverageAlertView>(child)) ++count;
        return count;
    }
    // The order matters: tap sets the tick, and confirming without the tick neither calls
    // confirmBlock nor stores an acceptance.
    static void accept(EXLeverageAlertView& notice) {
        notice.tap();
        notice.confirmBtnClick();
    }

    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<AgreementConfigHost> host = std::make_shared<AgreementConfigHost>();
    // Must stay declared after host, because members are initialised in declaration order and this
    // one is built from it.
    ScopedLanguageToolsHost hostScope{host};
};

}  // namespace

// One user's acceptance never answers for the next user on the device.
TEST_F(MarginAgreement, EachUserAcceptsOnceAndASecondUserIsAskedToo) {
    auto notice = EXLeverageAlertView::showIfNeeded();
    ASSERT_TRUE(notice);
    int confirmed = 0;
    notice->confirmBlock = [&] { ++confirmed; };
    accept(*notice);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(noticesOnWindow(), 0u);
    // Once alice has accepted, the call hands back a null pointer and puts nothing on the window.
    EXPECT_FALSE(EXLeverageAlertView::showIfNeeded());
    EXPECT_FALSE(EXLeverageAlertView::shouldAsk());

    logInAs("bob");
    EXPECT_TRUE(EXLeverageAlertView::shouldAsk());
    auto second = EXLeverageAlertView::showIfNeeded();
    ASSERT_TRUE(second);
    // A cancelled notice has to leave the window too, or the next ask would be turned down as a
    // second one.
    second->cancleBtnClick();
    // Cancelling stores nothing: bob is asked again, alice still is not.
    EXPECT_TRUE(EXLeverageAlertView::showIfNeeded());
    logInAs("alice");
    EXPECT_TRUE(EXLeverageAlertView::isAccepted());
}

TEST_F(MarginAgreement, AnEmptyAddressIsNeverShownAndASecondAskShowsNoSecondNotice) {
    // The address is cleared on the shared view model, so the very next ask reads it as empty.
    host->vm->leverProtocolUrl.clear();
    EXPECT_FALSE(EXLeverageAlertView::shouldAsk());
    EXPECT_FALSE(EXLeverageAlertView::showIfNeeded());
    EXPECT_EQ(noticesOnWindow(), 0u);

    host->vm->leverProtocolUrl = "https://www.exchange.invalid/margin-agreement";
    auto first = EXLeverageAlertView::showIfNeeded();
    ASSERT_TRUE(first);
    // The first notice is still open, so this ask returns null and the count stays at 1 instead of
    // reaching 2.
    EXPECT_FALSE(EXLeverageAlertView::showIfNeeded());
    EXPECT_EQ(noticesOnWindow(), 1u);

    // Without the tick the start button does nothing.
    int confirmed = 0;
    first->confirmBlock = [&] { ++confirmed; };
    first->confirmBtnClick();
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(noticesOnWindow(), 1u);
    EXPECT_FALSE(EXLeverageAlertView::isAccepted());
}

// The agreement page gets the login cookies only as an https page of the
// exchange's own hosts; the notice hides while it is open and comes back,
// tick as it was, when it closes.
TEST_F(MarginAgreement, TheAgreementPageGetsTheLoginCookiesOnlyAsAnOwnHttpsPage) {
    struct Row {
        const char* address;
        bool cookies;
    };
    const std::vector<Row> rows = {
        {"https://www.exchange.invalid/margin-agreement", true},
        {"http://www.exchange.invalid/margin-agreement", false},
        {"https://agreements.elsewhere.invalid/margin", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.address);
        // Runs before each page opens, so that a row's Cookie header is not judged on what the row
        // before it left behind.
        WebCacheCleaner::clearAll();
        host->vm->leverProtocolUrl = row.address;
        auto notice = EXLeverageAlertView::showIfNeeded();
        ASSERT_TRUE(notice);
        notice->tap();
        notice->agree();
        EXPECT_TRUE(notice->isHidden());
        auto page = std::dynamic_pointer_cast<WebVC>(window->rootViewController()->presentedViewController());
        ASSERT_TRUE(page);
        ASSERT_TRUE(page->lastRequest());
        // A missing header is read as an empty string, so a row expecting no cookies passes with
        // no Cookie header at all.
        const auto cookie = platform::findHeader(page->lastRequest()->headers, "Cookie").value_or("");
        // Compares two booleans: for the first row the token is found, so true must equal true;
        // for the plain http row find gives npos, so false must equal false.
        EXPECT_EQ(cookie.find("tok-1") != std::string::npos, row.cookies) << cookie;
        // Closed without animation, because the next line expects the notice to be back at once.
        window->rootViewController()->dismissViewControllerAnimated(false);
        EXPECT_FALSE(notice->isHidden());
        EXPECT_TRUE(notice->chooseBtn->isSelected());
        // Cancelling takes the notice down and stores no acceptance, so the next row can be asked
        // again; accepting here would make its showIfNeeded return null.
        notice->cancleBtnClick();
    }
}

}  // namespace Tradehall
