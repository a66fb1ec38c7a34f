/*
 * Tests how a version reply turns into an upgrade prompt, a toast or nothing. Most tests pass JSON
 * straight to handleVersionReply and look at the alert it returns, with type "0" for an automatic
 * check and "1" for a manual one. The last test goes through the network instead, using an
 * exchange simulator that only it starts. Stored defaults, the list of opened addresses and the
 * prompt on display are shared across calls, so they are reset or dismissed between steps.
 */
#include <gtest/gtest.h>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/shell/Shell.hpp"
#include "exchange-sim/shell/ShellEndpoints.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tests/keelbase/ui/presenter/PresenterFixture.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/FakeTexts.hpp"
#include "tests/support/TestSupport.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/stores/EXAppCache.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/shell/version/EXVersionCheck.hpp"

using namespace Tradehall;
using Keelbase::KeelbaseAlert;

namespace {

class VersionCheck : public presentertest::PresenterFixture {
protected:
    void SetUp() override {
        PresenterFixture::SetUp();
        // A fresh folder and empty defaults for each test; a decline kept from an earlier one
        // would silence the automatic prompts that others expect.
        platform::Folders::setDataDirectory(testsupport::makeTempDir("versioncheck"));
        platform::UserDefaults::resetStandard();
    }
    void TearDown() override {
        KeelbaseAlert::dismiss();
        settle();
        exchange.stop();
        PresenterFixture::TearDown();
    }
    // Kept out of SetUp because the other tests need no server. The address is read only after the
    // exchange has started.
    void startServer() {
        ASSERT_TRUE(exchange.start());
        api = simtest::held(exchange.api());
        shell = simtest::held(exchange.shell());
        EXNetworkDoctor::shared()->appApihost = server.httpUrl("/");
    }
    // Dereferences the parse result without a check, so it must be given valid JSON.
    static platform::Value reply(const std::string& json) { return *platform::json::parse(json); }
    // Presses a button of the prompt as a tap does and lets the report arrive.
    static void press(const std::shared_ptr<EXNormalAlert>& alert, bool positive) {
        settle();
        if (positive) {
            alert->positveAction();
        } else {
            alert->passtiveAction();
        }
        platform::RunLoop::advance(0.5);
    }
    // Only the presence of the key is looked at, not its value.
    bool declined() const { return platform::UserDefaults::standard().object("zanbugengxin").has_value(); }

    // Text keys in the order they were looked up. It is declared before texts, whose callback
    // appends to it, and so outlives that callback.
    std::vector<std::string> asked;

    // Each text comes back as its own key with "L:" in front, so a button title shows which key it
    // was made from without any real translation.
    testsupport::ScopedTexts texts{[this](const std::string& key) {
        asked.push_back(key);
        return "L:" + key;
    }};
    ExchangeSim::Exchange exchange{
        {.seed = 4, .marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    ExchangeSim::Server& server = exchange.server();
    std::shared_ptr<ExchangeSim::ApiEndpoints> api;
    std::shared_ptr<ExchangeSim::Shell> shell;
};

}  // namespace

TEST_F(VersionCheck, OnlyAnIntegerBuildAboveTheRunningOneIsNewer) {
    struct Case {
        const char* json;
        const char* type;
        bool prompt;
        bool upToDateToast;
    };
    // The line is drawn between 5427, which is not newer, and 5428, which is. The text "5428" and
    // the fraction 5428.5 do not count as builds. The toast needs a manual check and a data
    // object: an empty object still gives it, but text in place of the object, or an array as the
    // whole reply, gives nothing.
    const std::vector<Case> cases{
        {R"({"data": {"build": 5427}})", "1", false, true},
        {R"({"data": {"build": 5427}})", "0", false, false},
        {R"({"data": {"build": "5428"}})", "1", false, true},
        {R"({"data": {}})", "1", false, true},
        {R"({"data": "x"})", "1", false, false},
        {R"([1])", "1", false, false},
        {R"({"data": {"build": 5428}})", "0", true, false},
        {R"({"data": {"build": 5428.5}})", "0", false, false},
    };
    for (const auto& c : cases) {
        // Keys from the case before would otherwise make its toast count for this one.
        asked.clear();
        auto alert = handleVersionReply(reply(c.json), c.type);
        EXPECT_EQ(alert != nullptr, c.prompt) << c.json << " " << c.type;
        // The toast is recognised by its text being looked up, not by a view on screen.
        const bool toast = std::find(asked.begin(), asked.end(), "common_tip_isNewVersion") != asked.end();
        EXPECT_EQ(toast, c.upToDateToast) << c.json << " " << c.type;
        KeelbaseAlert::dismiss();
        platform::RunLoop::advance(6);  // the drop message comes and goes
    }
}

TEST_F(VersionCheck, ForcedPromptIgnoresTheDeclineAndOpensOnlySecurePages) {
    // Plants the decline before an automatic check, the combination that would silence an optional
    // prompt; force 1 has to win over it.
    platform::UserDefaults::standard().setString("zanbugengxin", "1");
    auto alert = handleVersionReply(reply(R"({"data": {"build": 6000, "force": 1, "title": "New", "content": "Body",
                 "downloadUrl": "https://dl.example/app"}})"),
                                    "0");
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->passiveBtn->superview(), nullptr);
    EXPECT_EQ(alert->titleLabel->text(), "New");
    EXPECT_EQ(alert->positiveBtn->titleForState(platform::UIControlStateNormal), "L:common_action_upgrade");
    press(alert, true);
    EXPECT_EQ(platform::DeviceStandIns::shared().openedURLs, std::vector<std::string>{"https://dl.example/app"});

    // In each case the prompt still appears and its button still works, but nothing may be opened.
    // Plain http is refused just as a script address or malformed text is.
    for (const char* address : {"", "javascript:alert(1)", "http://dl.example/app", "not a url"}) {
        // The list belongs to a shared object and still holds the address opened earlier, so it is
        // emptied for each round.
        platform::DeviceStandIns::shared().openedURLs.clear();
        auto other = handleVersionReply(
            reply(std::string(R"({"data": {"build": 6000, "force": 1, "downloadUrl": ")") + address + "\"}}"), "0");
        ASSERT_TRUE(other);
        press(other, true);
        EXPECT_TRUE(platform::DeviceStandIns::shared().openedURLs.empty()) << address;
    }
}

TEST_F(VersionCheck, DecliningSilencesLaterAutomaticPromptsButNotManualOnes) {
    // One reply serves the three calls below, so different outcomes can only come from the stored
    // decline and the type.
    const auto optional = reply(R"({"data": {"build": 5500, "force": 0, "downloadUrl": "https://dl.example/a"}})");
    auto first = handleVersionReply(optional, "0");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->passiveBtn->titleForState(platform::UIControlStateNormal), "L:common_action_cancelUpgrade");
    press(first, false);
    EXPECT_TRUE(declined());
    EXPECT_TRUE(platform::DeviceStandIns::shared().openedURLs.empty());

    // The very call that gave a prompt before now gives null, as the decline has been stored in
    // between.
    EXPECT_FALSE(handleVersionReply(optional, "0"));
    auto manual = handleVersionReply(optional, "1");
    ASSERT_TRUE(manual);
    press(manual, true);
    EXPECT_EQ(platform::DeviceStandIns::shared().openedURLs, std::vector<std::string>{"https://dl.example/a"});
}

TEST_F(VersionCheck, ChecksAgainstTheExchangeShowForcedAndOptionalPrompts) {
    startServer();
    // The same build as the running one, so the answer must be false.
    shell->setVersion("5427", "0", "", "", "");
    std::vector<bool> answers;
    requestVersionInfo([&](bool newer) { answers.push_back(newer); });
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return answers.size() == 1; }, 10));
    EXPECT_FALSE(answers[0]);

    shell->setVersion("5430", "1", "Required", "Please upgrade", "https://dl.example/app");
    checkAppVersion("0");
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return KeelbaseAlert::isCurrentlyDisplaying(); }, 10));
    // One request from requestVersionInfo and one from checkAppVersion; a larger number would mean
    // a check had been sent twice.
    EXPECT_EQ(shell->versionRequests(), 2u);
    // The next wait only asks whether some prompt is displayed, so this one must be gone or it
    // would satisfy that wait.
    KeelbaseAlert::dismiss();
    settle();

    shell->setVersion("5430", "0", "Optional", "", "https://dl.example/app");
    checkAppVersion("1");
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return KeelbaseAlert::isCurrentlyDisplaying(); }, 10));
    // Build 5430 is above 5427, so the answer is true even though a prompt for it is already on
    // display.
    requestVersionInfo([&](bool newer) { answers.push_back(newer); });
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return answers.size() == 2; }, 10));
    EXPECT_TRUE(answers[1]);

    // A failed request answers false, exactly once.
    // A held, non-listening port: a stopped server's port could be taken by another test's server.
    testsupport::RefusingPort refusing;
    EXNetworkDoctor::shared()->appApihost = "http://127.0.0.1:" + std::to_string(refusing.port()) + "/";
    requestVersionInfo([&](bool newer) { answers.push_back(newer); });
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return answers.size() == 3; }, 15));
    EXPECT_FALSE(answers[2]);
    // Moves the clock well past the failure, so that a second answer from a late timer would raise
    // the count above 3.
    platform::RunLoop::advance(11);
    EXPECT_EQ(answers.size(), 3u);
}
