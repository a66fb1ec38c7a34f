#pragma once

#include <functional>
#include <memory>

#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "tradehall/assets/deposits/EXWalletModels.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

// The amount that arrives, large, in a row of a fixed height.
class ConfirmHeaderV : public platform::UIView {
public:
    static constexpr platform::CGFloat kHeight = 70;
    static std::shared_ptr<ConfirmHeaderV> create();
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> descLabel;
    // The stack that holds the row places it by its frame: its height is its own.
    platform::CGSize intrinsicContentSize() const override { return {platform::UIViewNoIntrinsicMetric, kHeight}; }
};

// One labelled value, with the trusted mark beside it when asked.
class ConfirmItemV : public platform::UIView {
public:
    static std::shared_ptr<ConfirmItemV> create();
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> descLabel;
    std::shared_ptr<platform::UIView> trustedV;

protected:
    void layoutSubviews() override;
};

// Repeats a withdrawal before it is sent. Confirm only tells the presenter;
// cancel closes the sheet.
class EXConfirmOrderSheet : public platform::UIView {
public:
    static std::shared_ptr<EXConfirmOrderSheet> create();
    std::shared_ptr<platform::UILabel> confirmTitle;
    std::shared_ptr<platform::UIButton> cancelBtn;
    std::shared_ptr<platform::UIStackView> stacker;
    std::shared_ptr<platform::UILabel> tipLabel;
    std::shared_ptr<EXButton> confirmBtn;
    std::function<void()> confirmCallback;
    ConfirmWithDrawModel confirmModel;

    // Stores the record; the rows are built by the first call only.
    void configureWithdraw(const ConfirmWithDrawModel& model);
    // The sheet's own height, kept as a constraint for the presenter that measures it.
    platform::NSLayoutConstraintPtr sheetHeight;
    void confirmBtnAction();
    void dismiss();

private:
    void setupViews();
};

// The sheet's record of a composed withdrawal; `mainNet` is the chain's title.
ConfirmWithDrawModel makeConfirmRecord(const EXWithDrawConfirmModel& composed, const std::string& mainNet);

}  // namespace Tradehall
