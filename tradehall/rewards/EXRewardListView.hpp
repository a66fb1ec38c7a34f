#pragma once

#include <memory>
#include <optional>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "libs/segmentedtitle/ListContainerView.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/views/EXTableView.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"
#include "tradehall/rewards/EXTaskViewModel.hpp"

namespace Tradehall {

// A received reward: task name, "+amount coin" and when.
class EXRewardDetailsCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;
    std::optional<EXUserRewardRecoardItem> item;
    std::shared_ptr<platform::UILabel> titleLabel, amountLabel, timeLabel;
    void setItem(std::optional<EXUserRewardRecoardItem> value);

protected:
    void onCreate() override;
};

// A coin left to withdraw: icon, code, name, amount and its USDT value.
class EXWaitToWithdrawCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;
    std::optional<EXUnWithdrawalItem> item;
    std::shared_ptr<platform::UIImageView> img;
    std::shared_ptr<platform::UILabel> coinLabel, coinAmountLabel, coinShowNameLabel, rmbAmountLabel, timeLabel;
    void setItem(std::optional<EXUnWithdrawalItem> value);
    // The catalogue's name and icon of the coin; the placeholder without one.
    void showCoin(const std::string& coin);

protected:
    void onCreate() override;
};

// A withdrawal: the coin row with the time of the withdrawal.
class EXWithdrawRecoadCell : public EXWaitToWithdrawCell {
public:
    using EXWaitToWithdrawCell::EXWaitToWithdrawCell;
    std::optional<EXWithdrawalItem> withdraw;
    void setWithdraw(std::optional<EXWithdrawalItem> value);

protected:
    void onCreate() override;
};

// One page of the reward account, reading its rows from the view model.
class EXRewardListView : public EXTableView, public Keelbase::EXEmptyDataSetable, public segmentedtitle::ListContainerList {
public:
    static std::shared_ptr<EXRewardListView> initWithViewModel(const std::shared_ptr<EXTaskViewModel>& vm);
    RewardType rewadType = RewardType::waitTowithDraw;
    std::shared_ptr<EXTaskViewModel> vm;

    int numberOfRowsInSection(platform::UITableView&, int) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath& indexPath) override;
    std::shared_ptr<platform::UIView> listView() override { return shared_from_this(); }
    void listWillAppear() override;

protected:
    void onCreate() override;
};

}  // namespace Tradehall
