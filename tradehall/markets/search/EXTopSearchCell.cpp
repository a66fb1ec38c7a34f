/*
 * Draws one search row for either a spot record or a contract item, with the same views for both.
 * The owner sets vcType and then calls configure with a record, or fills `model` and calls
 * configureContract; both set the texts, the star and the rank flag and ask for a layout.
 * layoutSubviews then places the name after the rank or at the row's edge. Later prices of a spot
 * row can go through setTicker alone, and a star tap reports the pair by the id that vcType
 * selects.
 */
#include "tradehall/markets/search/EXTopSearchCell.hpp"

#include <algorithm>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "keelbase/ui/extensions/UITableViewEx.hpp"
#include "platform/graphics/UIColor.hpp"
#include "tradehall/base/core/models/EXMarketWsModel.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"

namespace Tradehall {

namespace {

constexpr platform::CGFloat kSearchRowSide = 20;
constexpr platform::CGFloat kSearchStarSide = 16;
// Measured from the row's right edge: 20 of margin, 16 of star and a gap of 12 before the prices.
constexpr platform::CGFloat kSearchPriceRight = 48;
constexpr platform::CGFloat kSearchPriceWidth = 120;

std::shared_ptr<platform::UILabel> searchRowLabel(std::shared_ptr<platform::UIFont> font,
                                                  std::shared_ptr<platform::UIColor> colour,
                                                  platform::NSTextAlignment alignment) {
    auto label = platform::UILabel::create();
    label->setFont(std::move(font));
    label->setTextColor(std::move(colour));
    label->setTextAlignment(alignment);
    return label;
}

// The first three ranks' red, in the shade that reads on the row: by night it is too dark.
std::shared_ptr<platform::UIColor> searchTopRankColour() {
    // Worked out on each call against the row's background, so the shade is chosen when the row is
    // configured.
    return Keelbase::readableShade(Keelbase::extColorWithHex(EXTopSearchCell::kTopRankColour),
                                   Keelbase::UIColorEx().bBg1());
}

}  // namespace

// The rate is a fraction: "0.0512" becomes "5.12%" and is shown as "+5.12%", while "-0.0312"
// brings its own minus and gives "-3.12%". Sign and colour follow the parsed rate, not the
// shortened text. A rate that does not parse as a number keeps the multiplied text, in the neutral
// colour.
EXContractChangeText contractChangeText(const std::string& changeRate) {
    const std::string made = Keelbase::stringByMultiplyingBy(changeRate, "100", 2, true) + "%";
    const auto value = marketFloatOf(changeRate);
    // No change known yet: drawn on the row itself, where white would not show.
    if (!value) return {made, Keelbase::ThemeLabel::colorMedium()};
    // No change shows in the rise colour.
    const auto& colour = Keelbase::RiseFallColor::color(*value >= 0);
    if (*value == 0) return {"0.00%", colour};
    if (*value < 0) return {made, colour};
    return {"+" + made, colour};
}

std::shared_ptr<platform::UITableView> EXTopSearchCell::makeTable() {
    auto table = platform::UITableView::create();
    table->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    table->rowHeight = kRowHeight;
    table->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    table->registerCell(kReuseIdentifier, [](const std::string& identifier) -> platform::UITableViewCellPtr {
        return std::make_shared<EXTopSearchCell>(identifier);
    });
    return table;
}

EXTopSearchCell::EXTopSearchCell(const std::string& reuseIdentifier)
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, reuseIdentifier) {
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    const auto& content = contentView();
    content->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    content->addSubview(rankingLabel());
    content->addSubview(symbolLabel());
    content->addSubview(priceBg());
    content->addSubview(favorateBtn());
    // Both labels live inside priceBg, so their frames count from its corner and move with it.
    priceBg()->addSubview(priceLabel());
    priceBg()->addSubview(rateLabel());
}

const std::shared_ptr<platform::UILabel>& EXTopSearchCell::rankingLabel() {
    if (!rankingLabel_) {
        rankingLabel_ = searchRowLabel(Keelbase::ThemeFont::HeadMedium(), Keelbase::ThemeLabel::colorMedium(),
                                       platform::NSTextAlignment::left);
    }
    return rankingLabel_;
}

const std::shared_ptr<platform::UILabel>& EXTopSearchCell::symbolLabel() {
    if (!symbolLabel_) {
        symbolLabel_ = searchRowLabel(Keelbase::ThemeFont::HeadMedium(), Keelbase::ThemeLabel::colorLite(),
                                      platform::NSTextAlignment::left);
    }
    return symbolLabel_;
}

const std::shared_ptr<platform::UIButton>& EXTopSearchCell::favorateBtn() {
    if (!favorateBtn_) {
        favorateBtn_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        favorateBtn_->setImage(svgIconImage("quotes_notfavorited", true), platform::UIControlStateNormal);
        favorateBtn_->setImage(svgIconImage("public_favorites", true), platform::UIControlStateSelected);
        // The 16-point star takes touches 10 points further out on each side, 36 by 36 in all; the
        // 12-point gap keeps that area off the prices.
        Keelbase::setEnlargeEdgeWithTop(*favorateBtn_, 10, 10, 10, 10);
        favorateBtn_->addTarget(
            [this](platform::UIControl& sender, const platform::UIEvent*) {
                favorateBtnClick(static_cast<platform::UIButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);
    }
    return favorateBtn_;
}

const std::shared_ptr<platform::UIView>& EXTopSearchCell::priceBg() {
    if (!priceBg_) {
        priceBg_ = platform::UIView::create();
        priceBg_->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    }
    return priceBg_;
}

const std::shared_ptr<platform::UILabel>& EXTopSearchCell::priceLabel() {
    if (!priceLabel_) {
        priceLabel_ = searchRowLabel(Keelbase::ThemeFont::HeadMedium(), Keelbase::ThemeLabel::colorLite(),
                                     platform::NSTextAlignment::right);
    }
    return priceLabel_;
}

const std::shared_ptr<platform::UILabel>& EXTopSearchCell::rateLabel() {
    if (!rateLabel_) {
        rateLabel_ = searchRowLabel(Keelbase::ThemeFont::SecondaryMedium(), Keelbase::ThemeLabel::colorMedium(),
                                    platform::NSTextAlignment::right);
    }
    return rateLabel_;
}

// Keeps a copy of the record, since a later star tap takes its symbol from there. Ranks 1 to 3 are
// red, 4 and up neutral; rank 0 hides the label and lets the name start at the row's edge.
void EXTopSearchCell::configure(const EXHomeTicker& record, bool favourite, int rank) {
    ticker = record;
    if (rank < 1) {
        afterRank_ = false;
    } else {
        rankingLabel()->setTextColor(rank > 3 ? std::shared_ptr<platform::UIColor>(Keelbase::ThemeLabel::colorMedium())
                                              : searchTopRankColour());
        rankingLabel()->setText(std::to_string(rank));
        afterRank_ = true;
    }
    rankingLabel()->setHidden(rank < 1);
    Keelbase::setCoinMap(*symbolLabel(), record.showName, Keelbase::UIColorEx().bText1(),
                         Keelbase::ThemeFont::HeadBold(), Keelbase::UIColorEx().bText2(),
                         Keelbase::ThemeFont::SecondaryMedium(), 2);
    setTicker(record);
    favorateBtn()->setSelected(favourite);
    // The name's left edge depends on the rank and its width, so a reused cell needs new frames.
    setNeedsLayout();
}

// The price box has a fixed width, so new figures need no layout. The stored `ticker` is left as
// configure set it.
void EXTopSearchCell::setTicker(const EXHomeTicker& record) {
    priceLabel()->setText(record.close);
    rateLabel()->setText(record.rose);
    rateLabel()->setTextColor(record.color);
}

void EXTopSearchCell::configureContract() {
    afterRank_ = false;
    const auto change = contractChangeText(model.change_rate);
    const bool favourite = EXSearchContracts::shared().isFavourite(model.instrument_id);
    // A reused cell may still hold the styled name of a spot record; it is cleared before the
    // plain text goes in.
    symbolLabel()->setAttributedText(nullptr);
    symbolLabel()->setText(model.contractInfo ? model.contractInfo->showName : std::string());
    // The default goes into `model` itself, so the price line below reads it from there.
    if (model.last_px.empty()) EXSearchContracts::shared().setDefaultTickerData(model);
    priceLabel()->setText(model.last_px);
    rateLabel()->setText(change.text);
    rateLabel()->setTextColor(change.color);
    favorateBtn()->setSelected(favourite);
    setNeedsLayout();
}

void EXTopSearchCell::favorateBtnClick(platform::UIButton& btn) {
    std::string id = ticker ? ticker->symbol : std::string();
    // Neither configure method sets vcType, so it must match what the row shows. A contract
    // reports its id, such as "12"; a spot row its symbol, or an empty string while it has no
    // record.
    if (vcType == EXMarketSegmentType::coExchange) id = std::to_string(model.instrument_id);
    // The star flips before the block runs and nothing here turns it back; the block gets the
    // button and can do so if the change fails.
    btn.setSelected(!btn.isSelected());
    if (favorateBlock) favorateBlock(id, btn);
}

// Order matters: the rank and price frames are set first because the name is fitted between them.
// In a row 375 wide the star spans 339 to 355 and the prices 207 to 327. An unranked name starts
// at 20 and is 179 wide; after a rank 10 wide it starts at 38 and is 161 wide.
void EXTopSearchCell::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const auto bounds = contentView()->bounds();
    const platform::CGFloat width = bounds.size.width;
    const platform::CGFloat midY = bounds.size.height / 2;

    const auto rankSize = rankingLabel()->sizeThatFits({60, 22});
    rankingLabel()->setFrame({kSearchRowSide, midY - 11, rankSize.width, 22});
    favorateBtn()->setFrame(
        {width - kSearchRowSide - kSearchStarSide, midY - kSearchStarSide / 2, kSearchStarSide, kSearchStarSide});
    const platform::CGFloat priceRight = width - kSearchPriceRight;
    // The box is 38 high, the 22 of the price plus the 16 of the change, and is centred on the
    // row: 9 to 47 at height 56.
    priceBg()->setFrame({priceRight - kSearchPriceWidth, midY - 19, kSearchPriceWidth, 38});
    priceLabel()->setFrame({0, 0, kSearchPriceWidth, 22});
    rateLabel()->setFrame({0, 22, kSearchPriceWidth, 16});

    const platform::CGFloat nameLeft = afterRank_ ? rankingLabel()->frame().maxX() + 8 : kSearchRowSide;
    // Below a width of 196 an unranked row has no room for the name, and the clamp keeps its width
    // from going negative.
    const platform::CGFloat nameWidth = std::max<platform::CGFloat>(0, priceBg()->frame().minX() - nameLeft - 8);
    symbolLabel()->setFrame({nameLeft, midY - 11, nameWidth, 22});
}

}  // namespace Tradehall
