#pragma once

#include <memory>

#include "libs/rx/ControlProperty.hpp"
#include "libs/rx/Disposable.hpp"
#include "platform/ui/UIScrollView.hpp"

namespace rx {

// A scroll view's content offset as a control property: the current offset
// on subscribing, then every change; values bound to it scroll the view.
// The view is held weakly, so a binding never keeps it alive.
inline ControlProperty<platform::CGPoint> contentOffset(const std::shared_ptr<platform::UIScrollView>& scrollView) {
    std::weak_ptr<platform::UIScrollView> weak = scrollView;
    auto values = Observable<platform::CGPoint>::create([weak](const Observer<platform::CGPoint>& o) {
        auto view = weak.lock();
        if (!view) {
            o.onCompleted();
            return Disposable();
        }
        o.onNext(view->contentOffset());
        const auto id = view->addContentOffsetObserver([o](platform::CGPoint p) { o.onNext(p); });
        return Disposable::create([weak, id] {
            if (auto v = weak.lock()) v->removeContentOffsetObserver(id);
        });
    });
    return ControlProperty<platform::CGPoint>(values, [weak](const platform::CGPoint& p) {
        if (auto v = weak.lock()) v->setContentOffset(p);
    });
}

}  // namespace rx
