/*
 * Declares the fiat withdrawal form and the screen that hosts it. The view holds the state and the
 * flow, with requests left to its vm; the controller creates the view on demand and passes the
 * opening currency to it.
 */
#pragma once

#include <memory>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/fiat/EXBtoCWithDrawVm.hpp"
#include "tradehall/fiat/EXBtoCwithDrawModel.hpp"
#include "tradehall/fiat/EXBtoWithDrawCell.hpp"

namespace Tradehall {

class EXButton;

// The fiat withdrawal: currency limits, the chosen bank account with its
// fee, the amount checked in order, the security codes, the submit.
class EXBtoCwithDrawView : public platform::UIView,
                           public platform::UITableViewDataSource,
                           public platform::UITableViewDelegate {
public:
    // Use this rather than the constructor, which creates the subviews but leaves them without
    // layout, callbacks or data source.
    static std::shared_ptr<EXBtoCwithDrawView> create();
    EXBtoCwithDrawView();

    // The currency on the form. A pick in the coin screen or a balance reply replaces it;
    // applyCoinLimits must follow for the limits to reach the cell.
    B2CCoinMapItem entity;
    // What the cell displays: limits, balances, account text, amount and fee. The amount and fee
    // here are also what confirmWithdraw checks.
    EXBtoCwithDrawModel withDrawEntity;
    // The chosen account. An empty id means none, and it keeps the confirm button disabled.
    EXBtoCwithDrawAccountListModel bankModel;
    std::shared_ptr<BtoCAnnouncementsView> footView;
    std::shared_ptr<platform::UITableView> tableView;
    std::shared_ptr<platform::UIView> backView;
    std::shared_ptr<platform::UILabel> arrivalAmountTitleLabel;
    std::shared_ptr<platform::UILabel> arrivalAmountNumLabel;
    std::shared_ptr<EXButton> confirmBtn;
    // The requests and the withdrawal itself.
    std::shared_ptr<EXBtoCWithDrawVm> vm = EXBtoCWithDrawVm::create();

    void confirmWithdraw();
    void applyCoinLimits();
    void requestBalance();
    void showSecuritySheet();
    void submitWithdraw(const std::string& smsCode, const std::string& googleCode);
    void updateFee();
    // Call after a change to the amount, the account or the vm's sending state; nothing else
    // recomputes the button.
    void updateConfirmButton();
    void applyAccount(const EXBtoCwithDrawAccountListModel& account);
    void requestAccount();
    // A currency picked in the form: the account and fee of the old one go.
    void changeCurrency(const B2CCoinMapItem& coin);
    void amountChanged(const std::string& amount);
    void openCoinPicker();
    void openAccountList();

    // The whole form is one cell, and updateFee relies on finding it at section 0, row 0.
    int numberOfRowsInSection(platform::UITableView&, int) override { return 1; }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return EXBtoWithDrawCell::kHeight;
    }
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override { return 0; }
    // Goes by the same hidden flag as heightForFooterInSection, so a footer view and its height
    // come and go together.
    std::shared_ptr<platform::UIView> viewForFooterInSection(platform::UITableView&, int) override {
        return footView->isHidden() ? nullptr : footView;
    }
    std::optional<platform::CGFloat> heightForFooterInSection(platform::UITableView&, int) override;

private:
    void build();
    // withTip tells whether the reply's notice is to be taken over; the limits are applied either
    // way.
    void applyBalance(const EXB2CAccountListModel& reply, bool withTip);
};

class EXBtoCWithDrawVC : public NavCustomVC {
public:
    static std::shared_ptr<EXBtoCWithDrawVC> create() { return std::make_shared<EXBtoCWithDrawVC>(); }

    const B2CCoinMapItem& entity() const { return entity_; }
    void setEntity(const B2CCoinMapItem& entity);
    const std::shared_ptr<EXBtoCwithDrawView>& mainView();
    void openRecords();

    void setNavCustomV() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    // Written only by setEntity. The view has its own copy, which a pick on the form replaces
    // without touching this one.
    B2CCoinMapItem entity_;
    // Null until mainView() is first called; go through that method, not the field.
    std::shared_ptr<EXBtoCwithDrawView> mainView_;
};

}  // namespace Tradehall
