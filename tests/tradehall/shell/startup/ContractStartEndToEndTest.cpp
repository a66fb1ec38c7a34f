/*
 * Launches the app against an in-process exchange and follows its contract framework from start-up
 * through login to logout. The fixture starts the exchange and points the app's shared network
 * addresses at it, and the test then drives AppDelegate and posts the login and logout
 * notifications itself. Answers from the exchange arrive through the run loop, so each network
 * step waits in runUntil with a limit of 10, while effects inside the app are checked at once. The
 * steps build on each other: tickers need the loaded contracts and a connected socket, and the
 * user request needs the login.
 */
#include <gtest/gtest.h>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/ContractApi.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/contract/ContractLanguageFile.hpp"
#include "exchange-sim/contract/ContractPublicEndpoints.hpp"
#include "exchange-sim/contract/ContractStream.hpp"
#include "exchange-sim/contract/ContractUserState.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "exchange-sim/shell/Shell.hpp"
#include "exchange-sim/shell/ShellEndpoints.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "swap/core/EXSNetWorkService.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/core/EXSwapSocketManager.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "tests/keelbase/ui/presenter/PresenterFixture.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/tradehall/shell/startup/StartUpExpect.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace Tradehall {
namespace {

// The program's start-up against a local exchange whose contract switch is
// on, with the exchange's contract host and stream beside its main API.
class ContractStartEndToEnd : public presentertest::PresenterFixture {
protected:
    void SetUp() override {
        PresenterFixture::SetUp();
        // A fatal failure here skips the test body, but TearDown still runs, so stop() is also
        // reached when the exchange did not start.
        ASSERT_TRUE(exchange.start());
        api = simtest::held(exchange.api());
        contractApi = simtest::held(exchange.contractApi());
        shell = simtest::held(exchange.shell());
        contractUsers = simtest::held(exchange.contractUsers());
        market = simtest::held(exchange.market());
        contractStream = simtest::held(exchange.contractStream());
        // The doctor is shared, so the addresses are set before the test body launches anything
        // that reads them. Both APIs get the same server root, and the two streams differ only by
        // their path.
        auto doctor = EXNetworkDoctor::shared();
        doctor->appApihost = server.httpUrl("/");
        doctor->wsKline = server.wsUrl(ExchangeSim::MarketStream::kPath);
        doctor->contractApiV2 = server.httpUrl("/");
        doctor->wsContractV2 = server.wsUrl(ExchangeSim::ContractStream::kPath);
    }
    void TearDown() override {
        // The alert goes and pending work settles while the exchange still runs. The base fixture
        // is torn down last, the reverse of SetUp.
        Keelbase::KeelbaseAlert::dismiss();
        settle();
        exchange.stop();
        PresenterFixture::TearDown();
    }

    ExchangeSim::Exchange exchange{{.seed = 9,
                                    .marketStream = ExchangeSim::kStillStream,
                                    .contractStream = ExchangeSim::kStillStream,
                                    .contractsFollowStream = false}};
    // Must stay declared after exchange: members are initialized in declaration order, and this
    // reference comes from a call on it.
    ExchangeSim::Server& server = exchange.server();
    std::shared_ptr<ExchangeSim::ApiEndpoints> api;
    std::shared_ptr<ExchangeSim::Shell> shell;
    std::shared_ptr<ExchangeSim::MarketStream> market;
    std::shared_ptr<ExchangeSim::ContractApi> contractApi;
    std::shared_ptr<ExchangeSim::ContractStream> contractStream;
    std::shared_ptr<ExchangeSim::ContractUserState> contractUsers;
};

TEST_F(ContractStartEndToEnd, TheFrameworkStartsTakesTheLoginAndClearsItAtLogout) {
    auto window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
    auto delegate = AppDelegate::create(window, AppDelegate::programServices());
    // The installed wiring lasts only as long as this object, so it is kept until the test ends.
    auto seams = AppDelegate::installHooks(delegate);
    ASSERT_TRUE(delegate->didFinishLaunching());
    delegate->applicationDidBecomeActive();
    // The exchange's configuration turns the switch on: the framework fetches
    // its public information and its stream connects.
    EXAppConfigManager::shared()->fetchAppConfig(false);
    auto socket = Swap::EXSwapSocketManager::shared();
    // Polled from before anything has arrived, so the contract list and the web socket are tested
    // for null before they are used.
    ASSERT_TRUE(platform::RunLoop::runUntil(
        [&] {
            auto contracts = Swap::EXSwapPublicInfo::shared().getAllSwapInfo();
            return ContractHostState::shared().lauchSuccess && contracts && contracts->size() == 4 &&
                   socket->webSocket() && socket->webSocket()->isConnected();
        },
        10));
    EXPECT_TRUE(Swap::EXSwapPlatformSDK::shared().lauchSuccess);
    auto batch = socket->subscribeTickers();
    // Four contracts should give four channels. The count is read on the exchange's side, so it
    // shows that the subscriptions crossed the socket.
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return contractStream->subscribedChannels().size() == 4; }, 10));

    // A login hands the account over; the contract host takes its token.
    contractApi->setValidToken("tok-contract");
    contractUsers->openAccount("tok-contract");
    // The notification is posted by name alone and carries no token, so the token is stored first.
    ASSERT_TRUE(XUserDefault::setObject(platform::Value("tok-contract"), "token"));
    platform::NotificationCenter::defaultCenter().post(BusinessTools::kLoginSuccess);
    // Read without turning the run loop: the account has to be set while the notification is being
    // posted.
    ASSERT_TRUE(Swap::EXSwapPlatformSDK::shared().activeAccount);
    std::optional<std::string> openContract;
    // The lambda writes to openContract by reference. Because openContract is declared before
    // request, it outlives the subscription object.
    auto request =
        Swap::exs_MJObjectMap(
            Swap::EXSNetWorkService::networkApi()->request(Swap::EXContractApiEndPoint::getUserConfig(1)), false)
            .subscribe(
                [&](const platform::ValueObject& config) { openContract = config.find("openContract")->toText(); });
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return openContract.has_value(); }, 10));
    EXPECT_EQ(*openContract, "1");

    // A logout ends the account and the stream's tasks.
    platform::NotificationCenter::defaultCenter().post(AppDelegate::kLogoutNotification);
    // The account flag and the task list must be clear as soon as the post returns. Only the
    // exchange's view of the channels needs a wait, since the unsubscribing has to travel there.
    EXPECT_FALSE(Swap::EXSwapPlatformSDK::shared().activeAccount);
    EXPECT_TRUE(socket->resumeTasks().empty());
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return contractStream->subscribedChannels().empty(); }, 10));
}

}  // namespace
}  // namespace Tradehall
