/*
 * Lays out and runs the table cell of a fiat deposit form: a coin row, five bank account lines, an
 * amount field and a voucher picker. The constructor creates the subviews, and the build methods
 * then stack them from top to bottom, each hanging its first view on the last one of the step
 * before. bindModel and bindBankInfo fill in the data later, and the model copy kept by bindModel
 * decides what a tap on the voucher does. Choices for the owner leave through the click blocks,
 * while copying, notes and the photo browser are handled here.
 */
#include "tradehall/fiat/EXBtoCrechargeTC.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/kit/fields/EXTextField.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/fiat/EXFiatViews.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

void showFiatNote(const std::string& message) {
    auto alert = EXNormalAlert::create();
    alert->configAlert(std::nullopt, message, LanguageTools::getString("alert_common_iknow"), 2);
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
}

std::shared_ptr<platform::UIButton> doubtButton() {
    auto button = platform::UIButton::create();
    button->setImage(Keelbase::UIImageTheme::themeImageNamed("assets_doubt"), platform::UIControlStateNormal);
    return button;
}

}  // namespace

// Wired here and not in a constructor, because a weak pointer to the view can only be taken once
// make_shared has returned.
std::shared_ptr<EXBtoCrechargeAccountDetailView> EXBtoCrechargeAccountDetailView::create() {
    auto v = std::make_shared<EXBtoCrechargeAccountDetailView>();
    v->setBackgroundColor(Keelbase::ThemeView::bg());
    v->leftLabel = fiatLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    v->rightLabel = fiatLabel(Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorLite());
    v->rightLabel->setTextAlignment(platform::NSTextAlignment::right);
    v->copyBtn = platform::UIButton::create();
    v->copyBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("trade_compared"), platform::UIControlStateNormal);
    v->instructionsBtn = doubtButton();
    // Off by default; buildAccountLines turns it on for the one line that has a note.
    v->instructionsBtn->setHidden(true);
    for (const auto& sub : std::initializer_list<platform::UIViewPtr>{v->leftLabel, v->instructionsBtn, v->rightLabel,
                                                                      v->copyBtn})
        v->addSubview(sub);
    constraints::makeConstraints(v->leftLabel, [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.centerY().equalToSuperview();
        make.height().equalTo(14);
    });
    constraints::makeConstraints(v->instructionsBtn, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(v->leftLabel).right()).offset(5);
        make.centerY().equalToSuperview();
        make.width().height().equalTo(12);
    });
    constraints::makeConstraints(v->copyBtn, [](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalToSuperview();
        make.width().equalTo(9);
        make.height().equalTo(10);
    });
    // Hidden buttons still take part in the layout, so the text keeps the same bounds on every
    // line: it starts 22 points after the caption (5 + 12 + 5) and ends 29 points before the right
    // edge (15 + 9 + 5).
    constraints::makeConstraints(v->rightLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(v->instructionsBtn).right()).offset(5);
        make.right().equalTo(constraints::of(v->copyBtn).left()).offset(-5);
        make.centerY().equalToSuperview();
        make.height().equalTo(16);
    });
    // Weak because the view owns both buttons, and a strong pointer in their handlers would form a
    // cycle.
    std::weak_ptr<EXBtoCrechargeAccountDetailView> weak = v;
    v->copyBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickCopyBtn();
        },
        platform::UIControlEventTouchUpInside);
    v->instructionsBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickInstructionBtn();
        },
        platform::UIControlEventTouchUpInside);
    return v;
}

void EXBtoCrechargeAccountDetailView::clickCopyBtn() {
    const auto text = rightLabel->text();
    // Before bindBankInfo has run, or when the bank left the field empty, the tap keeps the
    // clipboard as it is and claims no success.
    if (text.empty()) return;
    platform::UIPasteboard::general().setString(text);
    NetworkUI::shared().showSuccess(LanguageTools::getString("common_tip_copySuccess"));
}

// The text is read at the tap, so instructionsStr may be set at any time after creation.
void EXBtoCrechargeAccountDetailView::clickInstructionBtn() {
    showFiatNote(instructionsStr);
}

EXBtoCrechargeTC::EXBtoCrechargeTC(const std::string& identifier)
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, identifier),
      nameLabel(fiatLabel(Keelbase::ThemeFont::BodyBold(), Keelbase::ThemeLabel::colorLite())),
      chooseCoinLabel(fiatLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium())),
      imgV(platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("transaction_enter"))),
      backView(platform::UIView::create()),
      onelineV(fiatLine()),
      titleLabel(fiatLabel(Keelbase::ThemeFont::HeadRegular(), Keelbase::ThemeLabel::colorLite())),
      depositBankV(EXBtoCrechargeAccountDetailView::create()),
      depositBranchBankV(EXBtoCrechargeAccountDetailView::create()),
      bankNumV(EXBtoCrechargeAccountDetailView::create()),
      receiverV(EXBtoCrechargeAccountDetailView::create()),
      remarkV(EXBtoCrechargeAccountDetailView::create()),
      twolineV(fiatLine()),
      rechargeTextField(EXTextField::create()),
      promptLabel(fiatLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeState::warning())),
      transferLabel(fiatLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium())),
      instructionsBtn(doubtButton()),
      chooseImgBtn(platform::UIButton::create()),
      voucherImage(platform::UIImageView::create()),
      checkMarkView(platform::UIButton::create()) {
    setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
    contentView()->setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    // The order of these four calls is fixed by the constraints: onelineV hangs on backView,
    // rechargeTextField on twolineV and transferLabel on promptLabel. Swapping two calls would
    // constrain a view to one that isn't in the cell yet.
    buildCoinRow();
    buildAccountLines();
    buildAmount();
    buildVoucher();
    // The handlers here capture this directly, so these controls must not deliver taps once the
    // cell is gone. The blocks are looked up at each tap and may be set or replaced after
    // construction.
    onFiatTap(backView, [this] {
        if (clickBtoCCellBlock) clickBtoCCellBlock();
    });
    chooseImgBtn->addTarget([this](platform::UIControl&, const platform::UIEvent*) { clickChooseImgBtn(); },
                            platform::UIControlEventTouchUpInside);
    instructionsBtn->addTarget([this](platform::UIControl&, const platform::UIEvent*) { clickInstructionsBtn(); },
                               platform::UIControlEventTouchUpInside);
    checkMarkView->addTarget(
        [this](platform::UIControl&, const platform::UIEvent*) {
            if (clickCheckBlock) clickCheckBlock();
        },
        platform::UIControlEventTouchUpInside);
}

void EXBtoCrechargeTC::buildCoinRow() {
    auto content = contentView();
    backView->setBackgroundColor(Keelbase::ThemeView::bg());
    chooseCoinLabel->setText(LanguageTools::getString("charge_action_selectCoin"));
    chooseCoinLabel->setTextAlignment(platform::NSTextAlignment::right);
    for (const auto& sub : std::initializer_list<platform::UIViewPtr>{nameLabel, chooseCoinLabel, imgV})
        backView->addSubview(sub);
    content->addSubview(backView);
    constraints::makeConstraints(backView, [](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.height().equalTo(44);
    });
    // The name spans 15 to 31 in the 44-point row, so its centre lies at 23. The arrow and the
    // prompt align to that and not to the row's own middle at 22.
    constraints::makeConstraints(nameLabel, [](ConstraintMaker& make) {
        make.left().top().equalToSuperview().offset(15);
        make.height().equalTo(16);
    });
    constraints::makeConstraints(imgV, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalTo(nameLabel);
        make.width().height().equalTo(8.5);
    });
    // Stretches from the name to the arrow, and with its right alignment the prompt sits next to
    // the arrow whatever the length of the name.
    constraints::makeConstraints(chooseCoinLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(nameLabel).right()).offset(10);
        make.right().equalTo(constraints::of(imgV).left()).offset(-1);
        make.centerY().equalTo(nameLabel);
        make.height().equalTo(17);
    });
}

void EXBtoCrechargeTC::buildAccountLines() {
    auto content = contentView();
    content->addSubview(onelineV);
    constraints::makeConstraints(onelineV, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(backView).bottom());
        make.left().right().equalToSuperview();
        make.height().equalTo(0.5);
    });
    content->addSubview(titleLabel);
    constraints::makeConstraints(titleLabel, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(onelineV).bottom()).offset(15);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.height().equalTo(16);
    });
    const std::pair<std::shared_ptr<EXBtoCrechargeAccountDetailView>, const char*> lines[] = {
        {depositBankV, "b2c_text_bank"},
        {depositBranchBankV, "otc_text_bankBranchName"},
        {bankNumV, "b2c_text_bankNo"},
        {receiverV, "otc_text_payee"},
        {remarkV, "b2c_text_transferRemark"}};
    // Each line hangs on the one before, starting from the title. The first gap is 15 points and
    // the others 13, so the five lines of 16 points take 132 in all (5 × 16 + 4 × 13). A line
    // added to the table above moves everything below it down.
    std::shared_ptr<platform::UIView> above = titleLabel;
    platform::CGFloat gap = 15;
    for (const auto& [line, caption] : lines) {
        line->leftLabel->setText(LanguageTools::getString(caption));
        content->addSubview(line);
        // above and gap are captured by reference and change right after this call, so the closure
        // has to run before makeConstraints returns.
        constraints::makeConstraints(line, [&](ConstraintMaker& make) {
            make.top().equalTo(constraints::of(above).bottom()).offset(gap);
            make.left().right().equalToSuperview();
            make.height().equalTo(16);
        });
        above = line;
        gap = 13;
    }
    // The bank's name is no value to paste into a transfer.
    depositBankV->copyBtn->setHidden(true);
    // The button and its text are set together, since a tap shows whatever instructionsStr holds.
    remarkV->instructionsBtn->setHidden(false);
    remarkV->instructionsStr = LanguageTools::getString("b2c_text_transferNote");
    content->addSubview(twolineV);
    // Hangs on remarkV by name, not on the loop's last line, so a line added after the remark
    // needs this anchor changed too.
    constraints::makeConstraints(twolineV, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(remarkV).bottom()).offset(14);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview();
        make.height().equalTo(0.5);
    });
}

void EXBtoCrechargeTC::buildAmount() {
    auto content = contentView();
    rechargeTextField->setEnableTitleModel(true);
    rechargeTextField->setTitleText(LanguageTools::getString("b2c_text_rechargeAmount"));
    rechargeTextField->setPlaceholderText(LanguageTools::getString("b2c_text_inputRechargeAmount"), 14);
    // The keypad limits what is offered for typing, not what can be pasted, so code that reads the
    // field can't assume a valid number.
    rechargeTextField->input()->setKeyboardType(platform::UIKeyboardType::decimalPad);
    rechargeTextField->maxLenth = kMaxAmountLength;
    rechargeTextField->forceInputLenth = true;
    content->addSubview(rechargeTextField);
    constraints::makeConstraints(rechargeTextField, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(twolineV).bottom()).offset(15);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.height().equalTo(50);
    });
    // Has a place but no text yet, because the minimum and the currency only arrive with
    // bindModel.
    content->addSubview(promptLabel);
    constraints::makeConstraints(promptLabel, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(rechargeTextField).bottom()).offset(10);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.height().equalTo(16);
    });
}

void EXBtoCrechargeTC::buildVoucher() {
    auto content = contentView();
    transferLabel->setText(LanguageTools::getString("b2c_Transfer_Vouchers"));
    content->addSubview(transferLabel);
    content->addSubview(instructionsBtn);
    constraints::makeConstraints(transferLabel, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(promptLabel).bottom()).offset(20);
        make.left().equalToSuperview().offset(15);
        make.height().equalTo(14);
    });
    constraints::makeConstraints(instructionsBtn, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(transferLabel).right()).offset(5);
        make.centerY().equalTo(transferLabel);
        make.width().height().equalTo(12);
    });
    chooseImgBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("assets_addingpaymentmethod"),
                           platform::UIControlStateNormal);
    content->addSubview(chooseImgBtn);
    // This is the lowest view. Adding up the fixed heights and gaps from the top, it spans 377 to
    // 457 points. Nothing ties it to the bottom of the content view, so the row height has to come
    // from the table and leave at least that much room.
    constraints::makeConstraints(chooseImgBtn, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(transferLabel).bottom()).offset(15);
        make.left().equalToSuperview().offset(15);
        make.width().height().equalTo(80);
    });
    // Taps on the picture must reach chooseImgBtn below it, which opens the voucher once there is
    // one.
    voucherImage->setUserInteractionEnabled(false);
    voucherImage->setHidden(true);
    chooseImgBtn->addSubview(voucherImage);
    constraints::makeConstraints(voucherImage, [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    checkMarkView->setImage(Keelbase::UIImageTheme::themeImageNamed("fiat_delete"), platform::UIControlStateNormal);
    // Added after chooseImgBtn and as its sibling, so it lies on top and its 30-point corner takes
    // the tap that would otherwise reach the 80-point button.
    content->addSubview(checkMarkView);
    constraints::makeConstraints(checkMarkView, [&](ConstraintMaker& make) {
        make.top().right().equalTo(chooseImgBtn);
        make.width().height().equalTo(30);
    });
}

// Writes every part that depends on the model at each call, so a reused cell keeps nothing visible
// from its former one. model.amount isn't put into the text field, so binding again leaves the
// typed amount alone.
void EXBtoCrechargeTC::bindModel(const EXBtoCrechargeModel& model) {
    // A copy: a later change to the caller's model has no effect on the cell, or on voucher taps,
    // until bindModel runs again.
    entity = model;
    nameLabel->setText(model.coinSymbol);
    titleLabel->setText(model.coinSymbol + LanguageTools::getString("b2c_text_rechargeAccount"));
    // With depositMin 10 and coinSymbol EUR the text ends in "10 EUR"; the minimum is shown as the
    // string it came as.
    promptLabel->setText(LanguageTools::getString("b2c_text_singleNoLessthan") + model.depositMin + " " +
                         model.coinSymbol);
    // The mark and the picture appear together, and only while there is a voucher address.
    checkMarkView->setHidden(model.imgUrl.empty());
    voucherImage->setHidden(model.imgUrl.empty());
    // Without an address nothing is loaded; a former picture may remain in the view, but the line
    // above has hidden it.
    if (!model.imgUrl.empty()) loadFiatVoucher(*voucherImage, model.imgUrl);
}

void EXBtoCrechargeTC::bindBankInfo(const EXCompanyBankInfoModel& bank) {
    // The transfer carries the account's details exactly as the bank registered them.
    for (const auto* row : {&depositBankV, &depositBranchBankV, &bankNumV, &receiverV, &remarkV})
        (*row)->rightLabel->setWrittenAsIs(true);
    // An empty model, as fromDictionary gives when no record can be made, blanks all five lines,
    // and clickCopyBtn then ignores taps on them.
    depositBankV->rightLabel->setText(bank.bankName);
    depositBranchBankV->rightLabel->setText(bank.bankSub);
    // The line shows and copies bankNo; the model's cardNo isn't used here.
    bankNumV->rightLabel->setText(bank.bankNo);
    receiverV->rightLabel->setText(bank.name);
    remarkV->rightLabel->setText(bank.remark);
}

void EXBtoCrechargeTC::clickChooseImgBtn() {
    // One button has two roles: without a voucher it asks the owner to pick one, with a voucher it
    // opens the picture. Picking again therefore needs a bindModel with an empty imgUrl first.
    if (entity.imgUrl.empty()) {
        if (clickImgVBtnBlock) clickImgVBtnBlock();
        return;
    }
    // An address that fiatVoucherAddressAllowed refuses is not opened, and the tap then has no
    // visible effect.
    if (fiatVoucherAddressAllowed(entity.imgUrl)) Keelbase::KeelbaseAlert::showPhotoBrowser({entity.imgUrl});
}

// Belongs to the button beside the voucher caption; the remark line's button shows its own note
// from instructionsStr.
void EXBtoCrechargeTC::clickInstructionsBtn() {
    showFiatNote(LanguageTools::getString("b2c_text_transferPrompt"));
}

}  // namespace Tradehall
