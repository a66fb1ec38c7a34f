#pragma once

#include <functional>
#include <memory>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/redpacket/EXRedPacketModels.hpp"

namespace Tradehall {

// A packet's detail with its claims, for the sender's and the recipient's
// screens alike; a reply lands only while the model is there.
class EXRedPacketDetailVm : public std::enable_shared_from_this<EXRedPacketDetailVm> {
public:
    static std::shared_ptr<EXRedPacketDetailVm> create() { return std::make_shared<EXRedPacketDetailVm>(); }

    std::function<void(const EXRedPacketDetailEntity&)> onDetail;
    void load(const std::string& packetSn);

private:
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
