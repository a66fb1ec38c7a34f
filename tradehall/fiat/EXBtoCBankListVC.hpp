/*
 * Declares the bank list screen and its row cell. The opener sets the public fields before the
 * view loads, and the screen answers once through clickCellBlock with the tapped bank.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/fiat/EXBtoCwithDrawAccountListModel.hpp"

namespace Tradehall {

class EXBtoCBankListTC : public platform::UITableViewCell {
public:
    // Registration and dequeuing both use this identifier; the cast in cellForRowAtIndexPath
    // relies on it standing for this cell type.
    static constexpr const char* kIdentifier = "EXBtoCBankListTC";
    explicit EXBtoCBankListTC(const std::string& identifier);
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UIImageView> imgV;
    std::shared_ptr<platform::UIView> lineV;
};

// The banks of one currency; a tap hands the bank back and closes it.
class EXBtoCBankListVC : public NavCustomVC,
                         public platform::UITableViewDataSource,
                         public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXBtoCBankListVC> create() { return std::make_shared<EXBtoCBankListVC>(); }
    EXBtoCBankListVC();

    std::function<void(const EXBtoCwithDrawBankModel&)> clickCellBlock;
    // Row that has the tick, or -1 for none. viewDidLoad derives it from selectModel and
    // tableViewRowDatas.
    int selectNum = -1;
    // Read for the row count, the cell texts and the taps. A change after the view has loaded
    // needs a fresh markedIndex and a table reload.
    std::vector<EXBtoCwithDrawBankModel> tableViewRowDatas;
    // Only its bankNo is used, to find the row to tick.
    EXBtoCwithDrawBankModel selectModel;
    // Created in the constructor and never replaced, so setNavCustomV can pass it on without
    // depending on viewDidLoad.
    const std::shared_ptr<platform::UITableView> tableView;

    // The last bank of the chosen number is marked.
    static int markedIndex(const std::vector<EXBtoCwithDrawBankModel>& banks, const std::string& bankNo);

    void setNavCustomV() override;
    void viewDidLoad() override;

    int numberOfRowsInSection(platform::UITableView&, int) override {
        return static_cast<int>(tableViewRowDatas.size());
    }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return 49;
    }
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;
};

}  // namespace Tradehall
