#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "tests/keelbase/ui/presenter/PresenterFixture.hpp"
#include "tests/tradehall/base/language/ScopedLanguageToolsTexts.hpp"
#include "tradehall/assets/EXAssetsHeaherView.hpp"
#include "tradehall/assets/EXSafetyAdviceAlert.hpp"
#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/assetpage/EXAccountTableHeader.hpp"
#include "tradehall/base/kit/assetpage/EXAssetToolBar.hpp"
#include "tradehall/base/kit/assetpage/EXAssetsInfoView.hpp"
#include "tradehall/base/kit/views/buttons/EXTopIconBtn.hpp"

using namespace Tradehall;

namespace {

class AssetViews : public presentertest::PresenterFixture {
protected:
    languagetest::ScopedLanguageToolsTexts texts;
    void SetUp() override {
        PresenterFixture::SetUp();
        XUserDefault::setAssetsHidden(false);
        auto market = EXAppMarketManager::shared();
        savedRates = market->marketVm->currentRateMap;
        market->marketVm->currentRateMap =
            *platform::json::parse(R"({"lang_logo": "$", "coin_precision": "2", "BTC": "60000", "USDT": "1"})")
                 ->object();
    }
    void TearDown() override {
        EXAppMarketManager::shared()->marketVm->currentRateMap = savedRates;
        XUserDefault::setAssetsHidden(false);
        Keelbase::KeelbaseAlert::dismiss();
        settle();
        PresenterFixture::TearDown();
    }
    platform::Value::Object savedRates;
};

EXCommonAssetModel card(const char* title, const char* total, const char* unit,
                        std::optional<EXAccountType> type = EXAccountType::coin) {
    EXCommonAssetModel model;
    model.title = title;
    model.totalBalance = total;
    model.totalBalanceSymbol = unit;
    model.assetType = type;
    return model;
}

}  // namespace

TEST_F(AssetViews, SummaryShowsTitleUnitTotalAndFiatValueOrMasksTheAmounts) {
    auto view = EXAssetsInfoView::create();
    ASSERT_TRUE(view->pieChartButton);
    EXPECT_TRUE(view->pieChartButton->isHidden());
    struct Case {
        const char* what;
        EXCommonAssetModel model;
        bool hidden;
        const char* title;
        const char* total;
        const char* fiat;
    } cases[] = {
        {"margin keeps 8 decimals", card("Margin", "1.5", "BTC", EXAccountType::leverage), false, "Margin (BTC)",
         "1.50000000", "≈$90000.00"},
        {"spot at the unit's precision, cut", card("Spot", "1.239", "USDT"), false, "Spot (USDT)", "", "≈$1.23"},
        {"no unit, no parentheses: no rate, no worth", card("OTC", "2", ""), false, "OTC", "2.00000000", "≈--"},
        {"not loaded, or no text in the reply: no figure", card("Spot", "", "BTC"), false, "Spot (BTC)", "--", "≈$--"},
        {"hidden", card("Spot", "1.5", "BTC"), true, "Spot (BTC)", "*****", "*****"},
    };
    // USDT shows 2 decimals where the catalogue says so; unknown units fall back to 8.
    const auto usdtPrecision = EXAppMarketManager::shared()->coinShowPrecision("USDT");
    for (const auto& c : cases) {
        XUserDefault::setAssetsHidden(c.hidden);
        view->configure(c.model);
        EXPECT_EQ(view->titleLabel->text(), c.title) << c.what;
        EXPECT_EQ(view->assetsSubLabel->text(), c.fiat) << c.what;
        if (std::string(c.what) == "spot at the unit's precision, cut") {
            EXPECT_EQ(view->assetsLabel->text(), usdtPrecision == 2 ? "1.23" : "1.23900000") << c.what;
        } else {
            EXPECT_EQ(view->assetsLabel->text(), c.total) << c.what;
        }
    }
}

TEST_F(AssetViews, ToolBarShowsOneButtonPerItemAndReportsOnlyOnceTold) {
    auto bar = EXAssetToolBar::create();
    const std::vector<EXAssetToolBarItem> items{{"Deposit", "no_such_icon", EXAssetToolBarAction::recharge},
                                                {"Transfer", "no_such_icon_either", EXAssetToolBarAction::transfer}};
    bar->setItems(items);
    bar->setItems(items);
    ASSERT_EQ(bar->iconBtnsContainer.size(), 2u);
    EXPECT_EQ(bar->containerView->arrangedSubviews().size(), 2u);
    EXPECT_EQ(bar->iconBtnsContainer[1]->titleLabel->text(), "Transfer");
    EXPECT_FALSE(bar->iconBtnsContainer[1]->topIcon->image());  // a missing icon leaves the title alone

    bar->iconBtnsContainer[1]->tapAction();  // nobody listens yet
    std::vector<EXAssetToolBarAction> told;
    bar->onToolBarSelected = [&](EXAssetToolBarAction action) { told.push_back(action); };
    bar->iconBtnsContainer[1]->tapAction();
    EXPECT_EQ(told, (std::vector<EXAssetToolBarAction>{EXAssetToolBarAction::transfer}));

    bar->setItems({});
    EXPECT_TRUE(bar->iconBtnsContainer.empty());
    EXPECT_TRUE(bar->containerView->arrangedSubviews().empty());
}

TEST_F(AssetViews, SafetyAdviceReportsTheTickOnlyAfterItHasGone) {
    struct Case {
        int taps;
        bool ticked;
    } cases[] = {{0, false}, {1, true}, {2, false}};
    for (const auto& c : cases) {
        auto alert = EXSafetyAdviceAlert::create();
        ASSERT_TRUE(alert->contentLabel1 && alert->checkboxButton);
        EXPECT_EQ(alert->contentLabel2->attributedText()->string(),
                  LanguageTools::getString("assets_security_advice_tips2"));
        std::optional<bool> heard;
        alert->didClose = [&](bool ticked) { heard = ticked; };
        Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
        settle();
        for (int i = 0; i < c.taps; ++i) alert->onCheckboxAction();
        alert->onCloseAction();
        EXPECT_FALSE(heard.has_value()) << "told while still on screen";
        alert.reset();
        settle();
        ASSERT_TRUE(heard.has_value()) << c.taps;
        EXPECT_EQ(*heard, c.ticked) << c.taps;
    }
    // Without a listener closing only dismisses.
    auto quiet = EXSafetyAdviceAlert::create();
    Keelbase::KeelbaseAlert::showAlert(quiet, 20, false);
    settle();
    quiet->onCloseAction();
    settle();
    EXPECT_FALSE(Keelbase::KeelbaseAlert::isCurrentlyDisplaying());
}

TEST_F(AssetViews, HeaderMasksTheTotalWithFiveStarsAndIsEmptyBeforeTheFirstReply) {
    auto header = EXAssetsHeaherView::create();
    EXPECT_EQ(header->lineView->alpha(), 0);
    EXPECT_EQ(header->assetsDescriptionLable->text(), LanguageTools::getString("assets_total_balances"));
    header->refreshAmount();
    EXPECT_EQ(header->assetsLabel->text(), "");

    EXHomeAssetModel model;
    model.setTotalBalance("0.5");
    header->assetsModel = model;
    header->refreshAmount();
    EXPECT_EQ(header->assetsLabel->text(), model.totalBalance() + " " + model.rmb);
    EXPECT_EQ(model.rmb, "≈$30000");

    XUserDefault::setAssetsHidden(true);
    header->refreshAmount();
    EXPECT_EQ(header->assetsLabel->text(), "*****");
}

TEST_F(AssetViews, AccountHeadersCarryTheirPartsAndTheContractCaptions) {
    auto header = EXAccountTableHeader::create();
    EXPECT_TRUE(header->toolBar);
    EXPECT_TRUE(header->assetsInfoView);
    EXPECT_TRUE(header->spaceView->backgroundColor());

    auto contract = EXContractTableHeader::create();
    EXPECT_EQ(contract->balanceLabel->text(), LanguageTools::getString("withdraw_text_available"));
    EXPECT_EQ(contract->marginLabel->text(), LanguageTools::getString("contract_text_orderMargin"));
    EXPECT_EQ(contract->positionMargin->text(), LanguageTools::getString("contract_text_positionMargin"));
    EXPECT_EQ(contract->balanceValue->text(), "");
    ASSERT_TRUE(contract->accountModel);
}
