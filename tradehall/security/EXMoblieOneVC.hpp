#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/fields/EXSwitch.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/security/EXSecurityFormView.hpp"

namespace Tradehall {

class EXActionSheetView;

// One row of the phone security list: "1" a value with an arrow, "0" a switch.
struct EXBindingBaseEntity {
    std::string name;
    std::string switchType;
    std::string rightName;
    std::string type;
};

class EXBindingBaseTC : public platform::UIView {
public:
    static std::shared_ptr<EXBindingBaseTC> create();
    EXBindingBaseTC();

    std::function<void(int tag, bool isOn)> valueChangeCallback;
    std::shared_ptr<platform::UILabel> infoLabel;
    std::shared_ptr<EXSwitch> switchV;
    std::shared_ptr<platform::UILabel> rightLabel;
    std::shared_ptr<platform::UIImageView> rightImgV;
    std::shared_ptr<platform::UIView> lineV;
    // Taps on the row itself (value rows only).
    std::function<void()> rowTapBlock;
    int tag = 0;

    void onRowTap(std::function<void()> block);

    void configure(const EXBindingBaseEntity& row);
    void layoutSubviews() override;
};

// The bound phone number (a tap warns, then opens the change screen) and the
// SMS check switch, which shows only what the server confirmed.
class EXMoblieOneView : public EXSecurityFormView {
public:
    static std::shared_ptr<EXMoblieOneView> create();

    std::vector<EXBindingBaseEntity> tableViewRowDatas{2};
    std::vector<std::shared_ptr<EXBindingBaseTC>> cells;

    // The switch is on only for "1"; the number is masked.
    static std::vector<EXBindingBaseEntity> rowsOfUser();
    enum class CloseStep { ignore, askForCode, send };
    // What the close sheet's confirm does with the form.
    static CloseStep closeStep(const std::map<std::string, std::string>& form);

    void refreshRows();
    void switchPhoneCheck(bool isOn);
    void showPhoneCheckOffSheet();
    void closePhoneCheck(const std::map<std::string, std::string>& form, const std::weak_ptr<EXActionSheetView>& sheet);
    void confirmPhoneChange();

private:
    void setUp();
};

class EXMoblieOneVC : public NavCustomVC {
public:
    static std::shared_ptr<EXMoblieOneVC> create() { return std::make_shared<EXMoblieOneVC>(); }
    const std::shared_ptr<EXMoblieOneView>& mainView();
    void setNavCustomV() override;
    void viewDidLoad() override;

private:
    std::shared_ptr<EXMoblieOneView> mainView_;
};

// The warning that a security change locks withdrawals for the configured
// hours; its confirm pushes `screen` from `from`'s navigation.
void showSecurityChangeWarning(const platform::UIView& from, std::shared_ptr<platform::UIViewController> screen);

}  // namespace Tradehall
