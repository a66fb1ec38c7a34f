/*
 * Keeps one registry of layout builders by class name and loads a view's content from it once,
 * after construction.
 */
#include "tradehall/base/kit/views/base/NibBaseView.hpp"

#include <typeinfo>

#include "keelbase/ui/base/EXReusableView.hpp"
#include "keelbase/ui/base/NibBundle.hpp"
#include "platform/core/NoDestructor.hpp"

namespace Tradehall {

namespace {

// The program's own interface files.
Keelbase::NibBundle& mainBundle() {
    // Made on first use and never destroyed, so registration during static start-up and views
    // alive at exit both find it.
    static platform::NoDestructor<Keelbase::NibBundle> bundle;
    return *bundle;
}

}  // namespace

void NibBaseView::registerNib(const std::string& className, NibLoader loader) {
    // An empty loader is passed on as null; wrapped in the lambda it would look present and throw
    // when called.
    if (!loader) {
        mainBundle().registerNib(className, nullptr);
        return;
    }
    mainBundle().registerNib(className, [loader = std::move(loader)](platform::UIView& owner) {
        return loader(static_cast<NibBaseView&>(owner));
    });
}

bool NibBaseView::hasNib(const std::string& className) {
    return mainBundle().hasNib(className);
}

NibBaseView::NibBaseView(const platform::CGRect& frame)
    : platform::UIView(frame), nibView_(platform::UIView::create(platform::CGRect{})) {}

void NibBaseView::setNibView(std::shared_ptr<platform::UIView> view) {
    if (view) nibView_ = std::move(view);
}

void NibBaseView::setBackgroundColor(std::shared_ptr<platform::UIColor> color) {
    platform::UIView::setBackgroundColor(std::move(color));
    // Read back from the view because `color` has been moved from.
    if (nibView_) nibView_->setBackgroundColor(backgroundColor());
}

void NibBaseView::layoutSubviews() {
    setNeedsDisplay();
}

std::string NibBaseView::nibName() const {
    // `typeid` sees the subclass only once construction is over, which is why `create` loads
    // afterwards.
    return Keelbase::reusableTypeName(typeid(*this));
}

void NibBaseView::loadNibView() {
    if (loaded_) return;
    // Set before loading, so a failed load is not tried again.
    loaded_ = true;
    if (mainBundle().load(nibName(), *this)) onCreate();
}

}  // namespace Tradehall
