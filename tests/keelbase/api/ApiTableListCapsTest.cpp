// Every endpoint of the API table asked of the local exchange as the demo
// account: a reply that carries a list must have a cap (the page its request
// asks for, or the table's bound for its path), and the request core's read
// of the reply keeps that cap however long the exchange makes its lists.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <ctime>
#include <map>
#include <set>
#include <string>
#include <variant>

#include "exchange-sim/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/account/Accounts.hpp"
#include "exchange-sim/contract/ContractApi.hpp"
#include "keelbase/api/ApiTable.hpp"
#include "keelbase/net/ReplyRows.hpp"
#include "platform/foundation/Json.hpp"

namespace {

namespace xjson = boost::json;
using Keelbase::ApiForm;
using Keelbase::ApiHost;
using Keelbase::ApiRow;
using Keelbase::ApiTable;
using Keelbase::ReplyRowCap;
using platform::Value;

constexpr const char* kDemo = "demo@trovane.example";

// What a key is sent as: the values the screens send, so that the exchange
// answers with what it holds rather than a refusal.
const std::map<std::string, std::string, std::less<>> kTexts = {
    {"symbol", "btcusdt"},    {"coinSymbol", "USDT"}, {"coin", "USDT"},  {"payCoin", "CNY"},
    {"fiat", "USD"},          {"side", "BUY"},        {"adType", "buy"}, {"relationType", "BLACKLIST"},
    {"terminalType", "2"},    {"status", "1"},        {"page", "1"},     {"pageNum", "1"},
    {"pageSize", "20"},       {"pagesize", "20"},     {"limit", "20"},   {"configType", ""},
    {"contractId", "1"},      {"type", "1"},          {"uid", "1"},      {"baseSymbol", "CNY"},
    {"transactionType", "1"},
};
// Where one endpoint needs another value than the rest.
const std::map<std::pair<std::string, std::string>, std::string> kRowTexts = {
    {{"riskBalanceList", "symbol"}, "USDT"},
    {{"getAllBank", "symbol"}, "USD"},
    {{"getCompanyBankInfo", "symbol"}, "USD"},
};

// Rows the demo account cannot read a reply from here (a step that needs an
// earlier step, an action on something it does not hold, a refusal of the
// sample values) and that carry no list when they answer.
const std::set<std::string, std::less<>> kNoList = {
    // Login, registration, reset and wallet steps: a token or a code.
    "AppAPIEndPoint::loginOne",
    "AppAPIEndPoint::loginTwo",
    "AppAPIEndPoint::quickLogin",
    "AppAPIEndPoint::handLogin",
    "AppAPIEndPoint::getsmsValidCode",
    "AppAPIEndPoint::getemailVallidCode",
    "AppAPIEndPoint::registGetsmsValidCode",
    "AppAPIEndPoint::registGetemailVallidCode",
    "AppAPIEndPoint::registerOne",
    "AppAPIEndPoint::registerTwo",
    "AppAPIEndPoint::registerThree",
    "AppAPIEndPoint::forgetPwOne",
    "AppAPIEndPoint::forgetPwTwo",
    "AppAPIEndPoint::forgetPwThree",
    "AppAPIEndPoint::forgetPwFour",
    "AppAPIEndPoint::userResetPasswordStepOne",
    "AppAPIEndPoint::userResetPasswordStepTwo",
    "AppAPIEndPoint::userResetPasswordStepThree",
    "Web3APIEndpoint::wallet_register",
    "Web3APIEndpoint::wallet_login_step_one",
    "Web3APIEndpoint::wallet_login_step_two",
    "Web3APIEndpoint::wallet_bind",
    "Web3APIEndpoint::wallet_unbind",
    // Security and account changes: done or refused.
    "AppAPIEndPoint::handOpen",
    "AppAPIEndPoint::userUpdatePhoneOrEmail",
    "AppAPIEndPoint::changepassword",
    "AppAPIEndPoint::openGoogle",
    "AppAPIEndPoint::closeMoblie",
    "AppAPIEndPoint::bindEmail",
    "AppAPIEndPoint::updateEmail",
    "AppAPIEndPoint::bindPhone",
    "AppAPIEndPoint::updatePhone",
    "AppAPIEndPoint::openGesture",
    "AppAPIEndPoint::closeGesture",
    "AppAPIEndPoint::openMoblieValidation",
    "AppAPIEndPoint::securityAuthCheck",
    "AppAPIEndPoint::securityFaceToken",
    "AppAPIEndPoint::deleteAccount",
    "AppAPIEndPoint::authRealname",
    "AppAPIEndPoint::getIpByCode",
    "AppAPIEndPoint::confirmPCLogin",
    "AppAPIEndPoint::checkVisitStatus",
    "AppAPIEndPoint::openQuick",
    "AppAPIEndPoint::networkUpload",
    "AppAPIEndPoint::getRegisterInfo",
    "NetManager::cleanHandPwd",
    "OTCAPIEndPoint::otcchangepw",
    "EXImageUploader::uploadImg",
    "EXImageUploader::getImageToken",
    // Orders, transfers, withdrawals and loans: an id, or a refusal of the sample amount.
    "AppAPIEndPoint::cancelOrder",
    "AppAPIEndPoint::create_overcharge_onekey",
    "AppAPIEndPoint::addWithdrawAddress",
    "AppAPIEndPoint::validateWithDrawAddr",
    "AppAPIEndPoint::doWithDraw",
    "AppAPIEndPoint::cancelWithDraw",
    "AppAPIEndPoint::deleteWithDrawAddr",
    "AppAPIEndPoint::financeOtcTransfer",
    "AppAPIEndPoint::swapTransfer",
    "AppAPIEndPoint::coinToFuturesTransfer",
    "AppAPIEndPoint::validateWithInternalTransfer",
    "AppAPIEndPoint::doWithInternalTransfer",
    "AppAPIEndPoint::fiatDeposit",
    "AppAPIEndPoint::getUserBank",
    "AppAPIEndPoint::fiatWithdraw",
    "AppAPIEndPoint::addUserBank",
    "AppAPIEndPoint::editUserBank",
    "AppAPIEndPoint::deleteUserBank",
    "AppAPIEndPoint::depositCancelWithDraw",
    "AppAPIEndPoint::withdrawCancelWithDraw",
    "AppAPIEndPoint::leverFinanceBorrow",
    "AppAPIEndPoint::leverFinanceReturn",
    "AppAPIEndPoint::leverFinanceTransfer",
    "AppAPIEndPoint::cancelLeverOrder",
    "AppAPIEndPoint::pay_submit",
    "AppAPIEndPoint::get_paycard_num",
    "AppAPIEndPoint::totalAccountBalance",
    "AppAPIEndPoint::totalAccountBalanceV5",
    "ContractAPIEndPoint::swapTransfer",
    "ContractAPIEndPoint::changeLevel",
    "ContractAPIEndPoint::capitalTransfer",
    "ContractAPIEndPoint::cancelOrder",
    "ContractAPIEndPoint::takeOrder",
    "ContractAPIEndPoint::initTakeOrder",
    "ContractAPIEndPoint::tagPrice",
    "ContractAPIEndPoint::liquidationRate",
    "ContractAPIEndPoint::transferMargin",
    "EXContractApiEndPoint::changePositionMargin",
    "EXContractApiEndPoint::creatOrder",
    "EXContractApiEndPoint::creatOrderForStopProfitOrStopLoss",
    "EXContractApiEndPoint::speedCloseOrder",
    // Grid bots, staking, games, agents and ETF notes: one record or an action.
    "AppAPIEndPoint::quantCalBaseAmount",
    "AppAPIEndPoint::quantGetAIStrategyInfo",
    "AppAPIEndPoint::quantSaveStrategy",
    "AppAPIEndPoint::quantStopStrategy",
    "AppAPIEndPoint::freeStaking_projectInfo",
    "AppAPIEndPoint::freeStaking_incrementapply",
    "AppAPIEndPoint::gameOpenUrl",
    "AppAPIEndPoint::gameInfo",
    "AppAPIEndPoint::contract_agent_role",
    "AppAPIEndPoint::contract_AgentInfo",
    "AppAPIEndPoint::follow_set",
    "AppAPIEndPoint::follow_stop",
    "AppAPIEndPoint::etfFaqInfo",
    "AppAPIEndPoint::checkEtfTrade",
    "AppAPIEndPoint::readStatusEtfWarn",
    // OTC adverts, orders and payment methods: one of them, by its id.
    "OTCAPIEndPoint::otcWantedSave",
    "OTCAPIEndPoint::otcCloseWanted",
    "OTCAPIEndPoint::otcWantedDetail",
    "OTCAPIEndPoint::validateAdvert",
    "OTCAPIEndPoint::considerPrice",
    "OTCAPIEndPoint::otcBuyOrderSave",
    "OTCAPIEndPoint::otcSellOrderSave",
    "OTCAPIEndPoint::otcOrderDetail",
    "OTCAPIEndPoint::otcConfirmOrder",
    "OTCAPIEndPoint::orderPayed",
    "OTCAPIEndPoint::orderCancel",
    "OTCAPIEndPoint::orderPaidCancel",
    "OTCAPIEndPoint::otcComplainOrder",
    "OTCAPIEndPoint::otcComplainCancel",
    "OTCAPIEndPoint::otcPaymentActive",
    "OTCAPIEndPoint::otcPaymentUpdate",
    "OTCAPIEndPoint::otcPaymentDelete",
    // Red packets and the task centre: one packet or a count.
    "RedPacketAPIEndPoint::grantRecordInfo",
    "RedPacketAPIEndPoint::redPacketInfo",
    "RedPacketAPIEndPoint::newVersionToPay",
    "EXTaskCenterApiEndpoint::overviewOfUserRewards",
    "EXTaskCenterApiEndpoint::unCollectTask",
    // One value by its key, one notice, one report's reply.
    "NetManager::helpAddress",
    "NetManager::noticeDetail",
    "NetManager::replyCreate",
};

// A row whose every request names its page and its size.
bool asksForAPage(const ApiRow& row) {
    const auto required = [&](const char* key) {
        const auto* param = row.param(key);
        return param && param->required;
    };
    return (required("page") || required("pageNum")) &&
           (required("pageSize") || required("pagesize") || required("limit"));
}

std::string nameOf(const ApiRow& row) {
    return row.set + "::" + row.name;
}

xjson::value sampleOf(const ApiRow& row, const Keelbase::ApiParam& param) {
    if (param.form == ApiForm::Flag) return false;
    std::string text = "1";
    if (auto own = kRowTexts.find({row.name, param.key}); own != kRowTexts.end()) {
        text = own->second;
    } else if (auto known = kTexts.find(param.key); known != kTexts.end()) {
        text = known->second;
    }
    if (param.form == ApiForm::Number) return std::stoll(text.empty() ? "0" : text);
    return xjson::value(text);
}

// An object of at least two objects with the same keys: rows by key.
bool rowsByKey(const platform::ValueObject& object) {
    if (object.size() < 2) return false;
    const platform::ValueObject* first = object.begin()->second.object();
    if (!first || first->empty()) return false;
    for (const auto& [key, member] : object) {
        const auto* row = member.object();
        if (!row || row->size() != first->size()) return false;
        for (const auto& [field, value] : *first)
            if (!row->contains(field)) return false;
    }
    return true;
}

bool carriesList(const Value& value) {
    if (value.isArray()) return true;
    const auto* object = value.object();
    if (!object) return false;
    if (rowsByKey(*object)) return true;
    for (const auto& [key, member] : *object)
        if (carriesList(member)) return true;
    return false;
}

// Makes every list the cap bounds longer than its bound.
void grow(Value& value, const ReplyRowCap& cap, bool outer) {
    if (auto* rows = value.array()) {
        const std::size_t bound = outer && cap.page ? cap.page : cap.rows;
        if (!bound) return;
        const Value copy = rows->empty() ? Value(platform::ValueObject{{"id", Value("row")}}) : rows->back();
        while (rows->size() < bound + 3) rows->push_back(copy);
        return;
    }
    auto* object = value.object();
    if (!object) return;
    if (cap.rows && rowsByKey(*object)) {
        const Value copy = object->begin()->second;
        for (std::size_t i = object->size(); i < cap.rows + 3; ++i) object->set("grown" + std::to_string(i), copy);
        return;
    }
    for (auto& [key, member] : *object) grow(member, cap, outer);
}

// The longest list of the value against its bound.
void expectWithin(const Value& value, const ReplyRowCap& cap, bool outer, const std::string& where) {
    if (const auto* rows = value.array()) {
        const std::size_t bound = outer && cap.page ? cap.page : cap.rows;
        if (bound) EXPECT_LE(rows->size(), bound) << where;
        for (const auto& row : *rows) expectWithin(row, cap, false, where + "[]");
        return;
    }
    const auto* object = value.object();
    if (!object) return;
    if (cap.rows && rowsByKey(*object)) EXPECT_LE(object->size(), cap.rows) << where;
    for (const auto& [key, member] : *object) expectWithin(member, cap, outer, where + "." + key);
}

Value platformValue(const xjson::value& value) {
    return *platform::json::parse(xjson::serialize(value));
}

class ApiTableLists : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(exchange.start());
        logIn();
    }

    void logIn() {
        auto& accounts = exchange.accounts().model();
        auto step = accounts.startLogin(kDemo, "", "Demo2026pass", {});
        ASSERT_TRUE(std::holds_alternative<ExchangeSim::Accounts::Step>(step));
        token = std::get<ExchangeSim::Accounts::Step>(step).token;
        (void)accounts.sendStepCode(token, "", kDemo, false, true);
        ASSERT_TRUE(std::holds_alternative<ExchangeSim::Accounts::Session>(
            accounts.confirmLogin(token, "3", accounts.lastCode(kDemo))));
        exchange.contractApi().setValidToken(token);
    }

    // The row's request as the exchange takes it, and its reply envelope.
    xjson::value ask(const ApiRow& row, const xjson::object& params) {
        xjson::object signedParams = params;
        signedParams["time"] = std::to_string(std::time(nullptr));
        signedParams["sign"] = row.host == ApiHost::ContractSdk ? ExchangeSim::ContractApi::expectedSign(signedParams)
                                                                : ExchangeSim::ApiEndpoints::expectedSign(signedParams);
        ExchangeSim::Request request;
        request.method = row.method == Keelbase::ApiMethod::Get ? "GET" : "POST";
        request.path = "/" + ApiTable::normalisedPath(row.path);
        request.headers = {{"exchange-token", token}, {"Content-Type", "application/json"}};
        if (row.method == Keelbase::ApiMethod::Get) {
            for (const auto& [key, value] : signedParams) {
                request.query += (request.query.empty() ? "" : "&") + std::string(key) + "=" +
                                 (value.is_string() ? std::string(value.as_string()) : xjson::serialize(value));
            }
        } else {
            request.body = xjson::serialize(signedParams);
        }
        std::error_code error;
        auto reply = xjson::parse(exchange.server().router().route(request).body, error);
        return error ? xjson::value() : reply;
    }

    ExchangeSim::Exchange exchange{{.seed = 5}};
    std::string token;
};

TEST_F(ApiTableLists, EveryReplyThatCarriesAListIsCutToItsRequestsPageOrItsPathsBound) {
    std::set<std::string> unread;
    std::size_t lists = 0;
    for (const auto& row : ApiTable::rows()) {
        // Pages, probes and payment addresses answer no envelope.
        if (row.host == ApiHost::Web || row.host == ApiHost::Line || row.host == ApiHost::PayUrl) continue;
        SCOPED_TRACE(nameOf(row) + " " + row.path);
        xjson::object params;
        for (const auto& param : row.params)
            if (param.required) params[param.key] = sampleOf(row, param);
        auto reply = ask(row, params);
        // An action or a step may end the session; the rest are asked afresh.
        if (reply.is_object() && reply.as_object().contains("code") && reply.at("code") == "10002") {
            logIn();
            reply = ask(row, params);
        }
        const auto* envelope = reply.if_object();
        const auto* code = envelope ? envelope->if_contains("code") : nullptr;
        if (!code || *code != "0") {
            unread.insert(nameOf(row));
            continue;
        }
        Keelbase::ApiRequest request;
        request.url = "https://api.example.test/appapi/" + row.path;
        request.params = *platformValue(params).object();
        const ReplyRowCap cap = Keelbase::replyRowCap(request);
        const auto* data = envelope->if_contains("data");
        if (!data || !carriesList(platformValue(*data))) continue;
        ++lists;
        ASSERT_TRUE(cap.page || cap.rows) << "a reply with a list and no cap";

        // However long the exchange makes each list, the read keeps the cap:
        // the cap's kinds, at a few rows, over the reply as the exchange shapes it.
        const ReplyRowCap few{cap.page ? 3u : 0u, cap.rows ? 3u : 0u};
        Value grown = platformValue(reply);
        grow(*grown.object()->find("data"), few, true);
        Keelbase::ApiReply wire;
        wire.body = platform::json::serialize(grown);
        Keelbase::decodeReply(wire, few);
        ASSERT_TRUE(wire.json);
        expectWithin(*wire.json->find("data"), few, true, "data");
    }
    EXPECT_GT(lists, 60u) << "the demo account reads most lists";
    // What the sweep cannot read is capped, or known to carry no list.
    for (const auto& name : unread) {
        if (kNoList.contains(name)) continue;
        bool capped = false;
        for (const auto& row : ApiTable::rows())
            if (nameOf(row) == name) capped = row.maxRows > 0 || asksForAPage(row);
        EXPECT_TRUE(capped) << name << " was not read and has no cap";
    }
}

}  // namespace
