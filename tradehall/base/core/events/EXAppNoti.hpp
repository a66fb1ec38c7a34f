#pragma once

#include "platform/core/NotificationCenter.hpp"

namespace Tradehall {

// The two notification names the application keeps in one holder.
class EXAppNoti {
public:
    // Login, registration and wallet-login completions, and logout.
    static const platform::NotificationName& userLoginStatus();
    // Switches the trading hub's page; the user information "TradeIndex"
    // carries the sheet model. The name ends with a blank.
    static const platform::NotificationName& tradeIndex();
};

// The other names that cross screens, spelled once so posters and observers
// cannot drift apart.
namespace AppNotification {
inline constexpr const char* loginSuccess = "EXLoginSuccess";
inline constexpr const char* getUserInfoSuccess = "EXGetUserInfoSuccess";
inline constexpr const char* loginSuccessNotification = "loginSuccessNotification";
inline constexpr const char* userLoginStatus = "onChange.User.Login.Status";
inline constexpr const char* logout = "Logout_notification_name";
inline constexpr const char* logOut = "logOut";
inline constexpr const char* realNameTwo = "RealNameTwoNotification";
inline constexpr const char* sheetWillAppear = "EXSheetWillApppear";
inline constexpr const char* sheetDismissed = "EXSheetDissmissed";
inline constexpr const char* addPaymentSuccess = "AddPayMentSuccessNotification";
inline constexpr const char* lanDownloadSuccess = "lanDownloadSuccess";
inline constexpr const char* lanDownloadFail = "lanDownloadFail";
inline constexpr const char* bibiViewDidAppear = "bibiViewDidAppear";
inline constexpr const char* needCalculation = "needCaluclation";
inline constexpr const char* appRateUpdated = "AppRateUpdated";
inline constexpr const char* tradeIndex = "onChange.Trade.Index ";
inline constexpr const char* tradeIndexKey = "TradeIndex";
inline constexpr const char* goHomeViewController = "kGoHomeViewController";
inline constexpr const char* shaking = "com.vorrel.ShakingNotification";
inline constexpr const char* homeRankMoreFooterClicked = "EXHomeRankMoreFooterView.didClickedNotification";
inline constexpr const char* wsConnected = "NOTI_WS_CONNECTED";
inline constexpr const char* wsReconnected = "NOTI_WS_RECONNECTED";
inline constexpr const char* wsReconnectedFail = "NOTI_WS_RECONNECTEDFALL";
}  // namespace AppNotification

}  // namespace Tradehall
