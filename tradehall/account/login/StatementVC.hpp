#pragma once

#include <memory>
#include <string>

#include "platform/services/WKWebView.hpp"
#include "tradehall/account/login/StatementVm.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"

namespace Tradehall {

// A row of the security-binding lists: a switch row ("0") or a text row
// with an arrow ("1").
struct EXBindingBaseEntity {
    std::string name;
    std::string switchType;  // "0" off, anything else on
    std::string rightName;
    std::string type;
    bool isSwitchOn() const { return switchType != "0"; }
};

// The agreement page. The document is the server's, so it shows with
// scripts off, no bridge to the program and no way to navigate elsewhere.
class StatementVC : public NavCustomVC, public platform::WKNavigationDelegate {
public:
    static std::shared_ptr<StatementVC> create() { return std::make_shared<StatementVC>(); }

    const std::shared_ptr<StatementVm> vm = StatementVm::create();
    RegisterInfo& registerInfo = vm->registerInfo;
    std::string titleStr;
    const std::shared_ptr<platform::WKWebView>& webView();

    void viewDidLoad() override;
    void setNavCustomV() override;
    void getRegister();

    // Only the agreement itself is shown: every other navigation is refused.
    platform::WKNavigationActionPolicy decidePolicyForNavigationAction(
        platform::WKWebView& webView, const platform::WKNavigationAction& action) override;

private:
    std::shared_ptr<platform::WKWebView> webView_;
};

}  // namespace Tradehall
