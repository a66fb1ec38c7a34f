#include "keelbase/ui/fields/InputField.hpp"

#include <algorithm>
#include <functional>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/fields/FieldConfigurable.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/CALayer.hpp"

namespace Keelbase {

using platform::CGFloat;
using platform::CGRect;
using platform::CGSize;
using platform::NSLayoutConstraint;

namespace {

thread_local bool madeSolved = false;

void addLaidOut(platform::UIView& parent, const std::shared_ptr<platform::UIView>& view, bool solved) {
    if (!view) return;
    if (solved) view->setTranslatesAutoresizingMaskIntoConstraints(false);
    parent.addSubview(view);
}

bool hasMetric(CGFloat value) {
    return value != platform::UIViewNoIntrinsicMetric && value >= 0;
}

// A part's own size on each axis, 0 where it has none (what the solve leaves it).
CGSize ownSize(const platform::UIView& view) {
    const CGSize own = view.intrinsicContentSize();
    return {hasMetric(own.width) ? own.width : 0, hasMetric(own.height) ? own.height : 0};
}

// The height a part takes at `width`: a wrapping text is measured there.
CGFloat ownHeightAt(const platform::UIView& view, CGFloat width) {
    if (!view.intrinsicHeightFollowsWidth()) return ownSize(view).height;
    const CGFloat h = view.intrinsicContentSizeAtWidth(width).height;
    return hasMetric(h) ? h : 0;
}

// The widths of the input and the trailing parts in `room`, as the solve
// shares it: a part given a width keeps it, the others their own; room to
// spare goes to the input; room short is taken from the last part without a
// width of its own first, and from the input only once they have none left.
std::vector<CGFloat> shareRow(const platform::UITextField& input, const std::vector<FieldPart>& parts, CGFloat room) {
    std::vector<CGFloat> widths(parts.size() + 1, 0);
    CGFloat own = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto& part = parts[i];
        widths[i + 1] = part.width > 0 ? part.width : ownSize(*part.view).width;
        room -= part.gap;
        own += widths[i + 1];
    }
    const CGFloat inputOwn = ownSize(input).width;
    CGFloat left = room - own - inputOwn;
    for (std::size_t i = parts.size(); left < 0 && i > 0; --i) {
        if (parts[i - 1].width > 0) continue;
        const CGFloat give = std::min(widths[i], -left);
        widths[i] -= give;
        left += give;
    }
    widths[0] = room;
    for (std::size_t i = 1; i < widths.size(); ++i) widths[0] -= widths[i];
    return widths;
}

// Whether the field's own arithmetic places it as its constraints would. Not
// an own layout, whose owner holds it; nor one of two or more parts without
// a width: short of room, the solve takes it from them and from the input
// in shares its equal priorities leave to chance.
bool placesDirectly(const InputFieldConfig& config) {
    if (config.layout == InputFieldConfig::Layout::own) return false;
    int sized = 0;
    for (const auto& part : config.trailing) sized += part.width > 0 ? 0 : 1;
    return sized < 2;
}


// How wide a placeholder draws at a size, in the face placeholders take.
platform::CGFloat drawnPlaceholderWidth(const std::string& text, platform::CGFloat points) {
    platform::NSTextAttributes drawn;
    drawn.font = UIFontEx::fontWith(points, platform::UIFontWeight::regular);
    return platform::sizeWithAttributes(text, drawn).width;
}

}  // namespace

FieldDistance::FieldDistance(const std::shared_ptr<platform::UIView>& field, CGFloat value)
    : field_(field), value_(value) {}

void FieldDistance::setConstant(CGFloat value) {
    value_ = value;
    if (constraint_) {
        constraint_->setConstant(value);
    } else if (auto field = field_.lock()) {
        field->setNeedsLayout();
    }
}

void FieldDistance::carriedBy(std::shared_ptr<NSLayoutConstraint> constraint) {
    constraint_ = std::move(constraint);
    if (constraint_) constraint_->setConstant(value_);
}

InputField::SolvedPlacement::SolvedPlacement() : was(madeSolved) {
    madeSolved = true;
}

InputField::SolvedPlacement::~SolvedPlacement() {
    madeSolved = was;
}

bool InputField::solvedPlacementAsked() {
    return madeSolved;
}

InputField::InputField(InputFieldConfig config, std::shared_ptr<FieldStyle> style, const platform::CGRect& frame)
    : platform::UIView(frame),
      style(std::move(style)),
      input_(platform::UITextField::create()),
      baseLine_(platform::UIView::create()),
      config_(std::move(config)),
      solved_(madeSolved || !placesDirectly(config_)) {
    using Layout = InputFieldConfig::Layout;
    if (config_.title && config_.layout != Layout::box) titleLabel = std::make_shared<platform::UILabel>();
    if (config_.layout == Layout::box && !solved_)
        bandView = std::make_shared<PlacingView>();
    else if (config_.layout == Layout::box || (config_.layout == Layout::row && config_.band))
        bandView = platform::UIView::create();
    // The box is the line: errors colour it, editing lights its border.
    if (config_.layout == Layout::box) baseLine_ = bandView;
}

const std::shared_ptr<FieldPresenter>& InputField::presenter() {
    if (!presenter_) {
        auto self = std::static_pointer_cast<InputField>(shared_from_this());
        presenter_ = std::make_shared<FieldPresenter>(std::weak_ptr<TextFieldEventTarget>(self), config_.presenterOptions);
    }
    return presenter_;
}

void InputField::layTrailing(platform::UIView& holder, const platform::NSLayoutXAxisAnchor& end,
                               platform::CGFloat inset, std::vector<std::shared_ptr<NSLayoutConstraint>>& out) {
    for (const auto& part : config_.trailing) addLaidOut(holder, part.view, solved_);
    if (!solved_) return;
    auto beforeRight = input_->rightAnchor();
    for (const auto& part : config_.trailing) {
        out.push_back(part.view->leftAnchor().constraintEqualToAnchor(beforeRight, part.gap));
        out.push_back(part.view->centerYAnchor().constraintEqualToAnchor(input_->centerYAnchor()));
        if (part.width > 0) out.push_back(part.view->widthAnchor().constraintEqualToConstant(part.width));
        if (part.height > 0) out.push_back(part.view->heightAnchor().constraintEqualToConstant(part.height));
        beforeRight = part.view->rightAnchor();
    }
    out.push_back(beforeRight.constraintEqualToAnchor(end, -inset));
}

void InputField::layRow() {
    addLaidOut(*this, titleLabel, solved_);
    addLaidOut(*this, bandView, solved_);
    addLaidOut(*this, config_.leading, solved_);
    addLaidOut(*this, input_, solved_);
    std::vector<std::shared_ptr<NSLayoutConstraint>> rules;
    layTrailing(*this, rightAnchor(), 0, rules);
    addLaidOut(*this, baseLine_, solved_);
    for (const auto& label : config_.below) addLaidOut(*this, label, solved_);
    const auto& below = config_.below;
    if (below.size() >= 2) Keelbase::holdTitleBesideValue(*below[0], *below[1]);
    topHeight = std::make_shared<FieldDistance>(shared_from_this(), config_.inputTop);
    if (!solved_) return;

    if (titleLabel) {
        rules.push_back(titleLabel->topAnchor().constraintEqualToAnchor(topAnchor()));
        rules.push_back(titleLabel->leftAnchor().constraintEqualToAnchor(leftAnchor()));
        rules.push_back(titleLabel->rightAnchor().constraintEqualToAnchor(rightAnchor()));
        rules.push_back(titleLabel->heightAnchor().constraintEqualToConstant(20));
    }
    if (bandView) {
        rules.push_back(bandView->topAnchor().constraintEqualToAnchor(input_->topAnchor()));
        rules.push_back(bandView->bottomAnchor().constraintEqualToAnchor(input_->bottomAnchor()));
        rules.push_back(bandView->leftAnchor().constraintEqualToAnchor(leftAnchor()));
        rules.push_back(bandView->rightAnchor().constraintEqualToAnchor(rightAnchor()));
    }
    if (const auto& leading = config_.leading) {
        rules.push_back(leading->leftAnchor().constraintEqualToAnchor(leftAnchor()));
        rules.push_back(leading->centerYAnchor().constraintEqualToAnchor(input_->centerYAnchor()));
        // The leading word and the typed text read as two words.
        rules.push_back(input_->leftAnchor().constraintEqualToAnchor(leading->rightAnchor(), 8));
    } else {
        rules.push_back(input_->leftAnchor().constraintEqualToAnchor(leftAnchor()));
    }
    topHeight->carriedBy(input_->topAnchor().constraintEqualToAnchor(topAnchor(), config_.inputTop));
    rules.push_back(topHeight->constraint());
    rules.push_back(input_->heightAnchor().constraintEqualToConstant(config_.inputHeight));
    rules.push_back(baseLine_->topAnchor().constraintEqualToAnchor(input_->bottomAnchor()));
    rules.push_back(baseLine_->leftAnchor().constraintEqualToAnchor(leftAnchor()));
    rules.push_back(baseLine_->rightAnchor().constraintEqualToAnchor(rightAnchor()));
    rules.push_back(baseLine_->heightAnchor().constraintEqualToConstant(1));
    for (const auto& label : below) rules.push_back(label->topAnchor().constraintEqualToAnchor(baseLine_->bottomAnchor(), 6));
    if (below.size() == 1) {
        rules.push_back(below[0]->leftAnchor().constraintEqualToAnchor(leftAnchor()));
        rules.push_back(below[0]->rightAnchor().constraintEqualToAnchor(rightAnchor()));
    } else if (below.size() >= 2) {
        rules.push_back(below[0]->leftAnchor().constraintEqualToAnchor(leftAnchor()));
        rules.push_back(below[1]->rightAnchor().constraintEqualToAnchor(rightAnchor()));
        rules.push_back(below[1]->leftAnchor().constraintGreaterThanOrEqualToAnchor(below[0]->rightAnchor(), 8));
    }
    NSLayoutConstraint::activateConstraints(rules);
}

void InputField::layBox() {
    addLaidOut(*this, bandView, solved_);
    addLaidOut(*bandView, input_, solved_);
    std::vector<std::shared_ptr<NSLayoutConstraint>> rules;
    layTrailing(*bandView, bandView->rightAnchor(), config_.boxRight, rules);
    if (style && style->idleColors().border) bandView->layer()->setBorderColor(style->idleColors().border());
    if (!solved_) {
        std::weak_ptr<InputField> weak = std::static_pointer_cast<InputField>(shared_from_this());
        static_cast<PlacingView&>(*bandView).place = [weak] {
            if (auto field = weak.lock()) field->placeInBox();
        };
        return;
    }
    constraints::makeConstraints(bandView,
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(shared_from_this()); });
    rules.push_back(input_->leftAnchor().constraintEqualToAnchor(bandView->leftAnchor(), config_.boxLeft));
    rules.push_back(input_->topAnchor().constraintEqualToAnchor(bandView->topAnchor()));
    rules.push_back(input_->bottomAnchor().constraintEqualToAnchor(bandView->bottomAnchor()));
    NSLayoutConstraint::activateConstraints(rules);
}

// The arithmetic of the row's constraints: the title across the top, the
// input `topHeight` down between its leading word and its trailing parts
// (each at its own width unless given one), the band behind them, the line
// under the input and the labels 6 points under the line.
void InputField::placeRow() {
    const CGRect b = bounds();
    const CGFloat width = b.size.width;
    const CGFloat top = topHeight->constant(), height = config_.inputHeight;
    const CGFloat middle = top + height / 2;
    if (titleLabel) titleLabel->setFrame({0, 0, width, 20});
    if (bandView) bandView->setFrame({0, top, width, height});
    CGFloat left = 0;
    if (const auto& leading = config_.leading) {
        const CGSize own = ownSize(*leading);
        leading->setFrame({0, middle - own.height / 2, own.width, own.height});
        left = own.width + 8;
    }
    placeAlong(left, width - left, top, height);
    const CGFloat line = top + height;
    baseLine_->setFrame({0, line, width, 1});
    const CGFloat under = line + 1 + 6;
    const auto& below = config_.below;
    if (below.size() == 1) {
        below[0]->setFrame({0, under, width, ownHeightAt(*below[0], width)});
    } else if (below.size() >= 2) {
        // The first keeps its width; the second, right-aligned, gives way.
        const CGFloat first = ownSize(*below[0]).width;
        const CGFloat second = std::min(ownSize(*below[1]).width, width - first - 8);
        below[0]->setFrame({0, under, first, ownHeightAt(*below[0], first)});
        below[1]->setFrame({width - second, under, second, ownHeightAt(*below[1], second)});
    }
}

CGSize InputField::intrinsicContentSize() const {
    if (solved_ || config_.layout != InputFieldConfig::Layout::box) return platform::UIView::intrinsicContentSize();
    return boxOwn_;
}

void InputField::placeInBox() {
    // What the box's content asks for: the field's own size follows it.
    const CGSize input = input_->intrinsicContentSize();
    CGSize own{config_.boxLeft + (hasMetric(input.width) ? input.width : 0) + config_.boxRight,
               hasMetric(input.height) ? input.height : platform::UIViewNoIntrinsicMetric};
    for (const auto& part : config_.trailing) own.width += part.gap + (part.width > 0 ? part.width : ownSize(*part.view).width);
    if (own != boxOwn_) {
        boxOwn_ = own;
        invalidateIntrinsicContentSize();
    }
    const CGRect b = bandView->bounds();
    placeAlong(config_.boxLeft, b.size.width - config_.boxLeft - config_.boxRight, 0, b.size.height);
}

void InputField::placeAlong(CGFloat left, CGFloat room, CGFloat top, CGFloat height) {
    const auto widths = shareRow(*input_, config_.trailing, room);
    input_->setFrame({left, top, widths[0], height});
    const CGFloat middle = top + height / 2;
    CGFloat x = left + widths[0];
    for (std::size_t i = 0; i < config_.trailing.size(); ++i) {
        const auto& part = config_.trailing[i];
        const CGFloat h = part.height > 0 ? part.height : ownSize(*part.view).height;
        x += part.gap;
        part.view->setFrame({x, middle - h / 2, widths[i + 1], h});
        x += widths[i + 1];
    }
}

void InputField::layoutSubviews() {
    platform::UIView::layoutSubviews();
    if (solved_) return;
    if (config_.layout == InputFieldConfig::Layout::row) {
        placeRow();
    } else if (config_.layout == InputFieldConfig::Layout::box) {
        bandView->setFrame(bounds());
    }
}

void InputField::onCreate() {
    using Layout = InputFieldConfig::Layout;
    switch (config_.layout) {
        case Layout::row: layRow(); break;
        case Layout::box: layBox(); break;
        case Layout::own: placeParts(); break;
    }
    if (bandView && config_.band) bandView->setBackgroundColor(config_.band);
    if (config_.keyboard) input_->setKeyboardType(*config_.keyboard);
    if (config_.secure) input_->setSecureTextEntry(true);
    auto self = std::static_pointer_cast<InputField>(shared_from_this());
    using Highlight = InputFieldConfig::Highlight;
    switch (config_.highlight) {
        case Highlight::line: style->bind(input_, baseLine_, config_.layout == Layout::box); break;
        case Highlight::border: style->bind(input_, baseLine_, true); break;
        case Highlight::fieldBorder: style->bind(input_, self, true); break;
        case Highlight::none: break;
    }
    input_->setDelegate(self);
    // Typed text in the page's text colour: the platform's black is lost on the night's page.
    if (config_.themedText) input_->setTextColor(ThemeLabel::colorLite());
    presenter()->configWithTextField(input_);
}

void InputField::setPlaceholderText(const std::string& text, platform::CGFloat fontSize) {
    placeholder_ = text;
    placeholderPoints_ = placeholderShown_ = fontSize;
    stylePlaceholder(*input_, text, false, PlaceholderShade::asGiven, fontSize);
}

void InputField::fitPlaceholder(platform::CGFloat room) {
    if (placeholder_.empty()) return;
    platform::CGFloat points = placeholderPoints_;
    while (room > 0 && points > 10 && drawnPlaceholderWidth(placeholder_, points) > room) points -= 1;
    if (points == placeholderShown_) return;
    placeholderShown_ = points;
    stylePlaceholder(*input_, placeholder_, false, PlaceholderShade::asGiven, points);
}

void InputField::reportBeginEditing(platform::UITextField* input) {
    if (input) {
        const std::string placeholder = input->placeholder();
        // At the size it shows: a field that shrank its placeholder to fit keeps it so.
        if (!placeholder.empty())
            stylePlaceholder(*input, placeholder, false, config_.placeholderShade,
                             input == input_.get() ? placeholderShown_ : 14);
    }
    tellBeginEditing();
}

void InputField::setTitleText(const std::string& text) {
    if (titleLabel) titleLabel->setText(text);
}

}  // namespace Keelbase
