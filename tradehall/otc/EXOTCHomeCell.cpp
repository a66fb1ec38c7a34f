/*
 * Builds, fills and lays out the views of the OTC advert row, the merchant panel and the header
 * above the adverts. Each view creates its subviews once, and the row, the panel and the avatar
 * are then refilled through `configure`, while `layoutSubviews` places fixed frames from the
 * current bounds. The row and the panel share the avatar and payment icon views, and pass them the
 * advert's values. Taps travel outwards through callbacks that the host sets, and the closures
 * stored in child controls hold their owner weakly. Coin names and precision come from the shared
 * market store.
 */
#include "tradehall/otc/EXOTCHomeCell.hpp"

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UIImageViewEx.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/otc/EXMerchantModel.hpp"

namespace Tradehall {

namespace {

std::shared_ptr<platform::UILabel> otcLabel(const std::shared_ptr<platform::UIFont>& font,
                                            const std::shared_ptr<platform::UIColor>& color) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    label->setTextColor(color);
    return label;
}

// Takes the byte length of the first character from its lead byte: 0x41 ("A") gives 1, 0xC3 (the
// start of "é") gives 2, 0xE4 (the start of "中") gives 3. The final `min` covers a name that ends
// in the middle of a character, and an empty name gives "?" before `name[0]` is read.
std::string otcFirstLetter(const std::string& name) {
    if (name.empty()) return "?";
    // A whole UTF-8 character.
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(name[0]);
    if (lead >= 0xF0)
        length = 4;
    else if (lead >= 0xE0)
        length = 3;
    else if (lead >= 0xC0)
        length = 2;
    return name.substr(0, std::min(length, name.size()));
}

// A server-named picture. Also an empty address goes through the loader, so a
// late reply for the picture a reused row showed before never lands on it.
void otcShowPicture(platform::UIImageView& view, const std::string& url) {
    Keelbase::loadRemoteImage(view, url, nullptr);
}

}  // namespace

// A listed coin whose `name` or `showName` is empty is treated like an unlisted one, so the result
// is empty only when `coin` itself is.
std::string otcCoinShowName(const std::string& coin) {
    const auto* entry = EXAppMarketManager::shared()->marketVm->coinNamed(coin);
    if (entry && entry->coin && !entry->coin->name.empty() && !entry->coin->showName.empty())
        return entry->coin->showName;
    return coin;
}

// `build` runs after `make_shared`, so the view already has a shared owner when its subviews are
// attached. A view made directly through the constructor has null children, and `configure` or
// `layoutSubviews` would dereference them.
std::shared_ptr<EXAvatarView> EXAvatarView::create() {
    auto view = std::make_shared<EXAvatarView>();
    view->build();
    return view;
}

EXAvatarView::EXAvatarView() = default;

void EXAvatarView::build() {
    letterLabel = otcLabel(Keelbase::ThemeFont::HeadMedium(), Keelbase::ThemeLabel::white());
    letterLabel->setTextAlignment(platform::NSTextAlignment::center);
    letterLabel->setBackgroundColor(Keelbase::ThemeLabel::colorHighlight());
    letterLabel->layer()->setCornerRadius(12);
    letterLabel->setClipsToBounds(true);
    imageView = platform::UIImageView::create();
    imageView->layer()->setCornerRadius(12);
    imageView->setClipsToBounds(true);
    nameLabel = otcLabel(Keelbase::ThemeFont::BodyBold(), Keelbase::ThemeLabel::colorLite());
    onlineDot = platform::UIView::create();
    // Hidden until the first `configure`, because before that there is no online state to show.
    onlineDot->setHidden(true);
    onlineDot->layer()->setCornerRadius(3);
    tapButton = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    // The order is the stacking order: the picture lies over the letter and hides it once loaded,
    // the dot lies over the picture, and the button comes last so that it gets the taps for the
    // whole view.
    for (const auto& v : std::initializer_list<std::shared_ptr<platform::UIView>>{letterLabel, imageView, nameLabel,
                                                                                  onlineDot, tapButton})
        addSubview(v);
}

// Safe to call repeatedly on a reused view: name, letter, picture and dot are each set again, so
// no value depends on the previous user.
void EXAvatarView::configure(const std::string& nickName, const std::string& imageUrl, bool online) {
    nameLabel->setText(nickName);
    letterLabel->setText(otcFirstLetter(nickName));
    // Only http(s) pictures load, and the letter shows until one has.
    otcShowPicture(*imageView, imageUrl);
    // The dot always shows: the success colour online, the dark label colour offline.
    onlineDot->setHidden(false);
    onlineDot->setBackgroundColor(online ? Keelbase::ThemeState::success() : Keelbase::ThemeLabel::colorDark());
    setNeedsLayout();
}

// The picture is centred vertically and the dot sits in its lower right corner. With a height of
// 28 the picture covers y 2 to 26 and the dot y 20 to 26, both ending at x 24; the name starts 8
// points further right.
void EXAvatarView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto h = bounds().size.height;
    letterLabel->setFrame({0, (h - 24) / 2, 24, 24});
    imageView->setFrame(letterLabel->frame());
    onlineDot->setFrame({18, (h - 24) / 2 + 18, 6, 6});
    nameLabel->setFrame({32, 0, bounds().size.width - 32, h});
    tapButton->setFrame(bounds());
}

std::shared_ptr<EXOTCPaymentIcons> EXOTCPaymentIcons::create() {
    return std::make_shared<EXOTCPaymentIcons>();
}

// At most one of the two loops does any work. Going from 3 payments to 1 removes the last two
// icons, and going from 1 to 3 adds two; afterwards `icons` and `payments` have equal length,
// which the indexed loop relies on.
void EXOTCPaymentIcons::setPayments(const std::vector<OTCPaymentModel>& payments) {
    // Views are kept for reuse; every one shown is set, the rest are taken away.
    while (icons.size() > payments.size()) {
        icons.back()->removeFromSuperview();
        icons.pop_back();
    }
    while (icons.size() < payments.size()) {
        auto icon = platform::UIImageView::create();
        icon->setBackgroundColor(Keelbase::ThemeView::bgIcon());
        icon->layer()->setCornerRadius(3);
        addSubview(icon);
        icons.push_back(icon);
    }
    // Kept icons are loaded again too, since the payment at the same index may now be a different
    // one.
    for (std::size_t i = 0; i < payments.size(); ++i) otcShowPicture(*icons[i], payments[i].icon);
    setNeedsLayout();
}

// The step of 22 is a 16 point icon plus a gap of 6, so icons start at x 0, 22, 44 and so on.
// There is no wrapping: a long list simply runs on to the right, past the view's width if need be.
void EXOTCPaymentIcons::layoutSubviews() {
    platform::UIView::layoutSubviews();
    double x = 0;
    for (const auto& icon : icons) {
        icon->setFrame({x, (bounds().size.height - 16) / 2, 16, 16});
        x += 22;
    }
}

// Creates the row's views once; everything that depends on an advert waits for `configure`. It
// calls `shared_from_this`, so the cell must already be owned by a `shared_ptr`, which rules out
// calling it from a constructor.
void EXOTCHomeCell::onCreate() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    avatarView = EXAvatarView::create();
    tradeCount = otcLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    tradeRate = otcLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    tradeRate->setTextAlignment(platform::NSTextAlignment::right);
    holdCoinNumber = otcLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    // Only the bare title for now; `configure` replaces the whole text with title, amount and coin
    // name.
    holdCoinNumber->setText(Keelbase::localized("charge_text_volume"));
    tradeLimitRange = otcLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    tradeLimitRange->setText(Keelbase::localized("otc_text_priceLimit"));
    unitPriceTitle = otcLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    unitPriceTitle->setText(Keelbase::localized("otc_text_price"));
    unitPriceTitle->setTextAlignment(platform::NSTextAlignment::right);
    unitPrice = otcLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite());
    unitPrice->setTextAlignment(platform::NSTextAlignment::right);
    confirmBtn = EXFlatBtn::create();
    confirmBtn->titleLabel()->setFont(Keelbase::ThemeFont::BodyBold());
    payTypeContainer = EXOTCPaymentIcons::create();
    // The cell owns the buttons and the buttons own these closures, so a strong pointer here would
    // form a cycle and the cell would never be freed.
    std::weak_ptr<EXOTCHomeCell> weak = std::static_pointer_cast<EXOTCHomeCell>(shared_from_this());
    confirmBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto cell = weak.lock()) cell->onConfirmBtnAction();
        },
        platform::UIControlEventTouchUpInside);
    avatarView->tapButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto cell = weak.lock()) cell->avatarAction();
        },
        platform::UIControlEventTouchUpInside);
    for (const auto& v : std::initializer_list<std::shared_ptr<platform::UIView>>{
             avatarView, tradeCount, tradeRate, holdCoinNumber, tradeLimitRange, unitPriceTitle, unitPrice, confirmBtn,
             payTypeContainer})
        contentView()->addSubview(v);
}

// `tradeType` is read here and not watched, so changing it later leaves the old button title until
// the next call. `coin` is the coin's internal name: it is passed on to the volume formatting and
// turned into the shown name only for display.
void EXOTCHomeCell::configure(OTCSearchListItem& advert, const std::string& coin) {
    confirmBtn->setTitle(Keelbase::localized(tradeType == OTCTradeType::otcsell ? "otc_action_sell" : "otc_action_buy"),
                         platform::UIControlStateNormal);
    // Only the exact text "1" counts as online; an empty or different status gives the offline
    // colour.
    avatarView->configure(advert.otcNickName, advert.imageUrl, advert.loginStatus == "1");
    // Every fill sets the icons, none for an advert without payments.
    payTypeContainer->setPayments(advert.payments);
    holdCoinNumber->setText(Keelbase::localized("charge_text_volume") + " " + advert.formatVolumeBalance(coin) + " " +
                            otcCoinShowName(coin));
    tradeLimitRange->setText(Keelbase::localized("otc_text_priceLimit") + " " +
                             otcLimitsText(advert.paySymbol, advert.payCoin, advert.minTrade, advert.maxTrade));
    tradeCount->setText(Keelbase::figureAsRead(advert.completeOrders, Keelbase::AmountSign::nonNegative));
    tradeRate->setText(Keelbase::figureAsRead(advert.creditGrade, Keelbase::AmountSign::nonNegative));
    unitPrice->setText(otcFiatText(advert.payCoin, advert.price));
    // Set on each fill in both directions, so a reused row that was disabled for one advert is
    // enabled again for the next one on offer.
    confirmBtn->setEnabled(advert.isOffered());
    setNeedsLayout();
}

// Without a callback the tap does nothing. The callback carries no advert, so the host has to bind
// the row's advert when it sets it.
void EXOTCHomeCell::onConfirmBtnAction() {
    if (onConfirmCallback) onConfirmCallback();
}

void EXOTCHomeCell::avatarAction() {
    if (avatarCallback) avatarCallback();
}

// All frames keep 15 points free at the left and right edges. At a width of 375, `tradeCount` runs
// from 187.5 to 276.25 and `tradeRate` from there to 360, so the two meet without overlapping. The
// vertical positions are fixed and end at 130, within `kHeight`; a change to one of them should be
// checked against that constant.
void EXOTCHomeCell::layoutSubviews() {
    EXBaseCell::layoutSubviews();
    const double w = bounds().size.width;
    avatarView->setFrame({15, 12, w / 2 - 15, 28});
    tradeCount->setFrame({w / 2, 12, w / 4 - 5, 28});
    tradeRate->setFrame({w * 3 / 4 - 5, 12, w / 4 - 10, 28});
    holdCoinNumber->setFrame({15, 50, w - 130, 18});
    tradeLimitRange->setFrame({15, 74, w - 130, 18});
    payTypeContainer->setFrame({15, 102, w - 130, 24});
    unitPriceTitle->setFrame({w - 135, 46, 120, 16});
    unitPrice->setFrame({w - 165, 64, 150, 24});
    confirmBtn->setFrame({w - 95, 98, 80, 32});
}

// As with the avatar, the children exist only after `build`, so the panel has to come from here
// before it is configured.
std::shared_ptr<EXTradingWithInfoView> EXTradingWithInfoView::create() {
    auto view = std::make_shared<EXTradingWithInfoView>();
    view->build();
    return view;
}

EXTradingWithInfoView::EXTradingWithInfoView() = default;

void EXTradingWithInfoView::build() {
    userAvatarView = EXAvatarView::create();
    stacks = EXOTCPaymentIcons::create();
    infoView = EXThreeColumnView::create();
    addSubview(userAvatarView);
    addSubview(stacks);
    addSubview(infoView);
}

// Fills the avatar, the icons and three columns: completed orders, credit and total turnover. The
// panel adds no target to the avatar's button, so a host that wants taps on it must add one.
void EXTradingWithInfoView::configure(const EXOTCWantedModel& advert) {
    userAvatarView->configure(advert.otcNickName, advert.imageUrl, advert.loginStatus == "1");
    stacks->setPayments(advert.payments);
    const auto column = [](const char* key, const std::string& value) {
        auto item = ExThreeColumnDataModel::create(Keelbase::localized(key), value);
        return item;
    };
    // The turnover is shown as a BTC amount, so it takes BTC's display precision from the market
    // store, whichever coin the advert trades.
    const int btc = EXAppMarketManager::shared()->coinShowPrecision("BTC");
    infoView->setItems(
        {column("charge_text_volume_frequency",
                Keelbase::figureAsRead(advert.completeOrders, Keelbase::AmountSign::nonNegative)),
         column("otc_text_merchantCredit", advert.creditGrade),
         column("otc_text_totalBargainAmount",
                formatCoinAmount("BTC", true, false, btc, false, advert.turnover, Keelbase::AmountSign::nonNegative))},
        false);
}

// The avatar and the icons share the top row, and the three columns start at y 48 and end at y 92,
// so the host needs to give the panel at least that height.
void EXTradingWithInfoView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const double w = bounds().size.width;
    userAvatarView->setFrame({15, 10, w / 2, 28});
    stacks->setFrame({w / 2, 12, w / 2 - 15, 24});
    infoView->setFrame({15, 48, w - 30, 44});
}

// `onCreate` must run first because it makes the `filterView` that the callbacks are attached to.
// The closures look up the header's own callbacks at the time of the event, so the host may set or
// replace them after this returns; an unset one is skipped.
std::shared_ptr<EXFiatHeaderView> EXFiatHeaderView::create() {
    auto header = std::make_shared<EXFiatHeaderView>();
    header->onCreate();
    // The header owns `filterView`, which stores these closures, so they hold the header weakly to
    // avoid a cycle.
    std::weak_ptr<EXFiatHeaderView> weak = header;
    header->filterView->showMoreCallback = [weak](bool expanded) {
        auto self = weak.lock();
        if (self && self->cellDidExpandBlock) self->cellDidExpandBlock(expanded);
    };
    header->filterView->onFiatCallback = [weak](const std::string& key) {
        auto self = weak.lock();
        if (self && self->onUpdateFiatCallback) self->onUpdateFiatCallback(key);
    };
    return header;
}

EXFiatHeaderView::EXFiatHeaderView() = default;

void EXFiatHeaderView::onCreate() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    fiatBtn = EXDirectionButton::create();
    fiatBtn->titleLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    fiatBtn->titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    considerLabel = otcLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    considerLabel->setTextAlignment(platform::NSTextAlignment::right);
    // Shows the placeholder until a price arrives; it writes to `considerLabel`, so that label has
    // to exist by now.
    setReferencePrice("");
    msgBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    msgBtn->setTitle("?", platform::UIControlStateNormal);
    msgBtn->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    filterView = EXFiatFilterView::create();
    // Starts hidden, and nothing in this class reveals it: the host shows the strip and gives the
    // header the extra height.
    filterView->setHidden(true);
    for (const auto& v :
         std::initializer_list<std::shared_ptr<platform::UIView>>{fiatBtn, considerLabel, msgBtn, filterView})
        addSubview(v);
    msgBtn->addTarget([](platform::UIControl&, const platform::UIEvent*) { showReferencePriceNote(); },
                      platform::UIControlEventTouchUpInside);
    // The list is read from the shared manager on each call instead of being copied once, so
    // public info that arrives later is picked up. Hidden coins are passed along with their `hide`
    // flag and not dropped here.
    filterView->paycoins = [] {
        std::vector<EXFiatPayCoin> coins;
        for (const auto& p : OTCPulbicManager::shared()->publicInfo.paycoins) coins.push_back({p.key, p.title, p.hide});
        return coins;
    };
}

// The price is inserted into the localized template as ready text, so the caller does any rounding
// or unit beforehand.
void EXFiatHeaderView::setReferencePrice(const std::string& price) {
    considerLabel->setText(Keelbase::formatWithArguments(Keelbase::localized("otc_text_rpValue"),
                                                         {price.empty() ? std::string(Keelbase::kNoAmount) : price}));
}

void EXFiatHeaderView::msgAction() {
    showReferencePriceNote();
}

// The strip takes whatever height lies below the base row: a header 42 points high leaves it 0,
// one of 120 leaves it 78. The `max` keeps the height from going negative while the header is
// still smaller than the base, for example before its first layout.
void EXFiatHeaderView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const double w = bounds().size.width;
    fiatBtn->setFrame({15, 7, 120, 28});
    msgBtn->setFrame({w - 35, 7, 20, 28});
    considerLabel->setFrame({140, 7, w - 180, 28});
    filterView->setFrame({0, kBaseHeight, w, std::max(0.0, bounds().size.height - kBaseHeight)});
}

// Needs no header instance, so `msgBtn`, `msgAction` and other screens can all open the same note.
// The alert has no title, which is what the nullopt stands for.
void showReferencePriceNote() {
    auto alert = EXNormalAlert::create();
    alert->configAlert(std::nullopt, Keelbase::localized("alert_content_otcRPdesc"),
                       Keelbase::localized("alert_common_iknow"), 2);
    Keelbase::KeelbaseAlert::showAlert(alert, 0, false);
}

}  // namespace Tradehall
