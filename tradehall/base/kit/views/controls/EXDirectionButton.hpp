#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/base/PassThroughView.hpp"
#include "keelbase/ui/misc/DirectionTriangles.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UIControl.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"

namespace Tradehall {

// The sort direction that list-header buttons report.
enum class DirectionActionType : int { none = 0, ascending = 1, descending = 2 };

// How a direction control places its content.
enum class HorizontalMargin : int { marginLeft = 0, marginCenter = 1, marginRight = 2 };

// The content container of the direction buttons: touches on its empty area
// fall through to the control that holds it, so the whole control tracks them.
class EXDirectionPassThroughView : public Keelbase::PassThroughView {
public:
    static std::shared_ptr<EXDirectionPassThroughView> create() {
        return std::make_shared<EXDirectionPassThroughView>();
    }
};

// One triangle that flips, or two stacked triangles of which the active one
// is highlighted; both hug the right edge. Changing a field does not redraw.
class EXDirectionTriangle : public Keelbase::DirectionTriangleView {
public:
    static std::shared_ptr<EXDirectionTriangle> create();
    EXDirectionTriangle();

    struct Triangle {
        std::array<platform::CGPoint, 3> corners;
        std::shared_ptr<platform::UIColor> color;
    };
    // What a draw fills, for the current bounds and fields.
    std::vector<Triangle> triangles() const;
};

// A title with a drawn triangle after it. Each delivered action moves the sort
// state none -> ascending -> descending -> none and flips the single triangle;
// actions reach their targets at most once a second, and a tap that reaches
// none leaves the state as it was.
class EXDirectionButton : public platform::UIControl {
public:
    static std::shared_ptr<EXDirectionButton> create(const platform::CGRect& frame = {});
    explicit EXDirectionButton(const platform::CGRect& frame);

    std::shared_ptr<EXDirectionPassThroughView> container = EXDirectionPassThroughView::create();
    std::shared_ptr<platform::UILabel> titleLabel = platform::UILabel::create();
    std::shared_ptr<EXDirectionTriangle> triangleView = EXDirectionTriangle::create();
    DirectionActionType dirState = DirectionActionType::none;
    int lableRightmargin = 8;
    platform::CGFloat triangleWidth = 8;
    bool isChecked = false;
    double lastClickTime = 0;
    static constexpr double interval = 1;

    HorizontalMargin alighment() const { return alighment_; }
    void setAlighment(HorizontalMargin alighment);
    bool doubleTriangleStyle() const { return doubleTriangleStyle_; }
    void setDoubleTriangleStyle(bool on);
    // The single triangle back down; the sort state stays.
    void normalStyle();

    void sendActionsForControlEvents(unsigned events, const platform::UIEvent* event = nullptr) override;

private:
    void build();
    void layoutContainer();
    void advance();

    HorizontalMargin alighment_ = HorizontalMargin::marginLeft;
    bool doubleTriangleStyle_ = false;
    platform::ObserverToken sheetClosed_;
};

// A title with a small picture after it that follows the sort state:
// "quotes_default", "quotes_on", "quotes_under". Each delivered action moves
// the state on; there is no minimum interval.
class EXDoubleArrorwIconButton : public platform::UIControl {
public:
    static std::shared_ptr<EXDoubleArrorwIconButton> create(const platform::CGRect& frame = {});
    explicit EXDoubleArrorwIconButton(const platform::CGRect& frame);

    std::shared_ptr<EXDirectionPassThroughView> container = EXDirectionPassThroughView::create();
    std::shared_ptr<platform::UILabel> titleLabel = platform::UILabel::create();
    std::shared_ptr<platform::UIImageView> imgIcon = platform::UIImageView::create();
    DirectionActionType dirState = DirectionActionType::none;
    int lableRightmargin = 8;
    platform::CGFloat triangleWidth = 8;
    bool isChecked = false;
    int highlightIdx = 0;

    HorizontalMargin alighment() const { return alighment_; }
    void setAlighment(HorizontalMargin alighment);
    // Back to none with the default picture, as a sort header does to the
    // buttons that were not tapped.
    void reset();
    // The themed picture shown now.
    const std::string& imageName() const { return imageName_; }

    void sendActionsForControlEvents(unsigned events, const platform::UIEvent* event = nullptr) override;

private:
    void build();
    void layoutContainer();
    void showImage(std::string name);

    HorizontalMargin alighment_ = HorizontalMargin::marginLeft;
    std::string imageName_;
};

}  // namespace Tradehall
