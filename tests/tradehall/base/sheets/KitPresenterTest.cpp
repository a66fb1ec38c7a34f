/*
 * Runs an option sheet through the kit's real presenter from showing to closing, with a selection
 * field open behind it. Tapping an option must report its index, take the sheet down and bring the
 * field back to its closed look. The steps depend on their order: the presenter is installed
 * first, the window is made key, and the run loop advances after showing and after the tap.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/sheets/EXSelectionField.hpp"
#include "tradehall/base/kit/sheets/SheetUI.hpp"

using namespace Tradehall;
using namespace platform;

// With the kit's presenter handed in, the sheets go through it, whose closing
// notification returns open selection fields to their closed look.
TEST(KitPresenter, OptionSheetShownAndClosedByTheKitResetsSelectionFields) {
    // The kit's own presenter, whatever an earlier case left handed in.
    ScopedSheetUI kit(std::make_shared<KitSheetUI>());
    auto window = UIWindow::create({0, 0, 375, 812});
    window->setRootViewController(UIViewController::create());
    window->makeKeyAndVisible();
    auto field = EXSelectionField::create();
    window->rootViewController()->view()->addSubview(field);
    field->tapped();
    ASSERT_TRUE(field->triangle->isChecked);

    auto sheet = EXActionSheetView::create();
    // Starts at -1, which is no option's index, so a callback that never ran can't pass for a
    // pick.
    int picked = -1;
    sheet->actionIdxCallback = [&](int i) { picked = i; };
    sheet->showOptions(std::nullopt, {"a", "b"}, 0);
    SheetUI::shared().present(sheet);
    RunLoop::advance(1);
    EXPECT_TRUE(Keelbase::KeelbaseAlert::isCurrentlyDisplaying());

    // No title was given, so entry 1 is the row for "b" and the callback should report 1. The cast
    // isn't checked at run time and relies on that entry being a button row.
    auto row = std::static_pointer_cast<EXActionSheetButtonItem>(sheet->contentStacks->arrangedSubviews().at(1));
    row->actionBtn->sendActionsForControlEvents(UIControlEventTouchUpInside);
    // Gives the closing time to finish; the display state and the field are read only afterwards.
    RunLoop::advance(1);
    EXPECT_EQ(picked, 1);
    EXPECT_FALSE(Keelbase::KeelbaseAlert::isCurrentlyDisplaying());
    EXPECT_FALSE(field->triangle->isChecked);
    EXPECT_EQ(field->baseLine()->backgroundColor(), Keelbase::ThemeTextField::seperator());
}
