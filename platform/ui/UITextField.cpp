#include "platform/ui/UITextField.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/NoDestructor.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UIEvent.hpp"

namespace platform {

namespace {

constexpr CGFloat kFieldFontSize = 17;
constexpr CGFloat kClearButtonSide = 19;
constexpr CGFloat kClearButtonColumn = 25;
constexpr const char* kBullet = "\u2022";

std::shared_ptr<UIImage> clearButtonImage() {
    static std::shared_ptr<UIImage> image = [] {
        auto ctx = CGContext::createBitmap({kClearButtonSide, kClearButtonSide}, 3, false);
        if (!ctx) return UIImage::create();
        ctx->setFillColor(UIColor::colorWithWhite(0.7));
        ctx->fillEllipse({0, 0, kClearButtonSide, kClearButtonSide});
        ctx->setStrokeColor(UIColor::whiteColor());
        ctx->setLineWidth(1.5);
        ctx->strokeLineSegments({{6, 6}, {13, 13}, {13, 6}, {6, 13}});
        auto made = ctx->makeImage();
        return made ? made : UIImage::create();
    }();
    return image;
}

CGSize accessorySize(const std::shared_ptr<UIView>& view) {
    const CGSize own = view->frame().size;
    if (own.width > 0 || own.height > 0) return own;
    const CGSize intrinsic = view->intrinsicContentSize();
    return {std::max<CGFloat>(0, intrinsic.width), std::max<CGFloat>(0, intrinsic.height)};
}

}  // namespace

std::shared_ptr<UITextField> UITextField::create(const CGRect& frame) {
    auto field = std::make_shared<UITextField>(frame);
    field->layoutSubviews();
    return field;
}

UITextField::UITextField(const CGRect& frame)
    : UIControl(frame), font_(UIFont::systemFontOfSize(kFieldFontSize)), textColor_(UIColor::blackColor()) {
    setOpaque(false);
    clearButton_ = UIButton::create({0, 0, kClearButtonSide, kClearButtonSide});
    clearButton_->setImage(clearButtonImage(), UIControlStateNormal);
    clearButton_->setHidden(true);
    // The button lives inside this field, so the field outlives every call of this action.
    clearButton_->addTarget([this](UIControl&, const UIEvent*) { clear(); }, UIControlEventTouchUpInside);
}

UITextField::~UITextField() {
    if (isFirstResponder()) UIResponder::resignFirstResponder();
}

namespace {
UITextField::TextReadHook& textReadHook() {
    static NoDestructor<UITextField::TextReadHook> hook;
    return *hook;
}
}  // namespace

void UITextField::setTextReadHook(TextReadHook hook) {
    textReadHook() = std::move(hook);
}

std::string UITextField::text() const {
    const auto& hook = textReadHook();
    return hook ? hook(*this, text_) : text_;
}

void UITextField::setText(std::string text) {
    text_ = TextUnits::toValidUtf8(text);
    attributedText_.reset();
    updateAccessoryViews();
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

std::shared_ptr<NSAttributedString> UITextField::attributedText() const {
    if (attributedText_) return attributedText_;
    return NSAttributedString::create(text_, textAttributes());
}

void UITextField::setAttributedText(const std::shared_ptr<NSAttributedString>& text) {
    setText(text ? text->string() : std::string());
    attributedText_ = text;
}

const std::string& UITextField::placeholder() const {
    static const std::string empty;
    return attributedPlaceholder_ ? attributedPlaceholder_->string() : empty;
}

void UITextField::setPlaceholder(std::string placeholder) {
    if (placeholder.empty()) {
        attributedPlaceholder_.reset();
    } else {
        NSTextAttributes attrs;
        attrs.foregroundColor = UIColor::colorWithWhite(0.7);
        attributedPlaceholder_ = NSAttributedString::create(placeholder, attrs);
    }
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UITextField::setAttributedPlaceholder(std::shared_ptr<NSAttributedString> placeholder) {
    attributedPlaceholder_ = std::move(placeholder);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UITextField::setFont(std::shared_ptr<UIFont> font) {
    font_ = font ? std::move(font) : UIFont::systemFontOfSize(kFieldFontSize);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UITextField::setTextColor(std::shared_ptr<UIColor> color) {
    textColor_ = color ? std::move(color) : UIColor::blackColor();
    setNeedsDisplay();
}

void UITextField::setTextAlignment(NSTextAlignment alignment) {
    alignment_ = alignment;
    setNeedsDisplay();
}

void UITextField::setBorderStyle(UITextBorderStyle style) {
    borderStyle_ = style;
    setNeedsLayout();
    setNeedsDisplay();
}

void UITextField::setSecureTextEntry(bool secure) {
    secure_ = secure;
    setNeedsDisplay();
}

std::string UITextField::displayedText() const {
    if (!secure_) return text_;
    std::string out;
    const std::size_t n = TextUnits::graphemeCount(text_);
    for (std::size_t i = 0; i < n; ++i) out += kBullet;
    return out;
}

void UITextField::setClearButtonMode(UITextFieldViewMode mode) {
    clearButtonMode_ = mode;
    updateAccessoryViews();
}

bool UITextField::modeShows(UITextFieldViewMode mode) const {
    switch (mode) {
        case UITextFieldViewMode::never:
            return false;
        case UITextFieldViewMode::whileEditing:
            return editing_;
        case UITextFieldViewMode::unlessEditing:
            return !editing_;
        case UITextFieldViewMode::always:
            return true;
    }
    return false;
}

bool UITextField::isClearButtonVisible() const {
    return !text_.empty() && modeShows(clearButtonMode_);
}

void UITextField::clear() {
    if (auto d = delegate(); d && !d->textFieldShouldClear(*this)) return;
    if (text_.empty()) return;
    text_.clear();
    attributedText_.reset();
    didChangeText();
}

void UITextField::setLeftView(std::shared_ptr<UIView> view) {
    if (leftView_) leftView_->removeFromSuperview();
    leftView_ = std::move(view);
    updateAccessoryViews();
}

void UITextField::setLeftViewMode(UITextFieldViewMode mode) {
    leftViewMode_ = mode;
    updateAccessoryViews();
}

void UITextField::setRightView(std::shared_ptr<UIView> view) {
    if (rightView_) rightView_->removeFromSuperview();
    rightView_ = std::move(view);
    updateAccessoryViews();
}

void UITextField::setRightViewMode(UITextFieldViewMode mode) {
    rightViewMode_ = mode;
    updateAccessoryViews();
}

void UITextField::updateAccessoryViews() {
    clearButton_->setHidden(!isClearButtonVisible());
    if (leftView_) leftView_->setHidden(!modeShows(leftViewMode_));
    if (rightView_) rightView_->setHidden(!modeShows(rightViewMode_));
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

CGRect UITextField::leftViewRectForBounds(const CGRect& b) const {
    if (!leftView_ || !modeShows(leftViewMode_)) return {b.origin, {0, 0}};
    const CGSize s = accessorySize(leftView_);
    return {b.origin.x, b.origin.y + (b.size.height - s.height) / 2, s.width, s.height};
}

CGRect UITextField::rightViewRectForBounds(const CGRect& b) const {
    if (!rightView_ || !modeShows(rightViewMode_)) return {b.origin.x + b.size.width, b.origin.y, 0, 0};
    const CGSize s = accessorySize(rightView_);
    return {b.origin.x + b.size.width - s.width, b.origin.y + (b.size.height - s.height) / 2, s.width, s.height};
}

CGRect UITextField::clearButtonRectForBounds(const CGRect& b) const {
    const CGRect right = rightViewRectForBounds(b);
    return {right.origin.x - kClearButtonColumn + (kClearButtonColumn - kClearButtonSide) / 2,
            b.origin.y + (b.size.height - kClearButtonSide) / 2, kClearButtonSide, kClearButtonSide};
}

CGRect UITextField::textRectForBounds(const CGRect& b) const {
    const CGFloat pad = borderStyle_ == UITextBorderStyle::none ? 0 : 7;
    const CGRect left = leftViewRectForBounds(b);
    CGFloat x0 = std::max(b.origin.x + pad, left.origin.x + left.size.width);
    CGFloat x1 = rightViewRectForBounds(b).origin.x;
    if (isClearButtonVisible())
        x1 -= kClearButtonColumn;
    else
        x1 -= pad;
    return {x0, b.origin.y, std::max<CGFloat>(0, x1 - x0), b.size.height};
}

NSTextAttributes UITextField::textAttributes() const {
    NSTextAttributes attrs;
    attrs.font = font_;
    attrs.foregroundColor = textColor_;
    return attrs;
}

CGSize UITextField::intrinsicContentSize() const {
    const std::string& shown = text_.empty() ? placeholder() : text_;
    const CGSize text = sizeWithAttributes(shown, textAttributes());
    CGFloat width = std::ceil(text.width);
    if (leftView_ && modeShows(leftViewMode_)) width += accessorySize(leftView_).width;
    if (rightView_ && modeShows(rightViewMode_)) width += accessorySize(rightView_).width;
    if (isClearButtonVisible()) width += kClearButtonColumn;
    const CGFloat pad = borderStyle_ == UITextBorderStyle::none ? 0 : 7;
    const CGFloat height = std::ceil(font_->lineHeight()) + (borderStyle_ == UITextBorderStyle::roundedRect ? 12 : 0);
    return {width + 2 * pad, height};
}

void UITextField::layoutSubviews() {
    // Subviews join here: a view cannot adopt subviews while it is being constructed.
    if (!weak_from_this().expired()) {
        if (!clearButton_->superview()) addSubview(clearButton_);
        if (leftView_ && leftView_->superview().get() != this) addSubview(leftView_);
        if (rightView_ && rightView_->superview().get() != this) addSubview(rightView_);
    }
    const CGRect b = bounds();
    clearButton_->setFrame(clearButtonRectForBounds(b));
    // A hidden accessory keeps its frame: its size is what it shows at next time.
    if (leftView_ && modeShows(leftViewMode_)) leftView_->setFrame(leftViewRectForBounds(b));
    if (rightView_ && modeShows(rightViewMode_)) rightView_->setFrame(rightViewRectForBounds(b));
}

void UITextField::draw(const CGRect&) {
    auto ctx = UIGraphicsGetCurrentContext();
    if (!ctx) return;
    const CGRect b = bounds();
    if (borderStyle_ == UITextBorderStyle::line || borderStyle_ == UITextBorderStyle::bezel) {
        ctx->setStrokeColor(UIColor::colorWithWhite(0.2));
        ctx->stroke({b.origin.x + 0.5, b.origin.y + 0.5, b.size.width - 1, b.size.height - 1}, 1);
    } else if (borderStyle_ == UITextBorderStyle::roundedRect) {
        ctx->setStrokeColor(UIColor::colorWithWhite(0.8));
        ctx->stroke({b.origin.x + 0.5, b.origin.y + 0.5, b.size.width - 1, b.size.height - 1}, 1);
    }
    std::shared_ptr<NSAttributedString> shown;
    CGRect rect;
    if (!text_.empty()) {
        shown = secure_ || !attributedText_ ? NSAttributedString::create(displayedText(), textAttributes())
                                            : attributedText_;
        rect = editing_ ? editingRectForBounds(b) : textRectForBounds(b);
    } else if (attributedPlaceholder_) {
        NSMutableAttributedString placeholder(*attributedPlaceholder_);
        NSTextAttributes defaults;
        defaults.font = font_;
        attributedPlaceholder_->enumerateAttributes({0, attributedPlaceholder_->length()},
                                                    [&](const NSTextAttributes& a, NSRange r) {
                                                        if (!a.font) placeholder.addAttributes(defaults, r);
                                                    });
        shown = std::make_shared<NSAttributedString>(placeholder);
        rect = placeholderRectForBounds(b);
    }
    if (!shown) return;
    NSTextLayout::Options options;
    options.width = rect.size.width;
    options.maximumNumberOfLines = 1;
    options.singleLine = true;
    options.lineBreakMode = NSLineBreakMode::byClipping;
    options.alignment = alignment_;
    NSTextLayout layout(*shown, options);
    const CGFloat y = rect.origin.y + (rect.size.height - layout.size().height) / 2;
    ctx->saveGState();
    ctx->clipToRect(rect);
    layout.draw(*ctx, {rect.origin.x, y});
    ctx->restoreGState();
}

bool UITextField::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    if (auto d = delegate(); d && !d->textFieldShouldBeginEditing(*this)) return false;
    if (!UIResponder::becomeFirstResponder()) return false;
    const auto keepAlive = weak_from_this().lock();
    editing_ = true;
    if (clearsOnBeginEditing_ && !text_.empty()) {
        text_.clear();
        attributedText_.reset();
    }
    updateAccessoryViews();
    setNeedsDisplay();
    if (auto d = delegate()) d->textFieldDidBeginEditing(*this);
    sendActionsForControlEvents(UIControlEventEditingDidBegin);
    NotificationCenter::defaultCenter().post(UITextFieldTextDidBeginEditingNotification, keepAlive);
    return true;
}

bool UITextField::resignFirstResponder() {
    if (!isFirstResponder()) return true;
    if (auto d = delegate(); d && !d->textFieldShouldEndEditing(*this)) return false;
    if (!UIResponder::resignFirstResponder()) return false;
    const auto keepAlive = weak_from_this().lock();
    editing_ = false;
    updateAccessoryViews();
    setNeedsDisplay();
    if (auto d = delegate()) d->textFieldDidEndEditing(*this);
    sendActionsForControlEvents(UIControlEventEditingDidEnd);
    NotificationCenter::defaultCenter().post(UITextFieldTextDidEndEditingNotification, keepAlive);
    return true;
}

bool UITextField::replace(NSRange range, std::size_t utf8Offset, std::size_t utf8Length,
                          const std::string& replacement) {
    if (auto d = delegate(); d && !d->shouldChangeCharactersIn(*this, range, replacement)) return false;
    // The delegate may have rewritten the text; apply only while the range still fits it.
    if (utf8Offset + utf8Length > text_.size()) return false;
    text_.replace(utf8Offset, utf8Length, replacement);
    attributedText_.reset();
    didChangeText();
    return true;
}

void UITextField::didChangeText() {
    const auto keepAlive = weak_from_this().lock();
    updateAccessoryViews();
    setNeedsDisplay();
    sendActionsForControlEvents(UIControlEventEditingChanged);
    NotificationCenter::defaultCenter().post(UITextFieldTextDidChangeNotification, keepAlive);
}

void UITextField::insertText(const std::string& typed) {
    if (typed == "\n" || typed == "\r") {
        const auto keepAlive = weak_from_this().lock();
        if (auto d = delegate()) d->textFieldShouldReturn(*this);
        sendActionsForControlEvents(UIControlEventEditingDidEndOnExit);
        return;
    }
    const std::string clean = TextUnits::toValidUtf8(typed);
    if (clean.empty()) return;
    replace({TextUnits::utf16Length(text_), 0}, text_.size(), 0, clean);
}

void UITextField::deleteBackward() {
    if (text_.empty()) return;
    const auto bounds = TextUnits::graphemeBoundaries(text_);
    const std::size_t start = bounds.size() >= 2 ? bounds[bounds.size() - 2] : 0;
    const auto range = TextUnits::rangeFromUtf8(text_, start, text_.size() - start);
    if (!range) return;
    replace({range->utf16Location, range->utf16Length}, start, text_.size() - start, "");
}

void UITextField::touchesEnded(const UITouchSet& touches, const UIEvent* event) {
    const bool tapped = isEnabled() && !touches.empty() && pointInside(touches.front()->locationInView(this), event);
    UIControl::touchesEnded(touches, event);
    if (tapped) becomeFirstResponder();
}

}  // namespace platform
