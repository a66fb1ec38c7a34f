/*
 * Draws a self-styling tag button and a view of up to three title and value columns. The tag keeps
 * its colours in fields, and its colour setters and state changes lead to reloadStyles, which
 * picks the ones to show. The column view is filled by bindItems, which copies models into labels,
 * and is placed later by layoutSubviews. Both are made through create, because build has to run on
 * an object that already exists and, for the tag, is already owned by a shared_ptr.
 */
#include "swap/ui/EXCOTagView.hpp"

#include <algorithm>

#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UIImageViewEx.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"

namespace Swap {

using namespace platform;

// --- tag ---

std::shared_ptr<EXCOTagView> EXCOTagView::create(const std::string& title) {
    // The order matters: build calls shared_from_this, which needs the owner made here, and sizes
    // the frame from the title, which must therefore be set before it.
    auto tag = std::make_shared<EXCOTagView>();
    if (!title.empty()) tag->setTitle(title, UIControlStateNormal);
    tag->build();
    return tag;
}

// The border, highlighted and selected background colours start null, and reloadStyles copes with
// that. The two text colours and the normal background get defaults here.
EXCOTagView::EXCOTagView(const CGRect& frame)
    : UIButton(frame),
      textColor_(UIColor::whiteColor()),
      selectedTextColor_(UIColor::whiteColor()),
      tagBackgroundColor_(Keelbase::ThemeView::highlight25()),
      textFont_(Keelbase::ThemeFont::MinimumRegular()) {
    titleLabel()->setFont(textFont_);
}

void EXCOTagView::build() {
    titleLabel()->setLineBreakMode(NSLineBreakMode::byTruncatingMiddle);
    setTitleEdgeInsets({paddingY_, titleEdgeInsets().left, paddingY_, titleEdgeInsets().right});
    // The frame keeps its origin and takes the natural size of the current title, font and
    // padding.
    const auto size = intrinsicContentSize();
    setFrame({frame().origin.x, frame().origin.y, size.width, size.height});
    // The recognizer belongs to the tag, so it holds the tag weakly to avoid an ownership cycle.
    std::weak_ptr<EXCOTagView> weak = std::static_pointer_cast<EXCOTagView>(shared_from_this());
    addGestureRecognizer(std::make_shared<UILongPressGestureRecognizer>([weak](UIGestureRecognizer&) {
        if (auto self = weak.lock()) self->longPress();
    }));
    reloadStyles();
}

void EXCOTagView::setCornerRadius(CGFloat radius) {
    cornerRadius_ = radius;
    layer()->setCornerRadius(radius);
    // Clipping is switched on only for a real radius; setting it back to 0 turns clipping off
    // again.
    layer()->setMasksToBounds(radius > 0);
}

void EXCOTagView::setBorderWidth(CGFloat width) {
    borderWidth_ = width;
    layer()->setBorderWidth(width);
}

void EXCOTagView::setBorderColor(std::shared_ptr<UIColor> color) {
    borderColor_ = std::move(color);
    reloadStyles();
}
void EXCOTagView::setTextColor(std::shared_ptr<UIColor> color) {
    textColor_ = std::move(color);
    reloadStyles();
}
void EXCOTagView::setSelectedTextColor(std::shared_ptr<UIColor> color) {
    selectedTextColor_ = std::move(color);
    reloadStyles();
}
void EXCOTagView::setTagBackgroundColor(std::shared_ptr<UIColor> color) {
    tagBackgroundColor_ = std::move(color);
    reloadStyles();
}
void EXCOTagView::setHighlightedBackgroundColor(std::shared_ptr<UIColor> color) {
    highlightedBackgroundColor_ = std::move(color);
    reloadStyles();
}
void EXCOTagView::setSelectedBorderColor(std::shared_ptr<UIColor> color) {
    selectedBorderColor_ = std::move(color);
    reloadStyles();
}
void EXCOTagView::setSelectedBackgroundColor(std::shared_ptr<UIColor> color) {
    selectedBackgroundColor_ = std::move(color);
    reloadStyles();
}

void EXCOTagView::setTitleLineBreakMode(NSLineBreakMode mode) {
    titleLabel()->setLineBreakMode(mode);
}

void EXCOTagView::setPaddingY(CGFloat padding) {
    paddingY_ = padding;
    // Only the top and bottom insets change; the side ones are carried over. intrinsicContentSize
    // uses the new padding from its next call.
    const auto insets = titleEdgeInsets();
    setTitleEdgeInsets({padding, insets.left, padding, insets.right});
}

void EXCOTagView::setTextFont(UIFontPtr font) {
    textFont_ = std::move(font);
    titleLabel()->setFont(textFont_);
}

void EXCOTagView::setHighlighted(bool highlighted) {
    // The base class must record the state first, since reloadStyles reads it back through
    // isHighlighted. setSelected depends on the same order.
    UIButton::setHighlighted(highlighted);
    reloadStyles();
}

void EXCOTagView::setSelected(bool selected) {
    UIButton::setSelected(selected);
    reloadStyles();
}

// Highlighted wins over selected, and selected over normal. Each branch sets what it needs and
// returns, so leaving a state is just another call that repaints from the fields.
void EXCOTagView::reloadStyles() {
    if (isHighlighted()) {
        // A highlight changes the background alone; border and title colour stay as the last state
        // left them. With no highlight colour set, nothing changes.
        if (highlightedBackgroundColor_) setBackgroundColor(highlightedBackgroundColor_);
        return;
    }
    if (isSelected()) {
        // A selected tag without its own background or border colour falls back to the normal one.
        // The text colour has no such fallback, so selectedTextColor_ is used as it is.
        setBackgroundColor(selectedBackgroundColor_ ? selectedBackgroundColor_ : tagBackgroundColor_);
        layer()->setBorderColor(selectedBorderColor_ ? selectedBorderColor_ : borderColor_);
        UIButton::setTitleColor(selectedTextColor_, UIControlStateNormal);
        return;
    }
    setBackgroundColor(tagBackgroundColor_);
    layer()->setBorderColor(borderColor_);
    UIButton::setTitleColor(textColor_, UIControlStateNormal);
}

// Height comes from the font's point size, not from the measured text, so tags sharing a font and
// padding are equally tall whatever their titles.
CGSize EXCOTagView::intrinsicContentSize() const {
    const auto title = titleForState(UIControlStateNormal);
    const CGFloat w =
        title && !title->empty()
            ? Keelbase::textSizeWithFont(*title, textFont_, 10000, NSStringDrawingUsesLineFragmentOrigin).width
            : 0;
    const CGFloat height = textFont_->pointSize() + 2 * paddingY_;
    // The width never drops below the height, so a short tag is square at least. With a 10 point
    // font, paddingY_ 2 and paddingX 4 the height is 14: text 30 wide gives 38, while text 4 wide
    // gives 12 and is raised to 14.
    return {std::max(w + 2 * paddingX, height), height};
}

CGFloat EXCOTagView::commonTagWidth(const std::string& titleStr) const {
    // Measures the given string in the tag's current font and leaves the tag's own title alone.
    return Keelbase::textSizeWithFont(titleStr, textFont_, 10000, NSStringDrawingUsesLineFragmentOrigin).width +
           2 * paddingX;
}

void EXCOTagView::longPress() {
    if (onLongPress) onLongPress(*this);
}

// --- three columns ---

EXCOThreeColumnStyle::EXCOThreeColumnStyle()
    : topLabelFont(Keelbase::ThemeFont::MinimumRegular()),
      topLabelColor(Keelbase::ThemeLabel::colorDark()),
      bottomLabelFont(Keelbase::ThemeFont::BodyRegular()),
      bottomLabelColor(Keelbase::ThemeLabel::colorMedium()),
      bgColor(Keelbase::ThemeView::bg()) {}

std::shared_ptr<EXCOThreeColumnDataModel> EXCOThreeColumnDataModel::create(const std::string& title) {
    auto model = std::make_shared<EXCOThreeColumnDataModel>();
    model->title = title;
    return model;
}

std::shared_ptr<EXCOThreeColumnStyle> EXCOThreeColumnDataModel::getCommonStyle() {
    // A new object on each call, so changing one column's style does not alter another's.
    return EXCOThreeColumnStyle::create();
}

std::shared_ptr<EXCOThreeColumnView> EXCOThreeColumnView::create(const CGRect& frame) {
    auto view = std::make_shared<EXCOThreeColumnView>(frame);
    view->build();
    return view;
}

EXCOThreeColumnView::EXCOThreeColumnView(const CGRect& frame) : UIView(frame) {
    // The loop goes over the addresses of the members, so each assignment fills the member itself
    // and not a copy.
    for (auto* label : {&titleLeft, &bottomLeft, &titleMiddle, &bottomMiddle, &titleRight, &bottomRight})
        *label = UILabel::create();
    titleRight->setTextAlignment(NSTextAlignment::right);
    bottomRight->setTextAlignment(NSTextAlignment::right);
    leftPanel_ = UIView::create();
    middleView = UIView::create();
    middleBgView = UIView::create();
    rightBgView = UIView::create();
    bottomIcon = UIImageView::create();
    bottomIcon->setContentMode(UIViewContentMode::scaleAspectFit);
    // The public handle is weak; leftPanel_ is what keeps the panel alive.
    leftbgView = leftPanel_;
}

// Three equal panels side by side; each shows its title above its value.
void EXCOThreeColumnView::build() {
    for (const auto& panel : {leftPanel_, middleBgView, rightBgView}) addSubview(panel);
    middleBgView->addSubview(middleView);
    leftPanel_->addSubview(titleLeft);
    leftPanel_->addSubview(bottomLeft);
    middleView->addSubview(titleMiddle);
    middleView->addSubview(bottomMiddle);
    rightBgView->addSubview(titleRight);
    rightBgView->addSubview(bottomRight);
    rightBgView->addSubview(bottomIcon);
}

// Placed by frames: nothing inside depends on anything but the panel's
// width and the labels' own heights, so no solver is needed.
void EXCOThreeColumnView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGRect box = bounds();
    // A view 345 wide gives panels of 115, and with 8 on either side the labels are 99 wide.
    const CGFloat panel = box.size.width / 3, height = box.size.height;
    leftPanel_->setFrame({0, 0, panel, height});
    middleBgView->setFrame({panel, 0, panel, height});
    rightBgView->setFrame({2 * panel, 0, panel, height});
    middleView->setFrame({0, 0, panel, height});
    const CGFloat inner = panel - 16;
    const auto heightOf = [inner](const UILabel& label) {
        // A label whose height depends on its width is measured at the width it will get. The
        // floor of 0 keeps a negative size, such as UIKit's -1 for no intrinsic metric, out of the
        // frame.
        const CGSize size =
            label.intrinsicHeightFollowsWidth() ? label.intrinsicContentSizeAtWidth(inner) : label.intrinsicContentSize();
        return std::max<CGFloat>(0, size.height);
    };
    const auto column = [&](UILabel& top, UILabel& bottom) {
        top.setFrame({8, 8, inner, heightOf(top)});
        // The value follows the title's real height: a title 14 high ends at 22, so the value
        // starts at 26.
        bottom.setFrame({8, top.frame().maxY() + 4, inner, heightOf(bottom)});
    };
    column(*titleLeft, *bottomLeft);
    column(*titleMiddle, *bottomMiddle);
    column(*titleRight, *bottomRight);
    const CGRect value = bottomRight->frame();
    // The icon is a sibling of the value label, so both frames share the right panel's
    // coordinates. It ends flush with the label's right edge: 107 - 16 = 91 in a panel of 115.
    bottomIcon->setFrame({value.maxX() - 16, value.maxY() + 4, 16, 16});
}

void EXCOThreeColumnView::configStyle(UILabel& top, UILabel& bottom, const EXCOThreeColumnStyle& style) {
    top.setFont(style.topLabelFont);
    top.setTextColor(style.topLabelColor);
    bottom.setFont(style.bottomLabelFont);
    bottom.setTextColor(style.bottomLabelColor);
    // New fonts change the label heights, which layoutSubviews turns into frames.
    setNeedsLayout();
}

void EXCOThreeColumnView::fill(UILabel& top, UILabel& bottom, const EXCOThreeColumnDataModel& item) {
    top.setText(item.title);
    bottom.setText(item.content);
    // The style is dereferenced unchecked, so a model must keep one; a new model starts with the
    // default.
    configStyle(top, bottom, *item.style);
    setNeedsLayout();
}

// Only https addresses load: the icon is never fetched over a plain or odd scheme.
void EXCOThreeColumnView::loadIcon(const std::string& logo) {
    const auto url = URL::parse(logo);
    // A refused address leaves both the shown icon and iconAddress_ as they were.
    if (!url || url->scheme() != "https") return;
    iconAddress_ = logo;
    Keelbase::loadRemoteImage(*bottomIcon, logo, nullptr);
}

void EXCOThreeColumnView::bindItems(const std::vector<std::shared_ptr<EXCOThreeColumnDataModel>>& items,
                                    bool ignoreModelCount) {
    const std::size_t n = items.size();
    // With no items, or more than three, the view keeps its former content.
    if (n == 0 || n > 3) return;
    // With the flag set, items fill the columns from the left and no panel is hidden, so two items
    // use left and middle. Without it the count decides the arrangement, and two items go to the
    // outer columns.
    if (ignoreModelCount) {
        fill(*titleLeft, *bottomLeft, *items[0]);
        if (n > 1) {
            fill(*titleMiddle, *bottomMiddle, *items[1]);
            titleMiddle->setTextAlignment(NSTextAlignment::left);
            bottomMiddle->setTextAlignment(NSTextAlignment::left);
        }
        if (n > 2) {
            fill(*titleRight, *bottomRight, *items[2]);
            if (!items[2]->logo.empty()) loadIcon(items[2]->logo);
        }
        return;
    }
    if (n == 1) {
        middleBgView->setHidden(true);
        rightBgView->setHidden(true);
        fill(*titleLeft, *bottomLeft, *items[0]);
    } else if (n == 2) {
        // The second item goes to the right panel, whose labels are right aligned, so the pair
        // sits at the two edges.
        middleBgView->setHidden(true);
        fill(*titleLeft, *bottomLeft, *items[0]);
        fill(*titleRight, *bottomRight, *items[1]);
    } else {
        fill(*titleLeft, *bottomLeft, *items[0]);
        fill(*titleMiddle, *bottomMiddle, *items[1]);
        titleMiddle->setTextAlignment(NSTextAlignment::left);
        bottomMiddle->setTextAlignment(NSTextAlignment::left);
        fill(*titleRight, *bottomRight, *items[2]);
    }
}

}  // namespace Swap
