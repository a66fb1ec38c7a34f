#pragma once

#include <memory>
#include <utility>

#include "platform/ui/UIView.hpp"

namespace Tradehall {

// The base of views built entirely in code. `EXView::create<V>(...)` runs
// `onCreate` (subviews and constraints) and then `onBind` (view model and
// actions), each once; subclasses override the hooks, never the creation.
class EXView : public platform::UIView {
public:
    template <typename View = EXView, typename... Args>
    static std::shared_ptr<View> create(Args&&... args) {
        auto view = std::make_shared<View>(std::forward<Args>(args)...);
        static_cast<EXView&>(*view).finishCreation();
        return view;
    }

    explicit EXView(const platform::CGRect& frame = platform::CGRect{}) : platform::UIView(frame) {}

protected:
    virtual void onCreate() {}
    virtual void onBind() {}

private:
    void finishCreation() {
        if (created_) return;
        created_ = true;
        onCreate();
        onBind();
    }
    bool created_ = false;
};

}  // namespace Tradehall
