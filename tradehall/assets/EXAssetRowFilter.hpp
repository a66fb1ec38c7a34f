#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tradehall/base/core/models/EXAppMarketModel.hpp"

namespace Tradehall {

// The small-balance threshold: a row is small when its value is not above it.
inline constexpr std::string_view kSmallAssetValue = "0.0001";

// Folds ASCII letters to lower case; the search compares coin names so.
std::string assetSearchFolded(std::string_view text);
// Whether a valuation text is above the small-balance threshold.
bool isAssetValueAboveSmall(std::string_view value);

// The rows of one asset list, searched by coin display name (ignoring case)
// and then cut to the rows worth more than the small-balance threshold. What
// a keystroke needs of each row is worked out once per list: the value test
// when the rows arrive, the display name when the catalogue is indexed anew,
// so a keystroke is a plain scan.
template <class Row>
class EXAssetRowFilter {
public:
    using Rows = std::vector<Row>;
    using Field = std::function<const std::string&(const Row&)>;

    // `code` gives a row's coin code, `value` its valuation text.
    EXAssetRowFilter(Field code, Field value) : code_(std::move(code)), value_(std::move(value)) {}

    void setRows(Rows rows) {
        rows_ = std::move(rows);
        aboveSmall_.clear();
        aboveSmall_.reserve(rows_.size());
        for (const auto& row : rows_) aboveSmall_.push_back(isAssetValueAboveSmall(value_(row)));
        names_.clear();
        namesGeneration_ = 0;
    }
    const Rows& rows() const { return rows_; }

    // The rows, in their order, whose display name contains `key` (every row
    // for an empty key), without the small ones when `hideSmall` is on.
    Rows filter(const EXAppMarketVM& catalogue, std::string_view key, bool hideSmall) {
        Rows out;
        if (key.empty()) {
            for (std::size_t i = 0; i < rows_.size(); ++i) {
                if (!hideSmall || aboveSmall_[i]) out.push_back(rows_[i]);
            }
            return out;
        }
        resolveNames(catalogue);
        const std::string folded = assetSearchFolded(key);
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (hideSmall && !aboveSmall_[i]) continue;
            if (names_[i].find(folded) != std::string::npos) out.push_back(rows_[i]);
        }
        return out;
    }

private:
    void resolveNames(const EXAppMarketVM& catalogue) {
        if (namesGeneration_ == catalogue.indexGeneration() && names_.size() == rows_.size()) {
            return;
        }
        names_.clear();
        names_.reserve(rows_.size());
        for (const auto& row : rows_) names_.push_back(assetSearchFolded(catalogue.coinDisplayName(code_(row))));
        namesGeneration_ = catalogue.indexGeneration();
    }

    Field code_;
    Field value_;
    Rows rows_;
    std::vector<bool> aboveSmall_;
    std::vector<std::string> names_;
    std::uint64_t namesGeneration_ = 0;
};

}  // namespace Tradehall
