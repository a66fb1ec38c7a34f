#pragma once

#include <functional>
#include <memory>

#include "platform/ui/UIView.hpp"
#include "tradehall/base/core/data/EXLeverFinanceBalanceModel.hpp"

namespace platform {
class UIButton;
class UIImageView;
class UILabel;
}  // namespace platform

namespace Tradehall {

// The pair's risk as a dial with its rate and the risk prompt.
class EXLeverRiskPanel : public platform::UIView {
public:
    static std::shared_ptr<EXLeverRiskPanel> create();
    std::shared_ptr<platform::UIImageView> riskDial;
    std::shared_ptr<platform::UIImageView> tipIcon;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> subTitleLabel;
    std::shared_ptr<platform::UILabel> descLabel;
    // The dial picture's name now ("coins_pointer1" ...).
    std::string dialName = "coins_pointer1";
    void setDial(int step);
    void layoutSubviews() override;

private:
    void build();
};

// The panel the margin page drops from the top of the screen: the pair, its
// risk dial, liquidation price and available balances, and the borrow,
// repay and transfer entries. Filled once when opened.
class EXLeverDropDownPanel : public platform::UIView {
public:
    static constexpr double kHeight = 366;
    static std::shared_ptr<EXLeverDropDownPanel> create(const platform::CGRect& frame);

    std::function<void()> borrowBlock;
    std::function<void()> returnBlock;
    std::function<void()> transferBlock;

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<EXLeverRiskPanel> panelBg;
    std::shared_ptr<platform::UILabel> lossCutTitle;
    std::shared_ptr<platform::UILabel> coinAvailble;
    std::shared_ptr<platform::UILabel> marketAvailble;
    std::shared_ptr<platform::UILabel> lossCutValue;
    std::shared_ptr<platform::UILabel> coinAvailbleValue;
    std::shared_ptr<platform::UILabel> marketAvailbleValue;
    std::shared_ptr<platform::UIButton> borrowBtn;
    std::shared_ptr<platform::UIButton> returnBtn;
    std::shared_ptr<platform::UIButton> transferBtn;
    std::shared_ptr<platform::UIImageView> handlerIcon;

    void configure(const EXLeverFinanceBalanceModel& model);
    void panelBtnAction(const platform::UIButton& sender);
    void layoutSubviews() override;

private:
    void build();
};

}  // namespace Tradehall
