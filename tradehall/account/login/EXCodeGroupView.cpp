/*
 * Spreads the text of one hidden field over six boxes and publishes the code once it is complete.
 * Each edit and each tap ends in refreshDigits, which wipes the boxes, writes one character into
 * each and puts the cursor on the next box. The sixth character sets lock and sends {true, code}
 * through inputDone; from then on refreshDigits does nothing until resetCode clears the lock. The
 * views come from a builder registered under the class name, which has to fill the arrays and weak
 * pointers before onCreate wires them.
 */
#include "tradehall/account/login/EXCodeGroupView.hpp"

#include <mutex>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/animation/CAAnimation.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"

namespace Tradehall {

namespace {

// Counts graphemes, not bytes, so a character of several bytes still takes one box.
int codeCharacterCount(const std::string& text) {
    return static_cast<int>(platform::TextUnits::graphemeCount(text));
}

// Cuts the text between neighbouring boundaries, used as byte offsets: 0, 1, 2 over "12" give "1"
// and "2". Comparing i + 1 with the size keeps an empty boundary list from underflowing the
// unsigned index.
std::vector<std::string> codeCharacters(const std::string& text) {
    const auto bounds = platform::TextUnits::graphemeBoundaries(text);
    std::vector<std::string> out;
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i)
        out.push_back(text.substr(bounds[i], bounds[i + 1] - bounds[i]));
    return out;
}

// The shipped interface file: six equal boxes, each a character over an
// underline with a thin cursor in the middle; the text field is kept out of sight.
void registerCodeGroupFile() {
    static std::once_flag once;
    std::call_once(once, [] {
        // A builder already registered under this name is kept.
        if (NibBaseView::hasNib("EXCodeGroupView")) return;
        NibBaseView::registerNib("EXCodeGroupView", [](NibBaseView& owner) {
            // The cast is unchecked, so this name must only be loaded for an EXCodeGroupView
            // owner.
            auto& group = static_cast<EXCodeGroupView&>(owner);
            auto content = platform::UIView::create();
            auto field = platform::UITextField::create();
            field->setKeyboardType(platform::UIKeyboardType::numberPad);
            field->setHidden(true);
            content->addSubview(field);
            auto stack = platform::UIStackView::create();
            stack->setAxis(platform::UILayoutConstraintAxis::horizontal);
            stack->setDistribution(platform::UIStackViewDistribution::fillEqually);
            stack->setSpacing(12);
            // With interaction off, hit testing passes over the stack and a tap on a box falls
            // through to what lies behind it, inside the group that carries the tap recognizer.
            stack->setUserInteractionEnabled(false);
            content->addSubview(stack);
            constraints::makeConstraints(stack,
                                         [&](constraints::ConstraintMaker& make) { make.edges().equalTo(content); });
            std::vector<std::shared_ptr<platform::UIView>> blinks, lines;
            std::vector<std::shared_ptr<platform::UILabel>> labels;
            for (int i = 0; i < EXCodeGroupView::kDigits; ++i) {
                auto box = platform::UIView::create();
                auto label = platform::UILabel::create();
                label->setFont(Keelbase::UIFontEx::bold(24));
                label->setTextColor(Keelbase::ThemeLabel::colorLite());
                label->setTextAlignment(platform::NSTextAlignment::center);
                auto line = platform::UIView::create();
                auto blink = platform::UIView::create();
                // All three need a common parent before the constraints below, since the label's
                // bottom is tied to the line's top. The cursor goes in last and so is drawn over
                // the label.
                for (const auto& v : {std::static_pointer_cast<platform::UIView>(label), line, blink})
                    box->addSubview(v);
                constraints::makeConstraints(label, [&](constraints::ConstraintMaker& make) {
                    make.left().right().top().equalTo(box);
                    make.bottom().equalTo(constraints::of(line).top());
                });
                constraints::makeConstraints(line, [&](constraints::ConstraintMaker& make) {
                    make.left().right().bottom().equalTo(box);
                    make.height().equalTo(1);
                });
                constraints::makeConstraints(blink, [&](constraints::ConstraintMaker& make) {
                    make.center().equalTo(label);
                    make.width().equalTo(2);
                    make.height().equalTo(22);
                });
                stack->addArrangedSubview(box);
                // The three arrays are filled in step: index i means the same box in each of them,
                // and refreshDigits and showCursorAt rely on that.
                blinks.push_back(blink);
                labels.push_back(label);
                lines.push_back(line);
            }
            // The group keeps only weak pointers to the stack and the field; the content view owns
            // them as subviews, so they live as long as it does.
            group.stackView = stack;
            group.inputTextField = field;
            group.blinkViewArray = std::move(blinks);
            group.labelArray = std::move(labels);
            group.lineViewArray = std::move(lines);
            return content;
        });
    });
}

}  // namespace

std::shared_ptr<EXCodeGroupView> EXCodeGroupView::create() {
    registerCodeGroupFile();
    return NibBaseView::create<EXCodeGroupView>();
}

// Wires the field, the cursors and the tap, then draws the first state. The handlers hold the
// group weakly because the field sits in the group's own view tree, and a strong capture would
// keep both alive for good.
void EXCodeGroupView::onCreate() {
    auto field = inputTextField.lock();
    if (!field) return;
    auto self = std::static_pointer_cast<EXCodeGroupView>(shared_from_this());
    field->setDelegate(self);
    std::weak_ptr<EXCodeGroupView> weak = self;
    // Every change of the text redraws the boxes; typing and the change
    // event a paste sends both arrive here.
    field->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = weak.lock()) s->refreshDigits(codeCharacterCount(s->fieldText()));
        },
        platform::UIControlEventEditingChanged | platform::UIControlEventValueChanged);
    // When editing ends the characters stay in their boxes; only the cursor and the highlighted
    // line go. A later tap brings them back through refreshDigits.
    field->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = weak.lock()) s->hideCursor();
        },
        platform::UIControlEventEditingDidEnd);
    for (const auto& cursor : blinkViewArray.value_or(std::vector<std::shared_ptr<platform::UIView>>{})) {
        cursor->setBackgroundColor(Keelbase::ThemeLabel::colorHighlight());
        // Fades from 1 to 0 in 0.3 seconds and back again, so one blink takes 0.6. Each cursor
        // gets its animation once, here; afterwards only its hidden flag is switched.
        auto blink = platform::CABasicAnimation::animation("opacity");
        blink->fromValue = 1.0;
        blink->toValue = 0.0;
        blink->autoreverses = true;
        blink->duration = 0.3;
        blink->repeatCount = platform::CAAnimation::kRepeatForever;
        blink->removedOnCompletion = false;
        blink->fillMode = platform::CAAnimation::FillMode::Forwards;
        blink->timingFunction = platform::CAMediaTimingFunction(platform::CAMediaTimingFunction::Name::EaseInEaseOut);
        cursor->layer()->addAnimation(blink, kBlinkKey);
    }
    // A recognizer rather than the raw touch, so the boxes take their taps
    // also inside a presented sheet.
    addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
        if (auto s = weak.lock()) s->tapped();
    }));
    // With an empty field this puts the cursor on the first box.
    refreshDigits(codeCharacterCount(fieldText()));
}

std::string EXCodeGroupView::fieldText() const {
    auto field = inputTextField.lock();
    return field ? field->text() : std::string();
}

// Judges an edit by where it starts: after six digits the next key has location 6 and is refused,
// while deleting the last digit has location 5 and passes.
bool EXCodeGroupView::shouldChangeCharactersIn(platform::UITextField&, platform::NSRange range, const std::string&) {
    return range.location < static_cast<std::size_t>(kDigits);
}

// Hides no other cursor, so refreshDigits calls clearDigits first. An index beyond the arrays is
// ignored.
void EXCodeGroupView::showCursorAt(std::size_t index) {
    if (blinkViewArray && index < blinkViewArray->size()) (*blinkViewArray)[index]->setHidden(false);
    if (lineViewArray && index < lineViewArray->size())
        (*lineViewArray)[index]->setBackgroundColor(Keelbase::ThemeLabel::colorHighlight());
}

// Redraws everything from the field's text instead of patching single boxes, so typing, deleting
// and pasting share one path. For "123" the first three labels are filled and the cursor goes to
// index 3; at six there is no next box and no cursor.
void EXCodeGroupView::refreshDigits(int count) {
    if (lock) return;
    auto stack = stackView.lock();
    // A count above the number of boxes leaves the boxes as they were and publishes nothing.
    if (!stack || static_cast<int>(stack->arrangedSubviews().size()) < count) return;
    clearDigits();
    if (count == 0) {
        showCursorAt(0);
        return;
    }
    const auto shown = codeCharacters(fieldText());
    for (int i = 0; i < count && i < static_cast<int>(shown.size()); ++i) {
        if (labelArray && i < static_cast<int>(labelArray->size())) (*labelArray)[i]->setText(shown[i]);
    }
    if (count <= kDigits - 1) showCursorAt(static_cast<std::size_t>(count));
    if (count == kDigits && !lock) {
        // Set before publishing, because subscribers run inside accept: a call back into
        // refreshDigits from there then returns at once and the code is not reported twice.
        lock = true;
        inputDone.accept({true, fieldText()});
    }
}

// Publishes {false, ""} as well as blanking the boxes, so subscribers get an incomplete value on
// every redraw, and a complete one only after it.
void EXCodeGroupView::clearDigits() {
    inputDone.accept({false, std::string()});
    for (const auto& line : lineViewArray.value_or(std::vector<std::shared_ptr<platform::UIView>>{}))
        line->setBackgroundColor(Keelbase::ThemeView::seperator());
    for (const auto& label : labelArray.value_or(std::vector<std::shared_ptr<platform::UILabel>>{})) label->setText("");
    for (const auto& cursor : blinkViewArray.value_or(std::vector<std::shared_ptr<platform::UIView>>{}))
        cursor->setHidden(true);
}

void EXCodeGroupView::hideCursor() {
    for (const auto& cursor : blinkViewArray.value_or(std::vector<std::shared_ptr<platform::UIView>>{}))
        cursor->setHidden(true);
    for (const auto& line : lineViewArray.value_or(std::vector<std::shared_ptr<platform::UIView>>{}))
        line->setBackgroundColor(Keelbase::ThemeView::seperator());
}

// Opens the group for a new code. The boxes are cleared here directly, without relying on the
// field to report a text set from code. The first line keeps its separator colour until the next
// refreshDigits.
void EXCodeGroupView::resetCode() {
    lock = false;
    if (auto field = inputTextField.lock()) field->setText("");
    clearDigits();
    if (blinkViewArray && !blinkViewArray->empty()) blinkViewArray->front()->setHidden(false);
}

// Keeps the red lines for one second and then resets. The lock set by the complete code still
// holds during that second, so typing does not redraw over the red.
void EXCodeGroupView::showError() {
    for (const auto& line : lineViewArray.value_or(std::vector<std::shared_ptr<platform::UIView>>{}))
        line->setBackgroundColor(platform::UIColor::redColor());
    std::weak_ptr<EXCodeGroupView> weak = std::static_pointer_cast<EXCodeGroupView>(shared_from_this());
    platform::DispatchQueue::main().asyncAfter(1.0, [weak] {
        auto s = weak.lock();
        if (!s) return;
        s->resetCode();
        if (auto field = s->inputTextField.lock()) field->resignFirstResponder();
        // Has to come after resetCode, which shows the first cursor again. It also covers a field
        // that was not being edited and so sends no end-of-editing event.
        s->hideCursor();
    });
}

void EXCodeGroupView::tapped() {
    auto field = inputTextField.lock();
    if (!field) return;
    field->becomeFirstResponder();
    // Does nothing while a complete code is locked: the keyboard opens, but the boxes stay as they
    // are.
    refreshDigits(codeCharacterCount(field->text()));
}

}  // namespace Tradehall
