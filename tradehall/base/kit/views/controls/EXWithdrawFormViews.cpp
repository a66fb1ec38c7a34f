/*
 * Builds the rows of a withdrawal form: amount, fee, address, tag, remark, trust switch, coin
 * choice and a footer with the confirm button. The constructors make the child controls, and a
 * second step run by the create functions adds them, sets their texts and ties them with
 * constraints. The rows hold no withdrawal logic: the owner reads and writes the public children,
 * and the address and coin rows pass taps on through callbacks the owner sets. The single-field
 * rows share one layout helper that gives them a height of 90.
 */
#include "tradehall/base/kit/views/controls/EXWithdrawFormViews.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/base/kit/fields/EXTextFieldStyle.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;
using Keelbase::localized;

std::shared_ptr<platform::UILabel> formLabel(const platform::UIFontPtr& font,
                                             const std::shared_ptr<platform::UIColor>& color) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    label->setTextColor(color);
    return label;
}

// Pins the child to the four edges of the parent, so a fixed height on the child also sets the
// height of the parent. A height of 0 or less adds no height constraint and leaves the size to the
// content or to the owner.
void fill(const std::shared_ptr<platform::UIView>& parent, const std::shared_ptr<platform::UIView>& child,
          platform::CGFloat height) {
    parent->addSubview(child);
    constraints::makeConstraints(child, [&](ConstraintMaker& make) {
        make.edges().equalToSuperview();
        if (height > 0) make.height().equalTo(height);
    });
}

// Takes localisation keys, not display text. Both are looked up once, when the field is made, so a
// field that already exists keeps its wording if the language changes later.
std::shared_ptr<EXTextField> titledField(const std::string& titleKey, const std::string& placeholderKey) {
    auto field = EXTextField::create();
    field->setEnableTitleModel(true);
    field->setTitleText(localized(titleKey));
    field->configPlaceHolder(localized(placeholderKey));
    return field;
}

}  // namespace

std::shared_ptr<EXCoinWithdrawAmountView> EXCoinWithdrawAmountView::create() {
    auto view = std::make_shared<EXCoinWithdrawAmountView>();
    // Layout is a separate step because setup calls shared_from_this, which works only once a
    // shared pointer owns the object, so not in the constructor. A view made with make_shared
    // alone has its children but no subviews or constraints. The other rows here follow the same
    // pattern.
    view->setup();
    return view;
}

EXCoinWithdrawAmountView::EXCoinWithdrawAmountView() : amountInputView(EXWithDrawAmountField::create()) {}

void EXCoinWithdrawAmountView::setup() {
    // The placeholder and labels set below are starting texts; setLimits replaces the placeholder
    // once the real limits are known.
    fill(shared_from_this(), amountInputView, 90);
    amountInputView->titleLabel->setText(localized("charge_text_volume"));
    amountInputView->configPlaceHolder(localized("common_text_limitMin"));
    amountInputView->amountLabel->setText(localized("withdraw_text_available") + ":");
    amountInputView->rightSendAllLabel->setText(localized("common_action_sendall"));
}

// The values are shown as the strings passed in, without parsing, rounding or a check for empty
// input, so the caller formats them first. A minimum of "10" gives the localised minimum text
// followed by " 10". The call can be repeated, for example after a change of coin, and each call
// overwrites the earlier values.
void EXCoinWithdrawAmountView::setLimits(const std::string& minimum, const std::string& available,
                                         const std::string& coin) {
    // Keeps the bare balance, without the label text that is put in front of it on screen.
    allBalance = available;
    amountInputView->symbol = coin;
    amountInputView->leftSymbolLabel->setText(coin);
    amountInputView->configPlaceHolder(localized("withdraw_text_minimumVolume") + " " + minimum);
    amountInputView->setAmountText(available, localized("withdraw_text_available") + ": ", false);
}

std::shared_ptr<EXCoinWithdrawFeeView> EXCoinWithdrawFeeView::create() {
    auto view = std::make_shared<EXCoinWithdrawFeeView>();
    view->setup();
    return view;
}

EXCoinWithdrawFeeView::EXCoinWithdrawFeeView() : feeInputView(titledField("withdraw_text_fee", "withdraw_text_fee")) {}

void EXCoinWithdrawFeeView::setup() {
    // Brings up the keypad with digits and a decimal separator if the input takes focus.
    feeInputView->input()->setKeyboardType(platform::UIKeyboardType::decimalPad);
    fill(shared_from_this(), feeInputView, 90);
}

std::shared_ptr<EXWithDrawAddressField> EXWithDrawAddressField::create() {
    auto field = std::make_shared<EXWithDrawAddressField>();
    // This field is built by onCreate, where the rows run setup. The constructor is defaulted, so
    // both buttons and the separator are null until onCreate has run.
    field->onCreate();
    return field;
}

void EXWithDrawAddressField::onCreate() {
    // The base step comes first, since the code below relies on members of the base class: the
    // input the buttons are centred on and the constraint for its right margin.
    EXTextField::onCreate();
    scanBtn = platform::UIButton::create();
    addressBtn = platform::UIButton::create();
    seperatorLine = platform::UIView::create();
    scanBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("assets_scanit"), platform::UIControlStateNormal);
    addressBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("assets_withdrawaladdress"),
                         platform::UIControlStateNormal);
    addressBtn->setTitle(std::string(), platform::UIControlStateNormal);
    seperatorLine->setBackgroundColor(Keelbase::ThemeView::seperator());
    // The three views join the field before any constraint is made, because constraints between
    // siblings need a common ancestor in the view tree.
    for (const auto& view : std::initializer_list<platform::UIViewPtr>{scanBtn, seperatorLine, addressBtn})
        addSubview(view);
    // Keeps typed text clear of the buttons. Counted from the right edge they take 28 + 6 + 1 + 6
    // + 28 = 69 points, so 70 leaves one point over. Change this constant together with the sizes
    // and gaps below.
    inputRightMargin->setConstant(70);
    // The row is laid out from right to left: the address button sits on the edge, the separator
    // hangs on the button and the scan button on the separator. Moving or resizing the address
    // button therefore shifts the other two. They are centred on the input, not on the whole
    // field, which also carries a title.
    constraints::makeConstraints(addressBtn, [&](ConstraintMaker& make) {
        make.right().equalToSuperview();
        make.centerY().equalTo(constraints::of(input()).centerY());
        make.width().height().equalTo(28);
    });
    constraints::makeConstraints(seperatorLine, [&](ConstraintMaker& make) {
        // Negative offsets move to the left, here leaving a gap of 6 before the address button.
        make.right().equalTo(constraints::of(addressBtn).left()).offset(-6);
        make.centerY().equalTo(constraints::of(input()).centerY());
        make.width().equalTo(1);
        make.height().equalTo(14);
    });
    constraints::makeConstraints(scanBtn, [&](ConstraintMaker& make) {
        make.right().equalTo(constraints::of(seperatorLine).left()).offset(-6);
        make.centerY().equalTo(constraints::of(input()).centerY());
        make.width().height().equalTo(28);
    });
}

std::shared_ptr<EXCoinWithdrawFooter> EXCoinWithdrawFooter::create() {
    auto view = std::make_shared<EXCoinWithdrawFooter>();
    view->setup();
    return view;
}

EXCoinWithdrawFooter::EXCoinWithdrawFooter()
    : footerTitle(formLabel(Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorMedium())),
      amountLabel(formLabel(Keelbase::ThemeFont::BodyMedium(), Keelbase::ThemeLabel::colorLite())),
      confirmBtn(EXButton::create()) {}

// The amount label gets no text here; the owner fills it in. The confirm button has no target yet
// either, so the owner adds the action.
void EXCoinWithdrawFooter::setup() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    footerTitle->setText(localized("withdraw_text_moneyWithoutFee"));
    confirmBtn->setTitle(localized("common_text_btnConfirm"), platform::UIControlStateNormal);
    // Filled with the brand colour, a view's colour, and titled in the
    // theme's text colour for it.
    confirmBtn->setColor(Keelbase::ThemeView::highlight());
    confirmBtn->setTitleColor(Keelbase::themeColor("bText4"), platform::UIControlStateNormal);
    for (const auto& view : std::initializer_list<platform::UIViewPtr>{footerTitle, amountLabel, confirmBtn})
        addSubview(view);
    constraints::makeConstraints(footerTitle, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.top().equalToSuperview().offset(10);
    });
    constraints::makeConstraints(amountLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(footerTitle).right()).offset(8);
        make.centerY().equalTo(constraints::of(footerTitle).centerY());
    });
    // The button spans from 38 to 38 + 44 = 82 points below the top. Nothing ties it to the bottom
    // edge, so the footer does not get its height from its content and the owner has to set one of
    // at least 82.
    constraints::makeConstraints(confirmBtn, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.top().equalToSuperview().offset(38);
        make.height().equalTo(44);
    });
}

std::shared_ptr<EXCoinWithDrawEmptyAddress> EXCoinWithDrawEmptyAddress::create() {
    auto view = std::make_shared<EXCoinWithDrawEmptyAddress>();
    view->setup();
    return view;
}

EXCoinWithDrawEmptyAddress::EXCoinWithDrawEmptyAddress() : withdrawAddress(EXWithDrawAddressField::create()) {}

// Completes the address field with title and placeholder, then forwards its two buttons to the
// callbacks of this row.
void EXCoinWithDrawEmptyAddress::setup() {
    withdrawAddress->setEnableTitleModel(true);
    withdrawAddress->setTitleText(localized("withdraw_text_address"));
    withdrawAddress->configPlaceHolder(localized("withdraw_tip_addressEmpty"));
    fill(shared_from_this(), withdrawAddress, 90);
    // The handlers capture a plain this. This view owns the field and the field owns the buttons,
    // so a shared pointer in a handler would close a cycle and keep them all alive. The callback
    // is looked up at the time of the tap, so the owner may set or replace it after create; while
    // it is unset, a tap does nothing.
    withdrawAddress->scanBtn->addTarget(
        [this](platform::UIControl&, const platform::UIEvent*) {
            if (onQRScanCallback) onQRScanCallback();
        },
        platform::UIControlEventTouchUpInside);
    withdrawAddress->addressBtn->addTarget(
        [this](platform::UIControl&, const platform::UIEvent*) {
            if (onAddressBookCallback) onAddressBookCallback();
        },
        platform::UIControlEventTouchUpInside);
}

void EXCoinWithDrawEmptyAddress::setAddress(const std::string& text) {
    withdrawAddress->configText(text);
}

std::shared_ptr<EXCoinWithDrawEmptyTagView> EXCoinWithDrawEmptyTagView::create() {
    auto view = std::make_shared<EXCoinWithDrawEmptyTagView>();
    view->setup();
    return view;
}

EXCoinWithDrawEmptyTagView::EXCoinWithDrawEmptyTagView()
    : tagView(titledField("charge_text_tagAddress", "withdraw_tip_tagEmpty")) {}

void EXCoinWithDrawEmptyTagView::setup() {
    fill(shared_from_this(), tagView, 90);
}

std::shared_ptr<EXCoinWithDrawEmptyRemark> EXCoinWithDrawEmptyRemark::create() {
    auto view = std::make_shared<EXCoinWithDrawEmptyRemark>();
    view->setup();
    return view;
}

EXCoinWithDrawEmptyRemark::EXCoinWithDrawEmptyRemark()
    : remarkField(titledField("withdraw_text_remark", "withdraw_tip_pleaseInputRemark")) {}

void EXCoinWithDrawEmptyRemark::setup() {
    fill(shared_from_this(), remarkField, 90);
}

std::shared_ptr<EXCoinWithdrawTrustView> EXCoinWithdrawTrustView::create() {
    auto view = std::make_shared<EXCoinWithdrawTrustView>();
    view->setup();
    return view;
}

EXCoinWithdrawTrustView::EXCoinWithdrawTrustView()
    : titleLabel(formLabel(Keelbase::ThemeFont::BodyMedium(), Keelbase::ThemeLabel::colorLite())),
      trustSwitch(EXSwitch::create()),
      contentLabel(formLabel(Keelbase::ThemeFont::SecondaryMedium(), Keelbase::ThemeLabel::colorMedium())) {}

// The height of this view follows from its content: title height, a gap of 8 and the height of the
// description. With a title of 20 and a description of 34 that makes 62.
void EXCoinWithdrawTrustView::setup() {
    titleLabel->setText(localized("withdraw_action_trustAddress"));
    contentLabel->setText(localized("withdraw_tip_trustDesc"));
    // Zero means no limit on the number of lines, so a long translation wraps instead of being cut
    // off.
    contentLabel->setNumberOfLines(0);
    for (const auto& view : std::initializer_list<platform::UIViewPtr>{titleLabel, trustSwitch, contentLabel})
        addSubview(view);
    constraints::makeConstraints(titleLabel, [&](ConstraintMaker& make) { make.left().top().equalToSuperview(); });
    constraints::makeConstraints(trustSwitch, [&](ConstraintMaker& make) {
        make.right().equalToSuperview();
        make.centerY().equalTo(constraints::of(titleLabel).centerY());
        make.width().equalTo(40);
        make.height().equalTo(24);
    });
    // Left and right fix the width at which the text wraps, and the bottom constraint passes the
    // resulting height on to the view. Without the bottom one the owner would have to supply a
    // height.
    constraints::makeConstraints(contentLabel, [&](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.top().equalTo(constraints::of(titleLabel).bottom()).offset(8);
        make.bottom().equalToSuperview();
    });
}

std::shared_ptr<RADovuVelectorView> RADovuVelectorView::create() {
    auto view = std::make_shared<RADovuVelectorView>();
    view->setup();
    return view;
}

RADovuVelectorView::RADovuVelectorView()
    : coinName(formLabel(Keelbase::ThemeFont::BodyMedium(), Keelbase::ThemeLabel::colorLite())),
      selectDescLabel(formLabel(Keelbase::ThemeFont::SecondaryMedium(), Keelbase::ThemeLabel::colorMedium())),
      tapBtn(platform::UIButton::create()),
      arrowicon(platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("transaction_enter"))) {}

// The coin name stays blank until the owner sets it. No constraint reaches the bottom edge from
// the labels, so the height of the row comes from the owner.
void RADovuVelectorView::setup() {
    selectDescLabel->setText(localized("charge_action_selectCoin"));
    // The button is added last and so lies on top of the labels and the arrow. Stretched over the
    // whole row further down, it takes a tap at any point of it.
    for (const auto& view : std::initializer_list<platform::UIViewPtr>{coinName, selectDescLabel, arrowicon, tapBtn})
        addSubview(view);
    constraints::makeConstraints(selectDescLabel, [&](ConstraintMaker& make) { make.left().top().equalToSuperview(); });
    constraints::makeConstraints(coinName, [&](ConstraintMaker& make) {
        make.left().equalToSuperview();
        make.top().equalTo(constraints::of(selectDescLabel).bottom()).offset(10);
    });
    constraints::makeConstraints(arrowicon, [&](ConstraintMaker& make) {
        make.right().equalToSuperview();
        make.centerY().equalTo(constraints::of(coinName).centerY());
        make.width().height().equalTo(16);
    });
    constraints::makeConstraints(tapBtn, [&](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    tapBtn->addTarget(
        [this](platform::UIControl&, const platform::UIEvent*) {
            // Checked at each tap, so the callback can be set after create, and a row without one
            // ignores taps.
            if (tapCallback) tapCallback();
        },
        platform::UIControlEventTouchUpInside);
}

}  // namespace Tradehall
