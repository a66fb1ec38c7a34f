#pragma once

#include <memory>
#include <optional>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "tradehall/account/login/EXLoginAndRegisterVM.hpp"
#include "tradehall/account/login/EXThirdPartyLoginView.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/kit/fields/EXBasicTextField.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

class EXLoginAndRegisterVC;

// The login screen's content: mode titles, the e-mail, phone and password
// fields, the region button and the submit button. It forwards input to the
// view model and shows its state; it decides nothing itself.
class EXLoginView : public platform::UIView, public segmentedtitle::SegmentedTitleViewDelegate {
public:
    static std::shared_ptr<EXLoginView> create(std::shared_ptr<EXLoginAndRegisterVM> viewModel);
    explicit EXLoginView(std::shared_ptr<EXLoginAndRegisterVM> viewModel);

    const std::shared_ptr<EXLoginAndRegisterVM> vModel;
    std::shared_ptr<platform::UILabel> oneL, twoL;
    std::shared_ptr<segmentedtitle::SegmentedTitleDataSource> threeVDataSource;
    std::shared_ptr<segmentedtitle::SegmentedTitleView> threeV;
    std::shared_ptr<platform::UIButton> forgetPwdBtn;
    std::shared_ptr<EXButton> loginBtn;
    std::shared_ptr<EXBasicTextField> emailTF, phoneTF;
    std::shared_ptr<EXSecureTextField> passwordTF;
    std::shared_ptr<platform::UIButton> regionLeftView;
    std::shared_ptr<platform::UIView> phoneRow;
    std::shared_ptr<EXThirdPartyLoginView> thirdParty;

    // The host screen: the captcha gate, the loading indicator and pushes run on it.
    std::weak_ptr<EXLoginAndRegisterVC> host;

    void modeChanged(EXLoginAndRegisterType mode);
    void inputTypeChanged(EXLoginAndRegisterInputType kind);
    void selectTitle(int index);
    void updateButtonState();
    void submit();
    void openRegionPicker();
    void regionPicked(const std::string& dialingCode);
    // The country-limit notice before a registration, when the configuration asks for it.
    void checkCountryLimit();

    void didSelectedItemAt(segmentedtitle::SegmentedTitleView&, int index) override { selectTitle(index); }

private:
    void build();
    void bind();
    std::vector<std::string> registrationTitles() const;

    rx::DisposeBag bag_;
};

// The first screen of the login flow: login or registration by e-mail or
// phone; on success of the first step the code screen follows.
class EXLoginAndRegisterVC : public NavCustomVC, public LoadingHudHost {
public:
    static std::shared_ptr<EXLoginAndRegisterVC> create() { return std::make_shared<EXLoginAndRegisterVC>(); }
    EXLoginAndRegisterVC();

    const std::shared_ptr<EXLoginAndRegisterVM>& vm() const { return vm_; }
    const std::shared_ptr<EXLoginView>& loginView();
    const std::shared_ptr<EXButton>& channelBtn();

    void toggleMode();
    void viewDidLoad() override;
    void setNavCustomV() override;

    void showLoadingHud() override;
    void hideLoadingHud() override;

private:
    std::shared_ptr<EXLoginAndRegisterVM> vm_ = EXLoginAndRegisterVM::create();
    std::shared_ptr<EXLoginView> loginView_;
    std::shared_ptr<EXButton> channelBtn_;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
