/*
 * Gives a view its content from a loader registered under its class name. `registerNib` fills a
 * table shared by the process and guarded by one mutex; `loadNibView` looks the view's own name up
 * there, pins the content to its edges and then calls `onCreate`.
 */
#include "tradehall/views/base/NibBaseView.hpp"

#include <mutex>
#include <typeinfo>
#include <unordered_map>

#include "keelbase/ui/base/EXReusableView.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/NoDestructor.hpp"

namespace Tradehall {

namespace {

struct NibRegistry {
    std::mutex mutex;
    std::unordered_map<std::string, NibBaseView::NibLoader> loaders;
};

NibRegistry& registry() {
    static platform::NoDestructor<NibRegistry> instance;
    return *instance;
}

}  // namespace

void NibBaseView::registerNib(const std::string& className, NibLoader loader) {
    auto& reg = registry();
    std::lock_guard lock(reg.mutex);
    if (loader)
        reg.loaders[className] = std::move(loader);
    else
        reg.loaders.erase(className);
}

bool NibBaseView::hasNib(const std::string& className) {
    auto& reg = registry();
    std::lock_guard lock(reg.mutex);
    return reg.loaders.count(className) != 0;
}

NibBaseView::NibBaseView(const platform::CGRect& frame)
    : platform::UIView(frame), nibView_(platform::UIView::create(platform::CGRect{})) {}

void NibBaseView::setNibView(std::shared_ptr<platform::UIView> view) {
    if (view) nibView_ = std::move(view);
}

void NibBaseView::setBackgroundColor(std::shared_ptr<platform::UIColor> color) {
    platform::UIView::setBackgroundColor(std::move(color));
    if (nibView_) nibView_->setBackgroundColor(backgroundColor());
}

void NibBaseView::layoutSubviews() {
    setNeedsDisplay();
}

std::string NibBaseView::nibName() const {
    // Uses the dynamic type, so a subclass finds its own loader; inside the base constructor it
    // would still be the base's name.
    return Keelbase::reusableTypeName(typeid(*this));
}

void NibBaseView::loadNibView() {
    if (loaded_) return;
    // Set before the work, so a nested call returns at once. A missing loader is not tried again
    // either.
    loaded_ = true;
    NibLoader loader;
    {
        auto& reg = registry();
        std::lock_guard lock(reg.mutex);
        auto found = reg.loaders.find(nibName());
        // Copied out so that it runs without the lock: a loader that calls `registerNib` would
        // otherwise block on the mutex.
        if (found != reg.loaders.end()) loader = found->second;
    }
    if (!loader) return;
    auto content = loader(*this);
    if (!content) return;
    addSubview(content);
    constraints::makeConstraints(
        content, [&](constraints::ConstraintMaker& make) { make.edges().equalTo(shared_from_this()).inset(0); });
    onCreate();
}

}  // namespace Tradehall
