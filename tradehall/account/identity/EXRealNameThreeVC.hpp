#pragma once

#include <memory>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"

namespace Tradehall {

// The sheet that says the documents were submitted and are under review.
class EXRealNameThreeView : public platform::UIView {
public:
    static std::shared_ptr<EXRealNameThreeView> create();
    EXRealNameThreeView();

    std::shared_ptr<platform::UIButton> cancelbtn;
    std::shared_ptr<platform::UIImageView> imgV;
    std::shared_ptr<platform::UILabel> submitLabel;
    std::shared_ptr<platform::UILabel> detailLabel;

    void clickBtn();
    void layoutSubviews() override;
};

class EXRealNameThreeVC : public NavCustomVC {
public:
    static std::shared_ptr<EXRealNameThreeVC> create() { return std::make_shared<EXRealNameThreeVC>(); }

    const std::shared_ptr<EXRealNameThreeView>& mainView();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void setNavCustomV() override;

private:
    std::shared_ptr<EXRealNameThreeView> mainView_;
};

}  // namespace Tradehall
