#pragma once

#include <string>
#include <vector>

#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// The invitation pages' pictures and rule page, from the agent home's request.
struct EXInvitationConfigModel : EXBaseModel {
    std::string bannerUrl;
    std::string faceToFaceUrl;
    std::string billOneUrl;
    std::string billTwoUrl;
    std::string activityDesc;
    std::string agentDesc;
    std::string coAgentDesc;
    std::string languageKey;

    static EXInvitationConfigModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXInvitationConfigModel, (EXBaseModel),
                      (bannerUrl, faceToFaceUrl, billOneUrl, billTwoUrl, activityDesc, agentDesc, coAgentDesc,
                       languageKey))

struct EXInvitationPageConfigModel : EXBaseModel {
    std::string coBrokerRuleUrl, exchangeBrokerRuleUrl, faceToFaceImg, headerIndexImg, invitationRuleUrl, langKey,
        posterOneImg, posterTwoImg;
};
BOOST_DESCRIBE_STRUCT(EXInvitationPageConfigModel, (EXBaseModel),
                      (coBrokerRuleUrl, exchangeBrokerRuleUrl, faceToFaceImg, headerIndexImg, invitationRuleUrl,
                       langKey, posterOneImg, posterTwoImg))

struct EXInvitationPageModel : EXBaseModel {
    std::string inviteUrl, invitationUserCount, inviteCode, invitationRewardUsdtSum, inviteQECode;
    EXInvitationPageConfigModel pageConfig;
};
BOOST_DESCRIBE_STRUCT(EXInvitationPageModel, (EXBaseModel),
                      (inviteUrl, invitationUserCount, inviteCode, invitationRewardUsdtSum, inviteQECode, pageConfig))

// The spot-referral figures.
struct EXInvitationSpotDataModel : EXBaseModel {
    std::string userCount, oneLevelScale, allBonusCoin, allBonusAmount, inviteNum, agent_data_query_url;

    // The first-level ratio at 2 decimals, zeros kept ("1" gives "1.00").
    std::string scaleOfDecimal() const;
    // The figures page: "" without a usable address, the address as it is
    // when it names http or https, else on https.
    std::string recordUrl() const;
};
BOOST_DESCRIBE_STRUCT(EXInvitationSpotDataModel, (EXBaseModel),
                      (userCount, oneLevelScale, allBonusCoin, allBonusAmount, inviteNum, agent_data_query_url))

// One invited user; times are seconds or milliseconds as text.
struct EXInvitationPerson : EXBaseModel {
    std::string levelZeroRegisterUid, registerTime, email, mobileNumber;
    // The phone number, or the e-mail without one.
    const std::string& accountName() const { return mobileNumber.empty() ? email : mobileNumber; }
};
BOOST_DESCRIBE_STRUCT(EXInvitationPerson, (EXBaseModel), (levelZeroRegisterUid, registerTime, email, mobileNumber))

struct EXInvitationPersonsModel : EXBaseModel {
    std::vector<EXInvitationPerson> invitationList;
    static EXInvitationPersonsModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXInvitationPersonsModel, (EXBaseModel), (invitationList))

// One reward paid for an invitee, converted to USDT.
struct EXInvitationRewardDetail : EXBaseModel {
    std::string conversionAmount, rewardUid, sendTime, userAccountNum;
};
BOOST_DESCRIBE_STRUCT(EXInvitationRewardDetail, (EXBaseModel), (conversionAmount, rewardUid, sendTime, userAccountNum))

struct EXInvitationRewardDetailsModel : EXBaseModel {
    std::vector<EXInvitationRewardDetail> rewardList;
    static EXInvitationRewardDetailsModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXInvitationRewardDetailsModel, (EXBaseModel), (rewardList))

}  // namespace Tradehall
