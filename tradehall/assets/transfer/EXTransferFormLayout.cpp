/*
 * Lays out the frame shared by the transfer forms: a scroll view below the large title and a
 * confirm button along the bottom. Only the column and its parts are added to the view tree here;
 * the scroll, the button and the view above it must already be in place, since their constraints
 * refer to superviews. The parts get no constraints here, so the caller positions them inside the
 * column.
 */
#include "tradehall/assets/transfer/EXTransferFormLayout.hpp"

#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

EXTransferFormLayout placeTransferForm(const std::shared_ptr<platform::UIScrollView>& scroll,
                                       const std::vector<std::shared_ptr<platform::UIView>>& parts,
                                       const std::shared_ptr<EXButton>& confirm,
                                       const std::shared_ptr<platform::UIView>& above, double gap) {
    using constraints::ConstraintMaker;
    EXTransferFormLayout layout;
    layout.column = platform::UIView::create(platform::CGRect{});
    scroll->addSubview(layout.column);
    for (const auto& part : parts) layout.column->addSubview(part);
    const auto width = platform::UIScreen::mainScreen().bounds().size.width;
    constraints::makeConstraints(scroll, [&](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        // The offset is negated to move up: a gap of 12 ends the scroll 12 points above the top of
        // that view.
        make.bottom().equalTo(constraints::of(above).top()).offset(-gap);
    });
    layout.top = constraints::makeConstraints(scroll, [&](ConstraintMaker& make) {
                     make.top().equalToSuperview().offset(Keelbase::getStatusHeight2() + 96);
                 }).front();
    // Its title in the colour that reads on its face, by day and by night.
    confirm->setTitleColor(Keelbase::titleColorOn(confirm->color()), platform::UIControlStateNormal);
    confirm->setTitleColor(Keelbase::titleColorOn(Keelbase::themeColor("bButtonDisabled")),
                           platform::UIControlStateDisabled);
    constraints::makeConstraints(confirm, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.height().equalTo(44);
        // With a safe area inset of 34 the button ends 46 points above the edge, with no inset 12.
        make.bottom().equalToSuperview().offset(-(EXAppUIDefines::bottomSafeAreaInset() + 12));
    });
    // Edges inside a scroll view define its content size, not a visible width. The explicit width
    // fixes the column to the screen, so the form scrolls vertically only.
    constraints::makeConstraints(layout.column, [&](ConstraintMaker& make) {
        make.edges().equalToSuperview();
        make.width().equalTo(width);
    });
    return layout;
}

}  // namespace Tradehall
