#include "tests/support/FakeTexts.hpp"
#include "tests/tradehall/shell/tools/FakeBusinessToolsUI.hpp"
#include "tradehall/shell/root/EXTabBarAssembly.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

#include <gtest/gtest.h>

#include "swap/core/EXLanguageTools.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/stores/EXAppCache.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"
#include "tradehall/shell/root/EXTabScreens.hpp"

namespace Tradehall {
namespace {

class TabbarControllerTest : public testing::Test {
protected:
    // Keys answered with themselves, as before the program hands its texts in.
    testsupport::ScopedKeyTexts keyTexts_;
    void SetUp() override {
        tabs = makeTabBarController();
        tabs->view();
    }
    toolstest::ScopedFakeTools tools;
    int logins() const { return static_cast<int>(tools.ui->forms.size()); }
    std::shared_ptr<TabbarController> tabs;
};

TEST_F(TabbarControllerTest, AssetsTabAsksForLoginWhileLoggedOutAndOpensAfterLogin) {
    tabs->tapTab(1);
    ASSERT_EQ(tabs->selectedIndex(), 1u);

    tabs->tapTab(4);
    EXPECT_EQ(logins(), 1);
    EXPECT_EQ(tabs->selectedIndex(), 1u);
    EXPECT_TRUE(tabs->itemButtons()[1]->isSelected());
    EXPECT_FALSE(tabs->itemButtons()[4]->isSelected());

    EXPECT_TRUE(XUserDefault::setObject(platform::Value("t0k"), "token"));
    tabs->tapTab(4);
    EXPECT_EQ(logins(), 1);
    EXPECT_EQ(tabs->selectedIndex(), 4u);
    EXPECT_TRUE(tabs->itemButtons()[4]->isSelected());
}

TEST_F(TabbarControllerTest, EveryOtherTabAndTheCentreOpenWithoutLogin) {
    for (std::size_t slot : {2u, 3u, 0u, 1u}) {
        tabs->tapTab(slot);
        EXPECT_EQ(tabs->selectedIndex(), slot);
    }
    EXPECT_EQ(logins(), 0);
}

TEST_F(TabbarControllerTest, TitlesComeFromTheTextLookupWithBuiltInFallbacks) {
    // Keys answered with themselves: the shell's own words stand in.
    std::vector<std::string> titles;
    for (const auto& a : tabs->attributes()) titles.push_back(a.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Home", "Markets", "Contract", "Assets"}));

    testsupport::ScopedTexts texts(
        [](const std::string& key) { return key == "mainTab_text_home" ? std::string("Accueil") : key; });
    auto rebuilt = makeTabBarController();
    EXPECT_EQ(rebuilt->attributes()[0].title, "Accueil");
    EXPECT_EQ(rebuilt->attributes()[1].title, "Markets");
    EXPECT_EQ(rebuilt->viewControllers()[0]->title(), "Accueil");
    rebuilt->view();
    EXPECT_EQ(rebuilt->itemButtons()[0]->titleLabel()->text(), "Accueil");
}

TEST_F(TabbarControllerTest, ConfiguredTitlesOfThePhoneLanguageWinAndEmptyOnesFallBack) {
    EXAppConfigModel model;
    model.app_personal_title = *platform::json::parse(R"({")" + Keelbase::LanguageHandler::priviatePhoneLanguage() +
                                                      R"(": {"home": "Start", "quotes": "", "contract": "Perps"},
                                        "xx_YY": {"assets": "Wallet"}})")
                                    ->object();
    EXAppConfigManager::shared()->applyConfig(model, true);
    auto configured = makeTabBarController();
    std::vector<std::string> titles;
    for (const auto& a : configured->attributes()) titles.push_back(a.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Start", "Markets", "Perps", "Assets"}));
    EXPECT_EQ(configured->viewControllers()[0]->title(), "Start");
}

// The first fully opaque pixel of an image, scanning rows.
std::optional<platform::RGBA8> firstOpaque(const platform::UIImage& image) {
    for (int y = 0; y < image.pixelHeight(); ++y)
        for (int x = 0; x < image.pixelWidth(); ++x)
            if (auto p = image.pixelAt(x, y); p.a == 255) return p;
    return std::nullopt;
}

TEST_F(TabbarControllerTest, EveryTabShowsItsIconInTheStateColourAndTheCentreTurnsWhenSelected) {
    const auto& buttons = tabs->itemButtons();
    ASSERT_EQ(buttons.size(), 5u);
    for (std::size_t slot = 0; slot < buttons.size(); ++slot) {
        if (slot == EXTabbarPlusItem::indexOfPlusButtonInTabBar) continue;
        auto normal = buttons[slot]->imageForState(platform::UIControlStateNormal);
        auto selected = buttons[slot]->imageForState(platform::UIControlStateSelected);
        ASSERT_TRUE(normal && selected) << "slot " << slot;
        EXPECT_EQ(normal->size(), (platform::CGSize{24, 24})) << "slot " << slot;
        // One artwork in two colours: the same shape, another ink.
        ASSERT_EQ(normal->pixelWidth(), selected->pixelWidth());
        for (int y = 0; y < normal->pixelHeight(); y += 3)
            for (int x = 0; x < normal->pixelWidth(); x += 3)
                ASSERT_EQ(normal->pixelAt(x, y).a, selected->pixelAt(x, y).a) << "slot " << slot;
        ASSERT_TRUE(normal->tintColor() && selected->tintColor()) << "slot " << slot;
        EXPECT_EQ(*normal->tintColor(), *Keelbase::themeColor("bText2")) << "slot " << slot;
        EXPECT_EQ(*selected->tintColor(), *Keelbase::themeColor("bText1")) << "slot " << slot;
        EXPECT_TRUE(firstOpaque(*normal)) << "slot " << slot;
    }
    // The four icons are four drawings.
    std::vector<std::vector<std::uint8_t>> shapes;
    for (std::size_t slot : {0u, 1u, 3u, 4u}) {
        auto image = buttons[slot]->imageForState(platform::UIControlStateNormal);
        std::vector<std::uint8_t> shape;
        for (int y = 0; y < image->pixelHeight(); ++y)
            for (int x = 0; x < image->pixelWidth(); ++x) shape.push_back(image->pixelAt(x, y).a);
        for (const auto& other : shapes) EXPECT_NE(shape, other) << "slot " << slot;
        shapes.push_back(std::move(shape));
    }

    auto plus = tabs->plusButton();
    auto normal = plus->imageForState(platform::UIControlStateNormal);
    auto selected = plus->imageForState(platform::UIControlStateSelected);
    ASSERT_TRUE(normal && selected);
    auto turned = normal->rotated(platform::UIImageOrientation::right);
    ASSERT_EQ(selected->pixelWidth(), turned->pixelWidth());
    bool differsFromNormal = false;
    for (int y = 0; y < turned->pixelHeight(); ++y) {
        for (int x = 0; x < turned->pixelWidth(); ++x) {
            ASSERT_EQ(selected->pixelAt(x, y), turned->pixelAt(x, y)) << x << "," << y;
            differsFromNormal = differsFromNormal || !(selected->pixelAt(x, y) == normal->pixelAt(x, y));
        }
    }
    EXPECT_TRUE(differsFromNormal);
    EXPECT_FALSE(plus->adjustsImageWhenHighlighted());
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
    testsupport::ScopedTexts texts(
        [](const std::string& key) { return key == "common_text_btnConfirm" ? std::string("OK!") : key; });
    // The contract tab puts the framework's texts into the kit's table ...
    tabs->tapTab(3);
    EXPECT_EQ(Keelbase::EXUIDatasource::shared().confirmTitle,
              Swap::EXLanguageTools::getString("cp_calculator_text16"));
    // ... and any other tab brings back the application's.
    tabs->tapTab(1);
    EXPECT_EQ(Keelbase::EXUIDatasource::shared().confirmTitle, "OK!");
}

TEST_F(TabbarControllerTest, TabsAreFoundByTheirScreenClass) {
    EXPECT_EQ(tabs->indexOfTab<EXTradeHubController>(), 2u);
    EXPECT_EQ(tabs->indexOfTab<EXAssetsVc>(), 4u);
    EXPECT_EQ(tabs->indexOfTab<EXHomepageVc>(), 0u);
    auto empty = TabbarController::create({}, {});
    EXPECT_EQ(empty->indexOfTab<EXAssetsVc>(), std::nullopt);
}

}  // namespace
}  // namespace Tradehall
