#include "swap/ui/EXSBorderFieldParts.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIFont.hpp"

namespace Swap {

const std::optional<rx::Observable<bool>>& EXSBorderFieldParts::tfVaild() const {
    static const std::optional<rx::Observable<bool>> none;
    return presenter ? presenter->vailded() : none;
}

void EXSBorderFieldParts::styleLabels() {
    leftLabel->setFont(platform::UIFont::systemFontOfSize(14));
    leftLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    leftView->addSubview(leftLabel);
    constraints::makeConstraints(leftLabel,
                                 [](constraints::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    placeLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    placeLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    placeLabel->setTextAlignment(platform::NSTextAlignment::center);
}

void EXSBorderFieldParts::bindInput(platform::UIView& field, const std::shared_ptr<EXSBorderFieldParts>& self) {
    field.setBackgroundColor(Keelbase::ThemeView::card1());
    bgView->setBackgroundColor(Keelbase::ThemeView::card2());
    bgView->layer()->setBorderColor(Keelbase::ThemeView::bgIcon());
    bgView->layer()->setBorderWidth(1);
    style->bindHighlight(input, bgView, true);
    presenter = std::make_shared<EXSTextFieldPresenter>(
        std::weak_ptr<EXSTextFieldProtocol>(std::static_pointer_cast<EXSTextFieldProtocol>(self)));
    presenter->configWithTextField(input);
    input->setLeftView(leftView);
}

void EXSBorderFieldParts::textValueChanged(const std::string& value) {
    if (placeHoderCenter) placeLabel->setHidden(!value.empty());
    auto& rules = fieldInput();
    if (rules.textfieldValueChangeBlock) rules.textfieldValueChangeBlock(value);
}

void EXSBorderFieldParts::inputDidBeginEditing() {
    fieldInput().fieldEditingBegan(*input);
}

void EXSBorderFieldParts::inputDidEndEditing() {
    fieldInput().fieldEditingEnded();
}

}  // namespace Swap
