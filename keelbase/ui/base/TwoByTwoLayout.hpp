#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/text/NSAttributedString.hpp"

namespace platform {
class UILabel;
class UIView;
}  // namespace platform

namespace Keelbase {

// Four short texts in two columns, a title over a value on each side: the
// row's data, its parts and its binding, shared by the program's and the
// contract framework's two-by-two views.
class TwoByTwoItem {
public:
    TwoByTwoItem();
    virtual ~TwoByTwoItem() = default;

    std::string ltitle;
    std::string lcontent;
    std::string rtitle;
    std::string rcontent;
    platform::UIColorPtr ltitleColor;
    platform::UIColorPtr lcontentColor;
    platform::UIColorPtr rtitleColor;
    platform::UIColorPtr rcontentColor;
    // Carried for the owner, which applies them; binding leaves fonts alone.
    platform::UIFontPtr lcontentFont;
    platform::UIFontPtr rcontentFont;
    platform::NSTextAlignment rightAlignment = platform::NSTextAlignment::right;
};

struct TwoByTwoParts {
    std::shared_ptr<platform::UIView> content;
    std::shared_ptr<platform::UIView> leftView;
    std::shared_ptr<platform::UIView> rightView;
    std::shared_ptr<platform::UILabel> leftTopLabel;
    std::shared_ptr<platform::UILabel> leftBottomLabel;
    std::shared_ptr<platform::UILabel> rightTopLabel;
    std::shared_ptr<platform::UILabel> rightBottomLabel;
};

// The row's content: two halves side by side, each a title at the top and
// a value at the bottom.
TwoByTwoParts makeTwoByTwoContent();

// The outlets of a two-by-two view, as its interface file connects them.
struct TwoByTwoOutlets {
    std::shared_ptr<platform::UILabel> leftTopLabel;
    std::shared_ptr<platform::UILabel> leftBottomLabel;
    std::shared_ptr<platform::UILabel> rightTopLabel;
    std::shared_ptr<platform::UILabel> rightBottomLabel;
    std::weak_ptr<platform::UIView> rightView;
    std::weak_ptr<platform::UIView> leftView;
    std::function<void()> leftViewClickBlock;
    std::function<void()> rightViewClickBlock;
};

// Makes the content, connects the outlets to it and returns it to stand in the view.
std::shared_ptr<platform::UIView> fillTwoByTwo(TwoByTwoOutlets& outlets);

// Texts and colours of the four labels, and the right column's alignment.
void bindTwoByTwo(const TwoByTwoItem& item, platform::UILabel* leftTop, platform::UILabel* leftBottom,
                  platform::UILabel* rightTop, platform::UILabel* rightBottom);

}  // namespace Keelbase
