#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/sheets/EXFilterView.hpp"
#include "tradehall/base/kit/views/layout/EXThreeColumnView.hpp"
#include "tradehall/otc/EXOTCHistoryListVm.hpp"

namespace Tradehall {

// One order of the user's OTC order list.
struct EXOTCHistoryListItem : EXBaseModel {
    std::string adsId;
    std::string sequence;
    std::string coinSymbol;
    std::string type;
    std::string side;
    std::string payMode;
    std::string paySymbol;
    std::string price;
    std::string totalPrice;
    std::string volume;
    std::string nickName;
    std::string status;
    std::string status_text;
    std::string id;
    std::string isOnline;
    std::string otcNickName;
    std::string imageUrl;
    std::string createTime;

    // Milliseconds (13 characters) keep their seconds.
    void afterFill();
    // "MM/dd HH:mm" of `createTime` in seconds; "" when it is no number.
    std::string timeText() const;
    // `volume` cut to the coin's display precision (8 when the store lacks it), stored back.
    std::string volumeText();
    // The coin's display name from the market store, else `coinSymbol`.
    std::string coinShowName() const;
};
BOOST_DESCRIBE_STRUCT(EXOTCHistoryListItem, (EXBaseModel),
                      (adsId, sequence, coinSymbol, type, side, payMode, paySymbol, price, totalPrice, volume, nickName,
                       status, status_text, id, isOnline, otcNickName, imageUrl, createTime))

// One page of the list.
struct EXOTCHistoryModel : EXBaseModel {
    int count = 0;
    std::vector<EXOTCHistoryListItem> orderList;

    static EXOTCHistoryModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXOTCHistoryModel, (EXBaseModel), (count, orderList))

class EXOTCHistoryListCell : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXOTCHistoryListCell";
    static constexpr platform::CGFloat kHeight = 118;
    explicit EXOTCHistoryListCell(const std::string& identifier);

    std::shared_ptr<platform::UILabel> tradeSideTitle;
    std::shared_ptr<platform::UILabel> tradeSymbol;
    std::shared_ptr<platform::UILabel> stateLabel;
    std::shared_ptr<EXThreeColumnView> infoView;
    std::shared_ptr<platform::UIImageView> enterIcon;
    std::shared_ptr<platform::UILabel> timeLabel;

    void configure(EXOTCHistoryListItem item);
};

// The user's OTC orders page by page under a filter panel; a row opens the
// order, and a later status change there reloads the list from page 1.
class EXOTCHistoryListVc : public NavCustomVC,
                           public EXFilterViewDelegate,
                           public Keelbase::EXEmptyDataSetable,
                           public platform::UITableViewDataSource,
                           public platform::UITableViewDelegate {
public:
    static constexpr int kPageSize = 20;
    static std::shared_ptr<EXOTCHistoryListVc> create() { return std::make_shared<EXOTCHistoryListVc>(); }
    EXOTCHistoryListVc();

    std::shared_ptr<platform::UITableView> historyTable;
    int page = 1;
    EXOTCHistoryModel historyModel;
    const std::shared_ptr<EXFilterView> filter;
    std::map<std::string, std::string> filterParam;

    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void setNavCustomV() override;
    void showFilter();
    void loadOrders(int page);
    void handleOrders(const EXOTCHistoryModel& reply);
    void openOrderDetail(std::size_t row);
    // The header's pull and the footer's.
    void reloadFirstPage();
    void loadNextPage();

    std::vector<EXFilterDataModelPtr> filterDataSource() override;
    void filterConfirmWithParams(const FilterParams& params) override;

    int numberOfRowsInSection(platform::UITableView&, int) override {
        return static_cast<int>(historyModel.orderList.size());
    }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return EXOTCHistoryListCell::kHeight;
    }
    void didSelectRowAtIndexPath(platform::UITableView& table, const platform::NSIndexPath& indexPath) override;

private:
    std::weak_ptr<EXOTCHistoryListVc> weakSelf();
    void endRefreshing();
    rx::DisposeBag bag_;
    // The pages and their requests.
    std::shared_ptr<EXOTCHistoryListVm> ordersVm_ = EXOTCHistoryListVm::create();
};

}  // namespace Tradehall
