/*
 * Implements an amount input with four share buttons below it, each filling in a fraction of
 * maxValue. A tap computes the amount, writes it to the input, announces the change and then marks
 * the button, while text reported by the input clears the mark again. The mark lives in two places
 * that are updated together: the colours of the buttons and selectIdx of the divider view, which
 * decides the dividers to draw. Editing events switch the outline between its two colours, and
 * each change of drawn state is followed by a request to redraw.
 */
#include "tradehall/base/kit/fields/EXPersentageField.hpp"

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UITextFieldEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/rx/UIBindings.hpp"
#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/graphics/UIGraphics.hpp"

namespace Tradehall {

using platform::CGFloat;
using platform::NSLayoutConstraint;

namespace {
// Indexed by button tag, so the order must match the titles made in the constructor: tag 2 is
// titled 75% and multiplies by 0.75. They are strings because the multiplication works on decimal
// text.
const char* const kShares[] = {"0.25", "0.5", "0.75", "1"};
}  // namespace

void EXPersentageTopView::draw(const platform::CGRect& rect) {
    auto ctx = platform::UIGraphicsGetCurrentContext();
    if (!ctx) return;
    ctx->setFillColor(Keelbase::ThemeView::border());
    // Only the lower half point is filled: in a rect of height 1 starting at 0, the line runs from
    // 0.5 to 1.
    ctx->fill({rect.origin.x, rect.origin.y + rect.size.height - 0.5, rect.size.width, 0.5});
}

// Divider i stands between quarters i and i + 1, so a selected quarter hides the dividers on both
// its sides. Index 1 (50%) hides dividers 0 and 1 and leaves the one at three quarters; the outer
// quarters, 0 and 3, touch a single divider each. A negative index hides none.
std::vector<bool> EXPersentageBottomView::visibleDividers() const {
    std::vector<bool> visible(3, true);
    if (selectIdx < 0) return visible;
    // A selection past the last step leaves out the last step's divider.
    switch (selectIdx) {
        case 0:
            visible[0] = false;
            break;
        case 1:
            visible[0] = visible[1] = false;
            break;
        case 2:
            visible[1] = visible[2] = false;
            break;
        default:
            visible[2] = false;
            break;
    }
    return visible;
}

void EXPersentageBottomView::draw(const platform::CGRect& rect) {
    auto ctx = platform::UIGraphicsGetCurrentContext();
    if (!ctx) return;
    ctx->setFillColor(Keelbase::ThemeView::border());
    const auto visible = visibleDividers();
    for (int i = 0; i < 3; ++i) {
        if (!visible[static_cast<std::size_t>(i)]) continue;
        // Divider i sits at (i + 1) quarters of the width: 50, 100 and 150 for a width of 200. The
        // fill starts 0.25 to the left so that the half-point line is centred there.
        const CGFloat x = rect.origin.x + rect.size.width * (i + 1) / 4;
        ctx->fill({x - 0.25, rect.origin.y, 0.5, rect.size.height});
    }
}

// Falls back to the border colour when highlighting is on but no highlight colour is set, so draw
// does not stroke with a null colour.
platform::UIColorPtr EXPersentBg::outlineColor() const {
    return highlightMode && highLightColor ? highLightColor : Keelbase::ThemeView::border();
}

void EXPersentBg::draw(const platform::CGRect& rect) {
    auto path = platform::UIBezierPath::bezierPathWithRoundedRect(rect, 4);
    path->lineWidth = 0.5;
    outlineColor()->setStroke();
    path->stroke();
}

std::shared_ptr<EXPersentageField> EXPersentageField::create(const platform::CGRect& frame) {
    return make<EXPersentageField>(frame);
}

EXPersentageField::EXPersentageField(const platform::CGRect& frame)
    : EXInputField({.layout = EXInputFieldConfig::Layout::own,
                    .title = false,
                    .keyboard = platform::UIKeyboardType::decimalPad,
                    .themedText = false,
                    .highlight = EXInputFieldConfig::Highlight::none,
                    .ownStyle = true},
                   frame),
      bgView(std::make_shared<EXPersentBg>()),
      symbolLabel(std::make_shared<platform::UILabel>()),
      stepStacks(platform::UIStackView::create()),
      topView(std::make_shared<EXPersentageTopView>()),
      bottomView(std::make_shared<EXPersentageBottomView>()),
      volumeColor(Keelbase::ThemekLine::up()),
      highLightColor_(Keelbase::ThemeView::highlight()) {
    bgView->highLightColor = Keelbase::ThemeView::highlight();
    // The tag ties a button to its title, its entry in kShares and its divider index. Tag 0 gives
    // (0 + 1) * 25, so "25%". The buttons must exist before placeParts puts them into the stack.
    for (int tag = 0; tag < 4; ++tag) {
        auto button = platform::UIButton::create();
        button->setTag(tag);
        button->setTitle(std::to_string((tag + 1) * 25) + "%", platform::UIControlStateNormal);
        steps.push_back(button);
    }
}

void EXPersentageField::placeParts() {
    // The outlined input (with the unit on its right) on top, the share row under it.
    for (const auto& view :
         std::initializer_list<platform::UIViewPtr>{bgView, input_, symbolLabel, topView, stepStacks, bottomView}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(view);
    }
    stepStacks->setAxis(platform::UILayoutConstraintAxis::horizontal);
    stepStacks->setDistribution(platform::UIStackViewDistribution::fillEqually);
    for (const auto& button : steps) stepStacks->addArrangedSubview(button);
    // The unit label has no fixed width and the input fills the space before it, so a longer unit
    // narrows the input. The divider view is pinned to the stack's edges, and four equal buttons
    // make its quarter lines fall between them.
    NSLayoutConstraint::activateConstraints({
        bgView->topAnchor().constraintEqualToAnchor(topAnchor()),
        bgView->leftAnchor().constraintEqualToAnchor(leftAnchor()),
        bgView->rightAnchor().constraintEqualToAnchor(rightAnchor()),
        bgView->heightAnchor().constraintEqualToConstant(40),
        input_->leftAnchor().constraintEqualToAnchor(bgView->leftAnchor(), 10),
        input_->topAnchor().constraintEqualToAnchor(bgView->topAnchor()),
        input_->bottomAnchor().constraintEqualToAnchor(bgView->bottomAnchor()),
        symbolLabel->leftAnchor().constraintEqualToAnchor(input_->rightAnchor(), 4),
        bgView->rightAnchor().constraintEqualToAnchor(symbolLabel->rightAnchor(), 10),
        symbolLabel->centerYAnchor().constraintEqualToAnchor(bgView->centerYAnchor()),
        topView->topAnchor().constraintEqualToAnchor(bgView->bottomAnchor(), 8),
        topView->leftAnchor().constraintEqualToAnchor(leftAnchor()),
        topView->rightAnchor().constraintEqualToAnchor(rightAnchor()),
        topView->heightAnchor().constraintEqualToConstant(1),
        stepStacks->topAnchor().constraintEqualToAnchor(topView->bottomAnchor()),
        stepStacks->leftAnchor().constraintEqualToAnchor(leftAnchor()),
        stepStacks->rightAnchor().constraintEqualToAnchor(rightAnchor()),
        stepStacks->heightAnchor().constraintEqualToConstant(24),
        bottomView->topAnchor().constraintEqualToAnchor(stepStacks->topAnchor()),
        bottomView->bottomAnchor().constraintEqualToAnchor(stepStacks->bottomAnchor()),
        bottomView->leftAnchor().constraintEqualToAnchor(leftAnchor()),
        bottomView->rightAnchor().constraintEqualToAnchor(rightAnchor()),
    });
    // This view is added last and covers the share buttons, so it would swallow their taps if it
    // took touches.
    bottomView->setUserInteractionEnabled(false);
}

void EXPersentageField::onCreate() {
    EXInputField::onCreate();
    bgView->setBackgroundColor(platform::UIColor::clearColor());
    auto self = std::static_pointer_cast<EXPersentageField>(shared_from_this());
    // The handlers are held by the field's own dispose bag and buttons, so they capture it weakly
    // to avoid keeping it alive. shared_from_this needs an owning shared_ptr, which is why this
    // wiring is not in the constructor.
    std::weak_ptr<EXPersentageField> weakSelf = self;
    rx::ui::controlEvent(input_, platform::UIControlEventEditingDidBegin)
        .subscribe([weakSelf](const rx::Unit&) {
            if (auto field = weakSelf.lock()) {
                field->bgView->highlightMode = true;
                field->bgView->setNeedsDisplay();
            }
        })
        .disposed(disposebg);
    rx::ui::controlEvent(input_, platform::UIControlEventEditingDidEnd)
        .subscribe([weakSelf](const rx::Unit&) {
            if (auto field = weakSelf.lock()) {
                field->bgView->highlightMode = false;
                field->bgView->setNeedsDisplay();
            }
        })
        .disposed(disposebg);
    // Once the text changes, the amount may no longer equal the marked share, so the mark is
    // dropped. The handler ignores the text itself.
    rx::ui::text(input_)
        .subscribe([weakSelf](const std::string&) {
            if (auto field = weakSelf.lock()) field->resetSteps();
        })
        .disposed(disposebg);
    for (const auto& button : steps) {
        button->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryMedium());
        button->addTarget(
            [weakSelf](platform::UIControl& sender, const platform::UIEvent*) {
                if (auto field = weakSelf.lock()) field->onTapStep(static_cast<platform::UIButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);
    }
}

// Keeps three copies of the colour in step: the stored one, the outline's and the one used to mark
// a share. The move comes last because the earlier assignments still need the value. A share that
// is already marked keeps its colours until the next tap or reset.
void EXPersentageField::setHighLightColor(platform::UIColorPtr color) {
    highLightColor_ = color;
    bgView->highLightColor = color;
    volumeColor = std::move(color);
}

// Index -1 brings back all dividers, matching the state in which no button is coloured.
void EXPersentageField::resetSteps() {
    for (const auto& button : steps) {
        button->setBackgroundColor(platform::UIColor::clearColor());
        button->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    }
    bottomView->selectIdx = -1;
    bottomView->setNeedsDisplay();
}

// Filling needs a non-empty maxValue and a decimal that parses as a whole number; otherwise the
// text stays as it is, though the button is still marked. With maxValue "10.55", one decimal and
// tag 0, the product 2.6375 is cut to 2.6.
void EXPersentageField::onTapStep(platform::UIButton& sender) {
    const int tag = sender.tag();
    // Only the four share buttons call this; any other tag fills nothing.
    const auto precision = parseWholeNumber(decimal);
    if (!maxValue.empty() && precision && tag >= 0 && tag <= 3) {
        const std::string amount = Keelbase::stringByMultiplyingBy(maxValue, kShares[tag], *precision);
        // An empty or "NaN" result is no usable amount, so it must not replace what the user has
        // typed.
        if (!amount.empty() && amount != "NaN") {
            input_->setText(amount);
            input_->sendActionsForControlEvents(platform::UIControlEventValueChanged);
        }
    }
    // Marking comes after the fill on purpose: if the text change sent above runs resetSteps, the
    // mark set here still stands. Done the other way round, the tap would clear its own mark.
    bottomView->selectIdx = tag;
    bottomView->setNeedsDisplay();
    for (const auto& button : steps) {
        // Compares addresses rather than tags, so exactly the tapped object is coloured and the
        // others return to the plain look.
        const bool chosen = button.get() == &sender;
        button->setBackgroundColor(chosen ? volumeColor->colorWithAlphaComponent(0.15)
                                          : platform::UIColor::clearColor());
        button->setTitleColor(chosen ? volumeColor : Keelbase::ThemeLabel::colorMedium(),
                              platform::UIControlStateNormal);
    }
}

}  // namespace Tradehall
