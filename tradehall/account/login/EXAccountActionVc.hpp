#pragma once

#include <memory>

#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UIViewController.hpp"
#include "tradehall/account/login/EXAccountSignInVc.hpp"
#include "tradehall/account/login/EXAccountSignUpVc.hpp"
#include "tradehall/base/kit/views/EXAccountInfoInputView.hpp"

namespace Tradehall {

// The account entry: the sign-in page and the sign-up page side by side in
// one paged scroll view, each page's tip line leading to the other, and the
// way into sign-up guarded by the country-limit notice.
class EXAccountActionVc : public platform::UIViewController {
public:
    static std::shared_ptr<EXAccountActionVc> create() { return std::make_shared<EXAccountActionVc>(); }
    EXAccountActionVc();
    // Opens the entry as the root of a new full-screen navigation stack over
    // whatever the window shows; on the sign-up page when asked.
    static std::shared_ptr<EXAccountActionVc> present(bool showSignup);

    const std::shared_ptr<platform::UIScrollView> scrollView = platform::UIScrollView::create();
    // Opens on the sign-up page; the first layout pass takes it and clears it.
    bool showSignup = false;
    const std::shared_ptr<EXAccountSignInVc> signInVc = EXAccountSignInVc::create();
    const std::shared_ptr<EXAccountSignUpVc> signUpVc = EXAccountSignUpVc::create();
    std::shared_ptr<EXAccountNavigationBar> navigationBar;

    void loadView() override;
    void viewDidLoad() override;
    platform::UIStatusBarStyle preferredStatusBarStyle() const override;
    // Runs before every layout pass of the screen's views.
    void viewWillLayoutSubviews();

    void checkCountryLimit();
    void openExternalRegistration();
    void showSignInPage();
    void showSignUpPage();
    bool isShowingSignUp() const;

private:
    void layOutPages();
};

}  // namespace Tradehall
