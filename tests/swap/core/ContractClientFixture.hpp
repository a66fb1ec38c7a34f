#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "exchange-sim/core/ContractApi.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/contract/ContractMarketData.hpp"
#include "exchange-sim/contract/ContractMarketInfo.hpp"
#include "exchange-sim/contract/ContractPublicEndpoints.hpp"
#include "exchange-sim/contract/ContractUserState.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "libs/entrykit/EntryDisplay.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXContractNetwork.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/core/EXSwapSocketManager.hpp"
#include "swap/models/EXSwapPersonInfo.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/PlainMoneyAction.hpp"
#include "tests/support/TestSupport.hpp"

namespace contractclienttest {

// The failure toasts the request path showed, and how many requests are in
// flight: every request shows its indicator when sent and hides it once its
// reply has been handed on (or it was cancelled).
class ToastRecorder final : public Swap::EXSReplyPresenter {
public:
    std::vector<std::string> failures;
    int inFlight = 0;
    void showFail(const std::string& message) override { failures.push_back(message); }
    void showSingleAlert(const std::string&, const std::string&, const std::string&) override {}
    void showLoading(Swap::EXLoadingIndicator) override { ++inFlight; }
    void hideLoading(Swap::EXLoadingIndicator) override { --inFlight; }
};

// Counts the requests still out by their loading brackets, as the screens'
// loading indicators would show them.
class PendingRequests final : public Swap::EXSReplyPresenter {
public:
    int out = 0;
    std::vector<std::string> failures;
    void showFail(const std::string& message) override { failures.push_back(message); }
    void showSingleAlert(const std::string&, const std::string&, const std::string&) override {}
    void showLoading(Swap::EXLoadingIndicator) override { ++out; }
    void hideLoading(Swap::EXLoadingIndicator) override { --out; }
};

// What one operation handed to its closures.
template <typename Model>
struct Outcome {
    std::optional<Model> value;
    std::optional<Swap::EXSError> error;
    int calls = 0;
};

// The contract client against an in-process simulator with public data and
// per-user state.
class ContractClientFixture : public testing::Test {
protected:
    void SetUp() override {
        Keelbase::LanguageHandler::setPhoneLanguage("en_US");
        Swap::EXLanguageTools::shareInstance().initUserLanguage();
        Swap::EXSwapPersonInfo::shared().clearUserData();
        Swap::EXSNetWorkService::setPresenter(toasts);
        ASSERT_TRUE(exchange.start());
        api = simtest::held(exchange.contractApi());
        market = simtest::held(exchange.contractMarket());
        users = simtest::held(exchange.contractUsers());
        Swap::EXSwapPrivateConfig::shared().base_host = server.httpUrl("/");
    }
    void TearDown() override {
        exchange.stop();
        Swap::EXSwapPersonInfo::shared().clearUserData();
    }

    void logIn(const std::string& token) {
        api->setValidToken(token);
        Swap::EXSwapPlatformSDK::shared().activeAccount = Swap::EXSwapAccount{token};
    }

    // Runs `start` with recording closures until one of them is called.
    template <typename Model, typename Start>
    static Outcome<Model> await(Start start) {
        Outcome<Model> outcome;
        start([&outcome](const Model& model) { outcome.value = model, ++outcome.calls; },
              [&outcome](const std::optional<Swap::EXSError>& error) { outcome.error = error, ++outcome.calls; });
        EXPECT_TRUE(platform::RunLoop::runUntil([&] { return outcome.calls > 0; }, testsupport::kWait));
        return outcome;
    }
    // The same for a single completion closure.
    template <typename Result, typename Start>
    static std::optional<Result> awaitCompletion(Start start) {
        std::optional<Result> result;
        start([&result](Result value) { result = value; });
        EXPECT_TRUE(platform::RunLoop::runUntil([&] { return result.has_value(); }, testsupport::kWait));
        return result;
    }

    // A limit buy opening `volume` contracts at `price` at leverage 20, placed
    // as the logged-in user, with what the exchange answered.
    static Outcome<bool> placeLimitBuy(std::int64_t contractId, const std::string& price, const std::string& volume) {
        Swap::EXContractCreatOrder order;
        order.contractId = contractId;
        order.open = "OPEN";
        order.side = "BUY";
        order.type = 1;
        order.price = price;
        order.volume = volume;
        order.leverageLevel = "20";
        return await<bool>([&](auto success, auto failure) {
            Swap::EXContractNetwork::creatOrder(
                *testsupport::plainMoneyAction("creatOrder"), order, [success] { success(true); }, failure);
        });
    }

    std::shared_ptr<ToastRecorder> toasts = std::make_shared<ToastRecorder>();
    ExchangeSim::Exchange exchange{{.seed = 7,
                                    .marketStream = ExchangeSim::kStillStream,
                                    .contractStream = ExchangeSim::kStillStream,
                                    .contractsFollowStream = false}};
    ExchangeSim::Server& server = exchange.server();
    std::shared_ptr<ExchangeSim::ContractApi> api;
    std::shared_ptr<ExchangeSim::ContractMarketData> market;
    std::shared_ptr<ExchangeSim::ContractUserState> users;
};

// Contract screens against the simulator: the shipped resources, the public
// information loaded, and the requests still out counted for the touches.
class ContractScreenFixture : public ContractClientFixture {
protected:
    void SetUp() override {
        // An alert an earlier test left up would count as showing here.
        platform::UIApplication::shared().reset();
        platform::Bundle::setMainPath(testsupport::resourcesDir());
        ContractClientFixture::SetUp();
        Swap::EXSNetWorkService::setPresenter(pending);
        auto info = await<Swap::EXPublicInfoModel>(
            [](auto success, auto failure) { Swap::EXContractNetwork::queryPublicInfo(success, failure, false); });
        ASSERT_TRUE(info.value);
        // The ticker rows the framework's start stores; the lists and drawers show them.
        if (auto rows = Swap::EXSwapPublicInfo::shared().getAllSwapTickers())
            Swap::EXSwapPublicInfo::shared().setMarketTickers(*rows);
    }
    void TearDown() override {
        ContractClientFixture::TearDown();
        platform::Bundle::setMainPath({});
    }

    std::shared_ptr<PendingRequests> pending = std::make_shared<PendingRequests>();
};

}  // namespace contractclienttest
