#pragma once

#include <functional>
#include <memory>
#include <string>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "platform/ui/UITableViewCell.hpp"

namespace platform {
class UIButton;
class UIImageView;
class UILabel;
}  // namespace platform

namespace Tradehall {

// The row an order table shows while it has no orders; a tap on its text
// asks whether the market catalogue changed. It follows the orders' load
// as a list's placeholder does: "No records" once the exchange answered
// that there are none; a failed load says so and a tap on it retries.
class EXTradeEmptyCell : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXTradeEmptyCell";
    static constexpr double kIconHeight = 60;
    EXTradeEmptyCell(platform::UITableViewCellStyle style, const std::string& identifier);
    std::shared_ptr<platform::UIImageView> imgV;
    std::shared_ptr<platform::UILabel> label;
    void showLoad(Keelbase::EXListLoad load, std::function<void()> retry = {});
    void clickLabel();

private:
    std::function<void()> retry_;
};

// The note under an order list that it shows only the latest orders.
class EXEntrustFooterView : public platform::UIView {
public:
    static std::shared_ptr<EXEntrustFooterView> create();
    EXEntrustFooterView();
    std::shared_ptr<platform::UIView> line;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> infoLabel;
};

// Pins an order list's table to the list's top and the note under it to the
// rest, in place of where either was pinned before.
void placeOrderListNote(const std::shared_ptr<platform::UIView>& list, const std::shared_ptr<platform::UIView>& table,
                        const std::shared_ptr<platform::UIView>& note);

// The bar over the trading screen's open orders, with the all-orders button.
class EXTransactionEntrustView : public platform::UIView {
public:
    static std::shared_ptr<EXTransactionEntrustView> create();
    std::function<void()> clickAllEntrustBlock;
    std::shared_ptr<platform::UIView> gap;
    std::shared_ptr<platform::UIView> line;
    std::shared_ptr<platform::UIView> indictorView;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UIButton> allEntrustBtn;
    void clickBtn();
};

}  // namespace Tradehall
