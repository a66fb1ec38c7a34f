#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Seam.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"
#include "tradehall/base/core/models/SuperEntity.hpp"

namespace Tradehall {

struct OtcCompanyInfoEntity : EXBaseModel {
    std::string status;
    std::string applyStatus;
    std::string applyComment;
    std::string otcCompanyMarginNum;
};
BOOST_DESCRIBE_STRUCT(OtcCompanyInfoEntity, (EXBaseModel), (status, applyStatus, applyComment, otcCompanyMarginNum))

struct UserCompanyInfoEntity : EXBaseModel {
    std::string marginCoinSymbol;
    std::string docAddr;
    std::string normalCompanyMarginNum;
    std::string superCompanyMarginNum;
    std::string status;
    std::string normalTradeLimit;
    std::string otcCompanyApplyEmail;
};
BOOST_DESCRIBE_STRUCT(UserCompanyInfoEntity, (EXBaseModel),
                      (marginCoinSymbol, docAddr, normalCompanyMarginNum, superCompanyMarginNum, status,
                       normalTradeLimit, otcCompanyApplyEmail))

// What the current user asks of features above this layer, handed in by the
// program.
class UserInfoHost {
public:
    virtual ~UserInfoHost() = default;
    virtual void fetchFavorites() = 0;
    // The contract framework's active account: a token, or none to clear it.
    virtual void setContractAccount(const std::optional<std::string>& token, const std::string& inviteUrl) = 0;

    // The implementation handed in; a call before one is stops the program.
    static UserInfoHost& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<UserInfoHost> install(std::shared_ptr<UserInfoHost> impl);
};

using ScopedUserInfoHost = platform::ScopedSeam<UserInfoHost>;

// The logged-in user's profile and the one current user. The live token is
// the saved "token" secret; the profile's `token` is only a copy.
class UserInfoEntity : public SuperEntityOf<UserInfoEntity> {
public:
    std::string feeCoinRate;
    std::string agentStatus;
    std::string uid;
    std::string myMarket;
    std::string mobileNumber;
    std::string isOpenMobileCheck = "0";
    std::string accountStatus;
    std::string inviteCode;
    std::string authLevel;
    std::string countryCode;
    std::string inviteUrl;
    std::string useFeeCoinOpen;
    std::string nickName;
    std::string googleStatus = "0";
    std::string notPassReason;
    std::string isCapitalPwordSet = "0";
    std::string lastLoginTime;
    int threePartyLoginAuthSwitch = 0;
    std::string feeCoin;
    std::string lastLoginIp;
    std::string userAccount;
    std::string email;
    std::string token;
    std::string gesturePwd;
    platform::Value::Object tmpDict;
    std::string creditGrade = "0";
    std::string realName;
    platform::Value::Object otcCompanyInfo;
    OtcCompanyInfoEntity otcCompanyInfoModel;
    platform::Value::Object userCompanyInfo;
    UserCompanyInfoEntity userCompanyInfoModel;
    std::string etfLocalLimit;
    std::string useEtf;

    static constexpr std::pair<std::string_view, std::string_view> kRenamedKeys[] = {{"uid", "id"}};
    void afterFill();
    static UserInfoEntity fromDictionary(const platform::Value::Object& d);

    // The current user, none after `removeAllData` or a login.
    static std::shared_ptr<UserInfoEntity>& entity();
    // The current user, made empty when there is none.
    static std::shared_ptr<UserInfoEntity> sharedInstance();

    // Saves the current user under "userInfo"; its gesture password goes to
    // the credential store and its token copy is never written.
    static void setTmpDict();
    // Restores the saved profile at start, with its token blank.
    static void getTmpDict();
    static void removeAllData() { entity().reset(); }

    void loginSuccess(const std::string& token, const std::string& quickToken, const std::string& account,
                      const std::string& loginPwd);
    void getUserInfo(std::function<void()> success, std::function<void(const std::string& error)> failure);
    void logout();
    void clearQuickToken();
    void dealEntity();
    void reloadTmpDict(const std::string& key, const platform::Value& unused);

    bool hasAgentStatus() const { return !agentStatus.empty() && agentStatus != "0"; }
    bool hasNickName() const { return !nickName.empty(); }
    bool didBindPhone() const { return isOpenMobileCheck == "1"; }
    bool didBindGoolge() const { return googleStatus == "1"; }
    bool didBindMail() const { return !email.empty(); }
    bool didpassRealName() const { return authLevel == "1"; }
    bool didSetPayPwd() const { return isCapitalPwordSet == "1"; }
    bool otcSafetyCheckPass() const { return isCapitalPwordSet == "1"; }
    bool didOpenETF() const { return useEtf == "1"; }
    bool otcBasicCheckPass() const { return hasNickName() && didpassRealName() && didBindGoolge(); }
    bool canEditOtcRealName() const;

    BOOST_DESCRIBE_CLASS(UserInfoEntity, (SuperEntityOf<UserInfoEntity>),
                         (feeCoinRate, agentStatus, uid, myMarket, mobileNumber, isOpenMobileCheck, accountStatus,
                          inviteCode, authLevel, countryCode, inviteUrl, useFeeCoinOpen, nickName, googleStatus,
                          notPassReason, isCapitalPwordSet, lastLoginTime, threePartyLoginAuthSwitch, feeCoin,
                          lastLoginIp, userAccount, email, token, gesturePwd, tmpDict, creditGrade, realName,
                          otcCompanyInfo, otcCompanyInfoModel, userCompanyInfo, userCompanyInfoModel, etfLocalLimit,
                          useEtf),
                         (), ())
};

}  // namespace Tradehall
