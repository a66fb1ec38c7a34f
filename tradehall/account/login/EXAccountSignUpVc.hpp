#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "keelbase/ui/lists/EXRichTextLabel.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/rx/BehaviorRelay.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/config/RegionEntity.hpp"
#include "tradehall/account/login/EXAccountEntryVm.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/kit/views/EXAccountInfoInputView.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

// The sign-up page of the account entry: a phone number with its country,
// or an e-mail address, as the configuration allows; behind the captcha
// gate its model registers the account and the code step follows.
class EXAccountSignUpVc : public platform::UIViewController, public LoadingHudHost {
public:
    static std::shared_ptr<EXAccountSignUpVc> create() { return std::make_shared<EXAccountSignUpVc>(); }

    const std::shared_ptr<platform::UILabel> segmentLeftLabel = platform::UILabel::create();
    const std::shared_ptr<platform::UILabel> segmentRightLabel = platform::UILabel::create();
    constraints::ConstraintPtr segmentLeftBottom;
    constraints::ConstraintPtr segmentRightBottom;
    std::shared_ptr<EXAccountInfoInputView> phoneInputView;
    std::shared_ptr<EXAccountInfoInputView> mailInputView;
    const std::shared_ptr<platform::UIView> countryCodeView = platform::UIView::create();
    const std::shared_ptr<EXButton> submitButton = EXButton::create();
    const std::shared_ptr<platform::UILabel> countryCodeLabel = platform::UILabel::create();
    const std::shared_ptr<platform::UIButton> segmentLeftButton = platform::UIButton::create();
    const std::shared_ptr<platform::UIButton> segmentRightButton = platform::UIButton::create();
    const std::shared_ptr<platform::UIImageView> arrpowImage = platform::UIImageView::create();
    double selectedFontSize = 28.0;
    double unselectedFontSize = 16.0;
    const std::shared_ptr<Keelbase::EXRichTextLabel> tipsLabel = Keelbase::EXRichTextLabel::create();
    // 0 phone, 1 e-mail; observed by the button's rule.
    rx::BehaviorRelay<std::int64_t> signUpType{1};

    void viewDidLoad() override;
    void showLoadingHud() override;
    void hideLoadingHud() override;
    void onSegmentLeftButtonAction();
    void onSegmentRightButtonAction();
    void onCountryCodeAction();
    void applyRegistTypes();
    void updateSegments();
    // The dialling code the country block shows: "+" and its digits, or none.
    std::string dialingCodeShown() const;
    // The registration of the kind's account; called by the captcha gate.
    void makeSignUpContext(const std::string& phone, const std::string& mail, std::int64_t kind);

    const std::shared_ptr<EXAccountEntryVm> vm = EXAccountEntryVm::create();

private:
    void bindModel(const std::shared_ptr<EXAccountSignUpVc>& self);
    void layOutViews();
    void styleViews(const std::weak_ptr<EXAccountSignUpVc>& weak);
    void bindActions(const std::shared_ptr<EXAccountSignUpVc>& self);

    rx::DisposeBag bag_;
};

}  // namespace Tradehall
