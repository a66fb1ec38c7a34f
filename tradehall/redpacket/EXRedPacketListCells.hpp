#pragma once

#include <memory>
#include <string>

#include "tradehall/base/kit/views/base/EXBaseCell.hpp"
#include "tradehall/redpacket/EXRedPacketModels.hpp"

namespace platform {
class UIImageView;
class UILabel;
}  // namespace platform

namespace Tradehall {

// The texts of one row of the record lists.
struct EXRedPacketRowTexts {
    std::string name, time, amount, status;
    static EXRedPacketRowTexts sent(const EXSendOutRedPacketListDetailEntity& record);
    static EXRedPacketRowTexts received(const EXReceivedRedPacketListDetailEntity& record);
};

// A sent packet: its kind and date on the left, amount and state on the right.
class EXSendOutRedPacketListCell : public EXBaseCell {
public:
    static constexpr const char* kIdentifier = "EXSendOutRedPacketListCell";
    using EXBaseCell::EXBaseCell;
    std::shared_ptr<platform::UIImageView> imgV;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UILabel> timeLabel;
    std::shared_ptr<platform::UILabel> numLabel;
    std::shared_ptr<platform::UILabel> statusLabel;
    std::shared_ptr<platform::UIView> lineV;
    // Every text is set, so a reused row keeps nothing of the one before.
    void setData(const EXSendOutRedPacketListDetailEntity& record);
    void layoutSubviews() override;

protected:
    void onCreate() override;
    void show(const EXRedPacketRowTexts& texts);
    double textLeft_ = 0;
};

// A received packet: the sender in place of the kind, no envelope.
class EXReceivedRedPacketListTC : public EXSendOutRedPacketListCell {
public:
    static constexpr const char* kIdentifier = "EXReceivedRedPacketListTC";
    using EXSendOutRedPacketListCell::EXSendOutRedPacketListCell;
    using EXSendOutRedPacketListCell::setData;
    void setData(const EXReceivedRedPacketListDetailEntity& record);

protected:
    void onCreate() override;
};

}  // namespace Tradehall
