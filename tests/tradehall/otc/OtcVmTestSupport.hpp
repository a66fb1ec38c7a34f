#pragma once

#include <algorithm>
#include <string>

#include "exchange-sim/account/Accounts.hpp"
#include "exchange-sim/otc/OtcDesk.hpp"
#include "exchange-sim/otc/OtcOrders.hpp"
#include "tests/tradehall/assets/TransferTestSupport.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"

namespace otcvmtest {

inline constexpr const char* kBankPayment = "otc.payment.domestic.bank.transfer";

// The demo account logged in at the local exchange, both hosts of the OTC
// requests pointed at it; the payee account sells USDT for CNY.
class OtcOnline : public transfertest::TransferOnline {
protected:
    void SetUp() override {
        TransferOnline::SetUp();
        if (HasFatalFailure()) return;
        Tradehall::EXNetworkDoctor::shared()->otcApi = server.httpUrl("/");
    }
    std::string uidOf(std::string_view mail) { return exchange.accounts().model().uidOf(std::string(mail)); }
    std::string demoUid() { return uidOf(ExchangeSim::Accounts::kDemoEmail); }
    std::string payeeUid() { return uidOf(ExchangeSim::Accounts::kPayeeEmail); }

    // The payee's advert of 500 USDT at 6.90 CNY, 100 to 3000 CNY an order, paid by bank transfer.
    std::string payeeAdvert(const std::string& side = "sell") {
        auto& desk = exchange.otc();
        const auto payee = payeeUid();
        ExchangeSim::OtcDesk::Advert a;
        a.owner = payee;
        a.side = side;
        a.coin = "USDT";
        a.payCoin = "CNY";
        a.price = "6.90";
        a.volume = "500";
        a.minTrade = "100";
        a.maxTrade = "3000";
        a.limitTime = "15";
        a.payments = {kBankPayment};
        const auto held = desk.paymentMethods(payee, true);
        if (std::none_of(held.begin(), held.end(), [](const auto& m) { return m.payment == kBankPayment; }))
            desk.addPaymentMethod(payee, {0, kBankPayment, "Pat Payee", "pat@pay.example", true});
        return std::to_string(desk.add(a));
    }
    // The demo account's unpaid order of 100 CNY against the payee's selling advert.
    std::string placedBuyOrder() {
        const auto advert = payeeAdvert();
        const auto placed = exchange.otcOrders().place(demoUid(), std::stoll(advert), "buy", "100", "14.4927", "6.90");
        EXPECT_EQ(placed.code, "") << placed.msg;
        return placed.sequence;
    }
    std::string statusOf(const std::string& sequence) {
        const auto order = exchange.otcOrders().order(demoUid(), sequence);
        return order ? order->status : std::string();
    }
    std::uint64_t sent(const std::string& path) { return api->requestCount(path); }
    // Lets every reply in flight land.
    void answered() { platform::RunLoop::runUntilQuiet(0.5); }
};

}  // namespace otcvmtest
