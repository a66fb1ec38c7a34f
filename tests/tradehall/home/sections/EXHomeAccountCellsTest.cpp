#include <gtest/gtest.h>

#include "platform/core/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/models/EXStoreData.hpp"
#include "tests/support/QuietSeams.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/home/sections/EXHomeAccountCells.hpp"
#include "tradehall/home/sections/EXHomeAssetPanels.hpp"

using namespace Tradehall;

namespace {

// Records the account each jump asks for instead of opening a screen, so a test can check both the
// name and the number of jumps.
class AssetJumps final : public QuietScreenNavigator {
public:
    std::vector<std::string> assets;
    void openAssets(const std::string& action) override { assets.push_back(action); }
};

// Reports the form as presented at once, so whatever the caller does after presentation runs
// within the same call.
class LoginCounter final : public QuietBusinessToolsUI {
public:
    int logins = 0;
    void presentLoginForm(EXLoginForm, std::function<void()> presented) override {
        ++logins;
        presented();
    }
};

class HomeAccountCells : public ::testing::Test {
protected:
    void SetUp() override { storetest::freshDataFolder("homeaccountcells"); }
    // The setter takes the balance as text, while the equivalent is stored ready to show, which
    // lets the tests compare it letter for letter.
    static EXHomeAssetModel assets() {
        EXHomeAssetModel model;
        model.setTotalBalance("1.2345");
        model.rmb = "≈$40000.00";
        return model;
    }

    // Declaration order counts: each recorder is built before the scope that installs it, and on
    // destruction the scope goes first, while its recorder still exists.
    std::shared_ptr<AssetJumps> jumps = std::make_shared<AssetJumps>();
    ScopedScreenNavigator navigator{jumps};
    std::shared_ptr<LoginCounter> tools = std::make_shared<LoginCounter>();
    ScopedBusinessToolsUI toolsScope{tools};
};

}  // namespace

TEST_F(HomeAccountCells, TheEyeHidesBothAmountsAndStoresTheSharedSwitch) {
    // Hidden before the cell is configured, so the first check covers the stored switch being read
    // and not a tap.
    XUserDefault::setAssetsHidden(true);
    auto cell = EXBaseCell::create<EXLoginAccountCell>();
    cell->configure(assets());
    EXPECT_EQ(cell->assetsLabel->text(), "*****");
    EXPECT_EQ(cell->equivalentLabel->text(), "*****");
    EXPECT_TRUE(cell->hiddenBtn->isSelected()) << "the selected eye is \"login_eyeoff\"";

    cell->clickHiddenBtn();
    // The switch is stored as text under "assets", with "0" for amounts shown.
    EXPECT_EQ(platform::UserDefaults::standard().string("assets"), std::optional<std::string>("0"));
    EXPECT_FALSE(cell->hiddenBtn->isSelected());
    EXPECT_NE(cell->assetsLabel->text(), "*****");
    EXPECT_EQ(cell->equivalentLabel->text(), "≈$40000.00");

    // The card layout's row reads the same switch at its next refresh.
    auto card = EXBaseCell::create<EXJapanAccountCell>();
    // This tap hides the amounts again. The card existed before it and is masked because the next
    // call reads the switch anew.
    cell->clickHiddenBtn();
    card->setLoggedIn("0.5");
    EXPECT_EQ(card->balanceLabel->text(), "*****");
    // Despite its name, setLoggedIn alone does not bring up the logged-in view; that depends on
    // the saved token, and the fresh folder has none.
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
    // This button is tapped through its control event, so the wiring is tested along with the
    // handler, and the loop then runs briefly before the count is read. The count is 2 because the
    // prompt's login above was the first.
    guest->toLoginBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    platform::RunLoop::advance(0.1);
    EXPECT_EQ(tools->logins, 2);
}

// One masking source: the panels' eyes hide the contract amounts too, and
// both panels' cards read the same switch.
TEST_F(HomeAccountCells, AssetPanelsMaskEveryAmountFromTheSharedSwitch) {
    auto total = EXHomeLoginAllAssetsView::create({0, 0, 375, 140});
    total->setModel(assets());
    // Nothing has set the switch yet: a fresh folder starts with amounts shown.
    EXPECT_FALSE(total->hiddenBtn->isSelected());
    EXPECT_EQ(total->equivalentLabel->text(), "≈$40000.00");
    total->clickHiddenBtn();
    EXPECT_TRUE(XUserDefault::isAssetsHidden());
    // The contract side reads the switch through its own accessor, and both must agree or the two
    // sides would mask differently.
    EXPECT_TRUE(Swap::EXStoreData::assetPrivacyIsOn());
    EXPECT_EQ(total->assetsLabel->text(), kHomeHiddenAmount);
    EXPECT_EQ(total->equivalentLabel->text(), kHomeHiddenAmount);

    auto grid = EXHomeLoginAssetsView::create({0, 0, 375, 226});
    HomeAssetsEntity contract;
    contract.name = LanguageTools::getString("assets_text_contract");
    contract.rmb = "≈$5.00";
    grid->collectRowDatas = {contract};
    // The cell is asked for through the grid's data source method, so no layout pass is needed for
    // it to exist.
    auto card = std::dynamic_pointer_cast<EXHomeLoginAssetsDetailCC>(
        grid->cellForItemAtIndexPath(*grid->collectionV, platform::NSIndexPath::indexPathForItem(0, 0)));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->moneyLabel->text(), kHomeHiddenAmount);
    EXPECT_EQ(card->rmbLabel->text(), kHomeHiddenAmount);
    // The grid's eye changes only when tapped, and shows the opposite image.
    EXPECT_FALSE(grid->hiddenBtn->isSelected());
    EXPECT_NE(grid->hiddenBtn->imageForState(platform::UIControlStateNormal),
              total->hiddenBtn->imageForState(platform::UIControlStateNormal));
    // Two taps from hidden end at shown, so a tap cannot be a plain flip of the stored switch in
    // both views. The last tap is on the total panel, whose eye was selected, and it leaves the
    // amounts visible.
    grid->clickHiddenBtn();
    total->clickHiddenBtn();
    EXPECT_FALSE(XUserDefault::isAssetsHidden());
    EXPECT_FALSE(Swap::EXStoreData::assetPrivacyIsOn());
    // The entity is set again because the amounts are masked or shown at the moment they are set.
    card->setEntity(contract);
    EXPECT_EQ(card->rmbLabel->text(), "≈$5.00");
}

// The account is recognised by its name in the current language, so the names are looked up here
// rather than typed in. A name that matches none falls back to "coin".
TEST_F(HomeAccountCells, AGridCardOpensTheAccountItsLocalisedNameNames) {
    struct Case {
        const char* key;
        const char* action;
    };
    for (const auto& c : {Case{"assets_text_otc", "otc"}, Case{"assets_text_contract", "contract"},
                          Case{"leverage_asset", "leverage"}, Case{"nosuchkey", "coin"}}) {
        EXPECT_EQ(EXHomeLoginAssetsView::actionForAccount(LanguageTools::getString(c.key)), c.action) << c.key;
    }
    auto grid = EXHomeLoginAssetsView::create({0, 0, 375, 226});
    HomeAssetsEntity margin;
    margin.name = LanguageTools::getString("leverage_asset");
    grid->collectRowDatas = {margin};
    grid->didSelectItemAtIndexPath(*grid->collectionV, platform::NSIndexPath::indexPathForItem(0, 0));
    // The grid holds one row, so item 3 is past its end and must open nothing; the single recorded
    // jump comes from item 0.
    grid->didSelectItemAtIndexPath(*grid->collectionV, platform::NSIndexPath::indexPathForItem(3, 0));
    EXPECT_EQ(jumps->assets, std::vector<std::string>{"leverage"});

    auto guest = EXHomeUnLoginAssetsView::create({0, 0, 375, 140});
    // Frames are settled only by layout, so it is forced before they are read.
    guest->layoutIfNeeded();
    EXPECT_EQ(guest->loginBtn->frame().size, (platform::CGSize{110, 30}));
    // The picture sits in the bottom right corner: 375 - 180 puts its left edge at 195 and 140 -
    // 116 its top at 24.
    EXPECT_EQ(guest->imgV->frame(), (platform::CGRect{375 - 180, 140 - 116, 180, 116}));
    guest->loginBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    EXPECT_EQ(tools->logins, 1);
}
