#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/core/models/EXCurrentEntrustEntity.hpp"
#include "tradehall/base/kit/orders/EXOrderLists.hpp"
#include "tradehall/base/kit/orders/EXSpotOrderKind.hpp"

namespace platform {
class UILabel;
}  // namespace platform
namespace Tradehall {

struct EXLeverageHistoryDetailModel;

// A small title over a value of a history row.
class EXHistoryEntrustDetailView : public platform::UIView {
public:
    static std::shared_ptr<EXHistoryEntrustDetailView> create();
    EXHistoryEntrustDetailView();
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UILabel> volumLabel;
    void setAlignment(platform::NSTextAlignment alignment);
    void layoutSubviews() override;
};

// One finished order of the history.
class EXHistoryEntrustTC : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXHistoryEntrustTC";
    static constexpr double kRowHeight = 155;
    EXHistoryEntrustTC(platform::UITableViewCellStyle style, const std::string& identifier);
    std::shared_ptr<platform::UILabel> buytypeLabel;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UILabel> typeLabel;
    std::shared_ptr<platform::UILabel> timeLabel;
    std::shared_ptr<EXHistoryEntrustDetailView> volumView;
    std::shared_ptr<EXHistoryEntrustDetailView> priceView;
    std::shared_ptr<EXHistoryEntrustDetailView> dealTotalAmountView;
    std::shared_ptr<EXHistoryEntrustDetailView> dealView;
    std::shared_ptr<EXHistoryEntrustDetailView> averageView;
    std::shared_ptr<platform::UIView> lineV;
    void bindEntity(const EXCurrentEntrustEntity& order);
    // Fills every label from a spot or a margin order, its time in `timePattern`.
    template <typename Order>
    void showOrder(const Order& order, const char* timePattern);
};

// A user's finished spot orders, page by page, filtered by the orders screen.
class EXHistoryEntrustView : public EXOrderHistoryList<EXSpotOrderKind> {
public:
    static std::shared_ptr<EXHistoryEntrustView> create();
};

extern template void EXHistoryEntrustTC::showOrder(const EXCurrentEntrustEntity&, const char*);
extern template void EXHistoryEntrustTC::showOrder(const EXLeverageHistoryDetailModel&, const char*);
extern template class EXOrderHistoryList<EXSpotOrderKind>;

}  // namespace Tradehall
