#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"

namespace Tradehall {

enum class EXColumnAlignment { left, right, center };

// Fonts and colours of a column's title (top) and value (bottom).
class ExThreeColumnStyle {
public:
    static std::shared_ptr<ExThreeColumnStyle> create();
    // The variant of the bots' pending details.
    static std::shared_ptr<ExThreeColumnStyle> makeDefault();

    std::shared_ptr<platform::UIFont> topLabelFont;
    std::shared_ptr<platform::UIColor> topLabelColor;
    std::shared_ptr<platform::UIFont> bottomLabelFont;
    std::shared_ptr<platform::UIColor> bottomLabelColor;
};

class ExThreeColumnDataModel {
public:
    static std::shared_ptr<ExThreeColumnDataModel> create(std::string title = {}, std::string content = {});

    std::string title;
    std::string content;
    std::shared_ptr<ExThreeColumnStyle> style = ExThreeColumnStyle::create();
    EXColumnAlignment aliment = EXColumnAlignment::left;
    bool iconStatus = false;
};

// Up to three title/value pairs side by side, with an optional hint button
// beside the first value.
class EXThreeColumnView : public platform::UIView {
public:
    static std::shared_ptr<EXThreeColumnView> create(const platform::CGRect& frame = {0, 0, 345, 44});
    explicit EXThreeColumnView(const platform::CGRect& frame);

    // Fills the columns: 3 items (or `ignoreModelCount`) fill left, middle and
    // right in order; 2 fill left and right and hide the middle; 1 fills the
    // left and hides the others; other counts change nothing. Hidden
    // columns stay hidden.
    void setItems(const std::vector<std::shared_ptr<ExThreeColumnDataModel>>& items, bool ignoreModelCount);

    std::function<void()> btnClickBlock;
    std::shared_ptr<platform::UILabel> titleLeft, bottomLeft;
    std::shared_ptr<platform::UILabel> titleMiddle, bottomMiddle;
    std::shared_ptr<platform::UILabel> titleRight, bottomRight;
    std::shared_ptr<platform::UIView> middleBgView;
    std::shared_ptr<platform::UIView> rightBgView;
    // The hint button, hidden until the owner shows it.
    std::shared_ptr<platform::UIButton> indicatorBtn;

    void clickAlertBtn();

private:
    void build();
};

}  // namespace Tradehall
