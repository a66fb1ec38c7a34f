#pragma once

#include <memory>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/assets/deposits/EXIdentityAuthInfoModel.hpp"
#include "tradehall/assets/deposits/EXWalletModels.hpp"
#include "tradehall/assets/deposits/EXWithdrawVerifyVm.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/base/kit/views/controls/EXWithdrawFormViews.hpp"

namespace constraints {
class Constraint;
}

namespace Tradehall {

// One titled input that takes at most `maxLenth` characters.
class EXVerifyInputView : public platform::UIView, public platform::UITextFieldDelegate {
public:
    static std::shared_ptr<EXVerifyInputView> create();
    std::shared_ptr<EXTextField> infoTextView;
    int maxLenth = 50;
    void configure(const std::string& title, const std::string& placeholder);
    // The row's own height, so that the column it stands in sizes it; a
    // height on the field inside would fight the row's frame before the column placed it.
    static constexpr platform::CGFloat kHeight = 90;
    platform::CGSize intrinsicContentSize() const override { return {platform::UIViewNoIntrinsicMetric, kHeight}; }
    bool shouldChangeCharactersIn(platform::UITextField& field, platform::NSRange range,
                                  const std::string& replacement) override;
};

// The identity check a withdrawal may wait for: the name and document
// number in full, three attempts counted by the server, checked by its
// model. The submit button waits for a check in flight, so a burst spends
// one attempt.
class EXCoinWithdrawVerifyVc : public BaseVC, public NavigationPlugin {
public:
    static constexpr int kAttempts = EXWithdrawVerifyVm::kAttempts;
    static std::shared_ptr<EXCoinWithdrawVerifyVc> create() { return std::make_shared<EXCoinWithdrawVerifyVc>(); }
    EXCoinWithdrawVerifyVc();

    std::shared_ptr<EXCoinWithdrawFooter> footer;
    std::shared_ptr<EXVerifyInputView> nameInputView;
    std::shared_ptr<EXVerifyInputView> idInputView;
    std::shared_ptr<platform::UIView> errorMsgView;
    std::shared_ptr<platform::UILabel> errorMsgLabel;
    std::string name;
    std::string idnumber;
    std::string withdrawID;
    // The coin withdrawn.
    std::string coin;

    std::shared_ptr<EXNavigation> navigation() override;
    void largeTitleValueChanged(platform::CGFloat height) override;
    void viewDidLoad() override;

    void loadIdentityInfo();
    void fillInputs(const EXIdentityAuthInfoModel& identity);
    void submitCheck();
    void handleCheckResult(const EXWithdrawVerifyVm::Verdict& verdict);
    void showResultPage(bool passed);
    void showCheckError(const EXWithdrawVerifyVm::Verdict& verdict);
    void backToAssets();

private:
    // Made on first use, for the withdrawal the opener set.
    EXWithdrawVerifyVm& verifyVm();
    void updateSubmit();
    std::shared_ptr<EXNavigation> navigation_;
    std::shared_ptr<constraints::Constraint> topConstraint_;
    bool filled_ = false;
    std::shared_ptr<EXWithdrawVerifyVm> verifyVm_;
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
