/*
 * Declares the finished-pairs page with its column header and its expandable cell. The page is the
 * table's data source and delegate and reads its rows straight from the view model, while cells
 * report taps back through a callback. The owner creates the page, sets listItem and
 * orderCountChange, and then lets the view load, which starts the first request.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/quant/EXQuantListsVm.hpp"
#include "tradehall/quant/EXQuantModels.hpp"

namespace platform {
// Forward declarations are enough here because the classes below hold these types through
// shared_ptr.
class UIButton;
class UIImageView;
class UILabel;
}  // namespace platform

namespace Tradehall {

class EXThreeColumnView;

// The column titles above the rows. Make it through create: a directly constructed header has null
// labels until setupViews runs.
class EXQuantCellHeader : public platform::UIView {
public:
    static std::shared_ptr<EXQuantCellHeader> create(const platform::CGRect& frame);
    explicit EXQuantCellHeader(const platform::CGRect& frame) : platform::UIView(frame) {}
    void setupViews();
    std::shared_ptr<platform::UILabel> timeL, profitL;
    std::shared_ptr<platform::UIView> bottomLine;
};

// One finished pair: a bar with the buy time and profit that expands to the buy and sell panels.
class EXQuantDoneCell : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXQuantDoneCell";
    EXQuantDoneCell(platform::UITableViewCellStyle style, const std::string& identifier);
    // Receives the new expanded state after a tap; may be empty, in which case the tap stays
    // within the cell.
    std::function<void(bool)> expandCallback;
    std::shared_ptr<platform::UIButton> expandBar;
    std::shared_ptr<platform::UIView> contentBuyBg, contentSellBg, bottomLine;
    std::shared_ptr<platform::UILabel> timeL, profitsL, buyTitle, buyTimeL, sellTitle, sellTimeL;
    std::shared_ptr<platform::UIImageView> arrowIcon;
    std::shared_ptr<EXThreeColumnView> buyArea, sellArea;
    // A copy of the item last passed to configure; a tap does not update its isExpand.
    EXOrderedGridListItem modelItem;

    void configure(const EXOrderedGridListItem& item, bool expanded);
    // Static, so the table can ask for a row's height without having a cell.
    static platform::CGFloat cellHeight(const EXOrderedGridListItem& item);
    void expandCellActionWithSender();

private:
    void showArrow(bool expanded);
};

// A strategy's finished pairs, 20 a page, with pull-to-refresh and load-more.
class EXQuantDoneVC : public BaseVC, public platform::UITableViewDataSource, public platform::UITableViewDelegate {
public:
    // Taken from the view model so that the page size is defined in one place.
    static constexpr int kPageSize = EXQuantDoneVm::kPageSize;
    static std::shared_ptr<EXQuantDoneVC> create(std::string sid, std::string symbol) {
        return std::make_shared<EXQuantDoneVC>(std::move(sid), std::move(symbol));
    }
    // vm is declared first and so is built from sid before sid is moved into its field. Declaring
    // vm after sid would hand it a moved-from string.
    EXQuantDoneVC(std::string sid, std::string symbol)
        : vm(EXQuantDoneVm::create(sid)), sid(std::move(sid)), symbol(std::move(symbol)) {}

    // Owns the pages and their rows.
    std::shared_ptr<EXQuantDoneVm> vm;
    std::string sid;
    std::string symbol;
    // An alias bound once, at construction, to the rows inside vm. It must stay declared after vm,
    // and vm must not be replaced later, or the alias would still refer to the old object's rows.
    std::vector<EXOrderedGridListItem>& rowDatas = vm->pages.rows;
    // Supplies the strategyStatus that goes with each request.
    EXQuantStrategyListItem listItem;
    // Called with the count the view model reports; an empty function is skipped.
    std::function<void(const std::string&)> orderCountChange;
    std::shared_ptr<platform::UITableView> tableView;

    // Page 1 again, or the next page.
    void requestFinishedGrids(bool fromStart);
    void toggleExpand(int row, bool expanded);

    void viewDidLoad() override;
    // The count is read live from vm, so the table has to be reloaded whenever the rows change.
    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(rowDatas.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override { return 42; }
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int) override;
};

}  // namespace Tradehall
