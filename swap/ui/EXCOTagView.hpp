#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"

namespace Swap {

// One coloured tag whose colours follow its highlighted and selected states
// and which reports long presses. Arranging several is the owner's business.
class EXCOTagView : public platform::UIButton {
public:
    static std::shared_ptr<EXCOTagView> create(const std::string& title = {});
    explicit EXCOTagView(const platform::CGRect& frame = {});

    platform::CGFloat cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(platform::CGFloat radius);
    platform::CGFloat borderWidth() const { return borderWidth_; }
    void setBorderWidth(platform::CGFloat width);
    void setBorderColor(std::shared_ptr<platform::UIColor> color);
    void setTextColor(std::shared_ptr<platform::UIColor> color);
    void setSelectedTextColor(std::shared_ptr<platform::UIColor> color);
    void setTitleLineBreakMode(platform::NSLineBreakMode mode);
    platform::CGFloat paddingY() const { return paddingY_; }
    void setPaddingY(platform::CGFloat padding);
    platform::CGFloat paddingX = 4;
    void setTagBackgroundColor(std::shared_ptr<platform::UIColor> color);
    void setHighlightedBackgroundColor(std::shared_ptr<platform::UIColor> color);
    void setSelectedBorderColor(std::shared_ptr<platform::UIColor> color);
    void setSelectedBackgroundColor(std::shared_ptr<platform::UIColor> color);
    const platform::UIFontPtr& textFont() const { return textFont_; }
    void setTextFont(platform::UIFontPtr font);

    std::function<void(EXCOTagView&)> onTap;
    std::function<void(EXCOTagView&)> onLongPress;

    void setHighlighted(bool highlighted) override;
    void setSelected(bool selected) override;
    platform::CGSize intrinsicContentSize() const override;

    void reloadStyles();
    void longPress();
    // The width a tag of this title takes: its text and the side paddings.
    platform::CGFloat commonTagWidth(const std::string& titleStr) const;

private:
    void build();

    platform::CGFloat cornerRadius_ = 0;
    platform::CGFloat borderWidth_ = 0;
    platform::CGFloat paddingY_ = 2;
    std::shared_ptr<platform::UIColor> borderColor_, textColor_, selectedTextColor_, tagBackgroundColor_,
        highlightedBackgroundColor_, selectedBorderColor_, selectedBackgroundColor_;
    platform::UIFontPtr textFont_;
};

// The fonts and colours of one column: a small title above its value.
class EXCOThreeColumnStyle {
public:
    static std::shared_ptr<EXCOThreeColumnStyle> create() { return std::make_shared<EXCOThreeColumnStyle>(); }
    EXCOThreeColumnStyle();

    platform::UIFontPtr topLabelFont;
    std::shared_ptr<platform::UIColor> topLabelColor;
    platform::UIFontPtr bottomLabelFont;
    std::shared_ptr<platform::UIColor> bottomLabelColor;
    std::shared_ptr<platform::UIColor> bgColor;
};

enum class EXNEWColumnAlignment { left, right, center };

class EXCOThreeColumnDataModel {
public:
    static std::shared_ptr<EXCOThreeColumnDataModel> create(const std::string& title = {});

    std::string title;
    std::string content;
    // An image address for the third column's icon; https only.
    std::string logo;
    std::shared_ptr<EXCOThreeColumnStyle> style = EXCOThreeColumnStyle::create();
    EXNEWColumnAlignment aliment = EXNEWColumnAlignment::left;
    bool iconStatus = false;

    static std::shared_ptr<EXCOThreeColumnStyle> getCommonStyle();
};

// Up to three columns, each a small title above a value, on their panels,
// with an icon slot under the third value.
class EXCOThreeColumnView : public platform::UIView {
public:
    static std::shared_ptr<EXCOThreeColumnView> create(const platform::CGRect& frame = {0, 0, 345, 60});
    explicit EXCOThreeColumnView(const platform::CGRect& frame);

    std::shared_ptr<platform::UILabel> titleLeft, bottomLeft, titleMiddle, bottomMiddle, titleRight, bottomRight;
    std::shared_ptr<platform::UIView> middleView, middleBgView, rightBgView;
    std::shared_ptr<platform::UIImageView> bottomIcon;
    std::weak_ptr<platform::UIView> leftbgView;

    void configStyle(platform::UILabel& top, platform::UILabel& bottom, const EXCOThreeColumnStyle& style);
    void bindItems(const std::vector<std::shared_ptr<EXCOThreeColumnDataModel>>& items, bool ignoreModelCount);
    // The address the icon was last asked to load, when one was.
    const std::optional<std::string>& iconAddress() const { return iconAddress_; }
    void layoutSubviews() override;

private:
    void build();
    void fill(platform::UILabel& top, platform::UILabel& bottom, const EXCOThreeColumnDataModel& item);
    void loadIcon(const std::string& logo);

    std::shared_ptr<platform::UIView> leftPanel_;
    std::optional<std::string> iconAddress_;
};

}  // namespace Swap
