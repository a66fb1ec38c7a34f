/*
 * Builds the order form and keeps it in step with the chosen order type and side. build creates
 * the views, adds them, constrains them and then applies a first type and side. defineOrderType,
 * _transactionShowType and the selection of onlySellBtn steer the rest: when one changes, the
 * reload methods hide, show and move rows to match. Hidden rows keep their constraints, so visible
 * rows may hang from rows that are not on show. Control actions hold the form weakly, and a change
 * of side is announced through updateTransactionShowTypeBlock.
 */
#include "swap/orderentry/EXContractMakeOrderView.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/misc/EXPopover.hpp"
#include "libs/rx/UIBindings.hpp"
#include "platform/animation/UIViewAnimation.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/info/EXSLoginView.hpp"
#include "swap/orderentry/EXContractMakeOrderViewParts.hpp"
#include "swap/orderentry/EXOrderTypeShowAlert.hpp"
#include "swap/orderentry/EXSliderInputView.hpp"
#include "swap/orderentry/EXSwapMarkOrderViewModel.hpp"
#include "swap/trading/EXAvailableView.hpp"
#include "swap/trading/EXContractHomeViewModel.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSBorderField.hpp"
#include "swap/ui/EXSBouncedView.hpp"
#include "swap/ui/EXSButton.hpp"
#include "swap/ui/EXSDirectionButton.hpp"
#include "swap/ui/EXSGeometry.hpp"
#include "swap/ui/EXSInputLimitDelegate.hpp"
#include "swap/ui/EXSOrderColors.hpp"
#include "swap/ui/EXSStepInputView.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"

namespace Swap {

using FormKind = EXSwapMarketOrderType::Kind;
using platform::UIControl;

// A fixed share of the screen width, 224 parts in 375: a screen 375 wide gives 224, one 750 wide
// gives 448.
platform::CGFloat exs_proportion_width() {
    return EXSCREEN_WIDTH() * 224 / 375;
}

namespace {

constexpr double kFormMenuRowHeight = 36;
// Seconds the gap above the sell button takes to change. It has to stay shorter than
// kFormRowsDelay, so that the rows of the new side appear once the gap has its final size.
constexpr double kFormGapAnimation = 0.08;
constexpr double kFormRowsDelay = 0.1;

std::shared_ptr<platform::NSAttributedString> formPlaceholderText(const std::string& content) {
    platform::NSTextAttributes attributes;
    // The same size, 14, is passed to readableShade below, because the shade is picked for text of
    // that size; change the two together.
    attributes.font = Keelbase::ThemeFont::getFont(14, platform::UIFontWeight::regular);
    // The placeholder grey in the shade that reads on the form's input boxes, lighter than the page by night.
    attributes.foregroundColor = Keelbase::readableShade(Keelbase::ThemeLabel::colorDark(), orderInputBoxColor(), 14);
    return platform::NSAttributedString::create(content, attributes);
}

void formStyleCheckButton(EXSButton& button, const std::string& title) {
    button.setTitle(title, platform::UIControlStateNormal);
    button.titleLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
    button.setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    button.clearColors();
    button.setImage(svg_themeImageNamed("public_icon_uncheck"), platform::UIControlStateNormal);
    button.setImage(svg_themeImageNamed("public_icon_check_mark"), platform::UIControlStateSelected);
    // Opposite insets on the two sides shift without resizing: the image moves 3 to the left and
    // the title 3 to the right, which opens 6 between them.
    button.setImageEdgeInsets({0, -3, 0, 3});
    button.setTitleEdgeInsets({0, 3, 0, -3});
}

std::shared_ptr<SLSwapHorDetailView> formMakeRow(const std::string& title, bool regularValue = false) {
    auto row = SLSwapHorDetailView::create();
    row->leftLabel()->setText(title);
    row->leftLabel()->setTextColor(Keelbase::ThemeLabel::colorMedium());
    row->leftLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
    row->rightLabel()->setFont(regularValue ? Keelbase::ThemeFont::SecondaryRegular()
                                            : Keelbase::ThemeFont::SecondaryMedium());
    return row;
}

std::shared_ptr<platform::UILabel> formMarketCover(const std::string& content) {
    auto label = platform::UILabel::create();
    label->setText(content);
    // It says what price the order takes: in the strong text, not a grey.
    label->setTextColor(Keelbase::ThemeLabel::colorLite());
    label->setFont(Keelbase::ThemeFont::BodyRegular());
    label->setBackgroundColor(Keelbase::ThemeBtn::disable());
    label->layer()->setCornerRadius(4);
    // The rounded corners show only when the background is clipped to them.
    label->setClipsToBounds(true);
    // A cover starts hidden; updateMarketPriceUI, showPlanTypeUI and choosePlanExecution decide
    // when one is on show.
    label->setHidden(true);
    return label;
}

// Runs the form's action while the form lives.
template <typename Method>
UIControl::Action formAction(const std::weak_ptr<EXContractMakeOrderView>& weak, Method method) {
    // The controls belong to the form, so an action that owned the form would keep both alive for
    // good. After the form is gone the action does nothing.
    return [weak, method](UIControl& sender, const platform::UIEvent*) {
        if (auto self = weak.lock()) ((*self).*method)(sender);
    };
}

}  // namespace

std::shared_ptr<EXContractMakeOrderView> EXContractMakeOrderView::create(const platform::CGRect& frame) {
    // Two steps, because build calls shared_from_this, which works only once a shared_ptr owns the
    // object; the constructor is too early for that.
    auto view = std::make_shared<EXContractMakeOrderView>(frame);
    view->build();
    return view;
}

// The order of priceArr is the order of the type menu, and updateUI takes an index into it: 0 is
// limited, 1 market, 2 the plan order. The plan entry carries false, a limit execution; market
// execution of a plan is chosen in a menu of its own.
EXContractMakeOrderView::EXContractMakeOrderView(const platform::CGRect& frame)
    : platform::UIView(frame), priceArr{EXSwapMarketOrderType{FormKind::limited},
                                        EXSwapMarketOrderType{FormKind::market},
                                        EXSwapMarketOrderType::planOrder(false),
                                        EXSwapMarketOrderType{FormKind::postOnly},
                                        EXSwapMarketOrderType{FormKind::immediateOrCance},
                                        EXSwapMarketOrderType{FormKind::fillOrKill}} {}

EXContractMakeOrderView::~EXContractMakeOrderView() = default;

// --- terms ---

bool EXContractMakeOrderView::reduceOnlyOn() const {
    // A hidden switch doesn't count, even when selected: onOrderActionChanged keeps its selection
    // equal to the sell tab's whether or not it is on show.
    return !onlySellBtn->isHidden() && onlySellBtn->isSelected();
}

bool EXContractMakeOrderView::closingSide() const {
    // While no side has been set the comparison with showOpen holds as unequal, so the form counts
    // as closing until build assigns one.
    return reduceOnlyOn() || _transactionShowType != EXSwapTransationViewShowType::showOpen;
}

bool EXContractMakeOrderView::marketPriced() const {
    // A plan order counts only with market execution. With a limit execution its price comes from
    // performTextField, so it is treated like a limited order.
    return defineOrderType.kind == FormKind::market || defineOrderType == EXSwapMarketOrderType::planOrder(true);
}

bool EXContractMakeOrderView::marketOpening() const {
    // Reads the switch's selection without asking whether it is hidden, unlike reduceOnlyOn, so a
    // selection carried over from the sell tab rules this out too.
    return marketPriced() && !onlySellBtn->isSelected() &&
           _transactionShowType == EXSwapTransationViewShowType::showOpen;
}

void EXContractMakeOrderView::endFormEditing() {
    // The current responder may be something other than a view, or a field on another part of the
    // screen; the cast and the descendant test leave both alone, so only this form's own keyboard
    // is closed.
    auto* current = dynamic_cast<platform::UIView*>(platform::UIResponder::current());
    if (current && current->isDescendantOfView(this)) current->resignFirstResponder();
}

// --- creation ---

void EXContractMakeOrderView::build() {
    contractVm = EXContractHomeViewModel::create();
    // One weak reference serves the builders below, which hand it on to the actions they install.
    std::weak_ptr<EXContractMakeOrderView> weak = std::static_pointer_cast<EXContractMakeOrderView>(shared_from_this());
    setBackgroundColor(Keelbase::themeColor("bBg1"));
    inputVaild = std::make_shared<EXSInputLimitDelegate>();
    volumeVaild = std::make_shared<EXSInputLimitDelegate>();

    buildSideTabs(weak);
    buildOrderTypeButton(weak);
    buildSwitchesAndCovers(weak);
    buildPriceFields(weak);
    buildVolumeRows();
    buildSubmitButtons(weak);
    buildStopPLModule();
    buildLoginCover(weak);

    // Later views lie above earlier ones. marketPriceLabel comes before priceTextField and so lies
    // beneath it: it is seen because reloadMarketOrderView hides the price field for market
    // orders. marketLabel comes after performTextField and covers it directly. The two logged-out
    // views come last, to lie over the rest. The take-profit and stop-loss fields are missing here
    // because they sit inside stopPLModuleContainerView.
    for (const auto& view : std::vector<platform::UIViewPtr>{orderBuyBtn,
                                                             orderSellBtn,
                                                             avilabelView,
                                                             orderTypeBtn,
                                                             triggerTextField,
                                                             performTextField,
                                                             volumeTextField,
                                                             entrustLabel,
                                                             marketPriceLabel,
                                                             canOpenMoreLabel,
                                                             buyBtn,
                                                             sellBtn,
                                                             canCloseMoreLabel,
                                                             canCloseShortLabel,
                                                             marketPerformBtn,
                                                             marketLabel,
                                                             canMoreCostLabel,
                                                             onlySellBtn,
                                                             stopPLModuleContainerView,
                                                             priceTextField,
                                                             canShortCostLabel,
                                                             canOpenShortLabel,
                                                             shouldLoginOrRegisterView,
                                                             logoutMaskView})
        addSubview(view);

    // Needs the views in place, since the constraints tie them to each other and to the form.
    setUpUI();
    // Index 1 is the market order. It is applied before wireInputs connects the fields, so
    // clearing them here doesn't come back as a user's edit through those callbacks.
    updateUI(1);

    // The five price inputs share one delegate; the volume has its own, whose decail() also gives
    // the volume field its decimals, so the two can differ.
    for (const auto& input : {priceTextField->input(), triggerTextField->input, performTextField->input,
                              stopProfitPriceField->input, stopLossPriceField->input})
        input->setDelegate(inputVaild);
    volumeTextField->stepInput()->input->setDelegate(volumeVaild);
    volumeTextField->setDecimal(volumeVaild->decail());
    wireInputs();
    wireVolumeField();

    // updateUI has already run once, before this assignment, so the rows that depend on the side
    // are reloaded after it. The side matches the buy tab, which buildSideTabs selects.
    _transactionShowType = EXSwapTransationViewShowType::showOpen;
    reloadTransationTypeView();
    reloadMakeOrderData();
}

// The mask and the buy / sell tabs.
void EXContractMakeOrderView::buildSideTabs(const std::weak_ptr<EXContractMakeOrderView>& weak) {
    // Not added to the form: addmask puts it on the window while the order type menu is open.
    maskBgView = platform::UIView::create();
    maskBgView->setBackgroundColor(Keelbase::ThemeView::mask());

    orderBuyBtn = Keelbase::RepeatButton::create();
    orderSellBtn = Keelbase::RepeatButton::create();
    // One grey picture serves both unselected tabs. The sell tab turns its pictures by half a
    // circle, so that the slanting or shaped edge of one tab faces that of the other.
    const auto grey = Keelbase::UIImageTheme::themeImageNamed("coins_exchange_buy_grey");
    for (const auto& [tab, key, selectedImage, flipped] :
         {std::tuple{orderBuyBtn, "cp_overview_text1", "coins_exchange_buy_green", false},
          std::tuple{orderSellBtn, "cp_overview_text2", "coins_exchange_buy_red", true}}) {
        tab->setTitle(orderform::text(key), platform::UIControlStateNormal);
        tab->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
        tab->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
        tab->setTitleColor(platform::UIColor::whiteColor(), platform::UIControlStateSelected);
        auto selected = Keelbase::UIImageTheme::themeImageNamed(selectedImage);
        tab->setBackgroundImage(flipped ? grey->rotated(platform::UIImageOrientation::down) : grey,
                                platform::UIControlStateNormal);
        tab->setBackgroundImage(flipped ? selected->rotated(platform::UIImageOrientation::down) : selected,
                                platform::UIControlStateSelected);
        tab->addTarget(formAction(weak, &EXContractMakeOrderView::onOrderActionChanged),
                       platform::UIControlEventTouchUpInside);
    }
    // Selected by hand, without the callback that a tap would run; build sets the matching side
    // itself.
    orderBuyBtn->setSelected(true);
}

// The available line and the order type chooser.
void EXContractMakeOrderView::buildOrderTypeButton(const std::weak_ptr<EXContractMakeOrderView>& weak) {
    avilabelView = EXAvailableView::create();
    avilabelView->setBackgroundColor(Keelbase::themeColor("bBg1"));

    orderTypeBtn = EXSDirectionButton::create();
    orderTypeBtn->setBackgroundColor(orderInputBoxColor());
    orderTypeBtn->container->setBackgroundColor(orderInputBoxColor());
    orderTypeBtn->container->layer()->setCornerRadius(4);
    orderTypeBtn->container->setClipsToBounds(true);
    orderTypeBtn->layer()->setBorderWidth(0.5);
    orderTypeBtn->layer()->setBorderColor(orderInputBoxColor());
    orderTypeBtn->layer()->setCornerRadius(4);
    orderTypeBtn->titleLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    orderTypeBtn->setAlighment(EXSHorizontalMargin::marginCenter);
    orderTypeBtn->setShowIndcator(true);
    Keelbase::setEnlargeEdgeWithTop(*orderTypeBtn->indicatorBtn(), 10, 10, 10, 40);
    // The first entry's name is only a start value; updateUI writes the name of the type it
    // applies.
    orderTypeBtn->text(priceArr.front().display());
    orderTypeBtn->addTarget(formAction(weak, &EXContractMakeOrderView::clickOrderTypeBtn),
                            platform::UIControlEventTouchUpInside);
    // Separate from the action above, which opens the menu: this one explains the type in force,
    // read when the block runs and not when it is installed.
    orderTypeBtn->btnClickBlock = [weak] {
        if (auto self = weak.lock()) EXOrderTypeShowAlert::show(self->defineOrderType);
    };
}

// The reduce-only and take-profit switches, and the market price covers.
void EXContractMakeOrderView::buildSwitchesAndCovers(const std::weak_ptr<EXContractMakeOrderView>& weak) {
    onlySellBtn = EXSButton::create();
    formStyleCheckButton(*onlySellBtn, orderform::text("cp_order_text54"));
    // No action is added here as for the switch below; wireInputs connects this one through a
    // debounce.
    onlySellBtn->setHidden(true);
    stopPLButton = EXSButton::create();
    formStyleCheckButton(*stopPLButton, orderform::text("cp_overview_text12"));
    stopPLButton->addTarget(formAction(weak, &EXContractMakeOrderView::clickedStopPLBtn),
                            platform::UIControlEventTouchUpInside);

    marketLabel = formMarketCover(orderform::text("cp_overview_text36") + "  ");
    marketPriceLabel = formMarketCover(orderform::text("cp_overview_text36"));
    marketPriceLabel->setTextAlignment(platform::NSTextAlignment::center);
    marketPriceLabel->layer()->setBorderWidth(0.5);
    marketPriceLabel->layer()->setBorderColor(Keelbase::ThemeBtn::disable());
}

// The price, trigger, execution and take-profit / stop-loss prices, and the plan order's market button.
void EXContractMakeOrderView::buildPriceFields(const std::weak_ptr<EXContractMakeOrderView>& weak) {
    priceTextField = EXCOCustomBaseView::create<EXSStepInputView>();
    priceTextField->input()->setAttributedPlaceholder(formPlaceholderText(orderform::text("cp_overview_text30")));

    triggerTextField = makePriceField("cp_order_text70");
    performTextField = makePriceField("cp_overview_text30");
    performTextField->unitLabel->setHidden(true);
    stopProfitPriceField = makePriceField("cp_extra_text65");
    stopLossPriceField = makePriceField("cp_extra_text64");
    for (const auto& field : {stopProfitPriceField, stopLossPriceField}) {
        field->setOnlyInput(true);
        field->setBackgroundColor(Keelbase::ThemeView::card1());
    }

    marketPerformBtn = EXSDirectionButton::create();
    marketPerformBtn->paddingleftRight = 10;
    marketPerformBtn->lableRightmargin = 6;
    marketPerformBtn->setAlighment(EXSHorizontalMargin::marginCenter);
    marketPerformBtn->setBackgroundColor(orderInputBoxColor());
    marketPerformBtn->container->setBackgroundColor(orderInputBoxColor());
    marketPerformBtn->layer()->setCornerRadius(4);
    marketPerformBtn->setClipsToBounds(true);
    marketPerformBtn->titleLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    // The label of the limit row, the same text that choosePlanExecution(1) writes.
    marketPerformBtn->text(orderform::text("cp_overview_text54"));
    marketPerformBtn->addTarget(formAction(weak, &EXContractMakeOrderView::clickPlanMarketBtn),
                                platform::UIControlEventTouchUpInside);

    entrustLabel = platform::UILabel::create();
    entrustLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    entrustLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    // Shown until entrustLabelText() first supplies a text.
    entrustLabel->setText("≈ ￥--");
}

// The volume and the rows of what may be opened, closed and what it costs.
void EXContractMakeOrderView::buildVolumeRows() {
    volumeTextField = EXCOCustomBaseView::create<EXSliderInputView>();
    volumeTextField->setBackgroundColor(Keelbase::themeColor("bBg1"));

    canOpenMoreLabel = formMakeRow("");
    canOpenShortLabel = formMakeRow("");
    canCloseMoreLabel = formMakeRow("");
    canCloseShortLabel = formMakeRow("");
    // The close rows occupy the same places as the cost rows, so the two sets must not be on show
    // together; the form starts with the opening set.
    canCloseMoreLabel->setHidden(true);
    canCloseShortLabel->setHidden(true);
    canMoreCostLabel = formMakeRow(orderform::text("cp_overview_text11"));
    canShortCostLabel = formMakeRow(orderform::text("cp_overview_text11"));
}

// The buy and sell buttons.
void EXContractMakeOrderView::buildSubmitButtons(const std::weak_ptr<EXContractMakeOrderView>& weak) {
    buyBtn = EXSButton::create();
    sellBtn = EXSButton::create();
    for (const auto& [button, color, highlight] : {std::tuple{buyBtn, Keelbase::ThemekLine::up(), "#26C0A4"},
                                                   std::tuple{sellBtn, Keelbase::ThemekLine::down(), "#D75E75"}}) {
        // A plain title for the time before refreshBtnTitle has a ready account and a side; from
        // then on the attributed titles it sets are shown.
        button->setTitle(orderform::text("cp_overview_text22"), platform::UIControlStateNormal);
        button->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
        button->setColor(color);
        button->setHighlightedColor(Keelbase::extColorWithHex(highlight, 1));
        // The logged-out mask and the confirm button of the login view use this handler too, so
        // its sender is not necessarily one of these two buttons.
        button->addTarget(formAction(weak, &EXContractMakeOrderView::clickBuyOrSellBtn),
                          platform::UIControlEventTouchUpInside);
    }
}

// The take-profit / stop-loss module: switch row, spacer, price row.
void EXContractMakeOrderView::buildStopPLModule() {
    stopPLButtonContentView = platform::UIView::create();
    stopPLButtonContentView->setBackgroundColor(platform::UIColor::clearColor());
    // The stack sizes its rows by their frames or by what their content's constraints fit.
    stopPLFieldTopMagin = platform::UIView::create({0, 0, 1, 8});
    stopPLFieldTopMagin->setBackgroundColor(platform::UIColor::clearColor());
    // The module starts folded: with the spacer and the price row hidden, the switch row alone
    // takes up height until clickedStopPLBtn opens the others.
    stopPLFieldTopMagin->setHidden(true);
    stopPLFieldContentView = platform::UIView::create();
    stopPLFieldContentView->setHidden(true);
    stopPLModuleContainerView = platform::UIStackView::create();
    stopPLModuleContainerView->setAxis(platform::UILayoutConstraintAxis::vertical);
    stopPLModuleContainerView->setBackgroundColor(platform::UIColor::clearColor());

    // The take-profit / stop-loss module: switch row, spacer, price row.
    stopPLButtonContentView->addSubview(stopPLButton);
    stopPLFieldContentView->addSubview(stopLossPriceField);
    stopPLFieldContentView->addSubview(stopProfitPriceField);
    // The stack lays its rows out in the order they are added, so the spacer has to come between
    // the switch and the prices.
    stopPLModuleContainerView->addArrangedSubview(stopPLButtonContentView);
    stopPLModuleContainerView->addArrangedSubview(stopPLFieldTopMagin);
    stopPLModuleContainerView->addArrangedSubview(stopPLFieldContentView);
}

// What covers the form while logged out.
void EXContractMakeOrderView::buildLoginCover(const std::weak_ptr<EXContractMakeOrderView>& weak) {
    logoutMaskView = platform::UIControl::create();
    // Clear, so the form stays visible, yet the control takes the touches that would otherwise
    // reach the fields beneath it.
    logoutMaskView->setBackgroundColor(platform::UIColor::clearColor());
    logoutMaskView->addTarget(formAction(weak, &EXContractMakeOrderView::clickBuyOrSellBtn),
                              platform::UIControlEventTouchUpInside);
    shouldLoginOrRegisterView = EXSLoginView::create();
    shouldLoginOrRegisterView->setBackgroundColor(Keelbase::themeColor("bBg1"));
    if (auto confirm = shouldLoginOrRegisterView->confirmButton())
        confirm->addTarget(formAction(weak, &EXContractMakeOrderView::clickBuyOrSellBtn),
                           platform::UIControlEventTouchUpInside);
    // Its words from the start: no contract may ever come to set them.
    refreshAccountPrompt();
}

std::shared_ptr<EXSBorderField> EXContractMakeOrderView::makePriceField(const char* placeholderKey) {
    auto field = EXSBorderField::create();
    field->input->setTextAlignment(platform::NSTextAlignment::center);
    field->input->setTextColor(Keelbase::ThemeLabel::colorLite());
    field->input->setKeyboardType(platform::UIKeyboardType::decimalPad);
    // The same limit for trigger, execution, take-profit and stop-loss prices, as all four are
    // made here; priceTextField is a different kind of view and is not covered by it.
    field->maxLenth = 9;
    field->layer()->setCornerRadius(4);
    // The field and its inner background are rounded alike; with only one of them rounded, the
    // corners of the other would show.
    field->bgView->layer()->setCornerRadius(4);
    field->bgView->setClipsToBounds(true);
    field->bgView->setBackgroundColor(orderInputBoxColor());
    field->unitLabel->setText("");
    field->input->setAttributedPlaceholder(formPlaceholderText(orderform::text(placeholderKey)));
    return field;
}

void EXContractMakeOrderView::wireInputs() {
    std::weak_ptr<EXContractMakeOrderView> weak = std::static_pointer_cast<EXContractMakeOrderView>(shared_from_this());
    // Takes whatever arguments it is called with, so the step input and the border fields can
    // share it. The fields belong to the form, hence the weak reference.
    auto changed = [weak](const auto&...) {
        if (auto self = weak.lock()) self->textFieldValueHasChanged();
    };
    priceTextField->textValueChangeBLock = changed;
    for (const auto& field : {triggerTextField, performTextField, stopProfitPriceField, stopLossPriceField})
        field->textfieldValueChangeBlock = changed;

    // Bursts of taps on the reduce-only switch count once, after the last.
    rx::ui::controlEvent(onlySellBtn, platform::UIControlEventTouchUpInside)
        .debounce(kOnlySellDebounce)
        .subscribe([weak](const rx::Unit&) {
            // The event carries no sender, so the switch itself is passed in. The subscription
            // goes into bag_, a member, and ends with the form.
            if (auto self = weak.lock()) self->clickedOnlySellBtn(*self->onlySellBtn);
        })
        .disposed(bag_);
}

void EXContractMakeOrderView::setUpUI() {
    // The hidden states come before the layout because layoutOrderTypeBtn reads whether
    // onlySellBtn is hidden to choose what the available line hangs from.
    triggerTextField->setHidden(true);
    performTextField->setHidden(true);
    marketPerformBtn->setHidden(true);
    onlySellBtn->setHidden(true);
    layoutTabsAndPrices();
    layoutVolumeAndStopPL();
    layoutSubmitRows();
    layoutLoginCover();
}

// The tabs, the order type and the price rows.
void EXContractMakeOrderView::layoutTabsAndPrices() {
    auto self = shared_from_this();
    using constraints::ConstraintMaker;
    using constraints::of;
    // The tabs share the width inside the side margins: the buy tab ends where the sell tab begins
    // and both are equally wide. A form 224 wide gives each (224 - 30) / 2 = 97.
    constraints::makeConstraints(orderBuyBtn, [&](ConstraintMaker& make) {
        make.top().equalTo(self);
        make.left().equalTo(self).offset(15);
        make.right().equalTo(of(orderSellBtn).left());
        make.height().equalTo(buttonHeight);
        make.width().equalTo(orderSellBtn);
    });
    constraints::makeConstraints(orderSellBtn, [&](ConstraintMaker& make) {
        make.top().equalTo(self);
        make.right().equalTo(self).offset(-15);
        make.height().equalTo(orderBuyBtn);
    });
    layoutOrderTypeBtn();
    // The reference for the left and right edges of most rows below. Hiding it for market and plan
    // orders therefore must not remove its constraints.
    constraints::makeConstraints(priceTextField, [&](ConstraintMaker& make) {
        make.top().equalTo(of(orderTypeBtn).bottom()).offset(8);
        make.left().right().equalTo(self).inset(15);
        make.height().equalTo(40);
    });
    // Follows the price field's frame, so the cover takes exactly its place when the field is
    // hidden.
    constraints::makeConstraints(marketPriceLabel,
                                 [&](ConstraintMaker& make) { make.edges().equalTo(priceTextField); });
    // Starts from the order type button and not from the price field, so for plan orders the
    // trigger row takes over the space of the hidden price row.
    constraints::makeConstraints(triggerTextField, [&](ConstraintMaker& make) {
        make.top().equalTo(of(orderTypeBtn).bottom()).offset(10);
        make.left().right().equalTo(priceTextField);
        make.height().equalTo(36);
    });
    constraints::makeConstraints(marketPerformBtn, [&](ConstraintMaker& make) {
        make.top().height().equalTo(performTextField);
        make.right().equalTo(priceTextField);
        make.width().equalTo(64);
    });
    // Gets the width that the execution button leaves: on a form 224 wide the price row is 194,
    // the button 64 and the space between them 5, which leaves 125.
    constraints::makeConstraints(performTextField, [&](ConstraintMaker& make) {
        make.top().equalTo(of(triggerTextField).bottom()).offset(10);
        make.left().equalTo(priceTextField);
        make.right().equalTo(of(marketPerformBtn).left()).offset(-5);
        make.height().equalTo(36);
    });
    constraints::makeConstraints(marketLabel, [&](ConstraintMaker& make) { make.edges().equalTo(performTextField); });
}

// The volume, the reduce-only switch and the take-profit / stop-loss module.
void EXContractMakeOrderView::layoutVolumeAndStopPL() {
    auto self = shared_from_this();
    using constraints::ConstraintMaker;
    using constraints::of;
    // Also installs the volume field's sides and height, which planVolumeLayout relies on and
    // doesn't set itself.
    limitVolumeLayout();
    constraints::makeConstraints(onlySellBtn, [&](ConstraintMaker& make) {
        make.top().equalTo(of(volumeTextField).bottom()).offset(8);
        make.left().equalTo(priceTextField).offset(2);
        make.height().equalTo(18);
    });
    // The top is made in a call of its own, so that front() is surely the top constraint;
    // updateOnlySellBtnLayout moves the module through it.
    stopPLTop_ = constraints::makeConstraints(stopPLModuleContainerView, [&](ConstraintMaker& make) {
                     make.top().equalTo(of(volumeTextField).bottom()).offset(10);
                 }).front();
    constraints::makeConstraints(stopPLModuleContainerView,
                                 [&](ConstraintMaker& make) { make.left().right().equalTo(priceTextField); });
    // The stack folds a hidden row to nothing: the heights inside give way then.
    constexpr platform::UILayoutPriority kFoldable = platform::UILayoutPriorityRequired - 1;
    constraints::makeConstraints(stopPLButton, [&](ConstraintMaker& make) {
        make.top().bottom().equalTo(stopPLButtonContentView);
        make.left().equalTo(stopPLButtonContentView).offset(2);
        make.height().equalTo(18).priority(kFoldable);
    });
    constraints::makeConstraints(stopProfitPriceField, [&](ConstraintMaker& make) {
        make.top().equalTo(of(stopLossPriceField).top());
        // Together with the height below this gives the price row its own height, 36 + 13 = 49,
        // which the stack reads from the constraints.
        make.bottom().equalTo(stopPLFieldContentView).offset(-13).priority(kFoldable);
        make.left().equalTo(stopPLFieldContentView);
        make.height().equalTo(36).priority(kFoldable);
        // Two fields of 49 percent leave 2 percent between them: a row 194 wide gives about 95 for
        // each field and 4 for the space.
        make.width().equalTo(of(stopPLFieldContentView).width()).multipliedBy(0.49);
    });
    constraints::makeConstraints(stopLossPriceField, [&](ConstraintMaker& make) {
        make.top().right().equalTo(stopPLFieldContentView);
        make.height().equalTo(35).priority(kFoldable);
        // The width is set on the take-profit field alone and copied here, so the two can't drift
        // apart.
        make.width().equalTo(stopProfitPriceField);
    });
    constraints::makeConstraints(entrustLabel, [&](ConstraintMaker& make) {
        // Centred on the take-profit switch, so the estimate moves along when
        // updateOnlySellBtnLayout shifts the module.
        make.centerY().equalTo(stopPLButton);
        make.right().equalTo(priceTextField);
        make.height().equalTo(12);
    });
}

// The buy and sell buttons with their rows above them, from the bottom up.
void EXContractMakeOrderView::layoutSubmitRows() {
    auto self = shared_from_this();
    using constraints::ConstraintMaker;
    using constraints::of;
    // The bottom-most element is tied to the form's lower edge and the rest is stacked on it, so
    // spare height collects between the upper fields and these rows.
    constraints::makeConstraints(sellBtn, [&](ConstraintMaker& make) {
        make.bottom().equalTo(self);
        make.left().right().equalTo(priceTextField);
        make.height().equalTo(40);
    });
    constraints::makeConstraints(canShortCostLabel, [&](ConstraintMaker& make) {
        make.bottom().equalTo(of(sellBtn).top()).offset(-8);
        make.left().right().equalTo(self);
        make.height().equalTo(12);
    });
    constraints::makeConstraints(canOpenShortLabel, [&](ConstraintMaker& make) {
        make.bottom().equalTo(of(canShortCostLabel).top()).offset(-8);
        make.left().right().equalTo(self);
        make.height().equalTo(12);
    });
    // Kept apart from the button's other constraints because the gap changes with the side. The
    // offset is negative as the button sits above sellBtn, and the rows of the sell side have to
    // fit into the gap.
    buyBottom_ = constraints::makeConstraints(buyBtn, [&](ConstraintMaker& make) {
                     make.bottom().equalTo(of(sellBtn).top()).offset(-buyGap_);
                 }).front();
    constraints::makeConstraints(buyBtn, [&](ConstraintMaker& make) {
        make.left().right().equalTo(priceTextField);
        make.height().equalTo(40);
    });
    constraints::makeConstraints(canMoreCostLabel, [&](ConstraintMaker& make) {
        make.bottom().equalTo(of(buyBtn).top()).offset(-8);
        make.left().right().equalTo(self);
        make.height().equalTo(12);
    });
    constraints::makeConstraints(canOpenMoreLabel, [&](ConstraintMaker& make) {
        make.bottom().equalTo(of(canMoreCostLabel).top()).offset(-8);
        make.left().right().equalTo(self);
        make.height().equalTo(12);
    });
    // A close row lies exactly over the cost row of its button. This is why reloadLayoutMargin
    // hides one set before the other is shown.
    constraints::makeConstraints(canCloseMoreLabel,
                                 [&](ConstraintMaker& make) { make.edges().equalTo(canMoreCostLabel); });
    constraints::makeConstraints(canCloseShortLabel,
                                 [&](ConstraintMaker& make) { make.edges().equalTo(canShortCostLabel); });
}

// What covers the form while logged out.
void EXContractMakeOrderView::layoutLoginCover() {
    auto self = shared_from_this();
    using constraints::ConstraintMaker;
    using constraints::of;
    // Reaches from the first row above the buy button to the bottom, so it hides both submit
    // buttons and their rows while the upper fields stay visible.
    constraints::makeConstraints(shouldLoginOrRegisterView, [&](ConstraintMaker& make) {
        make.top().equalTo(of(canOpenMoreLabel).top());
        make.bottom().equalTo(self);
        make.left().right().equalTo(self).inset(15);
    });
    // Covers what the login view leaves free above it, so together the two take the taps on the
    // form's whole height.
    constraints::makeConstraints(logoutMaskView, [&](ConstraintMaker& make) {
        make.top().equalTo(self);
        make.bottom().equalTo(of(shouldLoginOrRegisterView).top());
        make.left().right().equalTo(self).inset(15);
    });
}

void EXContractMakeOrderView::layoutOrderTypeBtn() {
    auto self = shared_from_this();
    // With the reduce-only switch hidden the available line hangs below the buy and sell tabs;
    // otherwise it starts at the top of the form, where the tabs are laid out.
    const bool underTabs = onlySellBtn->isHidden();
    // Remade and not added to, because the top may have been tied to the other anchor by an
    // earlier call, and the two can't both hold.
    constraints::remakeConstraints(avilabelView, [&](constraints::ConstraintMaker& make) {
        if (underTabs)
            make.top().equalTo(constraints::of(orderBuyBtn).bottom());
        else
            make.top().equalTo(self);
        make.left().right().equalTo(self).inset(16);
        make.height().equalTo(32);
    });
    constraints::remakeConstraints(orderTypeBtn, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(avilabelView).bottom());
        make.left().right().equalTo(self).inset(15);
        make.height().equalTo(26);
    });
}

void EXContractMakeOrderView::limitVolumeLayout() {
    // The old top goes first: the volume field can't hang from the price field and from the
    // execution field at once. The new one is only prepared, and takes effect with activate().
    if (volumeTop_) volumeTop_->deactivate();
    volumeTop_ = constraints::prepareConstraints(volumeTextField, [&](constraints::ConstraintMaker& make) {
                     make.top().equalTo(constraints::of(priceTextField).bottom()).offset(8);
                 }).front();
    volumeTop_->activate();
    // Sides and height are the same for both layouts, so they are installed once; repeated calls
    // would pile up duplicates.
    if (!volumeInitialised_) {
        constraints::makeConstraints(volumeTextField, [&](constraints::ConstraintMaker& make) {
            make.left().right().equalTo(priceTextField);
            make.height().equalTo(64);
        });
        volumeInitialised_ = true;
    }
    setNeedsLayout();
}

void EXContractMakeOrderView::planVolumeLayout() {
    if (volumeTop_) volumeTop_->deactivate();
    volumeTop_ = constraints::prepareConstraints(volumeTextField, [&](constraints::ConstraintMaker& make) {
                     // Below the execution field and not the price field. Measured from the order
                     // type button, the volume starts at 10 + 36 + 10 + 36 + 8 = 100 here and at 8
                     // + 40 + 8 = 56 in limitVolumeLayout.
                     make.top().equalTo(constraints::of(performTextField).bottom()).offset(8);
                 }).front();
    volumeTop_->activate();
    setNeedsLayout();
}

void EXContractMakeOrderView::updateOnlySellBtnLayout() {
    // 34 makes room for the switch, which starts 8 below the volume and is 18 high, and leaves 8
    // after it: 8 + 18 + 8. Without the switch the module moves up to 10.
    stopPLTop_->updateOffset(onlySellBtn->isHidden() ? 10 : 34);
    // Holds only until the next reloadLayoutMargin, which picks the gap anew from the side and the
    // take-profit switch.
    buyGap_ = 40;
    buyBottom_->updateOffset(-buyGap_);
    setNeedsLayout();
}

// --- the order-type menu ---

std::vector<std::shared_ptr<EXSBouncedModel>> EXContractMakeOrderView::orderWaysModel() const {
    std::vector<std::shared_ptr<EXSBouncedModel>> rows;
    for (const auto& type : priceArr) {
        auto row = EXSBouncedModel::create();
        row->name = type.display();
        // Compares the kinds alone, because priceArr has one plan entry, with limit execution; a
        // full comparison would leave no row marked while a plan order runs at market.
        const bool current = type.kind == defineOrderType.kind;  // either plan payload
        row->selectedColor = current ? Keelbase::ThemeView::bgTab() : Keelbase::ThemeView::alertBg();
        row->titleColor = current ? Keelbase::ThemeLabel::colorHighlight() : Keelbase::ThemeLabel::colorLite();
        rows.push_back(std::move(row));
    }
    return rows;
}

void EXContractMakeOrderView::addmask() {
    if (auto window = platform::UIApplication::shared().keyWindow()) {
        // Set at each opening, so the mask fits the window's present size.
        maskBgView->setFrame(window->bounds());
        window->addSubview(maskBgView);
    }
}

namespace {

std::shared_ptr<EXSBouncedView> formMenuView(const std::vector<std::shared_ptr<EXSBouncedModel>>& rows,
                                             platform::CGFloat width) {
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->tag = static_cast<int>(i) + 1000;
    // Height for exactly the given rows: the six order types take 6 x 36 = 216, the two plan
    // executions 72. setData gets the same row height, so frame and rows agree.
    auto menu = EXSBouncedView::create({0, 0, width, kFormMenuRowHeight * static_cast<double>(rows.size())});
    menu->setData(rows, kFormMenuRowHeight);
    return menu;
}

}  // namespace

void EXContractMakeOrderView::clickOrderTypeBtn(UIControl& sender) {
    // Closes the keyboard before the menu opens over the form.
    endFormEditing();
    addmask();
    std::weak_ptr<EXContractMakeOrderView> weak = std::static_pointer_cast<EXContractMakeOrderView>(shared_from_this());
    auto popover = Keelbase::EXPopover::create(Keelbase::EXPopover::commonTradePopOption(), nullptr, [weak] {
        auto self = weak.lock();
        if (!self) return;
        // Runs when the popover goes, whether or not a row was chosen, so the button's look and
        // the mask are put back here and not in the row callback.
        self->orderTypeBtn->normalStyle();
        self->maskBgView->removeFromSuperview();
    });
    popover->popoverColor = Keelbase::ThemeView::alertBg();
    // As wide as the button it opens from, measured at the time of the tap.
    auto menu = formMenuView(orderWaysModel(), orderTypeBtn->bounds().size.width);
    std::weak_ptr<Keelbase::EXPopover> weakPopover = popover;
    menu->clickViewIndexBlock = [weak, weakPopover](int index) {
        if (auto pop = weakPopover.lock()) pop->dismiss();
        // The row's index is the index into priceArr, since orderWaysModel keeps its order.
        if (auto self = weak.lock()) self->updateUI(index);
    };
    popover->show(menu, sender.shared_from_this());
}

void EXContractMakeOrderView::updateUI(int orderTypeidx) {
    // An index outside the menu is ignored, and the form stays as it is.
    if (orderTypeidx < 0 || orderTypeidx >= static_cast<int>(priceArr.size())) return;
    const auto chosen = priceArr[static_cast<std::size_t>(orderTypeidx)];
    // Choosing the type in force changes nothing, so the entries in the fields survive. A plan
    // order running at market differs from the menu's plan entry, so choosing plan again then goes
    // through the whole reload.
    if (chosen == defineOrderType) return;
    orderTypeBtn->text(chosen.display());
    orderTypeBtn->normalStyle();
    // The fields are reset before the new type is assigned, so resetTextField still runs with the
    // old one.
    resetTextField(true);
    defineOrderType = chosen;
    if (updateDepthMaxCountBlock) updateDepthMaxCountBlock();
    reloadMakeOrderData();
    reloadMarketOrderView();
    // reloadMarketOrderView has run this once before clearing the take-profit switch; the gap
    // depends on that switch, so it is worked out again. Going from an opened module to a plan
    // order, it can change from 48 to 55.
    reloadLayoutMargin();
    // Tested after the reload and not on chosen: the menu's plan entry means limit execution, but
    // showPlanTypeUI may have replaced it by market execution, remembered in performPriceType.
    if (defineOrderType == EXSwapMarketOrderType::planOrder(true)) {
        updateVolumeDecail();
        refreshVolumePlaceholder();
    }
    // Last, because the button depends on the final defineOrderType.
    updateVolumeTextFieldTypeBtn();
}

void EXContractMakeOrderView::reloadMarketOrderView() {
    reloadUnitData();
    reloadLayoutMargin();
    // Shown first and hidden again for market and plan orders, so that coming back to a limited
    // type needs no case of its own.
    priceTextField->setHidden(false);
    if (isPlanType() || defineOrderType.kind == FormKind::market) priceTextField->setHidden(true);
    priceTextField->input()->setUserInteractionEnabled(defineOrderType.kind != FormKind::market);
    reloadStopPLModule();
    if (isPlanType()) {
        // May switch defineOrderType to market execution; the code after this call has to read it
        // afresh.
        showPlanTypeUI(true);
        updateMarketPriceUI(true);
        planVolumeLayout();
        // Leaves before the part below, which hides the plan fields and hangs the volume from the
        // price field again.
        return;
    }
    for (const auto& view :
         std::vector<platform::UIViewPtr>{triggerTextField, performTextField, marketPerformBtn, marketLabel})
        view->setHidden(true);
    limitVolumeLayout();
    if (defineOrderType.kind == FormKind::market) {
        reloadMakeOrderData();
        entrustLabel->setText(entrustLabelText());
        // Shows the cover, which stands in the place of the price field hidden above.
        updateMarketPriceUI(false);
    } else {
        updateMarketPriceUI(true);
    }
}

void EXContractMakeOrderView::showPlanTypeUI(bool plan) {
    triggerTextField->setHidden(!plan);
    performTextField->setHidden(!plan);
    marketPerformBtn->setHidden(!plan);
    // The choice of execution is remembered in performPriceType across order types: after a
    // limited order in between, a plan order comes back with market execution if that was chosen
    // last.
    if (plan && performPriceType == EXSwapPlanOrderPriceType::marketPlan) {
        marketLabel->setHidden(false);
        // Locked here and in choosePlanExecution; unlocking on the way back to limit execution is
        // done there.
        performTextField->input->setUserInteractionEnabled(false);
        defineOrderType = EXSwapMarketOrderType::planOrder(true);
    } else {
        marketLabel->setHidden(true);
    }
}

void EXContractMakeOrderView::updateMarketPriceUI(bool hidden) {
    // A field that is about to be covered or hidden would otherwise keep the keyboard open for an
    // entry nobody sees.
    if (priceTextField->input()->isFirstResponder()) priceTextField->input()->resignFirstResponder();
    marketPriceLabel->setText("   " + orderform::text("cp_overview_text36"));
    marketPriceLabel->setHidden(hidden);
}

// --- the execution menu of plan orders ---

std::vector<std::shared_ptr<EXSBouncedModel>> EXContractMakeOrderView::planMarketWaysModel() const {
    std::vector<std::shared_ptr<EXSBouncedModel>> rows;
    // Row 0 is market execution and row 1 limit execution; choosePlanExecution reads the index the
    // same way, so the order must change in both places.
    const int current = performPriceType == EXSwapPlanOrderPriceType::marketPlan ? 0 : 1;
    for (int i = 0; i < 2; ++i) {
        auto row = EXSBouncedModel::create();
        row->name = orderform::text(i == 0 ? "cp_overview_text53" : "cp_overview_text54");
        if (i == current) {
            row->selectedColor = Keelbase::ThemeView::bgTab();
            row->titleColor = Keelbase::ThemeLabel::colorHighlight();
            row->bgColor = Keelbase::ThemeView::bgIconh();
        } else {
            row->selectedColor = Keelbase::ThemeView::newbg();
            row->bgColor = Keelbase::ThemeView::newbg();
            row->titleColor = Keelbase::ThemeLabel::colorLite();
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void EXContractMakeOrderView::clickPlanMarketBtn(UIControl& sender) {
    endFormEditing();
    auto popover = Keelbase::EXPopover::create(Keelbase::EXPopover::commonTradePopOption(), nullptr, nullptr);
    popover->popoverColor = Keelbase::ThemeView::alertBg();
    auto rows = planMarketWaysModel();
    // A fixed width, as the button itself is only 64 wide.
    auto menu = formMenuView(rows, 130);
    std::weak_ptr<EXContractMakeOrderView> weak = std::static_pointer_cast<EXContractMakeOrderView>(shared_from_this());
    menu->clickViewIndexBlock = [weak, popover](int index) {
        popover->dismiss();
        if (auto self = weak.lock()) self->choosePlanExecution(index);
    };
    popover->show(menu, sender.shared_from_this());
}

void EXContractMakeOrderView::choosePlanExecution(int row) {
    // Any other index is ignored, before a field or the order type is touched.
    if (row != 0 && row != 1) return;
    marketPerformBtn->normalStyle();
    const bool atMarket = row == 0;
    marketLabel->setHidden(!atMarket);
    performTextField->input->setUserInteractionEnabled(!atMarket);
    // Stored beside defineOrderType, so that showPlanTypeUI can restore the choice when the user
    // leaves plan orders and returns.
    performPriceType = atMarket ? EXSwapPlanOrderPriceType::marketPlan : EXSwapPlanOrderPriceType::limitPlan;
    marketPerformBtn->text(orderform::text(atMarket ? "cp_overview_text53" : "cp_overview_text54"));
    // Assigned before the calls below, as updateVolumeTextFieldTypeBtn asks marketPriced(), which
    // reads it. For row 0 the volume's type button disappears, for row 1 it can come back when
    // opening.
    defineOrderType = EXSwapMarketOrderType::planOrder(atMarket);
    updateVolumeTextFieldTypeBtn();
    updateVolumeDecail();
    refreshVolumePlaceholder();
    entrustLabel->setText(entrustLabelText());
    reloadMakeOrderData();
}

// --- sides, switches and spacing ---

void EXContractMakeOrderView::onOrderActionChanged(UIControl& sender) {
    endFormEditing();
    if (&sender == orderBuyBtn.get()) {
        // A tap on the tab already chosen ends here, so the side is not announced a second time.
        if (orderBuyBtn->isSelected()) return;
        if (updateTransactionShowTypeBlock) updateTransactionShowTypeBlock(EXSwapTransationViewShowType::showOpen);
        orderBuyBtn->setSelected(true);
        orderSellBtn->setSelected(false);
    } else if (&sender == orderSellBtn.get()) {
        if (orderSellBtn->isSelected()) return;
        if (updateTransactionShowTypeBlock) updateTransactionShowTypeBlock(EXSwapTransationViewShowType::showClose);
        orderSellBtn->setSelected(true);
        orderBuyBtn->setSelected(false);
    }
    updateVolumeTextFieldTypeBtn();
    // Carries the side over to the reduce-only switch, hidden or not, because refreshBtnTitle and
    // marketOpening read its selection directly.
    onlySellBtn->setSelected(orderSellBtn->isSelected());
}

void EXContractMakeOrderView::clickedOnlySellBtn(UIControl&) {
    // Called after the debounce and not on each tap, so a quick series of taps flips the switch
    // once.
    const bool on = !onlySellBtn->isSelected();
    onlySellBtn->setSelected(on);
    // The tabs follow the switch, on meaning sell. The three buttons are set before the block
    // runs, so code reached through it already sees the new state in reduceOnlyOn.
    orderSellBtn->setSelected(on);
    orderBuyBtn->setSelected(!on);
    if (updateTransactionShowTypeBlock)
        updateTransactionShowTypeBlock(on ? EXSwapTransationViewShowType::showClose
                                          : EXSwapTransationViewShowType::showOpen);
    updateVolumeTextFieldTypeBtn();
    // An entry made for the other side doesn't carry over; false marks this as a reset other than
    // the one for a new order type in updateUI.
    resetTextField(false);
}

void EXContractMakeOrderView::clickedStopPLBtn(UIControl&) {
    const bool on = !stopPLButton->isSelected();
    stopPLButton->setSelected(on);
    // Switching off empties the prices, so none stays behind in a field the user no longer sees.
    if (!on) {
        stopProfitPriceField->input->setText("");
        stopLossPriceField->input->setText("");
    }
    stopPLFieldTopMagin->setHidden(!on);
    stopPLFieldContentView->setHidden(!on);
    // The open price row takes height from the form, and this tells the owner to reconsider how
    // many depth levels to show.
    if (updateDepthMaxCountBlock) updateDepthMaxCountBlock();
    // The gap above the sell button depends on this switch, so it follows the selection just made.
    reloadLayoutMargin();
}

void EXContractMakeOrderView::reloadStopPLModule() {
    // Take-profit and stop-loss prices go with opening by a limited or market type of order. For
    // closing and plan orders the module is folded, unselected and emptied, so no price entered
    // earlier is left in it.
    if (reduceOnlyOn() || isPlanType() || _transactionShowType == EXSwapTransationViewShowType::showClose) {
        stopPLButtonContentView->setHidden(true);
        stopPLButton->setSelected(false);
        stopPLFieldTopMagin->setHidden(true);
        stopPLFieldContentView->setHidden(true);
        stopProfitPriceField->input->setText("");
        stopLossPriceField->input->setText("");
    } else {
        // Brings back the switch row alone. Spacer and price row stay as they are: folded if the
        // module was closed above, open if the user had opened them.
        stopPLButtonContentView->setHidden(false);
    }
}

void EXContractMakeOrderView::reloadLayoutMargin() {
    const bool closing = closingSide();
    if (closing) {
        // When closing, the gap holds one row: 8 + 12 = 20 up to the top of the close row, which
        // leaves 19 below the buy button.
        buyGap_ = 39;
        // Only the rows of the other side are hidden at once; those of the new side wait for
        // showCloseRowsLater, so the two sets don't overlap during the move.
        for (const auto& row : {canOpenMoreLabel, canOpenShortLabel, canMoreCostLabel, canShortCostLabel})
            row->setHidden(true);
    } else {
        for (const auto& row : {canCloseMoreLabel, canCloseShortLabel}) row->setHidden(true);
        // When opening, the gap holds two rows: 8 + 12 + 8 + 12 = 40. 55 leaves 15 below the buy
        // button; with the take-profit prices open 48 leaves 8, which gives 7 back to the fields
        // above.
        buyGap_ = onlySellBtn->isHidden() && stopPLButton->isSelected() ? 48 : 55;
    }
    std::weak_ptr<EXContractMakeOrderView> weak = std::static_pointer_cast<EXContractMakeOrderView>(shared_from_this());
    platform::UIViewAnimation::animate(kFormGapAnimation, [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->buyBottom_->updateOffset(-self->buyGap_);
        // Laying out inside the animation block is what makes the new offset move smoothly;
        // without it the change would wait for the next layout pass and jump.
        self->layoutIfNeeded();
    });
    showCloseRowsLater(closing);
}

void EXContractMakeOrderView::showCloseRowsLater(bool closing) {
    std::weak_ptr<EXContractMakeOrderView> weak = std::static_pointer_cast<EXContractMakeOrderView>(shared_from_this());
    // closing is captured by value, so the rows shown are those of the side at the time of the
    // call. A form released in the meantime is not touched.
    platform::DispatchQueue::main().asyncAfter(kFormRowsDelay, [weak, closing] {
        auto self = weak.lock();
        if (!self) return;
        if (closing) {
            for (const auto& row : {self->canCloseMoreLabel, self->canCloseShortLabel}) row->setHidden(false);
        } else {
            for (const auto& row :
                 {self->canOpenMoreLabel, self->canOpenShortLabel, self->canMoreCostLabel, self->canShortCostLabel})
                row->setHidden(false);
        }
    });
}

void EXContractMakeOrderView::updateVolumeTextFieldTypeBtn() {
    // The volume's type button is offered for opening at a limit price only; closing, reduce-only
    // and market-priced orders go without it.
    const bool hide =
        reduceOnlyOn() || _transactionShowType == EXSwapTransationViewShowType::showClose || marketPriced();
    volumeTextField->updateTypeBtn(!hide);
}

void EXContractMakeOrderView::reloadTransationTypeView() {
    // Comes before reloadLayoutMargin because it may unselect the take-profit switch, which that
    // method reads to choose the gap.
    reloadStopPLModule();
    updateVolumeDecail();
    refreshVolumePlaceholder();
    refreshBtnTitle();
    setupCanOpenText();
    reloadLayoutMargin();
    // The first reload comes from build, when there may be no order model yet; the unit is then
    // left as it is.
    if (defineOrderType.kind == FormKind::market && makeOrderViewModel_)
        volumeTextField->setOpenTypeUnit(makeOrderViewModel_->getOpenOrderQutryUnit());
    updateVolumeTextFieldTypeBtn();
}

bool EXContractMakeOrderView::refreshAccountPrompt() {
    // Both conditions are needed, an active account and an opened contract account. Without an
    // account the login wording is shown, with an account but no contract the registration
    // wording.
    const bool ready = EXSwapPlatformSDK::shared().activeAccount.has_value() && SLUserConfig::checkHasOpenContract();
    // The two views go together: the mask's lower edge is tied to the top of the login view, and
    // one without the other would leave part of the form open to taps.
    shouldLoginOrRegisterView->setHidden(ready);
    logoutMaskView->setHidden(ready);
    if (!ready) {
        if (!EXSwapPlatformSDK::shared().activeAccount)
            shouldLoginOrRegisterView->setupLoginUI();
        else
            shouldLoginOrRegisterView->setupRegisterUI();
    }
    return ready;
}

void EXContractMakeOrderView::refreshBtnTitle() {
    // While the account is not ready the login view covers the buttons, so their titles wait for a
    // later call.
    if (!refreshAccountPrompt()) return;
    if (!_transactionShowType) return;
    // A selected reduce-only switch is enough for the closing titles, even before
    // _transactionShowType has been changed to showClose.
    const bool closing = onlySellBtn->isSelected() || *_transactionShowType == EXSwapTransationViewShowType::showClose;
    // White where it reads on the rise or fall face, else the theme's text on it (the night's lighter faces).
    const auto on = [](const platform::UIColorPtr& face) {
        platform::NSTextAttributes attributes;
        attributes.font = Keelbase::ThemeFont::BodyBold();
        // The colour is worked out for the face and the font size together, so each button gets
        // its own: the buy title on the rise colour, the sell title on the fall colour.
        attributes.foregroundColor = Keelbase::titleColorOn(face, attributes.font->pointSize());
        return attributes;
    };
    const auto buyTitle = platform::NSAttributedString::create(
        orderform::text(closing ? "cp_extra_text4" : "cp_overview_text13"), on(Keelbase::ThemekLine::up()));
    const auto sellTitle = platform::NSAttributedString::create(
        orderform::text(closing ? "cp_extra_text5" : "cp_overview_text14"), on(Keelbase::ThemekLine::down()));
    // Set for both states, so a selected button doesn't fall back to the plain title from
    // buildSubmitButtons.
    for (unsigned state : {platform::UIControlStateNormal, platform::UIControlStateSelected}) {
        buyBtn->setAttributedTitle(buyTitle, state);
        sellBtn->setAttributedTitle(sellTitle, state);
    }
}

}  // namespace Swap
