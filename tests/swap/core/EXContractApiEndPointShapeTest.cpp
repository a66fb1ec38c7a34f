/*
 * Holds the contract endpoint builders against the declared API table in both directions. Each
 * builder is called twice, with all sample values and with bare ones, and the keys it sends are
 * compared with the table row of the same name and path. The names and paths gathered on the way
 * then show whether any row is left without a builder. A second test takes orders from the form's
 * model through the request generator and the builder, and checks the leverage and the table's
 * acceptance.
 */
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "keelbase/api/ApiTable.hpp"
#include "swap/core/EXContractApiEndPoint.hpp"
#include "swap/orders/EXContractOrderRequests.hpp"
#include "tests/support/ApiRowExpect.hpp"

using Keelbase::ApiHost;
using Keelbase::ApiTable;
using Swap::EXContractApiEndPoint;

namespace {

// Arguments a builder is called with: `full` gives every optional value and
// a non-empty text, `bare` leaves them out, so a key in the bare call's map is
// one the builder always sends.
template <typename T>
struct ShapeSample;
// The general template is declared without a body, so a builder with an argument type not listed
// here fails to compile until a sample is added for it.
template <>
struct ShapeSample<std::string> {
    static std::string full() { return "v1"; }
    static std::string bare() { return ""; }
};
template <>
struct ShapeSample<std::optional<std::string>> {
    // Left out means nullopt here, while the plain text above can only be empty. A builder may
    // treat the two differently.
    static std::optional<std::string> full() { return "v1"; }
    static std::optional<std::string> bare() { return std::nullopt; }
};
template <>
struct ShapeSample<std::int64_t> {
    static std::int64_t full() { return 7; }
    static std::int64_t bare() { return 0; }
};
template <>
struct ShapeSample<std::optional<std::int64_t>> {
    static std::optional<std::int64_t> full() { return 7; }
    static std::optional<std::int64_t> bare() { return std::nullopt; }
};
template <>
struct ShapeSample<int> {
    static int full() { return 3; }
    static int bare() { return 0; }
};
template <>
struct ShapeSample<bool> {
    static bool full() { return true; }
    static bool bare() { return false; }
};
template <>
struct ShapeSample<Swap::EXContractCreatOrder> {
    // The fields set here are those meant to differ from the bare order. The others keep their
    // defaults in both calls.
    static Swap::EXContractCreatOrder full() {
        Swap::EXContractCreatOrder o;
        o.leverageLevel = "20";
        o.triggerPrice = "1";
        o.expireTime = "7";
        return o;
    }
    static Swap::EXContractCreatOrder bare() { return {}; }
};
template <>
struct ShapeSample<Swap::SLContractCreatStopProfitOrStopLossOrder> {
    // Both samples are the default order, so the two calls check the same keys for this type.
    static Swap::SLContractCreatStopProfitOrStopLossOrder full() { return {}; }
    static Swap::SLContractCreatStopProfitOrStopLossOrder bare() { return {}; }
};
template <>
struct ShapeSample<Swap::EXContractQueryCurrentOrderList> {
    // needTrigger and isHistory are not set here, because they choose the path.
    // everyContractBuilder sets them for the remaining combinations.
    static Swap::EXContractQueryCurrentOrderList full() {
        Swap::EXContractQueryCurrentOrderList q;
        q.type = "1";
        q.isKline = "1";
        return q;
    }
    static Swap::EXContractQueryCurrentOrderList bare() { return {}; }
};
template <>
struct ShapeSample<Swap::EXSQueryTransactionRecordList> {
    static Swap::EXSQueryTransactionRecordList full() {
        Swap::EXSQueryTransactionRecordList q;
        q.type = "1";
        q.beginTime = "1";
        q.endTime = "2";
        return q;
    }
    static Swap::EXSQueryTransactionRecordList bare() { return {}; }
};

// One builder's two results, kept with the name its table row is looked up by.
struct ShapeProbe {
    std::string name;
    EXContractApiEndPoint full;
    EXContractApiEndPoint bare;
};

template <typename... Args>
ShapeProbe shapeProbe(std::string name, EXContractApiEndPoint (*builder)(Args...)) {
    // The argument types are deduced from the function pointer, and references and const are
    // stripped to find the sample. A builder taking a const std::string& and an optional integer
    // is thus called with "v1" and 7, then with "" and nullopt.
    return {std::move(name), builder(ShapeSample<std::remove_cvref_t<Args>>::full()...),
            builder(ShapeSample<std::remove_cvref_t<Args>>::bare()...)};
}

// The builder's identifier doubles as the row name, so the two have to be spelled alike.
#define CONTRACT_SHAPE(name) shapeProbe(#name, &EXContractApiEndPoint::name)

// A new builder has to be added to this list by hand. The test below finds a forgotten one through
// its table row, and the expected count there has to grow with the list.
std::vector<ShapeProbe> everyContractBuilder() {
    std::vector<ShapeProbe> probes = {
        CONTRACT_SHAPE(leverMagrinInfo),
        CONTRACT_SHAPE(publicMarketInfo),
        CONTRACT_SHAPE(getLadderInfo),
        CONTRACT_SHAPE(createContractAccount),
        CONTRACT_SHAPE(getUserConfig),
        CONTRACT_SHAPE(changeMarginMode),
        CONTRACT_SHAPE(editLeverage),
        CONTRACT_SHAPE(editUserConfig),
        CONTRACT_SHAPE(getUserPositionOrAsset_new),
        CONTRACT_SHAPE(getUserPositionOrAsset),
        CONTRACT_SHAPE(getUserHistoryPosition),
        CONTRACT_SHAPE(changePositionMargin),
        CONTRACT_SHAPE(creatOrder),
        CONTRACT_SHAPE(cancelOrder),
        CONTRACT_SHAPE(cancelAllOrders),
        CONTRACT_SHAPE(creatOrderForStopProfitOrStopLoss),
        CONTRACT_SHAPE(revokeOrderForStopProfitOrStopLoss),
        CONTRACT_SHAPE(speedCloseOrder),
        CONTRACT_SHAPE(closeAllOrder),
        CONTRACT_SHAPE(currentOrderList),
        CONTRACT_SHAPE(queryProfitAndLossList),
        CONTRACT_SHAPE(queryTradeDetailList),
        CONTRACT_SHAPE(getTransactionRecordList),
        CONTRACT_SHAPE(depthChart),
        CONTRACT_SHAPE(transfer),
        CONTRACT_SHAPE(transferList),
        CONTRACT_SHAPE(riskBalanceList),
        CONTRACT_SHAPE(fundingRateList),
        CONTRACT_SHAPE(get_risk_account),
        CONTRACT_SHAPE(contract_optional_set),
        CONTRACT_SHAPE(publicInfo),
        CONTRACT_SHAPE(price_list),
        CONTRACT_SHAPE(receiveCoupon),
        CONTRACT_SHAPE(symbol_rate_list),
        CONTRACT_SHAPE(contract_optional_list),
    };
    // The order lists' other three paths.
    for (auto [trigger, history] : {std::pair{false, true}, {true, false}, {true, true}}) {
        auto full = ShapeSample<Swap::EXContractQueryCurrentOrderList>::full();
        auto bare = ShapeSample<Swap::EXContractQueryCurrentOrderList>::bare();
        full.needTrigger = bare.needTrigger = trigger;
        full.isHistory = bare.isHistory = history;
        // The name repeats on purpose: these three probes add paths but no new name, so 38 probes
        // give 35 names.
        probes.push_back({"currentOrderList", EXContractApiEndPoint::currentOrderList(full),
                          EXContractApiEndPoint::currentOrderList(bare)});
    }
    return probes;
}

// Finds the row by name and path together, since one name can have several rows, as
// currentOrderList does. If none fits, the assertion leaves only this function and the remaining
// probes are still checked.
void checkContractCall(const std::string& name, const EXContractApiEndPoint& call, const char* how) {
    SCOPED_TRACE(name + " " + how);
    const Keelbase::ApiRow* row = nullptr;
    for (const auto* r : ApiTable::rowsOf("EXContractApiEndPoint", name))
        if (r->path == call.path()) row = r;
    ASSERT_NE(row, nullptr) << "no row with the path \"" << call.path() << "\"";
    EXPECT_EQ(call.caseName(), name);
    EXPECT_STREQ(call.method(), "POST");
    EXPECT_EQ(row->method, Keelbase::ApiMethod::Post);
    EXPECT_EQ(call.host(), ApiHost::ContractSdk);
    EXPECT_EQ(row->host, ApiHost::ContractSdk);
    apitest::expectKeysOfRow(*row, call.parameters());
}

// First every call is held against its row, then every row of this set against the calls. The
// first part alone would miss a row that nothing builds.
TEST(EXContractApiEndPointShape, EveryBuilderSendsWhatItsRowDeclares) {
    std::set<std::string> built;
    std::set<std::string> paths;
    for (const auto& probe : everyContractBuilder()) {
        checkContractCall(probe.name, probe.full, "with every value");
        checkContractCall(probe.name, probe.bare, "with no optional value");
        // A set, so the repeated currentOrderList counts once.
        built.insert(probe.name);
        paths.insert(probe.full.path());
    }
    for (const auto& row : ApiTable::rows()) {
        if (row.set != "EXContractApiEndPoint") continue;
        EXPECT_TRUE(built.contains(row.name)) << row.name << " has no builder";
        EXPECT_TRUE(paths.contains(row.path)) << row.path << " is built by nothing";
    }
    EXPECT_EQ(built.size(), 35u);
}

// Every order the form composes carries the leverage it shows, and is one the
// declared table takes as it stands.
TEST(EXContractApiEndPointShape, TheOrderFormAlwaysSendsItsLeverage) {
    using Swap::BTContractOrderCategory;
    using Swap::BTContractOrderWay;
    // Each order has a different leverage, so a fixed value or a default in the request could not
    // pass for all of them. The sides and categories vary along with it.
    const struct {
        BTContractOrderCategory category;
        BTContractOrderWay side;
        const char* leverage;
    } orders[] = {
        {BTContractOrderCategory::normal, BTContractOrderWay::buy_OpenLong, "20"},
        {BTContractOrderCategory::market, BTContractOrderWay::sell_OpenShort, "5"},
        {BTContractOrderCategory::plan, BTContractOrderWay::buy_OpenLong, "100"},
        {BTContractOrderCategory::planMarket, BTContractOrderWay::sell_CloseLong, "3"},
        {BTContractOrderCategory::IOC, BTContractOrderWay::buy_CloseShort, "10"},
        {BTContractOrderCategory::FOK, BTContractOrderWay::buy_OpenLong, "2"},
        {BTContractOrderCategory::postOnly, BTContractOrderWay::sell_OpenShort, "1"},
    };
    for (const auto& o : orders) {
        SCOPED_TRACE(o.leverage);
        Swap::EXContractOrderModel model;
        model.instrument_id = 1;
        model.leverage = o.leverage;
        model.category = o.category;
        model.side = o.side;
        // All prices are filled for every category, market orders included, so it is up to
        // generateOrderBy which of them end up in the request.
        model.px = "26000";
        model.exec_px = "26000";
        model.triggerPrice = "25000";
        model.qty = "1";
        const auto endpoint = EXContractApiEndPoint::creatOrder(Swap::EXContractOrderRequests::generateOrderBy(model));
        const auto* leverage = endpoint.parameters().find("leverageLevel");
        ASSERT_TRUE(leverage);
        // The leverage has to be sent as text. A number would fail here before the values are
        // compared.
        ASSERT_TRUE(leverage->string());
        EXPECT_EQ(*leverage->string(), o.leverage);
        std::vector<Keelbase::ApiSentParam> sent;
        for (const auto& [key, value] : endpoint.parameters()) sent.push_back({key, apitest::formOf(value)});
        // The parameters are reduced to key and form and put to the table as a request. No refusal
        // means it accepts them as they are, with nothing missing or of the wrong form.
        EXPECT_EQ(ApiTable::refusal({ApiHost::ContractSdk}, "POST", endpoint.path(), sent), std::nullopt);
    }
}

}  // namespace
