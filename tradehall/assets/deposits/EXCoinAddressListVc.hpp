#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/assets/deposits/EXAddressBookVm.hpp"
#include "tradehall/assets/deposits/EXWalletModels.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"

namespace constraints {
class Constraint;
}

namespace Tradehall {

// A saved address stacked: remark, address and (for a tagged one) the tag
// below it, with the trusted badge and the chosen mark.
class EXAddressVerticalView : public platform::UIView {
public:
    static std::shared_ptr<EXAddressVerticalView> create();
    std::shared_ptr<platform::UIStackView> addressContainer;
    std::shared_ptr<platform::UILabel> remarkLabel;
    std::shared_ptr<platform::UILabel> tagLabel;
    std::shared_ptr<platform::UILabel> addressLabel;
    std::shared_ptr<platform::UIImageView> checkIcon;
    std::shared_ptr<platform::UIView> trustView;

private:
    void setup();
};

class EXAddressListCell : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXAddressListCell";
    explicit EXAddressListCell(const std::string& identifier);
    std::shared_ptr<EXAddressVerticalView> verticalView;
    std::shared_ptr<platform::UIImageView> addressIcon;
    // The saved address the row shows now.
    AddressItem item;
    void configure(const AddressItem& item);
};

// The user's saved withdrawal addresses of one chain: choose one, swipe one
// away, or add a new one.
class EXCoinAddressListVc : public BaseVC,
                            public NavigationPlugin,
                            public platform::UITableViewDataSource,
                            public platform::UITableViewDelegate,
                            public Keelbase::EXEmptyDataSetable {
public:
    static std::shared_ptr<EXCoinAddressListVc> create() { return std::make_shared<EXCoinAddressListVc>(); }
    EXCoinAddressListVc();

    const std::shared_ptr<platform::UITableView> addressTable;
    std::shared_ptr<platform::UIButton> addNewAddressButton;
    std::vector<AddressItem> addressDatasource;
    std::string coinSymbol;
    std::string mainChainName;
    std::optional<AddressItem> selectAddressItem;
    std::function<void(const AddressItem&)> onAddressItemCallback;
    std::function<void(const AddressItem&)> onAddressDeleteCallback;

    std::shared_ptr<EXNavigation> navigation() override;
    void largeTitleValueChanged(platform::CGFloat height) override;
    void viewDidLoad() override;

    void loadAddressList();
    // Asks, then deletes the saved address with this id.
    void confirmDelete(const AddressItem& item);
    void deleteAddress(const std::map<std::string, std::string>& codes, const std::string& id);
    // Removes by id, so a reload in between cannot take the wrong row.
    void removeDeletedAddress(const std::string& id);
    void openAddNewAddress();

    int numberOfRowsInSection(platform::UITableView&, int) override {
        return static_cast<int>(addressDatasource.size());
    }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override;
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override { return 0.1; }
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;
    std::shared_ptr<platform::UISwipeActionsConfiguration> trailingSwipeActionsConfigurationForRowAtIndexPath(
        platform::UITableView&, const platform::NSIndexPath& indexPath) override;

private:
    // The list and its deletes; made on first use.
    const std::shared_ptr<EXAddressBookVm>& book();
    std::shared_ptr<EXAddressBookVm> book_;
    std::shared_ptr<EXNavigation> navigation_;
    std::shared_ptr<constraints::Constraint> topConstraint_;
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
