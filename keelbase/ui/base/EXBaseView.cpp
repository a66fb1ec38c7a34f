/*
 * Runs the subclass hooks after construction, since virtual calls inside a constructor would not
 * reach the subclass.
 */
#include "keelbase/ui/base/EXBaseView.hpp"

#include "keelbase/foundation/UIColorEx.hpp"

namespace Keelbase {

EXBaseView::EXBaseView(const platform::CGRect& frame) : platform::UIView(frame) {
    setBackgroundColor(UIColorEx().bBg1());
}

void EXBaseView::finishCreation() {
    if (created_) return;
    created_ = true;
    setSubView();
    setData();
}

}  // namespace Keelbase
