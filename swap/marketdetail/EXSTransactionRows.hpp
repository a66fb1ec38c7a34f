#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "swap/chart/COChartItem.hpp"
#include "swap/marketdetail/EXCOKlineDepthModel.hpp"
#include "swap/models/EXCOStreamRecords.hpp"

namespace Swap {

// The bar of one order-book side: its share of the side's total over half
// the screen less 20 points; nothing for an empty or zero total.
double exsDepthBarWidth(const std::string& length, const std::string& total, double screenWidth);

// One order-book row: the bid level left and the ask level right over bars
// growing from the centre with the running totals.
class EXSTransactionDepthTC : public platform::UITableViewCell {
public:
    static constexpr const char* kReuseId = "EXSTransactionDepthTC";
    EXSTransactionDepthTC(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);
    std::shared_ptr<platform::UILabel> buyNumLabel, buyPriceLabel, sellPriceLabel, sellNumLabel;
    std::shared_ptr<platform::CALayer> buyLayer, sellLayer;
    void setCell(const EXSTransactionDepthEntity& entity, int index, const std::string& asksAlllength,
                 const std::string& buysAlllength, bool isSwap);
    void layoutSubviews() override;
};

// One deal: time, price in the colour of its side, amount.
class EXSTransactionDetailsTC : public platform::UITableViewCell {
public:
    static constexpr const char* kReuseId = "EXSTransactionDetailsTC";
    EXSTransactionDetailsTC(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);
    std::shared_ptr<platform::UILabel> timeLabel, numLabel, priceLabel;
    void setCellWithEntity(const EXCOTickDataItem* item, int volDecimal, int priceDecimal, bool isSwap);
    void setCell(const std::string& time, const std::string& volume, const std::string& price,
                 const std::shared_ptr<platform::UIColor>& priceTextColor);
    void layoutSubviews() override;
};

// The column titles over either list.
class EXSTransactionTitlesTC : public platform::UITableViewCell {
public:
    static constexpr const char* kReuseId = "EXNEWMarketDetailRecordCell";
    EXSTransactionTitlesTC(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);
    std::shared_ptr<platform::UILabel> leftLabel, middleLabel, rightLabel;
    void bindNames(const std::string& leftTitle, const std::string& middleTitle, const std::string& rightTitle);
    void layoutSubviews() override;
};

class EXNEWKlineDepthView;

// The order book's title row: three column titles in a bar over a depth
// chart. The bar takes the row's height and the chart what is left below
// it; a chart with no room stays out of sight.
class EXNEWMarketDetailDepthCell : public platform::UITableViewCell {
public:
    static constexpr const char* kReuseId = "EXNEWMarketDetailDepthCell";
    static constexpr double kTitleBarHeight = 36;
    EXNEWMarketDetailDepthCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);
    std::shared_ptr<EXNEWKlineDepthView> klineDepthView;
    std::shared_ptr<platform::UIView> titleBar;
    std::shared_ptr<platform::UILabel> leftTitle, middleTitle, rightTitle;
    void layoutSubviews() override;
};

// The order book the panel shows: 20 rows, the running totals of each side
// and the largest amount of the last depth frame.
struct EXSContractDepthBook {
    static constexpr std::size_t kRows = 20;
    std::vector<EXSTransactionDepthEntity> rows = std::vector<EXSTransactionDepthEntity>(kRows);
    std::string asksAlllength = "0";
    std::string buysAlllength = "0";
    float max = 0;

    void reloadRows() {
        rows.assign(kRows, EXSTransactionDepthEntity{});
        boundAsks_.clear();
        boundBids_.clear();
    }
    // Both sides in frame order, best first; each cut towards zero to its
    // decimals and summed.
    void handleDepth(const std::vector<COKDepthChartItem>& points, float largest, int priceDecimals,
                     int volumeDecimals);

private:
    // The levels the rows show texts of, per side: frames arrive several
    // times a second and most levels are the same as in the last one.
    struct BoundLevel {
        double value, amount;
        bool operator==(const BoundLevel&) const = default;
    };
    std::vector<BoundLevel> boundAsks_, boundBids_;
    int boundPriceDecimals_ = -1, boundVolumeDecimals_ = -1;
};

// New deals first, then the earlier ones, 20 in all.
std::vector<EXCOTickDataItem> exsMergeDeals(const std::vector<EXCOTickDataItem>& fresh,
                                            const std::vector<EXCOTickDataItem>& held);

// The tab bar over the panel: order book and deals.
enum class EXSTransactionDetailsType { depth, deal, introduce };

class EXSContractMarketDetailSectionHeader : public platform::UIView {
public:
    static constexpr double kHeight = 43;
    static std::shared_ptr<EXSContractMarketDetailSectionHeader> create(const platform::CGRect& frame = {});
    explicit EXSContractMarketDetailSectionHeader(const platform::CGRect& frame);

    std::function<void(EXSTransactionDetailsType)> headerActionCallback;
    std::vector<std::shared_ptr<platform::UIButton>> titleButtons;
    std::shared_ptr<platform::UIView> indicatorLineView, separator;
    EXSTransactionDetailsType type() const { return type_; }
    // Shows a tab without telling the callback (a contract switch).
    void setType(EXSTransactionDetailsType type);
    // A tap on the title at `index`: another tab is reported, the shown one is not.
    void didSelectedItemAt(int index);
    void layoutSubviews() override;

private:
    void onCreate();
    void restyle();
    EXSTransactionDetailsType type_ = EXSTransactionDetailsType::depth;
};

}  // namespace Swap
