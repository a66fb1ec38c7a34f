#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "platform/ui/UITextField.hpp"
#include "swap/calculator/EXSwapDataViewModel.hpp"
#include "swap/ui/EXCOCustomBaseView.hpp"

namespace Swap {

class EXSBorderField;

// The typing rule of a calculator row: with decimals, a plain amount of at
// most that many decimals and at most ten characters more; without, digits
// only. A deletion always passes, so an over-long text can still shrink, and
// an empty field takes its first character.
class EXCalculatorInputLimiter final : public platform::UITextFieldDelegate {
public:
    std::int64_t limetValue = 0;
    bool shouldChangeCharactersIn(platform::UITextField& field, platform::NSRange range,
                                  const std::string& replacement) override;
};

// The calculator's long/short switch: two touching buttons of equal width.
// Create with `EXCOCustomBaseView::create<EXCalculatorTopButtonView>(...)`.
class EXCalculatorTopButtonView : public EXCOCustomBaseView {
public:
    using EXCOCustomBaseView::EXCOCustomBaseView;

    // Told the new choice: false long, true short.
    std::function<void(bool)> btnClick;
    bool transactionShowType = false;
    std::vector<std::shared_ptr<platform::UIButton>> btnArr;
    std::shared_ptr<platform::UIButton> orderBuyBtn =
        platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    std::shared_ptr<platform::UIButton> orderSellBtn =
        platform::UIButton::buttonWithType(platform::UIButtonType::custom);

    // A tap on the chosen button changes nothing.
    void onOrderActionChanged(platform::UIButton& sender);

protected:
    void setSubView() override;
};

// One input row: a bordered field with its title above and its unit at the
// right. Typing stores the text in the row and calls `textChageBlock`.
class EXCalculatorInputCell : public platform::UITableViewCell {
public:
    static std::shared_ptr<EXCalculatorInputCell> create(const std::string& reuseIdentifier = "EXCalculatorCell");
    explicit EXCalculatorInputCell(const std::string& reuseIdentifier);

    std::shared_ptr<EXCalculatorInputLimiter> volumeVaild = std::make_shared<EXCalculatorInputLimiter>();
    std::function<void()> textChageBlock;
    const std::shared_ptr<EXSInputItemModel>& inputModel() const { return inputModel_; }
    // Shows the row: title, unit, value, and the typing rule of its decimals.
    void setInputModel(std::shared_ptr<EXSInputItemModel> model);
    const std::shared_ptr<EXSBorderField>& borderTF();

private:
    void build();
    std::shared_ptr<EXSInputItemModel> inputModel_;
    std::shared_ptr<EXSBorderField> borderTF_;
};

// One result row: the title on the left, the value on the right.
class EXCalculatorResultCell : public platform::UITableViewCell {
public:
    static std::shared_ptr<EXCalculatorResultCell> create(
        const std::string& reuseIdentifier = "EXCalculatorResultCell");
    explicit EXCalculatorResultCell(const std::string& reuseIdentifier);

    std::shared_ptr<platform::UILabel> titleLabel = platform::UILabel::create();
    std::shared_ptr<platform::UILabel> valueLabel = platform::UILabel::create();
    const std::shared_ptr<EXSInputItemModel>& inputModel() const { return inputModel_; }
    void setInputModel(std::shared_ptr<EXSInputItemModel> model);

private:
    void build();
    std::shared_ptr<EXSInputItemModel> inputModel_;
};

}  // namespace Swap
