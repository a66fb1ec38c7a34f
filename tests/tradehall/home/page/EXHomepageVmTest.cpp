/*
 * Checks the home page's view model request by request against a scripted exchange: what it keeps,
 * which callbacks run, and what a refusal or an ended login does to both. The first test runs a
 * table of served and refused requests through one loop, and the second follows the account's
 * figures across a logout. Both count requests at the server, so a callback that stayed silent can
 * be told from a request that was never sent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/ScriptedExchangeTest.hpp"
#include "tradehall/base/core/data/EXAssetsManager.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/market/EXHomeIndexModel.hpp"
#include "tradehall/home/page/EXHomepageVm.hpp"

namespace Tradehall {
namespace {

using platform::RunLoop;

// Each path is used both to force a refusal and to count requests, so it has to match what the
// view model really asks for.
constexpr const char* kAssets = "finance/features/total_account_balance";
constexpr const char* kBanner = "user/pc_banner";
constexpr const char* kQr = "get_ip_by_qrcode";
constexpr const char* kAdvert = "homepage_Elastic_Layer";
constexpr const char* kIndex = "common/index_v6";

// The script adds replies for the account summary and the web login only; the other paths are
// answered without help from this class.
class HomepageVm : public nettest::ScriptedExchangeTest {
protected:
    HomepageVm() : ScriptedExchangeTest("homepagevm") {}
    void script() override {
        api->add(
            server, kAssets,
            [](const ExchangeSim::Request&) {
                return ExchangeSim::success(boost::json::object{{"totalBalance", "0.5"},
                                                                {"totalBalanceSymbol", "BTC"},
                                                                {"assetSymbol", "BTC"},
                                                                {"futuresTotalBalance", "0"}});
            },
            true);
        api->add(
            server, kQr,
            [](const ExchangeSim::Request& r) {
                // The reply echoes the code it was asked with, so "Desktop qr-41" on the model
                // proves that the id travelled in the request.
                return ExchangeSim::success(
                    boost::json::object{{"ipAddress", "203.0.113.9"}, {"equipment", "Desktop " + r.textParam("qrcodeId")}});
            },
            true);
    }
    // Each call gives a new view model over the same shared network service and assets manager.
    // Managers not set here keep their defaults.
    std::shared_ptr<EXHomepageVm> make() {
        EXHomepageManagers managers;
        managers.api = NetWorkService<AppAPIEndPoint>::shared();
        managers.assets = &EXAssetsManager::shared();
        return EXHomepageVm::create(managers);
    }
};

// What each of the page's own requests leaves: the account's summary and
// banners shown after a reply and none after a refusal; the web login's
// computer handed over, or nothing; the advert handed over, or the refusal
// told; the index, and after a refusal the copy an earlier one left.
TEST_F(HomepageVm, EachRequestLeavesWhatItsReplySaysAndARefusalNothingNew) {
    // One row is one request: landed and failed are how often each callback must run, send starts
    // the request, and check looks at what is left once things are quiet.
    struct Case {
        const char* what;
        const char* path;
        bool refused;
        int landed;
        int failed;
        std::function<void(EXHomepageVm&, std::function<void()> landed, std::function<void()> failed)> send;
        std::function<void(const EXHomepageVm&)> check;
    };
    // These three results come only through callbacks, so they live outside the view model. The
    // lambdas below capture them by reference, so they have to outlive the loop.
    std::optional<EXQRLoginModel> computer;
    std::optional<EXHomeAdModel> advert;
    std::vector<std::string> indexStyles;
    // The expected balance goes through the model's own setter, so the check holds whatever way
    // that setter formats "0.5".
    const auto summary = [](const EXHomepageVm& vm) {
        ASSERT_TRUE(vm.shownAssets());
        EXHomeAssetModel expected;
        expected.assetSymbol = "BTC";
        expected.setTotalBalance("0.5");
        EXPECT_EQ(vm.shownAssets()->totalBalance(), expected.totalBalance());
        EXPECT_EQ(vm.shownAssets()->assetSymbol, "BTC");
    };
    // The summary and banner requests take no failure callback, so the third argument is ignored
    // and their refused rows expect zero on both counts.
    const auto sendAssets = [](EXHomepageVm& vm, std::function<void()> landed, std::function<void()>) {
        vm.requestHomeAssets(landed);
    };
    const auto sendBanner = [](EXHomepageVm& vm, std::function<void()> landed, std::function<void()>) {
        vm.requestPersonBanner(landed);
    };
    const auto sendQr = [&](EXHomepageVm& vm, std::function<void()> landed, std::function<void()>) {
        // Cleared before each send; otherwise the refused row would still find the computer left
        // by the served row before it.
        computer.reset();
        vm.requestQrLoginInfo("qr-41", {}, [&computer, landed](const EXQRLoginModel& m) {
            computer = m;
            landed();
        });
    };
    const auto sendAdvert = [&](EXHomepageVm& vm, std::function<void()> landed, std::function<void()> failed) {
        advert.reset();
        vm.requestAdvert(
            [&advert, landed](const EXHomeAdModel& m) {
                advert = m;
                landed();
            },
            failed);
    };
    const auto sendIndex = [&](EXHomepageVm& vm, std::function<void()> landed, std::function<void()> failed) {
        // Emptied for each send so that the size check below means exactly one index arrived for
        // this row.
        indexStyles.clear();
        vm.loadIndex(
            [&indexStyles, landed](const EXHomeIndexModel& index) {
                indexStyles.push_back(index.cmsAppDataStyle);
                landed();
            },
            failed);
    };
    const auto anIndex = [&](const EXHomepageVm&) {
        ASSERT_EQ(indexStyles.size(), 1u);
        EXPECT_FALSE(indexStyles.front().empty()) << "an index without its layout";
    };
    // Order matters for the two index rows: the served one leaves the copy that the refused one
    // shows. That is why the refused row expects both callbacks, one landing with the copy and one
    // failure.
    const Case cases[] = {
        {"asset summary", kAssets, false, 1, 0, sendAssets, summary},
        {"asset summary refused", kAssets, true, 0, 0, sendAssets,
         [](const EXHomepageVm& vm) { EXPECT_FALSE(vm.shownAssets()); }},
        {"banners", kBanner, false, 1, 0, sendBanner,
         [](const EXHomepageVm& vm) {
             ASSERT_TRUE(vm.personBanner());
             ASSERT_EQ(vm.personBanner()->cmsAppDataListPcBanner.size(), 1u);
             EXPECT_EQ(vm.personBanner()->cmsAppDataListPcBanner.front().id, "31");
         }},
        {"banners refused", kBanner, true, 0, 0, sendBanner,
         [](const EXHomepageVm& vm) { EXPECT_FALSE(vm.personBanner()); }},
        {"web login", kQr, false, 1, 0, sendQr,
         [&](const EXHomepageVm&) {
             ASSERT_TRUE(computer);
             EXPECT_EQ(computer->ipAddress, "203.0.113.9");
             EXPECT_EQ(computer->equipment, "Desktop qr-41");
         }},
        {"web login refused", kQr, true, 0, 0, sendQr, [&](const EXHomepageVm&) { EXPECT_FALSE(computer); }},
        {"advert", kAdvert, false, 1, 0, sendAdvert, [&](const EXHomepageVm&) { EXPECT_TRUE(advert); }},
        {"advert refused", kAdvert, true, 0, 1, sendAdvert, [&](const EXHomepageVm&) { EXPECT_FALSE(advert); }},
        {"index", kIndex, false, 1, 0, sendIndex, anIndex},
        // The copy the served one left shows, and the refusal is told.
        {"index refused", kIndex, true, 1, 1, sendIndex, anIndex},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new view model for each row, so a summary or banner kept from the served row cannot
        // pass for the refused row's result.
        auto vm = make();
        // On every path the refused row comes after the served one, so a forced code that stayed
        // in place would spoil no later row.
        if (c.refused) api->forceCode("500", "broken", c.path);
        int landed = 0;
        int failed = 0;
        // The server's count runs on across the rows, so each row compares with its own starting
        // number.
        const auto sent = api->requestCount(c.path);
        c.send(*vm, [&] { ++landed; }, [&] { ++failed; });
        // First the request must reach the server, then the loop runs until quiet. Without the
        // second wait, a callback count of zero could just mean the reply was still on its way.
        ASSERT_TRUE(RunLoop::runUntil([&] { return api->requestCount(c.path) == sent + 1; }, testsupport::kWait));
        RunLoop::runUntilQuiet(0.2);
        EXPECT_EQ(landed, c.landed);
        EXPECT_EQ(failed, c.failed);
        c.check(*vm);
    }
}

// The account's figures belong to the login they were asked under: logged
// out nothing is asked, and a login that ended drops the replies still out.
TEST_F(HomepageVm, TheAccountsFiguresLastOnlyAsLongAsTheLogin) {
    auto vm = make();
    int landed = 0;
    vm->requestHomeAssets([&] { ++landed; });
    vm->requestPersonBanner([&] { ++landed; });
    // Both landings are the baseline: from here on the count must stay at 2.
    ASSERT_TRUE(RunLoop::runUntil([&] { return landed == 2; }, testsupport::kWait));
    ASSERT_TRUE(vm->shownAssets());
    ASSERT_TRUE(vm->personBanner());

    // The delay keeps the reply out long enough for the login to be forgotten between the request
    // and its answer.
    exchange.script({.path = kAssets, .delay = 1.0});
    const auto asked = api->requestCount(kAssets);
    vm->requestHomeAssets([&] { ++landed; });
    vm->forgetLogin();
    EXPECT_FALSE(vm->shownAssets());
    EXPECT_FALSE(vm->personBanner());
    // Three seconds outlast the one-second delay, so the late reply has had its chance to land.
    RunLoop::runFor(3.0);
    // Shows that the request did go out; the unchanged landing count therefore comes from a
    // dropped reply, not from a request never made.
    EXPECT_EQ(api->requestCount(kAssets), asked + 1);
    EXPECT_EQ(landed, 2) << "a reply asked under the ended login landed";
    EXPECT_FALSE(vm->shownAssets());

    // Without the saved token the view model counts as logged out, and both requests must stop
    // before reaching the network.
    ASSERT_TRUE(XUserDefault::removeObject("token"));
    // The two counts can only grow, so an unchanged sum means that neither path was asked.
    const auto before = api->requestCount(kAssets) + api->requestCount(kBanner);
    vm->requestHomeAssets([&] { ++landed; });
    vm->requestPersonBanner([&] { ++landed; });
    RunLoop::runUntilQuiet(0.5);
    EXPECT_EQ(api->requestCount(kAssets) + api->requestCount(kBanner), before) << "asked while logged out";
}

}  // namespace
}  // namespace Tradehall
