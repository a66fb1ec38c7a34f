#pragma once

#include "platform/ui/UIView.hpp"

namespace Tradehall {

// A dashed separator along its top edge: 3 on, 3 off, one point wide.
class EXDashLineView : public platform::UIView {
public:
    using platform::UIView::UIView;
    void draw(const platform::CGRect& rect) override;
};

}  // namespace Tradehall
