#include "swap/ui/EXSNewBorderField.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIFont.hpp"

namespace Swap {

using namespace platform;
using constraints::ConstraintMaker;
using constraints::of;

void EXSNewBorderField::setSubView() {
    leftLabel->setFont(UIFont::systemFontOfSize(14));
    leftLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    leftView->addSubview(leftLabel);
    constraints::makeConstraints(leftLabel, [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    placeLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    placeLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    placeLabel->setTextAlignment(NSTextAlignment::center);

    addSubview(bgView);
    bgView->addSubview(input);
    bgView->addSubview(unitLabel);
    Keelbase::extUseAutoLayout(*input);
    Keelbase::extUseAutoLayout(*unitLabel);
    constraints::makeConstraints(bgView, [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    constraints::makeConstraints(input, [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(10);
        make.top().equalToSuperview().offset(8);
        make.bottom().equalToSuperview().offset(-8);
    });
    constraints::makeConstraints(unitLabel, [this](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-10);
        make.left().equalTo(of(input).right()).offset(10);
        make.centerY().equalToSuperview();
    });

    setBackgroundColor(Keelbase::ThemeView::card1());
    bgView->setBackgroundColor(Keelbase::ThemeView::card2());
    bgView->layer()->setBorderColor(Keelbase::ThemeView::bgIcon());
    bgView->layer()->setBorderWidth(1);
    style->bindHighlight(input, bgView, true);
    auto self = std::static_pointer_cast<EXSNewBorderField>(shared_from_this());
    presenter = std::make_shared<EXSTextFieldPresenter>(
        std::weak_ptr<EXSTextFieldProtocol>(std::static_pointer_cast<EXSTextFieldProtocol>(self)));
    presenter->configWithTextField(input);
    input->setLeftView(leftView);
    input->setDelegate(asDelegate());
}

void EXSNewBorderField::textValueChanged(const std::string& value) {
    if (placeHoderCenter) placeLabel->setHidden(!value.empty());
    if (textfieldValueChangeBlock) textfieldValueChangeBlock(value);
}

void EXSNewBorderField::inputDidBeginEditing() {
    if (!input->placeholder().empty()) exsStylePlaceholder(*input, false);
    if (textfieldDidBeginBlock) textfieldDidBeginBlock();
}

void EXSNewBorderField::inputDidEndEditing() {
    if (textfieldDidEndBlock) textfieldDidEndBlock();
}

}  // namespace Swap
