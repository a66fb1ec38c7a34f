#pragma once

#include <memory>

#include "platform/ui/UIView.hpp"

namespace Keelbase {

// A content container whose empty parts let touches fall through to the
// control that holds it, so the whole control tracks them.
class PassThroughView : public platform::UIView {
public:
    using platform::UIView::UIView;
    std::shared_ptr<platform::UIView> hitTest(platform::CGPoint point, const platform::UIEvent* event) override;
};

}  // namespace Keelbase
