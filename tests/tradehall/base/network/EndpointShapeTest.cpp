#include <map>
#include <set>

#include <gtest/gtest.h>

#include "keelbase/api/ApiTable.hpp"
#include "tests/support/ApiRowExpect.hpp"
#include "tests/tradehall/base/network/EndpointProbe.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/ContractAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXDomainSpeedTestEndPoint.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/Web3APIEndpoint.hpp"
#include "tradehall/redpacket/RedPacketAPIEndPoint.hpp"

using namespace Tradehall;
using Keelbase::ApiHost;
using Keelbase::ApiTable;

namespace {

#define SHAPE_PROBE(Set, name) endpoint_probe::probe(#Set, #name, &Set::name)

// Every builder of the application's endpoint sets.
std::vector<endpoint_probe::Probe> everyBuilder() {
    return {
        SHAPE_PROBE(AppAPIEndPoint, loginOne),
        SHAPE_PROBE(AppAPIEndPoint, loginTwo),
        SHAPE_PROBE(AppAPIEndPoint, quickLogin),
        SHAPE_PROBE(AppAPIEndPoint, handLogin),
        SHAPE_PROBE(AppAPIEndPoint, handOpen),
        SHAPE_PROBE(AppAPIEndPoint, getsmsValidCode),
        SHAPE_PROBE(AppAPIEndPoint, getemailVallidCode),
        SHAPE_PROBE(AppAPIEndPoint, registGetsmsValidCode),
        SHAPE_PROBE(AppAPIEndPoint, registGetemailVallidCode),
        SHAPE_PROBE(AppAPIEndPoint, registerOne),
        SHAPE_PROBE(AppAPIEndPoint, registerTwo),
        SHAPE_PROBE(AppAPIEndPoint, registerThree),
        SHAPE_PROBE(AppAPIEndPoint, forgetPwOne),
        SHAPE_PROBE(AppAPIEndPoint, forgetPwTwo),
        SHAPE_PROBE(AppAPIEndPoint, forgetPwThree),
        SHAPE_PROBE(AppAPIEndPoint, forgetPwFour),
        SHAPE_PROBE(AppAPIEndPoint, userResetPasswordStepOne),
        SHAPE_PROBE(AppAPIEndPoint, userResetPasswordStepTwo),
        SHAPE_PROBE(AppAPIEndPoint, userResetPasswordStepThree),
        SHAPE_PROBE(AppAPIEndPoint, userUpdatePhoneOrEmail),
        SHAPE_PROBE(AppAPIEndPoint, logOut),
        SHAPE_PROBE(AppAPIEndPoint, getRegisterInfo),
        SHAPE_PROBE(AppAPIEndPoint, limit_ip_login),
        SHAPE_PROBE(AppAPIEndPoint, checkVisitStatus),
        SHAPE_PROBE(AppAPIEndPoint, getIpByCode),
        SHAPE_PROBE(AppAPIEndPoint, confirmPCLogin),
        SHAPE_PROBE(AppAPIEndPoint, changepassword),
        SHAPE_PROBE(AppAPIEndPoint, openGoogle),
        SHAPE_PROBE(AppAPIEndPoint, closeGoogle),
        SHAPE_PROBE(AppAPIEndPoint, closeMoblie),
        SHAPE_PROBE(AppAPIEndPoint, bindEmail),
        SHAPE_PROBE(AppAPIEndPoint, updateEmail),
        SHAPE_PROBE(AppAPIEndPoint, bindPhone),
        SHAPE_PROBE(AppAPIEndPoint, updatePhone),
        SHAPE_PROBE(AppAPIEndPoint, openGesture),
        SHAPE_PROBE(AppAPIEndPoint, closeGesture),
        SHAPE_PROBE(AppAPIEndPoint, openQuick),
        SHAPE_PROBE(AppAPIEndPoint, getGoogle),
        SHAPE_PROBE(AppAPIEndPoint, openMoblieValidation),
        SHAPE_PROBE(AppAPIEndPoint, updatePcTradeFeeStatus),
        SHAPE_PROBE(AppAPIEndPoint, securityAuthCheck),
        SHAPE_PROBE(AppAPIEndPoint, securityFaceToken),
        SHAPE_PROBE(AppAPIEndPoint, securityAuthInfo),
        SHAPE_PROBE(AppAPIEndPoint, deleteAccount),
        SHAPE_PROBE(AppAPIEndPoint, cancellationVerification),
        SHAPE_PROBE(AppAPIEndPoint, getDeleteAccountStatus),
        SHAPE_PROBE(AppAPIEndPoint, userInfo),
        SHAPE_PROBE(AppAPIEndPoint, updateNickname),
        SHAPE_PROBE(AppAPIEndPoint, getAppMail),
        SHAPE_PROBE(AppAPIEndPoint, getmessageType),
        SHAPE_PROBE(AppAPIEndPoint, messageUpdateStatus),
        SHAPE_PROBE(AppAPIEndPoint, getNoReadMessageCount),
        SHAPE_PROBE(AppAPIEndPoint, getNotice),
        SHAPE_PROBE(AppAPIEndPoint, createProblem),
        SHAPE_PROBE(AppAPIEndPoint, getHelp),
        SHAPE_PROBE(AppAPIEndPoint, getAbout),
        SHAPE_PROBE(AppAPIEndPoint, getUpdateVersion),
        SHAPE_PROBE(AppAPIEndPoint, saveAppPushDeveice),
        SHAPE_PROBE(AppAPIEndPoint, saveAppPushUser),
        SHAPE_PROBE(AppAPIEndPoint, userPushSwitch),
        SHAPE_PROBE(AppAPIEndPoint, networkUpload),
        SHAPE_PROBE(AppAPIEndPoint, saveInterfaceData),
        SHAPE_PROBE(AppAPIEndPoint, getKycRightInfo),
        SHAPE_PROBE(AppAPIEndPoint, authRealname),
        SHAPE_PROBE(AppAPIEndPoint, getkycList),
        SHAPE_PROBE(AppAPIEndPoint, getKycAuthCurrentLevel),
        SHAPE_PROBE(AppAPIEndPoint, kycGetToken),
        SHAPE_PROBE(AppAPIEndPoint, kycGetWriting),
        SHAPE_PROBE(AppAPIEndPoint, kycConfig),
        SHAPE_PROBE(AppAPIEndPoint, publicInfo),
        SHAPE_PROBE(AppAPIEndPoint, publicInfoMarket),
        SHAPE_PROBE(AppAPIEndPoint, headerSymbol),
        SHAPE_PROBE(AppAPIEndPoint, commonPublic),
        SHAPE_PROBE(AppAPIEndPoint, getHome),
        SHAPE_PROBE(AppAPIEndPoint, appHomeAd),
        SHAPE_PROBE(AppAPIEndPoint, commonHotCoin),
        SHAPE_PROBE(AppAPIEndPoint, appRecommendCoin),
        SHAPE_PROBE(AppAPIEndPoint, recommendSearchSymbol),
        SHAPE_PROBE(AppAPIEndPoint, publicRate),
        SHAPE_PROBE(AppAPIEndPoint, getRateDiscout),
        SHAPE_PROBE(AppAPIEndPoint, coinIntroduce),
        SHAPE_PROBE(AppAPIEndPoint, depthChart),
        SHAPE_PROBE(AppAPIEndPoint, tradeListV4),
        SHAPE_PROBE(AppAPIEndPoint, listSymbal),
        SHAPE_PROBE(AppAPIEndPoint, update_symbol),
        SHAPE_PROBE(AppAPIEndPoint, updateAllSymbol),
        SHAPE_PROBE(AppAPIEndPoint, getInvitationImgs),
        SHAPE_PROBE(AppAPIEndPoint, tradeLimitInfo),
        SHAPE_PROBE(AppAPIEndPoint, createOrder),
        SHAPE_PROBE(AppAPIEndPoint, cancelOrder),
        SHAPE_PROBE(AppAPIEndPoint, getNewEntrustList),
        SHAPE_PROBE(AppAPIEndPoint, getHistoryEntrustList),
        SHAPE_PROBE(AppAPIEndPoint, getTradeListByOrder),
        SHAPE_PROBE(AppAPIEndPoint, create_overcharge_onekey),
        SHAPE_PROBE(AppAPIEndPoint, getCost),
        SHAPE_PROBE(AppAPIEndPoint, accountBalance),
        SHAPE_PROBE(AppAPIEndPoint, totalAccountBalance),
        SHAPE_PROBE(AppAPIEndPoint, totalAccountBalanceV5),
        SHAPE_PROBE(AppAPIEndPoint, totalAccountBalanceInduceFeatures),
        SHAPE_PROBE(AppAPIEndPoint, financeAccountList),
        SHAPE_PROBE(AppAPIEndPoint, transferScene),
        SHAPE_PROBE(AppAPIEndPoint, getChargeAddress),
        SHAPE_PROBE(AppAPIEndPoint, transferList),
        SHAPE_PROBE(AppAPIEndPoint, addressList),
        SHAPE_PROBE(AppAPIEndPoint, addWithdrawAddress),
        SHAPE_PROBE(AppAPIEndPoint, validateWithDrawAddr),
        SHAPE_PROBE(AppAPIEndPoint, doWithDraw),
        SHAPE_PROBE(AppAPIEndPoint, cancelWithDraw),
        SHAPE_PROBE(AppAPIEndPoint, deleteWithDrawAddr),
        SHAPE_PROBE(AppAPIEndPoint, financeOtcTransfer),
        SHAPE_PROBE(AppAPIEndPoint, swapTransfer),
        SHAPE_PROBE(AppAPIEndPoint, coinToFuturesTransfer),
        SHAPE_PROBE(AppAPIEndPoint, validateWithInternalTransfer),
        SHAPE_PROBE(AppAPIEndPoint, doWithInternalTransfer),
        SHAPE_PROBE(AppAPIEndPoint, b2cBalance),
        SHAPE_PROBE(AppAPIEndPoint, getUserBankList),
        SHAPE_PROBE(AppAPIEndPoint, getFiatWithdrawList),
        SHAPE_PROBE(AppAPIEndPoint, getFiatDepoistList),
        SHAPE_PROBE(AppAPIEndPoint, fiatDeposit),
        SHAPE_PROBE(AppAPIEndPoint, getAllBank),
        SHAPE_PROBE(AppAPIEndPoint, getUserBank),
        SHAPE_PROBE(AppAPIEndPoint, fiatWithdraw),
        SHAPE_PROBE(AppAPIEndPoint, getCompanyBankInfo),
        SHAPE_PROBE(AppAPIEndPoint, addUserBank),
        SHAPE_PROBE(AppAPIEndPoint, editUserBank),
        SHAPE_PROBE(AppAPIEndPoint, deleteUserBank),
        SHAPE_PROBE(AppAPIEndPoint, depositCancelWithDraw),
        SHAPE_PROBE(AppAPIEndPoint, withdrawCancelWithDraw),
        SHAPE_PROBE(AppAPIEndPoint, leverageBalance),
        SHAPE_PROBE(AppAPIEndPoint, getLeverBalance),
        SHAPE_PROBE(AppAPIEndPoint, leverFinanceSymbolInfo),
        SHAPE_PROBE(AppAPIEndPoint, leverFinanceBorrow),
        SHAPE_PROBE(AppAPIEndPoint, leverFinanceReturn),
        SHAPE_PROBE(AppAPIEndPoint, leverReturnInfo),
        SHAPE_PROBE(AppAPIEndPoint, leverBorrowHistory),
        SHAPE_PROBE(AppAPIEndPoint, leverCurrentBorrow),
        SHAPE_PROBE(AppAPIEndPoint, leverTransferRecord),
        SHAPE_PROBE(AppAPIEndPoint, leverFinanceTransfer),
        SHAPE_PROBE(AppAPIEndPoint, creatLeverOrder),
        SHAPE_PROBE(AppAPIEndPoint, cancelLeverOrder),
        SHAPE_PROBE(AppAPIEndPoint, getLeverOrderCurrent),
        SHAPE_PROBE(AppAPIEndPoint, getLeverOrderHistory),
        SHAPE_PROBE(AppAPIEndPoint, getEntrustHistorySearch),
        SHAPE_PROBE(AppAPIEndPoint, getLeverTradeListByOrder),
        SHAPE_PROBE(AppAPIEndPoint, otcOrderHistory),
        SHAPE_PROBE(AppAPIEndPoint, credit_card_payList),
        SHAPE_PROBE(AppAPIEndPoint, pay_submit),
        SHAPE_PROBE(AppAPIEndPoint, get_paycard_rate_list),
        SHAPE_PROBE(AppAPIEndPoint, get_paycard_num),
        SHAPE_PROBE(AppAPIEndPoint, get_third_support_fiat),
        SHAPE_PROBE(AppAPIEndPoint, etfNetValue),
        SHAPE_PROBE(AppAPIEndPoint, etfActRecord),
        SHAPE_PROBE(AppAPIEndPoint, etfFaqInfo),
        SHAPE_PROBE(AppAPIEndPoint, checkEtfTrade),
        SHAPE_PROBE(AppAPIEndPoint, readStatusEtfWarn),
        SHAPE_PROBE(AppAPIEndPoint, contract_agent_role),
        SHAPE_PROBE(AppAPIEndPoint, inviteConfig),
        SHAPE_PROBE(AppAPIEndPoint, contract_AgentInfo),
        SHAPE_PROBE(AppAPIEndPoint, contract_newAgentInfo),
        SHAPE_PROBE(AppAPIEndPoint, coAgentIndex),
        SHAPE_PROBE(AppAPIEndPoint, invitationPageData),
        SHAPE_PROBE(AppAPIEndPoint, spotAgentIndex),
        SHAPE_PROBE(AppAPIEndPoint, myInvitationRewards),
        SHAPE_PROBE(AppAPIEndPoint, myInvitationPersons),
        SHAPE_PROBE(AppAPIEndPoint, follow_set),
        SHAPE_PROBE(AppAPIEndPoint, follow_stop),
        SHAPE_PROBE(AppAPIEndPoint, followliveInfo),
        SHAPE_PROBE(AppAPIEndPoint, gameOpenUrl),
        SHAPE_PROBE(AppAPIEndPoint, gameInfo),
        SHAPE_PROBE(AppAPIEndPoint, quantCalBaseAmount),
        SHAPE_PROBE(AppAPIEndPoint, quantGetAIStrategyInfo),
        SHAPE_PROBE(AppAPIEndPoint, quantSaveStrategy),
        SHAPE_PROBE(AppAPIEndPoint, quantGetStrategyList),
        SHAPE_PROBE(AppAPIEndPoint, quantStopStrategy),
        SHAPE_PROBE(AppAPIEndPoint, quantGetOrderingGridList),
        SHAPE_PROBE(AppAPIEndPoint, quantGetFinishGridList),
        SHAPE_PROBE(AppAPIEndPoint, freeStaking_index),
        SHAPE_PROBE(AppAPIEndPoint, freeStaking_projectlist),
        SHAPE_PROBE(AppAPIEndPoint, freeStaking_projectInfo),
        SHAPE_PROBE(AppAPIEndPoint, freeStaking_myPos),
        SHAPE_PROBE(AppAPIEndPoint, freeStaking_incrementapply),
        SHAPE_PROBE(OTCAPIEndPoint, otcSearch),
        SHAPE_PROBE(OTCAPIEndPoint, otcWantedSave),
        SHAPE_PROBE(OTCAPIEndPoint, otcCloseWanted),
        SHAPE_PROBE(OTCAPIEndPoint, otcWantedDetail),
        SHAPE_PROBE(OTCAPIEndPoint, wantedDetailCheck),
        SHAPE_PROBE(OTCAPIEndPoint, validateAdvert),
        SHAPE_PROBE(OTCAPIEndPoint, considerPrice),
        SHAPE_PROBE(OTCAPIEndPoint, publicInfo),
        SHAPE_PROBE(OTCAPIEndPoint, otcBuyOrderSave),
        SHAPE_PROBE(OTCAPIEndPoint, otcSellOrderSave),
        SHAPE_PROBE(OTCAPIEndPoint, otcOrderDetail),
        SHAPE_PROBE(OTCAPIEndPoint, otcConfirmOrder),
        SHAPE_PROBE(OTCAPIEndPoint, orderPayed),
        SHAPE_PROBE(OTCAPIEndPoint, orderCancel),
        SHAPE_PROBE(OTCAPIEndPoint, orderPaidCancel),
        SHAPE_PROBE(OTCAPIEndPoint, otcComplainOrder),
        SHAPE_PROBE(OTCAPIEndPoint, otcComplainCancel),
        SHAPE_PROBE(OTCAPIEndPoint, paymentFind),
        SHAPE_PROBE(OTCAPIEndPoint, otcPaymentAdd),
        SHAPE_PROBE(OTCAPIEndPoint, otcPaymentActive),
        SHAPE_PROBE(OTCAPIEndPoint, otcPaymentUpdate),
        SHAPE_PROBE(OTCAPIEndPoint, otcPaymentDelete),
        SHAPE_PROBE(OTCAPIEndPoint, personHomePage),
        SHAPE_PROBE(OTCAPIEndPoint, personAds),
        SHAPE_PROBE(OTCAPIEndPoint, getPersonAds),
        SHAPE_PROBE(OTCAPIEndPoint, personRelationship),
        SHAPE_PROBE(OTCAPIEndPoint, userContacts),
        SHAPE_PROBE(OTCAPIEndPoint, userContactsRemove),
        SHAPE_PROBE(OTCAPIEndPoint, otcchangepw),
        SHAPE_PROBE(ContractAPIEndPoint, orderList),
        SHAPE_PROBE(ContractAPIEndPoint, changeLevel),
        SHAPE_PROBE(ContractAPIEndPoint, capitalTransfer),
        SHAPE_PROBE(ContractAPIEndPoint, businessTxList),
        SHAPE_PROBE(ContractAPIEndPoint, getOrderList),
        SHAPE_PROBE(ContractAPIEndPoint, cancelOrder),
        SHAPE_PROBE(ContractAPIEndPoint, getHistoryList),
        SHAPE_PROBE(ContractAPIEndPoint, takeOrder),
        SHAPE_PROBE(ContractAPIEndPoint, initTakeOrder),
        SHAPE_PROBE(ContractAPIEndPoint, tagPrice),
        SHAPE_PROBE(ContractAPIEndPoint, userPosition),
        SHAPE_PROBE(ContractAPIEndPoint, liquidationRate),
        SHAPE_PROBE(ContractAPIEndPoint, transferMargin),
        SHAPE_PROBE(ContractAPIEndPoint, swapTransfer),
        SHAPE_PROBE(ContractAPIEndPoint, contractPublicInfo),
        SHAPE_PROBE(ContractAPIEndPoint, holdContractList),
        SHAPE_PROBE(ContractAPIEndPoint, accountBalance),
        SHAPE_PROBE(ContractAPIEndPoint, contractAccountList),
        SHAPE_PROBE(RedPacketAPIEndPoint, createRedpacket),
        SHAPE_PROBE(RedPacketAPIEndPoint, grantRecordInfo),
        SHAPE_PROBE(RedPacketAPIEndPoint, grantRecordList),
        SHAPE_PROBE(RedPacketAPIEndPoint, receiveRecordList),
        SHAPE_PROBE(RedPacketAPIEndPoint, redPacketInfo),
        SHAPE_PROBE(RedPacketAPIEndPoint, toPayUrl),
        SHAPE_PROBE(RedPacketAPIEndPoint, newVersionToPay),
        SHAPE_PROBE(RedPacketAPIEndPoint, index),
        SHAPE_PROBE(RedPacketAPIEndPoint, grantRecord),
        SHAPE_PROBE(RedPacketAPIEndPoint, receiveRecord),
        SHAPE_PROBE(EXTaskCenterApiEndpoint, taskHome),
        SHAPE_PROBE(EXTaskCenterApiEndpoint, taskList),
        SHAPE_PROBE(EXTaskCenterApiEndpoint, collectTaskRewards),
        SHAPE_PROBE(EXTaskCenterApiEndpoint, overviewOfUserRewards),
        SHAPE_PROBE(EXTaskCenterApiEndpoint, userRewardRecords),
        SHAPE_PROBE(EXTaskCenterApiEndpoint, userRewardUnWithdraw),
        SHAPE_PROBE(EXTaskCenterApiEndpoint, userWithdrawRecords),
        SHAPE_PROBE(EXTaskCenterApiEndpoint, signDaily),
        SHAPE_PROBE(EXTaskCenterApiEndpoint, unCollectTask),
        SHAPE_PROBE(EXTaskCenterApiEndpoint, rewardCenter),
        SHAPE_PROBE(EXTaskCenterApiEndpoint, withdrawInfo),
        SHAPE_PROBE(EXTaskCenterApiEndpoint, doWithdraw),
        SHAPE_PROBE(Web3APIEndpoint, wallet_register),
        SHAPE_PROBE(Web3APIEndpoint, wallet_login_step_one),
        SHAPE_PROBE(Web3APIEndpoint, wallet_login_step_two),
        SHAPE_PROBE(Web3APIEndpoint, wallet_bind),
        SHAPE_PROBE(Web3APIEndpoint, wallet_unbind),
        SHAPE_PROBE(Web3APIEndpoint, wallet_nonce),
        SHAPE_PROBE(Web3APIEndpoint, wallet_login_protection_open),
        SHAPE_PROBE(Web3APIEndpoint, wallet_login_protection_close),
        SHAPE_PROBE(Web3APIEndpoint, wallet_bind_list),
    };
}

class EndpointShape : public ::testing::Test {
protected:
    void SetUp() override {
        auto doctor = EXNetworkDoctor::shared();
        doctor->appApihost = "https://app.example/";
        doctor->otcApi = "https://otc.example/";
        doctor->contractApiV2 = "https://contract.example/";
        doctor->redpackApi = "https://redpacket.example/";
    }
    static std::string addressOf(ApiHost host) {
        switch (host) {
            case ApiHost::App:
                return "https://app.example/";
            case ApiHost::Otc:
                return "https://otc.example/";
            case ApiHost::Contract:
                return "https://contract.example/";
            case ApiHost::RedPacket:
                return "https://redpacket.example/";
            default:
                return "";  // the case names its own address
        }
    }

    // One call of a builder held to its row: same path, method and host, no
    // key the row lacks, each in its declared form, and every required key.
    static void checkCall(const endpoint_probe::Probe& probe, const EndpointCase& call, const std::string& base,
                          const char* how) {
        SCOPED_TRACE(probe.set + "::" + probe.name + " " + how);
        const Keelbase::ApiRow* row = nullptr;
        for (const auto* r : ApiTable::rowsOf(probe.set, probe.name))
            if (r->path == call.path) row = r;
        ASSERT_NE(row, nullptr) << "no row with the path \"" << call.path << "\"";
        EXPECT_EQ(call.method == HTTPMethod::GET, row->method == Keelbase::ApiMethod::Get);
        EXPECT_EQ(call.host, row->host);
        EXPECT_EQ(base, addressOf(row->host));
        apitest::expectKeysOfRow(*row, call.params, !probe.passesCallerMap);
    }
};

TEST_F(EndpointShape, EveryBuilderSendsWhatItsRowDeclares) {
    const auto probes = everyBuilder();
    for (const auto& probe : probes) {
        checkCall(probe, probe.full, probe.fullBase, "with every value");
        checkCall(probe, probe.bare, probe.bareBase, "with no optional value");
    }
}

TEST_F(EndpointShape, EveryRowOfTheApplicationsSetsHasItsBuilder) {
    std::set<std::pair<std::string, std::string>> built;
    for (const auto& probe : everyBuilder()) built.insert({probe.set, probe.name});
    const std::set<std::string> sets = {"AppAPIEndPoint",       "OTCAPIEndPoint",          "ContractAPIEndPoint",
                                        "RedPacketAPIEndPoint", "EXTaskCenterApiEndpoint", "Web3APIEndpoint"};
    std::size_t rows = 0;
    for (const auto& row : ApiTable::rows()) {
        if (!sets.contains(row.set)) continue;
        ++rows;
        EXPECT_TRUE(built.contains({row.set, row.name})) << row.set << "::" << row.name << " has no builder";
    }
    EXPECT_EQ(built.size(), 259u);
    EXPECT_EQ(rows, 260u);  // the gesture lock's two paths are two rows
}

// The two branches the probe's values do not reach send keys of their rows.
TEST_F(EndpointShape, BranchesOfOneCaseStayWithinTheirRows) {
    EXAccountContext phone;
    phone.account = "13800000000";
    phone.countryCode = "+86";
    phone.token = "t";
    const std::vector<std::pair<std::string, EndpointCase>> cases = {
        {"userResetPasswordStepOne", AppAPIEndPoint::userResetPasswordStepOne(phone)},
        {"userResetPasswordStepTwo", AppAPIEndPoint::userResetPasswordStepTwo(phone, "1", "2", "3")},
    };
    for (const auto& [name, c] : cases) {
        SCOPED_TRACE(name);
        const auto* row = ApiTable::row("AppAPIEndPoint", name);
        ASSERT_NE(row, nullptr);
        for (const auto& [key, value] : c.params) EXPECT_NE(row->param(key), nullptr) << key;
    }
    OTCPaymentExtras none;
    const auto union_ = OTCAPIEndPoint::otcPaymentAdd("otc.payment.western.union", "n", "acc", none);
    EXPECT_TRUE(union_.params.find("remittanceInformation"));
    EXPECT_NE(ApiTable::row("OTCAPIEndPoint", "otcPaymentAdd")->param("remittanceInformation"), nullptr);
}

TEST_F(EndpointShape, TheLineProbeIsTheDeclaredHealthCheck) {
    const auto endpoint = EXDomainSpeedTestEndPoint::endpoint(EXDomainSpeedTestEndPoint::health("line.example"));
    ASSERT_TRUE(endpoint);
    const auto* row = ApiTable::row("EXDomainSpeedTestEndPoint", "health");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(endpoint->path, row->path);
    EXPECT_EQ(endpoint->method, HTTPMethod::GET);
    EXPECT_EQ(row->host, ApiHost::Line);
}

}  // namespace
