/*
 * Builds the sheet that repeats a withdrawal before it is sent. makeConfirmRecord flattens the
 * composed withdrawal into the record, create puts up the parts that do not depend on it, and
 * configureWithdraw then fills the stack with a header and one row per value. The same call
 * measures the result and fixes the sheet's height, so it must come after create, which sets the
 * width it measures against. A press on confirm goes out through confirmCallback, and cancel
 * closes through KeelbaseAlert.
 */
#include "tradehall/assets/deposits/EXConfirmOrderSheet.hpp"

#include <algorithm>
#include <cmath>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/assets/deposits/EXWalletSupport.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

namespace {
using constraints::ConstraintMaker;
using Keelbase::localized;
}  // namespace

ConfirmWithDrawModel makeConfirmRecord(const EXWithDrawConfirmModel& composed, const std::string& mainNet) {
    ConfirmWithDrawModel record;
    record.address = composed.addreeItem.address;
    record.totalAmount = composed.amount;
    record.symbol = composed.symbol;
    record.fee = composed.fee;
    // What arrives is the amount less the fee, cut to the precision the coin is shown with: an
    // amount of 10 with a fee of 1 leaves 9. An empty amount or fee counts as zero here, while
    // totalAmount and fee above keep the strings as they came.
    record.withDrawAmount = Keelbase::stringBySubtracting(
        composed.amount.empty() ? "0" : composed.amount, composed.fee.empty() ? "0" : composed.fee,
        EXAppMarketManager::shared()->coinShowPrecision(composed.symbol));
    record.mainNet = mainNet;
    record.isTrusted = composed.addreeItem.isTrust();
    record.memo = composed.addreeItem.label;
    return record;
}

std::shared_ptr<ConfirmHeaderV> ConfirmHeaderV::create() {
    auto view = std::make_shared<ConfirmHeaderV>();
    view->titleLabel = walletLabel(Keelbase::ThemeFont::BodyMedium(), Keelbase::ThemeLabel::colorMedium());
    view->descLabel = walletLabel(Keelbase::ThemeFont::H3Medium(), Keelbase::ThemeLabel::colorHighlight());
    view->addSubview(view->titleLabel);
    view->addSubview(view->descLabel);
    constraints::makeConstraints(view->titleLabel, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.top().equalToSuperview().offset(12);
    });
    // Nothing is tied to the bottom edge, so the labels do not size the header. Its height comes
    // from kHeight alone, and larger fonts or offsets have to fit within those 70 points.
    constraints::makeConstraints(view->descLabel, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.top().equalTo(constraints::of(view->titleLabel).bottom()).offset(8);
    });
    return view;
}

std::shared_ptr<ConfirmItemV> ConfirmItemV::create() {
    auto view = std::make_shared<ConfirmItemV>();
    view->setBackgroundColor(Keelbase::UIColorEx().named("fill6"));
    view->titleLabel = walletLabel(Keelbase::ThemeFont::BodyMedium(), Keelbase::ThemeLabel::colorMedium());
    view->descLabel = walletLabel(Keelbase::ThemeFont::BodyMedium(), Keelbase::ThemeLabel::colorLite());
    view->descLabel->setTextAlignment(platform::NSTextAlignment::right);
    // Zero lines means no limit, so a long address wraps in full instead of being truncated.
    view->descLabel->setNumberOfLines(0);
    view->trustedV = platform::UIView::create();
    view->trustedV->setBackgroundColor(Keelbase::ThemeView::highlight15());
    view->trustedV->layer()->setCornerRadius(2);
    view->trustedV->setClipsToBounds(true);
    auto mark = walletLabel(Keelbase::ThemeFont::MinimumRegular(), Keelbase::ThemeLabel::colorHighlight());
    mark->setText(localized("common_text_already_trust"));
    view->trustedV->addSubview(mark);
    // Hidden until a row asks for it. The mark keeps its constraints while hidden, but no other
    // view is placed by it, so an unmarked row looks the same as if it had none.
    view->trustedV->setHidden(true);
    for (const auto& v : std::initializer_list<platform::UIViewPtr>{view->titleLabel, view->descLabel, view->trustedV})
        view->addSubview(v);
    constraints::makeConstraints(mark, [&](ConstraintMaker& make) { make.edges().equalToSuperview().inset(2); });
    // The title keeps its whole width; a long value gives way and wraps.
    Keelbase::holdTitleBesideValue(*view->titleLabel, *view->descLabel);
    constraints::makeConstraints(view->titleLabel, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.top().equalToSuperview().offset(10);
        // The row is at least as tall as its title, whatever the value says
        // (an empty one included).
        make.bottom().lessThanOrEqualTo(constraints::of(view).bottom()).offset(-10);
    });
    // Tied at both top and bottom, the value sets the row's height: its lines plus 10 points above
    // and below. The 45 points kept from the title are the same 45 that configureWithdraw takes as
    // its smallest gap, so change both together.
    constraints::makeConstraints(view->descLabel, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-16);
        make.top().equalToSuperview().offset(10);
        make.bottom().equalToSuperview().offset(-10);
        make.left().greaterThanOrEqualTo(constraints::of(view->titleLabel).right()).offset(45);
    });
    // The mark hangs on the value's left edge and has no constraint to the title. The room for it
    // is reserved only by the narrower value width that configureWithdraw sets on a trusted row.
    constraints::makeConstraints(view->trustedV, [&](ConstraintMaker& make) {
        make.right().equalTo(constraints::of(view->descLabel).left()).offset(-8);
        make.centerY().equalTo(constraints::of(view->descLabel).centerY());
    });
    return view;
}

void ConfirmItemV::layoutSubviews() {
    platform::UIView::layoutSubviews();
    // Given less room than planned, the value wraps in what it got rather
    // than keep the lines of a width it does not have.
    const auto given = descLabel->bounds().size.width;
    // The width is only ever lowered, and a zero width before the first real layout is ignored.
    // The half point absorbs rounding: with 250 planned, 249.8 changes nothing, while 240 is taken
    // over. After that the two widths agree, so the next layout pass does not set it again.
    if (given > 0 && given + 0.5 < descLabel->preferredMaxLayoutWidth()) descLabel->setPreferredMaxLayoutWidth(given);
}

std::shared_ptr<EXConfirmOrderSheet> EXConfirmOrderSheet::create() {
    auto sheet = std::make_shared<EXConfirmOrderSheet>();
    // Runs after make_shared, not in a constructor, because setupViews calls shared_from_this,
    // which needs a shared_ptr that already owns the sheet.
    sheet->setupViews();
    return sheet;
}

void EXConfirmOrderSheet::setupViews() {
    const auto width = platform::UIScreen::mainScreen().bounds().size.width;
    // The width set here is the one configureWithdraw reads back for its measuring. The height
    // stays zero until that call works it out.
    setFrame({0, 0, width, 0});
    setBackgroundColor(Keelbase::UIColorEx().named("fill6"));
    confirmTitle = walletLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite());
    confirmTitle->setText(localized("confirm_withdraw"));
    cancelBtn = platform::UIButton::create();
    cancelBtn->setTitle(localized("common_text_btnCancel"), platform::UIControlStateNormal);
    cancelBtn->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
    cancelBtn->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    stacker = platform::UIStackView::create();
    stacker->setAxis(platform::UILayoutConstraintAxis::vertical);
    stacker->setBackgroundColor(Keelbase::ThemeView::bg());
    tipLabel = walletLabel(Keelbase::ThemeFont::SecondaryMedium(), Keelbase::ThemeLabel::colorMedium());
    tipLabel->setNumberOfLines(0);
    tipLabel->setText(localized("withdraw_confirm_tip"));
    confirmBtn = EXButton::create();
    confirmBtn->setColor(Keelbase::ThemeView::highlight());
    confirmBtn->setTitle(localized("common_text_btnConfirm"), platform::UIControlStateNormal);
    // The theme's text colour for the filled brand colour: white does not read on it.
    confirmBtn->setTitleColor(Keelbase::themeColor("bText4"), platform::UIControlStateNormal);
    for (const auto& v :
         std::initializer_list<platform::UIViewPtr>{confirmTitle, cancelBtn, stacker, tipLabel, confirmBtn})
        addSubview(v);
    constraints::makeConstraints(confirmTitle, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.top().equalToSuperview().offset(18);
    });
    constraints::makeConstraints(cancelBtn, [&](ConstraintMaker& make) {
        make.right().equalToSuperview();
        make.centerY().equalTo(constraints::of(confirmTitle).centerY());
        make.width().equalTo(80);
        make.height().equalTo(40);
    });
    // The stack has no bottom constraint and grows with its rows. The offsets from here down to
    // the button (56, 12, 16 and the height of 44) are added up again by hand in
    // configureWithdraw, so a change here needs the same change there.
    constraints::makeConstraints(stacker, [&](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.top().equalToSuperview().offset(56);
    });
    constraints::makeConstraints(tipLabel, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.top().equalTo(constraints::of(stacker).bottom()).offset(12);
    });
    constraints::makeConstraints(confirmBtn, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.top().equalTo(constraints::of(tipLabel).bottom()).offset(16);
        make.height().equalTo(44);
    });
    // The sheet owns the buttons and the buttons own these closures. A strong capture would close
    // that ring and keep the sheet alive after it is dismissed.
    std::weak_ptr<EXConfirmOrderSheet> weak = std::static_pointer_cast<EXConfirmOrderSheet>(shared_from_this());
    confirmBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->confirmBtnAction();
        },
        platform::UIControlEventTouchUpInside);
    cancelBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->dismiss();
        },
        platform::UIControlEventTouchUpInside);
}

void EXConfirmOrderSheet::configureWithdraw(const ConfirmWithDrawModel& model) {
    confirmModel = model;
    // A filled stack means the rows are already built; going on would append a second header and a
    // second set of rows. A later call therefore replaces confirmModel but leaves the text and
    // height on show, so another withdrawal needs a new sheet.
    if (!stacker->arrangedSubviews().empty()) return;
    const auto width = frame().size.width;
    auto header = ConfirmHeaderV::create();
    header->titleLabel->setText(localized("withdraw_text_moneyWithoutFee"));
    header->descLabel->setText(model.withDrawAmount + " " + model.symbol);
    stacker->addArrangedSubview(header);
    auto row = [&](const char* key, const std::string& value, bool trusted = false) {
        auto item = ConfirmItemV::create();
        item->titleLabel->setText(localized(key));
        item->descLabel->setText(value);
        // The value wraps in what the title leaves of the row, so the row is
        // measured as tall as its lines.
        const auto title = item->titleLabel->sizeThatFits({0, 0}).width;
        // The trusted mark stands between the two, 8 points clear of each.
        const auto mark = trusted ? item->trustedV->systemLayoutSizeFittingSize({0, 0}).width + 16 : 0;
        // An unmarked row keeps 45 points between title and value. A mark 40 points wide needs 40
        // + 16 = 56 and widens the gap, while one of 20 needs 36 and stays within the 45.
        const auto gap = std::max<platform::CGFloat>(45, mark);
        // On a width of 375, a title of 60 without a mark leaves 375 - 32 - 45 - 60 = 238 points
        // for the value. The floor of 40 keeps a very long title from pushing this to zero or
        // below.
        item->descLabel->setPreferredMaxLayoutWidth(std::max<platform::CGFloat>(40, width - 32 - gap - title));
        item->trustedV->setHidden(!trusted);
        stacker->addArrangedSubview(item);
    };
    row("withdraw_text_address", model.address);
    // An empty remark gets no row at all. This is the one row that can carry the trusted mark, so
    // without a remark no mark is shown.
    if (!model.memo.empty()) row("address_text_remark", model.memo, model.isTrusted);
    row("link_name", model.mainNet);
    row("common_text_coinsymbol", model.symbol);
    row("charge_text_volume", model.totalAmount + " " + model.symbol);
    row("withdraw_text_fee", model.fee + " " + model.symbol);
    // Title area, rows, tip, button and the bottom inset, as the constraints place them.
    tipLabel->setPreferredMaxLayoutWidth(width - 32);
    // Measured only now, when all rows are in the stack and each value has its wrapping width; any
    // earlier the sum would miss lines.
    const auto rows = stacker->intrinsicContentSize().height;
    // The 32 points are the tip's two side insets of 16. Rounding up keeps a fraction of a point
    // from clipping the last line.
    const auto tip = std::ceil(tipLabel->sizeThatFits({width - 32, 0}).height);
    auto f = frame();
    // With rows of 310, a tip of 34 and a safe area of 34 this gives 56 + 310 + 12 + 34 + 16 + 44
    // + 16 + 34 = 522.
    f.size.height = 56 + rows + 12 + tip + 16 + 44 + 16 + EXAppUIDefines::bottomSafeAreaInset();
    setFrame(f);
    // A height of its own that leaves the presenter to place it.
    if (!sheetHeight) {
        // Made once and kept. If a height constraint is already there, only its constant changes,
        // so two active heights never contradict each other.
        sheetHeight = heightAnchor().constraintEqualToConstant(f.size.height);
        sheetHeight->setActive(true);
    }
    sheetHeight->setConstant(f.size.height);
}

void EXConfirmOrderSheet::confirmBtnAction() {
    // The sheet does not close itself here; whoever set the callback decides when it goes. With no
    // callback set, the press does nothing.
    if (confirmCallback) confirmCallback();
}

void EXConfirmOrderSheet::dismiss() {
    // Closing goes through the shared alert presenter rather than by removing the view, and
    // confirmCallback is not run.
    Keelbase::KeelbaseAlert::dismiss();
}

}  // namespace Tradehall
