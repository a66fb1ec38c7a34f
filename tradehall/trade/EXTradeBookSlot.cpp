/*
 * Draws a trading pair's order book as one vertical stack of equally tall labels: sell rows on
 * top, the latest price in the middle, buy rows below. A depth update is stored and then turned
 * into row entries, and the labels are written from those entries. A tap on a row reads the same
 * entries to hand its price to `onPriceTapped`. Ticker updates touch only the middle label, so
 * price and depth may arrive in either order. `clearBook` brings everything back to placeholders
 * and also supplies the first set of rows.
 */
#include "tradehall/trade/EXTradeBookSlot.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"

namespace Tradehall {

namespace {

// Reads leading digits as `std::stoi` does: "4" gives 4, while empty, non-numeric or out-of-range
// text gives the fallback instead of throwing.
int bookPrecision(const std::string& text, int fallback) {
    try {
        return text.empty() ? fallback : std::stoi(text);
    } catch (...) {
        return fallback;
    }
}

std::shared_ptr<platform::UILabel> bookRowLabel() {
    auto label = std::make_shared<platform::UILabel>(platform::CGRect{});
    label->setFont(Keelbase::ThemeFont::SecondaryRegular());
    label->setTextColor(Keelbase::ThemeLabel::colorMedium());
    label->setText("--");
    label->setUserInteractionEnabled(true);
    return label;
}

}  // namespace

std::shared_ptr<EXTradeBookSlot> EXTradeBookSlot::create(CoinMapEntity entity, EXTradeOrderType orderType,
                                                         EXTradeHeaderLayout layout) {
    // Construction and setup are separate steps because `onCreate` calls `shared_from_this`, which
    // works only once a `shared_ptr` owns the object.
    auto book = std::make_shared<EXTradeBookSlot>(std::move(entity), orderType, layout, EXTradeOrderAction::buy);
    book->onCreate();
    return book;
}

void EXTradeBookSlot::onCreate() {
    auto self = std::static_pointer_cast<EXTradeBookSlot>(shared_from_this());
    // The tap closures end up held by labels this view keeps, so a strong pointer in them would
    // form a cycle and the view would never be freed.
    std::weak_ptr<EXTradeBookSlot> weak = self;
    auto stack = platform::UIStackView::create();
    stack->setAxis(platform::UILayoutConstraintAxis::vertical);
    stack->setDistribution(platform::UIStackViewDistribution::fillEqually);
    addSubview(stack);
    constraints::makeConstraints(stack, [&](constraints::ConstraintMaker& make) { make.edges().equalTo(self); });
    for (std::size_t i = 0; i < 2 * kRowsPerSide + 1; ++i) {
        auto label = bookRowLabel();
        if (i == kRowsPerSide) {
            label->setFont(Keelbase::ThemeFont::HeadMedium());
            label->setTextColor(Keelbase::ThemeLabel::colorLite());
            priceLabel_ = label;
        } else {
            rowLabels_.push_back(label);
            // Counts row labels only, skipping the price label, so indices below `kRowsPerSide`
            // are sell rows and the rest, less `kRowsPerSide`, are buy rows.
            const std::size_t row = rowLabels_.size() - 1;
            auto tap = std::make_shared<platform::UITapGestureRecognizer>([weak, row](platform::UIGestureRecognizer&) {
                auto book = weak.lock();
                if (!book) return;
                const auto& entry = row < kRowsPerSide ? book->askRows[row] : book->bidRows[row - kRowsPerSide];
                // A placeholder row has no price to hand on.
                if (entry->isPlaceholder() || !book->onPriceTapped) return;
                book->onPriceTapped(entry->price);
            });
            label->addGestureRecognizer(tap);
        }
        stack->addArrangedSubview(label);
    }
    // Must come after the labels exist: it fills both row lists with non-null entries, which
    // drawing and taps dereference unchecked.
    clearBook();
}

void EXTradeBookSlot::setEntity(const CoinMapEntity& pair) {
    entity = pair;
}

void EXTradeBookSlot::updateNowPrice(const EXKlineTictModel& ticker) {
    // A ticker without a tick keeps the last known price.
    if (ticker.tick) priceNow = ticker.tick->close;
    priceLabel_->setText(priceNow && !priceNow->empty() ? *priceNow : "--");
}

void EXTradeBookSlot::updateDepth(const ContractWsDepthModel& depth) {
    // Kept so that the rows can be rebuilt later without a new depth message.
    storedDepth = depth;
    redrawStoredDepth();
}

void EXTradeBookSlot::redrawStoredDepth() {
    if (!storedDepth || !storedDepth->tick) return;
    const auto& asks = storedDepth->tick->asks;
    const auto& bids = storedDepth->tick->buys;
    const int precision = bookPrecision(entity.price, 2);
    // Taken over every level received, not just those shown, so levels beyond the visible rows
    // also count towards the maximum.
    double maxVolume = 0;
    for (const auto* side : {&asks, &bids}) {
        for (const auto& level : *side) {
            const auto* entry = level.array();
            if (entry && entry->size() >= 2) maxVolume = std::max(maxVolume, (*entry)[1].toDouble());
        }
    }
    // Builds a fresh entry per row; a level that is absent or has fewer than two values leaves it
    // unconfigured.
    const auto fill = [&](const platform::Value::Array& levels, std::size_t index, std::uint8_t side,
                          const Keelbase::ThemeColor& color) {
        auto row = std::make_shared<EXDepthEntity>();
        if (index < levels.size()) {
            const auto* entry = levels[index].array();
            if (entry && entry->size() >= 2)
                row->configure((*entry)[0], (*entry)[1], color, precision, orderPrices, side, maxVolume, 0);
        }
        return row;
    };
    for (std::size_t i = 0; i < kRowsPerSide; ++i) {
        // Sell levels are stored upside down so that level 0 sits right above the price: with five
        // rows a side, `asks[0]` lands in `askRows[4]` and `asks[4]` in `askRows[0]`.
        askRows[kRowsPerSide - 1 - i] = fill(asks, i, 2, Keelbase::ThemekLine::down());
        bidRows[i] = fill(bids, i, 1, Keelbase::ThemekLine::up());
    }
    if (pankouType == 0) {
        firstSell = askRows[kRowsPerSide - 1]->isPlaceholder() ? "0" : askRows[kRowsPerSide - 1]->price;
        firstBuy = bidRows[0]->isPlaceholder() ? "0" : bidRows[0]->price;
    }
    drawRows();
}

void EXTradeBookSlot::clearBook() {
    storedDepth.reset();
    firstBuy.reset();
    firstSell.reset();
    priceNow.reset();
    suggestBuyStr.clear();
    suggestSellStr.clear();
    askRows.assign(kRowsPerSide, nullptr);
    bidRows.assign(kRowsPerSide, nullptr);
    for (auto& row : askRows) row = std::make_shared<EXDepthEntity>();
    for (auto& row : bidRows) row = std::make_shared<EXDepthEntity>();
    if (priceLabel_) priceLabel_->setText("--");
    drawRows();
}

void EXTradeBookSlot::drawRows() {
    ++redraws;
    for (std::size_t i = 0; i < rowLabels_.size(); ++i) {
        const auto& row = i < kRowsPerSide ? askRows[i] : bidRows[i - kRowsPerSide];
        // A row with `showOrder` set, price 101.5 and amount 3 reads "• 101.5    3".
        rowLabels_[i]->setText((row->showOrder ? "\u2022 " : "") + row->price + "    " + row->num);
        rowLabels_[i]->setTextColor(row->isPlaceholder() ? Keelbase::ThemeLabel::colorMedium() : row->color);
    }
}

bool EXTradeBookSlot::isTopRowBlank() const {
    // The top row holds the sell level farthest from the price, so it stays blank until the depth
    // reaches `kRowsPerSide` sell levels.
    return askRows.empty() || askRows.front()->isPlaceholder();
}

}  // namespace Tradehall
