#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/otc/EXOTCManagerEntity.hpp"
#include "tradehall/otc/EXOTCManagerListVm.hpp"
#include "tradehall/otc/EXPublishAdvertiseRules.hpp"

namespace Tradehall {

class EXDirectionButton;

// The user's own adverts of one side, page by page, with a side selector and
// a switch that hides closed adverts. A row opens the advert in the advert
// form; a close reported by the form drops that row.
class EXOTCManagerView : public platform::UIView,
                         public platform::UITableViewDataSource,
                         public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXOTCManagerView> create();

    std::vector<EXOTCManagerAdListEntity> tableViewRowDatas;
    std::vector<std::string> statusArr;
    int page = 1;
    std::string type = "buy";
    std::string closeHide = "1";
    std::shared_ptr<EXDirectionButton> statusBtn;
    std::shared_ptr<platform::UIButton> hiddenBtn;
    std::shared_ptr<platform::UITableView> tableView;
    // Where opened adverts are pushed; set by the screen that holds the view.
    std::weak_ptr<platform::UIViewController> presenter;

    // Page one when `page` is 1, else the next page.
    void loadAdverts();
    void handleAdverts(const std::vector<EXOTCManagerAdListEntity>& adverts, bool first);
    void finishLoading();
    void clickStatusBtn();
    void selectSide(int index);
    void cancelSideSheet();
    void clickHiddenBtn();
    void openAdvert(const EXOTCManagerAdListEntity& entity);
    void advertChanged(AdvertiseType kind, const std::string& advertId);

    void layoutSubviews() override;
    int numberOfRowsInSection(platform::UITableView&, int) override {
        return static_cast<int>(tableViewRowDatas.size());
    }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override;
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

private:
    void setup();
    std::shared_ptr<EXOTCManagerListVm> vm_ = EXOTCManagerListVm::create();
};

}  // namespace Tradehall
