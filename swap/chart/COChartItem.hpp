#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Swap {

enum class COChartItemTrend { up, down, equal };

// Indicator keys are texts ("MA_5_Timeline"); each is interned once into a
// small number so a point's values sit in a flat table instead of a hashed
// map per point. Main thread only, as the whole engine.
using COKeyId = std::uint32_t;
COKeyId chartKeyId(std::string_view key);
const std::string& chartKeyName(COKeyId id);

// A holder's key as it was last looked up, and its id: asked again with the
// same text in the same run's table, it answers without hashing. Keyed by
// the text itself, so a holder whose key is written anywhere stays right.
struct COKeyIdMemo {
    std::string key;
    std::uint64_t table = 0;  // the table the id came from; 0 for none
    COKeyId id = 0;
};
COKeyId chartKeyId(std::string_view key, COKeyIdMemo& memo);

// A point's indicator values by key.
class COExtValues {
public:
    void set(COKeyId id, double value) {
        if (id < kInline) {
            inline_[id] = value;
            present_ |= std::uint64_t{1} << id;
            return;
        }
        const std::size_t at = id - kInline;
        if (at >= more_.size()) more_.resize(at + 1);
        more_[at] = value;
    }
    void set(std::string_view key, double value) { set(chartKeyId(key), value); }
    // The value in place, null when none: the drawing loops read it so, as an
    // optional returned by value costs them copies through the stack.
    const double* find(COKeyId id) const {
        if (id < kInline) return present_ >> id & 1 ? &inline_[id] : nullptr;
        const std::size_t at = id - kInline;
        return at < more_.size() && more_[at] ? &*more_[at] : nullptr;
    }
    std::optional<double> get(COKeyId id) const {
        const double* const value = find(id);
        return value ? std::optional<double>(*value) : std::nullopt;
    }
    std::optional<double> get(std::string_view key) const { return get(chartKeyId(key)); }
    bool contains(std::string_view key) const { return get(key).has_value(); }
    void erase(std::string_view key) {
        const auto id = chartKeyId(key);
        if (id < kInline)
            present_ &= ~(std::uint64_t{1} << id);
        else if (id - kInline < more_.size())
            more_[id - kInline].reset();
    }
    std::size_t size() const {
        std::size_t n = 0;
        for (COKeyId id = 0; id < kInline + more_.size(); ++id) n += get(id).has_value();
        return n;
    }
    bool empty() const { return size() == 0; }
    void clear() {
        present_ = 0;
        more_.clear();
    }
    // Every stored key and value, in key order of first use.
    std::vector<std::pair<std::string, double>> entries() const {
        std::vector<std::pair<std::string, double>> out;
        for (COKeyId id = 0; id < kInline + more_.size(); ++id)
            if (auto v = get(id)) out.emplace_back(chartKeyName(id), *v);
        return out;
    }

private:
    // The first keys live inside the point itself: the indicators pass over
    // thousands of points per reload, and a separate block per point costs
    // a cache miss on every pass.
    static constexpr COKeyId kInline = 64;
    std::array<double, kInline> inline_{};
    std::uint64_t present_ = 0;
    std::vector<std::optional<double>> more_;
};

// One K-line interval. The algorithms fill `extVal`; the drawing models read
// it by key, and `COChartModel::at` leaves the value it read in `value`.
class COChartItem {
public:
    std::int64_t time = 0;
    double openPrice = 0;
    double closePrice = 0;
    double lowPrice = 0;
    double highPrice = 0;
    double vol = 0;
    std::optional<double> value;
    COExtValues extVal;
    bool buySellPointShow = false;
    bool isSwap = false;
    bool buySellKlineShowTop = false;
    bool buySellKlineShowBottom = false;

    COChartItemTrend trend() const {
        if (closePrice == openPrice) return COChartItemTrend::equal;
        return closePrice < openPrice ? COChartItemTrend::down : COChartItemTrend::up;
    }
    // The entry under `key`, none when the point has none.
    std::optional<double> ext(std::string_view key) const { return extVal.get(key); }
    std::optional<double> ext(COKeyId id) const { return extVal.get(id); }
};

using COChartItemPtr = std::shared_ptr<COChartItem>;
using COChartItems = std::vector<COChartItemPtr>;

enum class COKDepthChartItemType { bid, ask };

// One order-book level of the depth chart.
class COKDepthChartItem {
public:
    double value = 0;
    double amount = 0;
    double depthAmount = 0;
    COKDepthChartItemType type = COKDepthChartItemType::bid;
    // The price as the stream wrote it, when it came as text or a number:
    // what a tapped book level hands on, since `value` keeps about 15 digits.
    std::string valueText;
};

using COKDepthChartItemPtr = std::shared_ptr<COKDepthChartItem>;

}  // namespace Swap
