#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UIView.hpp"
#include "swap/ui/EXSDirectionButton.hpp"

namespace Swap {

// The filter bar over a contract record list: up to three drop-down
// columns (name, price type, order type). A column's title is its choice;
// after every choice the bar reports where the three titles stand in their
// lists (the first equal entry, else 0). Create with `create()`.
class EXSwapScreeningView : public platform::UIView {
public:
    static std::shared_ptr<EXSwapScreeningView> create(const platform::CGRect& frame = {});
    explicit EXSwapScreeningView(const platform::CGRect& frame = {});

    std::function<void(int, int, int)> screeningValueChanged;
    // After a choice in the name column only, following the report.
    std::function<void()> swapNameValueChanged;
    std::vector<std::string> swapNameArray;
    std::vector<std::string> priceTypeArray;

    const std::vector<std::string>& orderTypeArray() const { return orderTypeArray_; }
    // Titles the column with the list's first entry ("-" for none).
    void setOrderTypeArray(std::vector<std::string> list);
    bool isHiddenPriceType() const { return isHiddenPriceType_; }
    // Hidden: the name and order-type columns take half the bar each.
    void setIsHiddenPriceType(bool hidden);

    int swapNameIndex() const;
    int priceTypeIndex() const;
    int orderTypeIndex() const;

    std::shared_ptr<platform::UIView> horLineView;
    std::shared_ptr<EXSDirectionButton> nameButton;
    std::shared_ptr<platform::UIView> verLineView1;
    std::shared_ptr<EXSDirectionButton> limitPriceButton;
    std::shared_ptr<platform::UIView> verLineView2;
    std::shared_ptr<EXSDirectionButton> orderTypeButton;

    void clickNameButton();
    void clickLimitPriceButton();
    void clickSwapTypeButton();

private:
    void build();
    void initLayout();
    void layoutNameButton(double share);
    // Opens the column's sheet; a choice retitles the button and reports.
    void openSheet(const std::shared_ptr<EXSDirectionButton>& button, const std::vector<std::string> EXSwapScreeningView::*list,
                   bool nameColumn);
    void valueChanged();

    std::vector<std::string> orderTypeArray_;
    bool isHiddenPriceType_ = false;
};

}  // namespace Swap
