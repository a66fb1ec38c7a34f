/*
 * Drives the bridge that a web page's script calls, both directly and through callMethod, and
 * looks at what it sets off in the program. Router commands end in a common jump, a login form, a
 * return to the root or a picture over the window; the info call answers with JSON text. The
 * fixture replaces the navigator and the business tools with recorders, so effects are read from
 * their lists and counters. The caller's frame is passed with each call, because the outcome
 * depends on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/QuietSeams.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/share/EXContractDocumentaryShareView.hpp"
#include "tradehall/base/kit/share/EXShareSheet.hpp"
#include "tradehall/base/kit/web/EXJsApiMethod.hpp"

namespace Tradehall {
namespace {

// Keeps the common jumps the bridge asks for.
class JumpRecorder final : public QuietScreenNavigator {
public:
    // Action and extra of each jump in the order they came; the third argument is dropped.
    std::vector<std::pair<std::string, std::string>> jumps;
    void openCommonJump(const std::string& action, const std::string& extra, const std::string&) override {
        jumps.emplace_back(action, extra);
    }
};

// Counts the login forms and the returns to the root.
class CountingTools final : public QuietBusinessToolsUI {
public:
    int logins = 0;
    int rootPops = 0;
    // Reports the form as presented straight away, so code waiting for that callback goes on
    // without a real screen.
    void presentLoginForm(EXLoginForm, std::function<void()> presented) override {
        ++logins;
        presented();
    }
    void popRootToRoot() override { ++rootPops; }
};

// Gives each test a new data folder, an exchange host and a key window with a navigation stack.
// The recorders are members, so they are in place before SetUp runs and stay until after TearDown.
class PageBridge : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("pagebridge");
        EXNetworkDoctor::shared()->appApihost = "https://appapi.exchange.invalid/";
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->setRootViewController(NavController::create(BaseVC::create()));
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // The window is released first and the loop runs on afterwards, so work it left behind can
        // finish while the recorders still stand in for the real services.
        window.reset();
        platform::RunLoop::advance(2);
    }

    // Both texts are pasted in without escaping, so they must hold no quote or backslash.
    static std::string command(const std::string& name, const std::string& symbol = "btcusdt") {
        return R"({"routerName": ")" + name + R"(", "symbol": ")" + symbol + R"("})";
    }
    // The bridge called by a page's script, as the web view calls it.
    static void call(const std::string& argument, const platform::WKFrameInfo& from = exchangePage()) {
        EXJsApiMethod bridge;
        // The router gives the page no reply, so a callback that runs at all fails the test.
        bridge.callMethod({EXJsApiMethod::kRouter, platform::Value(argument), from},
                          [](const platform::Value&, bool) { ADD_FAILURE() << "the page got an answer"; });
    }
    // The second argument marks the main frame; passing false describes a frame inside the page.
    static platform::WKFrameInfo exchangePage() {
        return platform::WKFrameInfo::make("https://www.exchange.invalid/page", true);
    }

    template <typename T>
    std::shared_ptr<T> onWindow() const {
        // Looks at the window's direct subviews only and returns the first of the wanted type, or
        // null when there is none.
        for (const auto& view : window->subviews())
            if (auto found = std::dynamic_pointer_cast<T>(view)) return found;
        return nullptr;
    }

    // Each recorder is declared before the scope that installs it. Members are destroyed in
    // reverse order, so a scope ends before the fixture lets go of its recorder.
    std::shared_ptr<JumpRecorder> jumps = std::make_shared<JumpRecorder>();
    ScopedScreenNavigator navigator{jumps};
    std::shared_ptr<CountingTools> tools = std::make_shared<CountingTools>();
    ScopedBusinessToolsUI toolsScope{tools};
    std::shared_ptr<platform::UIWindow> window;
};

}  // namespace

TEST_F(PageBridge, CommandsOfTheExchangesMainFrameRunByNameAndTheOthersGoToTheCommonJump) {
    using Jump = std::pair<std::string, std::string>;
    struct Row {
        std::string argument;
        std::vector<Jump> jumps;
        bool runs;
    };
    // Two names are translated on the way: idAuth jumps as real_name and modifySettings as
    // safe_money, while the other jumps keep their name. The symbol becomes the jump's extra
    // unchanged, even when it is a web address, as in the "web" row.
    const std::vector<Row> rows = {
        {command("idAuth"), {{"real_name", "btcusdt"}}, true},
        {command("real_name"), {{"real_name", "btcusdt"}}, true},
        {command("modifySettings"), {{"safe_money", "btcusdt"}}, true},
        {command("safe_money"), {{"safe_money", "btcusdt"}}, true},
        {command("coinmap_trading", "ethusdt"), {{"coinmap_trading", "ethusdt"}}, true},
        {command("web", "https://www.exchange.invalid/help"), {{"web", "https://www.exchange.invalid/help"}}, true},
        // The shell's common jump knows no other names: nothing opens.
        {command("format_disk"), {}, false},
        {command("Login"), {}, false},
        {R"({"symbol": "btcusdt"})", {}, false},
        // Not a JSON object: ignored.
        {"routerName=login", {}, false},
        {"[\"idAuth\"]", {}, false},
        {"", {}, false},
    };
    for (const auto& row : rows) {
        // The recorder serves all rows, so it is emptied first; otherwise a row expecting no jump
        // would see the one before it.
        jumps->jumps.clear();
        EXPECT_EQ(EXJsApiMethod::exchangeRouter(row.argument, exchangePage()), row.runs) << row.argument;
        EXPECT_EQ(jumps->jumps, row.jumps) << row.argument;
    }
    // Through the page's call the same, and the page never gets an answer.
    jumps->jumps.clear();
    // Here the command goes through callMethod, which also checks that the callback stays silent.
    call(command("idAuth"));
    EXPECT_EQ(jumps->jumps, (std::vector<Jump>{{"real_name", "btcusdt"}}));
}

TEST_F(PageBridge, AFrameOrAnOutsidePageCommandsNothing) {
    // Each caller misses one condition: the first is not the main frame, the second only begins
    // with the exchange's host, the third is plain http and the last has no host at all.
    const std::vector<platform::WKFrameInfo> callers = {
        platform::WKFrameInfo::make("https://www.exchange.invalid/page", false),
        platform::WKFrameInfo::make("https://www.exchange.invalid.attacker.invalid/page", true),
        platform::WKFrameInfo::make("http://www.exchange.invalid/page", true),
        platform::WKFrameInfo::make("about:blank", true),
    };
    for (const auto& caller : callers) {
        // The names cover the different effects, namely a jump, a login form, a return to the root
        // and a share picture, so no single kind of command slips past the caller check.
        for (const char* name : {"idAuth", "coinmap_trading", "login", "native_close", "share_dialog"}) {
            EXPECT_FALSE(EXJsApiMethod::exchangeRouter(command(name), caller)) << caller.url << " " << name;
            call(command(name), caller);
        }
    }
    // Effects may arrive through the run loop, so it runs before the checks that nothing happened.
    platform::RunLoop::advance(1);
    EXPECT_TRUE(jumps->jumps.empty());
    EXPECT_EQ(tools->logins, 0);
    EXPECT_EQ(tools->rootPops, 0);
    EXPECT_FALSE(onWindow<EXShareSheet>());
}

TEST_F(PageBridge, LoginOnlyWhenLoggedOutAndBackToTheMainScreen) {
    call(command("login"));
    // The form is looked for after the loop has run, not directly after the call.
    platform::RunLoop::advance(1);
    EXPECT_EQ(tools->logins, 1);
    // A stored token is what counts as being logged in; from here the same command must leave the
    // counter at 1.
    ASSERT_TRUE(XUserDefault::setObject(platform::Value(std::string("tok")), "token"));
    call(command("login"));
    platform::RunLoop::advance(1);
    EXPECT_EQ(tools->logins, 1) << "logged in: nothing";
    // The return to the root is counted without running the loop, so it happens within the call,
    // and being logged in does not prevent it.
    call(command("native_close"));
    EXPECT_EQ(tools->rootPops, 1);
}

TEST_F(PageBridge, TheShareCommandsShowTheirPicturesOverTheWindow) {
    // Written out in full because command() can carry no fields beyond the name and the symbol.
    call(R"({"routerName": "share_dialog", "rate": "12.5", "side": "2", "symbol": "BTC-USDT"})");
    // The loop has not run since the call, so the sheet must already be on the window when the
    // command returns.
    auto sheet = onWindow<EXShareSheet>();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->shareDialog);
    EXPECT_EQ(sheet->shareDialog->rate, "12.5");
    // Takes the first picture away before the second command puts its own over the window.
    sheet->dismiss();

    // The second share command opens another view type, whose model is filled from the command's
    // fields by key.
    call(R"({"routerName": "kolShare_dialog", "user_name": "Ann", "win_rate_week": "3"})");
    auto poster = onWindow<EXContractDocumentaryShareView>();
    ASSERT_TRUE(poster);
    EXPECT_EQ(poster->model.user_name, "Ann");
}

TEST_F(PageBridge, TheInfoAnswersItsThreeKeysAtOnceForAnyArgument) {
    ASSERT_TRUE(XUserDefault::setObject(platform::Value(std::string("tok-9")), "token"));
    EXJsApiMethod bridge;
    // Method names are matched with their case: "exchangeinfo" is not the known "exchangeInfo".
    EXPECT_TRUE(bridge.hasMethod("exchangeInfo"));
    EXPECT_TRUE(bridge.hasMethod("exchangeRouter"));
    EXPECT_FALSE(bridge.hasMethod("exchangeinfo"));
    // An empty value, a text and a number: the argument has no influence on the answer.
    for (const auto& argument : {platform::Value(), platform::Value("x"), platform::Value(3)}) {
        int answers = 0;
        // The reply is a string holding JSON and not an object, so it is parsed before its keys
        // are read.
        bridge.callMethod({EXJsApiMethod::kInfo, argument, exchangePage()},
                          [&](const platform::Value& reply, bool done) {
                              ++answers;
                              EXPECT_TRUE(done);
                              ASSERT_TRUE(reply.string());
                              auto info = platform::json::parse(*reply.string());
                              ASSERT_TRUE(info && info->object());
                              EXPECT_EQ(*info->object()->find("exchange_token")->string(), "tok-9");
                              EXPECT_TRUE(info->object()->find("exchange_lan")->string());
                              const auto skin = *info->object()->find("exchange_skin")->string();
                              EXPECT_TRUE(skin == "day" || skin == "night") << skin;
                          });
        // The counter is read right after the call, which proves that the callback ran once and
        // before callMethod returned.
        EXPECT_EQ(answers, 1) << "answered at once";
    }
}

}  // namespace Tradehall
