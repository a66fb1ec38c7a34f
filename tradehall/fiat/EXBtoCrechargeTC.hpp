#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/fiat/EXBtoCrechargeModel.hpp"

namespace Tradehall {

class EXTextField;

// One line of the company account: caption, value, copy and explanation.
class EXBtoCrechargeAccountDetailView : public platform::UIView {
public:
    static std::shared_ptr<EXBtoCrechargeAccountDetailView> create();
    std::string instructionsStr;
    std::shared_ptr<platform::UILabel> leftLabel;
    std::shared_ptr<platform::UILabel> rightLabel;
    std::shared_ptr<platform::UIButton> copyBtn;
    std::shared_ptr<platform::UIButton> instructionsBtn;
    // An empty value copies nothing and says nothing.
    void clickCopyBtn();
    void clickInstructionBtn();
};

// The whole deposit form in one row: currency, the company account, the
// amount with its minimum, the voucher.
class EXBtoCrechargeTC : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXBtoCrechargeTC";
    static constexpr int kMaxAmountLength = 16;
    explicit EXBtoCrechargeTC(const std::string& identifier);

    std::function<void()> clickBtoCCellBlock;
    std::function<void()> clickImgVBtnBlock;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UILabel> chooseCoinLabel;
    std::shared_ptr<platform::UIImageView> imgV;
    std::shared_ptr<platform::UIView> backView;
    std::shared_ptr<platform::UIView> onelineV;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<EXBtoCrechargeAccountDetailView> depositBankV;
    std::shared_ptr<EXBtoCrechargeAccountDetailView> depositBranchBankV;
    std::shared_ptr<EXBtoCrechargeAccountDetailView> bankNumV;
    std::shared_ptr<EXBtoCrechargeAccountDetailView> receiverV;
    std::shared_ptr<EXBtoCrechargeAccountDetailView> remarkV;
    std::shared_ptr<platform::UIView> twolineV;
    std::shared_ptr<EXTextField> rechargeTextField;
    std::shared_ptr<platform::UILabel> promptLabel;
    std::shared_ptr<platform::UILabel> transferLabel;
    std::shared_ptr<platform::UIButton> instructionsBtn;
    std::shared_ptr<platform::UIButton> chooseImgBtn;
    std::shared_ptr<platform::UIImageView> voucherImage;
    std::shared_ptr<platform::UIButton> checkMarkView;
    EXBtoCrechargeModel entity;
    std::function<void()> clickCheckBlock;

    void bindModel(const EXBtoCrechargeModel& model);
    void bindBankInfo(const EXCompanyBankInfoModel& bank);
    void clickChooseImgBtn();
    void clickInstructionsBtn();

private:
    // The coin row, the account's lines, the amount and the voucher, in that order down the cell.
    void buildCoinRow();
    void buildAccountLines();
    void buildAmount();
    void buildVoucher();
};

}  // namespace Tradehall
