#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/UIColor.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "tradehall/base/core/market/EXHomeTicker.hpp"
#include "tradehall/base/core/models/EXAppMarketModel.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"

namespace platform {
class UIImageView;
class UILabel;
class UIView;
}  // namespace platform

namespace Tradehall {

class EXTagView;
class EXHomeKlineView;
class EXKlineWsVm;

// The home rows' look-ups in the market store: the first match wins.
struct EXHomeLookups {
    // The catalogue pair of that name, none for an empty name.
    static CoinMapPtr pairNamed(const std::string& name);
    // The coin whose display name matches, ignoring case: coins, then followed coins.
    static CoinListPtr coinShownAs(const std::string& showName);
    // The coin of that name, exactly.
    static CoinListPtr coinNamed(const std::string& name);
    // A pair's display name: the catalogue's, else the name itself.
    static std::string pairShowName(const std::string& name);
    // The pair a coin's live price comes by: its USDT pair's symbol, empty
    // when the catalogue lists none.
    static std::string pricingPairOf(const std::string& coin);
};

// One pair of a price ranking: icon, name with its tag, price, fiat, change.
class EXHomeRankNewCell : public EXBaseCell {
public:
    static constexpr double kRowHeight = 56;
    using EXBaseCell::EXBaseCell;

    EXHomeTicker itemModel;
    std::shared_ptr<platform::UIImageView> iconImgV;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UIView> tagBg;
    std::shared_ptr<EXTagView> tagView;
    std::shared_ptr<platform::UILabel> priceLabel;
    std::shared_ptr<platform::UILabel> rmbLabel;
    std::shared_ptr<platform::UILabel> amplitudeLabel;
    // Icon loads this row started, for tests of the reuse rule.
    std::size_t iconLoads = 0;

    // `lookups`: the theme colours read once for every row a pass binds.
    void configure(const EXHomeTicker& item, EXHomeRowLookups* lookups = nullptr);
    // Bound to this very row, which has shown nothing new since.
    bool shows(const EXHomeTicker& item) const {
        return bound_ && shownRow_ == &item && shownGeneration_ == item.shownGeneration();
    }
    void layoutSubviews() override;

protected:
    void onCreate() override;

private:
    void loadIcon(const EXHomeTicker& item);
    void showName(const std::string& name, EXHomeRowLookups* lookups);
    // The icon address of a pair's base coin in the catalogue, none without one.
    const std::string& iconAddress(const std::string& name);
    bool bound_ = false;
    // Only compared, never followed: the row may be gone.
    const EXHomeTicker* shownRow_ = nullptr;
    std::uint64_t shownGeneration_ = 0;
    struct KeptName {
        std::string name;
        platform::UIColorPtr left;
        platform::UIColorPtr right;
        std::shared_ptr<platform::NSAttributedString> text;
    };
    static constexpr std::size_t kKeptNames = 16;
    std::vector<KeptName> names_;
    struct KeptIcon {
        std::string name;
        std::uint64_t generation = 0;
        std::string address;
    };
    std::vector<KeptIcon> icons_;
};

// One coin of the turnover ranking: icon, name, fiat price, turnover.
class EXHomeDealCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;

    std::shared_ptr<platform::UIImageView> iconImgV;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UILabel> priceLabel;
    std::shared_ptr<platform::UILabel> turnoverLabel;
    EXHomeTicker itemModel;
    std::size_t iconLoads = 0;

    void configure(const EXHomeTicker& item);
    // The shown coin's price again, when it moved since it was drawn.
    void refreshPrice();
    // The fiat price of a coin: its USDT pair's latest close at the USDT
    // rate while the stream brings it, so it moves with the ranking's pairs;
    // the exchange's rate of the coin before. At the rate's precision, or at
    // the coin's own when that shows nothing above zero; "--" without a coin.
    static std::optional<std::string> fiatPrice(const std::string& symbol);
    void layoutSubviews() override;

protected:
    void onCreate() override;

private:
    void loadIcon(const EXHomeTicker& item);
};

// The compact pair row with a mini K-line. The ranking tables register it
// beside the other two; nothing fills it yet, so it keeps its empty look.
class EXJapanRankCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;

    std::shared_ptr<EXKlineWsVm> wsVm;
    std::shared_ptr<EXHomeKlineView> kLine;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UILabel> priceLabel;
    std::shared_ptr<platform::UILabel> amplitudeLabel;
    std::vector<double> xdataarr;
    std::vector<double> ydataarr;
    EXHomeTicker itemModel;

    void layoutSubviews() override;

protected:
    void onCreate() override;
};

}  // namespace Tradehall
