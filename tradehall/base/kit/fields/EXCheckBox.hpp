#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIControl.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"

namespace Tradehall {

// A tick box with a text label to its right. Owners listen to
// `checkCallback` (user touches only) or to the value-changed event (every
// change, also from code).
class EXCheckBox : public platform::UIControl {
public:
    static std::shared_ptr<EXCheckBox> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXCheckBox(const platform::CGRect& frame = platform::CGRect{});

    bool checkEnabled = true;
    bool isChecked = false;
    std::string text;
    std::shared_ptr<platform::UIImageView> checkIcon;
    platform::UIColorPtr fillColor;
    platform::UIColorPtr borderColor;
    platform::UIColorPtr checkColor;
    std::shared_ptr<platform::UILabel> checkLabel;
    static constexpr platform::CGFloat checkBoxLineWidth = 2;
    // Round images instead of square ones, from the next `setChecked` on.
    bool circleStyle = false;
    std::function<void(bool)> checkCallback;

    // Stores the state, shows its image and sends one value-changed event.
    virtual void setChecked(bool checked);
    virtual void setupViews();
    // Lays the label out again with `spacing` after the icon.
    void updateTextSpacing(platform::CGFloat spacing);

    // The control's selected flag drives the box too.
    void setSelected(bool selected) override;
    bool beginTracking(const platform::UITouch& touch, const platform::UIEvent* event) override;
    void draw(const platform::CGRect& rect) override;

private:
    void layoutLabel(platform::CGFloat spacing);
    std::vector<constraints::ConstraintPtr> labelConstraints_;
};

using EXCheckBoxPtr = std::shared_ptr<EXCheckBox>;

}  // namespace Tradehall
