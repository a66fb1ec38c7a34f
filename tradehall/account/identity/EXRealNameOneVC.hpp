#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tradehall/account/identity/EXRealNameFormView.hpp"
#include "tradehall/base/core/config/RegionEntity.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"

namespace Tradehall {

// Step one of the classic form: the country, the name (one for China, given
// and family elsewhere), the certificate type and number.
class EXRealNameOneView : public EXRealNameFormView {
public:
    static std::shared_ptr<EXRealNameOneView> create();

    std::vector<std::string> certificateType;
    std::vector<EXRealNameEntity> tableViewRowDatas;
    RegionEntity regionEntity;

    // Builds the form for `regionEntity`; every value typed before goes.
    void setupRows();
    void updateNextButton();
    void choose(const RegionEntity& region);
    void chooseCertificateType(std::size_t index);
    void clickNextBtn();

protected:
    void rowTapped(std::size_t index, EXSelectionField& field) override;
    void rowChanged(std::size_t index, const std::string& text) override;

private:
    void setUp();
};

class EXRealNameOneVC : public NavCustomVC {
public:
    static std::shared_ptr<EXRealNameOneVC> create() { return std::make_shared<EXRealNameOneVC>(); }

    const std::shared_ptr<EXRealNameOneView>& mainView();
    void viewDidLoad() override;
    void setNavCustomV() override;
    void realNameTwoNotification();

private:
    std::shared_ptr<EXRealNameOneView> mainView_;
};

}  // namespace Tradehall
