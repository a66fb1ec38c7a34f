#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UIView.hpp"
#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"

namespace platform {
class UIButton;
class UILabel;
class UITextView;
}  // namespace platform

namespace Tradehall {

// A title at the left, a value at the right.
class EXTransactionUnlockSellDetailView : public platform::UIView {
public:
    static std::shared_ptr<EXTransactionUnlockSellDetailView> create(const std::string& title);
    std::shared_ptr<platform::UILabel> leftLabel;
    std::shared_ptr<platform::UILabel> rightLabel;
};

// The titled box with the text of the unlocking model.
class EXTransactionModelSpecificationView : public platform::UIView {
public:
    static std::shared_ptr<EXTransactionModelSpecificationView> create();
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UITextView> textView;
};

// Selling a coin whose deposits are still locked: the locked and the saleable
// quantity, the unlocking model and the sell button. The host fills the
// values and the text and performs the sale when the button reports.
class EXTransactionUnlockSellView : public platform::UIView {
public:
    static std::shared_ptr<EXTransactionUnlockSellView> create(const platform::CGRect& frame = {});
    explicit EXTransactionUnlockSellView(const platform::CGRect& frame);

    std::function<void()> clickSellBtnBlock;
    CoinMapEntity entity;
    EXAccountCoinMapItem item;
    std::shared_ptr<EXTransactionUnlockSellDetailView> rechargeLockView;
    std::shared_ptr<EXTransactionUnlockSellDetailView> canSellView;
    std::shared_ptr<EXTransactionModelSpecificationView> modelView;
    std::shared_ptr<platform::UIButton> sellBtn;
    std::shared_ptr<platform::UIView> lineV;

    void clickSellBtn();

private:
    void build();
};

}  // namespace Tradehall
