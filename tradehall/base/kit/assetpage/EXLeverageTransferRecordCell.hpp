#pragma once

#include <memory>

#include "platform/ui/UIView.hpp"
#include "tradehall/base/core/data/SLSwapTransferModel.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"

namespace platform {
class UILabel;
}  // namespace platform

namespace Tradehall {

// A transfer record row: time, amount and direction.
class EXLeverageTransferRecordCell : public EXBaseCell {
public:
    static constexpr const char* kIdentifier = "EXLeverageTransferRecordCell";
    using EXBaseCell::EXBaseCell;

    std::shared_ptr<platform::UILabel> timeLab;
    std::shared_ptr<platform::UILabel> amountLab;
    std::shared_ptr<platform::UILabel> typeLab;

    // A margin transfer; a direction other than "1" or "2" leaves the type empty.
    void configure(const EXLeveTransferListModel& model);
    void configure(const SLSwapTransferListModel& model);

protected:
    void onCreate() override;
};

// The three column titles above the transfer records.
class EXLeverageTransferRecordSectionHeader : public platform::UIView {
public:
    static std::shared_ptr<EXLeverageTransferRecordSectionHeader> create();
    EXLeverageTransferRecordSectionHeader();

    std::shared_ptr<platform::UILabel> leftILab;
    std::shared_ptr<platform::UILabel> middleLab;
    std::shared_ptr<platform::UILabel> rightLab;
};

}  // namespace Tradehall
