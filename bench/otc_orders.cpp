// The OTC order's hot paths, each beside its floor in the same run:
// (a) one order detail reply (two parties, three payee accounts) decoded into
//     its record, its order and payee rows and the footer's decision, as each
//     30-s reload does, beside a bare parse of the same bytes (aim 2x);
// (c) the order form's counterpart of a typed amount in both modes, beside
//     the kit's decimal divide and multiply alone (aim 1.5x).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/otc/EXOTCCreateOrderVC.hpp"
#include "tradehall/otc/EXOTCOrderDetailModel.hpp"
#include "tradehall/otc/EXOTCVm.hpp"
#include "tradehall/otc/EXOrderInfoModelFactory.hpp"

namespace {

using namespace Tradehall;

const std::string& orderReply() {
    // The figures agree with each other: 100 at a price of 6.90 is 14.49275..., cut to four
    // decimals as the volume 14.4927. The payKey names the bank transfer, the second of the three
    // accounts. Some fields are numbers and others text, so decoding meets both kinds.
    static const std::string text = R"({"seller": {"uid": "10002", "otcNickName": "Pat Payee", "mobileNumber": "13800000000",
        "countryCode": "86", "imageUrl": "", "isOnline": "1", "completeOrders": 412, "realName": "Pat Payee",
        "email": "payee@trovane.example"},
      "buyer": {"uid": "10001", "otcNickName": "Dana", "mobileNumber": "", "countryCode": "", "imageUrl": "",
        "isOnline": "1", "completeOrders": 3, "realName": "Dana Demo", "email": "demo@trovane.example"},
      "payment": [
        {"payment": "otc.payment.alipay", "userName": "Pat Payee", "account": "pat@pay.example", "qrcodeImg": "https://x.test/qr1.png"},
        {"payment": "otc.payment.domestic.bank.transfer", "userName": "Pat Payee", "account": "6217003310004100",
         "bankName": "Harbour Bank", "bankOfDeposit": "North Quay"},
        {"payment": "otc.payment.imps", "userName": "Pat Payee", "account": "551200934", "ifscCode": "HBIN0001234",
         "qrcodeImg": "https://x.test/qr2.png"}],
      "complainId": "", "totalPrice": "100", "complainCommand": "", "paycoin": "CNY", "volume": "14.4927",
      "sequence": "1797733620100001", "isComplainUser": "0", "price": "6.90", "coin": "USDT",
      "payKey": "otc.payment.domestic.bank.transfer", "status": "1", "isBlockTrade": "0", "cancelStatus": "",
      "description": "", "otcAuthnameOpen": "1", "isTwoMin": "0", "showWarnTip": "0", "sendCoinTime": "",
      "payTime": "", "ctime": 1797733620123, "limitTime": 898000})";
    return text;
}

// Sets up the market and the user that the order's rows and footer are built against. It assigns
// whole values, so calling it again gives the same state.
void orderMarket() {
    auto& vm = *EXAppMarketManager::shared()->marketVm;
    auto usdt = std::make_shared<CoinListEntity>();
    usdt->name = "USDT";
    usdt->showName = "USDT";
    // Four decimals, as many as the reply's volume carries.
    usdt->showPrecision = "4";
    vm.coinList = {usdt};
    vm.appCoinRate = *platform::json::parse(R"({"cny": {"lang_coin": "CNY", "coin_fiat_precision": "2"}})")->object();
    // Comes after the lists are written, so that the indexes describe the new coin and not an
    // earlier market.
    vm.rebuildIndexes();
    // This is the uid of the buyer in orderReply, so the user is the buying side, in line with the
    // otcbuy passed to the footer below. Change the two together.
    UserInfoEntity::sharedInstance()->uid = "10001";
}

void BM_FloorParseOrderDetail(benchmark::State& state) {
    // Taken before the loop, so only the parse and the release of its value are timed.
    const auto& bytes = orderReply();
    for (auto _ : state) {
        auto value = platform::json::parse(bytes);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_FloorParseOrderDetail)->Unit(benchmark::kMicrosecond);

void BM_OrderDetailToRecordRowsAndFooter(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
    // Runs once before timing: a reload of an order meets a market that is already filled.
    orderMarket();
    const auto& bytes = orderReply();
    // One factory serves all rounds, so its construction is not part of the time.
    EXOrderInfoModelFactory factory;
    for (auto _ : state) {
        // Parses the same bytes as the floor in every round, so the difference between the two is
        // the cost of the record, the rows, the footer and the tip.
        auto order = EXOTCOrderDetailModel::fromDictionary(*platform::json::parse(bytes)->object());
        auto rows = factory.orderInfoModels(order);
        // The order itself gives the index of the payee account, and the factory then builds rows
        // for that account, so the order must be decoded first.
        auto payee = factory.paymentInfoModels(order, order.selectedPaymentIndex(0));
        auto footer = EXOTCVm::orderFooterConfig(OTCTradeType::otcbuy, order);
        auto tip = EXOTCVm::orderTipText(order);
        // Each result is handed over separately, so the compiler cannot drop the work behind one
        // that nothing else reads.
        benchmark::DoNotOptimize(rows);
        benchmark::DoNotOptimize(payee);
        benchmark::DoNotOptimize(footer);
        benchmark::DoNotOptimize(tip);
    }
}
BENCHMARK(BM_OrderDetailToRecordRowsAndFooter)->Unit(benchmark::kMicrosecond);

// One round is one divide and one multiply, to be set against the two calls in a round of
// BM_RecalculateCounterpartBothModes. Compare whole rounds, not single calls.
void BM_FloorDecimalDivideAndMultiply(benchmark::State& state) {
    for (auto _ : state) {
        // 1234.56 / 7.25 is 170.28413793..., and the multiply below takes that quantity cut to
        // four decimals, 170.2841, giving 1234.559725. Both inputs are fixed texts, so neither
        // step waits on the other's result.
        auto quantity = Keelbase::stringByDividingBy("1234.56", "7.25", 8);
        auto amount = Keelbase::stringByMultiplyingBy("7.25", "170.2841", 8);
        benchmark::DoNotOptimize(quantity);
        benchmark::DoNotOptimize(amount);
    }
}
BENCHMARK(BM_FloorDecimalDivideAndMultiply)->Unit(benchmark::kNanosecond);

void BM_RecalculateCounterpartBothModes(benchmark::State& state) {
    // One counterpart written over on every key, as the order form keeps it.
    EXOTCCounterpart counterpart;
    for (auto _ : state) {
        // The typed figure is money here, so its counterpart is a quantity, the floor's division.
        // The inputs are the floor's own, and must stay equal to them for the ratio to mean
        // anything.
        otcRecalculateCounterpart(counterpart, OTCPaymentType::paymentMoney, "1234.56", "7.25", 8, 2, "USDT", "CNY");
        // Marks the first result as used before the next call writes over it.
        benchmark::DoNotOptimize(counterpart);
        // The typed figure is a quantity here, so its counterpart is money, the floor's
        // multiplication. It writes into the object that still holds the other mode's result, so
        // every call in the loop after the first also meets a change of mode.
        otcRecalculateCounterpart(counterpart, OTCPaymentType::paymentVolume, "170.2841", "7.25", 8, 2, "USDT", "CNY");
        benchmark::DoNotOptimize(counterpart);
    }
}
BENCHMARK(BM_RecalculateCounterpartBothModes)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
