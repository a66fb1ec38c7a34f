/*
 * Shows one closed position as a header and four text rows: profit, fee, opening price and volume.
 * The views are placed once in setUpView, and updateCell then rewrites titles and values for each
 * position. It reads type to decide which coins to name, so type must be set before updateCell is
 * called. The contract details come from a local copy, so coins taken from a profit record stay
 * out of the contract that other code shares.
 */
#include "swap/positions/EXSwapPositionHistoryCell.hpp"

#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXContractsModel.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/ui/EXSUIKitExtensions.hpp"

namespace Swap {

using constraints::ConstraintMaker;
using constraints::of;

namespace {

// The unit goes in brackets without a space, so "USDT" gives the translated title followed by
// "(USDT)". updateCell may pass an empty unit when no contract is known, and the brackets are then
// empty.
std::string historyTitle(const char* key, const std::string& unit) {
    return EXLanguageTools::getString(key) + "(" + unit + ")";
}

// A fee or profit row: the amount at the value precision, then at the margin
// coin's when given, "+" before a gain, hidden at zero. A text that is no
// number blanks the row instead of keeping the previous position's figure.
void fillAmountRow(SLSwapHorDetailView& row, const std::string& amount, const EXSwapPositionModel& position) {
    if (!exsStrictDouble(amount)) {
        row.rightLabel()->setText(std::string(kNoValue));
        // Shown explicitly, because a reused row may still be hidden from a previous position
        // whose amount was zero.
        row.setHidden(false);
        return;
    }
    std::string value = toValuePrecision(amount, position.instrument_id, true);
    if (!position.marginCoinPrecision.empty())
        value = exs_formatAmountUseDecimal(value, position.marginCoinPrecision, true);
    // The sign is added after both formatting steps, so they only ever see a plain number. It is
    // judged on the formatted value: if 0.00001 is cut to 0.00, it gets no "+".
    if (greaterThan(value, BTZERO)) value = "+" + value;
    row.rightLabel()->setText(value);
    // Tests the raw amount, not the formatted one, so a tiny fee that formats to zero still keeps
    // its row. Hiding does not remove the constraints, so the rows below stay where they are.
    row.setHidden(isZero(amount));
}

}  // namespace

void EXSwapPositionHistoryCell::setUpView() {
    setBackgroundColor(Keelbase::ThemeView::card1());
    contentView()->setBackgroundColor(Keelbase::ThemeView::card1());
    dealTypeLabel->setFont(Keelbase::ThemeFont::HeadBold());
    dealTypeLabel->setTextAlignment(platform::NSTextAlignment::center);
    // Zero lifts the line limit, so a long translation wraps instead of being cut off.
    dealTypeLabel->setNumberOfLines(0);
    nameLabel->setFont(Keelbase::ThemeFont::HeadBold());
    nameLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    timeLabel->setFont(Keelbase::ThemeFont::Semibold());
    timeLabel->setTextColor(Keelbase::UIColorEx().named("bText2"));
    timeLabel->setTextAlignment(platform::NSTextAlignment::right);
    contractTypeLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    contractTypeLabel->setTextColor(Keelbase::UIColorEx().named("bText1"));
    contractTypeLabel->setTextAlignment(platform::NSTextAlignment::center);
    contractTypeLabel->setBackgroundColor(Keelbase::UIColorEx().named("bCard"));
    contractTypeLabel->layer()->setCornerRadius(2);
    contractTypeLabel->setClipsToBounds(true);
    bottomMarginView->setBackgroundColor(Keelbase::ThemeView::seperator());
    // These titles carry no unit yet; updateCell replaces all four once the coins and the volume
    // unit are known.
    openAverageView->leftLabel()->setText(EXLanguageTools::getString("cp_order_text7"));
    handFeeCell->leftLabel()->setText(EXLanguageTools::getString("cp_position_text2"));
    earnOrLossCell->leftLabel()->setText(EXLanguageTools::getString("cp_position_text4"));
    volumeView->leftLabel()->setText(EXLanguageTools::getString("cp_calculator_text38"));

    const auto content = contentView();
    for (const auto& part : std::initializer_list<std::shared_ptr<platform::UIView>>{
             dealTypeLabel, nameLabel, timeLabel, contractTypeLabel, earnOrLossCell, handFeeCell, openAverageView,
             volumeView, bottomMarginView})
        content->addSubview(part);
    of(nameLabel).makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.top().equalToSuperview().offset(16);
    });
    of(timeLabel).makeConstraints([this](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-16);
        make.centerY().equalTo(nameLabel);
    });
    of(dealTypeLabel).makeConstraints([this](ConstraintMaker& make) {
        make.left().equalTo(nameLabel);
        make.top().equalTo(of(nameLabel).bottom()).offset(8);
    });
    of(contractTypeLabel).makeConstraints([this](ConstraintMaker& make) {
        make.left().equalTo(of(dealTypeLabel).right()).offset(5);
        make.centerY().equalTo(dealTypeLabel);
    });
    // Each row hangs from the one before it, starting 16 below the mode label and then 12 apart.
    // With heights of 14, the last row ends 108 below that label. The order of the list is the
    // order on screen, and volumeView must stay last because the closing line is tied to it.
    std::shared_ptr<platform::UIView> above = contractTypeLabel;
    platform::CGFloat gap = 16;
    for (const auto& row : {earnOrLossCell, handFeeCell, openAverageView, volumeView}) {
        of(row).makeConstraints([&](ConstraintMaker& make) {
            make.left().equalToSuperview().offset(16);
            make.right().equalToSuperview().offset(-16);
            make.top().equalTo(of(above).bottom()).offset(gap);
            make.height().equalTo(14);
        });
        above = row;
        gap = 12;
    }
    of(bottomMarginView).makeConstraints([this](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.top().equalTo(of(volumeView).bottom()).offset(16);
        make.height().equalTo(0.5);
        // Ties the content to its last line, which gives the table a complete vertical chain to
        // measure the row height from.
        make.bottom().equalToSuperview();
    });
}

void EXSwapPositionHistoryCell::updateCell(const EXSwapPositionModel& model) {
    positionModel = model;
    // A private copy: a profit record's coins must not change the shared contract.
    const EXContractsModel* stored = model.ex_contractInfo();
    // An unknown contract gives an empty model rather than an early return, so the name, time and
    // price, which come from the position itself, are still shown.
    EXContractsModel display = stored ? *stored : EXContractsModel{};
    if (type == EXSwapTransactionType::profitRecord) {
        display.quote_coin = model.quote;
        display.margin_coin = model.marginCoin;
        display.marginCoin = model.marginCoin;
        // The stored position gets the adjusted contract, so later readers of positionModel see
        // the coins of the record. The shared_ptr owns a fresh copy, and the position passed in
        // keeps its own contract.
        positionModel->setEx_contractInfo(std::make_shared<const EXContractsModel>(display));
    }
    // Only openMore counts as long here; another side value takes the second text and the other
    // colour.
    const bool isLong = model.side == BTPositionType::openMore;
    dealTypeLabel->setText(EXLanguageTools::getString(isLong ? "cp_order_text6" : "cp_order_text15"));
    dealTypeLabel->setTextColor(Keelbase::RiseFallColor::color(isLong));
    // A closed position that names no full mode was isolated.
    contractTypeLabel->setText(Keelbase::joinedText(
        EXLanguageTools::getString(model.openType() == BTPositionOpenType::allType ? "cp_contract_setting_text1"
                                                                                   : "cp_contract_setting_text2"),
        leverageText(model.leverageLevel)));
    titleResizeSize(*contractTypeLabel, 1, 4);
    timeLabel->setText(EXSDateTools::strToTimeString(model.mtime, "yyyy-MM-dd HH:mm:ss"));
    openAverageView->leftLabel()->setText(historyTitle("cp_order_text7", display.quote_coin));
    volumeView->leftLabel()->setText(historyTitle("cp_calculator_text38", volumeUnit(display)));
    handFeeCell->leftLabel()->setText(historyTitle("cp_position_text2", display.margin_coin));
    earnOrLossCell->leftLabel()->setText(historyTitle("cp_position_text4", display.margin_coin));
    nameLabel->setText(model.contractOtherName);
    // Uses the price precision carried by the position, so the price can be formatted even when
    // the contract is unknown.
    openAverageView->rightLabel()->setText(exs_formatAmountUseDecimal(model.openEndPrice, model.pricePrecision, true));
    // Takes the same local copy as volumeUnit in the title above, so the number and its unit are
    // worked out from one set of contract data.
    volumeView->rightLabel()->setText(volumeDisplay(display, model.cur_qty));
    fillAmountRow(*handFeeCell, model.tradeFee, model);
    fillAmountRow(*earnOrLossCell, model.closeProfit, model);
}

}  // namespace Swap
