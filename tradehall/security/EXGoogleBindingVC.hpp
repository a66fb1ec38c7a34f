#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"
#include "tradehall/base/kit/fields/EXPasteField.hpp"
#include "tradehall/base/kit/fields/EXSwitch.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/security/EXGoogleBindingVm.hpp"
#include "tradehall/security/EXSecurityFormView.hpp"

namespace Tradehall {

// The key the server issues for binding an authenticator.
struct EXGoogleEntity : EXBaseModel {
    std::string googleKey;
    std::string googleImg;
    std::string googleUser;
    static EXGoogleEntity fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXGoogleEntity, (EXBaseModel), (googleKey, googleImg, googleUser))

// One numbered step of the binding screen.
struct EXGoogleCellEntity {
    int tag = 1;
    std::string name;
    std::string info1;  // step 2 the key, step 3 the login password
    std::string info2;  // step 3 the code
};

// Three steps: the authenticator's store page, the key with a copy button,
// the login password and the first code; Next binds.
class EXGoogleBindingView : public EXSecurityFormView {
public:
    // How long a copied key stays on the pasteboard.
    static constexpr double kCopiedKeySeconds = 120;
    // The authenticator app's store page.
    static constexpr const char* kStoreAddress = "https://apps.apple.com/app/google-authenticator/id388497605";

    static std::shared_ptr<EXGoogleBindingView> create();

    std::vector<EXGoogleCellEntity> tableViewRowDatas{3};
    std::shared_ptr<platform::UILabel> stepOneLabel;
    std::shared_ptr<EXButton> downLoadBtn;
    std::shared_ptr<platform::UILabel> stepTwoLabel;
    std::shared_ptr<platform::UIView> infoBackView;
    std::shared_ptr<platform::UILabel> infoLabel;
    std::shared_ptr<platform::UIButton> pasteBtn;
    std::shared_ptr<platform::UILabel> stepThreeLabel;
    std::shared_ptr<EXTextField> pwInputV;
    std::shared_ptr<EXPasteField> googleCodeV;

    // "1." etc. before a step's text, unless the text already starts with it.
    static std::string numberedStep(int tag, const std::string& text);

    const std::shared_ptr<EXGoogleBindingVm> vm = EXGoogleBindingVm::create();

    void requestKey();
    void clickNextBtn();
    void clickDownLoadBtn();
    void clickPasteBtn();
    void refreshNext();
    void layoutSubviews() override;

private:
    void setUp();
};

class EXGoogleBindingVC : public NavCustomVC {
public:
    static std::shared_ptr<EXGoogleBindingVC> create() { return std::make_shared<EXGoogleBindingVC>(); }
    const std::shared_ptr<EXGoogleBindingView>& mainView();
    void setNavCustomV() override;
    void viewDidLoad() override;

private:
    std::shared_ptr<EXGoogleBindingView> mainView_;
};

// The bound authenticator: one switch that stays on; turning it off asks for
// the Google and SMS codes and closes the screen once the server agrees.
class EXGoogleOpenView : public EXSecurityFormView {
public:
    static std::shared_ptr<EXGoogleOpenView> create();

    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<EXSwitch> switchV;
    const std::shared_ptr<EXGoogleBindingVm> vm = EXGoogleBindingVm::create();

    void closeGoogle();
    void layoutSubviews() override;

private:
    void setUp();
};

class EXGoogleOpenVC : public NavCustomVC {
public:
    static std::shared_ptr<EXGoogleOpenVC> create() { return std::make_shared<EXGoogleOpenVC>(); }
    const std::shared_ptr<EXGoogleOpenView>& mainView();
    void setNavCustomV() override;
    void viewDidLoad() override;

private:
    std::shared_ptr<EXGoogleOpenView> mainView_;
};

}  // namespace Tradehall
