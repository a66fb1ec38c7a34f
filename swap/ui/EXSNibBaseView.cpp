#include "swap/ui/EXSNibBaseView.hpp"

#include <typeinfo>

#include "keelbase/ui/base/EXReusableView.hpp"
#include "keelbase/ui/base/NibBundle.hpp"
#include "platform/core/NoDestructor.hpp"

namespace Swap {

Keelbase::NibBundle& EXSNibBaseView::frameworkBundle() {
    static platform::NoDestructor<Keelbase::NibBundle> bundle;
    return *bundle;
}

EXSNibBaseView::EXSNibBaseView(const platform::CGRect& frame) : platform::UIView(frame) {}

std::string EXSNibBaseView::nibName() const {
    return Keelbase::reusableTypeName(typeid(*this));
}

void EXSNibBaseView::layoutSubviews() {
    setNeedsDisplay();
}

void EXSNibBaseView::privateOnCreate() {
    if (created_) return;
    created_ = true;
    if (frameworkBundle().load(nibName(), *this)) onCreate();
}

}  // namespace Swap
