/*
 * Keeps titles, colours and images per control state and shows the ones that fit the current state
 * in a label and an image view. Changes to these values or to the state go through refreshContent,
 * which resolves them, fills the two subviews and asks for new layout and drawing. Sizes and rects
 * are then measured from what the subviews hold, not from the stored maps, so measuring gives
 * current results only after a refresh. The background image is not a subview; it is drawn by the
 * button itself.
 */
#include "platform/ui/UIButton.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/NoDestructor.hpp"
#include "platform/graphics/UIGraphics.hpp"

namespace platform {

namespace {
constexpr CGFloat kTitleFontSize = 15;
}

std::shared_ptr<UIButton> UIButton::buttonWithType(UIButtonType type) {
    auto button = std::make_shared<UIButton>(CGRect{}, type);
    // The shared pointer exists by now, so this first pass can add the label and image view;
    // otherwise they would be missing until the next layout.
    button->layoutSubviews();
    return button;
}

std::shared_ptr<UIButton> UIButton::create(const CGRect& frame) {
    auto button = std::make_shared<UIButton>(frame);
    button->layoutSubviews();
    return button;
}

namespace {
UIButton::HitTestHook& hitTestHook() {
    // One hook serves all buttons, and it is never destroyed, so it can still be consulted during
    // shutdown.
    static NoDestructor<UIButton::HitTestHook> hook;
    return *hook;
}
}  // namespace

void UIButton::setHitTestHook(HitTestHook hook) {
    hitTestHook() = std::move(hook);
}

std::shared_ptr<UIView> UIButton::hitTest(CGPoint point, const UIEvent* event) {
    if (const auto& hook = hitTestHook()) {
        // An answer from the hook replaces the normal hit test altogether; without one the test
        // goes on as usual.
        if (auto answer = hook(*this, point, event)) return *answer;
    }
    return UIView::hitTest(point, event);
}

UIButton::UIButton(const CGRect& frame, UIButtonType type)
    : UIControl(frame), type_(type), titleLabel_(UILabel::create()), imageView_(UIImageView::create()) {
    setOpaque(false);
    setSendsPrimaryActionOnTouchUpInside(true);
    titleLabel_->setFont(UIFont::systemFontOfSize(kTitleFontSize));
    titleLabel_->setHidden(true);
    imageView_->setHidden(true);
    imageView_->setContentMode(UIViewContentMode::center);
    // Gives the lookup a normal colour to fall back on for states that have none of their own.
    titleColors_[UIControlStateNormal] =
        type == UIButtonType::system ? UIColor::colorWithRed(0, 122.0 / 255, 1) : UIColor::whiteColor();
    if (type == UIButtonType::system) titleColors_[UIControlStateDisabled] = UIColor::colorWithWhite(0.5, 0.5);
    // One step above the low priority, so a neighbour hugging at low priority is stretched before
    // the button is.
    setContentHuggingPriority(UILayoutPriorityDefaultLow + 1, UILayoutConstraintAxis::horizontal);
    setContentHuggingPriority(UILayoutPriorityDefaultLow + 1, UILayoutConstraintAxis::vertical);
}

template <typename T>
T UIButton::lookup(const std::map<unsigned, T>& values, unsigned state) {
    // Only the exact state matches: highlighted and disabled together do not find an entry for
    // either alone, but fall back to normal. An entry holding no value counts as unset, so
    // clearing the highlighted title brings the normal one back.
    if (auto it = values.find(state); it != values.end() && it->second) return it->second;
    if (auto it = values.find(UIControlStateNormal); it != values.end()) return it->second;
    return T{};
}

void UIButton::setTitle(std::optional<std::string> title, unsigned state) {
    titles_[state] = std::move(title);
    refreshContent();
}

std::optional<std::string> UIButton::titleForState(unsigned state) const {
    return lookup(titles_, state);
}

void UIButton::setAttributedTitle(std::shared_ptr<NSAttributedString> title, unsigned state) {
    attributedTitles_[state] = std::move(title);
    refreshContent();
}

std::shared_ptr<NSAttributedString> UIButton::attributedTitleForState(unsigned state) const {
    return lookup(attributedTitles_, state);
}

void UIButton::setTitleColor(std::shared_ptr<UIColor> color, unsigned state) {
    titleColors_[state] = std::move(color);
    refreshContent();
}

std::shared_ptr<UIColor> UIButton::titleColorForState(unsigned state) const {
    return lookup(titleColors_, state);
}

// A pressed system button without an entry for its exact state gets a fifth of the colour's alpha,
// so 1 becomes 0.2. Even a null entry for that state turns the dimming off. White is the last
// resort when no colour is found.
std::shared_ptr<UIColor> UIButton::currentTitleColor() const {
    auto color = titleColorForState(state());
    // A system button dims its normal colour while pressed unless told otherwise.
    if (type_ == UIButtonType::system && isHighlighted() && color && !titleColors_.count(state()))
        return color->colorWithAlphaComponent(color->alpha() * 0.2);
    return color ? color : UIColor::whiteColor();
}

void UIButton::setImage(std::shared_ptr<UIImage> image, unsigned state) {
    images_[state] = std::move(image);
    refreshContent();
}

std::shared_ptr<UIImage> UIButton::imageForState(unsigned state) const {
    return lookup(images_, state);
}

void UIButton::setBackgroundImage(std::shared_ptr<UIImage> image, unsigned state) {
    // The image it has changes nothing; re-measuring for it would lay the screen out again.
    if (auto it = backgroundImages_.find(state); it != backgroundImages_.end() && it->second == image) return;
    backgroundImages_[state] = std::move(image);
    refreshContent();
}

std::shared_ptr<UIImage> UIButton::backgroundImageForState(unsigned state) const {
    return lookup(backgroundImages_, state);
}

void UIButton::setContentEdgeInsets(UIEdgeInsets insets) {
    contentInsets_ = insets;
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void UIButton::setTitleEdgeInsets(UIEdgeInsets insets) {
    // Title and image insets only shift their own item and do not count in the intrinsic size, so
    // a layout is enough, unlike for the content insets.
    titleInsets_ = insets;
    setNeedsLayout();
}

void UIButton::setImageEdgeInsets(UIEdgeInsets insets) {
    imageInsets_ = insets;
    setNeedsLayout();
}

void UIButton::stateDidChange() {
    // The label and image view are brought up to date before the base class reacts to the new
    // state.
    refreshContent();
    UIControl::stateDidChange();
}

void UIButton::tintColorDidChange() {
    refreshContent();
}

void UIButton::refreshContent() {
    // An attributed title wins over a plain one and keeps its own colours; the title colour for
    // the state is applied to plain text only.
    if (auto attributed = currentAttributedTitle()) {
        titleLabel_->setAttributedText(attributed);
    } else {
        titleLabel_->setTextColor(currentTitleColor());
        titleLabel_->setText(currentTitle().value_or(""));
    }
    titleLabel_->setHidden(titleLabel_->text().empty());
    auto image = currentImage();
    // On a system button the tint recolours the image unless its rendering mode is alwaysOriginal.
    // The tinted copy goes to the image view only, and the stored image stays as it was.
    if (image && type_ == UIButtonType::system && image->renderingMode() != UIImageRenderingMode::alwaysOriginal) {
        if (auto tint = tintColor()) image = image->withTintColor(tint);
    }
    imageView_->setImage(image);
    imageView_->setHidden(!image);
    imageView_->setAlpha(adjustsImageWhenHighlighted_ && isHighlighted() && type_ == UIButtonType::custom ? 0.7 : 1);
    // A new title or image can change the button's natural size, so the surrounding layout must
    // measure it again.
    invalidateIntrinsicContentSize();
    setNeedsLayout();
    setNeedsDisplay();
}

CGSize UIButton::titleSize() const {
    if (titleLabel_->text().empty()) return {0, 0};
    return titleLabel_->intrinsicContentSize();
}

CGSize UIButton::imageSize() const {
    auto image = imageView_->image();
    return image ? image->size() : CGSize{0, 0};
}

CGRect UIButton::contentRectForBounds(const CGRect& b) const {
    return UIEdgeInsetsInsetRect(b, contentInsets_);
}

namespace {

// Places a block of `width` in the content rect by the horizontal alignment.
CGFloat blockX(const CGRect& content, CGFloat width, UIControlContentHorizontalAlignment a) {
    // Leading is treated as left and trailing as right, whatever the text direction. Fill starts
    // at the left edge; titleRectForContentRect does the stretching.
    switch (a) {
        case UIControlContentHorizontalAlignment::left:
        case UIControlContentHorizontalAlignment::leading:
        case UIControlContentHorizontalAlignment::fill:
            return content.origin.x;
        case UIControlContentHorizontalAlignment::right:
        case UIControlContentHorizontalAlignment::trailing:
            return content.origin.x + content.size.width - width;
        case UIControlContentHorizontalAlignment::center:
            break;
    }
    return content.origin.x + (content.size.width - width) / 2;
}

// The vertical counterpart for a single item: image and title are each placed by their own height,
// so centred ones share a middle line.
CGFloat itemY(const CGRect& content, CGFloat height, UIControlContentVerticalAlignment a) {
    switch (a) {
        case UIControlContentVerticalAlignment::top:
        case UIControlContentVerticalAlignment::fill:
            return content.origin.y;
        case UIControlContentVerticalAlignment::bottom:
            return content.origin.y + content.size.height - height;
        case UIControlContentVerticalAlignment::center:
            break;
    }
    return content.origin.y + (content.size.height - height) / 2;
}

}  // namespace

CGRect UIButton::imageRectForContentRect(const CGRect& content) const {
    const CGSize image = imageSize();
    const CGSize title = titleSize();
    // The image keeps its full width and the title gets what is left, never below 0. In a
    // 100-point content rect, a 30-point image squeezes a 90-point title to 70.
    const CGFloat titleWidth = std::min(title.width, std::max<CGFloat>(0, content.size.width - image.width));
    const CGFloat x = blockX(content, image.width + titleWidth, contentHorizontalAlignment());
    const CGFloat y = itemY(content, image.height, contentVerticalAlignment());
    // Opposite insets are subtracted, so they move the image without resizing it: left 10 and
    // right 0 shift it by 10, and equal values cancel out.
    return {x + imageInsets_.left - imageInsets_.right, y + imageInsets_.top - imageInsets_.bottom, image.width,
            image.height};
}

CGRect UIButton::titleRectForContentRect(const CGRect& content) const {
    const CGSize image = imageSize();
    const CGSize title = titleSize();
    CGFloat width = std::min(title.width, std::max<CGFloat>(0, content.size.width - image.width));
    if (contentHorizontalAlignment() == UIControlContentHorizontalAlignment::fill)
        width = std::max<CGFloat>(0, content.size.width - image.width);
    const CGFloat height = std::min(title.height, content.size.height);
    // Image and title are aligned as one block with the image first. In 200 points, a 20-point
    // image and a 60-point title form a block of 80 starting at 60, which puts the title at 80.
    // This sum must match the one in imageRectForContentRect or the two would drift apart.
    const CGFloat x = blockX(content, image.width + width, contentHorizontalAlignment()) + image.width;
    const CGFloat y = itemY(content, height, contentVerticalAlignment());
    return {x + titleInsets_.left - titleInsets_.right, y + titleInsets_.top - titleInsets_.bottom, width, height};
}

CGSize UIButton::intrinsicContentSize() const {
    const CGSize image = imageSize();
    const CGSize title = titleSize();
    // The items sit side by side, so their widths add up while the taller one sets the height.
    CGFloat w = image.width + title.width + contentInsets_.left + contentInsets_.right;
    CGFloat h = std::max(image.height, title.height) + contentInsets_.top + contentInsets_.bottom;
    if (auto bg = currentBackgroundImage()) {
        // The background image acts as a minimum size, and the content insets are not added to it.
        w = std::max(w, bg->size().width);
        h = std::max(h, bg->size().height);
    }
    return {std::ceil(w), std::ceil(h)};
}

CGSize UIButton::sizeThatFits(CGSize) const {
    // The proposed size is ignored, so a long title is not wrapped to fit it.
    return intrinsicContentSize();
}

void UIButton::layoutSubviews() {
    // Subviews join here: a view cannot adopt subviews while it is being constructed.
    if (!imageView_->superview() && !weak_from_this().expired()) {
        // The image joins first, so the title lies on top wherever edge insets make the two
        // overlap.
        addSubview(imageView_);
        addSubview(titleLabel_);
    }
    const CGRect content = contentRectForBounds(bounds());
    imageView_->setFrame(imageRectForContentRect(content));
    titleLabel_->setFrame(titleRectForContentRect(content));
}

void UIButton::draw(const CGRect&) {
    auto bg = currentBackgroundImage();
    if (!bg) return;
    // Painted in the button's own drawing, and so beneath the image view and the label.
    if (auto ctx = UIGraphicsGetCurrentContext()) bg->drawInContext(*ctx, backgroundRectForBounds(bounds()));
}

}  // namespace platform
