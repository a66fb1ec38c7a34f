#pragma once

#include <memory>
#include <utility>

#include "platform/ui/UIView.hpp"

namespace Keelbase {

// The base of the kit's self-building views: the theme background "bBg1",
// then `setSubView` (build the subviews) and `setData` (fill them), each run
// once while the view is created. Create them with `EXBaseView::create<V>(...)`
// so the hooks reach the subclass; code never calls the hooks itself.
class EXBaseView : public platform::UIView {
public:
    template <typename View = EXBaseView, typename... Args>
    static std::shared_ptr<View> create(Args&&... args) {
        auto view = std::make_shared<View>(std::forward<Args>(args)...);
        static_cast<EXBaseView&>(*view).finishCreation();
        return view;
    }

    static std::shared_ptr<EXBaseView> create(const platform::CGRect& frame) { return create<EXBaseView>(frame); }

    explicit EXBaseView(const platform::CGRect& frame = platform::CGRect{});

protected:
    // Builds the subviews; the base builds nothing.
    virtual void setSubView() {}
    // Fills them; the base fills nothing.
    virtual void setData() {}

private:
    void finishCreation();
    bool created_ = false;
};

}  // namespace Keelbase
