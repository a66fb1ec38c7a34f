#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/margin/EXLeverCoinBorrowRecord.hpp"
#include "tradehall/margin/EXLeverModels.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/margin/EXLeverageReturnVm.hpp"

namespace platform {
class UILabel;
class UIScrollView;
class UIStackView;
class UIView;
}  // namespace platform

namespace Tradehall {

class EXButton;
class EXIndicatorBtn;
class EXWithDrawAmountField;

enum class EXLeverageType { none, leverageReturn, leverageBorrow };

// The checks of the borrow and repay form, without the screen.
struct EXLeverageReturnRules {
    // What a tap on the button does with the typed text.
    struct Check {
        enum class Kind { nothing, refuse, send } kind = Kind::nothing;
        std::string message;  // the refusal's toast
    };
    // A limit cut toward zero to the form's decimals, zeros kept.
    static std::string cut(const std::string& value, const std::string& decimals);
    static Check borrow(const std::string& text, const std::string& canBorrow, const std::string& minimum,
                        const std::string& coinName, const std::string& decimals);
    static Check repay(const std::string& text);
    // "all" takes the smaller of the available balance and what is owed.
    static std::string repayAll(const std::string& text, const std::string& available, const std::string& oweAmount,
                                const std::string& oweInterest);
    // Where a loan made from the asset pages returns: count - 3, none with fewer than three screens.
    static std::optional<std::size_t> popTarget(std::size_t count);
};

// Borrows a coin into a pair's margin account, or repays one borrowing. The
// pair's margin state loads each time the screen appears; the button is held
// while a request is out and after a success until the screen leaves.
class EXLeverageReturnVc : public BaseVC, public NavigationPlugin {
public:
    static constexpr double kBorrowLeaveDelay = 2.0;
    static constexpr double kReturnLeaveDelay = 2.5;
    static std::shared_ptr<EXLeverageReturnVc> create() { return std::make_shared<EXLeverageReturnVc>(); }

    EXLeverageType type = EXLeverageType::none;
    bool isBase = true;
    int selectIdx = 0;
    bool isfromAsset = false;
    std::string currentCoinName;
    EXLeverCoinBorrowRecord borrowModel;
    EXCurrentBorrowListModel model;
    std::function<void()> successBlock;
    std::string inputlevelPersion = "3";
    std::string showlevelPersion = "8";
    std::vector<std::string> titlesArr;
    // The last transfer prompt shown.
    std::shared_ptr<platform::UIView> lastPrompt;
    // The pair's account and the loan or repayment itself.
    std::shared_ptr<EXLeverageReturnVm> vm = EXLeverageReturnVm::create();

    std::shared_ptr<platform::UIScrollView> scrollView;
    std::shared_ptr<platform::UIView> contentView;
    std::shared_ptr<platform::UIView> topBackView;
    std::shared_ptr<platform::UILabel> topLab;
    std::shared_ptr<platform::UIView> bottomBackView;
    std::shared_ptr<EXIndicatorBtn> shortBtn;
    std::shared_ptr<EXIndicatorBtn> longBtn;
    std::shared_ptr<platform::UILabel> leverageTitleLab, leverageLab;
    std::shared_ptr<platform::UIStackView> returnStackView;
    std::shared_ptr<platform::UILabel> returnSymbolTitleLab, returnSymbolLab;
    std::shared_ptr<platform::UILabel> shouldReturnTitleLab, shouldReturnLab;
    std::shared_ptr<platform::UILabel> allAmountTitleLab, allAmountLab;
    std::shared_ptr<platform::UILabel> rateTitleLab, rateLab;
    std::shared_ptr<EXWithDrawAmountField> amountField;
    std::shared_ptr<EXButton> returnBtn;

    bool isBorrow() const { return type != EXLeverageType::leverageReturn; }
    std::string requestSymbol() const { return leverRequestSymbol(currentCoinName); }
    // Held while a request is out and after a success.
    bool isHeld() const { return held_ || vm->busy(); }

    void setupViews(bool isRefresh);
    void setupAmountField(bool base);
    void submitAction();
    void alertShow();
    void onShortLongAction(bool base);
    void topBackViewClick();
    void loadPairBalance();

    std::shared_ptr<EXNavigation> navigation() override;
    void largeTitleValueChanged(platform::CGFloat height) override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void buildViews();
    // The parts of the form, built in this order.
    void buildFrame();
    void buildPairRow();
    void buildSideRow();
    void buildFigureRows();
    void buildAmountAndButton();
    void layoutForm();
    void onTextChanged(const std::string& text);
    void updateButton();
    void leaveAfter(double delay);

    std::shared_ptr<EXNavigation> navigation_;
    void bindVm();
    // After a lost loan or repayment: the figures the exchange now has, with what was typed kept.
    void redrawKeepingTyped();
    // The loan or repayment went through.
    void submitted(bool borrowing);
    bool held_ = false;
    bool settingText_ = false;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
