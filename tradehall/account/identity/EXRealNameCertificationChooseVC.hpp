#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tradehall/account/identity/EXIdentityVm.hpp"
#include "tradehall/account/identity/EXRealNameFormView.hpp"
#include "tradehall/base/core/config/RegionEntity.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"

namespace Tradehall {

// The real-name entry: the document's country, then the outside token page
// (China, when the server turns it on), an outside page the configuration
// picks, or the classic form.
class EXRealNameCertificationChooseView : public EXRealNameFormView {
public:
    static std::shared_ptr<EXRealNameCertificationChooseView> create();

    std::vector<std::string> tableViewNameDatas;
    std::vector<EXRealNameEntity> tableViewRowDatas;
    RegionEntity regionEntity;

    void setupRows();
    void refreshCountryRow();
    void updateNextButton();
    void choose(const RegionEntity& region);
    void clickNextBtn();
    void requestKycToken();
    void requestUploadCopywriting();
    void routeVerification();
    void openVerificationPage(const EXKYCConfigModel& config);
    void pushStepOne();

protected:
    void rowTapped(std::size_t index, EXSelectionField& field) override;
    void rowChanged(std::size_t, const std::string&) override { updateNextButton(); }

private:
    void setUp();
    // Leaves the stack and opens an outside page over the window's root.
    void openPage(const std::string& address);
    bool routing_ = false;
    // Sends the entry's requests.
    std::shared_ptr<EXRealNameChooseVm> vm_ = EXRealNameChooseVm::create();
};

class EXRealNameCertificationChooseVC : public NavCustomVC {
public:
    static std::shared_ptr<EXRealNameCertificationChooseVC> create() {
        return std::make_shared<EXRealNameCertificationChooseVC>();
    }

    const std::shared_ptr<EXRealNameCertificationChooseView>& mainView();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void setNavCustomV() override;
    // Step two succeeded: the flow's screens go, and the result sheet shows once.
    void realNameTwoNotification();

private:
    std::shared_ptr<EXRealNameCertificationChooseView> mainView_;
};

}  // namespace Tradehall
