/*
 * Builds a bottom sheet with two exclusive price options, a line of text that explains the chosen
 * one, and confirm and cancel buttons. The constructor fills the labels, then build adds and
 * places the parts, selects the stored option and wires the taps. A tap on an option changes only
 * the buttons and the text. The choice leaves the sheet in sure, which reads it back from the
 * button's selected state and passes it to EXSPriceTypeVm::save, so positionModel has to be set
 * before the user confirms.
 */
#include "swap/orderentry/EXSPriceTypeAlertView.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/orderentry/EXSPriceTypeVm.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXCheckButton.hpp"
#include "swap/ui/EXSUIKitExtensions.hpp"

namespace Swap {

using constraints::ConstraintMaker;
using constraints::of;

namespace {

// A sheet button's tap, reaching the sheet only while it lives.
template <typename Body>
void onTap(platform::UIButton& button, const std::shared_ptr<EXSPriceTypeAlertView>& sheet, Body body) {
    // The sheet owns the button and the button keeps this handler, so a shared pointer here would
    // form a cycle that keeps both alive.
    std::weak_ptr<EXSPriceTypeAlertView> weak = sheet;
    button.addTarget(
        [weak, body](platform::UIControl& sender, const platform::UIEvent*) {
            if (auto self = weak.lock()) body(*self, sender);
        },
        platform::UIControlEventTouchUpInside);
}

}  // namespace

// build calls shared_from_this, which works only once a shared pointer owns the sheet, so it can't
// move into the constructor. A sheet made without create has its label texts but no subviews,
// layout or taps.
std::shared_ptr<EXSPriceTypeAlertView> EXSPriceTypeAlertView::create(const platform::CGRect& frame) {
    auto sheet = std::make_shared<EXSPriceTypeAlertView>(frame);
    sheet->build();
    return sheet;
}

EXSPriceTypeAlertView::EXSPriceTypeAlertView(const platform::CGRect& frame) : platform::UIView(frame) {
    titleLabel->setText(EXLanguageTools::getString("cl_roi_1"));
    titleLabel->setFont(Keelbase::ThemeFont::HeadBold());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    // Read from the same stored setting that build uses to select an option, so the text and the
    // selected button agree when the sheet opens.
    contentLabel->setText(EXSPriceTypeVm::explanation(EXSPriceTypeVm::latestStored()));
    contentLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    contentLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    // Zero lines means no limit: the explanation wraps to as many lines as it needs.
    contentLabel->setNumberOfLines(0);
}

// This accessor and the three after it create their button on first use. build calls all four
// while adding subviews, which is why its later steps can use the members directly.
const std::shared_ptr<platform::UIButton>& EXSPriceTypeAlertView::cancelButton() {
    if (!cancelButton_) {
        cancelButton_ = exs_sheetCancelButton();
    }
    return cancelButton_;
}

const std::shared_ptr<EXCheckButton>& EXSPriceTypeAlertView::newPriceButton() {
    if (!newPriceButton_) {
        newPriceButton_ = EXCheckButton::create();
        newPriceButton_->setTitle(EXLanguageTools::getString("cl_roi_2"), platform::UIControlStateNormal);
    }
    return newPriceButton_;
}

const std::shared_ptr<EXCheckButton>& EXSPriceTypeAlertView::tagPriceButton() {
    if (!tagPriceButton_) {
        tagPriceButton_ = EXCheckButton::create();
        tagPriceButton_->setTitle(EXLanguageTools::getString("cl_roi_3"), platform::UIControlStateNormal);
    }
    return tagPriceButton_;
}

const std::shared_ptr<platform::UIButton>& EXSPriceTypeAlertView::sureButton() {
    if (!sureButton_) {
        sureButton_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        sureButton_->setTitle(EXLanguageTools::getString("cp_calculator_text16"), platform::UIControlStateNormal);
    }
    return sureButton_;
}

void EXSPriceTypeAlertView::build() {
    setBackgroundColor(Keelbase::ThemeView::alertBg());
    Keelbase::roundCorners(*this, platform::UIRectCornerTopLeft | platform::UIRectCornerTopRight, 10);
    for (const auto& part : std::initializer_list<std::shared_ptr<platform::UIView>>{
             titleLabel, cancelButton(), newPriceButton(), tagPriceButton(), contentLabel, sureButton()})
        addSubview(part);
    // The selection is complementary, so exactly one option is on from the start.
    const bool latest = EXSPriceTypeVm::latestStored();
    newPriceButton_->setSelected(latest);
    tagPriceButton_->setSelected(!latest);

    of(titleLabel).makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.top().equalToSuperview().offset(19);
        make.height().equalTo(20);
    });
    of(cancelButton_).makeConstraints([this](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-16);
        make.top().height().equalTo(titleLabel);
    });
    of(newPriceButton_).makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(of(titleLabel).bottom()).offset(28);
        make.left().equalToSuperview().offset(16);
        make.height().equalTo(36);
    });
    // Equal widths with both outer edges pinned split the row in half: on a sheet 375 wide, each
    // option gets (375 - 16 - 16 - 10) / 2 = 166.5.
    of(tagPriceButton_).makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(of(titleLabel).bottom()).offset(28);
        make.right().equalToSuperview().offset(-16);
        make.left().equalTo(of(newPriceButton_).right()).offset(10);
        make.width().equalTo(newPriceButton_);
        make.height().equalTo(36);
    });
    of(contentLabel).makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(of(tagPriceButton_).bottom()).offset(32);
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
    });
    // The bottom pin closes the vertical chain, so the content can set the sheet's height: 19 + 20
    // + 28 + 36 + 32 = 135 above the explanation and 12 + 44 + 44 = 100 below it, or 235 plus the
    // text's height.
    of(sureButton_).makeConstraints([this](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.top().equalTo(of(contentLabel).bottom()).offset(12);
        make.right().equalToSuperview().offset(-16);
        make.height().equalTo(44);
        make.bottom().equalToSuperview().offset(-44);
    });
    // The same fill is given for each of these states, so a press doesn't change the button's
    // face.
    for (unsigned state :
         {platform::UIControlStateNormal, platform::UIControlStateHighlighted, platform::UIControlStateSelected})
        Keelbase::setBackgroundColor(*sureButton_, Keelbase::ThemeView::highlight(), state);
    // The theme's text on the brand face: the platform's white reads at 1.8:1 there.
    sureButton_->setTitleColor(Keelbase::UIColorEx().bText4(), platform::UIControlStateNormal);
    sureButton_->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
    sureButton_->layer()->setCornerRadius(4);
    sureButton_->setClipsToBounds(true);

    auto self = std::static_pointer_cast<EXSPriceTypeAlertView>(shared_from_this());
    onTap(*cancelButton_, self, [](EXSPriceTypeAlertView& sheet, platform::UIControl&) { sheet.clickCancelButton(); });
    for (const auto& option : {newPriceButton_, tagPriceButton_})
        onTap(*option, self, [](EXSPriceTypeAlertView& sheet, platform::UIControl& sender) {
            // The cast holds because this handler is attached only to the two option buttons, both
            // created as EXCheckButton.
            sheet.updatePriceType(static_cast<EXCheckButton&>(sender));
        });
    onTap(*sureButton_, self, [](EXSPriceTypeAlertView& sheet, platform::UIControl&) { sheet.sure(); });
}

// Clears both options before selecting the tapped one, so a tap on the option that is already on
// leaves it on. The explanation is picked by the button's identity: a button other than the latest
// price one counts as the mark price. Nothing is saved here.
void EXSPriceTypeAlertView::updatePriceType(EXCheckButton& btn) {
    newPriceButton()->setSelected(false);
    tagPriceButton()->setSelected(false);
    btn.setSelected(true);
    contentLabel->setText(EXSPriceTypeVm::explanation(&btn == newPriceButton_.get()));
}

void EXSPriceTypeAlertView::clickCancelButton() {
    EXAlert::dismiss();
}

// Without a position there is no contract to save for, so the tap does nothing and the sheet stays
// open.
void EXSPriceTypeAlertView::sure() {
    if (!positionModel) return;
    // The contract and the choice are copied out before the dismissal, so the save takes nothing
    // from the sheet afterwards. No done callback is passed, so the sheet doesn't report a refused
    // save.
    const auto contractId = positionModel->instrument_id;
    const bool latest = newPriceButton()->isSelected();
    EXAlert::dismiss();
    EXSPriceTypeVm::save(contractId, latest);
}

}  // namespace Swap
