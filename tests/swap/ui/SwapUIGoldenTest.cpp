#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "platform/core/RunLoop.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXCircleProgressView.hpp"
#include "swap/ui/EXSActionSheetView.hpp"
#include "swap/ui/EXSBouncedView.hpp"
#include "tests/support/GoldenImage.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using namespace Swap;
using platform::RunLoop;

namespace {

const std::filesystem::path kSwapUiGoldenDir = std::filesystem::path(__FILE__).parent_path() / "golden";

using swapui::renderSwapUi;

class SwapUIGolden : public swapui::SwapUIFixture {
protected:
    struct Theme {
        const char* suffix;
        const Keelbase::EXTheme& theme;
    };
    static std::vector<Theme> themes() {
        return {{"day", Keelbase::EXTheme::light()}, {"night", Keelbase::EXTheme::dark()}};
    }
    void SetUp() override {
        SwapUIFixture::SetUp();
        platform::UIScreen::mainScreen().setScale(2);
    }
};

std::shared_ptr<Keelbase::EXCommonAlert> alertCard() {
    auto card = Keelbase::EXCommonAlert::create();
    card->configAlert(nullptr, EXLanguageTools::getString("cp_overview_text56"), "0.5 BTC at 42000.00 USDT",
                      std::nullopt, EXLanguageTools::getString("cp_overview_text56"),
                      EXLanguageTools::getString("cp_calculator_text16"), std::nullopt, std::nullopt, std::nullopt,
                      std::nullopt, std::nullopt, [](Keelbase::BottomBtnType) {});
    return card;
}

}  // namespace

TEST_F(SwapUIGolden, FrameworkAlert) {
    for (const auto& t : themes()) {
        SCOPED_TRACE(t.suffix);
        t.theme.active();
        auto card = alertCard();
        EXAlert::showAlert(card, 20, false);
        RunLoop::advance(1);
        card->layoutIfNeeded();
        testsupport::expectMatchesGolden(renderSwapUi(*card), kSwapUiGoldenDir, std::string("alert_") + t.suffix);
        EXAlert::dismiss();
        RunLoop::advance(1);
    }
}

TEST_F(SwapUIGolden, ActionSheet) {
    for (const auto& t : themes()) {
        SCOPED_TRACE(t.suffix);
        t.theme.active();
        auto sheet = EXSActionSheetView::create();
        sheet->configButtonTitles(EXLanguageTools::getString("cp_extra_text143"), {"0.1", "1", "10"}, 1);
        EXAlert::showSheet(sheet, true, true, false);
        RunLoop::advance(1);
        sheet->layoutIfNeeded();
        testsupport::expectMatchesGolden(renderSwapUi(*sheet), kSwapUiGoldenDir,
                                         std::string("action_sheet_") + t.suffix);
        EXAlert::dismiss();
        RunLoop::advance(1);
    }
}

TEST_F(SwapUIGolden, DropDownMenu) {
    for (const auto& t : themes()) {
        SCOPED_TRACE(t.suffix);
        t.theme.active();
        const auto models = EXSBouncedModel::getContractMenulist();
        auto menu = EXSBouncedView::create(EXSBouncedView::menuFrame(models.size(), 44, 180));
        menu->setData(models, 44);
        window->addSubview(menu);
        window->layoutIfNeeded();
        testsupport::expectMatchesGolden(renderSwapUi(*menu), kSwapUiGoldenDir,
                                         std::string("drop_down_menu_") + t.suffix);
        menu->removeFromSuperview();
    }
}

TEST_F(SwapUIGolden, CircleProgress) {
    for (const auto& t : themes()) {
        SCOPED_TRACE(t.suffix);
        t.theme.active();
        auto strip = platform::UIView::create({0, 0, 150, 50});
        strip->setBackgroundColor(Keelbase::ThemeView::bg());
        const std::vector<std::pair<double, std::shared_ptr<platform::UIColor>>> rings = {
            {0, Keelbase::ThemekLine::up()}, {33.3, Keelbase::ThemekLine::up()}, {100, Keelbase::ThemekLine::down()}};
        for (std::size_t i = 0; i < rings.size(); ++i) {
            auto ring = EXCircleProgressView::create({5 + 50.0 * static_cast<double>(i), 5, 40, 40});
            ring->progress = rings[i].first;
            ring->textColor = rings[i].second;
            strip->addSubview(ring);
        }
        window->addSubview(strip);
        window->layoutIfNeeded();
        testsupport::expectMatchesGolden(renderSwapUi(*strip), kSwapUiGoldenDir,
                                         std::string("circle_progress_") + t.suffix);
        strip->removeFromSuperview();
    }
}
