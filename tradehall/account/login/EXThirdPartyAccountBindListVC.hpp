#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/core/wallet/ExWalletModels.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"
#include "tradehall/base/kit/views/base/EXView.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

class EXWalletBindListVm;

// One wallet app of the list: whether a wallet of it is bound, and the button
// that binds or unbinds it.
class ExWeb3WalletTableViewCell : public EXBaseCell {
public:
    static constexpr const char* kIdentifier = "ExWeb3WalletTableViewCell";
    using EXBaseCell::EXBaseCell;

    std::shared_ptr<platform::UIImageView> iconImgV;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> statusLabel;
    std::shared_ptr<EXButton> bindButton;
    std::optional<ExWalletBindListItemModel> _wallet;
    std::function<void(const ExWalletBindListItemModel&)> _onClicked;

    virtual void setupViews();
    virtual void bindActions();
    virtual void configure(const ExWalletBindListItemModel& item,
                           std::function<void(const ExWalletBindListItemModel&)> onClicked);
    // The status of a bound wallet: "Linked (0x5a17****00d3)".
    static std::string boundStatus(const std::string& address);

protected:
    void onCreate() override;
};

// The wallets of the signed-in account, bound and not, from the security centre.
class EXThirdPartyAccountBindListVC : public NavCustomVC,
                                      public platform::UITableViewDataSource,
                                      public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXThirdPartyAccountBindListVC> create() {
        return std::make_shared<EXThirdPartyAccountBindListVC>();
    }

    std::vector<ExWalletBindListItemModel> walletList;
    const std::shared_ptr<platform::UITableView>& tableView();

    void viewDidLoad() override;
    void setNavCustomV() override;
    void onCreate();
    void onBindViewModel();
    void updateWalletStatusIfNeededFor(const ExWalletBindListItemModel& item);
    void reloadWalletList();
    void changeWalletBinding(Web3WalletType walletType, const std::string& operationType, int authCodeType,
                             bool bound, const std::string& bindId);

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(walletList.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;

private:
    const std::shared_ptr<EXWalletBindListVm>& model();

    std::shared_ptr<platform::UITableView> tableView_;
    std::shared_ptr<EXWalletBindListVm> model_;
};

// A row of the safety alert: a method and the button that leads to binding it.
class EXWalletUnbindSafetyItemView : public EXView {
public:
    explicit EXWalletUnbindSafetyItemView(std::string title) : title_(std::move(title)) {}
    std::function<void()> onClicked;
    std::shared_ptr<platform::UILabel> titleL;
    std::shared_ptr<platform::UIButton> toVerifyBtn;

protected:
    void onCreate() override;
    void onBind() override;

private:
    std::string title_;
};

// The card asking for a phone or an e-mail address before a wallet is unbound.
class EXWalletUnbindSafetyAlert : public EXView {
public:
    std::shared_ptr<platform::UILabel> titleL;
    std::shared_ptr<EXWalletUnbindSafetyItemView> mailItem;
    std::shared_ptr<EXWalletUnbindSafetyItemView> mobileItem;
    std::shared_ptr<platform::UIStackView> vStack;
    std::shared_ptr<EXButton> okButton;

protected:
    void onCreate() override;
    void onBind() override;
};

}  // namespace Tradehall
