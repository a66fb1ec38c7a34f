#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"
#include "tradehall/base/kit/fields/EXSwitch.hpp"
#include "tradehall/base/kit/fields/EXTextField.hpp"
#include "tradehall/base/kit/fields/EXWithDrawAmountField.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

// The amount row: the amount input with the minimum as placeholder and the
// available balance with its all label.
class EXCoinWithdrawAmountView : public platform::UIView {
public:
    static std::shared_ptr<EXCoinWithdrawAmountView> create();
    EXCoinWithdrawAmountView();
    // Lays the parts out once the view is owned.
    void setup();
    std::shared_ptr<EXWithDrawAmountField> amountInputView;
    std::string allBalance;
    void setLimits(const std::string& minimum, const std::string& available, const std::string& coin);
};

// The fee row, shown and never typed.
class EXCoinWithdrawFeeView : public platform::UIView {
public:
    static std::shared_ptr<EXCoinWithdrawFeeView> create();
    EXCoinWithdrawFeeView();
    // Lays the parts out once the view is owned.
    void setup();
    std::shared_ptr<EXTextField> feeInputView;
};

// The address input with its scan and address-book buttons.
class EXWithDrawAddressField : public EXTextField {
public:
    static std::shared_ptr<EXWithDrawAddressField> create();
    EXWithDrawAddressField() = default;
    std::shared_ptr<platform::UIButton> scanBtn;
    std::shared_ptr<platform::UIButton> addressBtn;
    std::shared_ptr<platform::UIView> seperatorLine;
    void onCreate() override;
};

// The bottom bar: a title, the amount that arrives and the confirm button.
class EXCoinWithdrawFooter : public platform::UIView {
public:
    static std::shared_ptr<EXCoinWithdrawFooter> create();
    EXCoinWithdrawFooter();
    // Lays the parts out once the view is owned.
    void setup();
    std::shared_ptr<platform::UILabel> footerTitle;
    std::shared_ptr<platform::UILabel> amountLabel;
    std::shared_ptr<EXButton> confirmBtn;
};

// The address row; reports its two buttons.
class EXCoinWithDrawEmptyAddress : public platform::UIView {
public:
    static std::shared_ptr<EXCoinWithDrawEmptyAddress> create();
    EXCoinWithDrawEmptyAddress();
    // Lays the parts out once the view is owned.
    void setup();
    std::shared_ptr<EXWithDrawAddressField> withdrawAddress;
    std::function<void()> onQRScanCallback;
    std::function<void()> onAddressBookCallback;
    // As if typed: every binding on the input sees it.
    void setAddress(const std::string& text);
};

class EXCoinWithDrawEmptyTagView : public platform::UIView {
public:
    static std::shared_ptr<EXCoinWithDrawEmptyTagView> create();
    EXCoinWithDrawEmptyTagView();
    // Lays the parts out once the view is owned.
    void setup();
    std::shared_ptr<EXTextField> tagView;
};

class EXCoinWithDrawEmptyRemark : public platform::UIView {
public:
    static std::shared_ptr<EXCoinWithDrawEmptyRemark> create();
    EXCoinWithDrawEmptyRemark();
    // Lays the parts out once the view is owned.
    void setup();
    std::shared_ptr<EXTextField> remarkField;
};

class EXCoinWithdrawTrustView : public platform::UIView {
public:
    static std::shared_ptr<EXCoinWithdrawTrustView> create();
    EXCoinWithdrawTrustView();
    // Lays the parts out once the view is owned.
    void setup();
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<EXSwitch> trustSwitch;
    std::shared_ptr<platform::UILabel> contentLabel;
};

// The coin row: the coin's name and an arrow; a tap reports.
class RADovuVelectorView : public platform::UIView {
public:
    static std::shared_ptr<RADovuVelectorView> create();
    RADovuVelectorView();
    // Lays the parts out once the view is owned.
    void setup();
    std::shared_ptr<platform::UILabel> coinName;
    std::shared_ptr<platform::UILabel> selectDescLabel;
    std::shared_ptr<platform::UIButton> tapBtn;
    std::shared_ptr<platform::UIImageView> arrowicon;
    std::function<void()> tapCallback;
};

}  // namespace Tradehall
