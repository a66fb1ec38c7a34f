#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/UIView.hpp"
#include "tradehall/config/RegionEntity.hpp"
#include "tradehall/models/EXAccountType.hpp"
#include "tradehall/models/EXAppMarketModel.hpp"
#include "tradehall/navigation/EXTradeCmdProtocal.hpp"
#include "tradehall/screens/EXTabScreen.hpp"

namespace Tradehall {

// Screens of features that are not built yet: each a titled empty screen of
// the class the shell opens, holding only the fields its callers set, so that
// where a jump landed can be seen. Those made "from a storyboard" are plain
// constructions.

#define TRADEHALL_PLACEHOLDER(Name, Fields)                                        \
    class Name : public EXTabScreen {                                              \
    public:                                                                        \
        Name() : EXTabScreen(#Name) {}                                             \
        static std::shared_ptr<Name> create() { return std::make_shared<Name>(); } \
        Fields                                                                     \
    };

#define TRADEHALL_NO_FIELDS

TRADEHALL_PLACEHOLDER(EXTaskCenterViewController, TRADEHALL_NO_FIELDS)
TRADEHALL_PLACEHOLDER(EXContractAgentHomeVc, TRADEHALL_NO_FIELDS)
TRADEHALL_PLACEHOLDER(EXMEVC, TRADEHALL_NO_FIELDS)
TRADEHALL_PLACEHOLDER(EXQuickBuyCoinViewController, TRADEHALL_NO_FIELDS)
TRADEHALL_PLACEHOLDER(EXOTCHistoryListVc, TRADEHALL_NO_FIELDS)
TRADEHALL_PLACEHOLDER(EXSecurityCenterVC, TRADEHALL_NO_FIELDS)
TRADEHALL_PLACEHOLDER(EXChangeOTCPWVC, TRADEHALL_NO_FIELDS)
TRADEHALL_PLACEHOLDER(EXMyInfoVC, TRADEHALL_NO_FIELDS)
TRADEHALL_PLACEHOLDER(EXOTCAvailablePaymentVc, TRADEHALL_NO_FIELDS)
TRADEHALL_PLACEHOLDER(EXOTCSupportPaymentMethodVc, TRADEHALL_NO_FIELDS)
TRADEHALL_PLACEHOLDER(EXRealNameThreeVC, TRADEHALL_NO_FIELDS)
TRADEHALL_PLACEHOLDER(EXRealNameCertificationChooseVC, TRADEHALL_NO_FIELDS)
TRADEHALL_PLACEHOLDER(EXGoogleBindingVC, TRADEHALL_NO_FIELDS)
TRADEHALL_PLACEHOLDER(EXMoblieBindingVC, TRADEHALL_NO_FIELDS)
TRADEHALL_PLACEHOLDER(EXPosHomeVC, TRADEHALL_NO_FIELDS)
TRADEHALL_PLACEHOLDER(EXSAssetsRecordVC, bool isBouns = false;)
// The deposit and withdrawal history; `historyScene` is a journal scene key.
TRADEHALL_PLACEHOLDER(EXSendRedPacketVC, TRADEHALL_NO_FIELDS)
TRADEHALL_PLACEHOLDER(EXIDAuthenticViewController, TRADEHALL_NO_FIELDS)
TRADEHALL_PLACEHOLDER(EXLeverageCoinSearchVc, int type = 0;)

// A web page: `customTitle` titles it; `loadUrl` loads an address with,
// when given, extra cookies, and with the login cookies only when the page is
// an https page of the exchange's own hosts.
class WebVC : public EXTabScreen {
public:
    WebVC() : EXTabScreen("WebVC") {}
    static std::shared_ptr<WebVC> create() { return std::make_shared<WebVC>(); }

    std::string customTitle;
    // What the last load asked for.
    std::string loadedUrl;
    std::map<std::string, std::string> loadedCookies;
    bool withLoginCookies = false;
    void loadUrl(const std::string& address, const std::map<std::string, std::string>& customCookies = {});
};

// The OTC market: page 0 buys, page 1 sells.
class EXOTCHomeContainerVc : public EXTabScreen, public EXTradeCmdProtocal {
public:
    EXOTCHomeContainerVc() : EXTabScreen("EXOTCHomeContainerVc") {}
    static std::shared_ptr<EXOTCHomeContainerVc> create() { return std::make_shared<EXOTCHomeContainerVc>(); }

    int jumpIndex = 0;
    int currentPage = 0;
    std::optional<EXTradeCmd> lastTradeCmd;
    // "buy" shows page 0, "sell" page 1; `symbol` is not used.
    void handleTradeCmd(const std::string& symbol, const std::string& action) override;
};

// The region currently chosen for phone numbers.
class RegionManager {
public:
    static RegionManager& shared();
    std::optional<RegionEntity> regionEntity;
};

// The first identity-verification step's form.
class EXRealNameOneView : public platform::UIView {
public:
    std::optional<RegionEntity> regionEntity;
    int refreshCount = 0;
    void refresh() { ++refreshCount; }
};

class EXRealNameOneVC : public EXTabScreen {
public:
    EXRealNameOneVC() : EXTabScreen("EXRealNameOneVC") {}
    static std::shared_ptr<EXRealNameOneVC> create() { return std::make_shared<EXRealNameOneVC>(); }
    const std::shared_ptr<EXRealNameOneView> mainView = std::make_shared<EXRealNameOneView>();
};

// Whether the user has the basics an OTC trade needs (nickname, identity,
// authenticator); when not, the safety sheet lists them.
class EXOTCSafetyCheckVm {
public:
    static EXOTCSafetyCheckVm& shared();
    // The screen the last failed check was made for.
    std::weak_ptr<platform::UIViewController> presentingVc;
    bool checkOtcBasic(const std::shared_ptr<platform::UIViewController>& screen);
    // Whether the user's identity is verified; when not, remembers the screen
    // and the kind ("3" spot, "4" margin trading, else deposit and withdrawal)
    // and prompts over it.
    bool checkKyc(const std::shared_ptr<platform::UIViewController>& screen, const std::string& kind);
    std::string lastKycKind;
    // Before a withdrawal: the authenticator where the configuration enforces
    // it, else the authenticator or a phone; when missing, asks for it.
    bool checkGoogleForWithdraw(const std::shared_ptr<platform::UIViewController>& screen);
    // The same before a transfer to another user.
    bool checkGoogleBinding(const std::shared_ptr<platform::UIViewController>& screen);
    // Before sensitive actions: a verified identity and the authenticator or a phone.
    bool checkSecurity(const std::shared_ptr<platform::UIViewController>& screen);
};

#undef TRADEHALL_NO_FIELDS
#undef TRADEHALL_PLACEHOLDER

}  // namespace Tradehall
