#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"

namespace Swap {

// A title on the left half and its value right-aligned on the right half,
// with an optional tip button after the value. Create with `create()`.
class SLSwapHorDetailView : public platform::UIView {
public:
    static std::shared_ptr<SLSwapHorDetailView> create(const platform::CGRect& frame = platform::CGRect{});
    explicit SLSwapHorDetailView(const platform::CGRect& frame = platform::CGRect{});

    std::function<void()> clickMiddleBtnBlock;
    // Enables the tap action; the underline itself stays hidden in this row.
    bool showDashline = false;

    bool showTipBtn() const { return showTipBtn_; }
    // True shows the tip button and makes room for it; false changes nothing.
    void setShowTipBtn(bool show);

    const std::shared_ptr<platform::UIButton>& rightButton() const { return rightButton_; }
    const std::shared_ptr<platform::UILabel>& leftLabel() const { return leftLabel_; }
    const std::shared_ptr<platform::UILabel>& rightLabel() const { return rightLabel_; }
    const std::shared_ptr<platform::UILabel>& dashlineLabel() const { return dashlineLabel_; }

    void clickTipButton();
    void layoutSubviews() override;

private:
    void build();
    bool showTipBtn_ = false;
    std::shared_ptr<platform::UIButton> rightButton_;
    std::shared_ptr<platform::UILabel> leftLabel_;
    std::shared_ptr<platform::UILabel> rightLabel_;
    std::shared_ptr<platform::UILabel> dashlineLabel_;
};

// A title over its value, aligned left, centred or right; the title can be
// underlined with a dashed line that also enables the tap action.
class SLSwapVerDetailView : public platform::UIView {
public:
    static std::shared_ptr<SLSwapVerDetailView> create(const platform::CGRect& frame = platform::CGRect{});
    explicit SLSwapVerDetailView(const platform::CGRect& frame = platform::CGRect{});

    std::function<void()> clickMiddleBtnBlock;

    bool showDashline() const { return showDashline_; }
    void setShowDashline(bool show);
    platform::NSTextAlignment contentAlignment() const { return contentAlignment_; }
    // Centre and right re-place both labels; other alignments only set the text alignment.
    void setContentAlignment(platform::NSTextAlignment alignment);

    const std::shared_ptr<platform::UILabel>& topLabel() const { return topLabel_; }
    const std::shared_ptr<platform::UILabel>& dashlineLabel() const { return dashlineLabel_; }
    const std::shared_ptr<platform::UILabel>& bottomLabel() const { return bottomLabel_; }

    void setTopText(const std::string& text);
    void setBottomText(const std::string& text);
    void clickTipButton();
    void layoutSubviews() override;

private:
    void build();
    bool showDashline_ = false;
    platform::NSTextAlignment contentAlignment_ = platform::NSTextAlignment::left;
    std::shared_ptr<platform::UILabel> topLabel_;
    std::shared_ptr<platform::UILabel> dashlineLabel_;
    std::shared_ptr<platform::UILabel> bottomLabel_;
};

}  // namespace Swap
