#include <gtest/gtest.h>

#include <memory>

#include "keelbase/foundation/LocalizedText.hpp"
#include "platform/core/AppContext.hpp"
#include "tests/support/FakePages.hpp"
#include "tests/support/FakeTexts.hpp"
#include "tests/support/QuietSeams.hpp"
#include "tests/support/TestSupport.hpp"
#include "tradehall/account/login/EXAccountFeatureScreens.hpp"
#include "tradehall/account/login/GT3Tool.hpp"
#include "tradehall/account/wallet/ExWalletApp.hpp"
#include "tradehall/assets/EXAssetFeatureScreens.hpp"
#include "tradehall/base/core/data/EXHomeIndexViewModel.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"
#include "tradehall/base/kit/sheets/SheetUI.hpp"
#include "tradehall/margin/EXLeverAccounts.hpp"
#include "tradehall/margin/EXMarginTradeScreens.hpp"
#include "tradehall/markets/EXMarketsFeatureScreens.hpp"
#include "tradehall/markets/search/EXSwapSearchContracts.hpp"
#include "tradehall/otc/EXShieldingVC.hpp"
#include "tradehall/profile/EXProfileFeatureScreens.hpp"
#include "tradehall/redpacket/EXRedPacketFeatureScreens.hpp"
#include "tradehall/rewards/EXTaskCenterFeatureScreens.hpp"
#include "tradehall/shell/commands/EXNavigationExcute.hpp"
#include "tradehall/shell/startup/ShellScreenNavigator.hpp"
#include "tradehall/shell/startup/ShellTradeHubScreens.hpp"

namespace {

using namespace Tradehall;

// The profile host's doubles, save the blocked users: the real list, so that
// a menu test finds the screen its row opens.
class ProfileHostOfEachTest final : public QuietProfileHost {
public:
    std::shared_ptr<platform::UIViewController> makeBlockedUsers() override { return EXShieldingVC::create(); }
};

// Screens read their texts and navigate through seams the shell hands in at
// start-up; every test runs with the shell's texts and navigator and a
// double of every other seam unless it hands in its own. Handed into each
// test's own context, so they end with the test.
struct ShellSeamsOfEachTest {
    Keelbase::ScopedTextSource texts{std::make_shared<testsupport::FunctionTexts>(
        [](const std::string& key) { return LanguageTools::getString(key); })};
    ScopedScreenNavigator navigator{std::make_shared<ShellScreenNavigator>()};
    ScopedNetworkUI networkUI{std::make_shared<QuietNetworkUI>()};
    ScopedSheetUI sheets{std::make_shared<KitSheetUI>()};
    ScopedBusinessToolsUI tools{std::make_shared<QuietBusinessToolsUI>()};
    ScopedAppConfigUI config{std::make_shared<QuietAppConfigUI>()};
    ScopedXUserDefaultUI successMessages{std::make_shared<QuietXUserDefaultUI>()};
    ScopedUserInfoHost user{std::make_shared<QuietUserInfoHost>()};
    ScopedAppMarketHost markets{std::make_shared<QuietAppMarketHost>()};
    ScopedMarketServiceHost marketStream{std::make_shared<SelectedLineMarketHost>()};
    ScopedLoginFlowUI loginFlow{std::make_shared<QuietLoginFlowUI>()};
    ScopedEXNetworkDoctorHost lines{std::make_shared<QuietEXNetworkDoctorHost>()};
    ScopedLanguageToolsHost languages{std::make_shared<DownloadingLanguageToolsHost>()};
    ScopedProfileHost profile{std::make_shared<ProfileHostOfEachTest>()};
    ScopedMarginScreens margin{std::make_shared<SummaryMarginScreens>()};
    ScopedMarginAccounts marginAccounts{EXLeverAccounts::create()};
    ScopedLeverTradeScreens leverTrade{std::make_shared<EXMarginTradeScreens>()};
    ScopedTradeHubScreens tradeHub{std::make_shared<ShellTradeHubScreens>()};
    ScopedFiatScreens fiat{std::make_shared<QuietFiatScreens>()};
    ScopedAssetScreens assetScreens{std::make_shared<EXAssetFeatureScreens>()};
    ScopedRedPacketScreens redPacketScreens{std::make_shared<QuietRedPacketScreens>()};
    ScopedRedPacketFormScreens redPacketForm{std::make_shared<EXRedPacketFeatureScreens>()};
    ScopedSafetyItemScreens safetyScreens{std::make_shared<QuietSafetyItemScreens>()};
    ScopedIdentityScreens identityScreens{std::make_shared<QuietIdentityScreens>()};
    ScopedEXGameJumpPresenter gameJump{std::make_shared<QuietEXGameJumpPresenter>()};
    ScopedNavigationUI commandUI{std::make_shared<KitNavigationUI>()};
    ScopedHomeIndexHost homeIndex{std::make_shared<BundleHomeIndexHost>()};
    ScopedTickerPrecision tickerPrecision{std::make_shared<UnchangedTickerPrecision>()};
    ScopedSearchContracts searchContracts{std::make_shared<EXSwapSearchContracts>()};
    ScopedWalletApp wallet{std::make_shared<StandInWalletApp>()};
    ScopedCaptchaService captcha{std::make_shared<StandInCaptchaService>()};
    ScopedAccountScreens accountScreens{std::make_shared<EXAccountFeatureScreens>()};
    ScopedProfileScreens profileScreens{std::make_shared<EXProfileFeatureScreens>()};
    ScopedTaskCenterScreens taskCenter{std::make_shared<EXTaskCenterFeatureScreens>()};
    ScopedMarketsScreens marketsScreens{std::make_shared<EXMarketsFeatureScreens>()};
};

const bool installed = [] {
    testsupport::atEachTestStart([] {
        platform::AppContext::current().get<ShellSeamsOfEachTest>();
        // Screens' own rules run on the test's page engine; the pages
        // themselves are drawn by the real one in the journeys.
        testsupport::useFakePages();
    });
    return true;
}();

}  // namespace
