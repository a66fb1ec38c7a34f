/*
 * Declares the account cell, the paged list view and the screen around it. Rows live in the view
 * model's pages, which the view reads through a reference, so a finished load needs no copying
 * before the table is drawn. Choices travel outward through callbacks: the cell reports an edit to
 * the view, and the view reports a picked account to whoever opened the screen.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "keelbase/net/Pager.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/core/models/B2CCoinMapItem.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/fiat/EXBtoCwithDrawAccountListModel.hpp"
#include "tradehall/fiat/EXBtoCwithDrawAccountListVm.hpp"

namespace Tradehall {

class EXBtoCwithDrawAccountListTC : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXBtoCwithDrawAccountListTC";
    explicit EXBtoCwithDrawAccountListTC(const std::string& identifier);
    std::function<void(const EXBtoCwithDrawAccountListModel&)> clickEditorBtnBlock;
    std::shared_ptr<platform::UIImageView> imgV;
    std::shared_ptr<platform::UILabel> bankNameLabel;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UILabel> bankNumLabel;
    std::shared_ptr<platform::UIView> lineV;
    std::shared_ptr<platform::UIButton> editorBtn;
    // The account last passed to updateWithModel, handed to clickEditorBtnBlock on a tap.
    EXBtoCwithDrawAccountListModel entity;
    // The card shows as the form shows it: "**" and the last three.
    void updateWithModel(const EXBtoCwithDrawAccountListModel& account);
};

// The saved withdrawal accounts of one currency, page by page.
class EXBtoCwithDrawAccountListV : public platform::UIView,
                                   public platform::UITableViewDataSource,
                                   public platform::UITableViewDelegate {
public:
    // The way to obtain a usable view: a plain make_shared skips build() and leaves tableView
    // null.
    static std::shared_ptr<EXBtoCwithDrawAccountListV> create();

    // Called with the picked account before the screen is popped; may stay empty, in which case a
    // tap just goes back.
    std::function<void(const EXBtoCwithDrawAccountListModel&)> clickCellBlock;
    B2CCoinMapItem entity;
    std::shared_ptr<EXBtoCwithDrawAccountListVm> vm = EXBtoCwithDrawAccountListVm::create();
    // Bound to the pages of the vm created one line above, so vm has to stay declared first.
    // Assigning another vm later would leave this reference on the old one's pages.
    Keelbase::PagedRows<EXBtoCwithDrawAccountListModel>& pages = vm->pages;
    std::shared_ptr<platform::UITableView> tableView;

    // Page 1 again, or the next page.
    void loadAccounts(bool fromStart);
    void reloadFromFirstPage() { loadAccounts(true); }
    // Null opens the form for a new account.
    void openForm(const EXBtoCwithDrawAccountListModel* editing);

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(pages.rows.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        // The cell's content ends at 91: 15 + 16 for the icon, 20 + 14 for the name, 10 + 16 for
        // the number. That leaves 19 above the bottom edge, where the line sits.
        return 110;
    }
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

private:
    void build();
};

class EXBtoCwithDrawAccountListVC : public NavCustomVC {
public:
    static std::shared_ptr<EXBtoCwithDrawAccountListVC> create() {
        return std::make_shared<EXBtoCwithDrawAccountListVC>();
    }
    // Never null, as the first call creates the view.
    const std::shared_ptr<EXBtoCwithDrawAccountListV>& mainView();
    void clickAddBtn();

    void setNavCustomV() override;
    void viewDidLoad() override;

private:
    std::shared_ptr<EXBtoCwithDrawAccountListV> mainView_;
};

}  // namespace Tradehall
