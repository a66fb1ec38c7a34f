#include "keelbase/ui/fields/InputField.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/fields/FieldConfigurable.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/CALayer.hpp"

namespace Keelbase {

using platform::NSLayoutConstraint;

namespace {

void addLaidOut(platform::UIView& parent, const std::shared_ptr<platform::UIView>& view) {
    if (!view) return;
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    parent.addSubview(view);
}

// How wide a placeholder draws at a size, in the face placeholders take.
platform::CGFloat drawnPlaceholderWidth(const std::string& text, platform::CGFloat points) {
    platform::NSTextAttributes drawn;
    drawn.font = UIFontEx::fontWith(points, platform::UIFontWeight::regular);
    return platform::sizeWithAttributes(text, drawn).width;
}

}  // namespace

InputField::InputField(InputFieldConfig config, std::shared_ptr<FieldStyle> style, const platform::CGRect& frame)
    : platform::UIView(frame),
      style(std::move(style)),
      input_(platform::UITextField::create()),
      baseLine_(platform::UIView::create()),
      config_(std::move(config)) {
    using Layout = InputFieldConfig::Layout;
    if (config_.title && config_.layout != Layout::box) titleLabel = std::make_shared<platform::UILabel>();
    if (config_.layout == Layout::box || (config_.layout == Layout::row && config_.band))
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
    auto beforeRight = input_->rightAnchor();
    for (const auto& part : config_.trailing) {
        addLaidOut(holder, part.view);
        out.push_back(part.view->leftAnchor().constraintEqualToAnchor(beforeRight, part.gap));
        out.push_back(part.view->centerYAnchor().constraintEqualToAnchor(input_->centerYAnchor()));
        if (part.width > 0) out.push_back(part.view->widthAnchor().constraintEqualToConstant(part.width));
        if (part.height > 0) out.push_back(part.view->heightAnchor().constraintEqualToConstant(part.height));
        beforeRight = part.view->rightAnchor();
    }
    out.push_back(beforeRight.constraintEqualToAnchor(end, -inset));
}

void InputField::layRow() {
    addLaidOut(*this, titleLabel);
    addLaidOut(*this, bandView);
    addLaidOut(*this, config_.leading);
    addLaidOut(*this, input_);
    std::vector<std::shared_ptr<NSLayoutConstraint>> rules;
    layTrailing(*this, rightAnchor(), 0, rules);
    addLaidOut(*this, baseLine_);
    for (const auto& label : config_.below) addLaidOut(*this, label);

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
    topHeight = input_->topAnchor().constraintEqualToAnchor(topAnchor(), config_.inputTop);
    rules.push_back(topHeight);
    rules.push_back(input_->heightAnchor().constraintEqualToConstant(config_.inputHeight));
    rules.push_back(baseLine_->topAnchor().constraintEqualToAnchor(input_->bottomAnchor()));
    rules.push_back(baseLine_->leftAnchor().constraintEqualToAnchor(leftAnchor()));
    rules.push_back(baseLine_->rightAnchor().constraintEqualToAnchor(rightAnchor()));
    rules.push_back(baseLine_->heightAnchor().constraintEqualToConstant(1));
    const auto& below = config_.below;
    for (const auto& label : below) rules.push_back(label->topAnchor().constraintEqualToAnchor(baseLine_->bottomAnchor(), 6));
    if (below.size() == 1) {
        rules.push_back(below[0]->leftAnchor().constraintEqualToAnchor(leftAnchor()));
        rules.push_back(below[0]->rightAnchor().constraintEqualToAnchor(rightAnchor()));
    } else if (below.size() >= 2) {
        rules.push_back(below[0]->leftAnchor().constraintEqualToAnchor(leftAnchor()));
        rules.push_back(below[1]->rightAnchor().constraintEqualToAnchor(rightAnchor()));
        rules.push_back(below[1]->leftAnchor().constraintGreaterThanOrEqualToAnchor(below[0]->rightAnchor(), 8));
        Keelbase::holdTitleBesideValue(*below[0], *below[1]);
    }
    NSLayoutConstraint::activateConstraints(rules);
}

void InputField::layBox() {
    addLaidOut(*this, bandView);
    addLaidOut(*bandView, input_);
    std::vector<std::shared_ptr<NSLayoutConstraint>> rules;
    layTrailing(*bandView, bandView->rightAnchor(), config_.boxRight, rules);
    constraints::makeConstraints(bandView,
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(shared_from_this()); });
    rules.push_back(input_->leftAnchor().constraintEqualToAnchor(bandView->leftAnchor(), config_.boxLeft));
    rules.push_back(input_->topAnchor().constraintEqualToAnchor(bandView->topAnchor()));
    rules.push_back(input_->bottomAnchor().constraintEqualToAnchor(bandView->bottomAnchor()));
    NSLayoutConstraint::activateConstraints(rules);
    if (style && style->idleColors().border) bandView->layer()->setBorderColor(style->idleColors().border());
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
