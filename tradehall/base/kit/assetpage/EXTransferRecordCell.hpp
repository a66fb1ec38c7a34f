#pragma once

#include <memory>

#include "platform/ui/UIView.hpp"
#include <string>
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"

namespace platform {
class UILabel;
}  // namespace platform

namespace Tradehall {

// What one transfer record row shows, as its list words it.
struct EXTransferRecordTexts {
    std::string time;
    std::string amount;
    std::string direction;
};

// A transfer record row: time, amount and direction.
class EXTransferRecordCell : public EXBaseCell {
public:
    static constexpr const char* kIdentifier = "EXTransferRecordCell";
    using EXBaseCell::EXBaseCell;

    std::shared_ptr<platform::UILabel> timeLab;
    std::shared_ptr<platform::UILabel> amountLab;
    std::shared_ptr<platform::UILabel> typeLab;

    void show(const EXTransferRecordTexts& texts);

protected:
    void onCreate() override;
};

// The three column titles above the transfer records.
class EXTransferRecordSectionHeader : public platform::UIView {
public:
    static std::shared_ptr<EXTransferRecordSectionHeader> create();
    EXTransferRecordSectionHeader();

    std::shared_ptr<platform::UILabel> leftILab;
    std::shared_ptr<platform::UILabel> middleLab;
    std::shared_ptr<platform::UILabel> rightLab;
};

}  // namespace Tradehall
