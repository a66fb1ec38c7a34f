/*
 * Builds three panels of the trading screen: the tool bar with the side tabs, the order form, and
 * the depth panel with the two book tables. In the form, buy and price decide what the fields
 * mean; applySide and applyPriceType follow a change of them and both end in refresh, which clears
 * the input and works out limit, balance and turnover again. A tap on the trade button gathers the
 * fields into a map for clickTradBlock. The panels report to their owner through callbacks and
 * have to be made with create, which wires the handlers.
 */
#include "tradehall/trade/EXTransactionDetailView.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/NumberHandler.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/extensions/UITableViewEx.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/Timer.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/fields/EXPersentageField.hpp"
#include "tradehall/base/kit/fields/EXStepField.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/base/kit/views/controls/EXDirectionButton.hpp"
#include "tradehall/trade/EXOrderNowCell.hpp"
#include "tradehall/trade/EXTransactionCell.hpp"
#include "tradehall/trade/TradeOrderArea.hpp"

namespace Tradehall {

using constraints::ConstraintMaker;
using constraints::of;

namespace {

std::shared_ptr<platform::UILabel> panelLabel(const platform::UIFontPtr& font, const platform::UIColorPtr& color,
                                              const std::string& text = {}) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    label->setTextColor(color);
    label->setText(text);
    return label;
}

// The coin as the coin list shows it; the coin itself when the list lacks it.
std::string panelCoinName(const std::string& coin) {
    return EXAppMarketManager::shared()->marketVm->coinDisplayName(coin);
}

// Reads a count of decimals. Empty text and text with a leading sign give no value, so "+2" is
// refused just as "-2" is; each caller chooses its own fallback.
std::optional<long long> panelWholeNumber(const std::string& text) {
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    return Swap::decimalsText(text);
}

// The button and its triangle hold separate checked flags, so both are cleared, and the triangle
// is asked to draw itself again. Both ways out of a sheet, choice and cancel, come through here.
void uncheckDirection(EXDirectionButton& button) {
    button.isChecked = false;
    button.triangleView->isChecked = false;
    button.triangleView->setNeedsDisplay();
}

// "title " in the medium colour followed by the value in the lite colour.
std::shared_ptr<platform::NSAttributedString> panelTitledValue(const std::string& title, const std::string& value,
                                                               const platform::UIFontPtr& font) {
    // Each part is created with its own attributes, so appending the value does not recolour the
    // title. Nothing is put between the two; a space has to come with the title.
    auto text = platform::NSMutableAttributedString::create(
        title, {.font = font, .foregroundColor = Keelbase::ThemeLabel::colorMedium()});
    text->appendAttributedString(*platform::NSAttributedString::create(
        value, {.font = font, .foregroundColor = Keelbase::ThemeLabel::colorLite()}));
    return text;
}

}  // namespace

// Tool bar.

std::shared_ptr<EXTransactionToolView> EXTransactionToolView::create(const platform::CGRect& frame) {
    // build calls shared_from_this, which works only once a shared_ptr owns the bar. That is why
    // it runs here and not in the constructor.
    auto bar = std::make_shared<EXTransactionToolView>(frame);
    bar->build();
    return bar;
}

EXTransactionToolView::EXTransactionToolView(const platform::CGRect& frame) : platform::UIView(frame) {}

void EXTransactionToolView::build() {
    setBackgroundColor(Keelbase::ThemeNav::bg());
    std::weak_ptr<EXTransactionToolView> weak = std::static_pointer_cast<EXTransactionToolView>(shared_from_this());
    // Makes one tab and adds it to the bar. The tag is what clickBtn later passes on: 1000 for
    // buy, 1001 for sell, 1002 for unlock.
    auto tab = [&](const std::string& key, int tag) {
        auto button = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        button->setTitle(Keelbase::localized(key), platform::UIControlStateNormal);
        button->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
        button->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
        button->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateSelected);
        button->setContentHorizontalAlignment(platform::UIControlContentHorizontalAlignment::left);
        button->setTag(tag);
        button->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                if (auto bar = weak.lock()) bar->clickBtn(static_cast<platform::UIButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);
        addSubview(button);
        return button;
    };
    buyBtn = tab("contract_action_buy", 1000);
    // The starting state is buy: this selection, the line's up colour and the placeIndicator call
    // at the end of build belong together. clickBtnBlock is not called for it.
    buyBtn->setSelected(true);
    sellBtn = tab("contract_action_sell", 1001);
    unlockBtn = tab("transaction_text_unlockDeal", 1002);
    // Starts hidden and comes last in the row, so it leaves no gap between the other tabs.
    unlockBtn->setHidden(true);
    lineV = platform::UIView::create();
    lineV->setBackgroundColor(Keelbase::ThemekLine::up());
    addSubview(lineV);
    priceLabel = panelLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorMedium(), "--");
    // A label ignores touches by default, so the tap recognizer would not fire without this.
    priceLabel->setUserInteractionEnabled(true);
    priceLabel->addGestureRecognizer(
        std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
            if (auto bar = weak.lock()) bar->clickPrice();
        }));
    aboutLabel = panelLabel(Keelbase::ThemeFont::MinimumRegular(), Keelbase::ThemeLabel::colorMedium(), "--");
    addSubview(priceLabel);
    addSubview(aboutLabel);
    // Chains the tabs from left to right: the first starts at 13, each next one 20 after the one
    // before. With a buy title 40 wide, buy covers 13 to 53 and sell starts at 73.
    std::shared_ptr<platform::UIButton> previous;
    for (const auto& button : {buyBtn, sellBtn, unlockBtn}) {
        constraints::makeConstraints(button, [&](ConstraintMaker& make) {
            if (previous) {
                make.left().equalTo(of(previous).right()).offset(20);
            } else {
                make.left().equalToSuperview().offset(13);
            }
            make.height().equalTo(22);
            make.bottom().equalToSuperview().offset(-10);
        });
        previous = button;
    }
    // The two labels are stacked up from the bottom edge: this one covers 7 to 19 points above it,
    // the price 22 to 38.
    constraints::makeConstraints(aboutLabel, [](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.height().equalTo(12);
        make.bottom().equalToSuperview().offset(-7);
    });
    constraints::makeConstraints(priceLabel, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.height().equalTo(16);
        make.bottom().equalTo(of(aboutLabel).top()).offset(-3);
    });
    placeIndicator(buyBtn);
}

// Remakes the constraints instead of adding to them, because a second centerX would tie the line
// to the old and the new tab at once.
void EXTransactionToolView::placeIndicator(const std::shared_ptr<platform::UIButton>& under) {
    constraints::remakeConstraints(lineV, [&](ConstraintMaker& make) {
        make.height().equalTo(3);
        make.width().equalTo(20);
        make.centerX().equalTo(of(under).centerX());
        make.bottom().equalToSuperview();
    });
}

// Handles a tap on any of the three tabs. Without a saved login token the unlock tab only opens
// the login and returns before the selection changes, so the earlier tab stays chosen.
void EXTransactionToolView::clickBtn(platform::UIButton& sender) {
    if (sender.tag() == 1002 && !savedLoginToken()) {
        NetworkUI::shared().presentLogin("");
        return;
    }
    std::shared_ptr<platform::UIButton> chosen;
    for (const auto& button : {buyBtn, sellBtn, unlockBtn}) {
        // The selection is updated before the callback, which reads the side from buyBtn. Sell
        // reports (false, 1001) and unlock (false, 1002), so only the tag tells these two apart.
        button->setSelected(button.get() == &sender);
        if (button.get() == &sender) chosen = button;
    }
    if (clickBtnBlock) clickBtnBlock(buyBtn->isSelected(), sender.tag());
    // Unlock takes the sell colour here, because only buyBtn counts as the buy side.
    lineV->setBackgroundColor(Keelbase::RiseFallColor::color(buyBtn->isSelected()));
    if (chosen) placeIndicator(chosen);
}

// While the price is still the "--" mark there is nothing to pass on, so the tap is dropped.
void EXTransactionToolView::clickPrice() {
    if (price != "--" && clickPriceBlock) clickPriceBlock(price);
}

// Order form.

std::shared_ptr<EXTransactionTradingV> EXTransactionTradingV::create(const platform::CGRect& frame) {
    auto form = std::make_shared<EXTransactionTradingV>(frame);
    form->build();
    return form;
}

// The order of priceArr is fixed by its use: price is an index into it, 0 for a limit order and 1
// for a market order.
EXTransactionTradingV::EXTransactionTradingV(const platform::CGRect& frame)
    : platform::UIView(frame),
      priceArr{Keelbase::localized("contract_action_limitPrice"), Keelbase::localized("contract_action_marketPrice")},
      buyTitle(Keelbase::localized("contract_action_buy")),
      sellTitle(Keelbase::localized("contract_action_sell")) {}

// The order matters: layoutForm adds and constrains the views the two steps before it create, and
// its closing applySide writes to nearly all of them.
void EXTransactionTradingV::build() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    buildPriceTypeRow();
    buildFields();
    layoutForm();
}

void EXTransactionTradingV::buildPriceTypeRow() {
    std::weak_ptr<EXTransactionTradingV> weak = std::static_pointer_cast<EXTransactionTradingV>(shared_from_this());
    // Turns a member function into a button handler. The form owns its buttons, so the handler
    // holds it weakly and does nothing once the form is gone.
    auto action = [weak](void (EXTransactionTradingV::*method)()) {
        return [weak, method](platform::UIControl&, const platform::UIEvent*) {
            if (auto form = weak.lock()) ((*form).*method)();
        };
    };
    lockSellBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    lockSellBtn->setHidden(true);
    lockSellBtn->setTitle(Keelbase::localized("common_text_unlockSell"), platform::UIControlStateNormal);
    lockSellBtn->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
    lockSellBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    lockSellBtn->setContentHorizontalAlignment(platform::UIControlContentHorizontalAlignment::right);
    // clickLockBtnBlock is looked up at each tap, so the owner can set or replace it after create.
    lockSellBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            auto form = weak.lock();
            if (form && form->clickLockBtnBlock) form->clickLockBtnBlock();
        },
        platform::UIControlEventTouchUpInside);
    chargeBtn = EXDirectionButton::create();
    chargeBtn->titleLabel->setText(priceArr[0]);
    chargeBtn->titleLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    chargeBtn->addTarget(action(&EXTransactionTradingV::choosePriceType), platform::UIControlEventTouchUpInside);
    networthLabel = panelLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    networthLabel->setTextAlignment(platform::NSTextAlignment::right);
    networthLabel->setHidden(true);
    networthBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    networthBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("assets_doubt"), platform::UIControlStateNormal);
    Keelbase::setEnlargeEdgeWithTop(*networthBtn, 10, 10, 10, 10);
    networthBtn->setHidden(true);
    networthBtn->addTarget([](platform::UIControl&, const platform::UIEvent*) { showEtfNetWorthPrompt(); },
                           platform::UIControlEventTouchUpInside);
}

void EXTransactionTradingV::buildFields() {
    std::weak_ptr<EXTransactionTradingV> weak = std::static_pointer_cast<EXTransactionTradingV>(shared_from_this());
    auto action = [weak](void (EXTransactionTradingV::*method)()) {
        return [weak, method](platform::UIControl&, const platform::UIEvent*) {
            if (auto form = weak.lock()) ((*form).*method)();
        };
    };
    // The decimals and the maximum given to the two fields here are only a start; refresh replaces
    // them before create returns.
    upTextField = EXStepField::create();
    upTextField->setupLayout();
    upTextField->decimal = "2";
    upTextField->input()->setKeyboardType(platform::UIKeyboardType::decimalPad);
    // The leading spaces stand in for an inset, since the label draws its text right from its left
    // edge.
    upLabel = panelLabel(Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorMedium(),
                         "   " + Keelbase::localized("common_tip_bestPriceTransaction"));
    upLabel->setHidden(true);
    upLabel->layer()->setCornerRadius(4);
    upLabel->layer()->setBorderWidth(1);
    upLabel->layer()->setBorderColor(Keelbase::ThemeView::seperator());
    upLabel->setBackgroundColor(Keelbase::ThemeNav::bg());
    priceAboutLabel = panelLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    downTextField = EXPersentageField::create();
    downTextField->decimal = "2";
    downTextField->maxValue = "0";
    downTextField->input()->setKeyboardType(platform::UIKeyboardType::decimalPad);
    availableLabel = panelLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    turnoverLabel = panelLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    tradingBtn = EXButton::create();
    tradingBtn->setColor(Keelbase::ThemekLine::up());
    tradingBtn->addTarget(action(&EXTransactionTradingV::submit), platform::UIControlEventTouchUpInside);
    // A new price changes the turnover and, for a limit buy, also how much the balance can pay
    // for, so both are worked out again. Without a login token an edit opens the login and nothing
    // is recalculated.
    upTextField->textfieldValueChangeBlock = [weak](const std::string&) {
        auto form = weak.lock();
        if (!form) return;
        if (!savedLoginToken()) {
            NetworkUI::shared().presentLogin("");
            return;
        }
        form->updateTurnover();
        form->updateMaxVolume();
    };
    // The quantity does not affect its own maximum, so only the turnover follows.
    downTextField->textfieldValueChangeBlock = [weak](const std::string&) {
        auto form = weak.lock();
        if (!form) return;
        if (!savedLoginToken()) {
            NetworkUI::shared().presentLogin("");
            return;
        }
        form->updateTurnover();
    };
}

void EXTransactionTradingV::layoutForm() {
    for (const std::shared_ptr<platform::UIView>& view : std::initializer_list<std::shared_ptr<platform::UIView>>{
             chargeBtn, lockSellBtn, networthLabel, networthBtn, upTextField, upLabel, priceAboutLabel, downTextField,
             availableLabel, turnoverLabel, tradingBtn}) {
        addSubview(view);
    }
    constraints::makeConstraints(chargeBtn, [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.top().equalToSuperview().offset(20);
        make.height().equalTo(14);
    });
    // The unlock button and the net worth pair use the same strip to the right of chargeBtn, and
    // all of them start hidden.
    constraints::makeConstraints(lockSellBtn, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.left().equalTo(of(chargeBtn).right()).offset(10);
        make.height().equalTo(14);
        make.centerY().equalTo(of(chargeBtn).centerY());
    });
    constraints::makeConstraints(networthBtn, [&](ConstraintMaker& make) {
        make.width().height().equalTo(14);
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalTo(of(chargeBtn).centerY());
    });
    constraints::makeConstraints(networthLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(of(chargeBtn).right()).offset(5);
        make.right().equalTo(of(networthBtn).left()).offset(-5);
        make.height().equalTo(12);
        make.centerY().equalTo(of(chargeBtn).centerY());
    });
    // Stacks full-width rows, each placed by the bottom of the one above. From the top the price
    // field covers 49 to 93, the converted price 102 to 114, the quantity 128 to 202, the balance
    // 210 to 227, the turnover 252 to 269 and the trade button 277 to 321. So the form needs a
    // height of at least 321. Hidden rows keep their space, and nothing moves when the price type
    // changes.
    auto row = [&](const std::shared_ptr<platform::UIView>& view, const std::shared_ptr<platform::UIView>& above,
                   platform::CGFloat gap, platform::CGFloat height) {
        constraints::makeConstraints(view, [&](ConstraintMaker& make) {
            make.left().equalToSuperview().offset(15);
            make.right().equalToSuperview().offset(-15);
            make.top().equalTo(of(above).bottom()).offset(gap);
            make.height().equalTo(height);
        });
    };
    row(upTextField, chargeBtn, 15, 44);
    // Lies exactly over the price field and was added after it, so showing this label covers the
    // field for a market order.
    constraints::makeConstraints(upLabel, [&](ConstraintMaker& make) { make.edges().equalTo(upTextField); });
    row(priceAboutLabel, upTextField, 9, 12);
    row(downTextField, priceAboutLabel, 14, 74);
    row(availableLabel, downTextField, 8, 17);
    row(turnoverLabel, availableLabel, 25, 17);
    row(tradingBtn, turnoverLabel, 8, 44);
    availableLabel->setText(Keelbase::localized("assets_text_available") + " --");
    turnoverLabel->setText(Keelbase::localized("transaction_text_tradeSum") + " --");
    applySide();
}

// Brings the form in line with buy and has to be called after that flag changes. Whatever was
// typed for the other side is cleared.
void EXTransactionTradingV::applySide() {
    tradingBtn->setColor(Keelbase::RiseFallColor::color(buy));
    upTextField->setInputText("");
    downTextField->setInputText("");
    upTextField->setPlaceholderText(Keelbase::localized(buy ? "common_text_buyPrice" : "common_text_sellPrice"), 14);
    tradingBtn->setTitle(buy ? buyTitle : sellTitle, platform::UIControlStateNormal);
    downTextField->resetSteps();
    // Taken from the trade button, so the button has to be coloured first, as it is at the top of
    // this method.
    downTextField->volumeColor = tradingBtn->color();
    refresh();
}

// Brings the form in line with price, which must already be a valid index into priceArr;
// priceTypeSheet checks the range before it sets it. A market order hides the converted price and
// the turnover and covers the price field.
void EXTransactionTradingV::applyPriceType() {
    chargeBtn->titleLabel->setText(priceArr[static_cast<std::size_t>(price)]);
    priceAboutLabel->setHidden(price != 0);
    turnoverLabel->setHidden(price != 0);
    upLabel->setHidden(price == 0);
    refresh();
}

// Resets the form for the current pair, side and price type. The fields are emptied and their
// decimals set first, so the later steps work from empty input: a limit buy gets a maximum of "0"
// and the turnover shows "--" until a price is typed.
void EXTransactionTradingV::refresh() {
    std::string placeholder;
    std::string unit;
    // A market buy is entered as the sum to spend, so the quantity field takes its title, unit,
    // decimals and maximum from the paying coin. In the other cases it holds an amount of the
    // traded coin.
    if (buyingAtMarket()) {
        placeholder = Keelbase::localized("transaction_text_tradeSum");
        unit = panelCoinName(entity.marketName);
    } else if (buy) {
        placeholder = Keelbase::localized("transaction_tip_buyVolume");
        unit = panelCoinName(entity.coinName);
    } else {
        placeholder = Keelbase::localized("common_text_sellVolume");
        unit = panelCoinName(entity.coinName);
    }
    downTextField->setPlaceholderText(placeholder, 14);
    downTextField->symbolLabel->setText(unit);
    upTextField->setInputText("");
    downTextField->setInputText("");
    updatePriceAbout("");
    applyEntity(entity);
    // Only "1" shows the net worth and its help button. The value goes back to "--" until
    // refreshNetValue brings one for this pair.
    const bool etf = entity.etfOpen == "1";
    networthLabel->setHidden(!etf);
    networthBtn->setHidden(!etf);
    showNetWorth("--");
    updateMaxVolume();
    updateAvailable();
    updateTurnover();
}

// Takes over a pair and empties both fields. The limit and the balance text are left as they are,
// so a caller that needs them up to date has to run the update methods afterwards, as refresh
// does.
void EXTransactionTradingV::applyEntity(const CoinMapEntity& pair) {
    entity = pair;
    // The pair's price and volume are counts of decimals here, not amounts: "2" allows two places
    // after the point.
    upTextField->decimal = entity.price;
    downTextField->decimal = buyingAtMarket() ? entity.price : entity.volume;
    upTextField->setInputText("");
    upTextField->inputText.clear();
    downTextField->setInputText("");
    upTextField->updateMinusButton("");
    downTextField->resetSteps();
}

// Sets the most the quantity field accepts. A market buy is bounded by the paying balance and a
// sell by the coin balance. A limit buy divides: a balance of 100 at a price of 8 gives 12.5.
void EXTransactionTradingV::updateMaxVolume() {
    if (buyingAtMarket()) {
        downTextField->maxValue = currentEntity.countCoinBalance;
    } else if (buy) {
        const auto priceText = upTextField->input()->text();
        // Falls back to two places when the pair's volume decimals cannot be read.
        const auto decimals = panelWholeNumber(entity.volume).value_or(2);
        // An empty or zero price cannot be divided by, so nothing can be bought until a real price
        // is there.
        const bool noPrice = priceText.empty() || Keelbase::NumberHandler::handleDouble(priceText) == 0;
        downTextField->maxValue =
            noPrice ? "0" : Keelbase::stringByDividingBy(currentEntity.countCoinBalance, priceText, decimals);
    } else {
        downTextField->maxValue = currentEntity.baseCoinBalance;
    }
}

// Shows the balance that pays for the chosen side: the counter coin for a buy, the base coin for a
// sell. Without a login token it shows "--" in place of an amount.
void EXTransactionTradingV::updateAvailable() {
    const auto title = Keelbase::localized("assets_text_available") + " ";
    if (!savedLoginToken()) {
        availableLabel->setText(title + "--");
        return;
    }
    std::string amount;
    // A leverage balance is shown with 8 decimals, the others with 18. The spot buy balance is
    // first turned into plain decimals, so an exponent such as "1e-05" does not reach the label.
    if (isLeverage) {
        amount = Keelbase::DecimalString1(buy ? currentEntity.countCoinBalance : currentEntity.baseCoinBalance, 8);
    } else if (buy) {
        amount = Keelbase::DecimalString(Keelbase::decimalNumberWithDouble(currentEntity.countCoinBalance), 18);
    } else {
        amount = Keelbase::DecimalString(currentEntity.baseCoinBalance, 18);
    }
    std::string coin;
    // For a sell the unit stays empty when the coin list has no entry for the coin; for a buy
    // panelCoinName falls back to the coin itself.
    if (buy) {
        coin = panelCoinName(entity.marketName);
    } else if (const auto* entry = EXAppMarketManager::shared()->marketVm->coinNamed(entity.coinName);
               entry && entry->coin) {
        coin = entry->coin->showName;
    }
    availableLabel->setText(title + amount + coin);
}

// Shows the price converted with the sign, rate and decimals in parities: at a rate of 7 a price
// of 2 becomes 14 after the "≈" and the sign.
void EXTransactionTradingV::updatePriceAbout(const std::string& priceText) {
    // Touched only for a limit order; for a market order the label keeps the hidden state
    // applyPriceType gave it.
    if (price == 0) priceAboutLabel->setHidden(priceText.empty());
    // Without a "/" in its name the entity is not a full pair yet, and the label keeps its last
    // text.
    if (entity.name.find('/') == std::string::npos) return;
    const auto& [sign, rate, decimals] = parities;
    priceAboutLabel->setText("≈" + sign + Keelbase::stringByMultiplyingBy(priceText, rate, decimals));
}

// Multiplies price by quantity, so 2.5 times 4 shows 10 in the paying coin. If either field is
// empty the result is "--", which is also the case right after refresh.
void EXTransactionTradingV::updateTurnover() {
    const auto priceText = upTextField->input()->text();
    const auto volumeText = downTextField->input()->text();
    // An empty price is passed as "0", so the converted price of a limit order shows a zero amount
    // instead of being hidden.
    updatePriceAbout(priceText.empty() ? "0" : priceText);
    if (priceText.empty() || volumeText.empty()) {
        showTurnover("--");
        return;
    }
    // The paying coin's own precision comes first and the pair's price decimals stand in when the
    // coin list lacks it. If the text cannot be read, the total has no decimals.
    const auto* quote = EXAppMarketManager::shared()->marketVm->coinNamed(entity.marketName);
    const std::string precisionText = quote && quote->coin ? quote->coin->showPrecision : entity.price;
    const auto precision = panelWholeNumber(precisionText).value_or(0);
    const auto total =
        Keelbase::DecimalString1(Keelbase::stringByMultiplyingBy(priceText, volumeText, precision), precision);
    showTurnover(total + " " + panelCoinName(entity.marketName));
}

void EXTransactionTradingV::showTurnover(const std::string& text) {
    turnoverLabel->setAttributedText(panelTitledValue(Keelbase::localized("transaction_text_tradeSum") + " ", text,
                                                      Keelbase::ThemeFont::BodyRegular()));
}

void EXTransactionTradingV::showNetWorth(const std::string& text) {
    networthLabel->setAttributedText(
        panelTitledValue(Keelbase::localized("etf_text_networth"), text, Keelbase::ThemeFont::SecondaryRegular()));
}

void EXTransactionTradingV::choosePriceType() {
    Keelbase::KeelbaseAlert::showSheet(priceTypeSheet(), true, true, false);
}

// Builds the sheet with the current type marked, found by comparing the texts with the button's
// title; without a match the first option is marked.
std::shared_ptr<EXActionSheetView> EXTransactionTradingV::priceTypeSheet() {
    auto sheet = EXActionSheetView::create();
    int marked = 0;
    for (std::size_t i = 0; i < priceArr.size(); ++i)
        if (priceArr[i] == chargeBtn->titleLabel->text()) {
            marked = static_cast<int>(i);
            break;
        }
    std::weak_ptr<EXTransactionTradingV> weak = std::static_pointer_cast<EXTransactionTradingV>(shared_from_this());
    // The index chosen on the sheet becomes the price type, so the options must keep the order of
    // priceArr. price is set before applyPriceType, which reads it. Choosing the type already in
    // use still clears the fields.
    sheet->actionIdxCallback = [weak](int index) {
        auto form = weak.lock();
        if (!form || index < 0 || static_cast<std::size_t>(index) >= form->priceArr.size()) return;
        form->price = index;
        form->applyPriceType();
        if (form->clickPriceBlock) form->clickPriceBlock(index);
        uncheckDirection(*form->chargeBtn);
    };
    sheet->actionCancelCallback = [weak] {
        if (auto form = weak.lock()) uncheckDirection(*form->chargeBtn);
    };
    sheet->showOptions(std::nullopt, priceArr, marked);
    return sheet;
}

// Collects the order as texts. A limit buy of 3 at 20 gives side "BUY", type "1", volume "3" and
// price "20"; a market order has type "2" and price "0". An empty field is left out of the map,
// not sent as an empty text. For a market buy the volume is the sum to spend. When
// orderEntryGatesPass refuses, nothing is reported and the button stays active.
void EXTransactionTradingV::submit() {
    if (!orderEntryGatesPass(isLeverage ? EXTradeOrderType::leverage : EXTradeOrderType::exchange, *this)) return;
    std::map<std::string, std::string> parameters;
    parameters["side"] = buy ? "BUY" : "SELL";
    parameters["type"] = price == 0 ? "1" : "2";
    if (const auto volume = downTextField->input()->text(); !volume.empty()) parameters["volume"] = volume;
    if (price == 0) {
        if (const auto limit = upTextField->input()->text(); !limit.empty()) parameters["price"] = limit;
    } else {
        parameters["price"] = "0";
    }
    if (clickTradBlock) clickTradBlock(parameters);
    // One order per tap: the button rests a second after each.
    tradingBtn->setUserInteractionEnabled(false);
    // The form may be gone before the delay ends, so the task holds it weakly and then has nothing
    // to unlock.
    std::weak_ptr<EXTransactionTradingV> weak = std::static_pointer_cast<EXTransactionTradingV>(shared_from_this());
    platform::DispatchQueue::main().asyncAfter(kTradeLockSeconds, [weak] {
        if (auto form = weak.lock()) form->tradingBtn->setUserInteractionEnabled(true);
    });
}

// The callback is set before the request starts, so an answer that comes at once is not missed. It
// holds the form weakly, because the form keeps netValue, which keeps the callback.
void EXTransactionTradingV::refreshNetValue() {
    std::weak_ptr<EXTransactionTradingV> weak = std::static_pointer_cast<EXTransactionTradingV>(shared_from_this());
    netValue->onValue = [weak] {
        if (auto form = weak.lock()) form->showNetWorth(form->netValue->price);
    };
    netValue->refresh(entity);
}

// Stops the timer of an earlier call, so calling again does not double the requests. The first
// tick comes after a full interval; a value wanted at once needs its own call of refreshNetValue.
void EXTransactionTradingV::startNetValueRefresh() {
    if (timer) timer->invalidate();
    std::weak_ptr<EXTransactionTradingV> weak = std::static_pointer_cast<EXTransactionTradingV>(shared_from_this());
    timer = platform::Timer::scheduledTimer(kNetValueInterval, true, [weak](platform::Timer& ticking) {
        // A repeating timer goes on without its form, so it ends itself at the first tick that
        // finds the form gone.
        auto form = weak.lock();
        if (!form) {
            ticking.invalidate();
            return;
        }
        // A timer that has since been replaced no longer matches the member, and its late tick is
        // ignored.
        if (form->timer.get() == &ticking) form->refreshNetValue();
    });
}

// Depth panel.

std::shared_ptr<EXTransactionDepthV> EXTransactionDepthV::create(const platform::CGRect& frame) {
    // The tap handler needs a weak pointer to the panel, which exists only after make_shared, so
    // it is added here and not in the constructor. The subviews are added without any position.
    auto panel = std::make_shared<EXTransactionDepthV>(frame);
    std::weak_ptr<EXTransactionDepthV> weak = panel;
    panel->depthBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto p = weak.lock()) p->chooseDepth();
        },
        platform::UIControlEventTouchUpInside);
    for (const auto& table : {panel->tableView1, panel->tableView2}) {
        Keelbase::extSetTableView(*table, std::shared_ptr<platform::UIView>(), std::shared_ptr<platform::UIView>(),
                                  Keelbase::ThemeView::bg(), platform::UITableViewCellSeparatorStyle::none);
        table->setScrollEnabled(false);
    }
    panel->addSubview(panel->tableView1);
    panel->addSubview(panel->tableView2);
    panel->addSubview(panel->depthBtn);
    panel->addSubview(panel->transactionDepthHeadV);
    return panel;
}

EXTransactionDepthV::EXTransactionDepthV(const platform::CGRect& frame)
    : platform::UIView(frame),
      depthBtn(EXDirectionButton::create()),
      transactionDepthHeadV(EXTransactionDepthHeadV::create()),
      tableView1(platform::UITableView::create()),
      tableView2(platform::UITableView::create()) {
    // Runs after the initializers because it writes to the label of depthBtn. The parameter is
    // taken by value, so passing depth_ itself is fine: it is copied before it is moved back.
    setDepth(depth_);
}

// Stores the step and shows it after the title on the button. It does not call clickDepthBtnBlock,
// so the owner can set a step without being notified of it.
void EXTransactionDepthV::setDepth(std::string depth) {
    depth_ = std::move(depth);
    depthBtn->titleLabel->setText(Keelbase::localized("kline_action_depth") + depth_);
}

void EXTransactionDepthV::chooseDepth() {
    Keelbase::KeelbaseAlert::showSheet(depthSheet(), true, true, false);
}

// Offers the pair's depth steps as texts and marks the one equal to depth_. With steps 1, 2 and 3
// and a depth of "2" the mark is at index 1; without a match it is at 0.
std::shared_ptr<EXActionSheetView> EXTransactionDepthV::depthSheet() {
    std::vector<std::string> options;
    for (int step : entity.depthArray) options.push_back(std::to_string(step));
    int marked = 0;
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i] == depth_) {
            marked = static_cast<int>(i);
            break;
        }
    auto sheet = EXActionSheetView::create();
    std::weak_ptr<EXTransactionDepthV> weak = std::static_pointer_cast<EXTransactionDepthV>(shared_from_this());
    // The options are captured by value, so the index still points to what the sheet showed if the
    // pair changes while it is open. The new step is stored before the callback, which gets the
    // index and not the step.
    sheet->actionIdxCallback = [weak, options](int index) {
        auto panel = weak.lock();
        if (!panel || index < 0 || static_cast<std::size_t>(index) >= options.size()) return;
        panel->setDepth(options[static_cast<std::size_t>(index)]);
        if (panel->clickDepthBtnBlock) panel->clickDepthBtnBlock(index);
        uncheckDirection(*panel->depthBtn);
    };
    // A cancel keeps the step and only turns the button's triangle back.
    sheet->actionCancelCallback = [weak] {
        if (auto panel = weak.lock()) uncheckDirection(*panel->depthBtn);
    };
    sheet->showOptions(std::nullopt, options, marked);
    return sheet;
}

}  // namespace Tradehall
