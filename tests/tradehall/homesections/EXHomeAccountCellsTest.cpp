/*
 * Checks the account rows of the home screen: the eye that masks the amounts, and the taps that
 * lead to the assets or the login. The fixture puts recorders in place of the screen navigator and
 * the login UI, so a tap shows up as a list entry or a higher count. The switch for hidden amounts
 * is a saved setting that the rows share, so changing it through one row affects another.
 */
#include <gtest/gtest.h>

#include "platform/core/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tests/tradehall/stores/StoreTestSupport.hpp"
#include "tradehall/homesections/EXHomeAccountCells.hpp"
#include "tradehall/navigation/EXScreenNavigator.hpp"
#include "tradehall/services/BusinessTools.hpp"
#include "tradehall/settings/XUserDefault.hpp"
#include "tradehall/views/buttons/EXButton.hpp"

using namespace Tradehall;

namespace {

class AssetJumps final : public QuietScreenNavigator {
public:
    std::vector<std::string> assets;
    void openAssets(const std::string& action) override { assets.push_back(action); }
};

class LoginCounter final : public QuietBusinessToolsUI {
public:
    int logins = 0;
    // Reports the form as presented at once, so a caller waiting for that can go on without a
    // screen.
    void presentLoginForm(EXLoginForm, std::function<void()> presented) override {
        ++logins;
        presented();
    }
};

class HomeAccountCells : public ::testing::Test {
protected:
    void SetUp() override { storetest::freshDataFolder("homeaccountcells"); }
    static EXHomeAssetModel assets() {
        EXHomeAssetModel model;
        model.setTotalBalance("1.2345");
        model.rmb = "≈$40000.00";
        return model;
    }

    // Each recorder must stay declared before the scope object that takes it: members are
    // initialised in declaration order, and the scope would otherwise copy a pointer that is not
    // yet constructed.
    std::shared_ptr<AssetJumps> jumps = std::make_shared<AssetJumps>();
    ScopedScreenNavigator navigator{jumps};
    std::shared_ptr<LoginCounter> tools = std::make_shared<LoginCounter>();
    ScopedBusinessToolsUI toolsScope{tools};
};

}  // namespace

TEST_F(HomeAccountCells, TheEyeHidesBothAmountsAndStoresTheSharedSwitch) {
    XUserDefault::setAssetsHidden(true);
    auto cell = EXBaseCell::create<EXLoginAccountCell>();
    cell->configure(assets());
    EXPECT_EQ(cell->assetsLabel->text(), "*****");
    EXPECT_EQ(cell->equivalentLabel->text(), "*****");
    EXPECT_TRUE(cell->hiddenBtn->isSelected()) << "the selected eye is \"login_eyeoff\"";

    cell->clickHiddenBtn();
    // The switch is stored as text, and "0" means that the amounts are shown.
    EXPECT_EQ(platform::UserDefaults::standard().string("assets"), std::optional<std::string>("0"));
    EXPECT_FALSE(cell->hiddenBtn->isSelected());
    EXPECT_NE(cell->assetsLabel->text(), "*****");
    EXPECT_EQ(cell->equivalentLabel->text(), "≈$40000.00");

    // The card layout's row reads the same switch at its next refresh.
    auto card = EXBaseCell::create<EXJapanAccountCell>();
    // This second tap hides the amounts again. The card is not told; it picks the change up in
    // setLoggedIn.
    cell->clickHiddenBtn();
    card->setLoggedIn("0.5");
    EXPECT_EQ(card->balanceLabel->text(), "*****");
    EXPECT_TRUE(card->loginView->isHidden()) << "no login token is saved";
    EXPECT_FALSE(card->noLoginView->isHidden());
}

TEST_F(HomeAccountCells, TheRowOpensTheAssetsAndTheLoginButtonsBringUpTheLogin) {
    auto cell = EXBaseCell::create<EXLoginAccountCell>();
    cell->clickView();
    EXPECT_EQ(jumps->assets, (std::vector<std::string>{"coin"}));

    auto prompt = EXBaseCell::create<EXNoLoginAccountCell>();
    EXPECT_EQ(prompt->promptLoginLabel->text(), "Log in to see your assets");
    prompt->clickLoginBtn();
    EXPECT_EQ(tools->logins, 1);

    auto guest = EXBaseCell::create<EXHomeOffLineCell>();
    EXPECT_EQ(guest->oneL->text(), "OSTRELL");
    // Sent as the button's own touch event, so the link from button to action is tested too.
    guest->toLoginBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    platform::RunLoop::advance(0.1);
    EXPECT_EQ(tools->logins, 2);
}
