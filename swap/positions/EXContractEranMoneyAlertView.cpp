/*
 * Builds the pop-up that breaks a position's profit down into rows and fills it from a position
 * model. `create` makes the view and lays everything out once. `configPostionModle` then writes
 * the total and the parts, and may be called again with another position, because it sets each
 * readable part's visibility afresh. All amounts pass through one formatter, so the total and the
 * parts share precision and sign style. The confirm button ends in `clickConfirmButton`, which
 * closes the alert through `EXAlert`.
 */
#include "swap/positions/EXContractEranMoneyAlertView.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXContractsModel.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSUIKitExtensions.hpp"

namespace Swap {

using constraints::ConstraintMaker;
using constraints::of;

namespace {

std::string earnText(std::string_view key) {
    return EXLanguageTools::getString(key);
}

}  // namespace

// Building is a step of its own because `build` calls `shared_from_this`, which works only once a
// `shared_ptr` owns the cell; it can't move into the constructor.
std::shared_ptr<EXContractEranMoneyAlertViewCell> EXContractEranMoneyAlertViewCell::create() {
    auto cell = std::make_shared<EXContractEranMoneyAlertViewCell>();
    cell->build();
    return cell;
}

void EXContractEranMoneyAlertViewCell::build() {
    leftLabel = Keelbase::makeLabel(std::nullopt, Keelbase::ThemeFont::BodyRegular(),
                                    Keelbase::ThemeLabel::colorMedium(), platform::NSTextAlignment::left);
    rightLabel = Keelbase::makeLabel(std::nullopt, Keelbase::ThemeFont::BodyRegular(),
                                     Keelbase::ThemeLabel::colorLite(), platform::NSTextAlignment::right);
    valueUnitLabel = Keelbase::makeLabel(std::nullopt, Keelbase::ThemeFont::BodyRegular(),
                                         Keelbase::ThemeLabel::colorLite(), platform::NSTextAlignment::right);
    addSubview(leftLabel);
    addSubview(rightLabel);
    addSubview(valueUnitLabel);
    auto self = shared_from_this();
    // The caption is pinned to the top and bottom of the cell, so its text gives the row its
    // height; the other two labels only centre on it.
    of(leftLabel).makeConstraints([&](ConstraintMaker& make) { make.top().left().bottom().equalTo(self); });
    of(valueUnitLabel).makeConstraints([&](ConstraintMaker& make) {
        make.right().equalTo(self);
        make.centerY().equalTo(leftLabel);
    });
    // The value hangs 3 points left of the unit label, not on the cell's edge. Only the total row
    // fills the unit label; the part rows leave it without text and carry the unit inside the
    // value.
    of(rightLabel).makeConstraints([&](ConstraintMaker& make) {
        make.right().equalTo(of(valueUnitLabel).left()).offset(-3);
        make.centerY().equalTo(leftLabel);
    });
}

std::shared_ptr<EXContractEranMoneyAlertView> EXContractEranMoneyAlertView::create(const platform::CGRect& frame,
                                                                                   EXContractEranMoneyAlertType type) {
    auto view = std::make_shared<EXContractEranMoneyAlertView>(frame);
    view->setUpViews(type);
    return view;
}

EXContractEranMoneyAlertView::EXContractEranMoneyAlertView(const platform::CGRect& frame) : platform::UIView(frame) {}

// Runs once from `create`, after a `shared_ptr` owns the view, since both the button handler and
// the constraints use `shared_from_this`. It sets captions only; amounts stay blank until
// `configPostionModle`.
void EXContractEranMoneyAlertView::setUpViews(EXContractEranMoneyAlertType type) {
    layer()->setCornerRadius(12);
    setBackgroundColor(Keelbase::ThemeView::alertBg());
    titles = Keelbase::makeLabel(std::nullopt, Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite(),
                                 platform::NSTextAlignment::center);
    titles->setText(earnText("cp_extra_text137"));
    detailInfo = Keelbase::makeLabel(std::nullopt, Keelbase::ThemeFont::BodyRegular(),
                                     Keelbase::ThemeLabel::colorMedium(), platform::NSTextAlignment::left);
    detailInfo->setNumberOfLines(0);
    // Decides two texts, the explanation and the caption of the total. Any type other than
    // `realised` gets the texts for a closed position; the part rows are the same for both.
    const bool first = type == EXContractEranMoneyAlertType::realised;
    detailInfo->setText(earnText(first ? "cp_extra_text115" : "cp_extra_text108"));
    totalAmountCell = EXContractEranMoneyAlertViewCell::create();
    totalAmountCell->leftLabel->setText(earnText(first ? "cp_order_text14" : "cp_order_text99"));
    const auto row = [](std::string_view key) {
        auto cell = EXContractEranMoneyAlertViewCell::create();
        cell->leftLabel->setText(earnText(key));
        return cell;
    };
    moneyFeeCell = row("cp_position_text3");
    handFeeCell = row("cp_position_text2");
    earnOrLossCell = row("cp_position_text4");
    settleProfitCell = row("cp_extra_text138");
    shareAmountCell = row("cp_position_text5");
    // This list sets the order on screen, which differs from the order of creation above:
    // `handFeeCell` comes before `moneyFeeCell`. A stack view closes the gap of a hidden row, so
    // parts that are left out leave no hole.
    containerView =
        platform::UIStackView::create({handFeeCell, moneyFeeCell, earnOrLossCell, settleProfitCell, shareAmountCell});
    containerView->setAxis(platform::UILayoutConstraintAxis::vertical);
    containerView->setDistribution(platform::UIStackViewDistribution::equalSpacing);
    containerView->setSpacing(20);

    confirmButton = platform::UIButton::create();
    confirmButton->setTitle(earnText("cp_extra_text28"), platform::UIControlStateNormal);
    confirmButton->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
    // On the brand face white reads at 1.8:1: the theme's text on it.
    confirmButton->setTitleColor(Keelbase::UIColorEx().bText4(), platform::UIControlStateNormal);
    confirmButton->setBackgroundColor(Keelbase::ThemeBtn::highlight());
    confirmButton->layer()->setCornerRadius(4);
    confirmButton->setClipsToBounds(true);
    // The view owns the button and the button owns this handler, so a strong pointer here would
    // form a cycle and the alert would never be freed.
    std::weak_ptr<EXContractEranMoneyAlertView> weak =
        std::static_pointer_cast<EXContractEranMoneyAlertView>(shared_from_this());
    confirmButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickConfirmButton();
        },
        platform::UIControlEventTouchUpInside);

    // The views join the hierarchy before any constraint is made, because constraints between
    // siblings need a common ancestor.
    addSubview(titles);
    addSubview(detailInfo);
    addSubview(totalAmountCell);
    addSubview(confirmButton);
    addSubview(containerView);
    auto self = shared_from_this();
    of(titles).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(self).offset(30);
        make.centerX().equalTo(self);
    });
    of(detailInfo).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(titles).bottom()).offset(10);
        make.left().equalTo(self).offset(20);
        make.right().equalTo(self).offset(-20);
    });
    of(totalAmountCell).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(detailInfo).bottom()).offset(30);
        make.left().right().equalTo(detailInfo);
    });
    of(containerView).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(totalAmountCell).bottom()).offset(20);
        make.left().right().equalTo(detailInfo);
    });
    // Last link of a vertical chain running from the title to the bottom edge. With the button's
    // bottom tied to the alert, the content decides the height: a longer explanation or more
    // visible rows make the alert taller.
    of(confirmButton).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(containerView).bottom()).offset(30);
        make.left().equalTo(self).offset(20);
        make.right().equalTo(self).offset(-20);
        make.height().equalTo(44);
        make.bottom().equalTo(self).offset(-20);
    });
}

// Without a position, or with one whose contract is unknown, nothing is touched and the alert
// keeps what it showed before. The contract is required because it supplies the unit.
void EXContractEranMoneyAlertView::configPostionModle(const std::optional<EXSwapPositionModel>& positionModel) {
    if (!positionModel) return;
    const auto& position = *positionModel;
    const auto* contract = position.ex_contractInfo();
    if (!contract) return;
    // Formats to the instrument's value precision first, then to the margin coin's precision if
    // the position has one. The plus sign goes on last, so the comparison still sees a plain
    // number and judges the amount as displayed: "3.20" becomes "+3.20", while "-3.20" and an
    // amount that comes out as "0.00" stay as they are.
    const auto format = [&](const std::string& amount) {
        std::string value = toValuePrecision(amount, position.instrument_id, true);
        if (!position.marginCoinPrecision.empty())
            value = exs_formatAmountUseDecimal(value, position.marginCoinPrecision, true);
        if (greaterThan(value, "0.00")) value = "+" + value;
        return value;
    };
    const std::string unit = contract->marginCoin;
    setUpAndDownText(*totalAmountCell->rightLabel, format(position.profitRealizedAmount));
    totalAmountCell->valueUnitLabel->setText(unit);
    // Pairs each row with its amount by pointer, copying neither. The pointers refer to members of
    // this view and of `positionModel`, which both outlive the loop. A new part needs an entry
    // here as well as a place in the stack.
    const std::pair<const std::shared_ptr<EXContractEranMoneyAlertViewCell>*, const std::string*> parts[] = {
        {&moneyFeeCell, &position.capitalFee},
        {&handFeeCell, &position.tradeFee},
        {&earnOrLossCell, &position.closeProfit},
        {&settleProfitCell, &position.settleProfit},
        {&shareAmountCell, &position.shareAmount}};
    for (const auto& [cell, amount] : parts) {
        // Whether a part is there at all; its value is shown from the exact text.
        const auto number = exsStrictDouble(*amount);
        // An amount that can't be read as a number leaves its row untouched. Otherwise visibility
        // is set both ways: "0.00" hides the row, and a later "-0.5" brings it back.
        if (!number) continue;
        (*cell)->setHidden(*number == 0);
        (*cell)->rightLabel->setText(format(*amount) + " " + unit);
    }
}

void EXContractEranMoneyAlertView::clickConfirmButton() {
    EXAlert::dismiss();
}

}  // namespace Swap
