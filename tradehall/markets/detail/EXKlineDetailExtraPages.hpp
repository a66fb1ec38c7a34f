#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/core/market/EXETFNetValueModel.hpp"
#include "tradehall/base/kit/views/EXTableView.hpp"
#include "tradehall/markets/detail/EXEtfAdjustmentsVm.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewViewModel.hpp"

namespace Tradehall {

enum class EXTwofoldViewType { single, left, right, average, justifyAlign };

// A title and a value on one row, over a hairline. A tap anywhere on the
// row reaches `didClickedCallback` when one is set.
class EXTwofoldView : public platform::UIView {
public:
    static std::shared_ptr<EXTwofoldView> create(const std::string& title,
                                                 EXTwofoldViewType type = EXTwofoldViewType::justifyAlign);
    std::function<void()> didClickedCallback;
    std::shared_ptr<platform::UILabel> titleLabel, subtitleLabel;
    std::shared_ptr<platform::UIView> bottomLine;
    // Hidden unless a row turns it on.
    std::shared_ptr<platform::UIView> topLine;
    EXTwofoldViewType type = EXTwofoldViewType::justifyAlign;
    void layoutSubviews() override;
};

// A page of rows stacked in one cell, 46 points each.
class EXKlineRowsCell : public platform::UITableViewCell {
public:
    EXKlineRowsCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);
    std::vector<std::shared_ptr<platform::UIView>> rows;
    void setRows(std::vector<std::shared_ptr<platform::UIView>> views);
    void layoutSubviews() override;
};

// The leveraged token's information: one row, repainted when the page is
// about to show and on every net value the view model fetches.
class EXKlineDetailETFInfoView : public EXTableView {
public:
    static constexpr double kRowHeight = 359;
    explicit EXKlineDetailETFInfoView(std::shared_ptr<EXKlineDetailNewViewModel> model) : viewModel(std::move(model)) {}
    std::shared_ptr<EXKlineDetailNewViewModel> viewModel;
    // Fills the row when it is on screen; nothing otherwise.
    void configure(const CoinMapEntity& pair, const EXETFNetValueModel& value);
    void listWillAppear() override;

    int numberOfRowsInSection(platform::UITableView&, int) override { return 1; }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return kRowHeight;
    }

protected:
    void onCreate() override;
    void onBind() override;

private:
    rx::DisposeBag disposeBag_;
};

// The leveraged token's position adjustments, over their model: 20 a page,
// newest first, the next page when pulled past the last.
class EXKlineDetailWarehouseRecordView : public EXTableView {
public:
    static constexpr int pageSize = EXEtfAdjustmentsVm::pageSize;
    explicit EXKlineDetailWarehouseRecordView(std::shared_ptr<EXKlineDetailNewViewModel> model)
        : viewModel(std::move(model)), adjustments(EXEtfAdjustmentsVm::create(viewModel)) {}
    std::shared_ptr<EXKlineDetailNewViewModel> viewModel;
    const std::shared_ptr<EXEtfAdjustmentsVm> adjustments;
    // The model's state under the page's own names.
    int& page = adjustments->page;
    std::vector<EXETFRecordListItem>& recordList = adjustments->records;
    bool& noMoreData = adjustments->noMoreData;
    bool& isLoading = adjustments->isLoading;

    void loadMore() { adjustments->loadMore(); }
    void listWillAppear() override { adjustments->loadFirst(); }

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(recordList.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return 4 * 48;
    }
    void scrollViewDidEndDragging(platform::UIScrollView& scrollView, bool decelerate) override;

protected:
    void onCreate() override;
};

// The base coin's introduction: its facts, then the free text.
class EXKlineDetailBriefView : public EXTableView {
public:
    explicit EXKlineDetailBriefView(std::shared_ptr<EXKlineDetailNewViewModel> model) : viewModel(std::move(model)) {}
    std::shared_ptr<EXKlineDetailNewViewModel> viewModel;
    // The record on show.
    std::optional<EXIntroduceModel> innerBrief;
    std::shared_ptr<platform::UILabel> coinNameV, briefV;
    std::shared_ptr<EXTwofoldView> timeV, totalV, supportV, webV, explorerV;
    void configure(const std::optional<EXIntroduceModel>& brief);
    // Copies a non-empty address of the record on show and says so.
    void copyLink(std::string EXIntroduceModel::*field);
    void listWillAppear() override;

    int numberOfRowsInSection(platform::UITableView&, int) override { return 1; }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override;

protected:
    void onCreate() override;
    void onBind() override;

private:
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
