#include "tradehall/redpacket/EXRedPacketFeatureScreens.hpp"

#include "tradehall/redpacket/EXSendRedPacketVC.hpp"

namespace Tradehall {

std::shared_ptr<platform::UIViewController> EXRedPacketFeatureScreens::makeSendForm() {
    return EXSendRedPacketVC::create();
}

}  // namespace Tradehall
