/*
 * Runs the form for buying a coin by card and the screen around it. Typed amounts go into the view
 * model, which converts them, and the form then redraws both rows from the model. Catalogue and
 * rate results arrive as signals that carry only a status, so the handlers read the current state
 * back from the model. The screen handles navigation: choosing an entry, opening the quotes and
 * opening the payment history. Form, screen and quote list work on the same view model, so a
 * replaced pay or receive entry must be followed by refreshCoins, or the rows go on showing the
 * old one.
 */
#include "tradehall/cardbuy/EXQuickBuyCoinViewController.hpp"

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/rx/UIBindings.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/cardbuy/EXCrditCardPayHistoryViewController.hpp"
#include "tradehall/cardbuy/EXPayListViewController.hpp"
#include "tradehall/cardbuy/EXSelectCoinViewController.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

// A quote whose price is no positive figure buys nothing.
bool quotePriced(const EXCreditCardViewModel& vm) {
    // The null test comes first because the rate is read through the pointer. With no rate loaded,
    // the quote counts as unpriced.
    return vm.rateModel && Keelbase::isTradable({vm.rateModel->rate});
}

}  // namespace

// --- Form ---

void EXQuickBuyCoinVIew::onCreate() {
    send = EXView::create<EXQuickBuyCoinCell>();
    send->titleLabel->setText(LanguageTools::getString("creditCard_text1"));
    midlleImg = EXView::create<EXQuickBuyCoinMiddleCell>();
    sendTipLabel = platform::UILabel::create();
    sendTipLabel->setFont(Keelbase::ThemeFont::MinimumRegular());
    sendTipLabel->setTextColor(Keelbase::ThemeState::fail());
    sendTipLabel->setHidden(true);
    // The tip shares the arrow's row: it takes the top 20 of its 46 points and stops 50 short of
    // the right edge, where the arrow stands.
    midlleImg->addSubview(sendTipLabel);
    recieve = EXView::create<EXQuickBuyCoinCell>();
    recieve->titleLabel->setText(LanguageTools::getString("creditCard_text2"));
    // This amount is always worked out from the pay side, so the field takes no typing.
    recieve->input->setUserInteractionEnabled(false);
    indicationView = EXView::create<EXPriceindicationView>();
    bgView = platform::UIStackView::create();
    bgView->setAxis(platform::UILayoutConstraintAxis::vertical);
    // The parts are pinned one under the other with their fixed heights, so
    // the layout solver alone places them.
    for (const auto& part : std::vector<std::shared_ptr<platform::UIView>>{send, midlleImg, recieve, indicationView})
        bgView->addSubview(part);
    buyBtn = EXButton::create();
    buyBtn->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
    buyBtn->setTitleColor(Keelbase::titleColorOn(Keelbase::ThemeView::highlight()), platform::UIControlStateNormal);
    buyBtn->setTitleColor(Keelbase::titleColorOn(Keelbase::ThemeView::highlight()), platform::UIControlStateSelected);
    buyBtn->setColor(Keelbase::ThemeView::highlight());
    buyBtn->setCornerRadius(4);
    buyBtn->setClipsToBounds(true);
    buyBtn->setTitle(LanguageTools::getString("otc_action_buy"), platform::UIControlStateNormal);
    // Stays off until an amount has been checked against the limits and the rate.
    buyBtn->setEnabled(false);
    addSubview(bgView);
    addSubview(buyBtn);
    constraints::makeConstraints(bgView, [](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        // The four parts' heights: touches reach only what lies inside the stack.
        make.height().equalTo(95 + 46 + 95 + 24);
    });
    std::shared_ptr<platform::UIView> above;
    // These heights must add up to the stack height set above, so change both together. The parts
    // start at 0, 95, 141 and 236, and the last one ends at 260.
    for (const auto& [part, height] : std::vector<std::pair<std::shared_ptr<platform::UIView>, double>>{
             {send, 95}, {midlleImg, 46}, {recieve, 95}, {indicationView, 24}}) {
        // `height` gets a capture of its own because a structured binding cannot be captured by
        // reference through [&] before C++20.
        constraints::makeConstraints(part, [&, &height = height](ConstraintMaker& make) {
            make.left().right().equalToSuperview();
            if (above) {
                make.top().equalTo(constraints::of(above).bottom());
            } else {
                make.top().equalToSuperview();
            }
            make.height().equalTo(height);
        });
        // Moved on only after the constraints are made, since the block reads `above` by reference
        // to find the part before this one.
        above = part;
    }
    constraints::makeConstraints(sendTipLabel, [](ConstraintMaker& make) {
        make.top().left().equalToSuperview();
        make.height().equalTo(20);
        make.right().equalToSuperview().offset(-50);
    });
    constraints::makeConstraints(buyBtn, [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.bottom().equalToSuperview().offset(-16);
        make.height().equalTo(44);
    });
}

void EXQuickBuyCoinVIew::onBind() {
    // The handlers below are kept by the button and by the subscriptions in the form's own bag. A
    // strong capture would keep the form alive through itself.
    std::weak_ptr<EXQuickBuyCoinVIew> weak = std::static_pointer_cast<EXQuickBuyCoinVIew>(shared_from_this());
    buyBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->buy();
        },
        platform::UIControlEventTouchUpInside);
    // The first value is the text the field already holds at subscription. Skipping it keeps that
    // from being handled as typing.
    rx::ui::text(send->input)
        .skip(1)
        .subscribe([weak](const std::string& text) {
            if (auto self = weak.lock()) self->payAmountChanged(text);
        })
        .disposed(bag_);
    // The status is ignored: the rows are redrawn from whatever the model holds, after a failure
    // as well.
    vm->coinlistResult
        .subscribe([weak](EXCreditResultStatus) {
            platform::log(platform::LogLevel::Info, "card purchase: catalogue");
            if (auto self = weak.lock()) self->refreshCoins();
        })
        .disposed(bag_);
    vm->ratelistResult
        .subscribe([weak](EXCreditResultStatus) {
            platform::log(platform::LogLevel::Info, "card purchase: rates");
            if (auto self = weak.lock()) self->refreshPriceIndication();
        })
        .disposed(bag_);
}

// Stores the typed text and its converted amount before refreshCoins, which copies both into the
// fields. The branches must stay after that call, because it always hides the tip. For an amount
// outside the limits, refreshCoins turns the button off and hides the tip, and the else branch
// then shows the tip again.
void EXQuickBuyCoinVIew::payAmountChanged(const std::string& text) {
    const bool inLimit = vm->payCoin->isAmountInLimit(text);
    vm->payCoin->amount = text;
    vm->recieveCoin->amount = vm->convertToCoin(text, 8);
    refreshCoins();
    if (text.empty()) {
        buyBtn->setEnabled(false);
        sendTipLabel->setHidden(true);
    } else {
        buyBtn->setEnabled(inLimit && quotePriced(*vm));
        sendTipLabel->setHidden(inLimit);
    }
}

void EXQuickBuyCoinVIew::refreshCoins() {
    // Assigned anew each time because choosing an entry replaces the model's pointer, and the row
    // would otherwise keep the old entry.
    send->model = vm->payCoin;
    send->updateWithModel();
    recieve->model = vm->recieveCoin;
    recieve->updateWithModel();
    sendTipLabel->setText(vm->payCoin->limitTipText());
    // Only payAmountChanged shows the tip, so a redraw after a catalogue result or a new choice
    // clears it.
    sendTipLabel->setHidden(true);
    const auto& amount = vm->payCoin->amount;
    // All three must hold: a positive rate, some text, and an amount within the limits.
    buyBtn->setEnabled(quotePriced(*vm) && !amount.empty() && vm->payCoin->isAmountInLimit(amount));
}

void EXQuickBuyCoinVIew::refreshPriceIndication() {
    const auto prefix = LanguageTools::getString("creditCard_text3");
    // Opened first and closed again below when there is no rate model, so an amount can be typed
    // only while one is loaded. A model with an empty rate shows dashes but leaves the field open.
    send->input->setUserInteractionEnabled(true);
    if (vm->rateModel) {
        const auto& rate = vm->rateModel->rate;
        indicationView->contentLabel->setText(
            rate.empty()
                ? prefix + "--------"
                : prefix + Keelbase::joinedText(Keelbase::figureAsRead(rate, Keelbase::AmountSign::nonNegative),
                                                vm->payCoin->name + "/" + vm->recieveCoin->alias));
        // Set before the update, which reads the placeholder from the row's model. That works only
        // while the row holds the same entry as the view model, which refreshCoins sees to.
        vm->recieveCoin->coinPlaceHolder = vm->coinLimitText();
        recieve->updateWithModel();
    } else {
        indicationView->contentLabel->setText(prefix + LanguageTools::getString("quick_buy_coin_text1"));
        send->input->setUserInteractionEnabled(false);
    }
}

void EXQuickBuyCoinVIew::buy() {
    // Does nothing until the screen has assigned its block.
    if (buyBlock) buyBlock();
}

// --- Screen ---

const std::shared_ptr<platform::UIButton>& EXQuickBuyCoinViewController::refreshBtn() {
    // Made on first use, not in a constructor, because shared_from_this works only once a
    // shared_ptr owns the controller. Despite its name, the button opens the payment history.
    if (!refreshBtn_) {
        refreshBtn_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        refreshBtn_->setTitle(LanguageTools::getString("creditCard_text13"), platform::UIControlStateNormal);
        refreshBtn_->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
        refreshBtn_->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
        std::weak_ptr<EXQuickBuyCoinViewController> weak =
            std::static_pointer_cast<EXQuickBuyCoinViewController>(shared_from_this());
        refreshBtn_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->goOrderList();
            },
            platform::UIControlEventTouchUpInside);
    }
    return refreshBtn_;
}

const std::shared_ptr<EXQuickBuyCoinVIew>& EXQuickBuyCoinViewController::mainView() {
    if (!mainView_) {
        // The form receives the screen's model as it stands at the first call.
        mainView_ = EXView::create<EXQuickBuyCoinVIew>(vm);
        std::weak_ptr<EXQuickBuyCoinViewController> weak =
            std::static_pointer_cast<EXQuickBuyCoinViewController>(shared_from_this());
        mainView_->buyBlock = [weak] {
            if (auto self = weak.lock()) self->openBuy();
        };
        // The pay row chooses among fiat entries and the receive row among coins, which fits how
        // the two rows' models are drawn.
        mainView_->send->actionblock = [weak] {
            if (auto self = weak.lock()) self->goToSelectCoinWithIsFait(true);
        };
        mainView_->recieve->actionblock = [weak] {
            if (auto self = weak.lock()) self->goToSelectCoinWithIsFait(false);
        };
    }
    return mainView_;
}

void EXQuickBuyCoinViewController::setNavCustomV() {
    setNavtype(NavType::list);
    setLastVC(false);
    navCustomView()->setBackgroundColor(Keelbase::ThemeView::bg());
    navCustomView()->middleTitle()->setText(LanguageTools::getString("creditCard_text0"));
    navCustomView()->setRightModule({refreshBtn()}, 80, 19, false);
}

void EXQuickBuyCoinViewController::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    contentView()->addSubview(mainView());
    constraints::makeConstraints(mainView(), [](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        // Keeps the buy button, 16 above the form's bottom, clear of the safe area. An inset of 34
        // puts it 50 above the content view's lower edge.
        make.bottom().equalToSuperview().offset(-Keelbase::EXSafeAreaBottom());
    });
    // Comes last so that the form is in place before an answer can arrive.
    vm->requestCoinList();
}

void EXQuickBuyCoinViewController::goToSelectCoinWithIsFait(bool isFiat) {
    auto selection = EXSelectCoinViewController::create();
    std::weak_ptr<EXQuickBuyCoinViewController> weak =
        std::static_pointer_cast<EXQuickBuyCoinViewController>(shared_from_this());
    std::weak_ptr<EXSelectCoinViewController> picker = selection;
    // No catalogue gives nullopt, which the picker can tell from a catalogue whose list is empty.
    const auto entries = [isFiat](const EXCreditCardViewModel& model) {
        return model.configData ? std::optional(isFiat ? model.configData->fiat_list : model.configData->coin_list)
                                : std::nullopt;
    };
    // Without the catalogue the picker offers its load again; what comes fills it.
    const auto retry = [weak, picker, entries] {
        auto self = weak.lock();
        auto shown = picker.lock();
        if (!self || !shown) return;
        // Subscribes before the request so that even an immediate answer is caught. take(1) ends
        // the subscription after one result, so repeated tries do not pile up handlers.
        shown->keep(self->vm->coinlistResult.take(1).subscribe([weak, picker, entries](EXCreditResultStatus) {
            auto again = weak.lock();
            auto list = picker.lock();
            if (again && list) list->offer(entries(*again->vm), {});
        }));
        self->vm->requestCoinList();
    };
    selection->offer(entries(*vm), retry);
    // A null entry is ignored and the earlier choice stays.
    selection->selectCoinBlock = [weak, isFiat](const EXCreditCoinRef& entry) {
        auto self = weak.lock();
        if (!self || !entry) return;
        if (isFiat) {
            self->vm->payCoin = entry;
        } else {
            self->vm->recieveCoin = entry;
        }
        // The order matters: the amounts are reset on the new pair, then the rows are pointed at
        // it, and only then are rates asked for, because refreshPriceIndication updates the
        // receive row through the entry it holds.
        self->vm->resetAmounts();
        self->mainView()->refreshCoins();
        self->vm->requestRateList();
    };
    if (auto nav = navigationController()) nav->pushViewController(selection, true);
}

void EXQuickBuyCoinViewController::openBuy() {
    // Without a saved token the login is shown and the purchase stops here. Nothing resumes it, so
    // buy has to be tapped again.
    if (!savedLoginToken()) {
        BusinessTools::presentLogin("");
        return;
    }
    auto list = EXPayListViewController::create();
    // Replaces the list's own new model before the push, so the list sees the amount and entries
    // chosen in this form.
    list->vm = vm;
    if (auto nav = navigationController()) nav->pushViewController(list, true);
}

void EXQuickBuyCoinViewController::goOrderList() {
    if (auto nav = navigationController()) nav->pushViewController(EXCrditCardPayHistoryViewController::create(), true);
}

}  // namespace Tradehall
