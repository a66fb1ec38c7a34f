#include "swap/ui/EXSBorderField.hpp"

#include <initializer_list>
#include <vector>

#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "keelbase/ui/base/NibBundle.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/ui/EXSTextFieldStyle.hpp"

namespace Swap {

namespace {

using constraints::ConstraintMaker;
using constraints::of;

// The box's input: inset from the box, the unit label keeping the right end.
void layOutInputWithUnit(const std::shared_ptr<platform::UITextField>& input,
                         const std::shared_ptr<platform::UILabel>& unitLabel) {
    of(input).remakeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(10);
        make.top().equalToSuperview().offset(8);
        make.bottom().equalToSuperview().offset(-8);
    });
    of(unitLabel).remakeConstraints([&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-10);
        make.left().equalTo(of(input).right()).offset(10);
        make.centerY().equalToSuperview();
    });
}

// The interface file: the box pinned to the field (its top adjustable), the
// input on its left and the unit label at its right end.
void registerBorderFieldFile() {
    // Each run's framework bundle learns the file on first use.
    auto& bundle = EXSNibBaseView::frameworkBundle();
    if (bundle.hasNib("EXSBorderField")) return;
    bundle.registerNib("EXSBorderField", [](platform::UIView& owner) {
        auto& field = static_cast<EXSBorderField&>(owner);
        auto root = platform::UIView::create();
        root->addSubview(field.bgView);
        field.bgView->addSubview(field.input);
        field.bgView->addSubview(field.unitLabel);
        field.bgView->layer()->setCornerRadius(4);
        field.input->setFont(Keelbase::ThemeFont::BodyRegular());
        field.input->setKeyboardType(platform::UIKeyboardType::decimalPad);
        field.unitLabel->setFont(Keelbase::ThemeFont::BodyRegular());
        const auto top = of(field.bgView).makeConstraints([&](ConstraintMaker& make) { make.top().equalTo(root); });
        if (!top.empty() && !top.front()->layoutConstraints().empty())
            field.bgTopConstraint = top.front()->layoutConstraints().front();
        of(field.bgView).makeConstraints([&](ConstraintMaker& make) { make.left().right().bottom().equalTo(root); });
        layOutInputWithUnit(field.input, field.unitLabel);
        return root;
    });
}

}  // namespace

void EXSBorderField::showMarketPrice(const std::string& title, bool shown) {
    const auto& cover = marketPriceLabel();
    cover->setText("   " + title);
    cover->setHidden(!shown);
    for (const auto& beneath : std::initializer_list<std::shared_ptr<platform::UIView>>{input, unitLabel})
        beneath->setAlpha(shown ? 0 : 1);
    setUserInteractionEnabled(!shown);
}

std::shared_ptr<EXSBorderField> EXSBorderField::create(const platform::CGRect& frame) {
    registerBorderFieldFile();
    return EXSNibBaseView::create<EXSBorderField>(frame);
}

void EXSBorderField::onCreate() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    styleLabels();
    bindInput(*this, std::static_pointer_cast<EXSBorderField>(shared_from_this()));
    input->setDelegate(asDelegate());
}

const std::shared_ptr<platform::UILabel>& EXSBorderField::marketPriceLabel() {
    if (!marketPriceLabel_) {
        marketPriceLabel_ = platform::UILabel::create();
        marketPriceLabel_->setBackgroundColor(Keelbase::ThemeBtn::disable());
        marketPriceLabel_->setText("   " + EXLanguageTools::getString("cp_overview_text36"));
        // It says what price the order takes: in the strong text, not a grey.
        marketPriceLabel_->setTextColor(Keelbase::ThemeLabel::colorLite());
        marketPriceLabel_->setFont(Keelbase::ThemeFont::BodyRegular());
        marketPriceLabel_->setTextAlignment(platform::NSTextAlignment::left);
        marketPriceLabel_->layer()->setCornerRadius(4);
        marketPriceLabel_->setClipsToBounds(true);
        marketPriceLabel_->layer()->setBorderWidth(0.5);
        marketPriceLabel_->layer()->setBorderColor(Keelbase::ThemeView::card2());
        marketPriceLabel_->setHidden(true);
        // Made when first asked for: most boxes never show it.
        addSubview(marketPriceLabel_);
        of(marketPriceLabel_).makeConstraints([this](ConstraintMaker& make) { make.edges().equalTo(bgView); });
    }
    return marketPriceLabel_;
}

void EXSBorderField::setPlaceHolder(const std::string& placeHolder, platform::CGFloat font) {
    if (input->leftViewMode() == platform::UITextFieldViewMode::always) {
        leftLabel->setText(placeHolder + "    ");
        input->setPlaceholder(EXLanguageTools::getString("cp_content_text31"));
    } else {
        input->setPlaceholder(placeHolder);
    }
    placeholderSize_ = font;
    shadePlaceholder();
}

void EXSBorderField::shadePlaceholder() {
    // The placeholder grey in the shade that reads on the field's box, which
    // forms give their own colours: again whenever the box changes its colour.
    if (placeholderSize_ <= 0 || input->placeholder().empty()) return;
    const auto font = placeholderSize_;
    const auto surface = Keelbase::surfaceUnder(*bgView);
    placeholderSurface_ = Keelbase::rgbaString(*surface).value_or("");
    input->setAttributedPlaceholder(platform::NSAttributedString::create(
        input->placeholder(),
        {.font = Keelbase::ThemeFont::getFont(font, platform::UIFontWeight::regular),
         .foregroundColor = Keelbase::readableShade(Keelbase::ThemeLabel::colorDark(), surface, font)}));
}

void EXSBorderField::layoutSubviews() {
    EXSBaseField::layoutSubviews();
    // Placed in a form, the box may show what lies under it: shaded for that once known.
    if (placeholderSize_ > 0 && Keelbase::rgbaString(*Keelbase::surfaceUnder(*bgView)).value_or("") != placeholderSurface_)
        shadePlaceholder();
}

void EXSBorderField::setTitleTop(bool on) {
    titleTop_ = on;
    if (!on) return;
    input->setLeftView(nullptr);
    addSubview(leftLabel);
    of(leftLabel).remakeConstraints([this](ConstraintMaker& make) {
        make.top().left().equalTo(shared_from_this());
        make.height().equalTo(14);
    });
    if (auto top = bgTopConstraint.lock()) top->setConstant(22);
    bgView->setBackgroundColor(Keelbase::ThemeView::card1());
    shadePlaceholder();
}

void EXSBorderField::setOnlyInput(bool on) {
    onlyInput_ = on;
    if (!on) return;
    input->setLeftView(nullptr);
    unitLabel->setHidden(true);
    of(bgView).remakeConstraints([this](ConstraintMaker& make) {
        make.top().left().equalTo(shared_from_this()).offset(1);
        make.bottom().right().equalTo(shared_from_this()).offset(-1);
    });
    bgTopConstraint.reset();
    // Centred, and as wide as the box allows, so the whole box takes a tap.
    of(input).remakeConstraints([](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.left().equalToSuperview().offset(10);
        make.top().equalToSuperview().offset(8);
        make.bottom().equalToSuperview().offset(-8);
    });
}

void EXSBorderField::setCustomBgColor(platform::UIColorPtr color) {
    customBgColor_ = std::move(color);
    setBackgroundColor(customBgColor_);
    bgView->setBackgroundColor(Keelbase::ThemeView::card2());
    shadePlaceholder();
}

}  // namespace Swap
