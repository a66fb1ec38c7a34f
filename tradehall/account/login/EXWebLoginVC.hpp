#pragma once

#include <memory>
#include <string>

#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/account/login/EXWebLoginVm.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

// The card with the computer's address and device.
class EXScanInfoV : public platform::UIView {
public:
    static std::shared_ptr<EXScanInfoV> create();
    const std::shared_ptr<platform::UILabel> ipLabel = platform::UILabel::create();
    const std::shared_ptr<platform::UILabel> ipValueLabel = platform::UILabel::create();
    const std::shared_ptr<platform::UILabel> deviceLabel = platform::UILabel::create();
    const std::shared_ptr<platform::UILabel> deviceValueLabel = platform::UILabel::create();

private:
    void setUp();
};

// Confirms a web login whose QR code the user scanned; its model sends.
class EXWebLoginVC : public BaseVC {
public:
    static std::shared_ptr<EXWebLoginVC> create() { return std::make_shared<EXWebLoginVC>(); }

    // What the scanner's owner does with a scanned text: asks the exchange
    // which computer shows it, then presents the confirmation over `from`.
    static void openFromScan(const std::string& scanned, const std::shared_ptr<platform::UIViewController>& from);

    std::string qrID;
    const std::shared_ptr<platform::UIImageView> pcIcon = platform::UIImageView::create();
    const std::shared_ptr<platform::UILabel> nameLabel = platform::UILabel::create();
    const std::shared_ptr<platform::UILabel> descLabel = platform::UILabel::create();
    const std::shared_ptr<EXScanInfoV> infoBg = EXScanInfoV::create();
    const std::shared_ptr<EXButton> confirmBtn = EXButton::create();
    const std::shared_ptr<EXButton> cancelBtn = EXButton::create();

    void viewDidLoad() override;
    void confirmLogin();
    void cancelLogin();

    // The model of the scanned code; one for `qrID` once the screen has loaded.
    std::shared_ptr<EXWebLoginVm> vm;
};

}  // namespace Tradehall
