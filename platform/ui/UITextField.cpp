/*
 * Keeps one line of UTF-8 text, edits it while the field is first responder and draws it with its
 * accessories. Keys, touches and composed text go to `editor_`, which hands each edit back through
 * `replace()`; that asks the delegate, changes `text_` and reports through `didChangeText()`.
 * `setText()` takes a shorter path that sends no events. Drawing, the caret and hit testing go
 * through `shown()`, which maps stored bytes to drawn ones, and `lineGeometry()`, which places the
 * line. `editing_` follows focus and decides which accessories and which rect apply, so it must
 * change before `updateAccessoryViews()` runs.
 */
#include "platform/ui/UITextField.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <string>
#include <unordered_map>

#include "platform/core/NoDestructor.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/detail/TextBackend.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UIEvent.hpp"

namespace platform {

namespace {

constexpr CGFloat kFieldFontSize = 17;
constexpr CGFloat kClearButtonSide = 19;
// Wider than the button, so a 19-point button stands in its 25-point column with 3 points free on
// each side.
constexpr CGFloat kClearButtonColumn = 25;
// Three bytes in UTF-8. `toShown()` and `toText()` multiply and divide by this length, so it must
// stay a single character.
constexpr const char* kBullet = "\u2022";

// The size of a text in a field's font. Fields are measured each time they
// join a screen or change their text, and laying a text out is most of it;
// colours do not enter.
CGSize measuredText(const std::string& text, const NSTextAttributes& attributes) {
    // Without a font there is nothing to build a key from, so the text is measured without the
    // cache.
    if (!attributes.font) return sizeWithAttributes(text, attributes);
    const UIFont& font = *attributes.font;
    std::string key = text;
    char tail[96];
    // `%a` prints the point size exactly, so two nearly equal sizes cannot share an entry. The
    // generation number is part of the key, so when it changes the sizes measured earlier no
    // longer match.
    std::snprintf(tail, sizeof tail, "|%a|%d|%d|%d|%u|", font.pointSize(), static_cast<int>(font.weight()),
                  font.isItalic() ? 1 : 0, font.isSystemFont() ? 1 : 0, detail::fontSetGeneration());
    key += tail;
    key += font.fontName();
    // One cache per thread, so no lock is needed; a text measured on two threads is measured
    // twice.
    thread_local std::unordered_map<std::string, CGSize> known;
    if (const auto it = known.find(key); it != known.end()) return it->second;
    const CGSize size = sizeWithAttributes(text, attributes);
    // Dropping everything at 1024 entries bounds the memory without tracking which entries are
    // old; the texts in use are measured again on their next lookup.
    if (known.size() >= 1024) known.clear();
    known.emplace(std::move(key), size);
    return size;
}

std::shared_ptr<UIImage> clearButtonImage() {
    // Drawn on the first call and shared by every field after that. If no bitmap can be made, the
    // blank fallback image is what stays cached.
    static std::shared_ptr<UIImage> image = [] {
        auto ctx = CGContext::createBitmap({kClearButtonSide, kClearButtonSide}, 3, false);
        if (!ctx) return UIImage::create();
        ctx->setFillColor(UIColor::colorWithWhite(0.7));
        ctx->fillEllipse({0, 0, kClearButtonSide, kClearButtonSide});
        ctx->setStrokeColor(UIColor::whiteColor());
        ctx->setLineWidth(1.5);
        // The points pair up into two strokes, (6,6) to (13,13) and (13,6) to (6,13), which cross
        // at 9.5, the middle of the 19-point circle.
        ctx->strokeLineSegments({{6, 6}, {13, 13}, {13, 6}, {6, 13}});
        auto made = ctx->makeImage();
        return made ? made : UIImage::create();
    }();
    return image;
}

// Drawing typed text, placing the caret and hit testing all take their options from here, so none
// of them wraps the line.
NSTextLayout::Options fieldLineOptions() {
    NSTextLayout::Options options;
    options.singleLine = true;
    options.maximumNumberOfLines = 1;
    return options;
}

// A frame with either side above zero wins as it is, so 20 by 0 stays 20 by 0. Only a frame with
// no size at all falls back to the intrinsic size, where a negative side counts as 0.
CGSize accessorySize(const std::shared_ptr<UIView>& view) {
    const CGSize own = view->frame().size;
    if (own.width > 0 || own.height > 0) return own;
    const CGSize intrinsic = view->intrinsicContentSize();
    return {std::max<CGFloat>(0, intrinsic.width), std::max<CGFloat>(0, intrinsic.height)};
}

}  // namespace

// The extra layout pass puts the clear button into the field. The constructor cannot do it,
// because `weak_from_this()` is still empty until `make_shared` returns.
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
    // Matches the initial state, with no text and the mode `never`; `updateAccessoryViews()`
    // decides from then on.
    clearButton_->setHidden(true);
    // The button lives inside this field, so the field outlives every call of this action.
    clearButton_->addTarget([this](UIControl&, const UIEvent*) { clear(); }, UIControlEventTouchUpInside);
}

UITextField::~UITextField() {
    // Names the base version to give up focus without asking the delegate, which could refuse, and
    // without sending end-of-editing events for a field that is being destroyed.
    if (isFirstResponder()) UIResponder::resignFirstResponder();
}

namespace {
UITextField::TextReadHook& textReadHook() {
    // Local to the function, so it is built on first use and does not depend on the order in which
    // static objects start up.
    static NoDestructor<UITextField::TextReadHook> hook;
    return *hook;
}
}  // namespace

void UITextField::setTextReadHook(TextReadHook hook) {
    textReadHook() = std::move(hook);
}

std::string UITextField::text() const {
    // Only this accessor applies the hook. Editing, measuring and drawing read `text_` directly,
    // so a hook that changes the length cannot disturb the editor's offsets.
    const auto& hook = textReadHook();
    return hook ? hook(*this, text_) : text_;
}

void UITextField::setText(std::string text) {
    // Invalid bytes are replaced up front, because the conversions between UTF-8 and UTF-16
    // offsets elsewhere expect valid text. The editor is told only after `text_` is in place,
    // since it reads the text back from this field.
    text_ = TextUnits::toValidUtf8(text);
    attributedText_.reset();
    editor_.textWasReset();
    updateAccessoryViews();
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

std::shared_ptr<NSAttributedString> UITextField::attributedText() const {
    // Text set with attributes comes back as given. Plain text is wrapped on each call, so it
    // carries the current font and colour.
    if (attributedText_) return attributedText_;
    return NSAttributedString::create(text_, textAttributes());
}

void UITextField::setAttributedText(const std::shared_ptr<NSAttributedString>& text) {
    // `setText()` drops `attributedText_`, so the new value has to be stored after it. Null leaves
    // the field empty with no attributes.
    setText(text ? text->string() : std::string());
    attributedText_ = text;
}

const std::string& UITextField::placeholder() const {
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::string empty;
    return attributedPlaceholder_ ? attributedPlaceholder_->string() : empty;
}

void UITextField::setPlaceholder(std::string placeholder) {
    if (placeholder.empty()) {
        attributedPlaceholder_.reset();
    } else {
        // No font is set here. `draw()` fills in the field's font, so the placeholder follows a
        // later `setFont()`.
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
    // Null means the default font, which keeps `font_` non-null; `intrinsicContentSize()` and
    // `lineGeometry()` use it without a check.
    font_ = font ? std::move(font) : UIFont::systemFontOfSize(kFieldFontSize);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

// Colour does not affect measurements, so a redraw is enough and the intrinsic size stays valid.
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
    // Counts graphemes rather than bytes or code points, so a letter followed by a combining
    // accent gives one bullet.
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
    // Reached only by a value outside the enum, which hides the view.
    return false;
}

// Depends on the text as well as the mode, which is why changes to `text_` are followed by
// `updateAccessoryViews()`.
bool UITextField::isClearButtonVisible() const {
    return !text_.empty() && modeShows(clearButtonMode_);
}

// The delegate is asked even when the field is empty, but an empty field then sends no change
// event. This does not pass through `replace()`, so `shouldChangeCharactersIn` is not asked.
void UITextField::clear() {
    if (auto d = delegate(); d && !d->textFieldShouldClear(*this)) return;
    if (text_.empty()) return;
    text_.clear();
    attributedText_.reset();
    editor_.textWasReset();
    didChangeText();
}

void UITextField::setLeftView(std::shared_ptr<UIView> view) {
    // Only the old view is detached here. The new one joins in `layoutSubviews()`, which
    // `updateAccessoryViews()` requests.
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

// Call this after a change to the text, to `editing_` or to a view mode, since all three decide
// what shows. A view that appears or goes changes both the intrinsic width and the room left for
// the text, hence the two invalidations.
void UITextField::updateAccessoryViews() {
    clearButton_->setHidden(!isClearButtonVisible());
    if (leftView_) leftView_->setHidden(!modeShows(leftViewMode_));
    if (rightView_) rightView_->setHidden(!modeShows(rightViewMode_));
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

CGRect UITextField::leftViewRectForBounds(const CGRect& b) const {
    // A hidden or absent view gets zero width, so `textRectForBounds()` can use the result without
    // asking whether the view shows.
    if (!leftView_ || !modeShows(leftViewMode_)) return {b.origin, {0, 0}};
    const CGSize s = accessorySize(leftView_);
    return {b.origin.x, b.origin.y + (b.size.height - s.height) / 2, s.width, s.height};
}

CGRect UITextField::rightViewRectForBounds(const CGRect& b) const {
    // Zero width at the right edge, so the x of this rect is the right limit for the text and the
    // clear button whether or not a view shows.
    if (!rightView_ || !modeShows(rightViewMode_)) return {b.origin.x + b.size.width, b.origin.y, 0, 0};
    const CGSize s = accessorySize(rightView_);
    return {b.origin.x + b.size.width - s.width, b.origin.y + (b.size.height - s.height) / 2, s.width, s.height};
}

CGRect UITextField::clearButtonRectForBounds(const CGRect& b) const {
    const CGRect right = rightViewRectForBounds(b);
    // The column ends where the right view begins. In a field 200 wide with no right view, x is
    // 200 - 25 + 3 = 178 and the button ends at 197.
    return {right.origin.x - kClearButtonColumn + (kClearButtonColumn - kClearButtonSide) / 2,
            b.origin.y + (b.size.height - kClearButtonSide) / 2, kClearButtonSide, kClearButtonSide};
}

// The left view and the padding overlap rather than add up: a view 20 wide starts the text at 20,
// not 27. On the right, the button's column replaces the padding. With a rounded border, a width
// of 200 and no side views, the text runs from 7 to 193, or from 7 to 175 while the clear button
// shows. A field too narrow for its parts gets width 0, not a negative one.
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
    const CGSize text = measuredText(shown, textAttributes());
    // Rounded up so a fractional width is not clipped. With a rounded border, text 40.2 wide asks
    // for 41 + 14 = 55, and `textRectForBounds()` gives the 41 back when no accessory shows.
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
        // Compares with this field instead of testing for null, so a view that sits in another
        // parent is moved here.
        if (leftView_ && leftView_->superview().get() != this) addSubview(leftView_);
        if (rightView_ && rightView_->superview().get() != this) addSubview(rightView_);
    }
    const CGRect b = bounds();
    // Set even while the button is hidden: its size is fixed, so nothing is lost, unlike with the
    // side views.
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
        // The half-point inset keeps a 1-point stroke inside the bounds; centred on the edge
        // itself, its outer half would be cut off.
        ctx->stroke({b.origin.x + 0.5, b.origin.y + 0.5, b.size.width - 1, b.size.height - 1}, 1);
    } else if (borderStyle_ == UITextBorderStyle::roundedRect) {
        ctx->setStrokeColor(UIColor::colorWithWhite(0.8));
        ctx->stroke({b.origin.x + 0.5, b.origin.y + 0.5, b.size.width - 1, b.size.height - 1}, 1);
    }
    // Composed text is left out of a secure field, as it is in `shown()`. With no stored text, a
    // composition takes the text path below, so it replaces the placeholder on screen.
    const bool composing = editing_ && editor_.hasMarkedText() && !secure_;
    if (text_.empty() && !composing) {
        if (attributedPlaceholder_) {
            // A copy takes the missing fonts, so the stored placeholder stays as it was set and
            // its runs are not altered while they are enumerated. Runs with a font of their own
            // keep it.
            NSMutableAttributedString placeholder(*attributedPlaceholder_);
            NSTextAttributes defaults;
            defaults.font = font_;
            attributedPlaceholder_->enumerateAttributes({0, attributedPlaceholder_->length()},
                                                        [&](const NSTextAttributes& a, NSRange r) {
                                                            if (!a.font) placeholder.addAttributes(defaults, r);
                                                        });
            const CGRect rect = placeholderRectForBounds(b);
            NSTextLayout::Options options;
            options.width = rect.size.width;
            options.maximumNumberOfLines = 1;
            options.singleLine = true;
            options.lineBreakMode = NSLineBreakMode::byClipping;
            // The placeholder is laid out to the full rect width, so the layout aligns it. Typed
            // text is laid out without a width and is aligned in `lineGeometry()`.
            options.alignment = alignment_;
            const auto layout = sharedTextLayout(placeholder, options);
            const CGFloat y = rect.origin.y + (rect.size.height - layout->size().height) / 2;
            ctx->saveGState();
            ctx->clipToRect(rect);
            layout->draw(*ctx, {rect.origin.x, y});
            ctx->restoreGState();
        }
        if (isCaretVisible()) {
            ctx->setFillColor(tintColor() ? tintColor() : UIColor::hex(0x007AFF));
            ctx->fill(caretRect());
        }
        return;
    }
    const Shown s = shown();
    std::shared_ptr<NSAttributedString> text;
    // The attributes as set fit only the stored text. Bullets and a composition in progress differ
    // from it, so those are styled from the field's font and colour.
    if (!secure_ && attributedText_ && !composing) {
        text = attributedText_;
    } else {
        auto styled = std::make_shared<NSMutableAttributedString>(s.text, textAttributes());
        if (composing) {
            // The mark is kept in bytes while attributes take UTF-16 ranges. If the bytes do not
            // convert, the text is drawn without the underline.
            const auto mark = TextUnits::rangeFromUtf8(s.text, s.markStart, s.markEnd - s.markStart);
            NSTextAttributes underline;
            underline.underlineStyle = NSUnderlineStyleSingle;
            if (mark) styled->addAttributes(underline, {mark->utf16Location, mark->utf16Length});
        }
        text = styled;
    }
    // A field at rest shares its layout; one being typed in or hiding its
    // text lays it out afresh, so no keystroke's text stays behind.
    std::optional<NSTextLayout> own;
    std::shared_ptr<const NSTextLayout> shared;
    if (editing_ || secure_)
        own.emplace(*text, fieldLineOptions());
    else
        shared = sharedTextLayout(*text, fieldLineOptions());
    // Exactly one of the two holds a layout, and both live to the end of the function, so the
    // reference stays valid.
    const NSTextLayout& layout = own ? *own : *shared;
    const LineGeometry g = lineGeometry(s, layout);
    ctx->saveGState();
    // Keeps a line wider than the field, shifted by `scrollX_`, from running over the accessories.
    ctx->clipToRect(g.rect);
    const auto tint = tintColor() ? tintColor() : UIColor::hex(0x007AFF);
    if (editing_ && editor_.hasSelection()) {
        // The editor counts bytes of `text_`, so both ends are mapped to what is drawn first. The
        // highlight is filled before the text so that the glyphs lie on top.
        const std::size_t from = s.toShown(editor_.selectionStart()), to = s.toShown(editor_.selectionEnd());
        if (auto r = TextUnits::rangeFromUtf8(s.text, from, to - from)) {
            ctx->setFillColor(tint->colorWithAlphaComponent(0.25));
            for (const CGRect& rect : layout.rectsForRange({r->utf16Location, r->utf16Length}))
                ctx->fill({g.origin.x + rect.origin.x, g.origin.y + rect.origin.y, rect.size.width, rect.size.height});
        }
    }
    layout.draw(*ctx, g.origin);
    ctx->restoreGState();
    // Drawn after the clip is lifted, because a caret at the start of a left-aligned line begins 1
    // point left of the text rect.
    if (isCaretVisible()) {
        ctx->setFillColor(tint);
        ctx->fill(caretRect());
    }
}

bool UITextField::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    // The delegate is asked before focus moves, so a refusal leaves the current responder alone.
    if (auto d = delegate(); d && !d->textFieldShouldBeginEditing(*this)) return false;
    if (!UIResponder::becomeFirstResponder()) return false;
    // A delegate, action or observer may release the last outside reference to the field. Holding
    // one keeps it alive until the notification has gone out.
    const auto keepAlive = weak_from_this().lock();
    editing_ = true;
    // This clearing does not call `didChangeText()`, so observers hear that editing began but get
    // no change event.
    if (clearsOnBeginEditing_ && !text_.empty()) {
        text_.clear();
        attributedText_.reset();
    }
    // Runs whether or not the text was cleared, and before the editor is made active, so editing
    // starts from the current `text_`.
    editor_.textWasReset();
    editor_.setActive(true);
    updateAccessoryViews();
    setNeedsDisplay();
    if (auto d = delegate()) d->textFieldDidBeginEditing(*this);
    sendActionsForControlEvents(UIControlEventEditingDidBegin);
    NotificationCenter::defaultCenter().post(UITextFieldTextDidBeginEditingNotification, keepAlive);
    return true;
}

bool UITextField::resignFirstResponder() {
    if (!isFirstResponder()) return true;
    // Asked while the field still has focus, so a refusal leaves editing untouched.
    if (auto d = delegate(); d && !d->textFieldShouldEndEditing(*this)) return false;
    if (!UIResponder::resignFirstResponder()) return false;
    const auto keepAlive = weak_from_this().lock();
    editing_ = false;
    editor_.setActive(false);
    // At rest, a line wider than the field is drawn from its beginning again.
    scrollX_ = 0;
    updateAccessoryViews();
    setNeedsDisplay();
    if (auto d = delegate()) d->textFieldDidEndEditing(*this);
    sendActionsForControlEvents(UIControlEventEditingDidEnd);
    NotificationCenter::defaultCenter().post(UITextFieldTextDidEndEditingNotification, keepAlive);
    return true;
}

// `range` and the two UTF-8 values name the same span in different units: for the é in "aéb" they
// are {1, 1} and offset 1, length 2. False means that this call changed nothing, because the
// delegate refused or the span no longer fits.
bool UITextField::replace(NSRange range, std::size_t utf8Offset, std::size_t utf8Length,
                          const std::string& replacement) {
    if (auto d = delegate(); d && !d->shouldChangeCharactersIn(*this, range, replacement)) return false;
    // The delegate may have rewritten the text; apply only while the range still fits it.
    if (utf8Offset + utf8Length > text_.size()) return false;
    text_.replace(utf8Offset, utf8Length, replacement);
    // The attributes were set for the old text and would no longer line up with it.
    attributedText_.reset();
    didChangeText();
    return true;
}

// Shared end of `replace()` and `clear()`. The accessories are updated before anyone is told,
// because an edit to or from empty text can show or hide the clear button.
void UITextField::didChangeText() {
    const auto keepAlive = weak_from_this().lock();
    updateAccessoryViews();
    setNeedsDisplay();
    sendActionsForControlEvents(UIControlEventEditingChanged);
    NotificationCenter::defaultCenter().post(UITextFieldTextDidChangeNotification, keepAlive);
}

void UITextField::insertText(const std::string& typed) {
    // Only a lone line break counts as the return key; text that merely contains one goes to the
    // editor.
    if (typed == "\n" || typed == "\r") {
        const auto keepAlive = weak_from_this().lock();
        // Ends any composition first, so the delegate does not find one still in progress. The
        // event below goes out whatever the delegate answers.
        editor_.unmarkText();
        if (auto d = delegate()) d->textFieldShouldReturn(*this);
        sendActionsForControlEvents(UIControlEventEditingDidEndOnExit);
        return;
    }
    editor_.insertText(typed);
}

void UITextField::deleteBackward() {
    editor_.deleteBackward();
}

void UITextField::setMarkedText(const std::string& text, std::size_t cursor) {
    editor_.setMarkedText(text, cursor);
}

void UITextField::unmarkText() {
    editor_.unmarkText();
}

void UITextField::pressesBegan(const UIKey& key) {
    if (isFirstResponder()) {
        // A hardware return joins the path of a typed one. Combined into a shortcut, it is offered
        // to the editor like other keys, and what the editor declines goes to the base class.
        if (key.keyCode == UIKeyboardHIDUsage::keyboardReturnOrEnter && !key.isShortcut()) {
            insertText("\n");
            return;
        }
        if (editor_.handleKey(key)) return;
    }
    UIControl::pressesBegan(key);
}

NSRange UITextField::selectedRange() const {
    const auto r =
        TextUnits::rangeFromUtf8(text_, editor_.selectionStart(), editor_.selectionEnd() - editor_.selectionStart());
    // Falls back to an empty range at 0 when the byte offsets do not convert.
    return r ? NSRange{r->utf16Location, r->utf16Length} : NSRange{};
}

void UITextField::setSelectedRange(NSRange range) {
    const std::size_t length = TextUnits::utf16Length(text_);
    const std::size_t from = std::min(range.location, length);
    // The length is limited by what remains after `from`, so a huge length cannot overflow the
    // sum. With 5 units of text, {3, 10} selects 3 to 5 and {9, 2} puts the caret at 5.
    const std::size_t to = from + std::min(range.length, length - from);
    // An offset with no matching UTF-8 position falls back to the end of the text.
    editor_.select(TextUnits::utf8Offset(text_, from).value_or(text_.size()),
                   TextUnits::utf8Offset(text_, to).value_or(text_.size()));
}

std::optional<NSRange> UITextField::markedTextRange() const {
    if (!editor_.hasMarkedText()) return std::nullopt;
    // The composition is not part of `text_` yet; the editor's selection is the span it will
    // replace.
    return selectedRange();
}

// --- What is shown while editing ---

std::size_t UITextField::Shown::toShown(std::size_t p) const {
    if (secure) {
        // The index of the first boundary at or after `p` is the number of bullets before it. In
        // "aéb", the b starts at byte 3, has index 2 and so maps to byte 6.
        const auto it = std::lower_bound(bounds.begin(), bounds.end(), p);
        return static_cast<std::size_t>(it - bounds.begin()) * std::char_traits<char>::length(kBullet);
    }
    if (markEnd == markStart) return p;
    // Say bytes 1 to 3 of "abcd" are being replaced by "xyz", so "axyzd" is drawn. Offset 1 stays
    // 1, offset 3 becomes 3 - 2 + 3 = 4, and offset 2, inside the replaced span, maps to its
    // start. When nothing is replaced, the offset at the insertion point stays before the
    // composition.
    if (p <= replacedStart) return p;
    if (p >= replacedEnd) return p - (replacedEnd - replacedStart) + (markEnd - markStart);
    return replacedStart;
}

std::size_t UITextField::Shown::toText(std::size_t s) const {
    if (secure) {
        // Division rounds an offset within a bullet down to that bullet's character. Past the last
        // boundary the last one is used, and with no boundaries the answer is 0.
        const std::size_t i = s / std::char_traits<char>::length(kBullet);
        return i < bounds.size() ? bounds[i] : bounds.empty() ? 0 : bounds.back();
    }
    if (markEnd == markStart || s <= markStart) return s;
    // Reverses `toShown()`: in the "axyzd" example, 4 becomes 4 - 3 + 2 = 3. An offset inside the
    // composition has no place in the text and maps to where the composition starts.
    if (s >= markEnd) return s - (markEnd - markStart) + (replacedEnd - replacedStart);
    return replacedStart;
}

UITextField::Shown UITextField::shown() const {
    Shown out;
    out.secure = secure_;
    if (secure_) {
        out.text = displayedText();
        out.bounds = TextUnits::graphemeBoundaries(text_);
        return out;
    }
    out.text = text_;
    if (editor_.hasMarkedText()) {
        out.replacedStart = editor_.selectionStart();
        out.replacedEnd = editor_.selectionEnd();
        // Changes only the copy; `text_` stays as it is until the editor commits through
        // `replace()`.
        out.text.replace(out.replacedStart, out.replacedEnd - out.replacedStart, editor_.markedText());
        out.markStart = out.replacedStart;
        out.markEnd = out.markStart + editor_.markedText().size();
    }
    return out;
}

UITextField::LineGeometry UITextField::lineGeometry(const Shown&, const NSTextLayout& layout) const {
    LineGeometry g;
    const CGRect b = bounds();
    g.rect = editing_ ? editingRectForBounds(b) : textRectForBounds(b);
    g.width = layout.size().width;
    // A layout without lines has no height of its own, so the font's line height keeps the caret
    // of an empty field centred.
    g.height = layout.lineCount() > 0 ? layout.size().height : font_->lineHeight();
    CGFloat x = g.rect.origin.x;
    // Alignment applies only while the line fits: 100 points centred in a rect of 186 starting at
    // 7 begin at 50. A wider line starts at the left edge, moved by `scrollX_`.
    if (g.width <= g.rect.size.width) {
        if (alignment_ == NSTextAlignment::center) x += (g.rect.size.width - g.width) / 2;
        if (alignment_ == NSTextAlignment::right) x += g.rect.size.width - g.width;
    } else {
        x -= scrollX_;
    }
    g.origin = {x, g.rect.origin.y + (g.rect.size.height - g.height) / 2};
    return g;
}

CGRect UITextField::caretRect() const {
    const Shown s = shown();
    NSTextLayout layout(NSAttributedString(s.text, textAttributes()), fieldLineOptions());
    const LineGeometry g = lineGeometry(s, layout);
    std::size_t at = s.toShown(editor_.caret());
    // While composing, the caret follows the cursor inside the composition, which has no offset in
    // `text_` and so cannot come from `toShown()`.
    if (editor_.hasMarkedText() && !secure_) at = s.markStart + editor_.markedCursor();
    const CGRect c = layout.caretRectForPosition(TextUnits::utf16Index(s.text, at).value_or(0));
    const CGFloat h = c.size.height > 0 ? c.size.height : g.height;
    // The caret is 2 points wide; moving it 1 to the left centres it on the gap between
    // characters.
    return {g.origin.x + c.origin.x - 1, g.origin.y + c.origin.y, 2, h};
}

std::size_t UITextField::offsetAtPoint(CGPoint p) const {
    const Shown s = shown();
    NSTextLayout layout(NSAttributedString(s.text, textAttributes()), fieldLineOptions());
    const LineGeometry g = lineGeometry(s, layout);
    // The height passed is the middle of the line, so only the x of the touch matters and a tap
    // above or below the glyphs still finds a character.
    const std::size_t index = layout.closestPositionToPoint({p.x - g.origin.x, g.height / 2});
    return s.toText(TextUnits::utf8Offset(s.text, index).value_or(s.text.size()));
}

void UITextField::editorStateDidChange() {
    // Keep the caret inside the text rect of a line wider than the field.
    if (editing_) {
        const Shown s = shown();
        NSTextLayout layout(NSAttributedString(s.text, textAttributes()), fieldLineOptions());
        const CGRect rect = editingRectForBounds(bounds());
        const CGFloat width = layout.size().width;
        if (width <= rect.size.width) {
            scrollX_ = 0;
        } else {
            std::size_t at = s.toShown(editor_.caret());
            if (editor_.hasMarkedText() && !secure_) at = s.markStart + editor_.markedCursor();
            const CGFloat x = layout.caretRectForPosition(TextUnits::utf16Index(s.text, at).value_or(0)).origin.x;
            // Moves the line just far enough. With a rect 100 wide and a line of 150, a caret at
            // 130 gives a scroll of 32; going back to 20 then gives 20. The limit is 52, which
            // leaves 2 points for the caret at the very end.
            if (x - scrollX_ > rect.size.width - 2) scrollX_ = x - rect.size.width + 2;
            if (x - scrollX_ < 0) scrollX_ = x;
            scrollX_ = std::clamp<CGFloat>(scrollX_, 0, width - rect.size.width + 2);
        }
    }
    setNeedsDisplay();
}

// --- Touches: a tap places the caret, a drag selects ---

void UITextField::touchesBegan(const UITouchSet& touches, const UIEvent* event) {
    UIControl::touchesBegan(touches, event);
    dragging_ = false;
    // Only a field that already has focus reacts here; the tap that gives focus places its caret
    // in `touchesEnded()`.
    if (isFirstResponder() && !touches.empty()) {
        // Composed text takes up room in the drawn line, so it has to end before the point is
        // turned into an offset.
        editor_.unmarkText();
        editor_.setCaret(offsetAtPoint(touches.front()->locationInView(this)));
        dragging_ = true;
    }
}

void UITextField::touchesMoved(const UITouchSet& touches, const UIEvent* event) {
    UIControl::touchesMoved(touches, event);
    // The true argument makes the drag select from where the touch began instead of just moving
    // the caret.
    if (dragging_ && !touches.empty()) editor_.setCaret(offsetAtPoint(touches.front()->locationInView(this)), true);
}

void UITextField::touchesEnded(const UITouchSet& touches, const UIEvent* event) {
    // Worked out before the base class handles the touch, since actions run from there can disable
    // or move the field.
    const bool tapped = isEnabled() && !touches.empty() && pointInside(touches.front()->locationInView(this), event);
    UIControl::touchesEnded(touches, event);
    // The touch began in a focused field and has already placed the caret or the selection, which
    // must not be collapsed now.
    if (dragging_) {
        dragging_ = false;
        return;
    }
    // The offset is taken after focus is gained, because `becomeFirstResponder()` may clear the
    // text and resets the editor, which would undo a caret placed earlier.
    if (tapped && becomeFirstResponder()) editor_.setCaret(offsetAtPoint(touches.front()->locationInView(this)));
}

}  // namespace platform
