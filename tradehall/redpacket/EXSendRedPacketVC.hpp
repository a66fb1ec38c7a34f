#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/views/base/EXView.hpp"
#include "tradehall/redpacket/EXRedPacketModels.hpp"

namespace platform {
class UIButton;
}

namespace Tradehall {

class EXSendRedPacketView;
class EXSendOutRedPacketListVC;
class EXReceivedRedPacketListVC;

// The two tabs above the forms: lucky (0) and identical (1).
class EXSendRedPacketToolView : public EXView {
public:
    using EXView::EXView;
    std::function<void(int)> clickBtnBlock;
    std::shared_ptr<platform::UIButton> spellLuckBtn;
    std::shared_ptr<platform::UIButton> normalBtn;
    std::shared_ptr<platform::UIView> lineV;
    void clickBtn(platform::UIButton& sender);

protected:
    void onCreate() override;

private:
    void placeLine(const std::shared_ptr<platform::UIButton>& under);
};

// The send screen: the lucky and the identical form under a tab switch,
// filled from the public information it asks for when it loads.
class EXSendRedPacketVC : public NavCustomVC {
public:
    static std::shared_ptr<EXSendRedPacketVC> create() { return std::make_shared<EXSendRedPacketVC>(); }
    EXSendRedPacketVC();

    // The list screens most recently opened from here.
    std::shared_ptr<EXSendOutRedPacketListVC> sendVC;
    std::shared_ptr<EXReceivedRedPacketListVC> receivedVC;
    // "Sent", then "Received", taken when the screen is made.
    std::vector<std::string> arr;
    const std::shared_ptr<platform::UIButton>& rightBtn();
    void setNavCustomV() override;
    void clickRightBtn();
    // 0 opens a new sent list, 1 a new received list; each list's menu asks
    // here for the other one.
    void openList(int index);
    std::shared_ptr<EXRedPakcetPublicInfoEntity> entity() const { return entity_; }
    void setEntity(std::shared_ptr<EXRedPakcetPublicInfoEntity> entity);
    const std::shared_ptr<EXSendRedPacketToolView>& toolView();
    const std::shared_ptr<EXSendRedPacketView>& spellLuckView();
    const std::shared_ptr<EXSendRedPacketView>& normalView();

    void viewDidLoad() override;
    void applyPublicInfo();
    void switchForm(int index);
    // After a payment: the poster of the packet, then its sent detail.
    void showPaid(const EXCreateRedPacketEntity& created, const std::string& packetSn);
    void openSentDetail(const std::string& packetSn);

private:
    std::shared_ptr<EXRedPakcetPublicInfoEntity> entity_ = std::make_shared<EXRedPakcetPublicInfoEntity>();
    std::shared_ptr<EXSendRedPacketToolView> toolView_;
    std::shared_ptr<EXSendRedPacketView> spellLuckView_;
    std::shared_ptr<EXSendRedPacketView> normalView_;
    std::shared_ptr<platform::UIButton> rightBtn_;
};

}  // namespace Tradehall
