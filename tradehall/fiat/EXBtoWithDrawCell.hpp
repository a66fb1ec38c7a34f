/*
 * Declares the rows of the fiat withdrawal form and the table cell that stacks them. Data goes
 * down from the cell: configure takes the form state and the currency record for the row views it
 * holds. Taps and typed text go the other way, through std::function members that an owner
 * assigns. The cell's fixed height is the sum of its four rows, 44 + 68 + 114 + 170 = 396, so a
 * row that changes height needs its term changed too.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/fiat/EXBtoCwithDrawModel.hpp"

namespace Tradehall {

// Forward declarations are enough here because the rows hold these fields by shared_ptr; a source
// file that uses their members needs the full headers.
class EXIconSelectionField;
class EXOTCTradeTextField;
class EXTextField;

// The notice under the fiat deposit and withdrawal forms.
class BtoCAnnouncementsView : public platform::UIView {
public:
    static std::shared_ptr<BtoCAnnouncementsView> create();
    BtoCAnnouncementsView();
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> announcementLabel;
};

class EXBtoCChooseCoinView : public platform::UIView {
public:
    static std::shared_ptr<EXBtoCChooseCoinView> create();
    // Empty until an owner assigns it. Calling an empty std::function throws
    // std::bad_function_call, so test it before the call.
    std::function<void()> clickBtoCCellBlock;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UILabel> chooseCoinLabel;
    std::shared_ptr<platform::UIImageView> imgV;
    std::shared_ptr<platform::UIView> lineV;
};

class EXBtoCChooseAccountView : public platform::UIView {
public:
    static std::shared_ptr<EXBtoCChooseAccountView> create();
    std::function<void()> clickAccountBlock;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UIButton> withdrawAccountBtn;
    std::shared_ptr<EXIconSelectionField> textFiled;
};

class EXBtoCWithDrawCoinView : public platform::UIView {
public:
    static std::shared_ptr<EXBtoCWithDrawCoinView> create();
    std::function<void(const std::string&)> withDrawCoinWriteBlock;
    // A plain string, so assigning it redraws nothing by itself; setAvailable is the method that
    // takes a balance together with its symbol.
    std::string canUseBlance;
    std::shared_ptr<EXOTCTradeTextField> textFiled;
    void setAvailable(const std::string& balance, const std::string& symbol);
};

class EXBtoCPoundageView : public platform::UIView {
public:
    static std::shared_ptr<EXBtoCPoundageView> create();
    std::shared_ptr<EXTextField> poundageText;
    std::shared_ptr<platform::UILabel> singleMinLabel;
    std::shared_ptr<platform::UILabel> singleMaxLabel;
    std::shared_ptr<platform::UILabel> todayWithDrawLabel;
    void setFee(const std::string& fee, const std::string& symbol);
    void setLimits(const B2CCoinMapItem& coin, const std::string& symbol);
};

// The whole withdrawal form in one row: currency, account, amount with
// send-all and the available balance, fee and limits.
class EXBtoWithDrawCell : public platform::UITableViewCell {
public:
    // The table finds reusable cells by this text, so the identifier given to the constructor has
    // to match the one used for dequeuing.
    static constexpr const char* kIdentifier = "EXBtoWithDrawCell";
    // Its four rows (currency, account, amount, fee and limits), each whole.
    static constexpr double kHeight = 44 + 68 + 114 + 170;
    explicit EXBtoWithDrawCell(const std::string& identifier);

    std::shared_ptr<EXBtoCChooseCoinView> chooseCoinView;
    std::shared_ptr<EXBtoCChooseAccountView> chooseAccountView;
    std::shared_ptr<EXBtoCWithDrawCoinView> withDrawCoinView;
    std::shared_ptr<EXBtoCPoundageView> poundageView;

    // Shows the form state and the currency; the typed amount stays as it is.
    void configure(const EXBtoCwithDrawModel& form, const B2CCoinMapItem& coin);
};

}  // namespace Tradehall
