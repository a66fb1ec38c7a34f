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
    // Rebuilt every pass so the mask follows the cell's size.
    maskedRadius_ = roundCorners ? kCornerRadius : 0;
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
