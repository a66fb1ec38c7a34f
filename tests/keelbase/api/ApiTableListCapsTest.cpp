// Every endpoint of the API table asked of the local exchange as the demo
// account: a reply that carries a list must have a cap (the page its request
// asks for, or the table's bound for its path), and the request core's read
// of the reply keeps that cap however long the exchange makes its lists.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <set>
#include <string>

#include "exchange-sim/ApiTableProbe.hpp"
#include "exchange-sim/Exchange.hpp"
#include "keelbase/api/ApiTable.hpp"
#include "keelbase/net/ReplyRows.hpp"
#include "platform/foundation/Json.hpp"

namespace {

namespace xjson = boost::json;
using Keelbase::ApiRow;
using Keelbase::ApiTable;
using Keelbase::ReplyRowCap;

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

// The longest list of the value against its bound.
void expectWithin(const xjson::value& value, const ReplyRowCap& cap, bool outer, const std::string& where) {
    if (const auto* rows = value.if_array()) {
        const std::size_t bound = outer && cap.page ? cap.page : cap.rows;
        if (bound) {
            EXPECT_LE(rows->size(), bound) << where;
        }
        for (const auto& row : *rows) expectWithin(row, cap, false, where + "[]");
        return;
    }
    const auto* object = value.if_object();
    if (!object) return;
    if (cap.rows && ExchangeSim::rowsByKey(*object)) {
        EXPECT_LE(object->size(), cap.rows) << where;
    }
    for (const auto& member : *object)
        expectWithin(member.value(), cap, outer, where + "." + std::string(member.key()));
}

platform::Value platformValue(const xjson::value& value) {
    return *platform::json::parse(xjson::serialize(value));
}

class ApiTableLists : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(exchange.start()); }

    ExchangeSim::Exchange exchange{{.seed = 5}};
};

TEST_F(ApiTableLists, EveryReplyThatCarriesAListIsCutToItsRequestsPageOrItsPathsBound) {
    ExchangeSim::ApiTableProbe probe(exchange);
    ASSERT_FALSE(probe.token().empty());
    std::set<std::string> unread;
    std::size_t lists = 0;
    for (const auto& row : ApiTable::rows()) {
        if (!ExchangeSim::ApiTableProbe::answersAnEnvelope(row)) continue;
        SCOPED_TRACE(nameOf(row) + " " + row.path);
        auto reply = probe.ask(row);
        const auto* envelope = reply.if_object();
        const auto* code = envelope ? envelope->if_contains("code") : nullptr;
        if (!code || *code != "0") {
            unread.insert(nameOf(row));
            continue;
        }
        const auto* data = envelope->if_contains("data");
        if (!data || !ExchangeSim::carriesList(*data)) continue;
        ++lists;
        Keelbase::ApiRequest request;
        request.url = "https://api.example.test/appapi/" + row.path;
        request.params = *platformValue(ExchangeSim::ApiTableProbe::params(row)).object();
        const ReplyRowCap cap = Keelbase::replyRowCap(request);
        ASSERT_TRUE(cap.page || cap.rows) << "a reply with a list and no cap";

        // However long the exchange makes each list, the read keeps the cap:
        // the cap's kinds, at a few rows, over the reply as the exchange shapes it.
        const ReplyRowCap few{cap.page ? 3u : 0u, cap.rows ? 3u : 0u};
        ExchangeSim::growLists(reply.as_object()["data"], few.rows > 0, 6);
        Keelbase::ApiReply wire;
        wire.body = xjson::serialize(reply);
        Keelbase::decodeReply(wire, few);
        ASSERT_TRUE(wire.json);
        expectWithin(xjson::parse(platform::json::serialize(*wire.json)).at("data"), few, true, "data");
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
