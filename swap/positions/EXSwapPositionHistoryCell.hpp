#pragma once

#include <memory>
#include <optional>

#include "swap/models/EXSwapPositionModel.hpp"
#include "swap/models/EXSwapTransactionKinds.hpp"
#include "swap/ui/EXCOBaseContainerVc.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"

namespace Swap {

// One closed position in the transaction lists: side, contract, mode and
// leverage, its time, and realised profit, fee, open price and volume. A
// profit record's coins are shown from a copy of the contract, never written
// into the shared one. Create with `EXBaseTableViewCell::create<EXSwapPositionHistoryCell>()`.
class EXSwapPositionHistoryCell : public EXBaseTableViewCell {
public:
    using EXBaseTableViewCell::EXBaseTableViewCell;

    EXSwapTransactionType type = EXSwapTransactionType::current;
    std::shared_ptr<platform::UILabel> dealTypeLabel = platform::UILabel::create();
    std::shared_ptr<platform::UILabel> nameLabel = platform::UILabel::create();
    std::shared_ptr<platform::UILabel> timeLabel = platform::UILabel::create();
    std::shared_ptr<platform::UILabel> contractTypeLabel = platform::UILabel::create();
    std::shared_ptr<SLSwapHorDetailView> openAverageView = SLSwapHorDetailView::create();
    std::shared_ptr<SLSwapHorDetailView> handFeeCell = SLSwapHorDetailView::create();
    std::shared_ptr<SLSwapHorDetailView> earnOrLossCell = SLSwapHorDetailView::create();
    std::shared_ptr<SLSwapHorDetailView> volumeView = SLSwapHorDetailView::create();
    std::shared_ptr<platform::UIView> bottomMarginView = platform::UIView::create();
    std::optional<EXSwapPositionModel> positionModel;

    void updateCell(const EXSwapPositionModel& model);

protected:
    void setUpView() override;
};

}  // namespace Swap
