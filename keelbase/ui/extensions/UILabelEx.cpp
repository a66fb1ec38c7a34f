/*
 * Sets fonts, colours, text and row-fitting priorities on the labels it is given, keeping no state
 * of its own. The named styles go through one helper that takes a weight, the text set-ups through
 * another fixed at medium. Pair labels take a longer path: the text is split at its slash, both
 * halves are built into one attributed string, kerning is added to that string if it applies, and
 * only then does the label get it.
 */
#include "keelbase/ui/extensions/UILabelEx.hpp"

#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "platform/text/NSAttributedString.hpp"

namespace Keelbase {

namespace {
void style(platform::UILabel& label, platform::CGFloat size, platform::UIFontWeight weight) {
    label.setFont(UIFontEx::fontWith(size, weight));
}
}  // namespace

using W = platform::UIFontWeight;

// Only the horizontal axis is touched. Required resistance stops the title shrinking, required
// hugging stops it taking spare width, and the value's low resistance makes it the one that yields
// when both cannot fit.
void holdTitleBesideValue(platform::UILabel& title, platform::UILabel& value) {
    constexpr auto across = platform::UILayoutConstraintAxis::horizontal;
    title.setContentCompressionResistancePriority(platform::UILayoutPriorityRequired, across);
    title.setContentHuggingPriority(platform::UILayoutPriorityRequired, across);
    value.setContentCompressionResistancePriority(platform::UILayoutPriorityDefaultLow, across);
}

// The roles of holdTitleBesideValue swapped. With 200 points free and an 80-point figure, a
// 150-point title is cut to the 120 left, less any spacing.
void holdFigureBesideTitle(platform::UILabel& title, platform::UILabel& figure) {
    constexpr auto across = platform::UILayoutConstraintAxis::horizontal;
    figure.setContentCompressionResistancePriority(platform::UILayoutPriorityRequired, across);
    figure.setContentHuggingPriority(platform::UILayoutPriorityRequired, across);
    title.setContentCompressionResistancePriority(platform::UILayoutPriorityDefaultLow, across);
    title.setLineBreakMode(platform::NSLineBreakMode::byTruncatingTail);
    title.setCutIntended(true);
}

void bodyRegular(platform::UILabel& label) {
    style(label, 14, W::regular);
}
void bodyBold(platform::UILabel& label) {
    style(label, 14, W::medium);
}
void h1Medium(platform::UILabel& label) {
    style(label, 28, W::medium);
}
void h2Medium(platform::UILabel& label) {
    style(label, 24, W::medium);
}
void headBold(platform::UILabel& label) {
    style(label, 16, W::medium);
}
void headRegular(platform::UILabel& label) {
    style(label, 16, W::regular);
}
void secondaryBold(platform::UILabel& label) {
    style(label, 12, W::medium);
}
void secondaryRegular(platform::UILabel& label) {
    style(label, 12, W::regular);
}
void minimumBold(platform::UILabel& label) {
    style(label, 10, W::medium);
}
void minimumRegular(platform::UILabel& label) {
    style(label, 10, W::regular);
}

namespace {
// The weight is fixed here, which is why the set-ups below that take a bold flag leave it unnamed
// and unused.
std::shared_ptr<platform::UIFont> mediumFace(platform::CGFloat size) {
    return UIFontEx::fontWith(size, platform::UIFontWeight::medium);
}
}  // namespace

void extSetTextColor(platform::UILabel& label, std::shared_ptr<platform::UIColor> color, platform::CGFloat fontSize) {
    label.setTextColor(std::move(color));
    label.setFont(mediumFace(fontSize));
}

void setFont(platform::UILabel& label, platform::CGFloat fontSize, bool) {
    label.setFont(mediumFace(fontSize));
}

void extSetTextColor(platform::UILabel& label, std::shared_ptr<platform::UIColor> color, platform::CGFloat fontSize,
                     platform::NSTextAlignment textAlignment, bool, int numberOfLines) {
    label.setTextColor(std::move(color));
    label.setFont(mediumFace(fontSize));
    label.setNumberOfLines(numberOfLines);
    label.setTextAlignment(textAlignment);
}

void extSetText(platform::UILabel& label, const std::string& text, std::shared_ptr<platform::UIColor> textColor,
                platform::CGFloat fontSize) {
    label.setTextColor(std::move(textColor));
    label.setFont(mediumFace(fontSize));
    label.setText(text);
}

void extSetText(platform::UILabel& label, const std::string& text, std::shared_ptr<platform::UIColor> textColor,
                platform::CGFloat fontSize, platform::NSTextAlignment textAlignment) {
    extSetText(label, text, std::move(textColor), fontSize);
    label.setTextAlignment(textAlignment);
}

void setCoinMap(platform::UILabel& label, std::string_view text, std::shared_ptr<platform::UIColor> leftColor,
                std::shared_ptr<platform::UIFont> leftFont, std::shared_ptr<platform::UIColor> rightColor,
                std::shared_ptr<platform::UIFont> rightFont, platform::CGFloat handleKern) {
    const auto slash = text.find('/');
    // Text with no slash, such as "BTC", goes over whole as the left part, with an empty right
    // part and no kerning.
    if (slash == std::string_view::npos) {
        setCoinMapWith(label, text, std::move(leftColor), std::move(leftFont), "", std::move(rightColor),
                       std::move(rightFont), 0);
        return;
    }
    const std::string_view left = text.substr(0, slash);
    std::string_view right = text.substr(slash + 1);
    // For "BTC/USDT/X" the first slash is at 3, so right starts as "USDT/X" and is cut at its own
    // slash to "USDT". Without a second slash find gives npos, and substr then keeps the whole
    // rest.
    right = right.substr(0, right.find('/'));
    setCoinMapWith(label, left, std::move(leftColor), std::move(leftFont), right, std::move(rightColor),
                   std::move(rightFont), handleKern);
}

void setCoinMapWith(platform::UILabel& label, std::string_view left, std::shared_ptr<platform::UIColor> leftColor,
                    std::shared_ptr<platform::UIFont> leftFont, std::string_view rightStr,
                    std::shared_ptr<platform::UIColor> rightColor, std::shared_ptr<platform::UIFont> rightFont,
                    platform::CGFloat kern) {
    auto text = getCoinMapWith(left, leftColor, leftFont, rightStr, rightColor, rightFont, "/");
    // The attribute range below counts UTF-16 units, not bytes, so the length is taken in those
    // units.
    const std::size_t leftLength = platform::TextUnits::utf16Length(left);
    // For "BTC" the length is 3 and the range {2, 1} covers the C. The length check matters for
    // "/USDT": with an empty left part the unsigned leftLength - 1 would wrap round to a huge
    // start.
    if (!rightStr.empty() && kern > 0 && leftLength > 0) {
        platform::NSTextAttributes kerning;
        kerning.kern = 2;
        text->addAttributes(kerning, {leftLength - 1, 1});
    }
    label.setAttributedText(text);
}

}  // namespace Keelbase
