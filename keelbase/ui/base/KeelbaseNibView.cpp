/*
 * Holds one content view, built after construction and pinned to the edges, and keeps its
 * background in step with its own.
 */
#include "keelbase/ui/base/KeelbaseNibView.hpp"

#include "libs/constraints/ConstraintMaker.hpp"

namespace Keelbase {

KeelbaseNibView::KeelbaseNibView(const platform::CGRect& frame)
    : platform::UIView(frame), nibView_(platform::UIView::create()) {}

std::shared_ptr<platform::UIView> KeelbaseNibView::makeNibView() {
    return platform::UIView::create();
}

void KeelbaseNibView::privateOnCreate() {
    if (created_) return;
    created_ = true;
    // This virtual call must wait until the object is fully constructed; from the base constructor
    // it would not reach a subclass's override.
    auto content = makeNibView();
    if (!content) return;
    setNibView(content);
    addSubview(content);
    constraints::makeConstraints(content, [](constraints::ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void KeelbaseNibView::setBackgroundColor(std::shared_ptr<platform::UIColor> color) {
    platform::UIView::setBackgroundColor(std::move(color));
    // The argument has been moved from, so the colour is read back.
    if (nibView_) nibView_->setBackgroundColor(backgroundColor());
}

void KeelbaseNibView::layoutSubviews() {
    setNeedsDisplay();
}

}  // namespace Keelbase
