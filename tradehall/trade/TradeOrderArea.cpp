/*
 * Builds the two order-entry layouts: a portrait one with a single form behind a buy/sell switch,
 * and a landscape one with a buy and a sell form next to each other. Each `create` puts the view
 * under a shared_ptr and then runs `onCreate`, which makes the subviews, wires the taps and fills
 * the forms. The area holds the order way, and `updateOrderType` copies it into its forms. A tap
 * on an order button has to pass `orderEntryGatesPass`; then `elementOf` turns the form's texts
 * into an element that goes out through `onOrderCreateBlock`.
 */
#include "tradehall/trade/TradeOrderArea.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/segmentedtitle/SegmentedIndicator.hpp"
#include "libs/segmentedtitle/SegmentedTitleDataSource.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIViewController.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/fields/EXStepField.hpp"
#include "tradehall/base/kit/safety/EXOTCSafetyCheckVm.hpp"
#include "tradehall/base/kit/views/controls/EXDirectionSelector.hpp"
#include "tradehall/trade/EXTradeBaseVc.hpp"
#include "tradehall/trade/TradeCommonOrderArea.hpp"

namespace Tradehall {

namespace {

// The selected side takes its shape from its image and its colour from the
// theme's rise or fall colour, the one the order button under it is drawn in,
// and its title the one that reads on that colour, whatever the artwork's own
// green or red.
std::shared_ptr<platform::UIButton> sideButton(const std::string& titleKey, const char* selectedImage,
                                               const Keelbase::ThemeColor& sideColour) {
    auto button = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    button->setTitle(Keelbase::localized(titleKey), platform::UIControlStateNormal);
    button->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
    button->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    // The background below is drawn in `sideColour`, so the selected title is derived from that
    // same colour; changing one without the other could leave the text unreadable.
    button->setTitleColor(Keelbase::titleColorOn(sideColour), platform::UIControlStateSelected);
    auto image = Keelbase::UIImageTheme::themeImageNamed(selectedImage);
    // A missing or empty image is passed on untinted, so the tint is never asked of artwork that
    // is not there. The unselected background is not set here: the portrait `onCreate` adds it for
    // each side.
    if (image && !image->isEmpty()) image = image->withTintColor(sideColour);
    button->setBackgroundImage(image, platform::UIControlStateSelected);
    return button;
}

// The form refreshed for a new side or order way: button, fields, total, slider.
void refreshFormInputs(TradeCommonOrderArea& form) {
    form.configurePriceField();
    form.configureVolumeField();
    // The total drops to the placeholder whatever the fields hold. A caller that wants the real
    // figure runs `updateTotal` afterwards, as `onOrderActionChanged` does.
    form.totalValue->setText("--");
    form.updatePercentMax();
}

// A market order hides the total and the fiat price and covers the price field.
void applyOrderWay(TradeCommonOrderArea& form, EXTradeOrderWay way) {
    // Hiding is the only change made to these views: this function clears no text, so a switch
    // back to a limit order just shows them again.
    const bool market = way == EXTradeOrderWay::market;
    form.totalTitle->setHidden(market);
    form.totalValue->setHidden(market);
    form.rmbLabel->setHidden(market);
    form.priceMask->setHidden(!market);
    // The cover says what price it takes: the limit price kept under it is not drawn there.
    form.priceField->input()->setHidden(market);
    // Both callers run `refreshFormInputs` right after this, so the form must already carry the
    // new way when its fields are configured.
    form.orderWay = way;
}

// Reads the texts at the moment of the tap and passes them on as typed, with no check for an empty
// or zero amount. The side and the way come from the caller, not from the form.
OrderCreateElement elementOf(const TradeCommonOrderArea& form, EXTradeOrderAction side, EXTradeOrderWay way) {
    return OrderCreateElement::make(side, way, form.volumeField->input()->text(), form.priceField->input()->text());
}

}  // namespace

bool orderEntryGatesPass(EXTradeOrderType orderType, const platform::UIView& area) {
    // The login comes first: without a token the function stops here and the identity check is not
    // started. The tap is not remembered, so the user has to press the order button again after
    // logging in.
    if (!savedLoginToken()) {
        NetworkUI::shared().presentLogin("");
        return false;
    }
    // The limit is the trade's own kind; the check prompts for trading.
    const std::string kind = kycKindText(orderType);
    // With no limit open for this kind of trade the order goes on at once, and `checkKyc` is not
    // called.
    if (!EXAppConfigManager::shared()->isKycLimitOpen(kind)) return true;
    // The prompt needs a controller to work with. A view that is in no controller's hierarchy
    // yields none, and a fresh one stands in for it.
    auto screen = area.viewController();
    if (!screen) screen = platform::UIViewController::create();
    return EXOTCSafetyCheckVm::shared().checkKyc(screen, "1");
}

// Portrait.

std::shared_ptr<TradeOrderArea> TradeOrderArea::create(CoinMapEntity entity, EXTradeOrderType orderType) {
    // The object has to be owned by a shared_ptr before `onCreate` runs, because `onCreate` calls
    // `shared_from_this`. That is why the subviews are not built in the constructor.
    auto area = std::make_shared<TradeOrderArea>(std::move(entity), orderType, EXTradeHeaderLayout::vertical,
                                                 EXTradeOrderAction::buy);
    area->setBackgroundColor(platform::UIColor::clearColor());
    area->onCreate();
    return area;
}

void TradeOrderArea::onCreate() {
    auto self = std::static_pointer_cast<TradeOrderArea>(shared_from_this());
    // The buttons keep their handlers and this view keeps the buttons, so a strong pointer in a
    // handler would form a cycle and the area would never be freed. Each handler locks the weak
    // pointer and does nothing once the area is gone.
    std::weak_ptr<TradeOrderArea> weak = self;
    using Keelbase::RiseFallColor;
    // Buy is tied to the rise colour and sell to the fall colour. `pick` and `color` get the same
    // flag, so the image name and the tint follow the same side.
    orderBuyBtn = sideButton("contract_action_buy",
                             RiseFallColor::pick(true, "coins_exchange_buy_green", "coins_exchange_buy_red"),
                             RiseFallColor::color(true));
    orderBuyBtn->setBackgroundImage(Keelbase::UIImageTheme::themeImageNamed("coins_exchange_buy_grey"),
                                    platform::UIControlStateNormal);
    // Matches the buy side handed to the area and to the form at creation. `onOrderActionChanged`
    // ignores a tap on a selected button, so this flag and the form's side must start out equal.
    orderBuyBtn->setSelected(true);
    orderSellBtn = sideButton("contract_action_sell",
                              RiseFallColor::pick(false, "coins_exchange_sell_green", "coins_exchange_sell_red"),
                              RiseFallColor::color(false));
    orderSellBtn->setBackgroundImage(Keelbase::UIImageTheme::themeImageNamed("coins_exchange_sell_grey"),
                                     platform::UIControlStateNormal);
    // Both buttons share one handler; the tapped one is told apart later by its address.
    for (const auto& button : {orderBuyBtn, orderSellBtn}) {
        button->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                // The cast holds because this handler is attached to nothing but the two UIButtons
                // in the loop.
                if (auto area = weak.lock()) area->onOrderActionChanged(static_cast<platform::UIButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);
    }
    orderCommonArea =
        TradeCommonOrderArea::create(entity, orderType, EXTradeHeaderLayout::vertical, EXTradeOrderAction::buy);
    orderTypeBtn = EXDirectionSelector::create();
    orderTypeBtn->setBackgroundColor(Keelbase::themeColor("bCard"));
    orderTypeBtn->titleLabel()->setText(Keelbase::localized("contract_action_limitPrice"));
    orderTypeBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            auto area = weak.lock();
            // The selector changes nothing by itself. The owner is asked for the order way, and
            // the title and the form follow when `orderWay` is set and `updateOrderType` runs.
            if (area && area->onOrderWayBlock) area->onOrderWayBlock(nullptr);
        },
        platform::UIControlEventTouchUpInside);

    // The subviews go in before the constraints, which tie them to this view and to one another.
    addSubview(orderBuyBtn);
    addSubview(orderSellBtn);
    addSubview(orderTypeBtn);
    addSubview(orderCommonArea);
    orderCommonArea->orderCreateBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto area = weak.lock()) area->createBtnTapped();
        },
        platform::UIControlEventTouchUpInside);

    // Buy is pinned to the left edge, sell to the right; they meet in the middle with equal
    // widths, so an area 300 wide gives each 150.
    constraints::makeConstraints(orderBuyBtn, [&](constraints::ConstraintMaker& make) {
        make.top().left().equalTo(self);
        make.height().equalTo(36);
        make.right().equalTo(constraints::of(orderSellBtn).left());
        make.width().equalTo(constraints::of(orderSellBtn).width());
    });
    constraints::makeConstraints(orderSellBtn, [&](constraints::ConstraintMaker& make) {
        make.top().right().equalTo(self);
        make.height().equalTo(constraints::of(orderBuyBtn).height());
    });
    constraints::makeConstraints(orderTypeBtn, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(orderBuyBtn).bottom()).offset(12);
        make.left().right().equalTo(self);
        make.height().equalTo(32);
    });
    // The form starts 92 points down: 36 for the switch, 12 of gap, 32 for the selector and 12
    // more. It is pinned at the bottom too, so its height and that of the area depend on each
    // other.
    constraints::makeConstraints(orderCommonArea, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(orderTypeBtn).bottom()).offset(12);
        make.left().right().bottom().equalTo(self);
    });
    refreshFormInputs(*orderCommonArea);
}

void TradeOrderArea::onOrderActionChanged(const platform::UIButton& sender) {
    // Editing ends before the guards, so even a tap on the side already selected closes the
    // keyboard.
    endTradeEditing();
    const bool buy = &sender == orderBuyBtn.get();
    if (!buy && &sender != orderSellBtn.get()) return;
    // A repeated tap stops here; going on would reset the form and report a change of side that
    // did not happen.
    if ((buy ? orderBuyBtn : orderSellBtn)->isSelected()) return;
    orderAction = buy ? EXTradeOrderAction::buy : EXTradeOrderAction::sell;
    orderBuyBtn->setSelected(buy);
    orderSellBtn->setSelected(!buy);
    auto& form = *orderCommonArea;
    // The form takes the new side before any of its update methods run, since they work from the
    // form's own state and not from the area's.
    form.orderAction = orderAction;
    form.updateOrderButton();
    refreshFormInputs(form);
    form.updateAvailableLabel();
    form.updateFiatValue(form.priceField->input()->text());
    // Has to come after `refreshFormInputs`, which has just overwritten the total with "--".
    form.updateTotal();
    // Reported last, so the owner's block finds the switch and the form already on the new side.
    if (clickOrderActionBlock) clickOrderActionBlock(orderAction);
}

// Expects `orderWay` to hold the new value already: this method only brings the selector's title
// and the form into line with it.
void TradeOrderArea::updateOrderType() {
    const bool market = orderWay == EXTradeOrderWay::market;
    orderTypeBtn->titleLabel()->setText(
        Keelbase::localized(market ? "contract_action_marketPrice" : "contract_action_limitPrice"));
    applyOrderWay(*orderCommonArea, orderWay);
    refreshFormInputs(*orderCommonArea);
}

void TradeOrderArea::createBtnTapped() {
    // When a gate fails nothing is reported; the gate itself has brought up the login or the
    // check.
    if (!orderEntryGatesPass(orderType, *this)) return;
    if (onOrderCreateBlock) onOrderCreateBlock(elementOf(*orderCommonArea, orderAction, orderWay));
}

// Landscape.

std::shared_ptr<TradeOrderAreaH> TradeOrderAreaH::create(CoinMapEntity entity, EXTradeOrderType orderType) {
    // The buy given here does not decide the side of an order in this layout:
    // `createBtnTappedWithSender` takes it from the form whose button was tapped.
    auto area = std::make_shared<TradeOrderAreaH>(std::move(entity), orderType, EXTradeHeaderLayout::horizontal,
                                                  EXTradeOrderAction::buy);
    area->setBackgroundColor(Keelbase::ThemeView::bg());
    area->onCreate();
    return area;
}

// Both forms are dereferenced, so `onCreate` must have run. Each form gets the balances before its
// two updates, which would otherwise work on the old ones.
void TradeOrderAreaH::setEntrustEntity(const EXCurrentEntrustArr& entrust) {
    entrustEntity_ = entrust;
    for (const auto& form : {orderBuyArea, orderSellArea}) {
        form->entrustEntity = entrust;
        form->updatePercentMax();
        form->updateAvailableLabel();
    }
}

void TradeOrderAreaH::onCreate() {
    auto self = std::static_pointer_cast<TradeOrderAreaH>(shared_from_this());
    std::weak_ptr<TradeOrderAreaH> weak = self;
    orderBuyArea =
        TradeCommonOrderArea::create(entity, orderType, EXTradeHeaderLayout::horizontal, EXTradeOrderAction::buy);
    orderSellArea =
        TradeCommonOrderArea::create(entity, orderType, EXTradeHeaderLayout::horizontal, EXTradeOrderAction::sell);
    for (const auto& form : {orderBuyArea, orderSellArea}) {
        form->orderCreateBtn->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                if (auto area = weak.lock()) area->createBtnTappedWithSender(static_cast<platform::UIButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);
    }
    loginBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    loginBtn->layer()->setCornerRadius(4);
    loginBtn->setTitle(Keelbase::localized("login_action_login"), platform::UIControlStateNormal);
    // Dark on the highlight colour in both themes: white on it is unreadable.
    loginBtn->setTitleColor(Keelbase::themeColor("text4"), platform::UIControlStateNormal);
    loginBtn->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
    loginBtn->setBackgroundColor(Keelbase::ThemeView::highlight());
    loginBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto area = weak.lock()) area->login();
        },
        platform::UIControlEventTouchUpInside);
    // Needs both forms and the login button to exist, because it dereferences all three; it must
    // stay below their creation.
    refreshLoginState();

    auto source = std::make_shared<segmentedtitle::SegmentedTitleDataSource>();
    // The order of the titles is a contract: index 0 is the limit order and index 1 the market
    // order, both in `didSelectedItemAt` and in `updateOrderType`.
    source->titles = {Keelbase::localized("cl_reminder_text8"), Keelbase::localized("cl_reminder_text9")};
    source->titleNormalFont = Keelbase::ThemeFont::BodyMedium();
    source->titleSelectedFont = Keelbase::ThemeFont::BodyMedium();
    source->titleNormalColor = Keelbase::ThemeLabel::colorMedium();
    source->titleSelectedColor = Keelbase::ThemeLabel::colorLite();
    auto line = segmentedtitle::SegmentedIndicatorView::make<segmentedtitle::SegmentedIndicatorLineView>();
    line->indicatorColor = Keelbase::ThemeView::highlight();
    // The screen's width only gives the bar a starting frame; the constraints below tie it to this
    // view's edges at the same height of 44.
    const platform::CGFloat width = platform::UIScreen::mainScreen().bounds().size.width;
    segmentedView = segmentedtitle::SegmentedTitleView::create({0, 0, width, 44});
    segmentedView->setDataSource(source);
    segmentedView->setIndicators({line});
    segmentedView->delegate = self;
    // Comes after the data source and the indicators are set, so that the bar is built from them.
    segmentedView->reloadData();
    auto separator = std::make_shared<platform::UIView>();
    separator->setBackgroundColor(Keelbase::ThemeView::seperator());
    addSubview(separator);
    addSubview(segmentedView);
    addSubview(orderBuyArea);
    addSubview(orderSellArea);
    // Added last so that it lies above both forms; a later subview is drawn over the earlier ones
    // and gets the touch first.
    addSubview(loginBtn);

    constraints::makeConstraints(segmentedView, [&](constraints::ConstraintMaker& make) {
        make.left().top().right().equalTo(self);
        make.height().equalTo(44);
    });
    // The half-point line sits just below the bar, from 44 to 44.5 points down.
    constraints::makeConstraints(separator, [&](constraints::ConstraintMaker& make) {
        make.height().equalTo(0.5);
        make.bottom().equalTo(constraints::of(segmentedView).bottom()).offset(0.5);
        make.left().right().equalTo(self);
    });
    // The forms share the width left after a gap of 15: in an area 615 wide each gets 300. They
    // are pinned to the bottom with no tie to the bar, so their height is their own.
    constraints::makeConstraints(orderBuyArea, [&](constraints::ConstraintMaker& make) {
        make.left().bottom().equalTo(self);
        make.right().equalTo(constraints::of(orderSellArea).left()).offset(-15);
        make.width().equalTo(constraints::of(orderSellArea).width());
    });
    constraints::makeConstraints(orderSellArea,
                                 [&](constraints::ConstraintMaker& make) { make.right().bottom().equalTo(self); });
    constraints::makeConstraints(loginBtn, [&](constraints::ConstraintMaker& make) {
        make.left().right().equalTo(self);
        make.bottom().equalTo(self).offset(-10);
        make.height().equalTo(40);
    });
    for (const auto& form : {orderBuyArea, orderSellArea}) refreshFormInputs(*form);
}

void TradeOrderAreaH::refreshLoginState() {
    // The login state is read once, so the login button and the two order buttons cannot disagree:
    // either the one is shown or the other two.
    const bool loggedIn = savedLoginToken().has_value();
    loginBtn->setHidden(loggedIn);
    orderBuyArea->updateOrderButton();
    orderSellArea->updateOrderButton();
    // The one login button lies over both forms' buttons: theirs are not drawn under it.
    for (const auto& form : {orderBuyArea, orderSellArea}) form->orderCreateBtn->setHidden(!loggedIn);
}

void TradeOrderAreaH::didSelectedItemAt(segmentedtitle::SegmentedTitleView&, int index) {
    const EXTradeOrderWay chosen = index == 1 ? EXTradeOrderWay::market : EXTradeOrderWay::limit;
    // Stops a selection that changes nothing, including one that `updateOrderType` makes itself:
    // by then `orderWay` already equals the bar's new position.
    if (chosen == orderWay) return;
    if (onOrderWayChosen) {
        // `orderWay` stays untouched on this path. Setting it here as well would hide the change
        // from an owner that compares the old way with the new.
        onOrderWayChosen(chosen);
        return;
    }
    orderWay = chosen;
    updateOrderType();
}

void TradeOrderAreaH::updateOrderType() {
    const int index = orderWay == EXTradeOrderWay::market ? 1 : 0;
    // Moves the bar only when it is elsewhere, as after a change made in the other layout; after a
    // tap it is already in place.
    if (segmentedView->selectedIndex() != index) segmentedView->selectItemAt(index);
    for (const auto& form : {orderBuyArea, orderSellArea}) {
        applyOrderWay(*form, orderWay);
        refreshFormInputs(*form);
    }
}

void TradeOrderAreaH::createBtnTappedWithSender(const platform::UIButton& sender) {
    if (!orderEntryGatesPass(orderType, *this)) return;
    // The tapped button's address gives the side. A sender that belongs to neither form is dropped
    // instead of being taken for a sell.
    const bool buy = &sender == orderBuyArea->orderCreateBtn.get();
    if (!buy && &sender != orderSellArea->orderCreateBtn.get()) return;
    // Both branches name an existing form, so this is a reference to it and no form is copied.
    const auto& form = buy ? *orderBuyArea : *orderSellArea;
    if (onOrderCreateBlock)
        onOrderCreateBlock(elementOf(form, buy ? EXTradeOrderAction::buy : EXTradeOrderAction::sell, orderWay));
}

void TradeOrderAreaH::login() {
    NetworkUI::shared().presentLogin("");
}

}  // namespace Tradehall
