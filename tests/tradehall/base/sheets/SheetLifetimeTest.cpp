/*
 * Proves that sheets, cells and panels are freed once their owner drops them, even though
 * callbacks and observers may refer back to them. A table of makers builds each view in a state
 * that wires up its callbacks; a loop shows it, dismisses it, lets time pass and checks a weak
 * pointer. The filter panel is handled separately, because it needs a delegate and has its own
 * show() and dismiss().
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/RunLoop.hpp"
#include "tests/tradehall/base/sheets/SheetTestSupport.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/sheets/EXCoinMapSheet.hpp"
#include "tradehall/base/kit/sheets/EXContractPositionSheet.hpp"
#include "tradehall/base/kit/sheets/EXDatePicker.hpp"
#include "tradehall/base/kit/sheets/EXFilterCells.hpp"
#include "tradehall/base/kit/sheets/EXFilterView.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"
#include "tradehall/base/kit/sheets/EXSelectionField.hpp"
#include "tradehall/base/kit/sheets/EXSelectionTitleBar.hpp"
#include "tradehall/base/kit/views/layout/EXThreeColumnView.hpp"
#include "tradehall/otc/EXFiatFilterView.hpp"

using namespace Tradehall;
using namespace platform;

namespace {

// Supplies three differently built filter sections, so the panel has input, choice and date
// content to create and later release.
class FilterScreen : public EXFilterViewDelegate {
public:
    std::vector<EXFilterDataModelPtr> filterDataSource() override {
        return {EXFilterDataModel::inputFilter("a", "A", "p", std::nullopt, {}),
                EXFilterDataModel::makeInputFilterSection("Pair", "coin", "market", "c", {EXFilterItem::create()}),
                EXFilterDataModel::dateRange("s", "e", "D")};
    }
    void filterConfirmWithParams(const FilterParams&) override {}
};

}  // namespace

// Views that refer back to themselves from callbacks, observers and
// presenters must still go when their owner lets them go.
TEST(SheetLifetime, ClosedSheetsAndDroppedViewsAreReleased) {
    sheettest::FakePresenter presenter;
    presenter.install();
    // Makers return the only strong reference they hold, so nothing in the table itself keeps a
    // view alive.
    const std::vector<std::pair<std::string, std::function<std::shared_ptr<UIView>()>>> makers = {
        {"option sheet",
         [] {
             auto s = EXActionSheetView::create();
             s->showOptions("T", {"a", "b"}, 0);
             return s;
         }},
        {"input sheet",
         [] {
             auto s = EXActionSheetView::create();
             auto m = EXInputSheetModel::make("T", "k", "x", "p", SheetFieldItemlStyle::input, true, {}, "", "");
             m->maxInput = 3;
             auto sms = EXInputSheetModel::make("T", "m", "", "p", SheetFieldItemlStyle::sms, false, {}, "", "");
             auto paste = EXInputSheetModel::make("", "g", "", "p", SheetFieldItemlStyle::paste, false, {}, "", "");
             // Mixes the input, sms and paste styles in one sheet, so the rows of all three are
             // covered by the release check.
             s->showInputFields("T", {m, sms, paste});
             return s;
         }},
        {"symbol sheet",
         [] {
             auto s = EXCoinMapSheet::create();
             // The model is set before reloadItems(), and the grid is toggled afterwards, so the
             // sheet is released with its items already loaded.
             s->filterModel =
                 EXFilterDataModel::makeInputFilterSection("P", "coin", "market", "c", {EXFilterItem::create()});
             s->reloadItems();
             s->toggleGrid();
             return s;
         }},
        {"margin sheet", [] { return EXContractPositionSheet::create(); }},
        {"date sheet", [] { return EXDatePicker::create(); }},
        {"fiat filter",
         [] {
             auto v = EXFiatFilterView::create();
             v->reloadButtons(true);
             return v;
         }},
        {"selection field", [] { return EXSelectionField::create(); }},
        {"icon selection field", [] { return EXIconSelectionField::create(); }},
        {"title bar",
         [] {
             auto b = EXSelectionTitleBar::create();
             b->setTitles({"a", "b"}, {});
             return b;
         }},
        {"three columns", [] { return EXThreeColumnView::create(); }},
        {"mix cell", [] { return EXMixFilterCell::create(); }},
        {"date cell", [] { return EXDateFilterCell::create(); }},
    };
    for (const auto& [name, make] : makers) {
        // Lives outside the inner block, so it can still be asked after the strong pointer has
        // gone.
        std::weak_ptr<UIView> weak;
        {
            auto view = make();
            weak = view;
            presenter.present(view);
            // Needed before the block ends: the fake presenter holds the sheet in its shown member
            // and in its window, and dismiss() lets go of both.
            Tradehall::SheetUI::shared().dismiss();
        }
        // Lets delayed work run out, since a pending callback may hold the view a little longer
        // than its owner does.
        RunLoop::advance(1);
        EXPECT_TRUE(weak.expired()) << name;
    }

    std::weak_ptr<EXFilterView> weakPanel;
    {
        auto screen = std::make_shared<FilterScreen>();
        auto panel = EXFilterView::create();
        weakPanel = panel;
        panel->delegate = screen;
        panel->show(0, 88);
        // Time for the panel to open, followed by a layout pass, so it is dismissed after its
        // content has been laid out and not while still empty.
        RunLoop::advance(0.4);
        presenter.window->layoutIfNeeded();
        panel->dismiss();
        // Runs while screen and panel are still held, so closing finishes first; both strong
        // pointers then go at the end of the block.
        RunLoop::advance(0.4);
    }
    EXPECT_TRUE(weakPanel.expired()) << "filter panel";
}
