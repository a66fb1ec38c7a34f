#include "tradehall/home/sections/EXHomeBaseCell.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/ui/UIViewController.hpp"

namespace Tradehall {

EXHomeBaseCell::EXHomeBaseCell(platform::UITableViewCellStyle style, std::string reuseIdentifier)
    : EXBaseCell(style, std::move(reuseIdentifier)) {
    setBackgroundColor(Keelbase::themeColor("bBg1"));
    contentView()->setBackgroundColor(Keelbase::themeColor("bBg1"));
}

void EXHomeBaseCell::layoutSubviews() {
    EXBaseCell::layoutSubviews();
    maskedRadius_ = roundCorners ? kCornerRadius : 0;
    const auto& own = *layer();
    if (maskedRadius_ <= 0) {
        // Square corners are the bounds' own clip. A mask of the bounds would
        // paint the whole row again through an offscreen each time its
        // content changed (the home's total at every visit).
        if (own.mask()) layer()->setMask(nullptr);
        layer()->setMasksToBounds(true);
        return;
    }
    layer()->setMasksToBounds(false);
    // A new mask only for a new size: each new one paints the row anew.
    if (own.mask() && maskedSize_ == bounds().size) return;
    maskedSize_ = bounds().size;
    Keelbase::roundCorners(*this, platform::UIRectCornerTopLeft | platform::UIRectCornerTopRight, maskedRadius_);
}

std::shared_ptr<platform::UIViewController> homeHostController(const platform::UIView& view) {
    if (auto own = view.viewController()) return own;
    for (auto v = view.superview(); v; v = v->superview()) {
        if (auto controller = v->viewController()) return controller;
    }
    return nullptr;
}

}  // namespace Tradehall
