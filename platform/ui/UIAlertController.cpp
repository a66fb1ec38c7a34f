/*
 * Shows an alert or action sheet as one screen-sized view that draws a card, holds labels for the
 * texts and maps taps to the controller's actions. No geometry is stored: label placement,
 * drawing, tap handling and frame queries each compute the layout afresh, and they agree because
 * rows are indexed in the order of displayedActions. Taps, Escape and choices by title all meet in
 * performAction, which lets one choice through and hands its handler to the dismissal as
 * completion.
 */
#include "platform/ui/UIAlertController.hpp"

#include <algorithm>
#include <cmath>

#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UIEvent.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIView.hpp"

namespace platform {
namespace {

constexpr CGFloat kAlertWidth = 270;
constexpr CGFloat kRowHeight = 44;
constexpr CGFloat kPadding = 16;

// Draws the card, lays its texts out as labels (read as any screen's are)
// and turns taps on its rows into the controller's actions.
class AlertView : public UIView {
public:
    AlertView(UIAlertController& owner, const CGRect& frame) : UIView(frame), owner_(owner) {
        // The view covers the whole screen, so its translucent black dims what lies around the
        // card.
        setBackgroundColor(UIColor::colorWithWhite(0, 0.4));
    }

    void layoutSubviews() override {
        const Layout l = layout();
        const auto actions = owner_.displayedActions();
        // Labels are made on the first layout, not in the constructor, because a view cannot take
        // subviews while it is being constructed.
        if (!titleLabel_) {
            titleLabel_ = textLabel(titleFont());
            messageLabel_ = textLabel(messageFont());
        }
        CGFloat y = l.card.minY() + kPadding;
        const CGFloat textWidth = l.card.width() - 2 * kPadding;
        titleLabel_->setText(owner_.title());
        titleLabel_->setHidden(owner_.title().empty());
        titleLabel_->setFrame({l.card.minX() + kPadding, y, textWidth, l.titleHeight});
        y += l.titleHeight;
        messageLabel_->setText(owner_.message());
        messageLabel_->setHidden(owner_.message().empty());
        messageLabel_->setFrame({l.card.minX() + kPadding, y, textWidth, l.messageHeight});
        // The list of labels only grows. They are reused by index, so text, font, colour and frame
        // are set again on each pass and any surplus ones are hidden.
        while (actionLabels_.size() < actions.size()) {
            actionLabels_.push_back(textLabel(UIFont::systemFontOfSize(17)));
            // Button titles stay on one line, unlike the title and message, whose limit of 0 lets
            // them wrap freely.
            actionLabels_.back()->setNumberOfLines(1);
        }
        for (std::size_t i = 0; i < actionLabels_.size(); ++i) {
            const auto& label = actionLabels_[i];
            label->setHidden(i >= actions.size());
            if (i >= actions.size()) continue;
            const auto& action = *actions[i];
            label->setText(action.title());
            label->setFont(UIFont::systemFontOfSize(
                17, action.style() == UIAlertAction::Style::cancel ? UIFontWeight::semibold : UIFontWeight::regular));
            auto color = action.style() == UIAlertAction::Style::destructive ? UIColor::redColor()
                                                                             : UIColor::blueColor();
            label->setTextColor(action.enabled ? color : UIColor::grayColor());
            label->setEnabled(action.enabled);
            label->setFrame(l.rows[i].insetBy(8, 0));
        }
        // The card behind the labels is painted from the same layout, so it has to be redrawn
        // whenever they move.
        setNeedsDisplay();
    }

    void draw(const CGRect&) override {
        auto ctx = UIGraphicsGetCurrentContext();
        if (!ctx) return;
        const Layout l = layout();
        ctx->setFillColor(UIColor::colorWithWhite(0.97, 1));
        ctx->fill(l.card);
        for (const CGRect& row : l.rows) {
            ctx->setFillColor(UIColor::colorWithWhite(0.8, 1));
            // A hairline along the top of each row separates it from the text or the row above.
            ctx->fill({row.minX(), row.minY(), row.width(), 0.5});
        }
    }

    void touchesEnded(const UITouchSet& touches, const UIEvent*) override {
        // Needs at least one touch. What counts is where the finger lifts, so sliding from one row
        // to another chooses the second.
        const CGPoint p = touches.front()->locationInView(this);
        const Layout l = layout();
        const auto actions = owner_.displayedActions();
        for (std::size_t i = 0; i < actions.size(); ++i) {
            if (l.rows[i].contains(p)) {
                // A disabled button also ends the search here; performAction is what ignores it.
                owner_.performAction(actions[i]);
                return;
            }
        }
        // A tap beside an action sheet is its cancel button.
        if (owner_.preferredStyle() == UIAlertController::Style::actionSheet && !l.card.contains(p)) {
            // A sheet without a cancel action ignores taps beside it.
            for (const auto& a : actions) {
                if (a->style() == UIAlertAction::Style::cancel) {
                    owner_.performAction(a);
                    return;
                }
            }
        }
    }

    std::optional<CGRect> rowFor(const std::string& title) const {
        const Layout l = layout();
        const auto actions = owner_.displayedActions();
        // With duplicate titles the first row shown wins.
        for (std::size_t i = 0; i < actions.size(); ++i)
            if (actions[i]->title() == title) return l.rows[i];
        return std::nullopt;
    }

private:
    // Card and rows are in the view's own coordinates, and rows[i] belongs to
    // displayedActions()[i].
    struct Layout {
        CGRect card;
        CGFloat titleHeight = 0, messageHeight = 0;
        std::vector<CGRect> rows;
    };

    static std::shared_ptr<UIFont> titleFont() { return UIFont::systemFontOfSize(17, UIFontWeight::semibold); }
    static std::shared_ptr<UIFont> messageFont() { return UIFont::systemFontOfSize(13); }

    std::shared_ptr<UILabel> textLabel(std::shared_ptr<UIFont> font) {
        auto label = UILabel::create();
        label->setFont(std::move(font));
        label->setTextColor(UIColor::blackColor());
        label->setTextAlignment(NSTextAlignment::center);
        label->setNumberOfLines(0);
        addSubview(label);
        return label;
    }

    static NSTextAttributes textAttributes(std::shared_ptr<UIFont> font) {
        NSTextAttributes a;
        a.font = std::move(font);
        a.foregroundColor = UIColor::blackColor();
        NSParagraphStyle p;
        p.alignment = NSTextAlignment::center;
        a.paragraphStyle = p;
        return a;
    }

    // Stacks padding, title, message, padding and button rows, then places the card. An alert with
    // two buttons, a 25-point title height and no message has a text block of 32 + 25 = 57 and one
    // shared row of 44, so it is 101 points high.
    Layout layout() const {
        Layout l;
        const CGRect b = bounds();
        const bool sheet = owner_.preferredStyle() == UIAlertController::Style::actionSheet;
        // A sheet leaves 8 points free on each side: 304 wide on a 320-point view. An alert keeps
        // its fixed width.
        const CGFloat width = sheet ? b.width() - 16 : kAlertWidth;
        const CGFloat textWidth = width - 2 * kPadding;
        const unsigned opts = NSStringDrawingUsesLineFragmentOrigin;
        if (!owner_.title().empty()) {
            // The huge height leaves the text free to wrap to any number of lines. Rounding up
            // keeps a fractional last line from being cut off, and the 4 extra points separate it
            // from what follows. An empty text keeps a height of 0.
            l.titleHeight = std::ceil(boundingRectWithSize(owner_.title(), {textWidth, 1e6}, opts,
                                                           textAttributes(titleFont()))
                                          .height()) + 4;
        }
        if (!owner_.message().empty()) {
            l.messageHeight = std::ceil(boundingRectWithSize(owner_.message(), {textWidth, 1e6}, opts,
                                                             textAttributes(messageFont()))
                                            .height()) + 4;
        }
        const auto actions = owner_.displayedActions();
        const bool sideBySide = !sheet && actions.size() == 2;
        const CGFloat textBlock = kPadding * 2 + l.titleHeight + l.messageHeight;
        // Two alert buttons share a single row; in other cases each action adds its own.
        const CGFloat rowsHeight = sideBySide ? kRowHeight : kRowHeight * actions.size();
        const CGFloat height = textBlock + rowsHeight;
        const CGFloat x = b.midX() - width / 2;
        // A sheet sits 8 points above the bottom safe area, while an alert is centred.
        const CGFloat y = sheet ? b.maxY() - UIScreen::mainScreen().safeAreaInsets().bottom - height - 8
                                : b.midY() - height / 2;
        l.card = {x, y, width, height};
        for (std::size_t i = 0; i < actions.size(); ++i) {
            if (sideBySide) {
                // In a 270-point alert the first button starts at x and the second at x + 135.
                l.rows.push_back({x + i * width / 2, y + textBlock, width / 2, kRowHeight});
            } else {
                l.rows.push_back({x, y + textBlock + i * kRowHeight, width, kRowHeight});
            }
        }
        return l;
    }

    // A plain reference, since the controller owns this view; the view must not be used after its
    // controller is gone.
    UIAlertController& owner_;
    std::shared_ptr<UILabel> titleLabel_, messageLabel_;
    std::vector<std::shared_ptr<UILabel>> actionLabels_;
};

}  // namespace

std::shared_ptr<UIAlertAction> UIAlertAction::actionWithTitle(std::string title, Style style, Handler handler) {
    return std::make_shared<UIAlertAction>(std::move(title), style, std::move(handler));
}

UIAlertAction::UIAlertAction(std::string title, Style style, Handler handler)
    : title_(std::move(title)), style_(style), handler_(std::move(handler)) {}

std::shared_ptr<UIAlertController> UIAlertController::alertControllerWithTitle(std::string title,
                                                                              std::string message,
                                                                              Style preferredStyle) {
    return std::make_shared<UIAlertController>(std::move(title), std::move(message), preferredStyle);
}

UIAlertController::UIAlertController(std::string title, std::string message, Style style)
    : message_(std::move(message)), style_(style) {
    setTitle(std::move(title));
    // Keeps the presenting screen visible beneath the dimmed background.
    modalPresentationStyle = UIModalPresentationStyle::overFullScreen;
}

void UIAlertController::loadView() {
    setView(std::make_shared<AlertView>(*this, UIScreen::mainScreen().bounds()));
}

void UIAlertController::addAction(const std::shared_ptr<UIAlertAction>& action) {
    if (!action) return;
    // The platform allows one cancel button.
    if (action->style() == UIAlertAction::Style::cancel &&
        std::any_of(actions_.begin(), actions_.end(),
                    [](const auto& a) { return a->style() == UIAlertAction::Style::cancel; })) {
        // A further cancel action is dropped silently, so the list holds at most one, and
        // displayedActions relies on that.
        return;
    }
    actions_.push_back(action);
    // Asking for the view would load it, so an alert not yet shown is left alone; its first layout
    // reads the full list anyway.
    if (isViewLoaded()) view()->setNeedsLayout();
}

std::vector<std::shared_ptr<UIAlertAction>> UIAlertController::displayedActions() const {
    std::vector<std::shared_ptr<UIAlertAction>> out;
    std::shared_ptr<UIAlertAction> cancel;
    for (const auto& a : actions_) {
        if (a->style() == UIAlertAction::Style::cancel) {
            cancel = a;
        } else {
            out.push_back(a);
        }
    }
    if (cancel) {
        // An alert given OK and Cancel shows Cancel, OK whichever was added first. With A, Cancel,
        // B it shows A, B, Cancel, and a sheet puts Cancel last even in a pair.
        const bool leftOfPair = style_ == Style::alert && actions_.size() == 2;
        out.insert(leftOfPair ? out.begin() : out.end(), cancel);
    }
    return out;
}

bool UIAlertController::accessibilityPerformEscape() {
    for (const auto& a : actions_) {
        if (a->style() == UIAlertAction::Style::cancel) {
            performAction(a);
            break;
        }
    }
    return true;
}

std::optional<CGRect> UIAlertController::frameForAction(const std::string& title) {
    // The cast gives null if the controller's view has been replaced by one of another type, and
    // then there is no frame to report.
    auto* alert = dynamic_cast<AlertView*>(view().get());
    return alert ? alert->rowFor(title) : std::nullopt;
}

bool UIAlertController::performAction(const std::string& title) {
    for (const auto& a : actions_) {
        if (a->title() == title) {
            performAction(a);
            // True means the title was found, even when the button is disabled or a choice has
            // already been made.
            return true;
        }
    }
    return false;
}

void UIAlertController::performAction(const std::shared_ptr<UIAlertAction>& action) {
    // One choice per alert: a second tap while it closes does nothing.
    if (!action || !action->enabled || acting_) return;
    // Set before anything runs, so a handler that chooses again on the same alert is ignored as
    // well.
    acting_ = true;
    auto self = std::static_pointer_cast<UIAlertController>(shared_from_this());
    // The captured pointers keep the controller and the action alive until the handler has run,
    // even if the dismissal releases the last other reference.
    auto run = [self, action] {
        if (action->handler_) action->handler_(*action);
    };
    if (presentingViewController()) {
        dismissViewControllerAnimated(true, run);
    } else {
        // An alert that is not being presented has nothing to dismiss, so its handler runs at
        // once.
        run();
    }
}

}  // namespace platform
