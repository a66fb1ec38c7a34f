#pragma once

#include <functional>
#include <memory>
#include <string>

#include "keelbase/ui/lists/EXLoadFailedView.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "tradehall/assets/deposits/EXDepositAddressVm.hpp"
#include "tradehall/assets/deposits/EXFollowCoinListView.hpp"
#include "tradehall/assets/deposits/EXWalletModels.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/base/kit/views/controls/EXWithdrawFormViews.hpp"

namespace constraints {
class Constraint;
}

namespace Tradehall {

// A titled address (or tag) with its copy button. Nothing is copied while
// there is no address.
class EXQRAddressView : public platform::UIView {
public:
    static std::shared_ptr<EXQRAddressView> create();
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> addressLabel;
    std::shared_ptr<EXButton> copyBtn;
    std::shared_ptr<platform::UIImageView> tipIcon;
    // The text copied: empty while nothing is shown.
    std::string address;
    // The tag box's hint icon shows the tag warning.
    std::function<void()> onTip;
    void setAddress(const std::string& text);
    void copyAddress();

private:
    void setup();
    rx::DisposeBag disposeBag_;
};

// The QR code of the address and its save button.
class EXQRCodeView : public platform::UIView {
public:
    static std::shared_ptr<EXQRCodeView> create();
    std::shared_ptr<platform::UIImageView> qrImage;
    std::shared_ptr<EXButton> saveBtn;
    // Replaces saving the code alone.
    std::function<void()> didTapedSaveImage;
    void requestSave();

private:
    void setup();
};

// Where to send a coin to deposit it: the address of the chosen chain as text
// and QR code, its tag where the chain takes one, and the confirmations
// after which it is credited. A reply for a chain or coin no longer chosen
// is dropped.
class EXCoinRechageVc : public BaseVC, public NavigationPlugin {
public:
    static std::shared_ptr<EXCoinRechageVc> create() { return std::make_shared<EXCoinRechageVc>(); }
    EXCoinRechageVc();

    std::string symbol;
    bool backLastOne = false;
    std::string followCoinName;
    std::string mainChainName;

    std::shared_ptr<platform::UIScrollView> chargeScroll;
    std::shared_ptr<platform::UIView> linkNameBackView;
    std::shared_ptr<RADovuVelectorView> coinSelector;
    std::shared_ptr<EXQRCodeView> qrCodeView;
    std::shared_ptr<EXQRAddressView> addressView;
    std::shared_ptr<EXQRAddressView> tagView;
    std::shared_ptr<platform::UILabel> tagTipsView;
    std::shared_ptr<platform::UILabel> tipTitleLabel;
    std::shared_ptr<platform::UILabel> tipContentLabel;
    std::shared_ptr<EXFollowCoinListView> chainSelector;
    // Over the content when the address (or the allowance before it) could
    // not be had: no blank address and no code of nothing; its retry asks again.
    std::shared_ptr<Keelbase::EXLoadFailedView> loadFailed;
    // The address shown now; empty while cleared.
    // The address's request and the address on show.
    const std::shared_ptr<EXDepositAddressVm> addressVm = EXDepositAddressVm::create();
    EXChargeAddressModel& shownAddress = addressVm->shown;

    std::shared_ptr<EXNavigation> navigation() override;
    void largeTitleValueChanged(platform::CGFloat height) override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void buildChainButtons();
    void chainChosen(const CoinListEntity& chain);
    void fetchAddress();
    void clearAddress();
    void showLoadFailed(bool shown);
    void showAddress(const EXChargeAddressModel& model);
    std::string tipsText() const;
    void showTagWarning();
    void openCoinPicker();
    void updateCoin(const CoinListEntity& coin);
    void openHistory();
    void goBack();
    void saveScreenshot();

private:
    void buildViews();
    void setupNavigation();
    void checkDepositRight();
    // The allowance asked again, then judged: a review decided since the
    // screen opened lets the deposit through and brings its address.
    void refreshDepositRight();
    // Box height: the text measured within the screen width, plus 74, at least 90.
    static platform::CGFloat boxHeight(const std::string& text);

    std::shared_ptr<EXNavigation> navigation_;
    std::shared_ptr<constraints::Constraint> topConstraint_;
    std::shared_ptr<constraints::Constraint> chainHeight_;
    std::shared_ptr<constraints::Constraint> chainTop_;
    std::shared_ptr<constraints::Constraint> addressHeight_;
    std::shared_ptr<constraints::Constraint> tagHeight_;
    std::shared_ptr<constraints::Constraint> tagTipsHeight_;
    bool appeared_ = false;
    // Only the address asked for last may show.
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
