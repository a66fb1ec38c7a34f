/*
 * Runs a sheet that takes one typed volume and a direction, increase or decrease, for a margin
 * change. The title bar switches the direction through showIncrease() and showDecrease(), which
 * both end in setDirection(), while each edit of the field updates changeVolume and the confirm
 * button. Confirming passes the text and the direction to onPositionCallback and closes the sheet;
 * cancelling only closes it. The volume stays a string throughout and is neither parsed nor
 * range-checked here.
 */
#include "tradehall/base/kit/sheets/EXContractPositionSheet.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/graphics/UIImage.hpp"
#include "tradehall/base/kit/sheets/SheetUI.hpp"

namespace Tradehall {

using namespace platform;

// Construction takes two steps because onCreate() needs shared_from_this(), which requires a
// shared_ptr that already owns the sheet.
std::shared_ptr<EXContractPositionSheet> EXContractPositionSheet::create() {
    auto sheet = std::make_shared<EXContractPositionSheet>();
    sheet->onCreate();
    return sheet;
}

// The height of 334 is fixed, and layoutSubviews() places the buttons from the same number, so the
// two have to change together.
EXContractPositionSheet::EXContractPositionSheet() : UIView(CGRect{0, 0, EXAppUIDefines::screenWidth(), 334}) {}

void EXContractPositionSheet::onCreate() {
    auto& ui = SheetUI::shared();
    setBackgroundColor(Keelbase::ThemeView::bg());
    cancelBtn = UIButton::buttonWithType(UIButtonType::custom);
    confirmBtn = EXButton::create();
    input = EXTextField::create({15, 0, 345, 63});
    selectionTitleBar = EXSelectionTitleBar::create({0, 0, bounds().size.width, 44});
    auto label = [] {
        auto l = UILabel::create();
        l->setFont(Keelbase::ThemeFont::BodyRegular());
        return l;
    };
    positionNumberTitle = label();
    assignedPositionTitle = label();
    avaliablePositionTitle = label();
    positonNumberValue = label();
    assignedPositionValue = label();
    avaliablePositionValue = label();
    // The list mixes several view types, so the vector's element type is spelled out to convert
    // them all to UIView pointers.
    for (auto view : std::vector<std::shared_ptr<UIView>>{
             selectionTitleBar, positionNumberTitle, positonNumberValue, assignedPositionTitle, assignedPositionValue,
             avaliablePositionTitle, avaliablePositionValue, input, cancelBtn, confirmBtn}) {
        addSubview(view);
    }

    input->setEnableTitleModel(true);
    input->input()->setKeyboardType(UIKeyboardType::decimalPad);
    cancelBtn->setTitle(ui.localized("common_text_btnCancel"), UIControlStateNormal);
    cancelBtn->setTitleColor(Keelbase::ThemeLabel::colorMedium(), UIControlStateNormal);
    confirmBtn->setTitle(ui.localized("common_text_btnConfirm"), UIControlStateNormal);
    confirmBtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    confirmBtn->setColor(Keelbase::ThemeView::highlight());

    // The child controls hold the closures below, so these capture the sheet weakly to avoid an
    // ownership cycle.
    std::weak_ptr<EXContractPositionSheet> weak = std::static_pointer_cast<EXContractPositionSheet>(shared_from_this());
    selectionTitleBar->setTitles(
        {ui.localized("contract_action_increaseMargin"), ui.localized("contract_action_decreaseMargin")},
        {Keelbase::ThemeLabel::colorHighlight(), Keelbase::ThemeLabel::colorHighlight()});
    // Index 0 is the first title, increase, and 1 the second, decrease, so the order in
    // setTitles() must match. Other indexes are ignored.
    selectionTitleBar->titleBarCallback = [weak](int index) {
        auto self = weak.lock();
        if (!self) return;
        if (index == 0) self->showIncrease();
        if (index == 1) self->showDecrease();
    };
    // Sets the starting direction and captions to match the first title; it needs input to exist
    // already.
    showIncrease();
    confirmBtn->addTarget(
        [weak](UIControl&, const UIEvent*) {
            if (auto self = weak.lock()) self->confirmBtnAction();
        },
        UIControlEventTouchUpInside);
    cancelBtn->addTarget(
        [weak](UIControl&, const UIEvent*) {
            if (auto self = weak.lock()) self->cancelBtnAction();
        },
        UIControlEventTouchUpInside);
    // Nothing has been typed yet, so confirming would report an empty volume. The block below
    // enables the button for any non-empty text and disables it again when the field is cleared.
    confirmBtn->setEnabled(false);
    input->textfieldValueChangeBlock = [weak](const std::string& text) {
        auto self = weak.lock();
        if (!self) return;
        self->confirmBtn->setEnabled(!text.empty());
        self->changeVolume = text;
    };
}

// The rows start at 54, 84 and 114, which leaves y at 144, so the field spans 150 to 213. The
// buttons start at 334 - 74 = 260 and end at 304, 30 above the bottom edge. At a width of 375 each
// button is 165 wide, at 15 and 195.
void EXContractPositionSheet::layoutSubviews() {
    UIView::layoutSubviews();
    auto w = bounds().size.width;
    selectionTitleBar->setFrame({0, 0, w, 44});
    CGFloat y = 54;
    std::pair<std::shared_ptr<UILabel>, std::shared_ptr<UILabel>> rows[] = {
        {positionNumberTitle, positonNumberValue},
        {assignedPositionTitle, assignedPositionValue},
        {avaliablePositionTitle, avaliablePositionValue}};
    for (auto& [title, value] : rows) {
        title->setFrame({15, y, w / 2 - 15, 24});
        value->setFrame({w / 2, y, w / 2 - 15, 24});
        y += 30;
    }
    input->setFrame({15, y + 6, w - 30, 63});
    auto buttonW = (w - 45) / 2;
    cancelBtn->setFrame({15, 334 - 74, buttonW, 44});
    confirmBtn->setFrame({30 + buttonW, 334 - 74, buttonW, 44});
    Keelbase::roundCorners(*this, UIRectCornerTopLeft | UIRectCornerTopRight, 10);
}

// Changes only the flag and the field's captions, so a volume already typed is kept when the user
// switches direction. The same text serves as title and placeholder.
void EXContractPositionSheet::setDirection(bool increase, const std::string& key) {
    isIncreaseMargin = increase;
    auto text = SheetUI::shared().localized(key);
    input->setTitleText(text);
    input->setPlaceholderText(text, 14);
}

void EXContractPositionSheet::showIncrease() {
    setDirection(true, "contract_text_increaseMarginVolume");
}

void EXContractPositionSheet::showDecrease() {
    setDirection(false, "contract_text_decreaseMarginVolume");
}

// The callback is optional and runs before the sheet is dismissed; without one, confirming just
// closes the sheet.
void EXContractPositionSheet::confirmBtnAction() {
    if (onPositionCallback) onPositionCallback(changeVolume, isIncreaseMargin);
    SheetUI::shared().dismiss();
}

void EXContractPositionSheet::cancelBtnAction() {
    SheetUI::shared().dismiss();
}

}  // namespace Tradehall
