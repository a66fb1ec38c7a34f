#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "keelbase/ui/base/PassThroughView.hpp"
#include "keelbase/ui/misc/DirectionTriangles.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIControl.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/ui/EXCOCustomBaseView.hpp"

namespace Swap {

enum class EXSHorizontalMargin { marginLeft, marginCenter, marginRight };

enum class EXSDirectionActionType : int { none = 0, ascending = 1, descending = 2 };
std::optional<EXSDirectionActionType> exsDirectionActionType(int raw);

// Lets touches on its empty parts fall through to the control beneath.
class EXSDirectionPassThroughView : public Keelbase::PassThroughView {
public:
    static std::shared_ptr<EXSDirectionPassThroughView> create() {
        return std::make_shared<EXSDirectionPassThroughView>();
    }
};

// The selector button of the contract screens: a title and a drop-down arrow
// that flips on touch-down and flips back when any kit sheet closes. The
// owner opens its sheet from its own touch-up action. In centred mode the
// button sizes itself to its title.
class EXSDirectionButton : public platform::UIControl {
public:
    static std::shared_ptr<EXSDirectionButton> create(const platform::CGRect& frame = {});
    explicit EXSDirectionButton(const platform::CGRect& frame = {});

    std::function<void()> btnClickBlock;
    std::shared_ptr<EXSDirectionPassThroughView> container = EXSDirectionPassThroughView::create();
    std::shared_ptr<platform::UILabel> titleLabel = platform::UILabel::create();
    EXSHorizontalMargin alighment = EXSHorizontalMargin::marginLeft;
    EXSDirectionActionType dirState = EXSDirectionActionType::none;
    std::shared_ptr<platform::UIImageView> imageView;
    platform::CGFloat lableRightmargin = 8;
    platform::CGFloat imageW = 10;
    platform::CGFloat triangleWidth = 8;
    platform::CGFloat paddingleftRight = 6;
    bool isChecked = false;
    bool arrowAnimator = true;

    bool showIndcator() const { return showIndcator_; }
    void setShowIndcator(bool show);
    const std::shared_ptr<platform::UIButton>& indicatorBtn();

    // Sets the title; in centred mode returns the width the button takes,
    // otherwise 50 without measuring.
    platform::CGFloat text(const std::string& content);
    void reloayTilteImage();
    platform::CGFloat updateSubView();
    void setAlighment(EXSHorizontalMargin margin);
    void click(bool check);
    void normalStyle();
    void indicatorClick();

    bool beginTracking(const platform::UITouch& touch, const platform::UIEvent* event) override;
    void layoutSubviews() override;

    // The width the button set itself in centred mode, when it has.
    const platform::NSLayoutConstraintPtr& widthConstraint() const { return widthConstraint_; }

    static constexpr double kArrowAnimation = 0.2;
    // The information button's place, and where the title starts while it
    // shows: clear of the button by a small gap.
    static constexpr platform::CGFloat kIndicatorX = 10;
    static constexpr platform::CGFloat kIndicatorSize = 15;
    static constexpr platform::CGFloat kIndicatorTitleInset = kIndicatorX + kIndicatorSize + 4;

private:
    void config();
    void animateArrow(bool up);

    bool showIndcator_ = false;
    bool centredTitle_ = false;
    bool placeRight_ = false;
    // No title has been given yet: there is nothing to size to.
    bool titleSet_ = false;
    std::optional<platform::CGFloat> containerWidth_;
    std::shared_ptr<platform::UIButton> indicatorBtn_;
    platform::NSLayoutConstraintPtr widthConstraint_;
};

// A stand-alone arrow that flips on each tap and reports its new state.
class EXDropImageView : public EXCOCustomBaseView {
public:
    using EXCOCustomBaseView::EXCOCustomBaseView;

    std::function<void(bool)> openBlock;
    bool open = false;
    std::shared_ptr<platform::UIImageView> imageView;

    void click();
    void layoutSubviews() override;

protected:
    void setSubView() override;
};

// The drawn indicator: one flipping triangle or two stacked ones.
class EXSDirectionTriangle : public Keelbase::DirectionTriangleView {
public:
    static std::shared_ptr<EXSDirectionTriangle> create(const platform::CGRect& frame = {});
    explicit EXSDirectionTriangle(const platform::CGRect& frame = {});
};

}  // namespace Swap
