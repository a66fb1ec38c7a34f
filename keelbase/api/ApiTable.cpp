/*
 * Holds the requests of the exchange's hosts as one constant table and answers questions about
 * them, by set and name for a caller that knows the case, or by URL path for one that has just an
 * address. On first use the compact text rows are parsed into ApiRow records, which then stay
 * unchanged for the life of the program. The lookups build their own indexes once from those
 * records, and several keep pointers into them, so the record list must not grow or move after it
 * is built. Path questions first normalise slashes; most then accept a row's path at the end of a
 * longer one, while the lookup behind request checking wants the whole path.
 */
#include "keelbase/api/ApiTable.hpp"

#include <algorithm>
#include <cassert>
#include <set>
#include <unordered_map>

namespace Keelbase {

namespace {

// A money row's concern and evidence, as written below; none for a row that
// moves no money.
struct WrittenMoney {
    // This alone decides whether buildRows marks the row as a money action: any value but none
    // does. The default therefore makes a row that writes no money a plain read.
    MoneyConcernKind concern = MoneyConcernKind::none;
    // Copied to the ApiRow beside the concern. It has no say in whether the row counts as a money
    // action, so an evidence written without a concern would leave the row a read.
    MoneyEvidence evidence = MoneyEvidence::none;
};

// One row as written below. Parameters are one text: keys apart by spaces,
// "#key" a number, "!key" a boolean, "key?" sent only in some cases.
struct WrittenRow {
    // First half of the lookup key. The same name may stand in several sets, as cancelOrder does
    // in AppAPIEndPoint, ContractAPIEndPoint and EXContractApiEndPoint, so a name is looked up
    // together with its set.
    const char* set;
    // Second half of the lookup key. A set and name may repeat when one case has several paths:
    // the rows are then told apart by their order in the table, which callers pass as the variant.
    // Reordering such rows changes what a variant number means.
    const char* name;
    // Compared in rowsAt, and through it in refusal. The lookups that take just a URL path ignore
    // it, so rows with the same path on two hosts, such as "app/co_transfer" on App and Contract,
    // are judged together there.
    ApiHost host;
    // May be written with or without a leading slash, since the lookups by path normalise it
    // first: "/v6/user/login_in" is matched as "v6/user/login_in". It must not be empty or made of
    // slashes alone, because the suffix built from it has to name at least one segment.
    const char* path;
    // Part of what refusal checks: a request whose method matches no row at its path is turned
    // down, even when the path itself is known.
    ApiMethod method;
    // Parsed by parseParams. The order of the keys matters in one place: refusal reports the first
    // missing one in the order written here. An empty text means that the request takes no
    // parameters besides the signing keys.
    const char* params;
    // Carried to the ApiRow for callers to read. No lookup in this table filters on it, so a row
    // found here says nothing about whether the caller is logged in.
    bool needsLogin;
    // Zero means that the row states no cap, and maxRowsAt leaves such rows out. A row that needs
    // a later field but no cap has to write the 0, because the fields are filled by position.
    std::size_t maxRows = 0;
    // The empty default equals kReads. A row that names its answers must still write this field,
    // since answers comes after it.
    WrittenMoney money = {};
    // What a success must carry in "data" to answer the request: "data" for
    // any data at all, else keys of its object, "key[]" one holding a list.
    const char* answers = "";
};

// Rows a reply's lists keep when its request asks for no page: what the
// screen that shows them can hold. The depth chart draws no more than the
// book's 150 levels a side.
constexpr std::size_t kDepthChartLevels = 150;
// Coins, pairs, contracts, currencies and rates, and the balances and
// positions kept per each: the market lists and asset pages show them all.
constexpr std::size_t kCatalogueRows = 2000;
// A list one reply fills and its table scrolls whole (projects, addresses,
// records without pages, messages of a conversation).
constexpr std::size_t kListRows = 500;
// Tabs, banners, menu entries and options a screen lays out side by side,
// in a pager or in a sheet.
constexpr std::size_t kChoiceRows = 50;

// What the web page screen adds to every page it opens, the bar options, and
// the marker the home page puts on the links of its banners and entries.
constexpr const char* kPageQuery =
    "isapp? ua? lan? cover? lang_coin? navi_style? navi_titleHide? color? exIsOutsideUrl?";
// The same for a page that is an inner frame of another: its page names the night theme.
constexpr const char* kFrameQuery =
    "isapp? ua? lan? cover? lang_coin? navi_style? navi_titleHide? color? exIsOutsideUrl? skin?";

// Names for the needsLogin column, so that a row shows its meaning where a bare true or false
// would be lost among its neighbours.
constexpr bool kLogin = true;
constexpr bool kOpen = false;
// It moves money or places, cancels or changes an order, an advert, a
// payment state or a loan: held under its concern until a refresh shows
// its evidence.
constexpr WrittenMoney money(MoneyConcernKind concern, MoneyEvidence evidence) {
    // Being constexpr, this can be called inside the constant table below. Both arguments are
    // required, so a money row written through it cannot leave out its evidence.
    return {concern, evidence};
}
// Fills the money position of a read that goes on to name its answers, as in "0, kReads,
// \"orderList[]\"". Its concern is none, so the row is not marked as a money action.
constexpr WrittenMoney kReads{};
using Concern = MoneyConcernKind;
using Evidence = MoneyEvidence;

// clang-format off
constexpr WrittenRow kWrittenRows[] = {
    // The main API host. The four captcha cases also carry the captcha
    // choice's fields, whichever of them the configured check gives.
    {"AppAPIEndPoint", "loginOne", ApiHost::App, "/v6/user/login_in", ApiMethod::Post, "countryCode? mobileNumber loginPword web3BindCode? verificationType? geetest_challenge? geetest_seccode? geetest_validate? token? sig? scene? csessionid?", kOpen},
    {"AppAPIEndPoint", "loginTwo", ApiHost::App, "user/confirm_login", ApiMethod::Post, "token checkType authCode googleCode? smsCode? emailCode? idCardCode? web3BindCode?", kOpen},
    {"AppAPIEndPoint", "quickLogin", ApiHost::App, "app-auth/user/quick_login", ApiMethod::Post, "quicktoken", kOpen},
    {"AppAPIEndPoint", "handLogin", ApiHost::App, "app-auth/user/hand_login", ApiMethod::Post, "quicktoken handPwd", kOpen},
    {"AppAPIEndPoint", "handOpen", ApiHost::App, "auth/app/user/open_hand", ApiMethod::Post, "quicktoken handPwd", kLogin},
    {"AppAPIEndPoint", "handOpen", ApiHost::App, "auth/app/user/open_hand_two", ApiMethod::Post, "token handPwd", kLogin},
    {"AppAPIEndPoint", "getsmsValidCode", ApiHost::App, "v4/common/smsValidCode", ApiMethod::Post, "token? countryCode? mobile? operationType", kOpen},
    {"AppAPIEndPoint", "getemailVallidCode", ApiHost::App, "v4/common/emailValidCode", ApiMethod::Post, "email? operationType token?", kOpen},
    {"AppAPIEndPoint", "registGetsmsValidCode", ApiHost::App, "v4/common/smsValidCode", ApiMethod::Post, "token? countryCode? mobile? operationType", kOpen},
    {"AppAPIEndPoint", "registGetemailVallidCode", ApiHost::App, "v4/common/emailValidCode", ApiMethod::Post, "email? operationType token?", kOpen},
    {"AppAPIEndPoint", "registerOne", ApiHost::App, "user/register", ApiMethod::Post, "email? mobile? country? web3BindCode? verificationType? geetest_challenge? geetest_seccode? geetest_validate? token? sig? scene? csessionid?", kOpen},
    {"AppAPIEndPoint", "registerTwo", ApiHost::App, "user/valid_code", ApiMethod::Post, "registerCode numberCode", kOpen},
    {"AppAPIEndPoint", "registerThree", ApiHost::App, "user/confirm_pwd", ApiMethod::Post, "registerCode loginPword newPassword invitedCode", kOpen},
    {"AppAPIEndPoint", "forgetPwOne", ApiHost::App, "user/search_step_one", ApiMethod::Post, "registerCode verificationType? geetest_challenge? geetest_seccode? geetest_validate? token? sig? scene? csessionid?", kOpen},
    {"AppAPIEndPoint", "forgetPwTwo", ApiHost::App, "user/search_step_two", ApiMethod::Post, "token numberCode", kOpen},
    {"AppAPIEndPoint", "forgetPwThree", ApiHost::App, "user/search_step_three", ApiMethod::Post, "token certifcateNumber? googleCode?", kOpen},
    {"AppAPIEndPoint", "forgetPwFour", ApiHost::App, "user/search_step_four", ApiMethod::Post, "token loginPword newPassword", kOpen},
    {"AppAPIEndPoint", "userResetPasswordStepOne", ApiHost::App, "user/reset_password_step_one", ApiMethod::Post, "email? mobileNumber? countryCode? verificationType? geetest_challenge? geetest_seccode? geetest_validate? token? sig? scene? csessionid?", kOpen},
    {"AppAPIEndPoint", "userResetPasswordStepTwo", ApiHost::App, "user/reset_password_step_two", ApiMethod::Post, "emailCode? email? smsCode? mobileNumber? certifcateNumber? googleCode? token", kOpen},
    {"AppAPIEndPoint", "userResetPasswordStepThree", ApiHost::App, "user/reset_password_step_three", ApiMethod::Post, "token loginPword", kOpen},
    {"AppAPIEndPoint", "userUpdatePhoneOrEmail", ApiHost::App, "user/verify_keyWord", ApiMethod::Post, "keyWord isPhone", kLogin},
    {"AppAPIEndPoint", "logOut", ApiHost::App, "user/login_out", ApiMethod::Post, "", kLogin},
    {"AppAPIEndPoint", "getRegisterInfo", ApiHost::App, "cms/info", ApiMethod::Post, "fileName", kOpen},
    {"AppAPIEndPoint", "limit_ip_login", ApiHost::App, "limit_ip_login", ApiMethod::Post, "", kOpen},
    {"AppAPIEndPoint", "checkVisitStatus", ApiHost::App, "common/checkVisitStatus", ApiMethod::Post, "", kOpen},
    {"AppAPIEndPoint", "getIpByCode", ApiHost::App, "get_ip_by_qrcode", ApiMethod::Post, "qrcodeId", kLogin},
    {"AppAPIEndPoint", "confirmPCLogin", ApiHost::App, "confirm_pc_login", ApiMethod::Post, "qrcodeId", kLogin},
    {"AppAPIEndPoint", "changepassword", ApiHost::App, "user/password_update_v4", ApiMethod::Post, "loginPword newLoginPword smsAuthCode googleCode IdentificationNumber?", kLogin},
    {"AppAPIEndPoint", "openGoogle", ApiHost::App, "user/google_verify", ApiMethod::Post, "loginPwd googleCode googleKey", kLogin},
    {"AppAPIEndPoint", "closeGoogle", ApiHost::App, "user/close_google_verify", ApiMethod::Post, "smsValidCode googleCode", kLogin},
    {"AppAPIEndPoint", "closeMoblie", ApiHost::App, "user/close_mobile_verify", ApiMethod::Post, "smsValidCode googleCode", kLogin},
    {"AppAPIEndPoint", "bindEmail", ApiHost::App, "user/email_bind_save", ApiMethod::Post, "smsValidCode googleCode emailValidCode email", kLogin},
    {"AppAPIEndPoint", "updateEmail", ApiHost::App, "user/email_update", ApiMethod::Post, "emailOldValidCode emailNewValidCode smsValidCode googleCode emailValidCode email", kLogin},
    {"AppAPIEndPoint", "bindPhone", ApiHost::App, "user/mobile_bind_save", ApiMethod::Post, "googleCode? countryCode mobileNumber smsAuthCode", kLogin},
    {"AppAPIEndPoint", "updatePhone", ApiHost::App, "user/mobile_update", ApiMethod::Post, "googleCode countryCode mobileNumber smsAuthCode authenticationCode", kLogin},
    {"AppAPIEndPoint", "openGesture", ApiHost::App, "auth/app/user/open_hand_one", ApiMethod::Post, "loginPwd smsValidCode? googleCode? uid nativePwd", kLogin},
    {"AppAPIEndPoint", "closeGesture", ApiHost::App, "auth/app/user/close_hand", ApiMethod::Post, "loginPwd smsValidCode googleCode", kLogin},
    {"AppAPIEndPoint", "openQuick", ApiHost::App, "common/check_native_pwd", ApiMethod::Post, "loginPwd smsValidCode? googleCode? uid nativePwd", kLogin},
    {"AppAPIEndPoint", "getGoogle", ApiHost::App, "user/toopen_google_authenticator", ApiMethod::Post, "", kLogin},
    {"AppAPIEndPoint", "openMoblieValidation", ApiHost::App, "user/open_mobile_verify", ApiMethod::Post, "", kLogin},
    {"AppAPIEndPoint", "updatePcTradeFeeStatus", ApiHost::App, "user/updatePcTradeFeeStatus", ApiMethod::Post, "status", kLogin},
    {"AppAPIEndPoint", "securityAuthCheck", ApiHost::App, "security/identity_auth_info_check", ApiMethod::Post, "idNumber userName withdrawId", kLogin, 0, money(Concern::withdrawal, Evidence::recordState)},
    {"AppAPIEndPoint", "securityFaceToken", ApiHost::App, "security/get_face_token", ApiMethod::Post, "", kLogin},
    {"AppAPIEndPoint", "securityAuthInfo", ApiHost::App, "security/get_identity_auth_info", ApiMethod::Post, "", kLogin},
    {"AppAPIEndPoint", "deleteAccount", ApiHost::App, "user/deleteAccount", ApiMethod::Post, "smsAuthCode? emailAuthCode? googleCode?", kLogin},
    {"AppAPIEndPoint", "cancellationVerification", ApiHost::App, "cancellation/verification", ApiMethod::Post, "", kLogin},
    {"AppAPIEndPoint", "getDeleteAccountStatus", ApiHost::App, "getDeleteAccountStatus", ApiMethod::Post, "", kLogin},
    {"AppAPIEndPoint", "userInfo", ApiHost::App, "common/user_info", ApiMethod::Post, "", kLogin},
    {"AppAPIEndPoint", "updateNickname", ApiHost::App, "user/nickname_update", ApiMethod::Post, "nickname", kLogin},
    {"AppAPIEndPoint", "getAppMail", ApiHost::App, "message/user_message", ApiMethod::Post, "messageType pageSize page", kLogin},
    {"AppAPIEndPoint", "getmessageType", ApiHost::App, "message/user_message", ApiMethod::Post, "messageType", kLogin, kChoiceRows},
    {"AppAPIEndPoint", "messageUpdateStatus", ApiHost::App, "message/message_update_status", ApiMethod::Post, "id", kLogin},
    {"AppAPIEndPoint", "getNoReadMessageCount", ApiHost::App, "message/get_no_read_message_count", ApiMethod::Post, "", kLogin},
    {"AppAPIEndPoint", "getNotice", ApiHost::App, "notice/notice_info_list", ApiMethod::Post, "page pagesize", kOpen},
    {"AppAPIEndPoint", "createProblem", ApiHost::App, "question/create_problem", ApiMethod::Post, "rqType rqDescribe imageDataStr? rqUnreleased? rqUnpaid?", kLogin},
    {"AppAPIEndPoint", "getHelp", ApiHost::App, "cms/list", ApiMethod::Post, "", kOpen, kListRows},
    {"AppAPIEndPoint", "getAbout", ApiHost::App, "common/aboutUS", ApiMethod::Get, "", kOpen, kChoiceRows},
    {"AppAPIEndPoint", "getUpdateVersion", ApiHost::App, "common/getUpdateVersion", ApiMethod::Post, "", kOpen},
    {"AppAPIEndPoint", "saveAppPushDeveice", ApiHost::App, "appPush/saveAppPushDevice", ApiMethod::Post, "cid", kLogin},
    {"AppAPIEndPoint", "saveAppPushUser", ApiHost::App, "appPush/saveAppPushUser", ApiMethod::Post, "type", kLogin},
    {"AppAPIEndPoint", "userPushSwitch", ApiHost::App, "appPush/userPushSwitch", ApiMethod::Post, "", kLogin, kChoiceRows},
    {"AppAPIEndPoint", "networkUpload", ApiHost::App, "appNetwork/upload", ApiMethod::Post, "oldLine newLine network_line_json", kOpen},
    {"AppAPIEndPoint", "saveInterfaceData", ApiHost::App, "save_interface_data", ApiMethod::Post, "line duration page action errorType", kOpen},
    {"AppAPIEndPoint", "getKycRightInfo", ApiHost::App, "sumsub/get_equity", ApiMethod::Post, "symbol?", kLogin},
    {"AppAPIEndPoint", "authRealname", ApiHost::App, "user/v4/auth_realname", ApiMethod::Post, "countryCode certificateType userName? familyName? name? certificateNumber firstPhoto secondPhoto thirdPhoto numberCode", kLogin},
    {"AppAPIEndPoint", "getkycList", ApiHost::App, "sumsub/getAuthRecord", ApiMethod::Post, "", kLogin, kListRows},
    {"AppAPIEndPoint", "getKycAuthCurrentLevel", ApiHost::App, "sumsub/get_max_level", ApiMethod::Post, "", kLogin},
    {"AppAPIEndPoint", "kycGetToken", ApiHost::App, "kyc/Api/getToken", ApiMethod::Post, "", kLogin},
    {"AppAPIEndPoint", "kycGetWriting", ApiHost::App, "kyc/Api/getUploadImgCopywriting", ApiMethod::Post, "", kLogin},
    {"AppAPIEndPoint", "kycConfig", ApiHost::App, "kyc/config", ApiMethod::Post, "", kOpen},
    {"AppAPIEndPoint", "publicInfo", ApiHost::App, "common/public_info_v5", ApiMethod::Post, "", kOpen, kCatalogueRows},
    {"AppAPIEndPoint", "publicInfoMarket", ApiHost::App, "common/public_info_market", ApiMethod::Post, "", kOpen, kCatalogueRows},
    {"AppAPIEndPoint", "headerSymbol", ApiHost::App, "common/header_symbol", ApiMethod::Post, "", kOpen, kChoiceRows},
    {"AppAPIEndPoint", "commonPublic", ApiHost::App, "app-increment-api/common/public", ApiMethod::Post, "", kOpen, kCatalogueRows},
    {"AppAPIEndPoint", "getHome", ApiHost::App, "common/index_v6", ApiMethod::Post, "coVersion timeType type?", kOpen, kChoiceRows},
    {"AppAPIEndPoint", "appHomeAd", ApiHost::App, "homepage_Elastic_Layer", ApiMethod::Post, "terminalType", kOpen, kChoiceRows},
    {"AppAPIEndPoint", "commonHotCoin", ApiHost::App, "common/hot_coin", ApiMethod::Post, "", kOpen, kChoiceRows},
    {"AppAPIEndPoint", "appRecommendCoin", ApiHost::App, "common/recommend_coin", ApiMethod::Post, "", kOpen, kChoiceRows},
    {"AppAPIEndPoint", "recommendSearchSymbol", ApiHost::App, "common/recommend_symbol", ApiMethod::Post, "", kOpen, kChoiceRows},
    {"AppAPIEndPoint", "publicRate", ApiHost::App, "common/rate", ApiMethod::Post, "fiat?", kOpen, kCatalogueRows},
    {"AppAPIEndPoint", "getRateDiscout", ApiHost::App, "user/pc_banner", ApiMethod::Post, "userId?", kLogin, kChoiceRows},
    {"AppAPIEndPoint", "coinIntroduce", ApiHost::App, "common/coinSymbol_introduce", ApiMethod::Post, "coinSymbol", kOpen},
    {"AppAPIEndPoint", "depthChart", ApiHost::App, "common/depth_map", ApiMethod::Post, "symbol", kOpen, kDepthChartLevels},
    {"AppAPIEndPoint", "tradeListV4", ApiHost::App, "common/trade_list_v6", ApiMethod::Post, "type", kOpen, kListRows},
    {"AppAPIEndPoint", "listSymbal", ApiHost::App, "optional/list_symbol", ApiMethod::Post, "", kLogin, kCatalogueRows},
    {"AppAPIEndPoint", "update_symbol", ApiHost::App, "optional/update_symbol", ApiMethod::Post, "operationType symbols", kLogin},
    {"AppAPIEndPoint", "updateAllSymbol", ApiHost::App, "optional/update_all_symbol", ApiMethod::Post, "symbols", kLogin},
    {"AppAPIEndPoint", "getInvitationImgs", ApiHost::App, "common/getInvitationImgs", ApiMethod::Post, "", kOpen, kChoiceRows},
    {"AppAPIEndPoint", "tradeLimitInfo", ApiHost::App, "order/trade_limit_info", ApiMethod::Post, "symbol", kLogin},
    {"AppAPIEndPoint", "createOrder", ApiHost::App, "order/create", ApiMethod::Post, "side type volume price symbol", kLogin, 0, money(Concern::spotOrders, Evidence::newOrder)},
    {"AppAPIEndPoint", "cancelOrder", ApiHost::App, "order/cancel", ApiMethod::Post, "orderId symbol", kLogin, 0, money(Concern::spotOrder, Evidence::orderGone)},
    {"AppAPIEndPoint", "getNewEntrustList", ApiHost::App, "order/list/new", ApiMethod::Post, "symbol pageSize page side? type?", kLogin, 0, kReads, "orderList[]"},
    {"AppAPIEndPoint", "getHistoryEntrustList", ApiHost::App, "v4/order/entrust_history", ApiMethod::Post, "symbol pageSize page isShowCanceled side type startTime endTime status?", kLogin},
    {"AppAPIEndPoint", "getTradeListByOrder", ApiHost::App, "trade/list_by_order", ApiMethod::Post, "order_id symbol pageSize page", kLogin},
    {"AppAPIEndPoint", "create_overcharge_onekey", ApiHost::App, "order/create_overcharge_onekey", ApiMethod::Post, "symbol", kLogin, 0, money(Concern::spotOrders, Evidence::newOrder)},
    {"AppAPIEndPoint", "getCost", ApiHost::App, "cost/Getcost", ApiMethod::Post, "symbol", kLogin, kListRows},
    {"AppAPIEndPoint", "accountBalance", ApiHost::App, "finance/v5/account_balance", ApiMethod::Post, "coinSymbols?", kLogin, kCatalogueRows, kReads, "allCoinMap"},
    {"AppAPIEndPoint", "totalAccountBalance", ApiHost::App, "finance/total_account_balance", ApiMethod::Post, "", kLogin},
    {"AppAPIEndPoint", "totalAccountBalanceV5", ApiHost::App, "finance/v5/total_account_balance", ApiMethod::Post, "", kLogin},
    {"AppAPIEndPoint", "totalAccountBalanceInduceFeatures", ApiHost::App, "finance/features/total_account_balance", ApiMethod::Post, "", kLogin},
    {"AppAPIEndPoint", "financeAccountList", ApiHost::App, "finance/v4/otc_account_list", ApiMethod::Post, "", kLogin, kCatalogueRows, kReads, "allCoinMap[]"},
    {"AppAPIEndPoint", "transferScene", ApiHost::App, "record/ex_transfer_scene_v4", ApiMethod::Post, "", kLogin, kChoiceRows},
    {"AppAPIEndPoint", "getChargeAddress", ApiHost::App, "finance/get_charge_address", ApiMethod::Post, "symbol", kLogin},
    {"AppAPIEndPoint", "transferList", ApiHost::App, "record/ex_transfer_list_v4", ApiMethod::Post, "transactionScene page pageSize startTime? endTime? coinSymbol?", kLogin, 0, kReads, "financeList[]"},
    {"AppAPIEndPoint", "addressList", ApiHost::App, "addr/address_list", ApiMethod::Post, "coinSymbol", kLogin, kListRows},
    {"AppAPIEndPoint", "addWithdrawAddress", ApiHost::App, "addr/add_withdraw_addr_v5", ApiMethod::Post, "address coinSymbol label trustType smsValidCode? emailValidCode? googleValidCode?", kLogin},
    {"AppAPIEndPoint", "validateWithDrawAddr", ApiHost::App, "addr/add_withdraw_addr_validate_v4", ApiMethod::Post, "address coinSymbol", kLogin},
    {"AppAPIEndPoint", "doWithDraw", ApiHost::App, "finance/do_withdraw_v5", ApiMethod::Post, "address label symbol fee amount #trustType? smsAuthCode? emailAuthCode? googleCode? addressId?", kLogin, 0, money(Concern::balances, Evidence::balanceMoved)},
    {"AppAPIEndPoint", "cancelWithDraw", ApiHost::App, "finance/cancel_withdraw", ApiMethod::Post, "withdrawId", kLogin, 0, money(Concern::withdrawal, Evidence::recordState)},
    {"AppAPIEndPoint", "deleteWithDrawAddr", ApiHost::App, "addr/delete_withdraw_addr", ApiMethod::Post, "ids smsValidCode? googleCode?", kLogin},
    {"AppAPIEndPoint", "financeOtcTransfer", ApiHost::App, "finance/otc_transfer", ApiMethod::Post, "fromAccount toAccount amount coinSymbol", kLogin, 0, money(Concern::balances, Evidence::balanceMoved)},
    {"AppAPIEndPoint", "swapTransfer", ApiHost::App, "app/co_transfer", ApiMethod::Post, "transferType amount coinSymbol", kLogin, 0, money(Concern::balances, Evidence::balanceMoved)},
    {"AppAPIEndPoint", "coinToFuturesTransfer", ApiHost::App, "app/co_transfer", ApiMethod::Post, "amount coinSymbol transferType", kLogin, 0, money(Concern::balances, Evidence::balanceMoved)},
    {"AppAPIEndPoint", "validateWithInternalTransfer", ApiHost::App, "inner_transfer/user_auth", ApiMethod::Post, "transferUid", kLogin},
    {"AppAPIEndPoint", "doWithInternalTransfer", ApiHost::App, "/inner_transfer/do_withdraw", ApiMethod::Post, "transferUid amount fee symbol smsAuthCode googleCode", kLogin, 0, money(Concern::balances, Evidence::balanceMoved)},
    {"AppAPIEndPoint", "b2cBalance", ApiHost::App, "fiat/balance", ApiMethod::Post, "symbol?", kLogin, kCatalogueRows, kReads, "allCoinMap[]"},
    {"AppAPIEndPoint", "getUserBankList", ApiHost::App, "user/bank/user_bank_list", ApiMethod::Post, "symbol page pageSize", kLogin},
    {"AppAPIEndPoint", "getFiatWithdrawList", ApiHost::App, "fiat/withdraw/list", ApiMethod::Post, "symbol page pageSize startTime? endTime?", kLogin, 0, kReads, "financeList[]"},
    {"AppAPIEndPoint", "getFiatDepoistList", ApiHost::App, "fiat/deposit/list", ApiMethod::Post, "symbol page pageSize startTime? endTime?", kLogin, 0, kReads, "financeList[]"},
    {"AppAPIEndPoint", "fiatDeposit", ApiHost::App, "fiat/deposit", ApiMethod::Post, "symbol transferVoucher amount", kLogin, 0, money(Concern::fiatDeposits, Evidence::newRecord)},
    {"AppAPIEndPoint", "getAllBank", ApiHost::App, "bank/all", ApiMethod::Post, "symbol", kLogin, kListRows},
    {"AppAPIEndPoint", "getUserBank", ApiHost::App, "user/bank/get", ApiMethod::Post, "id", kLogin},
    {"AppAPIEndPoint", "fiatWithdraw", ApiHost::App, "fiat/withdraw", ApiMethod::Post, "symbol userWithdrawBankId amount smsAuthCode? googleCode?", kLogin, 0, money(Concern::balances, Evidence::balanceMoved)},
    {"AppAPIEndPoint", "getCompanyBankInfo", ApiHost::App, "company/bank/info", ApiMethod::Post, "symbol", kLogin},
    {"AppAPIEndPoint", "addUserBank", ApiHost::App, "user/bank/add", ApiMethod::Post, "bankId bankSub cardNo name symbol smsAuthCode? googleCode?", kLogin},
    {"AppAPIEndPoint", "editUserBank", ApiHost::App, "user/bank/edit", ApiMethod::Post, "id bankId bankSub cardNo name symbol smsAuthCode? googleCode?", kLogin},
    {"AppAPIEndPoint", "deleteUserBank", ApiHost::App, "user/bank/delete", ApiMethod::Post, "id", kLogin},
    {"AppAPIEndPoint", "depositCancelWithDraw", ApiHost::App, "fiat/cancel_deposit", ApiMethod::Post, "id", kLogin, 0, money(Concern::fiatDeposit, Evidence::recordState)},
    {"AppAPIEndPoint", "withdrawCancelWithDraw", ApiHost::App, "fiat/cancel_withdraw", ApiMethod::Post, "id", kLogin, 0, money(Concern::fiatWithdrawal, Evidence::recordState)},
    {"AppAPIEndPoint", "leverageBalance", ApiHost::App, "lever/finance/balance", ApiMethod::Post, "", kLogin, kCatalogueRows},
    {"AppAPIEndPoint", "getLeverBalance", ApiHost::App, "lever/finance/symbol/balance", ApiMethod::Post, "symbol", kLogin, 0, kReads, "data"},
    {"AppAPIEndPoint", "leverFinanceSymbolInfo", ApiHost::App, "lever/finance/symbol/balance", ApiMethod::Post, "symbol", kLogin, 0, kReads, "data"},
    {"AppAPIEndPoint", "leverFinanceBorrow", ApiHost::App, "lever/finance/borrow", ApiMethod::Post, "symbol coin amount", kLogin, 0, money(Concern::marginLoans, Evidence::balanceMoved)},
    {"AppAPIEndPoint", "leverFinanceReturn", ApiHost::App, "lever/finance/return", ApiMethod::Post, "id amount", kLogin, 0, money(Concern::marginLoans, Evidence::recordState)},
    {"AppAPIEndPoint", "leverReturnInfo", ApiHost::App, "lever/return/info", ApiMethod::Post, "id page pageSize?", kLogin, kListRows},
    {"AppAPIEndPoint", "leverBorrowHistory", ApiHost::App, "lever/borrow/history", ApiMethod::Post, "symbol page startTime? endTime? pageSize", kLogin},
    {"AppAPIEndPoint", "leverCurrentBorrow", ApiHost::App, "lever/borrow/new", ApiMethod::Post, "symbol page startTime? endTime? pageSize", kLogin, 0, kReads, "financeList[]"},
    {"AppAPIEndPoint", "leverTransferRecord", ApiHost::App, "lever/finance/transfer/list", ApiMethod::Post, "symbol coinSymbol transactionType page pageSize?", kLogin, kListRows},
    {"AppAPIEndPoint", "leverFinanceTransfer", ApiHost::App, "lever/finance/transfer", ApiMethod::Post, "fromAccount toAccount amount coinSymbol symbol", kLogin, 0, money(Concern::balances, Evidence::balanceMoved)},
    {"AppAPIEndPoint", "creatLeverOrder", ApiHost::App, "lever/order/create", ApiMethod::Post, "side type volume price symbol", kLogin, 0, money(Concern::marginOrders, Evidence::newOrder)},
    {"AppAPIEndPoint", "cancelLeverOrder", ApiHost::App, "lever/order/cancel", ApiMethod::Post, "orderId symbol", kLogin, 0, money(Concern::marginOrder, Evidence::orderGone)},
    {"AppAPIEndPoint", "getLeverOrderCurrent", ApiHost::App, "lever/order/list/new", ApiMethod::Post, "page pageSize symbol", kLogin, 0, kReads, "orderList[]"},
    {"AppAPIEndPoint", "getLeverOrderHistory", ApiHost::App, "lever/order/history", ApiMethod::Post, "page pageSize symbol isShowCanceled? side? type? status", kLogin},
    {"AppAPIEndPoint", "getEntrustHistorySearch", ApiHost::App, "lever/order/list/new", ApiMethod::Post, "page pageSize entrust orderType side? symbol? status? isShowCanceled? quote? type?", kLogin, 0, kReads, "orderList[]"},
    {"AppAPIEndPoint", "getLeverTradeListByOrder", ApiHost::App, "lever/trade/list_by_order", ApiMethod::Post, "order_id symbol pageSize page", kLogin},
    {"AppAPIEndPoint", "otcOrderHistory", ApiHost::App, "order/otc/bystatus_v4", ApiMethod::Post, "page pageSize coinSymbol? payCoin? status? tradeType? startTime? endTime?", kLogin, 0, kReads, "orderList[]"},
    {"AppAPIEndPoint", "credit_card_payList", ApiHost::App, "order/otc/credit_card", ApiMethod::Post, "page pageSize", kLogin, 0, kReads, "orderList[]"},
    {"AppAPIEndPoint", "pay_submit", ApiHost::App, "payment_submit", ApiMethod::Post, "quote_id name coin num base_amount total_amount amount fiat rate", kLogin, 0, money(Concern::cardOrders, Evidence::newRecord)},
    {"AppAPIEndPoint", "get_paycard_rate_list", ApiHost::App, "get_paycard_rate_list", ApiMethod::Post, "fiat coin", kLogin, kListRows},
    {"AppAPIEndPoint", "get_paycard_num", ApiHost::App, "get_paycard_num", ApiMethod::Post, "fiat coin num name", kLogin, 0, kReads, "paycard_list[]"},
    {"AppAPIEndPoint", "get_third_support_fiat", ApiHost::App, "get_third_support_fiat", ApiMethod::Post, "", kOpen, kCatalogueRows},
    {"AppAPIEndPoint", "etfNetValue", ApiHost::App, "etfAct/netValue", ApiMethod::Post, "base quote", kOpen},
    {"AppAPIEndPoint", "etfActRecord", ApiHost::App, "etfAct/positionRecordList", ApiMethod::Post, "symbol #pageSize #page", kLogin},
    {"AppAPIEndPoint", "etfFaqInfo", ApiHost::App, "etfAct/faqInfo", ApiMethod::Post, "", kOpen},
    {"AppAPIEndPoint", "checkEtfTrade", ApiHost::App, "etfAct/checkEtfTrade", ApiMethod::Post, "", kLogin},
    {"AppAPIEndPoint", "readStatusEtfWarn", ApiHost::App, "etfAct/readStatusEtfWarn", ApiMethod::Post, "", kLogin},
    {"AppAPIEndPoint", "contract_agent_role", ApiHost::App, "co/agent/getAgentUser", ApiMethod::Post, "#uid", kLogin},
    {"AppAPIEndPoint", "inviteConfig", ApiHost::App, "co/agent/getInviteConfig", ApiMethod::Post, "", kLogin},
    {"AppAPIEndPoint", "contract_AgentInfo", ApiHost::App, "co/agent/getAgentInfo", ApiMethod::Post, "", kLogin},
    {"AppAPIEndPoint", "contract_newAgentInfo", ApiHost::App, "co/agent/getCoAgentInfo", ApiMethod::Post, "", kLogin, kChoiceRows},
    {"AppAPIEndPoint", "coAgentIndex", ApiHost::App, "app-increment-api/v2/co/agent/index", ApiMethod::Post, "", kLogin, kListRows},
    {"AppAPIEndPoint", "invitationPageData", ApiHost::App, "app-increment-api/invitation/pageConfig", ApiMethod::Post, "", kLogin, kChoiceRows},
    {"AppAPIEndPoint", "spotAgentIndex", ApiHost::App, "agentV2/agent_data_query", ApiMethod::Post, "coinName", kLogin, kListRows},
    {"AppAPIEndPoint", "myInvitationRewards", ApiHost::App, "app-increment-api/invitation/myInvitationRewards", ApiMethod::Post, "pageSize page", kLogin},
    {"AppAPIEndPoint", "myInvitationPersons", ApiHost::App, "app-increment-api/invitation/myInvitations", ApiMethod::Post, "pageSize page", kLogin},
    {"AppAPIEndPoint", "follow_set", ApiHost::App, "inner/follow/set", ApiMethod::Post, "trade_currency_id total is_stop_deficit stop_deficit is_stop_profit stop_profit symbol follow_immediately currency timestamp trade_currency", kLogin, 0, money(Concern::copyTrading, Evidence::newRecord)},
    {"AppAPIEndPoint", "follow_stop", ApiHost::App, "inner/follow/stop", ApiMethod::Post, "follow_id timestamp", kLogin, 0, money(Concern::copyTrading, Evidence::recordState)},
    {"AppAPIEndPoint", "followliveInfo", ApiHost::App, "app-increment-api/co/trade/income_info", ApiMethod::Post, "uid", kLogin, kListRows},
    {"AppAPIEndPoint", "gameOpenUrl", ApiHost::App, "game/appplay", ApiMethod::Post, "gameId token", kLogin},
    // The game an outside app names, as the exchange registered it.
    {"AppAPIEndPoint", "gameInfo", ApiHost::App, "game/info", ApiMethod::Post, "gameId", kLogin},
    {"AppAPIEndPoint", "quantCalBaseAmount", ApiHost::App, "app-quant-api/quant/calBaseAmount", ApiMethod::Post, "symbol gridLineType gridNumber lowestPrice highestPrice totalQuoteAmount currentPrice fee", kLogin},
    {"AppAPIEndPoint", "quantGetAIStrategyInfo", ApiHost::App, "app-quant-api/noToken/quant/getAIStrategyInfo", ApiMethod::Post, "symbol", kOpen},
    {"AppAPIEndPoint", "quantSaveStrategy", ApiHost::App, "app-quant-api/quant/saveStrategy", ApiMethod::Post, "symbol quantType gridLineType gridNumber lowestPrice highestPrice totalQuoteAmount useOwnBase fee totalBaseAmount stopHighPrice stopLowPrice", kLogin, 0, money(Concern::gridBots, Evidence::newRecord)},
    {"AppAPIEndPoint", "quantGetStrategyList", ApiHost::App, "app-quant-api/quant/getStrategyList", ApiMethod::Post, "symbol page pageSize status", kLogin},
    {"AppAPIEndPoint", "quantStopStrategy", ApiHost::App, "app-quant-api/quant/stopStrategy", ApiMethod::Post, "strategyId", kLogin, 0, money(Concern::gridBotStops, Evidence::recordState)},
    {"AppAPIEndPoint", "quantGetOrderingGridList", ApiHost::App, "app-quant-api/quant/getOrderingGridList", ApiMethod::Post, "strategyId", kLogin, kListRows},
    {"AppAPIEndPoint", "quantGetFinishGridList", ApiHost::App, "app-quant-api/quant/getFinishGridList", ApiMethod::Post, "strategyId page pageSize", kLogin, kListRows},
    // Staking: the home, the lists and a project's detail are open to
    // visitors; the detail adds the user's figures for a logged-in user.
    {"AppAPIEndPoint", "freeStaking_index", ApiHost::App, "increment/index", ApiMethod::Post, "", kOpen, kChoiceRows},
    {"AppAPIEndPoint", "freeStaking_projectlist", ApiHost::App, "increment/project_list", ApiMethod::Post, "configType status", kOpen, kListRows},
    {"AppAPIEndPoint", "freeStaking_projectInfo", ApiHost::App, "increment/project_info", ApiMethod::Post, "id", kOpen, 0, kReads, "status"},
    {"AppAPIEndPoint", "freeStaking_myPos", ApiHost::App, "increment/my_pos", ApiMethod::Post, "page pageSize projectType baseCoin strTime entTime", kLogin},
    {"AppAPIEndPoint", "freeStaking_incrementapply", ApiHost::App, "increment/project/apply", ApiMethod::Post, "amount projectId", kLogin, 0, money(Concern::staking, Evidence::recordState)},
    // The OTC API host: the OTC desk is still to come.
    {"OTCAPIEndPoint", "otcSearch", ApiHost::Otc, "otc/search", ApiMethod::Post, "side symbol #page pageSize payCoin price? payments? numberCode? isBlockTrade", kOpen},
    {"OTCAPIEndPoint", "otcWantedSave", ApiHost::Otc, "otc/wanted_save", ApiMethod::Post, "coin side payCoin volume price priceRate priceRateType minTrade maxTrade limitTime dealVolume days description? autoReply? payments", kLogin, 0, money(Concern::otcAdverts, Evidence::newRecord)},
    {"OTCAPIEndPoint", "otcCloseWanted", ApiHost::Otc, "otc/close_wanted", ApiMethod::Post, "advertId", kLogin, 0, money(Concern::otcAdverts, Evidence::recordState)},
    {"OTCAPIEndPoint", "otcWantedDetail", ApiHost::Otc, "otc/v4/wanted_detail", ApiMethod::Post, "advertId", kLogin, 0, kReads, "advertId"},
    {"OTCAPIEndPoint", "wantedDetailCheck", ApiHost::Otc, "otc/v4/wanted_detail_check", ApiMethod::Post, "", kLogin},
    {"OTCAPIEndPoint", "validateAdvert", ApiHost::Otc, "otc/validateAdvert_v4", ApiMethod::Post, "advertId advertType", kLogin},
    {"OTCAPIEndPoint", "considerPrice", ApiHost::Otc, "otc/consider_price_v4", ApiMethod::Post, "baseSymbol coinSymbol", kOpen},
    {"OTCAPIEndPoint", "publicInfo", ApiHost::Otc, "otc/public_info", ApiMethod::Post, "", kOpen, kCatalogueRows},
    {"OTCAPIEndPoint", "otcBuyOrderSave", ApiHost::Otc, "v4/otc/buy_order_save", ApiMethod::Post, "advertId totalPrice volume price type description", kLogin, 0, money(Concern::otcAdvertOrders, Evidence::newRecord)},
    {"OTCAPIEndPoint", "otcSellOrderSave", ApiHost::Otc, "v4/otc/sell_order_save", ApiMethod::Post, "advertId totalPrice volume price type capitalPword description", kLogin, 0, money(Concern::otcAdvertOrders, Evidence::newRecord)},
    {"OTCAPIEndPoint", "otcOrderDetail", ApiHost::Otc, "v4/otc/order_detail", ApiMethod::Post, "sequence", kLogin, 0, kReads, "sequence status"},
    {"OTCAPIEndPoint", "otcConfirmOrder", ApiHost::Otc, "otc/confirm_order", ApiMethod::Post, "sequence capitalPword", kLogin, 0, money(Concern::otcOrder, Evidence::recordState)},
    {"OTCAPIEndPoint", "orderPayed", ApiHost::Otc, "v4/otc/order_payed", ApiMethod::Post, "sequence payment", kLogin, 0, money(Concern::otcOrder, Evidence::recordState)},
    {"OTCAPIEndPoint", "orderCancel", ApiHost::Otc, "otc/order_cancel", ApiMethod::Post, "sequence", kLogin, 0, money(Concern::otcOrder, Evidence::recordState)},
    {"OTCAPIEndPoint", "orderPaidCancel", ApiHost::Otc, "v4/otc/paid_order_cancel", ApiMethod::Post, "sequence", kLogin, 0, money(Concern::otcOrder, Evidence::recordState)},
    {"OTCAPIEndPoint", "otcComplainOrder", ApiHost::Otc, "otc/complain_order", ApiMethod::Post, "sequence complainId", kLogin, 0, money(Concern::otcOrder, Evidence::recordState)},
    {"OTCAPIEndPoint", "otcComplainCancel", ApiHost::Otc, "otc/complain_cancel", ApiMethod::Post, "sequence", kLogin, 0, money(Concern::otcOrder, Evidence::recordState)},
    {"OTCAPIEndPoint", "paymentFind", ApiHost::Otc, "otc/payment/find", ApiMethod::Post, "isOpen?", kLogin, kListRows},
    {"OTCAPIEndPoint", "otcPaymentAdd", ApiHost::Otc, "otc/payment/add", ApiMethod::Post, "payment userName remittanceInformation? account qrcodeImg? bankName? bankOfDeposit? smsAuthCode? googleCode? ifscCode? isOpen? icon? title? accountType? coinName? color? email? cci? idNumber?", kLogin},
    {"OTCAPIEndPoint", "otcPaymentActive", ApiHost::Otc, "otc/payment/open", ApiMethod::Post, "id isOpen smsAuthCode? googleCode?", kLogin},
    {"OTCAPIEndPoint", "otcPaymentUpdate", ApiHost::Otc, "otc/payment/update", ApiMethod::Post, "payment id userName remittanceInformation? account qrcodeImg? bankName? bankOfDeposit? smsAuthCode? googleCode? ifscCode? isOpen? icon? title? accountType? coinName? color? email? cci? idNumber?", kLogin},
    {"OTCAPIEndPoint", "otcPaymentDelete", ApiHost::Otc, "otc/payment/delete", ApiMethod::Post, "id smsAuthCode? googleCode?", kLogin},
    {"OTCAPIEndPoint", "personHomePage", ApiHost::Otc, "otc/person_home_page", ApiMethod::Post, "uid", kOpen, kListRows},
    {"OTCAPIEndPoint", "personAds", ApiHost::Otc, "otc/v4/person_ads", ApiMethod::Post, "uid pageSize page adType", kOpen, 0, kReads, "adList[]"},
    {"OTCAPIEndPoint", "getPersonAds", ApiHost::Otc, "otc/v4/person_ads", ApiMethod::Post, "uid pageSize page adType closeHide", kOpen, 0, kReads, "adList[]"},
    {"OTCAPIEndPoint", "personRelationship", ApiHost::Otc, "otc/person_relationship", ApiMethod::Post, "relationType pageSize page", kLogin},
    {"OTCAPIEndPoint", "userContacts", ApiHost::Otc, "otc/user_contacts", ApiMethod::Post, "otherUid relationType", kLogin, kListRows},
    {"OTCAPIEndPoint", "userContactsRemove", ApiHost::Otc, "otc/user_contacts_remove", ApiMethod::Post, "friendId", kLogin},
    {"OTCAPIEndPoint", "otcchangepw", ApiHost::Otc, "otc/v4/capital_password/reset", ApiMethod::Post, "newCapitalPwd smsAuthCode googleCode", kLogin},
    // The application's own cases on the contract host.
    {"ContractAPIEndPoint", "orderList", ApiHost::Contract, "order_list", ApiMethod::Post, "order_type", kLogin, kListRows},
    {"ContractAPIEndPoint", "changeLevel", ApiHost::Contract, "change_level", ApiMethod::Post, "contractId leverageLevel", kLogin},
    {"ContractAPIEndPoint", "capitalTransfer", ApiHost::Contract, "capital_transfer", ApiMethod::Post, "fromType toType amount bond", kLogin, 0, money(Concern::balances, Evidence::balanceMoved)},
    {"ContractAPIEndPoint", "businessTxList", ApiHost::Contract, "business_transaction_list_v2", ApiMethod::Post, "item childItem pageSize page startTime? endTime?", kLogin},
    {"ContractAPIEndPoint", "getOrderList", ApiHost::Contract, "order_list_new", ApiMethod::Post, "contractId pageSize? page? side?", kLogin, kListRows},
    {"ContractAPIEndPoint", "cancelOrder", ApiHost::Contract, "cancel_order", ApiMethod::Post, "orderId contractId", kLogin, 0, money(Concern::contractOrder, Evidence::orderGone)},
    {"ContractAPIEndPoint", "getHistoryList", ApiHost::Contract, "order_list_history", ApiMethod::Post, "symbol contractType pageSize? page? side? isShowCanceled? startTime? endTime? orderType? action?", kLogin, kListRows},
    {"ContractAPIEndPoint", "takeOrder", ApiHost::Contract, "take_order", ApiMethod::Post, "contractId volume orderType copType side closeType level price positionId", kLogin, 0, money(Concern::contractOrders, Evidence::newOrder)},
    {"ContractAPIEndPoint", "initTakeOrder", ApiHost::Contract, "init_take_order", ApiMethod::Post, "contractId orderType? volume level? price?", kLogin},
    {"ContractAPIEndPoint", "tagPrice", ApiHost::Contract, "tag_price", ApiMethod::Post, "contractId", kOpen},
    {"ContractAPIEndPoint", "userPosition", ApiHost::Contract, "user_position", ApiMethod::Post, "contractId", kLogin, kListRows},
    {"ContractAPIEndPoint", "liquidationRate", ApiHost::Contract, "get_liquidation_rate", ApiMethod::Post, "contractId", kLogin},
    {"ContractAPIEndPoint", "transferMargin", ApiHost::Contract, "transfer_margin", ApiMethod::Post, "contractId amount positionId", kLogin, 0, money(Concern::contractPositions, Evidence::recordState)},
    {"ContractAPIEndPoint", "swapTransfer", ApiHost::Contract, "app/co_transfer", ApiMethod::Post, "transferType amount coinSymbol", kLogin, 0, money(Concern::balances, Evidence::balanceMoved)},
    {"ContractAPIEndPoint", "contractPublicInfo", ApiHost::Contract, "contract_public_info_v2", ApiMethod::Post, "", kOpen, kCatalogueRows},
    {"ContractAPIEndPoint", "holdContractList", ApiHost::Contract, "hold_contract_list", ApiMethod::Post, "", kLogin, kCatalogueRows},
    {"ContractAPIEndPoint", "accountBalance", ApiHost::Contract, "account_balance", ApiMethod::Post, "", kLogin, kCatalogueRows},
    {"ContractAPIEndPoint", "contractAccountList", ApiHost::Contract, "account_balance", ApiMethod::Post, "", kLogin, kCatalogueRows},
    // The red-packet host; a payment goes to the address its creation names.
    {"RedPacketAPIEndPoint", "createRedpacket", ApiHost::RedPacket, "red_packet/create_new", ApiMethod::Post, "type coinSymbol amount count tip onlyNew", kLogin, 0, money(Concern::balances, Evidence::preparesOnly)},
    {"RedPacketAPIEndPoint", "grantRecordInfo", ApiHost::RedPacket, "red_packet/grant_record_info", ApiMethod::Post, "packetSn", kLogin},
    {"RedPacketAPIEndPoint", "grantRecordList", ApiHost::RedPacket, "red_packet/grant_record_list", ApiMethod::Post, "pageSize pageNum", kLogin},
    {"RedPacketAPIEndPoint", "receiveRecordList", ApiHost::RedPacket, "red_packet/receive_record_list", ApiMethod::Post, "pageSize pageNum", kLogin},
    {"RedPacketAPIEndPoint", "redPacketInfo", ApiHost::RedPacket, "red_packet/red_packet_info", ApiMethod::Post, "packetSn", kLogin},
    {"RedPacketAPIEndPoint", "toPayUrl", ApiHost::PayUrl, "toPay", ApiMethod::Post, "appKey userId assetType orderNum googleCode? smsAuthCode?", kLogin, 0, money(Concern::balances, Evidence::balanceMoved)},
    {"RedPacketAPIEndPoint", "newVersionToPay", ApiHost::RedPacket, "red_packet/toPay", ApiMethod::Post, "orderNum smsAuthCode? googleCode?", kLogin, 0, money(Concern::balances, Evidence::balanceMoved)},
    {"RedPacketAPIEndPoint", "index", ApiHost::RedPacket, "red_packet/index", ApiMethod::Post, "", kOpen, kCatalogueRows, kReads, "symbolList[]"},
    {"RedPacketAPIEndPoint", "grantRecord", ApiHost::RedPacket, "red_packet/grant_record", ApiMethod::Post, "", kLogin, kListRows},
    {"RedPacketAPIEndPoint", "receiveRecord", ApiHost::RedPacket, "red_packet/receive_record", ApiMethod::Post, "", kLogin, kListRows},
    // The task centre, on the main API host, its paths beginning with "/".
    {"EXTaskCenterApiEndpoint", "taskHome", ApiHost::App, "/task_center_index", ApiMethod::Post, "", kLogin, kChoiceRows},
    {"EXTaskCenterApiEndpoint", "taskList", ApiHost::App, "/user_task_info_list", ApiMethod::Post, "type?", kLogin, kListRows, kReads, "data"},
    {"EXTaskCenterApiEndpoint", "collectTaskRewards", ApiHost::App, "/receive_reward", ApiMethod::Post, "taskId", kLogin, 0, money(Concern::taskRewards, Evidence::recordState)},
    {"EXTaskCenterApiEndpoint", "overviewOfUserRewards", ApiHost::App, "/user_reward_overall", ApiMethod::Post, "#page #pageSize", kLogin},
    {"EXTaskCenterApiEndpoint", "userRewardRecords", ApiHost::App, "/user_reward_records", ApiMethod::Post, "#page #pageSize", kLogin},
    {"EXTaskCenterApiEndpoint", "userRewardUnWithdraw", ApiHost::App, "/user_reward_un_withdraw", ApiMethod::Post, "#page #pageSize", kLogin, 0, kReads, "unWithdrawList[]"},
    {"EXTaskCenterApiEndpoint", "userWithdrawRecords", ApiHost::App, "/user_withdraw_records", ApiMethod::Post, "#page #pageSize", kLogin},
    {"EXTaskCenterApiEndpoint", "signDaily", ApiHost::App, "/do_daily_sign_in", ApiMethod::Post, "", kLogin, kChoiceRows},
    {"EXTaskCenterApiEndpoint", "unCollectTask", ApiHost::App, "/task_complete_count", ApiMethod::Post, "", kLogin},
    {"EXTaskCenterApiEndpoint", "rewardCenter", ApiHost::App, "/reward_center_info", ApiMethod::Post, "", kLogin},
    {"EXTaskCenterApiEndpoint", "withdrawInfo", ApiHost::App, "/do_withdraw_reward_info", ApiMethod::Post, "", kLogin, 0, kReads, "totalWithdrawnUsdt"},
    {"EXTaskCenterApiEndpoint", "doWithdraw", ApiHost::App, "/do_withdraw_reward", ApiMethod::Post, "", kLogin, 0, money(Concern::rewardAccount, Evidence::balanceMoved)},
    // Wallet login and binding, on the main API host.
    {"Web3APIEndpoint", "wallet_register", ApiHost::App, "/web3/wallet/register", ApiMethod::Post, "web3BindCode", kOpen},
    {"Web3APIEndpoint", "wallet_login_step_one", ApiHost::App, "web3/wallet/login", ApiMethod::Post, "walletAddress nonce signature walletCategory chainId", kOpen},
    {"Web3APIEndpoint", "wallet_login_step_two", ApiHost::App, "web3/wallet/confirm_login", ApiMethod::Post, "authCode? token", kOpen},
    {"Web3APIEndpoint", "wallet_bind", ApiHost::App, "web3/wallet/bind", ApiMethod::Post, "authCode walletAddress walletCategory nonce? signature?", kLogin},
    {"Web3APIEndpoint", "wallet_unbind", ApiHost::App, "web3/wallet/unbind", ApiMethod::Post, "authCode bindId", kLogin},
    {"Web3APIEndpoint", "wallet_nonce", ApiHost::App, "web3/wallet/getNonce", ApiMethod::Post, "walletAddress", kOpen},
    {"Web3APIEndpoint", "wallet_login_protection_open", ApiHost::App, "three/party/login-protection/open", ApiMethod::Post, "", kLogin},
    {"Web3APIEndpoint", "wallet_login_protection_close", ApiHost::App, "three/party/login-protection/close", ApiMethod::Post, "", kLogin},
    {"Web3APIEndpoint", "wallet_bind_list", ApiHost::App, "web3/wallet/bind_list", ApiMethod::Get, "", kLogin, kChoiceRows},
    // EXContractApiEndPoint: the contract framework's own host
    {"EXContractApiEndPoint", "leverMagrinInfo", ApiHost::ContractSdk, "common/public_futures_contract_info", ApiMethod::Post, "#contractId", kOpen, kListRows},
    {"EXContractApiEndPoint", "publicMarketInfo", ApiHost::ContractSdk, "common/public_market_info", ApiMethod::Post, "symbol #contractId", kOpen},
    {"EXContractApiEndPoint", "getLadderInfo", ApiHost::ContractSdk, "common/get_ladder_info", ApiMethod::Post, "#contractId", kOpen, kListRows},
    {"EXContractApiEndPoint", "createContractAccount", ApiHost::ContractSdk, "user/create_co_id", ApiMethod::Post, "token", kLogin},
    {"EXContractApiEndPoint", "getUserConfig", ApiHost::ContractSdk, "user/get_user_config", ApiMethod::Post, "#contractId", kLogin},
    {"EXContractApiEndPoint", "changeMarginMode", ApiHost::ContractSdk, "user/margin_model_edit", ApiMethod::Post, "#contractId marginModel", kLogin},
    {"EXContractApiEndPoint", "editLeverage", ApiHost::ContractSdk, "user/level_edit", ApiMethod::Post, "#contractId nowLevel", kLogin},
    // Only the settings the user touched are sent, so one edit never resets another.
    {"EXContractApiEndPoint", "editUserConfig", ApiHost::ContractSdk, "user/edit_user_page_config", ApiMethod::Post, "#contractId positionModel? coUnit? pcSecondConfirm expireTime? priceBasis?", kLogin},
    {"EXContractApiEndPoint", "getUserPositionOrAsset_new", ApiHost::ContractSdk, "/position/close_or_open_position", ApiMethod::Post, "onlyAccount marginCoin?", kLogin, kCatalogueRows, kReads, "accountList[] positionList[]"},
    {"EXContractApiEndPoint", "getUserPositionOrAsset", ApiHost::ContractSdk, "position/get_assets_list", ApiMethod::Post, "onlyAccount marginCoin?", kLogin, kCatalogueRows, kReads, "accountList[] positionList[]"},
    {"EXContractApiEndPoint", "getUserHistoryPosition", ApiHost::ContractSdk, "position/history_position_list", ApiMethod::Post, "#contractId? #page #limit side", kLogin},
    {"EXContractApiEndPoint", "changePositionMargin", ApiHost::ContractSdk, "position/change_position_margin", ApiMethod::Post, "#id #positionId amount type", kLogin, 0, money(Concern::contractPositions, Evidence::recordState)},
    {"EXContractApiEndPoint", "creatOrder", ApiHost::ContractSdk, "order/order_create", ApiMethod::Post, "#isCheckLiq #contractId #positionType open side #type leverageLevel price volume !isConditionOrder !isOto takerProfitTrigger takerProfitPrice takerProfitType stopLossTrigger stopLossPrice stopLossType priceType triggerPrice? expireTime?", kLogin, 0, money(Concern::contractOrders, Evidence::newOrder)},
    {"EXContractApiEndPoint", "cancelOrder", ApiHost::ContractSdk, "order/order_cancel", ApiMethod::Post, "#contractId #orderId? !isConditionOrder", kLogin, 0, money(Concern::contractOrder, Evidence::orderGone)},
    {"EXContractApiEndPoint", "cancelAllOrders", ApiHost::ContractSdk, "order/order_cancel", ApiMethod::Post, "#contractId !isConditionOrder", kLogin, 0, money(Concern::contractOrders, Evidence::orderGone)},
    {"EXContractApiEndPoint", "creatOrderForStopProfitOrStopLoss", ApiHost::ContractSdk, "order/condition_create", ApiMethod::Post, "#contractId #positionType side #positionId leverageLevel orderListStr", kLogin, 0, money(Concern::contractStops, Evidence::newRecord)},
    {"EXContractApiEndPoint", "revokeOrderForStopProfitOrStopLoss", ApiHost::ContractSdk, "order/order_tpsl_cancel", ApiMethod::Post, "#contractId orderIds", kLogin, 0, money(Concern::contractStops, Evidence::orderGone)},
    {"EXContractApiEndPoint", "speedCloseOrder", ApiHost::ContractSdk, "order/light_close", ApiMethod::Post, "#contractId open side positionType", kLogin, 0, money(Concern::contractPositions, Evidence::recordState)},
    {"EXContractApiEndPoint", "closeAllOrder", ApiHost::ContractSdk, "order/close_all_position", ApiMethod::Post, "#contractId?", kLogin, 0, money(Concern::contractPositions, Evidence::recordState)},
    {"EXContractApiEndPoint", "currentOrderList", ApiHost::ContractSdk, "order/current_order_list", ApiMethod::Post, "#contractId #page #limit type? isKline?", kLogin, 0, kReads, "orderList[]"},
    {"EXContractApiEndPoint", "currentOrderList", ApiHost::ContractSdk, "order/history_order_list", ApiMethod::Post, "#contractId #page #limit type? isKline?", kLogin},
    {"EXContractApiEndPoint", "currentOrderList", ApiHost::ContractSdk, "order/trigger_order_list", ApiMethod::Post, "#contractId #page #limit type? isKline?", kLogin},
    {"EXContractApiEndPoint", "currentOrderList", ApiHost::ContractSdk, "order/history_trigger_order_list", ApiMethod::Post, "#contractId #page #limit type? isKline?", kLogin},
    {"EXContractApiEndPoint", "queryProfitAndLossList", ApiHost::ContractSdk, "order/take_profit_stop_loss", ApiMethod::Post, "#contractId orderSide", kLogin, kListRows, kReads, "takeProfitList[] stopLossList[]"},
    {"EXContractApiEndPoint", "queryTradeDetailList", ApiHost::ContractSdk, "order/get_trade_info", ApiMethod::Post, "#contractId #orderId?", kLogin, kListRows},
    {"EXContractApiEndPoint", "getTransactionRecordList", ApiHost::ContractSdk, "record/get_transaction_list", ApiMethod::Post, "symbol #page #limit type? beginTime? endTime?", kLogin},
    {"EXContractApiEndPoint", "depthChart", ApiHost::ContractSdk, "common/depth_map", ApiMethod::Post, "#contractId", kOpen, kDepthChartLevels},
    {"EXContractApiEndPoint", "transfer", ApiHost::ContractSdk, "assets/saas_trans/co_to_ex", ApiMethod::Post, "coinSymbol amount transferType", kLogin, 0, money(Concern::balances, Evidence::balanceMoved)},
    {"EXContractApiEndPoint", "transferList", ApiHost::ContractSdk, "record/get_transfer_record", ApiMethod::Post, "transactionScene page pageSize startTime? endTime? coinSymbol?", kLogin},
    {"EXContractApiEndPoint", "riskBalanceList", ApiHost::ContractSdk, "common/risk_balance_list", ApiMethod::Post, "symbol #page #limit", kOpen},
    {"EXContractApiEndPoint", "fundingRateList", ApiHost::ContractSdk, "common/funding_rate_list", ApiMethod::Post, "#contractId #page #limit", kOpen},
    {"EXContractApiEndPoint", "get_risk_account", ApiHost::ContractSdk, "common/get_risk_account", ApiMethod::Post, "coinSymbol", kOpen},
    {"EXContractApiEndPoint", "contract_optional_set", ApiHost::ContractSdk, "contract_optional_set", ApiMethod::Post, "contractOptionalList", kLogin},
    {"EXContractApiEndPoint", "publicInfo", ApiHost::ContractSdk, "common/public_info", ApiMethod::Post, "", kOpen, kCatalogueRows},
    {"EXContractApiEndPoint", "price_list", ApiHost::ContractSdk, "common/price_list", ApiMethod::Post, "", kOpen, kCatalogueRows},
    {"EXContractApiEndPoint", "receiveCoupon", ApiHost::ContractSdk, "user/receive_coupon", ApiMethod::Post, "", kLogin},
    {"EXContractApiEndPoint", "symbol_rate_list", ApiHost::ContractSdk, "common/symbol_rate_list", ApiMethod::Post, "", kOpen, kCatalogueRows},
    {"EXContractApiEndPoint", "contract_optional_list", ApiHost::ContractSdk, "contract_optional_list", ApiMethod::Post, "", kLogin, kCatalogueRows},
    // Requests sent directly by the network manager, and the line probes
    {"NetManager", "getVersion", ApiHost::App, "common/getVersion", ApiMethod::Get, "", kOpen},
    {"NetManager", "helpAddress", ApiHost::App, "common/kv", ApiMethod::Get, "key", kOpen},
    {"NetManager", "noticeDetail", ApiHost::App, "notice/detail", ApiMethod::Get, "id dayType lan", kOpen},
    {"NetManager", "gesturePwd", ApiHost::App, "common/gesturePwd", ApiMethod::Post, "uid gesturePwd", kOpen},
    {"NetManager", "cleanHandPwd", ApiHost::App, "user/clean_handPwd", ApiMethod::Post, "uid quicktoken", kOpen},
    {"NetManager", "detailsProblem", ApiHost::App, "question/details_problem", ApiMethod::Post, "id", kLogin, kListRows},
    {"NetManager", "replyCreate", ApiHost::App, "question/reply_create", ApiMethod::Post, "rqId rqReplyContent contentType", kLogin},
    {"NetManager", "chatMessage", ApiHost::Otc, "chatMsg/message", ApiMethod::Post, "fromId toId orderId uaTime", kLogin, kListRows},
    {"EXImageUploader", "getImageToken", ApiHost::App, "common/get_image_token", ApiMethod::Post, "operate_type", kLogin},
    {"EXImageUploader", "uploadImg", ApiHost::App, "common/upload_img", ApiMethod::Post, "imageData", kLogin},
    {"EXDomainSpeedTestEndPoint", "health", ApiHost::Line, "health_check", ApiMethod::Get, "", kOpen},
    // The exchange's web pages as the web page screen loads them: its query
    // suffix and bar options, none of them sent when a page is followed as
    // it stands; the login travels in cookies. The pages report what their
    // script bridge answered to the same origin.
    {"WebPages", "title", ApiHost::Web, "web/title", ApiMethod::Get, kFrameQuery, kOpen},
    {"WebPages", "guide", ApiHost::Web, "web/guide", ApiMethod::Get, kPageQuery, kOpen},
    // A help article on the help site the exchange names ("common/kv" h5_url).
    {"WebPages", "helpArticle", ApiHost::Web, "web/help/noticeDetail", ApiMethod::Get, "id type isapp? ua? lan? cover? lang_coin? exIsOutsideUrl?", kOpen},
    {"WebPages", "account", ApiHost::Web, "web/account", ApiMethod::Get, kPageQuery, kOpen},
    {"WebPages", "outside", ApiHost::Web, "web/outside", ApiMethod::Get, kPageQuery, kOpen},
    {"WebPages", "banner", ApiHost::Web, "web/banner", ApiMethod::Get, kFrameQuery, kOpen},
    {"WebPages", "support", ApiHost::Web, "web/support", ApiMethod::Get, kPageQuery, kOpen},
    {"WebPages", "follow", ApiHost::Web, "web/follow", ApiMethod::Get, kPageQuery, kOpen},
    {"WebPages", "copyTraders", ApiHost::Web, "web/kolTradersListNew", ApiMethod::Get, kPageQuery, kOpen},
    // A trader's page, which a row of the copy-trading list leads to as it stands.
    {"WebPages", "copyTrader", ApiHost::Web, "web/kolTrader", ApiMethod::Get, "id isapp? ua? lan? cover? lang_coin? navi_style? navi_titleHide? color? exIsOutsideUrl?", kOpen},
    // A red packet's page, the link its poster's code holds; "open" claims a share.
    {"WebPages", "redPacket", ApiHost::Web, "web/redpacket", ApiMethod::Get, "packetSn open? isapp? ua? lan? cover? lang_coin? navi_style? navi_titleHide? color? exIsOutsideUrl?", kOpen},
    {"WebPages", "share", ApiHost::Web, "web/share", ApiMethod::Get, kPageQuery, kOpen},
    {"WebPages", "kolShare", ApiHost::Web, "web/kolshare", ApiMethod::Get, kPageQuery, kOpen},
    {"WebPages", "cardPayment", ApiHost::Web, "web/cardpay", ApiMethod::Post, "payment lang?", kOpen},
    {"WebPages", "report", ApiHost::Web, "web/report", ApiMethod::Post, "method result? !complete", kOpen},
};
// clang-format on

// Whether `path` ends with `suffix` ("/" + a row's path) or is that row's path.
bool endsAtRow(std::string_view path, std::string_view suffix) {
    // The size test must come first: without it a path shorter than the suffix would make the
    // subtraction wrap and compare throw. The slash at the head of the suffix keeps the match on a
    // segment boundary. For "lever/order/create", 18 characters, and "/order/create", 13, the
    // comparison starts at 5, on the slash, and succeeds; "reorder/create" has no slash there and
    // fails.
    const bool ends =
        path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
    // Covers a path that is the row's and nothing more. Normalised paths have no leading slash, so
    // "order/create" is one character shorter than "/order/create" and cannot end with it. The
    // suffix must hold at least its slash, as substr(1) throws on an empty view; callers here put
    // the slash in front themselves.
    return ends || path == suffix.substr(1);
}

// Splits a text at its spaces and copies each word, so the result does not depend on the text it
// came from. Extra spaces at either end or between words add nothing, and an empty text gives an
// empty list. Unlike parseParams it gives marks no meaning: "accountList[] positionList[]" becomes
// two words with their brackets kept.
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    while (!text.empty()) {
        const auto space = text.find(' ');
        // A space at position 0 means that the word before it is empty, which is how leading and
        // doubled spaces are dropped. When no space is left, the position is npos and the whole
        // remaining text is the last word.
        if (space != 0) out.emplace_back(text.substr(0, space));
        // The last word needs its own branch. With npos the sum space + 1 would wrap to 0, the
        // text would stay as it was and the loop would not end.
        text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
    }
    return out;
}

// Turns the parameter notation into ApiParam entries in the written order. For "#contractId
// #orderId? !isConditionOrder" it gives contractId as a number, orderId as a number marked not
// required, and isConditionOrder as a flag. The marks are removed from the keys, so later lookups
// use the bare name. An empty text gives no parameters.
std::vector<ApiParam> parseParams(std::string_view text) {
    std::vector<ApiParam> params;
    while (!text.empty()) {
        const auto space = text.find(' ');
        std::string_view word = text.substr(0, space);
        // The word is cut off before the text is advanced, and both are views on the same literal,
        // so nothing is copied yet. As in words, the end of the text is handled apart so that npos
        // + 1 cannot restart it.
        text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
        // Doubled spaces give empty words. They have to be skipped before the marks are read,
        // because front() and back() are undefined on an empty view.
        if (word.empty()) continue;
        // An unmarked key keeps the form and the required setting that ApiParam starts with. The
        // two tests below change these just where a mark says so.
        ApiParam param;
        // One leading mark is read at most, so a key is either a number or a flag. The mark is
        // stripped before the trailing one is looked at, which lets the two combine, as in
        // "#orderId?". A key must follow the mark, since the next test reads the last character of
        // what remains.
        if (word.front() == '#' || word.front() == '!') {
            param.form = word.front() == '#' ? ApiForm::Number : ApiForm::Flag;
            word.remove_prefix(1);
        }
        // The question mark is read at the end of the word alone. It makes refusal accept a
        // request without this key, while the key stays listed and so is not reported as unknown
        // when it is sent.
        if (word.back() == '?') {
            param.required = false;
            word.remove_suffix(1);
        }
        // Copied last, when both marks are gone, so the stored key is exactly the name sent on the
        // wire and compares equal to it in ApiRow::param.
        param.key = std::string(word);
        params.push_back(std::move(param));
    }
    return params;
}

// Expands the written rows into ApiRow records, one for one and in the same order. The order is
// part of the result: row() and rowsOf() number the rows of a repeated case by it, so for
// EXContractApiEndPoint's currentOrderList variant 0 is the current orders, 1 the history, 2 the
// trigger orders and 3 their history.
std::vector<ApiRow> buildRows() {
    std::vector<ApiRow> rows;
    // One record comes out for each written row, so the final size is known and the vector fills
    // without reallocating.
    rows.reserve(std::size(kWrittenRows));
    // The values are given by position and must follow the field order of ApiRow. The money flag
    // is derived here and not written in the table, so it cannot disagree with the concern:
    // createOrder has spotOrders and becomes a money action, getNewEntrustList has none and does
    // not.
    for (const auto& w : kWrittenRows)
        rows.push_back({w.set, w.name, w.host, w.path, w.method, parseParams(w.params), w.needsLogin, w.maxRows,
                        w.money.concern != MoneyConcernKind::none, w.money.concern, w.money.evidence,
                        words(w.answers)});
    return rows;
}

// Read in both directions, by moneyConcernName and moneyConcernOf. A kind or a text must appear
// once, since the first match wins and a repeat would break the way back. Each concern used in the
// table above has an entry, and a new one needs its own, or its name comes out empty. The none
// kind is left out on purpose of the search: it maps to the empty name.
constexpr std::pair<MoneyConcernKind, std::string_view> kConcernNames[] = {
    {MoneyConcernKind::balances, "balances"},
    {MoneyConcernKind::spotOrders, "spot-orders"},
    {MoneyConcernKind::spotOrder, "spot-order"},
    {MoneyConcernKind::marginOrders, "margin-orders"},
    {MoneyConcernKind::marginOrder, "margin-order"},
    {MoneyConcernKind::marginLoans, "margin-loans"},
    {MoneyConcernKind::withdrawal, "withdrawal"},
    {MoneyConcernKind::fiatDeposits, "fiat-deposits"},
    {MoneyConcernKind::fiatDeposit, "fiat-deposit"},
    {MoneyConcernKind::fiatWithdrawal, "fiat-withdrawal"},
    {MoneyConcernKind::otcAdverts, "otc-adverts"},
    {MoneyConcernKind::otcAdvertOrders, "otc-advert-orders"},
    {MoneyConcernKind::otcOrder, "otc-order"},
    {MoneyConcernKind::contractOrders, "contract-orders"},
    {MoneyConcernKind::contractOrder, "contract-order"},
    {MoneyConcernKind::contractPositions, "contract-positions"},
    {MoneyConcernKind::contractStops, "contract-stops"},
    {MoneyConcernKind::gridBots, "grid-bots"},
    {MoneyConcernKind::gridBotStops, "grid-bot-stops"},
    {MoneyConcernKind::copyTrading, "copy-trading"},
    {MoneyConcernKind::staking, "staking"},
    {MoneyConcernKind::cardOrders, "card-orders"},
    {MoneyConcernKind::taskRewards, "task-rewards"},
    {MoneyConcernKind::rewardAccount, "reward-account"},
};

}  // namespace

// Scans the name list for the kind. The returned view points at a string literal, so it stays
// valid for the whole program and may be kept without a copy.
std::string_view moneyConcernName(MoneyConcernKind kind) {
    for (const auto& [named, name] : kConcernNames)
        if (named == kind) return name;
    // Reached for none and for a kind without an entry. Both give an empty view, so a caller that
    // needs to tell them apart must look at the kind itself.
    return {};
}

// The way back from moneyConcernName, by exact and case-sensitive comparison. Names may differ in
// one letter, as "spot-order" and "spot-orders" do, and they stand for different kinds, so the
// text must not be trimmed or shortened before it gets here.
MoneyConcernKind moneyConcernOf(std::string_view name) {
    for (const auto& [kind, named] : kConcernNames)
        if (named == name) return kind;
    // Unknown text, the empty text included, gives none. A listed kind therefore survives the trip
    // through its name and back, and so does none, whose name is empty.
    return MoneyConcernKind::none;
}

// Groups the two kinds of evidence that consist of something new appearing. The others, among them
// orderGone, recordState, balanceMoved and preparesOnly, give false, and so would a kind added
// later until it is listed here.
bool isNewRecordEvidence(MoneyEvidence evidence) {
    return evidence == MoneyEvidence::newOrder || evidence == MoneyEvidence::newRecord;
}

// Finds a parameter by its bare key, without the marks of the written table: "orderId", not
// "#orderId?". The pointer leads into this row's own list, so it lives as long as the row does.
// Null means that the row does not list the key, which refusal uses to spot unknown parameters.
const ApiParam* ApiRow::param(std::string_view key) const {
    for (const auto& p : params)
        if (p.key == key) return &p;
    return nullptr;
}

// The one source for the lookups below. The table is built on the first call; a function-local
// static is initialised once even when several threads arrive together, and afterwards it is just
// read. It is constant and lasts for the whole program, so pointers and references to its rows can
// be kept by callers and by the indexes.
const std::vector<ApiRow>& ApiTable::rows() {
    static const std::vector<ApiRow> table = buildRows();
    return table;
}

// Collects the rows of one case in table order, so the position in the result equals the variant
// number that row() takes. AppAPIEndPoint's handOpen gives two entries and an unknown case gives
// an empty list. It walks the whole table on each call; row() is the indexed way to reach a single
// entry.
std::vector<const ApiRow*> ApiTable::rowsOf(std::string_view set, std::string_view name) {
    std::vector<const ApiRow*> found;
    // The loop variable has to be a reference: the address taken below must be that of the row in
    // the table, not of a copy that ends with the iteration.
    for (const auto& row : rows())
        if (row.set == set && row.name == name) found.push_back(&row);
    return found;
}

// Finds one row through an index on set and name. The variant counts from 0 in table order, so
// handOpen with variant 1 is the "auth/app/user/open_hand_two" row. Both an unknown case and a
// variant past the last row give null, and a caller has to check for it before reading the row.
const ApiRow* ApiTable::row(std::string_view set, std::string_view name, std::size_t variant) {
    // Built once, on the first lookup, from the finished table. It stores pointers and not copies,
    // so a row found here is the same object that rows() and rowsOf() hand out.
    static const auto index = [] {
        std::unordered_map<std::string, std::vector<const ApiRow*>> byCase;
        // Appending in table order is what gives the variants their numbers. The key joins set and
        // name with a dot, which keeps the boundary between the two visible in the joined text.
        for (const auto& r : rows()) byCase[r.set + '.' + r.name].push_back(&r);
        return byCase;
    }();
    // The map is keyed by std::string and is searched with one, so the two views are joined into a
    // temporary key in the same form the index uses. Changing the separator here without changing
    // it above would make each lookup fail.
    std::string key;
    // Reserves the exact length, so joining takes one allocation at most. For "AppAPIEndPoint" and
    // "createOrder" that is 14 + 1 + 11 = 26 characters.
    key.reserve(set.size() + 1 + name.size());
    key.append(set).append(1, '.').append(name);
    const auto found = index.find(key);
    // The end test must stand first, as the second test reads through the iterator. Since variants
    // count from 0, a case with two rows accepts 0 and 1 and turns down 2.
    if (found == index.end() || variant >= found->second.size()) return nullptr;
    return found->second[variant];
}

// Gives the largest row cap among the table rows whose path ends the given one, or 0 when no such
// row states a cap. Path "message/user_message" belongs to getAppMail, which has no cap, and to
// getmessageType, which has 50, so the answer is 50. The path cannot tell which of the two was
// asked for, and the larger cap avoids cutting the list of either.
std::size_t ApiTable::maxRowsAt(std::string_view urlPath) {
    // Keeps just the rows with a cap, so each query scans a shorter list. Every path is stored in
    // normal form with one slash in front, the form endsAtRow expects of a suffix.
    static const auto capped = [] {
        std::vector<std::pair<std::string, std::size_t>> paths;
        for (const auto& r : rows())
            if (r.maxRows > 0) paths.emplace_back("/" + normalisedPath(r.path), r.maxRows);
        return paths;
    }();
    // Expects the path part of a URL. Normalising touches slashes alone, so a query left on the
    // end, as in "common/depth_map?symbol=x", would keep the row's path from standing at the end
    // and the result would be 0.
    const std::string path = normalisedPath(urlPath);
    // Starts at 0, which doubles as the answer for an unknown path. A caller therefore cannot tell
    // an unknown path from one without a cap.
    std::size_t most = 0;
    // Goes through all entries without stopping at a match, because a later one may hold a larger
    // cap. Inside the loop the name rows is the cap of the entry and hides the function of that
    // name.
    for (const auto& [suffix, rows] : capped)
        if (endsAtRow(path, suffix)) most = std::max(most, rows);
    return most;
}

// Tells what a successful reply at this path must carry, taken from the row with the longest
// matching path. The result is a reference into the table or to a shared empty list, both of which
// last for the whole program. An empty list is returned for an unknown path as well as for a row
// that names no answers.
const std::vector<std::string>& ApiTable::answersAt(std::string_view urlPath) {
    // Rows without answers are kept here too, unlike the filtered list in maxRowsAt. A longer path
    // that names nothing must be able to win over a shorter one that does, otherwise the shorter
    // row's demands would be applied to a different request.
    static const auto answering = [] {
        std::vector<std::pair<std::string, const std::vector<std::string>*>> paths;
        // Takes the address of the answers inside the table, so the loop must run over references
        // to the rows. The paths are fresh strings owned by this list.
        for (const auto& r : rows()) paths.emplace_back("/" + normalisedPath(r.path), &r.answers);
        return paths;
    }();
    // Static because the function returns a reference: a local list would be gone by the time the
    // caller reads it.
    static const std::vector<std::string> none;
    // The longest path that ends it: "lever/order/list/new" is not "order/list/new".
    const std::string path = normalisedPath(urlPath);
    // Points at the empty list from the start, so it is never null and the tie test below can read
    // it before anything has matched.
    const std::vector<std::string>* best = &none;
    std::size_t longest = 0;
    // A longer suffix replaces the best so far. At equal length it does so just while the best is
    // still empty, so of several rows with one path the first that names answers is kept. For
    // "lever/order/list/new" the entry "/order/list/new", 15 characters, matches first and is then
    // replaced by "/lever/order/list/new", 21. The length tests come before endsAtRow, which
    // spares the text comparison for entries that could not win.
    for (const auto& [suffix, answers] : answering)
        if ((suffix.size() > longest || (suffix.size() == longest && best->empty())) && endsAtRow(path, suffix)) {
            best = answers;
            // Must be updated together with best, since the next entries are measured against it.
            longest = suffix.size();
        }
    return *best;
}

// Says whether a path belongs to a request that moves money or changes an order. It is enough that
// one money row's path ends it, with no preference for the longest, so a path that matches both a
// money row and a read counts as money. "order/create" gives true; "fiat/withdraw/list" is not
// caught by "fiat/withdraw", because that text does not stand at its end.
bool ApiTable::isMoneyActionAt(std::string_view urlPath) {
    // Gathers the paths of the money rows once. Nothing but the path is needed for a yes or no, so
    // no pointer to the row is kept.
    static const auto money = [] {
        std::vector<std::string> paths;
        for (const auto& r : rows())
            if (r.moneyAction) paths.push_back("/" + normalisedPath(r.path));
        return paths;
    }();
    const std::string path = normalisedPath(urlPath);
    // Stops at the first match. An empty path, which is also what "/" becomes, matches none of the
    // entries and gives false.
    return std::any_of(money.begin(), money.end(), [&](const std::string& suffix) { return endsAtRow(path, suffix); });
}

// The strict counterpart of isMoneyActionAt: true just when at least one row matches the path and
// each matching row is a read that names its answers. "order/list/new" qualifies through its
// "orderList[]", while "order/create" fails as a money action. A false here does not mean that the
// request moves money, since an unknown path and a read without stated answers give false too.
bool ApiTable::onlyReadsAt(std::string_view urlPath) {
    static const auto paths = [] {
        std::vector<std::pair<std::string, bool>> all;
        // Works out the verdict for each row in advance. Being a read is not enough: a row without
        // answers, such as tradeListV4, is stored as false. The rows with a false verdict must
        // stay in the list, because they are what can overrule a match with a true one.
        for (const auto& r : rows()) all.emplace_back("/" + normalisedPath(r.path), !r.moneyAction && !r.answers.empty());
        return all;
    }();
    const std::string path = normalisedPath(urlPath);
    // Separates a path that no row matches from one whose rows all passed. Without it an unknown
    // path would come out as a read.
    bool found = false;
    for (const auto& [suffix, reads] : paths) {
        if (!endsAtRow(path, suffix)) continue;
        // One matching row that does not qualify settles the question, whatever the others say, so
        // the order of the table has no effect on the result.
        if (!reads) return false;
        found = true;
    }
    // Reached when no matching row objected, so this is true if anything matched at all.
    return found;
}

// Tests a path against one given row with the same suffix rule as the lookups above, ignoring host
// and method. A longer path that ends in the row's also passes: "lever/order/create" is at the row
// of "order/create".
bool ApiTable::isAtRow(const ApiRow& row, std::string_view urlPath) {
    // Both strings are temporaries and endsAtRow receives views of them. They live until the whole
    // return expression has been evaluated and the result is a plain bool, so no view outlasts its
    // string.
    return endsAtRow(normalisedPath(urlPath), "/" + normalisedPath(row.path));
}

// For callers that name a case they know to move money and want a reference without a null check.
// The row must exist, at that variant, and be a money action. A wrong case stops a build with
// assertions at once; in other builds it yields the shared blank row.
const ApiRow& ApiTable::moneyRow(std::string_view set, std::string_view name, std::size_t variant) {
    const ApiRow* found = row(set, name, variant);
    // The text is joined with && so that it shows up in the assertion message; being a non-null
    // pointer it does not affect the condition.
    assert(found && found->moneyAction && "no money row of that case");
    // Repeats the test because assert vanishes when NDEBUG is defined. Returning noRow() then
    // keeps the reference valid where a null pointer would be dereferenced.
    return found && found->moneyAction ? *found : noRow();
}

// A single blank ApiRow made on first use and shared by all callers. It is the same object on each
// call, so its address can be compared to recognise it, and a reference to it stays valid for the
// whole program. It is not part of rows() and no lookup by name or path finds it.
const ApiRow& ApiTable::noRow() {
    static const ApiRow none{};
    return none;
}

// Lists the money rows in table order, as pointers into the table that need no freeing. The flag
// follows the concern and not the evidence, so createRedpacket is included although its evidence
// is preparesOnly.
std::vector<const ApiRow*> ApiTable::moneyActionRows() {
    std::vector<const ApiRow*> found;
    for (const auto& r : rows())
        if (r.moneyAction) found.push_back(&r);
    return found;
}

// Brings a path to the form that the comparisons here use: no slash in front and no doubled
// slashes inside. "//v6//user/login_in" becomes "v6/user/login_in". Case, a query and escaped
// characters are left as they are. A single trailing slash is kept, so "order/create/" does not
// match "order/create". Normalising a second time changes nothing.
std::string ApiTable::normalisedPath(std::string_view path) {
    std::string out;
    for (char c : path) {
        // The two conditions drop different slashes: an empty output means that the slash leads
        // the path, and a slash at the end of the output means that this one repeats it. The empty
        // test also has to come first, since back() is undefined on an empty string.
        if (c == '/' && (out.empty() || out.back() == '/')) continue;
        out.push_back(c);
    }
    return out;
}

// Finds the rows at exactly this path on any of the given hosts, in table order. There is no
// suffix matching here: "lever/order/create" does not bring in the "order/create" row, so the path
// must come without a prefix. For "app/co_transfer" the App host alone gives two rows,
// swapTransfer and coinToFuturesTransfer, and adding the Contract host gives a third.
std::vector<const ApiRow*> ApiTable::rowsAt(const std::vector<ApiHost>& hosts, std::string_view path) {
    // The simulator asks this of every request it serves: index the rows by path once.
    static const auto byPath = [] {
        std::unordered_map<std::string, std::vector<const ApiRow*>> index;
        // Keys are normalised in the same way as the question below, so a row written as
        // "/position/close_or_open_position" is found with or without its slash. The host is not
        // part of the key and is filtered afterwards.
        for (const auto& r : rows()) index[normalisedPath(r.path)].push_back(&r);
        return index;
    }();
    std::vector<const ApiRow*> found;
    // Uses find and not the subscript, because the index is constant and an unknown path must not
    // add an entry to it.
    const auto atPath = byPath.find(normalisedPath(path));
    if (atPath == byPath.end()) return found;
    // An empty list of hosts matches nothing, so it returns no rows; it does not stand for every
    // host.
    for (const auto* row : atPath->second)
        if (std::find(hosts.begin(), hosts.end(), row->host) != hosts.end()) found.push_back(row);
    return found;
}

// The two keys that refusal passes over, so that rows need not list them. The comparison is exact:
// "timestamp" is an ordinary parameter, which follow_set and follow_stop list themselves.
bool ApiTable::isSigningKey(std::string_view key) {
    return key == "time" || key == "sign";
}

// Checks a request against the table and returns the first reason to turn it down, or nothing when
// it passes. The order is fixed: path, method, unknown parameters, missing parameters. When
// several rows share path and method, the request cannot say which one it means, so a key is
// allowed if any of them lists it and demanded if all of them require it. Just the keys are
// compared; values and their number or flag form are not looked at.
std::optional<std::string> ApiTable::refusal(const std::vector<ApiHost>& hosts, std::string_view method,
                                             std::string_view path, const std::vector<ApiSentParam>& sent) {
    const auto atPath = rowsAt(hosts, path);
    // A path that exists on another host than those given ends here as well, with the same
    // message, because rowsAt has already filtered by host.
    if (atPath.empty()) return "no such endpoint: " + normalisedPath(path);
    // Just the exact text "GET" selects Get; any other method is treated as Post. The message
    // below repeats the method as the caller gave it.
    const ApiMethod asked = method == "GET" ? ApiMethod::Get : ApiMethod::Post;
    // Keeps the rows the request could mean. From here on the list is not empty, which the later
    // call of front() relies on.
    std::vector<const ApiRow*> candidates;
    for (const auto* row : atPath)
        if (row->method == asked) candidates.push_back(row);
    // The path is known but not with this method: GET on "order/create" gives "GET is not how
    // order/create is sent".
    if (candidates.empty()) return std::string(method) + " is not how " + normalisedPath(path) + " is sent";
    // Holds each key that was sent, once, for the search for missing ones below. A key sent twice
    // is not an error here; it merges into one entry.
    std::set<std::string, std::less<>> keys;
    for (const auto& p : sent) {
        // Skipped before the key is recorded or looked up, so signing keys are neither reported as
        // unknown nor counted as an answer to a required parameter.
        if (isSigningKey(p.key)) continue;
        keys.insert(p.key);
        // One row that lists the key is enough. At "message/user_message" the key pageSize is
        // accepted through getAppMail although getmessageType, at the same path, does not have it.
        const bool listed = std::any_of(candidates.begin(), candidates.end(),
                                        [&](const ApiRow* row) { return row->param(p.key) != nullptr; });
        // Returns at the first unknown key in the order sent, so a request with several faults is
        // told of one at a time, and of unknown keys before missing ones.
        if (!listed) return "unknown parameter: " + p.key;
    }
    // Walking the first row is sufficient: a key that all rows require is required by the first
    // one too, so none can be overlooked. It also fixes which missing key is named, the first in
    // that row's written order.
    for (const auto& p : candidates.front()->params) {
        // A key counts as present when it was sent, whatever its value, so an empty value still
        // satisfies a required parameter.
        if (!p.required || keys.contains(p.key)) continue;
        // Asks whether the other rows demand the key as well. A "message/user_message" request
        // with messageType alone passes: pageSize and page are required by getAppMail, but
        // getmessageType does not list them. Without messageType it is refused, since both rows
        // require it.
        const bool requiredByAll = std::all_of(candidates.begin(), candidates.end(), [&](const ApiRow* row) {
            // Null when a row does not list the key, so the pointer is tested before its required
            // flag is read.
            const auto* q = row->param(p.key);
            return q && q->required;
        });
        if (requiredByAll) return "missing parameter: " + p.key;
    }
    // No value means accepted. This says that the keys fit the table, not that they all fit one
    // and the same row, as the test for unknown keys takes the candidates together.
    return std::nullopt;
}

}  // namespace Keelbase
