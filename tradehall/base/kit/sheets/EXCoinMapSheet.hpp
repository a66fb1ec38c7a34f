#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/fields/EXTextField.hpp"
#include "tradehall/base/kit/sheets/EXFilterDataModel.hpp"
#include "tradehall/base/kit/sheets/EXSelectionField.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/base/kit/views/buttons/EXTextButton.hpp"

namespace Tradehall {

// The bottom sheet that picks a trading pair for an order filter: a coin
// typed beside a market chosen from a grid. Confirming reports
// "COIN/MARKET" in upper case, or "" for all pairs.
class EXCoinMapSheet : public platform::UIView {
public:
    static std::shared_ptr<EXCoinMapSheet> create();
    EXCoinMapSheet();

    rx::DisposeBag disposebg;
    std::function<void(const std::string&)> onCoinMapCallback;
    std::vector<std::shared_ptr<EXTextButton>> btnsAry;
    EXFilterDataModelPtr filterModel = EXFilterDataModel::create();
    bool isExpand = false;
    std::string coinSymbol;
    std::string coinMarket;
    std::optional<std::string> lastLeftValue;
    std::optional<std::string> lastRightValue;
    std::string selectedItemValue;

    std::shared_ptr<EXTextField> input;
    std::shared_ptr<EXSelectionField> selectionField;
    std::shared_ptr<platform::UILabel> slashLabel;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UIButton> closeBtn;
    std::shared_ptr<platform::UIButton> resetBtn;
    std::shared_ptr<EXButton> confirmBtn;
    std::shared_ptr<platform::UIView> titleView;
    std::shared_ptr<platform::UIView> titleSeperator;
    std::shared_ptr<platform::UIView> coinMapView;
    std::shared_ptr<platform::UIView> mixContainer;
    std::shared_ptr<platform::UIView> footerView;

    // Applies `filterModel` and the remembered values to the fields.
    void reloadItems();
    void itemDidTapAction(platform::UIButton& sender);
    void confirmBtnAction();
    void resetBtnAction();
    void closeAction();
    // Folds or unfolds the market grid.
    void toggleGrid();

    // Height of the area of the fields and the grid.
    platform::CGFloat coinMapHeight() const { return coinMapHeight_; }
    void layoutSubviews() override;
    // The presenter sizes the sheet by this: a height constraint made before
    // the sheet has a superview never takes effect.
    platform::CGSize intrinsicContentSize() const override;

private:
    void build();
    void setCoinText(const std::string& text, bool locked);
    void updateConfirm();
    void setCoinMapHeight(platform::CGFloat height);
    platform::CGFloat coinMapHeight_ = 46;
    // The sheet's own height, for a presenter that measures by constraints.
    platform::NSLayoutConstraintPtr sheetHeight_;
};

}  // namespace Tradehall
