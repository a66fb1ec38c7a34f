#include "tradehall/shell/root/TabbarController.hpp"

#include <gtest/gtest.h>

#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/network/NetworkUI.hpp"
#include "tradehall/shell/root/EXTabScreens.hpp"
#include "tradehall/shell/tools/BusinessTools.hpp"
#include "tradehall/stores/XUserDefault.hpp"

namespace Tradehall {
namespace {

class TabbarControllerTest : public testing::Test {
protected:
    void SetUp() override {
        NetworkUI::reset();
        BusinessTools::resetShared();
        BusinessTools::hooks() = {};
        BusinessTools::hooks().presentLoginForm = [this](EXLoginForm, std::function<void()> presented) {
            ++logins;
            presented();
        };
        tabs = makeTabBarController();
        tabs->view();
    }
    void TearDown() override {
        NetworkUI::reset();
        BusinessTools::hooks() = {};
        BusinessTools::resetShared();
    }

    int logins = 0;
    std::shared_ptr<TabbarController> tabs;
};

TEST_F(TabbarControllerTest, AssetsTabAsksForLoginWhileLoggedOutAndOpensAfterLogin) {
    tabs->tapTab(1);
    ASSERT_EQ(tabs->selectedIndex(), 1u);

    tabs->tapTab(4);
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(tabs->selectedIndex(), 1u);
    EXPECT_TRUE(tabs->itemButtons()[1]->isSelected());
    EXPECT_FALSE(tabs->itemButtons()[4]->isSelected());

    XUserDefault::setObject(platform::Value("t0k"), "token");
    tabs->tapTab(4);
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(tabs->selectedIndex(), 4u);
    EXPECT_TRUE(tabs->itemButtons()[4]->isSelected());
}

TEST_F(TabbarControllerTest, EveryOtherTabAndTheCentreOpenWithoutLogin) {
    for (std::size_t slot : {2u, 3u, 0u, 1u}) {
        tabs->tapTab(slot);
        EXPECT_EQ(tabs->selectedIndex(), slot);
    }
    EXPECT_EQ(logins, 0);
}

TEST_F(TabbarControllerTest, TitlesComeFromTheTextLookupWithBuiltInFallbacks) {
    // Nothing installed answers keys with themselves: the shell's own words stand in.
    std::vector<std::string> titles;
    for (const auto& a : tabs->attributes()) titles.push_back(a.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Home", "Markets", "Contract", "Assets"}));

    NetworkUI::shared().localizedString = [](const std::string& key) {
        return key == "mainTab_text_home" ? std::string("Accueil") : key;
    };
    auto rebuilt = makeTabBarController();
    EXPECT_EQ(rebuilt->attributes()[0].title, "Accueil");
    EXPECT_EQ(rebuilt->attributes()[1].title, "Markets");
    EXPECT_EQ(rebuilt->viewControllers()[0]->title(), "Accueil");
    rebuilt->view();
    EXPECT_EQ(rebuilt->itemButtons()[0]->titleLabel()->text(), "Accueil");
}

TEST_F(TabbarControllerTest, CentreButtonIsRaisedInTheMiddleSlot) {
    auto plus = tabs->plusButton();
    ASSERT_TRUE(plus);
    EXPECT_EQ(tabs->itemButtons()[EXTabbarPlusItem::indexOfPlusButtonInTabBar], plus);
    const auto w = plus->bounds().width();
    EXPECT_DOUBLE_EQ(w, tabs->view()->bounds().width() * 0.2);
    plus->layoutIfNeeded();
    const auto h = plus->bounds().height();
    EXPECT_EQ(plus->titleLabel()->frame(), (platform::CGRect{0, h - 12, w, 12}));
    // The picture rises above the button's top edge.
    EXPECT_EQ(plus->imageView()->frame(), (platform::CGRect{(w - 46) / 2, h - 46 - 12 - 4.5, 46, 46}));
    EXPECT_LT(plus->imageView()->frame().origin.y, 0);
    EXPECT_DOUBLE_EQ(plus->frame().midX(), tabs->tabBar()->bounds().width() / 2);
}

TEST_F(TabbarControllerTest, SelectingATabBringsBackTheApplicationTextsOfTheKit) {
    Keelbase::EXUIDatasource::shared().confirmTitle = "from the contract screen";
    NetworkUI::shared().localizedString = [](const std::string& key) {
        return key == "common_text_btnConfirm" ? std::string("OK!") : key;
    };
    tabs->tapTab(3);
    EXPECT_EQ(Keelbase::EXUIDatasource::shared().confirmTitle, "OK!");
}

TEST_F(TabbarControllerTest, TabsAreFoundByTheirScreenClass) {
    EXPECT_EQ(tabs->indexOfTab<EXTradeHubController>(), 2u);
    EXPECT_EQ(tabs->indexOfTab<EXAssetsVc>(), 4u);
    EXPECT_EQ(tabs->indexOfTab<EXTabScreen>(), 0u);
    auto empty = TabbarController::create({}, {});
    EXPECT_EQ(empty->indexOfTab<EXAssetsVc>(), std::nullopt);
}

}  // namespace
}  // namespace Tradehall
