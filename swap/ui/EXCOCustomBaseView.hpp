#pragma once

#include <memory>
#include <utility>

#include "keelbase/ui/base/EXBaseView.hpp"

namespace Swap {

// The base of the framework's composite views built in code: the theme
// background, then `setSubView` (build), then `setData` (fill), each once.
// Create with `EXCOCustomBaseView::create<V>(...)` so the hooks reach the subclass.
class EXCOCustomBaseView : public Keelbase::EXBaseView {
public:
    template <typename View = EXCOCustomBaseView, typename... Args>
    static std::shared_ptr<View> create(Args&&... args) {
        return Keelbase::EXBaseView::create<View>(std::forward<Args>(args)...);
    }
    explicit EXCOCustomBaseView(const platform::CGRect& frame = platform::CGRect{});

    // The height a subclass prefers; the base has no preference.
    virtual platform::CGFloat viewHeight() const { return 0; }
};

// The dashed separator placed by interface files: along the top of the
// rectangle drawn, in the dark label colour.
class EXSDashLineView : public platform::UIView {
public:
    static std::shared_ptr<EXSDashLineView> create(const platform::CGRect& frame = {}) {
        return std::make_shared<EXSDashLineView>(frame);
    }
    using platform::UIView::UIView;
    void draw(const platform::CGRect& rect) override;
};

// The guide under a percentage step field: one hairline along its bottom.
class EXCOPersentageTopView : public platform::UIView {
public:
    static std::shared_ptr<EXCOPersentageTopView> create(const platform::CGRect& frame = {}) {
        return std::make_shared<EXCOPersentageTopView>(frame);
    }
    using platform::UIView::UIView;
    bool highlightMode = false;
    void draw(const platform::CGRect& rect) override;
};

// The quarter marks under a percentage step field; the marks that border
// the selected quarter are drawn clear.
class EXCOPersentageBottomView : public platform::UIView {
public:
    static std::shared_ptr<EXCOPersentageBottomView> create(const platform::CGRect& frame = {}) {
        return std::make_shared<EXCOPersentageBottomView>(frame);
    }
    using platform::UIView::UIView;
    int selectIdx = -1;
    // Whether mark 1, 2 or 3 is drawn clear for `selectIdx`.
    static bool markIsClear(int selectIdx, int mark);
    void setClearColor();
    void setBorderColor();
    void draw(const platform::CGRect& rect) override;
};

}  // namespace Swap
