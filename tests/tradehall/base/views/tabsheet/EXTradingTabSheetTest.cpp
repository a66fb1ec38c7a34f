#include <gtest/gtest.h>

#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/FreshRun.hpp"
#include "tradehall/base/kit/views/tabsheet/EXTradingTabSheetSettings.hpp"
#include "tradehall/base/kit/views/tabsheet/EXTradingTabSheetView.hpp"

using namespace Tradehall;
using namespace platform;

namespace {

std::string storedText() {
    auto data = UserDefaults::standard().data(EXTradingTabSheetSettings::kDefaultsKey);
    return data ? std::string(data->begin(), data->end()) : std::string();
}

void store(const std::string& text) {
    UserDefaults::standard().setData(EXTradingTabSheetSettings::kDefaultsKey, Value::Data(text.begin(), text.end()));
}

class TradingTabSheet : public ::testing::Test {
protected:
    void SetUp() override {
        window = UIWindow::create(CGRect{0, 0, 375, 812});
        window->setRootViewController(UIViewController::create());
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        Keelbase::KeelbaseAlert::dismiss();
        RunLoop::advance(2);
    }

    std::shared_ptr<EXTradingTabSheetView> presented() {
        auto sheet = EXTradingTabSheetView::create();
        Keelbase::KeelbaseAlert::showSheet(sheet, false, true, false);
        RunLoop::advance(1);
        return sheet;
    }

    std::shared_ptr<UIWindow> window;
};

}  // namespace

TEST_F(TradingTabSheet, StoredDataDecidesTheLayoutAndAnythingElseReadsAsContract) {
    struct Case {
        std::optional<std::string> stored;
        EXTradingTabSheetLayout expected;
    };
    const std::vector<Case> cases = {
        {std::nullopt, EXTradingTabSheetLayout::contract},
        {R"({"tabSheetLayout":2})", EXTradingTabSheetLayout::spot},
        {R"({"tabSheetLayout":1})", EXTradingTabSheetLayout::contract},
        {R"({"tabSheetLayout":3})", EXTradingTabSheetLayout::contract},
        {R"({"tabSheetLayout":"2"})", EXTradingTabSheetLayout::contract},
        {R"({"tabSheetLayout":2.5})", EXTradingTabSheetLayout::contract},
        {R"({"other":2})", EXTradingTabSheetLayout::contract},
        {"not json", EXTradingTabSheetLayout::contract},
    };
    for (const auto& c : cases) {
        UserDefaults::standard().removeObject(EXTradingTabSheetSettings::kDefaultsKey);
        if (c.stored) store(*c.stored);
        EXPECT_EQ(EXTradingTabSheetSettings::load().tabSheetLayout, c.expected) << c.stored.value_or("<none>");
    }
}

TEST_F(TradingTabSheet, FirstRunListsContractThenSpotWithContractChecked) {
    auto sheet = EXTradingTabSheetView::create();
    const auto& models = sheet->tabSheetModels();
    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(models[0]->type, 1);
    EXPECT_EQ(models[1]->type, 2);
    ASSERT_EQ(sheet->rows().size(), 2u);
    EXPECT_FALSE(sheet->rows()[0]->statusV()->isHidden());
    EXPECT_TRUE(sheet->rows()[1]->statusV()->isHidden());
}

TEST_F(TradingTabSheet, ChoosingSpotStoresItClosesTheSheetAndReportsTheEntry) {
    auto sheet = presented();
    ASSERT_TRUE(Keelbase::KeelbaseAlert::isCurrentlyDisplaying());
    std::vector<int> reported;
    sheet->clickedCallbak = [&](std::shared_ptr<EXTradingTabSheetModel> entry) {
        // The choice is stored before the owner hears of it.
        EXPECT_EQ(EXTradingTabSheetSettings::current().tabSheetLayout, EXTradingTabSheetLayout::spot);
        reported.push_back(entry ? entry->type : 0);
    };
    sheet->rows()[1]->backV()->sendActionsForControlEvents(UIControlEventTouchUpInside);
    RunLoop::advance(1);

    EXPECT_EQ(reported, std::vector<int>{2});
    EXPECT_EQ(storedText(), R"({"tabSheetLayout":2})");
    EXPECT_FALSE(Keelbase::KeelbaseAlert::isCurrentlyDisplaying());

    // The next run reads the stored choice.
    const testsupport::FreshRun nextRun;
    auto next = EXTradingTabSheetView::create();
    EXPECT_TRUE(next->rows()[0]->statusV()->isHidden());
    EXPECT_FALSE(next->rows()[1]->statusV()->isHidden());
}

TEST_F(TradingTabSheet, CloseButtonClosesWithoutStoringOrReporting) {
    auto sheet = presented();
    int calls = 0;
    sheet->clickedCallbak = [&](std::shared_ptr<EXTradingTabSheetModel>) { ++calls; };
    sheet->closeButton()->sendActionsForControlEvents(UIControlEventTouchUpInside);
    RunLoop::advance(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(storedText(), "");
    EXPECT_FALSE(Keelbase::KeelbaseAlert::isCurrentlyDisplaying());
}

TEST_F(TradingTabSheet, UnknownEntryTypeKeepsTheSettingsButStillClosesAndReports) {
    store(R"({"tabSheetLayout":2})");
    auto sheet = presented();
    std::vector<int> reported;
    sheet->clickedCallbak = [&](std::shared_ptr<EXTradingTabSheetModel> entry) {
        reported.push_back(entry ? entry->type : 0);
    };
    sheet->rows()[0]->setItem(EXTradingTabSheetModel::create(7, nullptr, "odd", false));
    sheet->rows()[0]->backV()->sendActionsForControlEvents(UIControlEventTouchUpInside);
    RunLoop::advance(1);
    EXPECT_EQ(reported, std::vector<int>{7});
    EXPECT_EQ(EXTradingTabSheetSettings::current().tabSheetLayout, EXTradingTabSheetLayout::spot);
    EXPECT_FALSE(Keelbase::KeelbaseAlert::isCurrentlyDisplaying());
}

TEST_F(TradingTabSheet, SheetNotificationsStartAndStopTheCloseButtonAnimation) {
    auto sheet = EXTradingTabSheetView::create();
    auto& center = NotificationCenter::defaultCenter();
    center.post(Keelbase::KeelbaseAlert::sheetWillAppearNotification);
    EXPECT_FALSE(sheet->closeButton()->layer()->animationKeys().empty());
    center.post(Keelbase::KeelbaseAlert::sheetDismissedNotification);
    EXPECT_TRUE(sheet->closeButton()->layer()->animationKeys().empty());
}

TEST_F(TradingTabSheet, PanelAndCloseButtonSitAboveTheTabBar) {
    auto sheet = EXTradingTabSheetView::create(CGRect{0, 0, 375, 0});
    const auto fitted = sheet->systemLayoutSizeFittingSize(CGSize{375, 0});
    sheet->setFrame(CGRect{0, 0, 375, fitted.height});
    sheet->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(sheet->backImgV()->frame().size.height, 138);
    EXPECT_DOUBLE_EQ(sheet->backImgV()->frame().size.width, 345);
    EXPECT_DOUBLE_EQ(sheet->closeButton()->frame().size.width, 48);
    EXPECT_DOUBLE_EQ(sheet->closeButton()->layer()->cornerRadius(), 24);
    EXPECT_GT(fitted.height, 148);
}
