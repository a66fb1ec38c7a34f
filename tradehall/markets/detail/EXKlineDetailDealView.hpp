#pragma once

#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/core/market/ContractWsDepthModel.hpp"
#include "tradehall/base/kit/views/EXTableView.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewViewModel.hpp"

namespace Tradehall {

// The three-column title row of the deal and depth pages.
class EXMarketDetailRecordCell : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXMarketDetailRecordCell";
    EXMarketDetailRecordCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);
    std::shared_ptr<platform::UILabel> leftLabel, middleLabel, rightLabel;
    void setTitles(const std::string& left, const std::string& middle, const std::string& right);
    void layoutSubviews() override;
};

// One deal: its time, the price in the side's colour and the volume.
class EXKlineDealCell : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXKlineDealCell";
    EXKlineDealCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);
    std::shared_ptr<platform::UILabel> timeLabel, priceLabel, volumeLabel;
    void configure(const EXTickDataItem& deal, int volumeDecimal, int priceDecimal);
    // A row without a deal.
    void clear();
    void layoutSubviews() override;
};

// The latest deals page: the 20 newest deals of the pair, newest first.
class EXKlineDetailDealView : public EXTableView {
public:
    static constexpr std::size_t kMaxDeals = 20;
    static std::shared_ptr<EXKlineDetailDealView> initViewModel(std::shared_ptr<EXKlineDetailNewViewModel> model);
    explicit EXKlineDetailDealView(std::shared_ptr<EXKlineDetailNewViewModel> model);

    std::vector<EXTickDataItem> tableViewRowDatas;
    std::shared_ptr<EXKlineDetailNewViewModel> viewModel;

    // A live batch joins the deals shown; a history page (`snapshot`) is the
    // latest deals as a whole and takes their place. Either way the rows run
    // newest first, whatever order the batch came in.
    void updateDeals(const std::vector<EXTickDataItem>& batch, bool snapshot = false);
    void listWillAppear() override;

    int numberOfRowsInSection(platform::UITableView&, int) override { return 21; }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return 30;
    }

protected:
    void onCreate() override;
    void onBind() override;

private:
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
