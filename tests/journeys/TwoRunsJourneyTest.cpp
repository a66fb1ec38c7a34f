#include "tests/journeys/Journey.hpp"

#include <memory>

#include "platform/core/Seam.hpp"
#include "platform/foundation/CredentialStore.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "swap/core/EXSwapSocketManager.hpp"
#include "tests/support/TestSupport.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppCache.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"
#include "tradehall/shell/startup/ShellNetworkUI.hpp"
#include "tradehall/shell/startup/ShellScreenNavigator.hpp"

namespace journey {

using namespace Tradehall;

// Two runs of the program one after the other in one process: the second,
// on a new install's empty data, finds nothing the first held in memory,
// and everything the first made went when it ended.
TEST_F(Journey, ASecondRunInTheSameProcessFindsNothingOfTheFirst) {
    // The first run: logged in, the catalogue loaded, the streams up.
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([] { return !EXAppMarketManager::shared()->marketVm->marketList.empty(); }));
    ASSERT_TRUE(waitUntil([] { return UserInfoEntity::entity() && !UserInfoEntity::entity()->uid.empty(); }));
    ASSERT_TRUE(savedLoginToken());
    ASSERT_TRUE(EXMarketService::shared()->webSocket());
    ASSERT_TRUE(dynamic_cast<ShellNetworkUI*>(&NetworkUI::shared()));
    ASSERT_TRUE(dynamic_cast<ShellScreenNavigator*>(&EXScreenNavigator::shared()));
    ASSERT_EQ(EXNetworkDoctor::shared()->appApihost, exchange().httpUrl() + "/");
    const std::weak_ptr<UserInfoEntity> firstUser = UserInfoEntity::entity();
    const std::weak_ptr<EXAppMarketManager> firstMarkets = EXAppMarketManager::shared();
    const std::weak_ptr<EXAppConfigManager> firstConfig = EXAppConfigManager::shared();
    const std::weak_ptr<EXNetworkDoctor> firstLines = EXNetworkDoctor::shared();
    const std::weak_ptr<BusinessTools> firstTools = BusinessTools::shared();

    look();
    app->stop();
    app.reset();
    // Whatever the first run made is gone with it, not merely out of sight.
    EXPECT_TRUE(firstUser.expired());
    EXPECT_TRUE(firstMarkets.expired());
    EXPECT_TRUE(firstConfig.expired());
    EXPECT_TRUE(firstLines.expired());
    EXPECT_TRUE(firstTools.expired());

    // The second run, as a new install on the same device: empty data.
    const auto data = testsupport::makeTempDir("second-run").string();
    platform::Folders::setDataDirectory(data);
    platform::UserDefaults::resetStandard();
    platform::CredentialStore::resetStandard();
    AppOptions options;
    options.server = exchange().httpUrl();
    options.dataDir = data;
    options.headless = true;
    app = std::make_unique<Application>(options);

    // Before it starts, its context holds nothing of the first.
    EXPECT_FALSE(UserInfoEntity::entity());
    EXPECT_FALSE(savedLoginToken());
    EXPECT_FALSE(ContractHostState::shared().activeAccount);
    EXPECT_FALSE(ContractHostState::shared().lauchSuccess);
    EXPECT_TRUE(EXAppMarketManager::shared()->marketVm->marketList.empty());
    EXPECT_FALSE(EXAppCache::shared().marketModel());
    EXPECT_FALSE(platform::SeamSlot<NetworkUI>::current().installed());
    EXPECT_FALSE(platform::SeamSlot<EXScreenNavigator>::current().installed());
    EXPECT_EQ(platform::missingSeams().size(), platform::knownSeams().size());
    EXPECT_NE(EXNetworkDoctor::shared()->appApihost, exchange().httpUrl() + "/");
    EXPECT_FALSE(EXMarketService::shared()->webSocket());
    EXPECT_FALSE(Swap::EXSwapSocketManager::shared()->webSocket());

    // And it runs as a first start does: logged out.
    app->start();
    ASSERT_TRUE(waitUntil([&] { return tabs() != nullptr; }, 10)) << "the root never came up";
    settle(1);
    tap("Assets");
    EXPECT_TRUE(showsSoon("Welcome back👋")) << screen();
}

}  // namespace journey
