#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/models/EXCurrentEntrustEntity.hpp"

namespace platform {
class UIButton;
class UILabel;
}  // namespace platform

namespace Tradehall {

// The trading screens' rows of open orders, until the spot order lists bring
// their own: one open order with its cancel button, the empty-list row, and
// the section header with its all-orders entry.

class EXCurrentEntrustTC : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXCurrentEntrustTC";
    EXCurrentEntrustTC(platform::UITableViewCellStyle style, const std::string& identifier);

    std::function<void(const EXCurrentEntrustEntity&)> cancelBlock;
    std::shared_ptr<platform::UILabel> sideLabel;
    std::shared_ptr<platform::UILabel> detailLabel;
    std::shared_ptr<platform::UIButton> cancelBtn;
    void configure(const EXCurrentEntrustEntity& order);
    const EXCurrentEntrustEntity& order() const { return order_; }

private:
    EXCurrentEntrustEntity order_;
};

class EXTradeEmptyCell : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXTradeEmptyCell";
    EXTradeEmptyCell(platform::UITableViewCellStyle style, const std::string& identifier);
};

class EXTransactionEntrustView : public platform::UIView {
public:
    static std::shared_ptr<EXTransactionEntrustView> create();
    std::function<void()> clickAllEntrustBlock;
    std::shared_ptr<platform::UIButton> allBtn;
};

}  // namespace Tradehall
