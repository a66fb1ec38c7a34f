/*
 * Builds the withdrawal form as one table cell of four stacked views: currency, account, amount
 * and fee with limits. Each view comes from a create function that makes the subviews, adds them,
 * lays them out and then connects taps or typing where it has them. Values go down through
 * configure, and what the user does goes up through callbacks that the owner sets. The
 * announcements view is built here too, but is not one of the four rows.
 */
#include "tradehall/fiat/EXBtoWithDrawCell.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/fields/EXOTCTradeTextField.hpp"
#include "tradehall/base/kit/fields/EXTextField.hpp"
#include "tradehall/base/kit/sheets/EXSelectionField.hpp"
#include "tradehall/fiat/EXFiatViews.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

std::string fiatText(const char* key) {
    return LanguageTools::getString(key);
}

std::shared_ptr<platform::UILabel> limitLabel() {
    return fiatLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeState::warning());
}

}  // namespace

std::shared_ptr<BtoCAnnouncementsView> BtoCAnnouncementsView::create() {
    auto v = std::make_shared<BtoCAnnouncementsView>();
    // Adding comes before the constraints, since equalToSuperview needs a superview to refer to.
    v->addSubview(v->titleLabel);
    v->addSubview(v->announcementLabel);
    constraints::makeConstraints(v->titleLabel, [](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(16);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.height().equalTo(16);
    });
    constraints::makeConstraints(v->announcementLabel, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(v->titleLabel).bottom()).offset(5);
        make.left().right().equalTo(v->titleLabel);
        // Pinning the bottom lets the text set the height of the view: 16 + 16 + 5 + 10 = 47
        // points plus the announcement.
        make.bottom().equalToSuperview().offset(-10);
    });
    return v;
}

BtoCAnnouncementsView::BtoCAnnouncementsView()
    : titleLabel(fiatLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorDark())),
      announcementLabel(fiatLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium())) {
    setBackgroundColor(Keelbase::ThemeView::bg());
    titleLabel->setText(fiatText("b2c_text_announcements"));
    // Zero means no limit on lines, so a long announcement wraps and is not cut off.
    announcementLabel->setNumberOfLines(0);
}

std::shared_ptr<EXBtoCChooseCoinView> EXBtoCChooseCoinView::create() {
    auto v = std::make_shared<EXBtoCChooseCoinView>();
    v->setBackgroundColor(Keelbase::ThemeView::bg());
    v->nameLabel = fiatLabel(Keelbase::ThemeFont::BodyBold(), Keelbase::ThemeLabel::colorLite());
    v->chooseCoinLabel = fiatLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    v->chooseCoinLabel->setText(fiatText("charge_action_selectCoin"));
    v->chooseCoinLabel->setTextAlignment(platform::NSTextAlignment::right);
    v->imgV = platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("transaction_enter"));
    v->lineV = fiatLine();
    // The type of the list is spelled out because labels, image and line are different classes and
    // need their common base pointer.
    for (const auto& sub :
         std::initializer_list<platform::UIViewPtr>{v->nameLabel, v->chooseCoinLabel, v->imgV, v->lineV})
        v->addSubview(sub);
    constraints::makeConstraints(v->nameLabel, [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.centerY().equalToSuperview();
        make.height().equalTo(16);
    });
    constraints::makeConstraints(v->imgV, [](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalToSuperview();
        make.width().height().equalTo(8.5);
    });
    // Pinned on both sides, the label takes the width left between the name and the arrow. Its
    // right edge lies 15 + 8.5 + 1 = 24.5 points from the edge of the view, and the right
    // alignment keeps the text next to the arrow.
    constraints::makeConstraints(v->chooseCoinLabel, [&](ConstraintMaker& make) {
        make.right().equalTo(constraints::of(v->imgV).left()).offset(-1);
        make.left().equalTo(constraints::of(v->nameLabel).right()).offset(10);
        make.centerY().equalToSuperview();
    });
    constraints::makeConstraints(v->lineV, [](ConstraintMaker& make) {
        make.left().right().bottom().equalToSuperview();
        make.height().equalTo(0.5);
    });
    // The tap handler is attached to the view itself, so a strong pointer inside it could keep the
    // view alive for good.
    std::weak_ptr<EXBtoCChooseCoinView> weak = v;
    onFiatTap(v, [weak] {
        // The callback is looked up at the moment of the tap, so it may be set after create, and a
        // tap before that does nothing.
        if (auto self = weak.lock(); self && self->clickBtoCCellBlock) self->clickBtoCCellBlock();
    });
    return v;
}

std::shared_ptr<EXBtoCChooseAccountView> EXBtoCChooseAccountView::create() {
    auto v = std::make_shared<EXBtoCChooseAccountView>();
    v->setBackgroundColor(Keelbase::ThemeView::bg());
    v->nameLabel = fiatLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    v->nameLabel->setText(fiatText("b2c_text_withdrawAccount"));
    v->withdrawAccountBtn = platform::UIButton::create();
    v->withdrawAccountBtn->setTitle(fiatText("b2c_text_withdrawAccountManager"), platform::UIControlStateNormal);
    v->withdrawAccountBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    v->withdrawAccountBtn->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
    v->withdrawAccountBtn->setContentHorizontalAlignment(platform::UIControlContentHorizontalAlignment::right);
    // With interaction off, touches pass through the button to the view behind it, whose tap
    // handler covers the whole row. The button is therefore a caption: tapping it runs
    // clickAccountBlock like a tap anywhere else on the row.
    v->withdrawAccountBtn->setUserInteractionEnabled(false);
    v->textFiled = EXIconSelectionField::create();
    v->textFiled->setPlaceholderText(fiatText("b2c_text_choosWithdrawAccount"), 14);
    v->textFiled->iconBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("transaction_enter"),
                                    platform::UIControlStateNormal);
    // Off for the same reason as the button; otherwise the field would take the touch and the row
    // would not react.
    v->textFiled->setUserInteractionEnabled(false);
    v->nameLabel->setUserInteractionEnabled(false);
    for (const auto& sub :
         std::initializer_list<platform::UIViewPtr>{v->nameLabel, v->withdrawAccountBtn, v->textFiled})
        v->addSubview(sub);
    constraints::makeConstraints(v->nameLabel, [](ConstraintMaker& make) {
        make.left().top().equalToSuperview().offset(15);
        make.height().equalTo(14);
    });
    constraints::makeConstraints(v->withdrawAccountBtn, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(v->nameLabel).right()).offset(10);
        make.right().equalToSuperview().offset(-15);
        // Centred on the caption, not on the view, since the field fills the space below.
        make.centerY().equalTo(v->nameLabel);
        make.height().equalTo(14);
    });
    // The field takes what the caption leaves: in the row of 68 points that the cell gives, the
    // caption ends at 15 + 14 = 29 and 39 points remain.
    constraints::makeConstraints(v->textFiled, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(v->nameLabel).bottom());
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.bottom().equalToSuperview();
    });
    std::weak_ptr<EXBtoCChooseAccountView> weak = v;
    onFiatTap(v, [weak] {
        if (auto self = weak.lock(); self && self->clickAccountBlock) self->clickAccountBlock();
    });
    return v;
}

std::shared_ptr<EXBtoCWithDrawCoinView> EXBtoCWithDrawCoinView::create() {
    auto v = std::make_shared<EXBtoCWithDrawCoinView>();
    v->setBackgroundColor(Keelbase::ThemeView::bg());
    auto field = EXOTCTradeTextField::create();
    field->setTitleText(fiatText("b2c_text_withdrawAmount"));
    field->setPlaceholderText(fiatText("b2c_text_inputWithdrawAmount"), 14);
    field->bottomRightLabel->setHidden(true);
    field->input()->setKeyboardType(platform::UIKeyboardType::decimalPad);
    field->actionBtn->setTitle(fiatText("common_action_sendall"), platform::UIControlStateNormal);
    field->maxLenth = 16;
    field->forceInputLenth = true;
    v->textFiled = field;
    v->addSubview(field);
    // The field ends at 20 + 94 = 114 points, exactly the height the cell gives this row, so the
    // two numbers have to change together.
    constraints::makeConstraints(field, [](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(20);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        // The title, the input and the available balance under it.
        make.height().equalTo(94);
    });
    // The view owns the field and the field owns these two blocks, so a strong pointer to the view
    // would close a cycle and neither would be released.
    std::weak_ptr<EXBtoCWithDrawCoinView> weak = v;
    field->textfieldValueChangeBlock = [weak](const std::string& text) {
        if (auto self = weak.lock(); self && self->withDrawCoinWriteBlock) self->withDrawCoinWriteBlock(text);
    };
    // The whole available balance goes in as it is: the limits are checked on confirm.
    field->sendAllCallback = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->textFiled->input()->setText(self->canUseBlance);
        // Text set from code does not raise the change event that typing does, so the owner is
        // told by hand; without this line the fee would still belong to the earlier amount.
        if (self->withDrawCoinWriteBlock) self->withDrawCoinWriteBlock(self->canUseBlance);
    };
    return v;
}

// Keeps the bare balance next to the label text, because the send-all action puts it into the
// input, where a caption or symbol would not read as a number.
void EXBtoCWithDrawCoinView::setAvailable(const std::string& balance, const std::string& symbol) {
    canUseBlance = balance;
    textFiled->bottomLeftLabel->setText(fiatText("withdraw_text_available") + " " + balance + " " + symbol);
}

std::shared_ptr<EXBtoCPoundageView> EXBtoCPoundageView::create() {
    auto v = std::make_shared<EXBtoCPoundageView>();
    v->setBackgroundColor(Keelbase::ThemeView::bg());
    v->poundageText = EXTextField::create();
    v->poundageText->setEnableTitleModel(true);
    v->poundageText->setTitleText(fiatText("withdraw_text_fee"));
    // The fee is calculated, not typed: the text field is used for its look and takes no touches.
    v->poundageText->setUserInteractionEnabled(false);
    // The button can be null, so it is checked before it is hidden.
    if (v->poundageText->privacyBtn) v->poundageText->privacyBtn->setHidden(true);
    v->singleMinLabel = limitLabel();
    v->singleMaxLabel = limitLabel();
    v->todayWithDrawLabel = limitLabel();
    for (const auto& sub : std::initializer_list<platform::UIViewPtr>{v->poundageText, v->singleMinLabel,
                                                                      v->singleMaxLabel, v->todayWithDrawLabel})
        v->addSubview(sub);
    constraints::makeConstraints(v->poundageText, [](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(10);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        // The title, the fee and its coin under it.
        make.height().equalTo(86);
    });
    // Each label hangs from the view above it, the first with a gap of 8 and the others with 6.
    // The fee field ends at 10 + 86 = 96, so the labels start at 104, 124 and 144 and the last
    // ends at 158, within the 170 points of the row.
    std::shared_ptr<platform::UIView> above = v->poundageText;
    platform::CGFloat gap = 8;
    for (const auto& label : {v->singleMinLabel, v->singleMaxLabel, v->todayWithDrawLabel}) {
        constraints::makeConstraints(label, [&](ConstraintMaker& make) {
            make.top().equalTo(constraints::of(above).bottom()).offset(gap);
            make.left().equalToSuperview().offset(15);
            make.right().equalToSuperview().offset(-15);
            make.height().equalTo(14);
        });
        above = label;
        gap = 6;
    }
    return v;
}

void EXBtoCPoundageView::setFee(const std::string& fee, const std::string& symbol) {
    poundageText->setExtraText(symbol);
    poundageText->input()->setText(fee);
    // Setting the text raises no event, so the change is announced by hand for those who listen to
    // the field. It has to follow setText, or they would read the earlier fee.
    poundageText->input()->sendActionsForControlEvents(platform::UIControlEventEditingChanged);
}

// Shows the same three coin fields that fiatWithdrawRefusal compares the amount with, so the
// limits on screen match the ones that refuse.
void EXBtoCPoundageView::setLimits(const B2CCoinMapItem& coin, const std::string& symbol) {
    singleMinLabel->setText(fiatText("b2c_text_singleWithdrawMin") + coin.withdrawMin + " " + symbol);
    singleMaxLabel->setText(fiatText("b2c_text_singleWithdrawMax") + coin.withdrawMax + " " + symbol);
    todayWithDrawLabel->setText(fiatText("b2c_text_todayWithdraw") + coin.canWithdrawBalance + " " + symbol);
}

EXBtoWithDrawCell::EXBtoWithDrawCell(const std::string& identifier)
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, identifier),
      chooseCoinView(EXBtoCChooseCoinView::create()),
      chooseAccountView(EXBtoCChooseAccountView::create()),
      withDrawCoinView(EXBtoCWithDrawCoinView::create()),
      poundageView(EXBtoCPoundageView::create()) {
    setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
    // Taps belong to the rows inside, so the cell itself shows no highlight.
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    std::shared_ptr<platform::UIView> above;
    // Fixed heights from top to bottom, 44 + 68 + 114 + 170 = 396 points together. The last row is
    // not tied to the bottom of the cell, so the table has to give a height of at least that much.
    const std::pair<std::shared_ptr<platform::UIView>, platform::CGFloat> rows[] = {
        {chooseCoinView, 44}, {chooseAccountView, 68}, {withDrawCoinView, 114}, {poundageView, 170}};
    for (const auto& [row, height] : rows) {
        contentView()->addSubview(row);
        // The height is captured under its own name because a structured binding cannot be
        // captured by reference directly before C++20.
        constraints::makeConstraints(row, [&, &height = height](ConstraintMaker& make) {
            // The first row has nothing above it and starts at the top of the cell; the later ones
            // follow the row before them.
            if (above)
                make.top().equalTo(constraints::of(above).bottom());
            else
                make.top().equalToSuperview();
            make.left().right().equalToSuperview();
            make.height().equalTo(height);
        });
        above = row;
    }
}

// Can be called again for each change of the form. It does not write the amount, so what the user
// is typing survives a refresh, and it leaves the callbacks alone.
void EXBtoWithDrawCell::configure(const EXBtoCwithDrawModel& form, const B2CCoinMapItem& coin) {
    chooseCoinView->nameLabel->setText(form.coinSymbol);
    chooseAccountView->textFiled->setInputText(form.account);
    withDrawCoinView->setAvailable(form.canuseAmount, form.coinSymbol);
    withDrawCoinView->textFiled->decimal = coin.showPrecision;
    // An empty fee clears the field, so the fee of an earlier account does not stay on screen.
    poundageView->setFee(form.poundage, form.coinSymbol);
    poundageView->setLimits(coin, coin.symbol);
}

}  // namespace Tradehall
