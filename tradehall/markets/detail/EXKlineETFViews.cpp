/*
 * Builds the leveraged-token views of the chart page and places their parts by hand. The factories
 * construct an object first and attach its subviews afterwards, so an instance made through a
 * constructor alone has no view hierarchy. Placeholder texts stand in the labels until configure
 * or update receives a net value model; those calls replace texts and request a layout, and
 * layoutSubviews then computes the frames from the current texts and bounds. Several heights are
 * repeated as plain numbers in the layout code and in the sizing code, so the two have to change
 * together.
 */
#include "tradehall/markets/detail/EXKlineETFViews.hpp"

#include <cmath>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"

namespace Tradehall {

namespace {

// The title is a localization key while the value is shown as passed, so a caller with a
// translatable value localizes it first, as the rules row below does.
std::shared_ptr<EXTwofoldView> etfInfoRow(const char* titleKey, const std::string& value) {
    auto row = EXTwofoldView::create(Keelbase::localized(titleKey), EXTwofoldViewType::justifyAlign);
    row->subtitleLabel->setText(value);
    return row;
}

std::string etfManualLeverTime(const std::string& maxLever) {
    return Keelbase::formatWithArguments(Keelbase::localized("etf_notes_manual_lever_time"), {maxLever});
}

std::string etfLeverManual(const std::string& maxLever) {
    return Keelbase::formatWithArguments(Keelbase::localized("etf_notes_lever_manual"), {maxLever});
}

// The limit of 1e6 leaves the height practically unbounded, so only the width forces wrapping.
// Rounding up turns 33.2 into 34, which keeps the last line from being cut by a fraction of a
// point.
double etfLabelHeight(const platform::UILabel& label, double width) {
    return std::ceil(label.sizeThatFits({width, 1e6}).height);
}

}  // namespace

std::shared_ptr<TransactionETFInfoCell> TransactionETFInfoCell::make(platform::UITableViewCellStyle style,
                                                                     const std::string& reuseIdentifier) {
    auto cell = std::make_shared<TransactionETFInfoCell>(style, reuseIdentifier);
    cell->setupLayout();
    return cell;
}

TransactionETFInfoCell::TransactionETFInfoCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    setBackgroundColor(klineColor("kline.viewbg"));
    contentView()->setBackgroundColor(klineColor("kline.viewbg"));
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
}

// Creates the parts and fixes their order in the stack. It runs once per cell, from make, and
// layoutSubviews relies on everything here being present as soon as titleLabel is set.
void TransactionETFInfoCell::setupLayout() {
    titleLabel = klineLabel(Keelbase::ThemeFont::HeadBold(), "kline.labelcolorLite");
    titleLabel->setNumberOfLines(0);
    titleLabel->setText("");
    introLabel = klineLabel(Keelbase::ThemeFont::BodyMedium(), "kline.labelcolorMedium");
    introLabel->setNumberOfLines(0);
    introLabel->setText("");
    leverV = etfInfoRow("etf_info_lever", "--/--");
    leverV->topLine->setHidden(false);
    networthV = etfInfoRow("etf_text_networth", "--");
    // This value is fixed text: configure leaves the row alone, so it has to be complete here.
    melodyV = etfInfoRow("etf_info_rules", Keelbase::localized("etf_notes_auto_lever_time"));
    multipleV = etfInfoRow("etf_info_rules_no", etfManualLeverTime("--"));
    // The title keeps to one line while the explanation beside it may wrap within the row's
    // height.
    multipleV->titleLabel->setNumberOfLines(1);
    multipleV->subtitleLabel->setNumberOfLines(0);
    rateV = etfInfoRow("contract_fund_rate", "");
    backStack = platform::UIStackView::create({leverV, networthV, melodyV, multipleV, rateV});
    backStack->setAxis(platform::UILayoutConstraintAxis::vertical);
    // Equal filling divides the stack's height by its five rows. layoutSubviews gives it 5 * 46,
    // so each row is 46 high; adding or removing a row means changing that factor too.
    backStack->setDistribution(platform::UIStackViewDistribution::fillEqually);
    backStack->setSpacing(0);
    contentView()->addSubview(titleLabel);
    contentView()->addSubview(introLabel);
    contentView()->addSubview(backStack);
}

// With coinName "ABC3S", multiple "3", side "S" and base "ABC" the result is "ABC3S[", the
// formatted multiple, the short wording, then "ABC]". Only the exact side "S" picks the short
// wording; other values, an empty one included, read as long.
std::string TransactionETFInfoCell::etfTitle(const CoinMapEntity& pair) {
    const auto multiple = Keelbase::formatWithArguments(Keelbase::localized("etf_notes_title_mul"), {pair.etfMultiple});
    const auto action =
        Keelbase::localized(pair.etfSide == "S" ? "etf_notes_title_action_short" : "etf_notes_title_action_long");
    return pair.coinName + "[" + multiple + action + pair.etfBase + "]";
}

void TransactionETFInfoCell::configure(const CoinMapEntity& pair, const EXETFNetValueModel& value) {
    titleLabel->setText(etfTitle(pair));
    // Only the plain string of the attributed notes is used, so the label's own font and colour
    // apply to the whole text.
    introLabel->setText(getETFNotesAttributes(pair, "etf_notes_explain")->string());
    // A maximum of "3" and a real leverage of "2.8" show as "3/2.8". The maximum also fills the
    // sentence in multipleV.
    leverV->subtitleLabel->setText(value.maxLeverValue + "/" + value.realLeverValue);
    networthV->subtitleLabel->setText(value.price);
    multipleV->subtitleLabel->setText(etfManualLeverTime(value.maxLeverValue));
    rateV->subtitleLabel->setText(pair.fundRate);
    // The new title and introduction can wrap to a different number of lines, which moves
    // everything under them.
    setNeedsLayout();
}

void TransactionETFInfoCell::setSelectedAnimated(bool selected, bool animated) {
    platform::UITableViewCell::setSelectedAnimated(selected, animated);
    // Set again after the base call, so the row ends every selection change without a highlight
    // style.
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
}

void TransactionETFInfoCell::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    // The base class can ask for a layout before setupLayout has made the labels.
    if (!titleLabel) return;
    const double width = contentView()->bounds().size.width - 32;
    // A running top edge. With a title 22 high and an introduction 40 high, the title sits at 20,
    // the introduction at 20 + 22 + 16 = 58, and the stack at 58 + 40 + 13 = 111, ending at 341.
    double y = 20;
    const double titleHeight = etfLabelHeight(*titleLabel, width);
    titleLabel->setFrame({16, y, width, titleHeight});
    y += titleHeight + 16;
    const double introHeight = etfLabelHeight(*introLabel, width);
    introLabel->setFrame({16, y, width, introHeight});
    y += introHeight + 13;
    backStack->setFrame({16, y, width, 5 * 46});
}

std::shared_ptr<EXKlineETFHeader> EXKlineETFHeader::create(const platform::CGRect& frame) {
    auto header = std::make_shared<EXKlineETFHeader>(frame);
    header->addSubview(header->bg);
    // The parts go into bg, not into the header itself, so their frames in layoutSubviews are
    // measured from the inset bar's corner.
    for (const auto& view : std::vector<std::shared_ptr<platform::UIView>>{
             header->iconImg, header->fundingTitle, header->fundingRate, header->netValueTitle, header->netValue})
        header->bg->addSubview(view);
    return header;
}

EXKlineETFHeader::EXKlineETFHeader(const platform::CGRect& frame) : platform::UIView(frame) {
    bg = platform::UIView::create();
    bg->setBackgroundColor(klineColor("kline.navbg"));
    bg->layer()->setCornerRadius(4);
    // Clipping makes the rounded corners apply to the children as well, and cuts text that runs
    // past the bar.
    bg->setClipsToBounds(true);
    iconImg = platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("quotes_fundingrate"));
    const auto font = Keelbase::ThemeFont::SecondaryRegular();
    const auto right = platform::NSTextAlignment::right;
    fundingTitle = klineLabel(font, "kline.labelcolorMedium", right);
    fundingTitle->setText(Keelbase::localized("etf_fund_rate"));
    fundingRate = klineLabel(font, "kline.labelcolorLite", right);
    fundingRate->setText("");
    netValueTitle = klineLabel(font, "kline.labelcolorMedium", right);
    netValueTitle->setText(Keelbase::localized("etf_text_networth"));
    netValue = klineLabel(font, "kline.labelcolorLite", right);
    netValue->setText("--");
}

void EXKlineETFHeader::update(const EXETFNetValueModel& value, const std::string& symbol) {
    netValue->setText(value.price.empty() ? std::string("--") : value.price);
    // The lookup may yield no entry or an entry holding nothing, so both levels are tested before
    // the pair is read. Either case leaves the rate empty, which shows "--"; a rate of "0.01"
    // shows "0.01%".
    const auto* listed = EXAppMarketManager::shared()->marketVm->namedPairWithSymbol(symbol);
    const std::string rate = listed && *listed ? (*listed)->fundRate : std::string();
    fundingRate->setText(rate.empty() ? std::string("--") : rate + "%");
    setNeedsLayout();
}

void EXKlineETFHeader::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    // The bar is inset by 15 on both sides; the lower bound keeps its width from going negative
    // while the header is still narrower than 30.
    bg->setFrame({15, 0, std::max(0.0, size.width - 30), size.height});
    const double h = size.height;
    // Gives a label its natural width at the given left edge and returns that width, so the caller
    // can advance to the next label.
    const auto fit = [h](const std::shared_ptr<platform::UILabel>& label, double x) {
        const double w = label->intrinsicContentSize().width;
        label->setFrame({x, 0, w, h});
        return w;
    };
    const double icon = 12;
    iconImg->setFrame({10, (h - icon) / 2, icon, icon});
    // The left group grows rightwards: the icon ends at 22, the title starts at 30, and a title 50
    // wide puts the rate at 30 + 50 + 8 = 88.
    double x = 10 + icon + 8;
    x += fit(fundingTitle, x) + 8;
    fit(fundingRate, x);
    // The right group is placed from the edge backwards, value first, because the title's position
    // depends on the value's width. In a bar 345 wide the edge is 335; a value 40 wide starts at
    // 295 and a title 60 wide at 227. It reads bg's bounds, so bg must have its frame by now.
    const double right = bg->bounds().size.width - 10;
    const double valueWidth = netValue->intrinsicContentSize().width;
    netValue->setFrame({right - valueWidth, 0, valueWidth, h});
    const double titleWidth = netValueTitle->intrinsicContentSize().width;
    netValueTitle->setFrame({right - valueWidth - 8 - titleWidth, 0, titleWidth, h});
}

std::shared_ptr<EXNetworthView> EXNetworthView::create() {
    auto badge = std::make_shared<EXNetworthView>();
    badge->addSubview(badge->valueLabel);
    return badge;
}

EXNetworthView::EXNetworthView() {
    layer()->setCornerRadius(4);
    setBackgroundColor(klineColor("kline.navbg"));
    valueLabel = klineLabel(Keelbase::ThemeFont::SecondaryMedium(), "kline.labelcolorHighlight");
}

// Adds 6 on the left and right and 4 above and below, the same insets layoutSubviews applies. A
// text of 60 by 14 gives a badge of 72 by 22.
platform::CGSize EXNetworthView::intrinsicContentSize() const {
    const auto text = valueLabel->intrinsicContentSize();
    return {text.width + 12, text.height + 8};
}

// The proposed size is ignored, so a container with limited room has to cap the badge itself, as
// the rule cell does.
platform::CGSize EXNetworthView::sizeThatFits(platform::CGSize) const {
    return intrinsicContentSize();
}

void EXNetworthView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    valueLabel->setFrame({6, 4, std::max(0.0, size.width - 12), std::max(0.0, size.height - 8)});
}

std::shared_ptr<EXKlineWarehouseRuleCell> EXKlineWarehouseRuleCell::make(platform::UITableViewCellStyle style,
                                                                         const std::string& reuseIdentifier) {
    auto cell = std::make_shared<EXKlineWarehouseRuleCell>(style, reuseIdentifier);
    cell->setupLayout();
    return cell;
}

EXKlineWarehouseRuleCell::EXKlineWarehouseRuleCell(platform::UITableViewCellStyle style,
                                                   const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    setBackgroundColor(klineColor("kline.viewbg"));
    contentView()->setBackgroundColor(klineColor("kline.viewbg"));
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
}

// Most texts are final here; configure later rewrites just the leverage sentence and the badge.
void EXKlineWarehouseRuleCell::setupLayout() {
    triggerV = EXTwofoldView::create(Keelbase::localized("etf_notes_lever_next_if"), EXTwofoldViewType::single);
    triggerV->titleLabel->setFont(Keelbase::ThemeFont::HeadBold());
    triggerV->titleLabel->setTextColor(klineColor("kline.labelcolorLite"));
    multipleV = klineLabel(Keelbase::ThemeFont::BodyMedium(), "kline.labelcolorLite");
    multipleV->setNumberOfLines(2);
    multipleV->setText(etfLeverManual("--"));
    networthV = EXNetworthView::create();
    networthV->valueLabel->setText(Keelbase::localized("market_tab_etf_leverage_current") + "--");
    melodyV = EXTwofoldView::create(Keelbase::localized("etf_notes_lever_auto"), EXTwofoldViewType::single);
    melodyV->titleLabel->setFont(Keelbase::ThemeFont::BodyMedium());
    melodyV->titleLabel->setTextColor(klineColor("kline.labelcolorLite"));
    melodyV->topLine->setHidden(false);
    melodyV->bottomLine->setHidden(true);
    warehouseLabel = klineLabel(Keelbase::ThemeFont::HeadMedium(), "kline.labelcolorLite");
    warehouseLabel->setNumberOfLines(0);
    warehouseLabel->setText(Keelbase::localized("etf_notes_manual_lever_tran"));
    warehouseIntroLabel = klineLabel(Keelbase::ThemeFont::BodyMedium(), "kline.labelcolorMedium");
    warehouseIntroLabel->setNumberOfLines(0);
    warehouseIntroLabel->setText(Keelbase::localized("etf_notes_manual_lever_tran_info"));
    gapView = platform::UIView::create();
    gapView->setBackgroundColor(klineColor("kline.navbg"));
    sectionA = platform::UIView::create();
    sectionB = platform::UIView::create();
    contentView()->addSubview(sectionA);
    contentView()->addSubview(gapView);
    contentView()->addSubview(sectionB);
    // These four are children of sectionA, so their frames count from its corner, which is already
    // inset by 16.
    for (const auto& view : std::vector<std::shared_ptr<platform::UIView>>{triggerV, multipleV, networthV, melodyV})
        sectionA->addSubview(view);
    sectionB->addSubview(warehouseLabel);
    sectionB->addSubview(warehouseIntroLabel);
}

void EXKlineWarehouseRuleCell::configure(const EXETFNetValueModel& value) {
    multipleV->setText(etfLeverManual(value.maxLeverValue));
    networthV->valueLabel->setText(
        Keelbase::joinedText(Keelbase::localized("market_tab_etf_leverage_current") + ":", value.realLeverValue));
    setNeedsLayout();
}

void EXKlineWarehouseRuleCell::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    if (!sectionA) return;
    const auto size = contentView()->bounds().size;
    const double width = std::max(0.0, size.width - 32);
    // The 178 points are 50 for the trigger, 40 for the two-line sentence, 38 for the badge area
    // and 50 for the automatic rule. The badge is capped to its 38 so it can't run into the row
    // below.
    sectionA->setFrame({16, 0, width, 178});
    triggerV->setFrame({0, 0, width, 50});
    multipleV->setFrame({0, 50, width, 40});
    const auto badge = networthV->intrinsicContentSize();
    networthV->setFrame({0, 90, std::min(width, badge.width), std::min(178.0 - 50 - 90, badge.height)});
    melodyV->setFrame({0, 178 - 50, width, 50});
    // The gap band spans the full cell width, unlike the inset sections, and ends at 188 where
    // sectionB starts.
    gapView->setFrame({0, 178, size.width, 10});
    sectionB->setFrame({16, 188, width, std::max(0.0, size.height - 188)});
    warehouseLabel->setFrame({0, 16, width, 22});
    warehouseIntroLabel->setFrame({0, 48, width, std::max(0.0, sectionB->bounds().size.height - 48)});
}

// Measures without a cell, so the text and font must match those of warehouseIntroLabel. The
// wrapping width is 4 less than the label gets in a screen-wide cell, which errs towards more
// lines. The fixed 236 is sectionB's top at 188 plus the text's offset of 48. A text 100.4 high
// gives 101 + 20 + 236 = 357, leaving the label 121.
double EXKlineWarehouseRuleCell::rowHeight() {
    const auto text = Keelbase::localized("etf_notes_manual_lever_tran_info");
    const auto measured = Keelbase::textSizeWithFont(text, Keelbase::ThemeFont::BodyMedium(), klineScreenWidth() - 36,
                                                     platform::NSStringDrawingUsesLineFragmentOrigin);
    return std::ceil(measured.height) + 20 + kFixedHeight;
}

}  // namespace Tradehall
