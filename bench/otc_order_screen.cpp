// A tap on an order's row in the P2P "My orders" to the first picture with
// the order in it (the host's turns after the touch: the screen made, pushed,
// laid out and painted, its order asked for, answered and painted), beside
// the floor: the same order screen, loaded and at rest, laid out and painted
// whole. The program runs as `main` starts it, logged in as the demo
// account, against the whole local exchange in this process, with one paid
// order of the demo account's. The exchange's threads run on the cores beside
// the benchmark's, as a phone's exchange is far from it: on the one pinned
// core it answered inside the path's time. The path and its floor run in
// turns within one benchmark, so a machine whose speed drifts meets both
// alike; the medians and their ratio are reported, with the first picture
// after the tap ("first_picture_ms", "first_ratio") and the time from the
// order's reply to the picture with it ("reply_to_picture_ms"), and what
// other threads of the process spent within the path ("other_threads_ms":
// the program's network thread on the pinned core, and the exchange beside
// it). Aims: the tap to the picture with the order within 2x the floor, and
// that picture within a 16.7 ms frame of the order's reply.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/RunningProgram.hpp"
#include "bench/support/Smoke.hpp"
#include "bench/support/TapToPicture.hpp"
#include "exchange-sim/account/Accounts.hpp"
#include "exchange-sim/otc/OtcDesk.hpp"
#include "exchange-sim/otc/OtcOrders.hpp"
#include "keelbase/foundation/AppService.hpp"
#include "tradehall/otc/EXOTCHistoryListVc.hpp"
#include "tradehall/otc/EXOTCHistoryListVm.hpp"
#include "tradehall/otc/EXOTCOrderDetailVC.hpp"

namespace {

using benchprogram::RunningProgram;

struct OrderScene {
    RunningProgram program{benchprogram::ExchangeRun::inProcessOffCore};
    std::shared_ptr<Tradehall::EXOTCHistoryListVc> list;
    std::string sequence;

    OrderScene() {
        program.logInAsDemo();
        auto& exchange = program.exchange();
        const auto& accounts = exchange.accounts().model();
        const auto payee = accounts.uidOf(std::string(ExchangeSim::Accounts::kPayeeEmail));
        const auto demo = accounts.uidOf(std::string(ExchangeSim::Accounts::kDemoEmail));
        // The payee sells USDT for CNY by Alipay; the demo account has bought and paid.
        ExchangeSim::OtcDesk::Advert advert;
        advert.owner = payee;
        advert.side = "sell";
        advert.coin = "USDT";
        advert.payCoin = "CNY";
        advert.price = "6.90";
        advert.volume = "500";
        advert.minTrade = "100";
        advert.maxTrade = "3000";
        advert.payments = {"otc.payment.alipay"};
        exchange.otc().addPaymentMethod(payee, {0, "otc.payment.alipay", "Pat Payee", "pat@pay.example", true});
        const auto id = exchange.otc().add(advert);
        const auto placed = exchange.otcOrders().place(demo, id, "buy", "100", "14.4927", "6.90");
        if (!placed.code.empty()) throw std::runtime_error("the order was not placed: " + placed.msg);
        sequence = placed.sequence;
        if (!exchange.otcOrders().markPaid(demo, sequence, "otc.payment.alipay").ok())
            throw std::runtime_error("the order was not marked paid");
        list = Tradehall::EXOTCHistoryListVc::create();
        Keelbase::AppService::pushOnTop(list);
        if (!program.pumpUntil([&] { return !list->historyModel.orderList.empty(); }, 20))
            throw std::runtime_error("the order list never came");
        program.pump(1);
    }

    std::shared_ptr<Tradehall::EXOTCOrderDetailVC> front() {
        auto nav = list->navigationController();
        return nav ? std::dynamic_pointer_cast<Tradehall::EXOTCOrderDetailVC>(nav->topViewController()) : nullptr;
    }
};

void BM_OrderRowTapToOrderPictureInTurns(benchmark::State& state) {
    auto* scene = &benchsupport::sharedUntilTheEnd<OrderScene>([] { return std::make_unique<OrderScene>(); });
    auto& p = scene->program;
    benchprogram::TapToPicture timing;
    for (auto _ : state) {
        auto cell = scene->list->historyTable->cellForRowAtIndexPath({0, 0});
        if (!cell) return state.SkipWithError("the order's row is not in sight");
        if (!timing.tapUntilShown(p, *cell, [&] {
                const auto screen = scene->front();
                return screen && screen->orderDetailModel.has_value();
            }))
            return state.SkipWithError("no picture with the order came");
        // At rest, as long as between two taps.
        p.pump(0.8);
        timing.floor(p);
        state.SetIterationTime(timing.lastPath());
        scene->front()->navigationController()->popViewControllerAnimated(false);
        p.pump(0.8);
    }
    timing.report(state);
}
BENCHMARK(BM_OrderRowTapToOrderPictureInTurns)
    ->Iterations(benchsupport::rounds(15))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
