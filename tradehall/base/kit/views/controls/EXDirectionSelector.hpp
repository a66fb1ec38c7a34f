#pragma once

#include <array>
#include <memory>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIControl.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"

namespace Tradehall {

// A bordered box with a title and a drop-down arrow.
class EXDirectionSelector : public platform::UIControl {
public:
    static std::shared_ptr<EXDirectionSelector> create(const platform::CGRect& frame = {});
    explicit EXDirectionSelector(const platform::CGRect& frame);

    const platform::UIEdgeInsets& insets() const { return insets_; }
    // Lays the title and the arrow out again with the new left and right insets.
    void setInsets(const platform::UIEdgeInsets& insets);
    const std::shared_ptr<platform::UILabel>& titleLabel();
    const std::shared_ptr<platform::UIImageView>& icon();

private:
    void build();
    void layoutContent(const platform::UIEdgeInsets& insets);

    platform::UIEdgeInsets insets_{};
    std::shared_ptr<platform::UILabel> titleLabel_;
    std::shared_ptr<platform::UIImageView> icon_;
};

// A button with a small filled right-angled triangle after its title; the
// selected state switches the title colour and the triangle's fill.
class EXTriangleIndicator : public platform::UIButton {
public:
    static std::shared_ptr<EXTriangleIndicator> create(const platform::CGRect& frame = {});
    explicit EXTriangleIndicator(const platform::CGRect& frame);

    std::shared_ptr<platform::UIColor> fillColor;
    std::shared_ptr<platform::UIColor> highlight;
    std::shared_ptr<platform::UIColor> textNormalColor;
    std::shared_ptr<platform::UIColor> textHighLightColor;
    platform::CGFloat triangleWidth = 6;
    platform::CGFloat triangleHeight = 6;
    bool isChecked = false;

    // The triangle a draw fills into `rect`: right angle at the bottom right,
    // just after the title.
    std::array<platform::CGPoint, 3> triangle(const platform::CGRect& rect) const;
    void draw(const platform::CGRect& rect) override;

private:
    void style();
};

// A plain view whose background has rounded top corners.
class EXActionTitleView : public platform::UIView {
public:
    static std::shared_ptr<EXActionTitleView> create(const platform::CGRect& frame = {});
    explicit EXActionTitleView(const platform::CGRect& frame);
    void draw(const platform::CGRect& rect) override;
};

}  // namespace Tradehall
