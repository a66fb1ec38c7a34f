/*
 * Gives composite views their theme background and draws the thin guide lines of three small
 * views. The drawing views work from the rectangle they are handed, and the quarter marks also
 * depend on `selectIdx`.
 */
#include "swap/ui/EXCOCustomBaseView.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/extensions/DashStroke.hpp"
#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIGraphics.hpp"

namespace Swap {

EXCOCustomBaseView::EXCOCustomBaseView(const platform::CGRect& frame) : Keelbase::EXBaseView(frame) {
    setBackgroundColor(Keelbase::ThemeView::bg());
}

void EXSDashLineView::draw(const platform::CGRect& rect) {
    Keelbase::strokeDashSeparator(0, rect.size.width, 0, Keelbase::ThemeLabel::colorDark());
}

void EXCOPersentageTopView::draw(const platform::CGRect& rect) {
    auto context = platform::UIGraphicsGetCurrentContext();
    // There is no current context outside a drawing pass, so there is nothing to draw on.
    if (!context) return;
    context->setLineWidth(0.5);
    context->setStrokeColor(Keelbase::ThemeView::border());
    context->moveTo({0, rect.size.height});
    context->addLineTo({rect.size.width, rect.size.height});
    context->strokePath();
}

// Index 1 clears marks 1 and 2. Index 0 clears marks 0 and 1, of which draw() shows just mark 1.
// Anything above 3 counts as 3, and a negative index clears none.
bool EXCOPersentageBottomView::markIsClear(int selectIdx, int mark) {
    if (selectIdx < 0) return false;
    const int quarter = selectIdx > 3 ? 3 : selectIdx;
    // Quarter q lies between marks q and q + 1 (marks 0 and 4 are the ends).
    return mark == quarter || mark == quarter + 1;
}

// Also asks for a redraw, which a change of `selectIdx` alone does not do.
void EXCOPersentageBottomView::setClearColor() {
    setBackgroundColor(platform::UIColor::clearColor());
    setNeedsDisplay();
}

void EXCOPersentageBottomView::setBorderColor() {
    setBackgroundColor(Keelbase::ThemeView::border());
    setNeedsDisplay();
}

void EXCOPersentageBottomView::draw(const platform::CGRect& rect) {
    auto context = platform::UIGraphicsGetCurrentContext();
    if (!context) return;
    context->setLineWidth(0.5);
    for (int mark = 1; mark <= 3; ++mark) {
        // On a width of 200 the marks fall at 50, 100 and 150.
        const platform::CGFloat x = rect.size.width * 0.25 * mark;
        context->setStrokeColor(markIsClear(selectIdx, mark) ? platform::UIColor::clearColor()
                                                             : Keelbase::ThemeView::border());
        context->moveTo({x, 0});
        context->addLineTo({x, rect.size.height});
        // Stroked one by one, because a stroke paints its whole path in the current colour and the
        // marks can differ.
        context->strokePath();
    }
}

}  // namespace Swap
