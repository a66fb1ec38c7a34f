#pragma once

#include <optional>
#include <string>

#include "tradehall/base/core/network/EXAccountContext.hpp"
#include "tradehall/base/core/network/Endpoint.hpp"

namespace Tradehall {

// The operations of the main API host (`appApihost`). Each case fixes its
// path, method and parameters; the provider signs and sends it.
class AppAPIEndPoint : public EndpointCase {
public:
    // The base address of the selected line, read now.
    static std::string baseURL(const AppAPIEndPoint& endpoint);
    // The cases that never show the loading indicator.
    static bool isQuiet(const std::string& caseName);

    // Login, registration, verification codes and password reset
    static AppAPIEndPoint loginOne(const std::optional<std::string>& countryCode, const std::string& mobileNumber,
                                   const std::string& loginPword, const std::optional<std::string>& web3BindCode);
    static AppAPIEndPoint loginTwo(const std::string& token, const std::string& checkType, const std::string& authCode,
                                   const std::optional<std::string>& googleCode,
                                   const std::optional<std::string>& smsCode,
                                   const std::optional<std::string>& emailCode,
                                   const std::optional<std::string>& idCardCode,
                                   const std::optional<std::string>& web3BindCode);
    static AppAPIEndPoint quickLogin(const std::string& quickToken);
    static AppAPIEndPoint handLogin(const std::string& quickToken, const std::string& handPwd);
    static AppAPIEndPoint handOpen(const std::string& quickToken, const std::string& handPwd, bool afterLogin);
    static AppAPIEndPoint getsmsValidCode(const std::string& token, const std::string& operationType,
                                          const std::string& countryCode, const std::string& mobile);
    static AppAPIEndPoint getemailVallidCode(const std::string& email, const std::string& operationType,
                                             const std::string& token);
    static AppAPIEndPoint registGetsmsValidCode(const std::string& token, const std::string& operationType,
                                                const std::string& countryCode, const std::string& mobile);
    static AppAPIEndPoint registGetemailVallidCode(const std::string& email, const std::string& operationType,
                                                   const std::string& token);
    static AppAPIEndPoint registerOne(const std::string& email, const std::string& mobile, const std::string& country,
                                      const std::optional<std::string>& web3BindCode);
    static AppAPIEndPoint registerTwo(const std::string& registerCode, const std::string& numberCode);
    static AppAPIEndPoint registerThree(const std::string& registerCode, const std::string& loginPword,
                                        const std::string& newPassword, const std::string& invitedCode);
    static AppAPIEndPoint forgetPwOne(const std::string& registerCode);
    static AppAPIEndPoint forgetPwTwo(const std::string& token, const std::string& numberCode);
    static AppAPIEndPoint forgetPwThree(const std::string& token, const std::string& certifcateNumber,
                                        const std::string& googleCode);
    static AppAPIEndPoint forgetPwFour(const std::string& token, const std::string& loginPword,
                                       const std::string& newPassword);
    static AppAPIEndPoint userResetPasswordStepOne(const EXAccountContext& accountContext);
    static AppAPIEndPoint userResetPasswordStepTwo(const EXAccountContext& accountContext,
                                                   const std::optional<std::string>& code,
                                                   const std::optional<std::string>& googleCode,
                                                   const std::optional<std::string>& certifcateCode);
    static AppAPIEndPoint userResetPasswordStepThree(const EXAccountContext& accountContext,
                                                     const std::string& password);
    static AppAPIEndPoint userUpdatePhoneOrEmail(const std::string& keyWord, bool isPhone);
    static AppAPIEndPoint logOut();
    static AppAPIEndPoint getRegisterInfo();
    static AppAPIEndPoint limit_ip_login();
    static AppAPIEndPoint checkVisitStatus();
    static AppAPIEndPoint getIpByCode(const std::string& qrid);
    static AppAPIEndPoint confirmPCLogin(const std::string& qrid);

    // Security settings and account deletion
    static AppAPIEndPoint changepassword(const std::string& loginPword, const std::string& newLoginPword,
                                         const std::string& smsAuthCode, const std::string& googleCode,
                                         const std::string& IdentificationNumber);
    static AppAPIEndPoint openGoogle(const std::string& loginPwd, const std::string& googleCode,
                                     const std::string& googleKey);
    static AppAPIEndPoint closeGoogle(const std::string& smsValidCode, const std::string& googleCode);
    static AppAPIEndPoint closeMoblie(const std::string& smsValidCode, const std::string& googleCode);
    static AppAPIEndPoint bindEmail(const std::string& smsValidCode, const std::string& googleCode,
                                    const std::string& emailValidCode, const std::string& email);
    static AppAPIEndPoint updateEmail(const std::string& emailOldValidCode, const std::string& emailNewValidCode,
                                      const std::string& smsValidCode, const std::string& googleCode,
                                      const std::string& emailValidCode, const std::string& email);
    static AppAPIEndPoint bindPhone(const std::string& googleCode, const std::string& countryCode,
                                    const std::string& mobileNumber, const std::string& smsAuthCode);
    static AppAPIEndPoint updatePhone(const std::string& authenticationCode, const std::string& googleCode,
                                      const std::string& countryCode, const std::string& mobileNumber,
                                      const std::string& smsAuthCode);
    static AppAPIEndPoint openGesture(const std::string& loginPwd, const std::string& smsValidCode,
                                      const std::string& googleCode, const std::string& uid);
    static AppAPIEndPoint closeGesture(const std::string& loginPwd, const std::string& smsValidCode,
                                       const std::string& googleCode);
    static AppAPIEndPoint openQuick(const std::string& loginPwd, const std::string& smsValidCode,
                                    const std::string& googleCode, const std::string& uid);
    static AppAPIEndPoint getGoogle();
    static AppAPIEndPoint openMoblieValidation();
    static AppAPIEndPoint updatePcTradeFeeStatus(const std::string& status);
    static AppAPIEndPoint securityAuthCheck(const std::string& idNumber, const std::string& userName,
                                            const std::string& withdrawId);
    static AppAPIEndPoint securityFaceToken();
    static AppAPIEndPoint securityAuthInfo();
    static AppAPIEndPoint deleteAccount(const std::optional<std::string>& smsAuthCode,
                                        const std::optional<std::string>& emailAuthCode,
                                        const std::optional<std::string>& googleCode);
    static AppAPIEndPoint cancellationVerification();
    static AppAPIEndPoint getDeleteAccountStatus();

    // Profile, messages, help and application data
    static AppAPIEndPoint userInfo();
    static AppAPIEndPoint updateNickname(const std::string& nickname);
    static AppAPIEndPoint getAppMail(const std::string& messageType, const std::string& pageSize,
                                     const std::string& page);
    static AppAPIEndPoint getmessageType(const std::string& messageType);
    static AppAPIEndPoint messageUpdateStatus(const std::string& id);
    static AppAPIEndPoint getNoReadMessageCount();
    static AppAPIEndPoint getNotice(const std::string& page, const std::string& pagesize);
    static AppAPIEndPoint createProblem(const std::string& rqType, const std::string& rqDescribe,
                                        const std::optional<std::string>& imageDataStr,
                                        const std::optional<std::string>& rqUnreleased,
                                        const std::optional<std::string>& rqUnpaid);
    static AppAPIEndPoint getHelp();
    static AppAPIEndPoint getAbout();
    static AppAPIEndPoint getUpdateVersion();
    static AppAPIEndPoint saveAppPushDeveice(const std::string& cid);
    static AppAPIEndPoint saveAppPushUser(const std::string& type);
    static AppAPIEndPoint userPushSwitch();
    static AppAPIEndPoint networkUpload(const std::string& oldLine, const std::string& newLine,
                                        const std::string& netWorkJson);
    static AppAPIEndPoint saveInterfaceData(const std::string& line, const std::string& duration,
                                            const std::string& page, const std::string& action,
                                            const std::string& errorType);

    // Identity verification
    static AppAPIEndPoint getKycRightInfo(const std::optional<std::string>& symbol);
    static AppAPIEndPoint authRealname(const std::string& countryCode, const std::string& certificateType,
                                       const std::string& userName, const std::string& certificateNumber,
                                       const std::string& firstPhoto, const std::string& secondPhoto,
                                       const std::string& thirdPhoto, const std::string& familyName,
                                       const std::string& name, const std::string& numberCode);
    static AppAPIEndPoint getkycList();
    static AppAPIEndPoint getKycAuthCurrentLevel();
    static AppAPIEndPoint kycGetToken();
    static AppAPIEndPoint kycGetWriting();
    static AppAPIEndPoint kycConfig();

    // Public data, home page and markets
    static AppAPIEndPoint publicInfo();
    static AppAPIEndPoint publicInfoMarket();
    static AppAPIEndPoint headerSymbol();
    static AppAPIEndPoint commonPublic();
    static AppAPIEndPoint getHome();
    static AppAPIEndPoint appHomeAd();
    static AppAPIEndPoint commonHotCoin();
    static AppAPIEndPoint appRecommendCoin();
    static AppAPIEndPoint recommendSearchSymbol();
    static AppAPIEndPoint publicRate(const std::string& fiat);
    static AppAPIEndPoint getRateDiscout(const std::optional<std::string>& userId);
    static AppAPIEndPoint coinIntroduce(const std::string& coinSymbol);
    static AppAPIEndPoint depthChart(const std::string& symbol);
    static AppAPIEndPoint tradeListV4(const std::string& type);
    static AppAPIEndPoint listSymbal();
    static AppAPIEndPoint update_symbol(const std::string& operationType, const std::string& symbols);
    static AppAPIEndPoint updateAllSymbol(const std::string& symbols);
    static AppAPIEndPoint getInvitationImgs();

    // Spot trading and orders
    static AppAPIEndPoint tradeLimitInfo(const std::string& symbol);
    static AppAPIEndPoint createOrder(const std::string& side, const std::string& type, const std::string& volume,
                                      const std::string& price, const std::string& symbol);
    static AppAPIEndPoint cancelOrder(const std::string& orderId, const std::string& symbol);
    static AppAPIEndPoint getNewEntrustList(const std::string& symbol, const std::string& pageSize,
                                            const std::string& page, const std::optional<std::string>& side,
                                            const std::optional<std::string>& type);
    static AppAPIEndPoint getHistoryEntrustList(const std::string& symbol, const std::string& pageSize,
                                                const std::string& page, const std::string& isShowCanceled,
                                                const std::string& side, const std::string& type,
                                                const std::string& startTime, const std::string& endTime,
                                                const std::optional<std::string>& status);
    static AppAPIEndPoint getTradeListByOrder(const std::string& order_id, const std::string& symbol,
                                              const std::string& pageSize, const std::string& page);
    static AppAPIEndPoint create_overcharge_onekey(const std::string& symbol);
    static AppAPIEndPoint getCost(const std::string& symbol);

    // Assets, deposits, withdrawals and transfers
    static AppAPIEndPoint accountBalance(const std::optional<std::string>& coinSymbols);
    static AppAPIEndPoint totalAccountBalance();
    static AppAPIEndPoint totalAccountBalanceV5();
    static AppAPIEndPoint totalAccountBalanceInduceFeatures();
    static AppAPIEndPoint financeAccountList();
    static AppAPIEndPoint transferScene();
    static AppAPIEndPoint getChargeAddress(const std::string& symbol);
    static AppAPIEndPoint transferList(const std::optional<std::string>& coinSymbol,
                                       const std::string& transactionScene, const std::optional<std::string>& startTime,
                                       const std::optional<std::string>& endTime, const std::string& page);
    static AppAPIEndPoint addressList(const std::string& coinSymbol);
    static AppAPIEndPoint addWithdrawAddress(const std::string& address, const std::string& label,
                                             const std::optional<std::string>& smsValidCode,
                                             const std::optional<std::string>& emailValidCode,
                                             const std::optional<std::string>& googleCode,
                                             const std::string& coinSymbol, bool trustOption);
    static AppAPIEndPoint validateWithDrawAddr(const std::string& address, const std::string& symbol);
    static AppAPIEndPoint doWithDraw(const std::string& address, std::optional<long long> trustType,
                                     const std::string& remark, const std::string& symbol, const std::string& fee,
                                     const std::string& amount, const std::optional<std::string>& smsVaildCode,
                                     const std::optional<std::string>& googleValidCode,
                                     const std::optional<std::string>& emailValidCode,
                                     const std::optional<std::string>& addressID);
    static AppAPIEndPoint cancelWithDraw(const std::string& withDrawId);
    static AppAPIEndPoint deleteWithDrawAddr(const std::string& ids, const std::optional<std::string>& googleCode,
                                             const std::optional<std::string>& smsCode);
    static AppAPIEndPoint financeOtcTransfer(const std::string& fromAccount, const std::string& toAccount,
                                             const std::string& amount, const std::string& coinSymbol);
    static AppAPIEndPoint swapTransfer(const std::string& type, const std::string& amount, const std::string& bound);
    static AppAPIEndPoint coinToFuturesTransfer(const std::string& amount, const std::string& coinSymbol,
                                                const std::string& type);
    static AppAPIEndPoint validateWithInternalTransfer(const std::string& targetAccount);
    static AppAPIEndPoint doWithInternalTransfer(const std::string& targetAccount, const std::string& amount,
                                                 const std::string& fee, const std::string& symbol,
                                                 const std::optional<std::string>& smsAuthCode,
                                                 const std::optional<std::string>& googleCode);

    // Fiat deposits, withdrawals and bank accounts
    static AppAPIEndPoint b2cBalance(const std::string& symbol);
    static AppAPIEndPoint getUserBankList(const std::string& symbol, const std::string& page,
                                          const std::string& pageSize);
    static AppAPIEndPoint getFiatWithdrawList(const std::string& symbol, const std::string& page,
                                              const std::string& pageSize, const std::optional<std::string>& startTime,
                                              const std::optional<std::string>& endTime);
    static AppAPIEndPoint getFiatDepoistList(const std::string& symbol, const std::string& page,
                                             const std::string& pageSize, const std::optional<std::string>& startTime,
                                             const std::optional<std::string>& endTime);
    static AppAPIEndPoint fiatDeposit(const std::string& symbol, const std::string& transferVoucher,
                                      const std::string& amount);
    static AppAPIEndPoint getAllBank(const std::string& symbol);
    static AppAPIEndPoint getUserBank(const std::string& id);
    static AppAPIEndPoint fiatWithdraw(const std::string& symbol, const std::string& userWithdrawBankId,
                                       const std::string& amount, const std::string& smsAuthCode,
                                       const std::string& googleCode);
    static AppAPIEndPoint getCompanyBankInfo(const std::string& symbol);
    static AppAPIEndPoint addUserBank(const std::string& bankId, const std::string& bankSub, const std::string& cardNo,
                                      const std::string& name, const std::string& symbol,
                                      const std::string& smsAuthCode, const std::string& googleCode);
    static AppAPIEndPoint editUserBank(const std::string& id, const std::string& bankId, const std::string& bankSub,
                                       const std::string& cardNo, const std::string& name, const std::string& symbol,
                                       const std::string& smsAuthCode, const std::string& googleCode);
    static AppAPIEndPoint deleteUserBank(const std::string& id);
    static AppAPIEndPoint depositCancelWithDraw(const std::string& withDrawId);
    static AppAPIEndPoint withdrawCancelWithDraw(const std::string& withDrawId);

    // Margin trading
    static AppAPIEndPoint leverageBalance();
    static AppAPIEndPoint getLeverBalance(const std::string& symbol);
    static AppAPIEndPoint leverFinanceSymbolInfo(const std::string& symbol);
    static AppAPIEndPoint leverFinanceBorrow(const std::string& symbol, const std::string& coin,
                                             const std::string& amount);
    static AppAPIEndPoint leverFinanceReturn(const std::string& id, const std::string& amount);
    static AppAPIEndPoint leverReturnInfo(const std::string& id, const std::string& page,
                                          const std::optional<std::string>& pageSize);
    static AppAPIEndPoint leverBorrowHistory(const std::string& symbol, const std::optional<std::string>& startTime,
                                             const std::optional<std::string>& endTime, const std::string& page,
                                             const std::optional<std::string>& pageSize);
    static AppAPIEndPoint leverCurrentBorrow(const std::string& symbol, const std::optional<std::string>& startTime,
                                             const std::optional<std::string>& endTime, const std::string& page,
                                             const std::optional<std::string>& pageSize);
    static AppAPIEndPoint leverTransferRecord(const std::string& symbol, const std::string& coinSymbol,
                                              const std::string& transactionType, const std::string& page,
                                              const std::optional<std::string>& pageSize);
    static AppAPIEndPoint leverFinanceTransfer(const std::string& fromAccount, const std::string& toAccount,
                                               const std::string& amount, const std::string& coinSymbol,
                                               const std::string& symbol);
    static AppAPIEndPoint creatLeverOrder(const std::string& side, const std::string& type, const std::string& volume,
                                          const std::string& price, const std::string& symbol);
    static AppAPIEndPoint cancelLeverOrder(const std::string& orderId, const std::string& symbol);
    static AppAPIEndPoint getLeverOrderCurrent(const std::string& symbol, const std::string& pageSize,
                                               const std::string& page);
    static AppAPIEndPoint getLeverOrderHistory(const std::string& page, const std::string& pageSize,
                                               const std::string& symbol, const std::string& isShowCanceled,
                                               const std::string& side, const std::string& type,
                                               const std::string& status);
    static AppAPIEndPoint getEntrustHistorySearch(const std::string& page, const std::string& pageSize,
                                                  const std::string& entrust, const std::string& side,
                                                  const std::string& symbol, const std::string& orderType,
                                                  const std::string& status, const std::string& isShowCanceled,
                                                  const std::string& quote, const std::string& type);
    static AppAPIEndPoint getLeverTradeListByOrder(const std::string& order_id, const std::string& symbol,
                                                   const std::string& pageSize, const std::string& page);

    // OTC orders and card purchase
    static AppAPIEndPoint otcOrderHistory(const std::string& page, const std::optional<std::string>& type,
                                          const std::optional<std::string>& symbol,
                                          const std::optional<std::string>& currency,
                                          const std::optional<std::string>& status,
                                          const std::optional<std::string>& begin,
                                          const std::optional<std::string>& end,
                                          const std::optional<std::string>& pageSize);
    static AppAPIEndPoint credit_card_payList(const std::string& page, const std::string& pageSize);
    static AppAPIEndPoint pay_submit(const std::string& quote_id, const std::string& name, const std::string& coin,
                                     const std::string& num, const std::string& base_amount,
                                     const std::string& total_amount, const std::string& amount,
                                     const std::string& fiat, const std::string& rate);
    static AppAPIEndPoint get_paycard_rate_list(const std::string& fiat, const std::string& coin);
    static AppAPIEndPoint get_paycard_num(const std::string& fiat, const std::string& coin, const std::string& num,
                                          const std::string& name);
    static AppAPIEndPoint get_third_support_fiat();

    // ETF products
    static AppAPIEndPoint etfNetValue(const std::string& base, const std::string& quote);
    static AppAPIEndPoint etfActRecord(const std::string& symbol, long long pageSize, long long page);
    static AppAPIEndPoint etfFaqInfo();
    static AppAPIEndPoint checkEtfTrade();
    static AppAPIEndPoint readStatusEtfWarn();

    // Agents, invitations, copy trading and games
    static AppAPIEndPoint contract_agent_role(long long uid);
    static AppAPIEndPoint inviteConfig();
    static AppAPIEndPoint contract_AgentInfo();
    static AppAPIEndPoint contract_newAgentInfo();
    static AppAPIEndPoint coAgentIndex();
    static AppAPIEndPoint invitationPageData();
    static AppAPIEndPoint spotAgentIndex();
    static AppAPIEndPoint myInvitationRewards(const std::string& page, const std::string& pageSize);
    static AppAPIEndPoint myInvitationPersons(const std::string& page, const std::string& pageSize);
    static AppAPIEndPoint follow_set(const std::string& trade_currency_id, const std::string& total,
                                     const std::string& is_stop_deficit, const std::string& stop_deficit,
                                     const std::string& is_stop_profit, const std::string& stop_profit,
                                     const std::string& symbol, const std::string& follow_immediately,
                                     const std::string& currency, const std::string& timestamp,
                                     const std::string& trade_currency);
    static AppAPIEndPoint follow_stop(const std::string& follow_id, const std::string& timestamp);
    static AppAPIEndPoint followliveInfo(const std::string& uid);
    static AppAPIEndPoint gameOpenUrl(const std::string& gameId, const std::string& token);
    static AppAPIEndPoint gameInfo(const std::string& gameId);

    // Quant grid bots
    static AppAPIEndPoint quantCalBaseAmount(const std::string& symbol, const std::string& lowP,
                                             const std::string& highP, const std::string& gridNumber,
                                             const std::string& gridLineType, const std::string& fee,
                                             const std::string& totalQuoteAmount, const std::string& currentPrice);
    static AppAPIEndPoint quantGetAIStrategyInfo(const std::string& symbol);
    static AppAPIEndPoint quantSaveStrategy(const std::string& symbol, const std::string& quantType,
                                            const std::string& gridLineType, const std::string& gridNumber,
                                            const std::string& lowestPrice, const std::string& highestPrice,
                                            const std::string& stopHighPrice, const std::string& stopLowPrice,
                                            const std::string& totalQuoteAmount, const std::string& useOwnBase,
                                            const std::string& fee, const std::string& totalBaseAmount);
    static AppAPIEndPoint quantGetStrategyList(const std::string& symbol, const std::string& page,
                                               const std::string& status, const std::string& pageSize);
    static AppAPIEndPoint quantStopStrategy(const std::string& strategyId);
    static AppAPIEndPoint quantGetOrderingGridList(const std::string& strategyId);
    static AppAPIEndPoint quantGetFinishGridList(const std::string& strategyId, const std::string& page);

    // Staking
    static AppAPIEndPoint freeStaking_index();
    static AppAPIEndPoint freeStaking_projectlist(const std::string& configType, const std::string& status);
    static AppAPIEndPoint freeStaking_projectInfo(const std::string& pojectId);
    static AppAPIEndPoint freeStaking_myPos(const std::string& page, const std::string& pageSize,
                                            const std::string& projectType, const std::string& baseCoin,
                                            const std::string& strTime, const std::string& entTime);
    static AppAPIEndPoint freeStaking_incrementapply(const std::string& amount, const std::string& projectId);

private:
    explicit AppAPIEndPoint(EndpointCase c) : EndpointCase(std::move(c)) {}
    static AppAPIEndPoint make(std::string name, const ApiValues& values, bool captcha, std::size_t variant = 0);
    // The values in the order of the row's keys, which name them.
    static AppAPIEndPoint build(std::string name, const ApiOrdered& values, bool captcha, std::size_t variant = 0);
};

// Adds the captcha choice and result fields of the server's captcha configuration.
void mergeCaptchaParams(RequestParams& params);

}  // namespace Tradehall
