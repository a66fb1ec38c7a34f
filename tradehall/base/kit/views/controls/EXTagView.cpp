/*
 * Builds a small tag label and sizes it around its text. The factory sets look and font but no
 * size constraints; adjustBaseline adds those from the text present at the call, so call it again
 * after the text changes.
 */
#include "tradehall/base/kit/views/controls/EXTagView.hpp"

#include "keelbase/foundation/NSAttributedStringEx.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"

namespace Tradehall {

std::shared_ptr<EXTagView> EXTagView::makeStandard() {
    auto tag = std::make_shared<EXTagView>(platform::CGRect{});
    tag->setTextAlignment(platform::NSTextAlignment::center);
    tag->setFont(Keelbase::ThemeFont::MinimumRegular());
    tag->setTextColor(Keelbase::ThemeLabel::colorHighlight());
    tag->setTranslatesAutoresizingMaskIntoConstraints(false);
    tag->setBackgroundColor(Keelbase::UIColorEx().main3());
    tag->layer()->setCornerRadius(2);
    tag->setClipsToBounds(true);
    return tag;
}

void EXTagView::adjustBaseline(platform::CGFloat vertical, platform::CGFloat horizontal) {
    // Measured before the attributed text replaces the plain one, so the size and the offset below
    // come from the same value. A 24 by 12 text with vertical 2 and horizontal 4 gives a 32 by 16
    // tag.
    const auto measured = intrinsicContentSize();
    if (!text().empty()) {
        auto attributed = Keelbase::ex_toNSAttributedString(text(), font(), textColor());
        auto mutableText = Keelbase::ex_mutableCopy(*attributed);
        // Without a font the offset becomes 0.
        const platform::CGFloat lineHeight = font() ? font()->lineHeight() : measured.height;
        Keelbase::ex_baselineOffset(*mutableText, lineHeight - measured.height);
        setAttributedText(mutableText);
    }
    constraints::updateConstraints(shared_from_this(), [&](constraints::ConstraintMaker& make) {
        make.width().equalTo(measured.width + 2 * horizontal);
        make.height().equalTo(measured.height + 2 * vertical);
    });
}

}  // namespace Tradehall
