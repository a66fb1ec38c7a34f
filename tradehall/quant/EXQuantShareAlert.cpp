/*
 * Builds the card that shares one grid strategy's results and hands a picture of it to the share
 * sheet. The model maker turns a list item into two main figures and three smaller ones, with
 * their texts formatted by the quant rules. create lays out the views through build, configure
 * then fills them, and the arrow buttons move shareIdx round the main figures. The share button
 * first dismisses the alert and then photographs shareView, so whatever belongs in the picture has
 * to be a child of that view.
 */
#include "tradehall/quant/EXQuantShareAlert.hpp"

#include <cmath>

#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/NumberHandler.hpp"
#include "keelbase/foundation/ShareHandler.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "keelbase/ui/misc/QRCodeCreate.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/quant/EXQuantRules.hpp"

namespace Tradehall {

namespace {

using Keelbase::ThemeFont;
using Keelbase::ThemeLabel;

std::shared_ptr<platform::UILabel> shareLabel(platform::UIView& parent, const platform::CGRect& frame,
                                              Keelbase::FontPtr font, platform::NSTextAlignment alignment) {
    auto label = platform::UILabel::create(frame);
    label->setFont(std::move(font));
    label->setTextColor(ThemeLabel::colorLite());
    label->setTextAlignment(alignment);
    // Zero lifts the line limit, so a long translation wraps within the frame instead of being
    // held to one line.
    label->setNumberOfLines(0);
    parent.addSubview(label);
    return label;
}

}  // namespace

// The number of entries matters to the card: configure fills the small row only when there are as
// many entries as build made columns, which is three.
EXQuantShareModel EXQuantShareModel::getQuantShareModelWithItem(const EXQuantStrategyListItem& item) {
    const auto& market = *EXAppMarketManager::shared()->marketVm;
    const auto* found = item.symbol.empty() ? nullptr : market.pairNamed(item.symbol);
    // An empty symbol or a pair that is not found falls back to a default entity, so the card is
    // still built, with that entity's precision and name.
    const CoinMapEntity pair = found && *found ? **found : CoinMapEntity{};
    EXQuantShareModel model;
    // The text is cut to the pair's price precision, while its colour below is judged from the
    // uncut totalProfit.
    const auto profit = quant::decimalString(item.totalProfit, pair.priceDecimal());
    model.mainShares.push_back(
        {LanguageTools::getString("quant_grid_profit") + "(" + market.coinDisplayName(pair.marketName) + ")",
         ThemeLabel::colorMedium(), Keelbase::plusSymbolStr(profit), Keelbase::getValueColor(item.totalProfit)});
    const auto yield = quant::formatAmount(item.annualizedYield, 2);
    // compare counts "--" as zero, so an unknown yield gets no plus; a negative one already
    // carries its minus.
    model.mainShares.push_back({LanguageTools::getString("quant_annualized_yield"), ThemeLabel::colorMedium(),
                                (quant::compare(yield, "0") > 0 ? "+" : "") + yield + "%",
                                Keelbase::getValueColor(item.annualizedYield)});
    model.subShares.push_back({LanguageTools::getString("filter_mix_tradeCoinPair"), ThemeLabel::colorMedium(),
                               pair.showName, ThemeLabel::colorLite()});
    model.subShares.push_back({LanguageTools::getString("quant_run_time"), ThemeLabel::colorMedium(),
                               quant::runningTime(item), ThemeLabel::colorLite()});
    model.subShares.push_back({LanguageTools::getString("quant_order_pending_totalcount"), ThemeLabel::colorMedium(),
                               item.totalProfitTimes.empty() ? "0" : item.totalProfitTimes, ThemeLabel::colorLite()});
    return model;
}

// The alert has to be owned by a shared pointer, since shareAction calls shared_from_this.
std::shared_ptr<EXQuantShareAlert> EXQuantShareAlert::create() {
    const auto width = platform::UIScreen::mainScreen().bounds().size.width - 40;
    // build works out the same height from its frame, so the two formulas must change together. On
    // a screen 390 wide the card is 350 wide and the banner is 271.11 rounded up to 272.
    const auto banner = std::ceil(width * 0.7746);
    auto alert = std::make_shared<EXQuantShareAlert>(platform::CGRect{0, 0, width, banner + 330});
    alert->build();
    // The presenter sizes the card by its constraints.
    alert->heightAnchor().constraintEqualToConstant(banner + 330)->setActive(true);
    return alert;
}

// Sets the frame alone; the child views do not exist until build has run, and configure and the
// arrows need them.
EXQuantShareAlert::EXQuantShareAlert(const platform::CGRect& frame) : platform::UIView(frame) {}

void EXQuantShareAlert::build() {
    setBackgroundColor(platform::UIColor::clearColor());
    const platform::CGFloat w = frame().size.width;
    const platform::CGFloat banner = std::ceil(w * 0.7746);
    // This view is what the snapshot takes. It ends 16 points above the share button, and the
    // clear background leaves that gap see-through.
    shareView = platform::UIView::create({0, 0, w, banner + 270});
    shareView->setBackgroundColor(Keelbase::ThemeView::bg());
    addSubview(shareView);
    shareImgView = platform::UIImageView::create(platform::CGRect{0, 0, w, banner});
    shareImgView->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    // The language is looked at once, here, so a card already built keeps its picture if the
    // language changes.
    shareImgView->setImage(Keelbase::UIImageTheme::themeImageNamed(LanguageTools::isHan() ? "gridtrading_shareit_cn"
                                                                                         : "gridtrading_shareit_en"));
    shareView->addSubview(shareImgView);
    leftBtn = platform::UIButton::create({10, banner + 20, 30, 40});
    rightBtn = platform::UIButton::create({w - 40, banner + 20, 30, 40});
    leftBtn->setTitle("<", platform::UIControlStateNormal);
    rightBtn->setTitle(">", platform::UIControlStateNormal);
    for (const auto& button : {leftBtn, rightBtn}) {
        button->setTitleColor(ThemeLabel::colorLite(), platform::UIControlStateNormal);
        shareView->addSubview(button);
    }
    // The handlers hold a plain `this`: the alert owns the buttons, and a shared pointer in them
    // would form a cycle that keeps the alert alive for good.
    leftBtn->addTarget([this](platform::UIControl&, const platform::UIEvent*) { showPreviousShare(); },
                       platform::UIControlEventTouchUpInside);
    rightBtn->addTarget([this](platform::UIControl&, const platform::UIEvent*) { showNextShare(); },
                        platform::UIControlEventTouchUpInside);
    shareTitleL = shareLabel(*shareView, {40, banner + 12, w - 80, 20}, ThemeFont::BodyRegular(),
                             platform::NSTextAlignment::center);
    shareContentL = shareLabel(*shareView, {40, banner + 34, w - 80, 32}, ThemeFont::HeadBold(),
                               platform::NSTextAlignment::center);
    // Three equal columns between margins of 15: a width of 350 gives 106.67 each, starting at 15,
    // 121.67 and 228.33.
    const platform::CGFloat third = (w - 30) / 3;
    for (int i = 0; i < 3; ++i) {
        const platform::CGFloat x = 15 + third * i;
        // Titles and values are pushed together, so the same index in both lists, and in the
        // model's subShares, means the same column.
        subShareTitles.push_back(shareLabel(*shareView, {x, banner + 80, third, 32}, ThemeFont::SecondaryRegular(),
                                            platform::NSTextAlignment::center));
        subShareValues.push_back(shareLabel(*shareView, {x, banner + 114, third, 36}, ThemeFont::BodyMedium(),
                                            platform::NSTextAlignment::center));
    }
    logoImgView = platform::UIImageView::create(platform::CGRect{15, banner + 170, 40, 40});
    logoImgView->layer()->setCornerRadius(8);
    logoImgView->setImage(Keelbase::UIImageTheme::themeImageNamed("AppIcon"));
    shareView->addSubview(logoImgView);
    // The width ends the text 11 points short of the QR code, which starts at w - 95.
    companyTitle = shareLabel(*shareView, {64, banner + 170, w - 170, 20}, ThemeFont::BodyMedium(),
                              platform::NSTextAlignment::left);
    companyTitle->setText(Keelbase::KeelbaseStanders::getAppName());
    slogan = shareLabel(*shareView, {64, banner + 192, w - 170, 32}, ThemeFont::MinimumRegular(),
                        platform::NSTextAlignment::left);
    slogan->setText(LanguageTools::getString("common_share_detail"));
    qrCodeImgView = platform::UIImageView::create(platform::CGRect{w - 95, banner + 165, 80, 80});
    // The code carries the inviteUrl as it stands while the card is built; a later change does not
    // reach it.
    qrCodeImgView->setImage(
        Keelbase::QRCodeCreate().creteScancode(UserInfoEntity::sharedInstance()->inviteUrl, 128, "H"));
    shareView->addSubview(qrCodeImgView);
    // The button ends at banner + 330, the full height create gives the alert. It is added to the
    // alert and not to shareView, which keeps it out of the picture.
    shareBtn = platform::UIButton::create({0, banner + 286, w, 44});
    shareBtn->setBackgroundColor(Keelbase::ThemeView::highlight());
    shareBtn->setTitle(LanguageTools::getString("common_share_confirm"), platform::UIControlStateNormal);
    // The brand face with the theme's text on it: the light text reads at 1.5:1 there by night.
    shareBtn->setTitleColor(Keelbase::UIColorEx().bText4(), platform::UIControlStateNormal);
    shareBtn->layer()->setCornerRadius(4);
    shareBtn->addTarget([this](platform::UIControl&, const platform::UIEvent*) { shareAction(); },
                        platform::UIControlEventTouchUpInside);
    addSubview(shareBtn);
}

void EXQuantShareAlert::configure(const EXQuantShareModel& model) {
    // shareIdx survives from an earlier call. A model with too few main figures for it is dropped
    // whole, and the card keeps what it showed.
    if (shareIdx >= static_cast<int>(model.mainShares.size())) return;
    // Stored before the next call, because showMainShare reads the member and not the argument.
    shareModel = model;
    showMainShare(shareIdx);
    // By now the main figure has changed; on a mismatch just the small row keeps its former texts.
    if (subShareTitles.size() != model.subShares.size()) return;
    for (std::size_t i = 0; i < model.subShares.size(); ++i) {
        const auto& item = model.subShares[i];
        subShareTitles[i]->setText(item.title);
        // Without a colour in the entry, the label keeps the one it has.
        if (item.titleColor) subShareTitles[i]->setTextColor(item.titleColor);
        subShareValues[i]->setText(item.value);
        if (item.valueColor) subShareValues[i]->setTextColor(item.valueColor);
    }
}

void EXQuantShareAlert::showMainShare(int index) {
    // The sign is tested before the cast below, which would turn a negative index into a huge one.
    if (!shareModel || index < 0 || index >= static_cast<int>(shareModel->mainShares.size())) return;
    const auto& item = shareModel->mainShares[static_cast<std::size_t>(index)];
    shareTitleL->setText(item.title);
    if (item.titleColor) shareTitleL->setTextColor(item.titleColor);
    shareContentL->setText(item.value);
    if (item.valueColor) shareContentL->setTextColor(item.valueColor);
}

void EXQuantShareAlert::showPreviousShare() {
    // With no figures the wrap below would leave shareIdx at -1.
    if (!shareModel || shareModel->mainShares.empty()) return;
    shareIdx -= 1;
    // Stepping back from the first figure goes to the last: with two figures, 0 becomes -1 and
    // then 1.
    if (shareIdx < 0) shareIdx = static_cast<int>(shareModel->mainShares.size()) - 1;
    showMainShare(shareIdx);
}

void EXQuantShareAlert::showNextShare() {
    if (!shareModel || shareModel->mainShares.empty()) return;
    shareIdx += 1;
    // Stepping past the last figure returns to the first: with two figures, 1 becomes 2 and then
    // 0.
    if (shareIdx >= static_cast<int>(shareModel->mainShares.size())) shareIdx = 0;
    showMainShare(shareIdx);
}

void EXQuantShareAlert::shareAction() {
    // The callback holds a strong reference, so the alert and its shareView outlive the dismissal
    // even if the presenter lets go of them.
    auto self = std::static_pointer_cast<EXQuantShareAlert>(shared_from_this());
    Keelbase::KeelbaseAlert::dismissEnd([self] { self->shareSnapshot(); }, 0);
}

void EXQuantShareAlert::shareSnapshot() {
    // An empty frame has nothing to draw, so no picture is attempted.
    if (shareView->frame().isEmpty()) return;
    auto image = Keelbase::screenShot(*shareView);
    // Looked up here, after the dismissal was asked for, and not in shareAction, where the alert
    // was still up.
    auto top = Keelbase::AppService::topViewController();
    // Without a picture or a controller to present on, sharing ends silently and the user gets no
    // message.
    if (!image || !top) return;
    Keelbase::ShareHandler::share(top, "", "", image, {});
}

}  // namespace Tradehall
