#pragma once

// The home page's live prices done the plain way, the floor of its ranking
// update and of its 2-second tick: each pair's ticker found in a hash map of
// raw figures held by value; a row whose raw price, change and fiat rate are
// those of the last cycle skipped, the others' shown figures made by the
// kit's plain decimal texts; a page stably sorted by its change only when a
// change moved; each remade row's figures set on plain labels, and each row
// moved to its rank by its frame. No more than the update's work needs, so
// a path slower than its work shows against it.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "keelbase/foundation/DecimalPlain.hpp"
#include "keelbase/foundation/PlainProduct.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"
#include "tradehall/base/core/market/EXHomeIndexModel.hpp"
#include "tradehall/base/core/market/EXHomeTicker.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace benchhome {

// One cycle's raw figures by pair, held by value.
using FloorTickers = std::unordered_map<std::string, Tradehall::EXHomeRawTicker>;

inline FloorTickers byValue(const Tradehall::EXHomeTickers& tickers) {
    FloorTickers out;
    for (const auto& [symbol, ticker] : tickers) out.emplace(symbol, *ticker);
    return out;
}

// What a shown row takes from its ticker: the price at its precision, the
// change as a signed percentage and its value, and the price in fiat money.
struct Figures {
    std::string close, rose, rmb;
    float change = 0;
};

// A figure read as plain decimal text, cut toward zero to `places`, in units
// of 10^-places.
inline Keelbase::DecimalWide cutTo(const Keelbase::PlainDecimal& d, int places) {
    return d.places >= places
               ? Keelbase::DecimalWide(d.digits / Keelbase::powerOf10(static_cast<std::size_t>(d.places - places)))
               : Keelbase::DecimalWide(d.digits) * Keelbase::powerOf10(static_cast<std::size_t>(places - d.places));
}

inline void makeFigures(Figures& f, const Tradehall::EXHomeRawTicker& t, const Tradehall::EXRateInfo& fiat,
                        int precision, bool withFiat) {
    const auto close = Keelbase::plainDecimal(t.close);
    const auto change = Keelbase::plainDecimal(t.rose);
    if (!close || !change) {
        f = {"--", "--", "--", 0};
        return;
    }
    Keelbase::writePlainUnits(f.close, cutTo(*close, precision), precision, {});
    // The change in percent at two places is the ratio at four.
    const auto hundredths = cutTo(*change, 4);
    f.change = static_cast<float>(static_cast<std::uint64_t>(hundredths)) / 100.0f;
    if (change->negative) f.change = -f.change;
    if (hundredths == 0) {
        f.rose = "0.00%";
    } else {
        Keelbase::writePlainUnits(f.rose, hundredths, 2, {.sign = change->negative ? "-" : "+"});
        f.rose += '%';
    }
    if (!withFiat) return;
    const auto shown = Keelbase::plainDecimal(f.close);
    const auto rate = Keelbase::plainDecimal(fiat.rate);
    const auto units = shown && rate ? Keelbase::plainProductCut(*shown, *rate, fiat.precision) : std::nullopt;
    if (!units) {
        f.rmb = "--";
        return;
    }
    Keelbase::writePlainUnits(f.rmb, *units, fiat.precision, {.sign = fiat.sign, .keepZeros = true, .grouping = true});
}

// The fiat rates of the quote coins met in one pass, each looked up in the
// store once.
class PassRates {
public:
    const Tradehall::EXRateInfo& of(const std::string& quote) {
        for (const auto& [coin, info] : met_)
            if (coin == quote) return info;
        met_.emplace_back(quote, Tradehall::EXAppMarketManager::shared()->rateInfo(quote));
        return met_.back().second;
    }

private:
    std::vector<std::pair<std::string, Tradehall::EXRateInfo>> met_;
};

// The quote coin of a pair's shown name, "BTC/USDT".
inline std::string quoteOf(const std::string& name) {
    const auto cut = name.find('/');
    return cut == std::string::npos ? std::string() : name.substr(cut + 1);
}

// A row on screen: its own view with a label per figure shown.
struct Row {
    std::string symbol, quote;
    Figures figures;
    // The raw figures the shown ones were made from.
    std::string madeClose, madeRose, madeRate;
    bool made = false, unshown = false;
    std::shared_ptr<platform::UIView> view;
    std::shared_ptr<platform::UILabel> price, fiat, change;
    int rank = -1;
};

inline Row makeRow(platform::UIView& parent, std::string symbol, std::string quote, bool withFiat) {
    Row row;
    row.symbol = std::move(symbol);
    row.quote = std::move(quote);
    row.view = platform::UIView::create();
    parent.addSubview(row.view);
    row.price = platform::UILabel::create({120, 8, 110, 20});
    row.change = platform::UILabel::create({290, 12, 70, 28});
    row.view->addSubview(row.price);
    row.view->addSubview(row.change);
    if (withFiat) {
        row.fiat = platform::UILabel::create({120, 30, 110, 16});
        row.view->addSubview(row.fiat);
    }
    return row;
}

inline void show(Row& row) {
    row.price->setText(row.figures.close);
    row.change->setText(row.figures.rose);
    if (row.fiat) row.fiat->setText(row.figures.rmb);
    const auto& colour =
        Keelbase::RiseFallColor::color(Keelbase::RiseFallColor::ofSign(static_cast<double>(row.figures.change)));
    if (row.change->backgroundColor() != colour) row.change->setBackgroundColor(colour);
}

// A ranking page of rows in a view of its own, sorted by change.
class RankingPage {
public:
    static constexpr double kRowHeight = 56;
    enum class Order { rising, falling, listed };

    // Each row's pair and its shown name.
    RankingPage(platform::UIView& parent, const std::vector<std::pair<std::string, std::string>>& pairs, Order order,
                int precision = 2)
        : order_(order), precision_(precision) {
        view_ = platform::UIView::create({0, 0, 375, kRowHeight * static_cast<double>(pairs.size())});
        parent.addSubview(view_);
        for (const auto& [symbol, name] : pairs) rows_.push_back(makeRow(*view_, symbol, quoteOf(name), true));
        for (auto& row : rows_) shown_.push_back(&row);
    }

    void update(const FloorTickers& tickers, PassRates& rates) {
        bool moved = !sorted_;
        for (auto& row : rows_) {
            const auto found = tickers.find(row.symbol);
            if (found == tickers.end()) continue;
            const auto& raw = found->second;
            const auto& fiat = rates.of(row.quote);
            if (row.made && raw.close == row.madeClose && raw.rose == row.madeRose && fiat.rate == row.madeRate)
                continue;
            const float before = row.figures.change;
            makeFigures(row.figures, raw, fiat, precision_, true);
            row.madeClose = raw.close;
            row.madeRose = raw.rose;
            row.madeRate = fiat.rate;
            moved = moved || !row.made || row.figures.change != before;
            row.made = row.unshown = true;
        }
        if (moved && order_ == Order::rising)
            std::stable_sort(shown_.begin(), shown_.end(),
                             [](const Row* a, const Row* b) { return b->figures.change < a->figures.change; });
        if (moved && order_ == Order::falling)
            std::stable_sort(shown_.begin(), shown_.end(),
                             [](const Row* a, const Row* b) { return a->figures.change < b->figures.change; });
        sorted_ = true;
        for (std::size_t at = 0; at < shown_.size(); ++at) {
            Row& row = *shown_[at];
            if (row.unshown) show(row);
            row.unshown = false;
            if (row.rank != static_cast<int>(at)) {
                row.rank = static_cast<int>(at);
                row.view->setFrame({0, kRowHeight * static_cast<double>(at), 375, kRowHeight});
            }
        }
        view_->layoutIfNeeded();
    }

    // The figures of a pair as the page last made them.
    const Figures* figuresOf(const std::string& symbol) const {
        for (const auto& row : rows_)
            if (row.symbol == symbol) return &row.figures;
        return nullptr;
    }

private:
    Order order_;
    int precision_;
    std::shared_ptr<platform::UIView> view_;
    std::vector<Row> rows_;
    std::vector<Row*> shown_;
    bool sorted_ = false;
};

// The hot list keeps the server's order, the rising one falls by change,
// the others rise.
inline RankingPage::Order orderOfList(const std::string& key) {
    if (key == Tradehall::EXRecommendList::hot) return RankingPage::Order::listed;
    if (key == Tradehall::EXRecommendList::rasing) return RankingPage::Order::rising;
    return RankingPage::Order::falling;
}

}  // namespace benchhome
