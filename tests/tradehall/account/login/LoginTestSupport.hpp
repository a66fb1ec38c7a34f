#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/network/ScriptedExchangeTest.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/account/login/EXLoginFlowUI.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"

namespace logintest {

// The exchange's demo account.
inline const std::string kDemo(ExchangeSim::AccountEndpoints::kDemoEmail);
inline const std::string kPassword(ExchangeSim::AccountEndpoints::kDemoPassword);

// Lets the replies still on their way arrive, so no request of a test (the
// allowance a login asks for last) outlives its exchange into the next test.
inline void answerWhatIsInFlight() {
    platform::RunLoop::runUntil(
        [] { return Tradehall::NetWorkService<Tradehall::AppAPIEndPoint>::shared()->plugin->loadings.empty(); }, 2);
}

// A running local exchange with its accounts, and the program pointed at it.
struct AccountExchange {
    AccountExchange() {
        exchange.start();
        api = simtest::held(exchange.api());
        accounts = simtest::held(exchange.accounts());
        Tradehall::EXNetworkDoctor::shared()->appApihost = server.httpUrl("/");
    }
    ~AccountExchange() {
        answerWhatIsInFlight();
        exchange.stop();
    }

    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    ExchangeSim::Server& server = exchange.server();
    std::shared_ptr<ExchangeSim::ApiEndpoints> api;
    std::shared_ptr<ExchangeSim::AccountEndpoints> accounts;
};

// What the login flow showed and closed.
struct FlowRecorder {
    std::vector<std::string> successes;
    std::vector<std::string> fails;
    int alreadyRegistered = 0;
    int dismissals = 0;
    bool confirmAlert = false;

    void install() { scope = std::make_unique<Tradehall::ScopedLoginFlowUI>(std::make_shared<Fake>(*this)); }

private:
    class Fake final : public Tradehall::EXLoginFlowUI {
    public:
        explicit Fake(FlowRecorder& r) : r_(r) {}
        void showSuccess(const std::string& t) override { r_.successes.push_back(t); }
        void showFail(const std::string& t) override { r_.fails.push_back(t); }
        void confirmAlreadyRegistered(std::function<void()> onConfirm) override {
            ++r_.alreadyRegistered;
            if (r_.confirmAlert && onConfirm) onConfirm();
        }
        void dismissLoginFlow(std::function<void()> completion) override {
            ++r_.dismissals;
            if (completion) completion();
        }

    private:
        FlowRecorder& r_;
    };
    std::unique_ptr<Tradehall::ScopedLoginFlowUI> scope;
};

inline bool waitFor(const std::function<bool()>& done) {
    return platform::RunLoop::runUntil(done, testsupport::kWait);
}

// A login model's requests against the scripted exchange, with what the
// login flow showed and closed recorded, and no reply left on its way.
class LoginModelTest : public nettest::ScriptedExchangeTest {
protected:
    using ScriptedExchangeTest::ScriptedExchangeTest;
    void SetUp() override {
        ScriptedExchangeTest::SetUp();
        flow.install();
    }
    void TearDown() override {
        answerWhatIsInFlight();
        ScriptedExchangeTest::TearDown();
    }

    FlowRecorder flow;
};

}  // namespace logintest
