#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/ui/UIView.hpp"

namespace platform {
class UILabel;
}  // namespace platform

namespace Swap {

// Three texts in a row: left-aligned, centred and right-aligned. A row may
// hide its middle label, which then stays as a 1-wide spacer.
class EXCOhorizontalThreeLabelView : public platform::UIView {
public:
    enum class Style { cell, header };

    static std::shared_ptr<EXCOhorizontalThreeLabelView> create(Style style, const platform::CGRect& frame = {});
    EXCOhorizontalThreeLabelView(Style style, const platform::CGRect& frame);

    Style style() const { return style_; }
    const std::shared_ptr<platform::UILabel>& leftLabel() const { return leftLabel_; }
    const std::shared_ptr<platform::UILabel>& middleLabel() const { return middleLabel_; }
    const std::shared_ptr<platform::UILabel>& rightLabel() const { return rightLabel_; }

    void setData(const std::string& left, const std::string& middle, const std::string& right);
    void setHighlight(std::array<bool, 3> highlight);
    // Hides the middle label and keeps it as a 1-wide spacer between the others.
    void collapseMiddle();
    bool middleCollapsed() const { return middleCollapsed_; }

    void layoutSubviews() override;

    static constexpr double kSideInset = 16;

private:
    Style style_;
    bool middleCollapsed_ = false;
    std::shared_ptr<platform::UILabel> leftLabel_, middleLabel_, rightLabel_;
};

}  // namespace Swap
