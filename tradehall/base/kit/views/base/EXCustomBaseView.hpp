#pragma once

#include <memory>
#include <utility>

#include "tradehall/base/kit/views/base/EXView.hpp"

namespace Tradehall {

// The base of composite views built in code, with one construction order:
// the view exists with its fields set, gets the theme background, then
// builds its content in `setSubViews`. Create with `EXView::create<V>(frame)`.
class EXCustomBaseView : public EXView {
public:
    explicit EXCustomBaseView(const platform::CGRect& frame = platform::CGRect{}) : EXView(frame) {}

protected:
    // Builds and constrains the view's content; the base has none.
    virtual void setSubViews() {}

    // Subclasses build in `setSubViews`, so nothing of the base runs after them.
    void onCreate() final;
};

}  // namespace Tradehall
