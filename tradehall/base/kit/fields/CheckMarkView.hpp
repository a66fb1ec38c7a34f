#pragma once

#include <memory>

#include "platform/ui/CAShapeLayer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UIView.hpp"

namespace Tradehall {

enum class CheckStyle : int { checkMark = 0, checkMarkBig = 1, xMark = 2, xMarkBig = 3 };

class CheckMarkView;

// The host of a corner badge: it keeps its badge and is told of taps on it.
class MarkCheckable {
public:
    virtual ~MarkCheckable() = default;
    virtual std::shared_ptr<CheckMarkView> checkMarkView() = 0;
    // By default the badge simply follows the taps.
    virtual void setChecked(bool checked);
};

// A corner badge: the top-right half of the view filled in the highlight
// colour (checked) or the unchecked colour, carrying a tick or a cross.
class CheckMarkView : public platform::UIView {
public:
    // The host is held weakly: it owns the badge, not the other way round.
    static std::shared_ptr<CheckMarkView> create(CheckStyle style = CheckStyle::checkMark, bool checked = false,
                                                 std::weak_ptr<MarkCheckable> presenter = {});
    CheckMarkView();

    CheckStyle style = CheckStyle::checkMark;
    std::weak_ptr<MarkCheckable> presenter;
    platform::UIColorPtr highlightColor;
    platform::UIColorPtr unCheckColor;
    platform::UIColorPtr checkstrokeColor;
    platform::UIColorPtr uncheckstrokeColor;
    std::shared_ptr<platform::UIImageView> checkIcon;
    platform::CGFloat checkstrokeWidth = 3;
    std::shared_ptr<platform::CAShapeLayer> bgLayer;
    std::shared_ptr<platform::CAShapeLayer> markLayer;
    bool checked = false;

    virtual void setupViews();
    // A tap flips the badge and tells the host.
    virtual void tapped();
    void draw(const platform::CGRect& rect) override;
    void layoutSubviews() override;
    // Applies the colours and the triangle of the current state to the layers.
    void updateLayers();
};

using CheckMarkViewPtr = std::shared_ptr<CheckMarkView>;

}  // namespace Tradehall
