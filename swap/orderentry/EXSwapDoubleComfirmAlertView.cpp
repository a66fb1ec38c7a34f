/*
 * Shows an order's details on a card and asks the user to confirm it. create builds the card with
 * placeholder texts, and config then fills it from one order: a positive execution price picks the
 * layout of the rows, and a last step for the plan categories overwrites some of their texts.
 * Confirming stores the tick box's choice if it is ticked, closes the card and runs
 * confimModelCallBack; cancelling just closes it. The views are made on first use, and the button
 * handlers hold the card weakly.
 */
#include "swap/orderentry/EXSwapDoubleComfirmAlertView.hpp"

#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/CALayer.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/formula/EXFormula.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSUIKitExtensions.hpp"

namespace Swap {

namespace {

using constraints::ConstraintMaker;
using constraints::of;

// Used both as a constraint for the two fixed rows and as the frame height of the stacked ones, so
// all rows stay equally tall.
constexpr platform::CGFloat kCardRowHeight = 30;

std::string cardText(const char* key) {
    return EXLanguageTools::getString(key);
}

// "0.25" reads 25%.
std::string cardPercentText(std::string_view fraction) {
    return bigMul(fraction, "100", 12, false) + "%";
}

void setCardRow(SLSwapHorDetailView& row, const std::string& left, const std::string& right) {
    row.leftLabel()->setText(left);
    row.rightLabel()->setText(right);
}

}  // namespace

// initLayout and the button accessors call shared_from_this, so they can run only after the shared
// pointer exists. A card made without create stays empty.
std::shared_ptr<EXSwapDoubleComfirmAlertView> EXSwapDoubleComfirmAlertView::create() {
    auto view = std::make_shared<EXSwapDoubleComfirmAlertView>();
    view->initLayout();
    return view;
}

EXSwapDoubleComfirmAlertView::EXSwapDoubleComfirmAlertView() {
    setBackgroundColor(Keelbase::ThemeView::alertBg());
    layer()->setCornerRadius(12);
    setClipsToBounds(true);
}

// The dash and the rising colour are placeholders: config sets both the text and the colour from
// the order's side.
const std::shared_ptr<platform::UILabel>& EXSwapDoubleComfirmAlertView::typeLabel() {
    if (!typeLabel_) {
        typeLabel_ = platform::UILabel::create();
        typeLabel_->setFont(Keelbase::ThemeFont::H3Medium());
        typeLabel_->setTextColor(Keelbase::ThemekLine::up());
        typeLabel_->setText("-");
    }
    return typeLabel_;
}

const std::shared_ptr<platform::UILabel>& EXSwapDoubleComfirmAlertView::nameLabel() {
    if (!nameLabel_) {
        nameLabel_ = platform::UILabel::create();
        nameLabel_->setFont(Keelbase::ThemeFont::SecondaryRegular());
        nameLabel_->setTextColor(Keelbase::ThemeLabel::colorLite());
        nameLabel_->setText("-");
    }
    return nameLabel_;
}

// A null key leaves the left label untouched, for rows whose title depends on the order and is
// written by config. Rows created hidden wait for config to reveal them.
std::shared_ptr<SLSwapHorDetailView> EXSwapDoubleComfirmAlertView::row(const char* leftKey, bool hidden) {
    // Rows in the stack keep this height: the stack takes it from the frame.
    auto view = SLSwapHorDetailView::create({0, 0, 0, kCardRowHeight});
    if (leftKey) view->leftLabel()->setText(cardText(leftKey));
    view->setHidden(hidden);
    return view;
}

const std::shared_ptr<SLSwapHorDetailView>& EXSwapDoubleComfirmAlertView::priceValueView() {
    if (!priceValueView_) priceValueView_ = row("cp_extra_text9", false);
    return priceValueView_;
}

// Has no title of its own because the row changes meaning: config uses it for the amount of an
// ordinary order and for the execution price of a plan order.
const std::shared_ptr<SLSwapHorDetailView>& EXSwapDoubleComfirmAlertView::orderVolumeView() {
    if (!orderVolumeView_) orderVolumeView_ = row(nullptr, false);
    return orderVolumeView_;
}

const std::shared_ptr<platform::UILabel>& EXSwapDoubleComfirmAlertView::contractTypeLabel() {
    if (!contractTypeLabel_) {
        contractTypeLabel_ = platform::UILabel::create();
        // The text colour below is worked out from the tag's fill, the card's background and this
        // font's size, so a change to the fill or the font has to be made there too.
        contractTypeLabel_->setFont(Keelbase::ThemeFont::MinimumRegular());
        // The highlight in the shade that reads on the tag's tint.
        contractTypeLabel_->setTextColor(Keelbase::readableShade(
            Keelbase::ThemeLabel::colorHighlight(),
            Keelbase::add(*Keelbase::ThemeView::alertBg(), *Keelbase::UIColorEx().named("main3")),
            Keelbase::ThemeFont::MinimumRegular()->pointSize()));
        contractTypeLabel_->setTextAlignment(platform::NSTextAlignment::center);
        contractTypeLabel_->setBackgroundColor(Keelbase::UIColorEx().named("main3"));
        contractTypeLabel_->layer()->setCornerRadius(2);
        contractTypeLabel_->setClipsToBounds(true);
    }
    return contractTypeLabel_;
}

// Hidden until config finds a take-profit trigger. A hidden row takes no space in a stack view, so
// the views below it move up by its 30.
const std::shared_ptr<SLSwapHorDetailView>& EXSwapDoubleComfirmAlertView::stopProfitV() {
    if (!stopProfitV_) stopProfitV_ = row("cp_overview_text15", true);
    return stopProfitV_;
}

const std::shared_ptr<SLSwapHorDetailView>& EXSwapDoubleComfirmAlertView::stopLossV() {
    if (!stopLossV_) stopLossV_ = row("cp_overview_text16", true);
    return stopLossV_;
}

// Carries the amount of a plan order, whose execution price takes the row above. It stays hidden
// for ordinary orders.
const std::shared_ptr<SLSwapHorDetailView>& EXSwapDoubleComfirmAlertView::thirdView() {
    if (!thirdView_) thirdView_ = row(nullptr, true);
    return thirdView_;
}

const std::shared_ptr<platform::UIButton>& EXSwapDoubleComfirmAlertView::tipsBtn() {
    if (!tipsBtn_) {
        tipsBtn_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        tipsBtn_->setImage(svg_themeImageNamed("public_icon_uncheck"), platform::UIControlStateNormal);
        tipsBtn_->setImage(svg_themeImageNamed("public_icon_check_mark"), platform::UIControlStateSelected);
        // The card owns the button and the button keeps the handler, so capturing the card
        // strongly would keep both alive for good. The cancel and confirm buttons follow the same
        // pattern.
        std::weak_ptr<EXSwapDoubleComfirmAlertView> weak =
            std::static_pointer_cast<EXSwapDoubleComfirmAlertView>(shared_from_this());
        tipsBtn_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->clickNextComfirmButton();
            },
            platform::UIControlEventTouchUpInside);
    }
    return tipsBtn_;
}

// A plain label with no tap handler: only the box beside it toggles the choice.
const std::shared_ptr<platform::UILabel>& EXSwapDoubleComfirmAlertView::nextComfirmLabel() {
    if (!nextComfirmLabel_) {
        nextComfirmLabel_ = platform::UILabel::create();
        nextComfirmLabel_->setFont(Keelbase::ThemeFont::SecondaryRegular());
        nextComfirmLabel_->setTextColor(Keelbase::ThemeLabel::colorMedium());
        nextComfirmLabel_->setText(cardText("cp_overview_text31"));
    }
    return nextComfirmLabel_;
}

const std::shared_ptr<platform::UIButton>& EXSwapDoubleComfirmAlertView::cancelButton() {
    if (!cancelButton_) {
        cancelButton_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        cancelButton_->setTitle(cardText("cp_overview_text56"), platform::UIControlStateNormal);
        cancelButton_->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
        cancelButton_->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
        cancelButton_->setBackgroundColor(Keelbase::ThemeView::card2());
        cancelButton_->layer()->setCornerRadius(4);
        std::weak_ptr<EXSwapDoubleComfirmAlertView> weak =
            std::static_pointer_cast<EXSwapDoubleComfirmAlertView>(shared_from_this());
        cancelButton_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->clickCancelButton();
            },
            platform::UIControlEventTouchUpInside);
    }
    return cancelButton_;
}

const std::shared_ptr<platform::UIStackView>& EXSwapDoubleComfirmAlertView::containerView() {
    if (!containerView_) {
        containerView_ = platform::UIStackView::create();
        containerView_->setAxis(platform::UILayoutConstraintAxis::vertical);
        containerView_->setBackgroundColor(Keelbase::ThemeView::alertBg());
    }
    return containerView_;
}

const std::shared_ptr<EXSButton>& EXSwapDoubleComfirmAlertView::confirmButton() {
    if (!confirmButton_) {
        confirmButton_ = EXSButton::create();
        confirmButton_->setTitle(cardText("cp_calculator_text16"), platform::UIControlStateNormal);
        confirmButton_->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
        // On the brand face white reads at 1.8:1: the theme's text on it.
        confirmButton_->setTitleColor(Keelbase::UIColorEx().bText4(), platform::UIControlStateNormal);
        confirmButton_->setBackgroundColor(Keelbase::ThemeBtn::highlight());
        confirmButton_->layer()->setCornerRadius(4);
        std::weak_ptr<EXSwapDoubleComfirmAlertView> weak =
            std::static_pointer_cast<EXSwapDoubleComfirmAlertView>(shared_from_this());
        confirmButton_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->clickConfirmButton();
            },
            platform::UIControlEventTouchUpInside);
    }
    return confirmButton_;
}

// Adds the views before constraining them, because a constraint between two views needs a common
// ancestor. The accessors create each view on first use, so calling them repeatedly below returns
// the same ones.
void EXSwapDoubleComfirmAlertView::initLayout() {
    auto self = shared_from_this();
    for (const auto& view : std::initializer_list<std::shared_ptr<platform::UIView>>{
             typeLabel(), nameLabel(), contractTypeLabel(), priceValueView(), orderVolumeView(), containerView(),
             tipsBtn(), nextComfirmLabel(), cancelButton(), confirmButton()})
        addSubview(view);
    // The stack places its rows by their frames' height; a constraint of
    // ours would take them out of its hands.
    for (const auto& rowView : {thirdView(), stopProfitV(), stopLossV()}) containerView()->addArrangedSubview(rowView);
    of(typeLabel()).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(self).offset(20);
        make.top().equalTo(self).offset(18);
    });
    of(nameLabel()).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(typeLabel()).bottom()).offset(5);
        make.left().equalTo(typeLabel());
    });
    // Placed from the name's right edge, so the tag follows the name as its length changes.
    of(contractTypeLabel()).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(of(nameLabel()).right()).offset(8);
        make.centerY().equalTo(nameLabel());
    });
    of(priceValueView()).makeConstraints([&](ConstraintMaker& make) {
        make.left().right().equalTo(self).inset(5);
        make.top().equalTo(of(nameLabel()).bottom()).offset(16);
        make.height().equalTo(kCardRowHeight);
    });
    of(orderVolumeView()).makeConstraints([&](ConstraintMaker& make) {
        make.left().right().equalTo(priceValueView());
        make.top().equalTo(of(priceValueView()).bottom());
        make.height().equalTo(kCardRowHeight);
    });
    // No height is set here: it comes from the rows that are shown, 0 for none and 60 for two.
    of(containerView()).makeConstraints([&](ConstraintMaker& make) {
        make.left().right().equalTo(priceValueView());
        make.top().equalTo(of(orderVolumeView()).bottom());
    });
    // The box starts at 20 - 10 = 10 from the card's edge and is 35 wide, so it ends at 45. The
    // label beside it starts 5 earlier, at 40, overlapping the box's right edge.
    of(tipsBtn()).makeConstraints([&](ConstraintMaker& make) {
        make.width().height().equalTo(35);
        make.left().equalTo(typeLabel()).offset(-10);
        make.top().equalTo(of(containerView()).bottom()).offset(5);
    });
    of(nextComfirmLabel()).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(of(tipsBtn()).right()).offset(-5);
        make.right().equalTo(priceValueView());
        make.height().equalTo(20);
        make.centerY().equalTo(tipsBtn());
    });
    // The bottom pin closes the vertical chain and lets the content set the card's height: the
    // fixed parts add up to 203, plus the two text lines at the top and 30 for each shown stack
    // row.
    of(confirmButton()).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(tipsBtn()).bottom());
        make.right().bottom().equalTo(self).offset(-20);
        make.height().equalTo(44);
    });
    // Equal widths with a gap of 16 split the bottom line: on a card 335 wide, each button gets
    // (335 - 20 - 20 - 16) / 2 = 139.5.
    of(cancelButton()).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(self).offset(20);
        make.width().height().centerY().equalTo(confirmButton());
        make.right().equalTo(of(confirmButton()).left()).offset(-16);
    });
}

// Fills the card in passes, where a later write to a label replaces an earlier one: first the
// header, then the rows for an ordinary or a plan order, then the texts special to the plan
// categories. Keep that order when adding a case.
void EXSwapDoubleComfirmAlertView::config(const EXContractOrderModel& model) {
    currentModel = model;
    // The lookup can give null. The helpers below then supply empty texts and a volume of "0", so
    // the rows are still filled without a contract.
    const EXContractsModel* contract = EXSwapPublicInfo::shared().contract(model.instrument_id);
    // Takes a pointer to a string member, so one null check covers each coin name read below.
    const auto field = [&](std::string EXContractsModel::*member) {
        return contract ? contract->*member : std::string();
    };
    const std::string quote = field(&EXContractsModel::quote_coin);
    const std::string unit = contract ? volumeUnit(*contract) : std::string();
    const auto volume = [&](const std::string& qty) { return contract ? volumeDisplay(*contract, qty) : "0"; };
    // What a value order comes to in coins; "0.00" without a contract.
    const std::string coinSize = EXFormula::valueTobi(model.qty, model.px, contract);
    // A share chosen by percentage is shown in place of the computed amount: "0.25" appears as
    // 25%.
    const bool hasPercent = !model.currentPercent.empty();

    nameLabel()->setText(contract ? contract->showName() : std::string());
    // The tag joins the position type and the leverage, with "20" shown as 20X.
    contractTypeLabel()->setText(
        Keelbase::joinedText(introduce(static_cast<BTPositionOpenType>(model.position_type)), model.leverage + "X"));
    titleResizeSize(*contractTypeLabel(), 1, 4);
    // The colour follows the trade's direction, not whether it opens or closes: closing a long is
    // a sell and takes the falling colour, just as opening a short does.
    const bool falls =
        model.side == BTContractOrderWay::sell_CloseLong || model.side == BTContractOrderWay::sell_OpenShort;
    typeLabel()->setTextColor(Keelbase::RiseFallColor::color(!falls));
    typeLabel()->setText(display(model.side));

    // An empty or zero execution price means the ordinary layout. The category isn't consulted
    // here; it is tested on its own further down.
    const bool isPlan = !model.exec_px.empty() && greaterThan(model.exec_px, BTZERO);
    if (!isPlan) {
        std::string sizeTitle = cardText("cp_overview_text8");
        std::string size;
        // A market order that opens a position shows its quantity unconverted, in the margin coin
        // and under another title: "50" reads as 50 of that coin. One that closes a position goes
        // through the contract's volume units instead.
        if (model.category == BTContractOrderCategory::market && !model.closePosition) {
            sizeTitle = cardText("cp_extra_text9");
            size = model.qty + " " + field(&EXContractsModel::marginCoin);
        } else if (model.category == BTContractOrderCategory::market) {
            size = volume(model.qty) + " " + unit;
        } else if (model.openOrderType == EXOpenOrderType::value) {
            // A value order shows what it comes to in the base coin, not the value that was
            // entered.
            size = coinSize + " " + field(&EXContractsModel::base_coin);
        } else {
            size = volume(model.qty) + " " + unit;
        }
        // The percentage wins over whichever size was worked out above, but the title picked with
        // that size stays.
        setCardRow(*orderVolumeView(), sizeTitle, hasPercent ? cardPercentText(model.currentPercent) : size);

        // The first match wins: a market order ignores its price fields, and an opponent price is
        // shown even if priceType says limit. If nothing matches, the price stays blank.
        std::string price;
        if (model.category == BTContractOrderCategory::market)
            price = cardText("cp_overview_text53");
        else if (model.opponentType != EXOpponentPriceType::none)
            price = introduce(model.opponentType);
        else if (model.priceType == EXSwapMarketOrderPriceType::limitPrice)
            price = model.px + " " + quote;
        else if (model.priceType == EXSwapMarketOrderPriceType::oppositeSideOptimal)
            price = cardText("cp_order_text45");
        else if (model.priceType == EXSwapMarketOrderPriceType::sameSideOptimal)
            price = cardText("cp_order_text44");
        setCardRow(*priceValueView(), cardText("cp_overview_text6"), price);

        // The trigger's text decides whether the row is seen. The right label is written either
        // way; with an empty trigger it holds just the quote coin, on a hidden row.
        stopProfitV()->setHidden(model.takerProfitTrigger.empty());
        stopProfitV()->rightLabel()->setText(model.takerProfitTrigger + " " + quote);
        stopLossV()->setHidden(model.stopLossTrigger.empty());
        stopLossV()->rightLabel()->setText(model.stopLossTrigger + " " + quote);
    } else {
        // Only the two opening sides count. A plan market order that closes a position takes the
        // other branch and shows its size in the contract's volume units.
        const bool opensAtMarket =
            model.category == BTContractOrderCategory::planMarket &&
            (model.side == BTContractOrderWay::buy_OpenLong || model.side == BTContractOrderWay::sell_OpenShort);
        if (opensAtMarket) {
            setCardRow(*thirdView(), cardText("cp_extra_text9"),
                       model.qty + " " + field(&EXContractsModel::marginCoin));
            // The row's value is the market wording here, since such an order has no execution
            // price of its own to show.
            orderVolumeView()->rightLabel()->setText(cardText("cp_overview_text53"));
        } else {
            setCardRow(*thirdView(), cardText("cp_overview_text8"), volume(model.qty) + " " + unit);
            orderVolumeView()->rightLabel()->setText(model.exec_px + " " + quote);
        }
        // Runs after both branches, so the percentage replaces the amount either of them wrote.
        if (hasPercent) thirdView()->rightLabel()->setText(cardPercentText(model.currentPercent));
        // The row was created hidden, so this is what makes the amount of a plan order visible.
        thirdView()->setHidden(false);
        priceValueView()->leftLabel()->setText(cardText("cp_overview_text29"));
        orderVolumeView()->leftLabel()->setText(cardText("cp_overview_text30"));
    }

    // Depends on the category alone and runs last, so its texts replace those written above. The
    // trigger price goes into the price row, a plan market order shows the market wording as its
    // execution price, and a plan order entered by value shows its size in the base coin.
    if (model.category == BTContractOrderCategory::plan || model.category == BTContractOrderCategory::planMarket) {
        typeLabel()->setText(cardText("cp_overview_text55") + " " + display(model.side));
        priceValueView()->rightLabel()->setText(model.triggerPrice + " " + quote);
        if (model.category == BTContractOrderCategory::planMarket)
            orderVolumeView()->rightLabel()->setText(cardText("cp_overview_text53"));
        else if (model.openOrderType == EXOpenOrderType::value)
            thirdView()->rightLabel()->setText(coinSize + " " + field(&EXContractsModel::base_coin));
    }
}

// Changes only the box's look. The choice is stored when the user confirms, so ticking it and then
// cancelling leaves the setting as it was.
void EXSwapDoubleComfirmAlertView::clickNextComfirmButton() {
    tipsBtn()->setSelected(!tipsBtn()->isSelected());
}

void EXSwapDoubleComfirmAlertView::clickCancelButton() {
    EXAlert::dismiss();
}

// An unticked box writes nothing, so a value stored earlier stays in place.
void EXSwapDoubleComfirmAlertView::clickConfirmButton() {
    if (tipsBtn()->isSelected()) EXStoreData::setStoreObjectAndKey(platform::Value("0"), "swapComfirmAlert");
    // The hook may outlive the card once it is dismissed.
    auto submit = confimModelCallBack;
    // Dismissed before the order is submitted, so that an alert raised by the callback isn't
    // closed by this call.
    EXAlert::dismiss();
    // Without a callback the button only closes the card.
    if (submit) submit();
}

}  // namespace Swap
