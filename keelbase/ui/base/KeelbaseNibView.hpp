#pragma once

#include <memory>
#include <utility>

#include "platform/ui/UIView.hpp"

namespace Keelbase {

// A view whose content comes as one prepared view, `nibView`, pinned to its
// four edges. The content is built in code by `makeNibView` (a subclass
// returns its own); the base builds an empty view. Create it with
// `KeelbaseNibView::create<V>(...)` so the subclass's content is used.
class KeelbaseNibView : public platform::UIView {
public:
    template <typename View = KeelbaseNibView, typename... Args>
    static std::shared_ptr<View> create(Args&&... args) {
        auto view = std::make_shared<View>(std::forward<Args>(args)...);
        static_cast<KeelbaseNibView&>(*view).privateOnCreate();
        return view;
    }
    static std::shared_ptr<KeelbaseNibView> create(const platform::CGRect& frame) {
        return create<KeelbaseNibView>(frame);
    }

    explicit KeelbaseNibView(const platform::CGRect& frame = platform::CGRect{});

    const std::shared_ptr<platform::UIView>& nibView() const { return nibView_; }
    virtual void setNibView(std::shared_ptr<platform::UIView> view) { nibView_ = std::move(view); }
    // A hook the base never calls.
    virtual void onCreate() {}

    // The content takes the view's background too.
    void setBackgroundColor(std::shared_ptr<platform::UIColor> color) override;
    // Only asks for a redraw; the content is placed by its constraints.
    void layoutSubviews() override;

protected:
    virtual std::shared_ptr<platform::UIView> makeNibView();

private:
    void privateOnCreate();
    std::shared_ptr<platform::UIView> nibView_;
    bool created_ = false;
};

}  // namespace Keelbase
