/*
 * Builds a footer around one flat button and paints it from a style value. The first create
 * registers a builder that makes and places the button, and onCreate then applies the default
 * style. A later setStyle goes through the same painting step, and the style is stored even when
 * there is no button to paint.
 */
#include "tradehall/base/kit/views/buttons/EXSingleBtnFooter.hpp"

#include <mutex>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/constraints/ConstraintMaker.hpp"

namespace Tradehall {

// The title on the brand colour is the theme's text for a filled button.
SingleFooterBtnStyle::SingleFooterBtnStyle()
    : bg(Keelbase::ThemeView::highlight()), titleColor(Keelbase::themeColor("bText4")) {}

std::shared_ptr<EXSingleBtnFooter> EXSingleBtnFooter::create(const platform::CGRect& frame) {
    static std::once_flag once;
    std::call_once(once, [] {
        // A layout already registered under this name is kept, and the builder below is then not
        // installed.
        if (NibBaseView::hasNib("EXSingleBtnFooter")) return;
        // The shipped interface file: a 44-point button, 15 points in from the sides, 15 from the top.
        NibBaseView::registerNib("EXSingleBtnFooter", [](NibBaseView& owner) {
            // The cast is unchecked, so this name must be used just for owners that are
            // EXSingleBtnFooter objects.
            auto& footer = static_cast<EXSingleBtnFooter&>(owner);
            auto content = platform::UIView::create();
            footer.footerBtn = EXFlatBtn::create();
            content->addSubview(footer.footerBtn);
            // In the default 375 by 74 frame the button is 345 wide and runs from y 15 to 59,
            // leaving 15 points below it.
            constraints::makeConstraints(footer.footerBtn, [&](constraints::ConstraintMaker& make) {
                make.left().equalTo(content).offset(15);
                make.right().equalTo(content).offset(-15);
                make.top().equalTo(content).offset(15);
                make.height().equalTo(44);
            });
            return content;
        });
    });
    return NibBaseView::create<EXSingleBtnFooter>(frame);
}

void EXSingleBtnFooter::onCreate() {
    // Clearing comes first so that the style's colours are the last ones set.
    if (footerBtn) footerBtn->clearColors();
    setStyle(SingleFooterBtnStyle());
}

void EXSingleBtnFooter::setStyle(SingleFooterBtnStyle style) {
    style_ = std::move(style);
    applyStyle();
}

void EXSingleBtnFooter::applyStyle() {
    if (!footerBtn) return;
    footerBtn->setBgColor(style_.bg);
    footerBtn->setTitleColor(style_.titleColor, platform::UIControlStateNormal);
    if (style_.borderColor) {
        footerBtn->layer()->setBorderColor(*style_.borderColor);
        footerBtn->layer()->setBorderWidth(1);
    }
}

}  // namespace Tradehall
