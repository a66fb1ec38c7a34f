/*
 * Declares the form where a user adds, changes or deletes a bank account for fiat withdrawals: a
 * table cell, the form view and the controller that shows it. The form view is the data source and
 * delegate of its own table and fills it from a vector of row models. Its view model is created
 * along with it and sends the requests, and the replies come back through callbacks. busy() asks
 * that view model and keeps no flag of its own, so the two cannot disagree, but it dereferences
 * the pointer unchecked, so vm must never be set to null.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/fiat/EXBtoCwithDrawAccountListModel.hpp"
#include "tradehall/fiat/EXBtoCwithDrawAddAccountVm.hpp"

namespace Tradehall {

// Forward declarations are enough here, because the classes below hold these types through
// shared_ptr and never by value.
class EXButton;
class EXIconSelectionField;
class EXTextField;

class EXBtoCwithDrawAddAccountTC : public platform::UITableViewCell {
public:
    // The reuse key of this cell: registering and dequeuing must use the same string.
    static constexpr const char* kIdentifier = "EXBtoCwithDrawAddAccountTC";
    explicit EXBtoCwithDrawAddAccountTC(const std::string& identifier);
    // Table cells are reused, so both callbacks and the texts of an earlier row stay in place
    // until they are assigned again for the new row.
    std::function<void(int)> clickSelectFieldBlock;
    std::function<void(int, const std::string&)> inputITextBlock;
    std::shared_ptr<EXTextField> textField;
    std::shared_ptr<EXIconSelectionField> selectField;
    void updateWithModel(const EXBtoCwithDrawAddAccountModel& row);
};

// The six rows of a withdrawal bank account, in order: currency, payment
// method, bank, branch, card number, payee (the verified name).
std::vector<EXBtoCwithDrawAddAccountModel> fiatAccountRows(const std::string& symbol,
                                                           const EXBtoCwithDrawUserBankModel& model,
                                                           const std::string& realName);
bool fiatAccountRowsFilled(const std::vector<EXBtoCwithDrawAddAccountModel>& rows);

// The account, the banks and the rows are plain public fields, so writing one redraws nothing by
// itself. The type is private and changes through setType.
class EXBtoCwithDrawAddAccountV : public platform::UIView,
                                  public platform::UITableViewDataSource,
                                  public platform::UITableViewDelegate {
public:
    // Zero-based positions in the order that fiatAccountRows gives: currency 0, payment method 1,
    // bank 2, branch 3, card number 4, payee 5. Reordering the rows means changing these two
    // constants with them.
    static constexpr int kBranchRow = 3;
    static constexpr int kCardRow = 4;
    static std::shared_ptr<EXBtoCwithDrawAddAccountV> create();

    std::function<void()> needContentBlock;
    EXBtoCwithDrawAddAccountType type() const { return type_; }
    void setType(EXBtoCwithDrawAddAccountType type);
    EXBtoCwithDrawUserBankModel model;
    std::vector<EXBtoCwithDrawBankModel> tableViewBankRowDatas;
    EXBtoCwithDrawBankModel selectModel;
    std::string symbol;
    std::string id;
    // The table takes its row count from this vector, so a change of its size needs a reload
    // before the table asks for cells again.
    std::vector<EXBtoCwithDrawAddAccountModel> tableViewRowDatas;
    std::vector<EXBtoCwithDrawAddAccountModel> tableViewEditorRowDatas;
    std::shared_ptr<platform::UITableView> tableView;
    std::shared_ptr<EXButton> addBtn;
    // The detail, the banks and the save or delete.
    std::shared_ptr<EXBtoCwithDrawAddAccountVm> vm = EXBtoCwithDrawAddAccountVm::create();

    void setupRows();
    void loadData();
    void syncSelectionFromAccount();
    void syncAccountFromSelection();
    void clickAddBtn();
    void sendSms();
    void requestAdd(const std::string& smsCode, const std::string& googleCode);
    void requestEdit(const std::string& smsCode, const std::string& googleCode);
    // Asks first, then deletes; the form closes 2 s after the list reloaded.
    void confirmDelete();
    void requestDelete();
    void inputText(int row, const std::string& text);
    void openBankPicker();
    void updateAddButton();

    int numberOfRowsInSection(platform::UITableView&, int) override {
        return static_cast<int>(tableViewRowDatas.size());
    }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        // The height is the same for each row and does not depend on its content: six rows take 6
        // x 73 = 438 points.
        return 73;
    }

    // A save or delete is out: the form takes no second one.
    bool busy() const { return vm->busy(); }

private:
    void build();
    // The key comes as a bare pointer. The view model passes string literals, which live as long
    // as the program, so nothing has to be copied or freed.
    void saved(const char* toastKey);
    void sendSave(const std::string& smsCode, const std::string& googleCode);
    EXBtoCwithDrawAddAccountType type_ = EXBtoCwithDrawAddAccountType::add;
    // What the user typed into branch and card: kept over a bank change and a late detail.
    bool typedBranch_ = false;
    bool typedCard_ = false;
    void bindVm();
    void showDetail(const EXBtoCwithDrawUserBankModel& reply);
    void showBanks(const std::vector<EXBtoCwithDrawBankModel>& banks);
    // Returned by value with its own strings, so later typing cannot change an account already
    // handed to a request.
    EXBtoCwithDrawAddAccountVm::Account typedAccount() const;
};

class EXBtoCwithDrawAddAccountVC : public NavCustomVC {
public:
    static std::shared_ptr<EXBtoCwithDrawAddAccountVC> create() {
        return std::make_shared<EXBtoCwithDrawAddAccountVC>();
    }
    EXBtoCwithDrawAddAccountType type = EXBtoCwithDrawAddAccountType::add;
    // Stores the value and does nothing more: a form view that already exists hears nothing of the
    // change from here.
    void setType(EXBtoCwithDrawAddAccountType value) { type = value; }
    const std::string& titleStr() const { return titleStr_; }
    void setTitleStr(const std::string& title);
    std::shared_ptr<platform::UIButton> deleteBtn;
    // Returns a reference to the controller's own pointer; copy the shared_ptr if the view has to
    // outlive the controller.
    const std::shared_ptr<EXBtoCwithDrawAddAccountV>& mainView();
    void clickDeleteBtn();

    void setNavCustomV() override;
    void viewDidLoad() override;

private:
    std::string titleStr_;
    std::shared_ptr<EXBtoCwithDrawAddAccountV> mainView_;
};

}  // namespace Tradehall
