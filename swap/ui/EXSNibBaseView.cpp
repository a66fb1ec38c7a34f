/*
 * Loads a view's content from the framework's nib bundle under the object's own class name, and
 * calls the styling hook once if that load succeeds.
 */
#include "swap/ui/EXSNibBaseView.hpp"

#include <typeinfo>

#include "keelbase/ui/base/EXReusableView.hpp"
#include "keelbase/ui/base/NibBundle.hpp"
#include "platform/core/AppContext.hpp"

namespace Swap {

namespace {

// The framework's own bundle, apart from the program's.
struct SwapFrameworkNibBundle {
    Keelbase::NibBundle bundle;
};

}  // namespace

Keelbase::NibBundle& EXSNibBaseView::frameworkBundle() {
    return platform::AppContext::current().get<SwapFrameworkNibBundle>().bundle;
}

EXSNibBaseView::EXSNibBaseView(const platform::CGRect& frame) : platform::UIView(frame) {}

std::string EXSNibBaseView::nibName() const {
    // `typeid(*this)` names the most derived class only after construction; inside a base
    // constructor it would name the base.
    return Keelbase::reusableTypeName(typeid(*this));
}

void EXSNibBaseView::layoutSubviews() {
    setNeedsDisplay();
}

void EXSNibBaseView::privateOnCreate() {
    if (created_) return;
    // Set before loading, so a failed load is not tried again.
    created_ = true;
    if (frameworkBundle().load(nibName(), *this)) onCreate();
}

}  // namespace Swap
