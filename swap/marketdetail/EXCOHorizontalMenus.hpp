#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UIView.hpp"
#include "swap/marketdetail/EXSKLineFilterMenuAction.hpp"
#include "swap/marketdetail/EXSTickItem.hpp"

namespace Swap {

// The views around the landscape contract chart. Each builds its own parts
// in code and takes the contract look on request; the option buttons are
// in raw-value order and tagged with the value they choose (position 0 is
// the column's title).

// The main-indicator column: title, MA, BOLL, hide.
class EXCOHorizontalMainMenu : public platform::UIView {
public:
    static std::shared_ptr<EXCOHorizontalMainMenu> create(const platform::CGRect& frame = {});
    explicit EXCOHorizontalMainMenu(const platform::CGRect& frame);

    std::shared_ptr<platform::UIStackView> containerView;
    std::vector<std::shared_ptr<platform::UIButton>> menuBtns;
    EXSMasterAlgorithmType currentType = EXSMasterAlgorithmType::MA;
    std::function<void(EXSMasterAlgorithmType)> masterAlgorithmCallback;
    std::shared_ptr<platform::UIButton> hideBtn;

    void loadBtnStyle();
    void configSwapStyle();
    void selectOn(EXSMasterAlgorithmType type);
    void didSelectAlgorithm(platform::UIButton& sender);

private:
    void onCreate();
};

// The lower-indicator column: title, MACD, KDJ, RSI, WR, hide.
class EXCOHorizonAssistantMenu : public platform::UIView {
public:
    static std::shared_ptr<EXCOHorizonAssistantMenu> create(const platform::CGRect& frame = {});
    explicit EXCOHorizonAssistantMenu(const platform::CGRect& frame);

    // The column's bottom spacing.
    double bottoC = 0;
    std::shared_ptr<platform::UIStackView> containView;
    std::vector<std::shared_ptr<platform::UIButton>> menus;
    EXSAssistantAlgorithmType currentType = EXSAssistantAlgorithmType::Hides;
    std::function<void(EXSAssistantAlgorithmType)> assistantAlgorithmCallback;
    std::shared_ptr<platform::UIButton> hideBtn;

    void loadBtnStyle();
    void configSwapStyle();
    void selectOn(EXSAssistantAlgorithmType type);
    void didSelectAlgorithm(platform::UIButton& sender);
    void layoutSubviews() override;

private:
    void onCreate();
};

// One interval of the landscape row.
class EXCOHorizonScaleItem : public platform::UIView {
public:
    static std::shared_ptr<EXCOHorizonScaleItem> create();
    EXCOHorizonScaleItem();
    std::shared_ptr<platform::UIButton> scaleBtn;
    void layoutSubviews() override;
};

// The interval row of the landscape chart: every contract interval, one marked.
class EXCOHorizonlIndexContainer : public platform::UIView {
public:
    static std::shared_ptr<EXCOHorizonlIndexContainer> create(const platform::CGRect& frame = {});
    explicit EXCOHorizonlIndexContainer(const platform::CGRect& frame);

    std::shared_ptr<platform::UIStackView> indexsContainer;
    std::function<void(const std::string&)> scaleDidChage;

    void loadItems();
    void scaleBtnDidTap(platform::UIButton& sender);
    // Marks the key's item: "15min" when there is none, the time line for an unknown key.
    void defaultScale(const std::optional<std::string>& key);
    std::vector<std::shared_ptr<EXCOHorizonScaleItem>> items() const;
};

// The price block at the top left: name, last price, change and fiat value.
class EXCOHorizontalTopLeft : public platform::UIView {
public:
    static std::shared_ptr<EXCOHorizontalTopLeft> create(const platform::CGRect& frame = {});
    explicit EXCOHorizontalTopLeft(const platform::CGRect& frame);

    std::shared_ptr<platform::UILabel> symbolLabel, priceLabel, rmbLabel, changeLabel;
    // The left spacings of price, change and fiat value.
    double left1constraint = 8, left2constraint = 8, left3constraint = 8;

    void swapConfig();
    // `rmbLabel` shows the change and `changeLabel` the fiat value, as the names came to be.
    void updateSwapPrices(const EXSTickItem& item, const std::string& title);
    void layoutSubviews() override;

private:
    void onCreate();
};

}  // namespace Swap
