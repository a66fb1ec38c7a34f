#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "tradehall/assets/deposits/EXAddressBookVm.hpp"
#include "tradehall/assets/deposits/EXFollowCoinListView.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/base/kit/views/controls/EXWithdrawFormViews.hpp"

namespace constraints {
class Constraint;
}

namespace Tradehall {

class EXInputSheetModel;

// Saves a new withdrawal address of one chain: address (typed or scanned),
// tag where the chain takes one, remark and trust, then the codes the
// account asks for, saved by the address book's model. The confirm button
// waits for a save in flight.
class EXCoinAddNewAddressVc : public BaseVC, public NavigationPlugin {
public:
    static std::shared_ptr<EXCoinAddNewAddressVc> create() { return std::make_shared<EXCoinAddNewAddressVc>(); }
    EXCoinAddNewAddressVc();

    std::shared_ptr<platform::UIView> linkNameBackView;
    std::shared_ptr<platform::UIScrollView> addressScroll;
    std::shared_ptr<EXCoinWithDrawEmptyAddress> emptyAddressView;
    std::shared_ptr<EXCoinWithDrawEmptyTagView> emptyTagView;
    std::shared_ptr<EXCoinWithDrawEmptyRemark> emptyRemarkView;
    std::shared_ptr<EXCoinWithdrawTrustView> trustView;
    std::shared_ptr<EXCoinWithdrawFooter> footerBar;
    std::shared_ptr<EXFollowCoinListView> chainSelector;
    std::optional<std::string> newAddress;
    std::optional<std::string> addressTag;
    std::optional<std::string> addressRemark;
    std::function<void()> onAddressSuccessed;
    std::string mainChainName;
    std::string coinSymbol;

    std::shared_ptr<EXNavigation> navigation() override;
    void largeTitleValueChanged(platform::CGFloat height) override;
    void viewDidLoad() override;

    void submitAddNewAddress();
    // The code rows for a trusted or an untrusted address.
    static std::vector<std::shared_ptr<EXInputSheetModel>> codeRows(bool trusted);
    void sendCode(const std::string& key);
    void submitWithCodes(const std::map<std::string, std::string>& codes);
    void openScanner();

private:
    // The save and its codes; made on first use.
    const std::shared_ptr<EXAddressBookVm>& book();
    void buildViews();
    void bindInputs();
    void setupChainSelector();
    void updateConfirm();
    void showTagRow(bool shown);

    std::shared_ptr<EXNavigation> navigation_;
    std::shared_ptr<constraints::Constraint> topConstraint_;
    std::shared_ptr<constraints::Constraint> chainHeight_;
    // The remark row sits under the tag row, or under the address row while the tag row is hidden.
    std::shared_ptr<constraints::Constraint> remarkUnderTag_;
    std::shared_ptr<constraints::Constraint> remarkUnderAddress_;
    std::shared_ptr<EXAddressBookVm> book_;
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
