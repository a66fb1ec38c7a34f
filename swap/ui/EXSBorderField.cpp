#include "swap/ui/EXSBorderField.hpp"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "keelbase/ui/base/NibBundle.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "keelbase/ui/fields/InputField.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/ui/EXSTextFieldStyle.hpp"

namespace Swap {

using platform::CGFloat;
using platform::CGRect;
using platform::CGSize;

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
        if (field.placedDirectly()) return root;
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

EXSBorderField::EXSBorderField(const platform::CGRect& frame)
    : EXSBaseField(frame), direct_(!Keelbase::InputField::solvedPlacementAsked()) {
    if (!direct_) return;
    auto box = std::make_shared<Keelbase::PlacingView>();
    bgView = box;
}

std::shared_ptr<EXSBorderField> EXSBorderField::create(const platform::CGRect& frame) {
    registerBorderFieldFile();
    return EXSNibBaseView::create<EXSBorderField>(frame);
}

void EXSBorderField::onCreate() {
    if (direct_) {
        // The file's content pinned to the field becomes a view it places by its frame.
        if (auto content = bgView->superview()) {
            removeConstraints(std::vector<platform::NSLayoutConstraintPtr>(constraints()));
            content->setTranslatesAutoresizingMaskIntoConstraints(true);
        }
        std::weak_ptr<EXSBorderField> weak = std::static_pointer_cast<EXSBorderField>(shared_from_this());
        static_cast<Keelbase::PlacingView&>(*bgView).place = [weak] {
            if (auto field = weak.lock()) field->placeInBox();
        };
    }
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
        if (direct_)
            setNeedsLayout();
        else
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

CGSize EXSBorderField::intrinsicContentSize() const {
    return direct_ ? own_ : EXSBaseField::intrinsicContentSize();
}

// The arithmetic of the file's constraints: the content fills the field, the
// box fills the content (below the title when it sits on top, a point in
// when the input is alone), the cover lies over the box.
void EXSBorderField::layoutSubviews() {
    EXSBaseField::layoutSubviews();
    if (direct_) {
        const CGRect b = bounds();
        if (auto content = bgView->superview(); content && content.get() != this) content->setFrame(b);
        const CGFloat top = titleTop_ ? 22 : 0;
        const CGRect box = onlyInput_ ? CGRect{1, 1, b.size.width - 2, b.size.height - 2}
                                      : CGRect{0, top, b.size.width, b.size.height - top};
        bgView->setFrame(box);
        if (titleTop_) {
            const CGSize own = leftLabel->intrinsicContentSize();
            leftLabel->setFrame({0, 0, own.width > 0 ? own.width : 0, 14});
        }
        if (marketPriceLabel_) marketPriceLabel_->setFrame(box);
    }
    // Placed in a form, the box may show what lies under it: shaded for that once known.
    if (placeholderSize_ > 0 && Keelbase::rgbaString(*Keelbase::surfaceUnder(*bgView)).value_or("") != placeholderSurface_)
        shadePlaceholder();
}

void EXSBorderField::setTitleTop(bool on) {
    titleTop_ = on;
    if (!on) return;
    input->setLeftView(nullptr);
    addSubview(leftLabel);
    if (direct_) {
        // Out of the input's left view, where its edges were held to that view's.
        leftLabel->removeConstraints(std::vector<platform::NSLayoutConstraintPtr>(leftLabel->constraints()));
        leftLabel->setTranslatesAutoresizingMaskIntoConstraints(true);
        setNeedsLayout();
    } else {
        of(leftLabel).remakeConstraints([this](ConstraintMaker& make) {
            make.top().left().equalTo(shared_from_this());
            make.height().equalTo(14);
        });
    }
    if (auto top = bgTopConstraint.lock()) top->setConstant(22);
    bgView->setBackgroundColor(Keelbase::ThemeView::card1());
    shadePlaceholder();
}

void EXSBorderField::setOnlyInput(bool on) {
    onlyInput_ = on;
    if (!on) return;
    input->setLeftView(nullptr);
    unitLabel->setHidden(true);
    if (direct_) {
        setNeedsLayout();
        bgView->setNeedsLayout();
        return;
    }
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

void EXSBorderField::placeInBox() {
    const CGSize inputOwn = input->intrinsicContentSize(), unitOwn = unitLabel->intrinsicContentSize();
    const auto metric = [](CGFloat v) { return v != platform::UIViewNoIntrinsicMetric && v >= 0 ? v : 0; };
    // What the content asks for, the field's own size when nothing else gives one.
    const CGSize own{10 + metric(inputOwn.width) + 10 + metric(unitOwn.width) + 10,
                     (titleTop_ && !onlyInput_ ? 22 : 0) + (onlyInput_ ? 2 : 0) + 8 + metric(inputOwn.height) + 8};
    if (own != own_) {
        own_ = own;
        invalidateIntrinsicContentSize();
    }
    const CGRect b = bgView->bounds();
    const CGFloat height = b.size.height - 16;
    const CGFloat unitHeight = metric(unitOwn.height);
    if (onlyInput_) {
        // Centred and as wide as the box allows; the hidden unit keeps its old
        // hold, which leaves it no room after the input.
        input->setFrame({10, 8, b.size.width - 20, height});
        unitLabel->setFrame({b.size.width, b.size.height / 2 - unitHeight / 2, -10, unitHeight});
        return;
    }
    // The unit keeps its own width while there is room, the input takes the
    // rest; short of room the unit gives way first.
    const CGFloat room = b.size.width - 30;
    CGFloat unit = metric(unitOwn.width);
    const CGFloat shortBy = metric(inputOwn.width) + unit - room;
    if (shortBy > 0) unit -= std::min(unit, shortBy);
    input->setFrame({10, 8, room - unit, height});
    unitLabel->setFrame({10 + room - unit + 10, b.size.height / 2 - unitHeight / 2, unit, unitHeight});
}

void EXSBorderField::setCustomBgColor(platform::UIColorPtr color) {
    customBgColor_ = std::move(color);
    setBackgroundColor(customBgColor_);
    bgView->setBackgroundColor(Keelbase::ThemeView::card2());
    shadePlaceholder();
}

}  // namespace Swap
