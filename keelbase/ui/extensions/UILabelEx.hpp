#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UILabel.hpp"

namespace Keelbase {

// Label styles: each sets only the font (the theme face of the weight at the
// size, else the system font), never the colour. The "Bold" styles are the
// medium weight.
void bodyRegular(platform::UILabel& label);       // regular 14
void bodyBold(platform::UILabel& label);          // medium 14
void h1Medium(platform::UILabel& label);          // medium 28
void h2Medium(platform::UILabel& label);          // medium 24
void headBold(platform::UILabel& label);          // medium 16
void headRegular(platform::UILabel& label);       // regular 16
void secondaryBold(platform::UILabel& label);     // medium 12
void secondaryRegular(platform::UILabel& label);  // regular 12
void minimumBold(platform::UILabel& label);       // medium 10
void minimumRegular(platform::UILabel& label);    // regular 10

// A new label (of the given class) with its text, frame, font, colour and
// alignment; an absent font or colour keeps the label's default.
template <typename Label = platform::UILabel>
std::shared_ptr<Label> makeLabel(const std::optional<std::string>& text, const platform::CGRect& frame,
                                 std::shared_ptr<platform::UIFont> font, std::shared_ptr<platform::UIColor> textColor,
                                 platform::NSTextAlignment alignment) {
    auto label = std::make_shared<Label>(frame);
    if (text) label->setText(*text);
    if (font) label->setFont(std::move(font));
    if (textColor) label->setTextColor(std::move(textColor));
    label->setTextAlignment(alignment);
    return label;
}
template <typename Label = platform::UILabel>
std::shared_ptr<Label> makeLabel(const std::optional<std::string>& text, std::shared_ptr<platform::UIFont> font,
                                 std::shared_ptr<platform::UIColor> textColor,
                                 platform::NSTextAlignment alignment = platform::NSTextAlignment::natural) {
    return makeLabel<Label>(text, platform::CGRect{}, std::move(font), std::move(textColor), alignment);
}

// Text set-ups; every font here is the theme face at the medium weight,
// whatever a bold flag says.
void extSetTextColor(platform::UILabel& label, std::shared_ptr<platform::UIColor> color, platform::CGFloat fontSize);
void setFont(platform::UILabel& label, platform::CGFloat fontSize, bool bold);
void extSetTextColor(platform::UILabel& label, std::shared_ptr<platform::UIColor> color, platform::CGFloat fontSize,
                     platform::NSTextAlignment textAlignment, bool isBold, int numberOfLines);
void extSetText(platform::UILabel& label, const std::string& text, std::shared_ptr<platform::UIColor> textColor,
                platform::CGFloat fontSize);
void extSetText(platform::UILabel& label, const std::string& text, std::shared_ptr<platform::UIColor> textColor,
                platform::CGFloat fontSize, platform::NSTextAlignment textAlignment);

// A row's title and the value beside it: the title keeps its whole width,
// and a value longer than the row leaves gives way (wraps or shortens).
void holdTitleBesideValue(platform::UILabel& title, platform::UILabel& value);
// A row of a fixed height whose value is a figure (a price, a rate): the
// figure shows whole, and a title longer than the row leaves ends in an
// ellipsis, by design.
void holdFigureBesideTitle(platform::UILabel& title, platform::UILabel& figure);

// A trading pair in two styles: "BTC/USDT" shows BTC in the left style and
// "/USDT" in the right; parts after the second are dropped. A positive
// `handleKern` puts 2 points of kerning after the last letter of the left part.
void setCoinMap(platform::UILabel& label, std::string_view text, std::shared_ptr<platform::UIColor> leftColor,
                std::shared_ptr<platform::UIFont> leftFont, std::shared_ptr<platform::UIColor> rightColor,
                std::shared_ptr<platform::UIFont> rightFont, platform::CGFloat handleKern);
void setCoinMapWith(platform::UILabel& label, std::string_view left, std::shared_ptr<platform::UIColor> leftColor,
                    std::shared_ptr<platform::UIFont> leftFont, std::string_view rightStr,
                    std::shared_ptr<platform::UIColor> rightColor, std::shared_ptr<platform::UIFont> rightFont,
                    platform::CGFloat kern);

}  // namespace Keelbase
