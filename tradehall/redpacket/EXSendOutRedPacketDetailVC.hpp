#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/views/base/EXView.hpp"
#include "tradehall/redpacket/EXRedPacketDetailVm.hpp"
#include "tradehall/redpacket/EXRedPacketModels.hpp"

namespace platform {
class UIButton;
class UILabel;
class UIScrollView;
}  // namespace platform

namespace Tradehall {

// The state line of a sent packet and whether it may still be shared.
struct EXSentPacketState {
    std::string line;
    bool shareAndCopy = false;
    static EXSentPacketState of(const EXRedPacketDetailEntity& detail);
};

// The claim rows of a packet's detail, one under another, in `rowsView`:
// name with the new and best-luck marks, amount, time and fiat value.
void layRedPacketClaimRows(platform::UIScrollView& rowsView, const std::vector<EXRedPacketListDetailEntity>& rows);

// The sent packet's content: its head with the state line, one row per claim,
// and the copy button while the packet is open.
class EXSendOutRedPacketDetailView : public EXView {
public:
    using EXView::EXView;
    std::function<void()> noShowShareBlock;
    std::string packetSn;
    EXRedPacketDetailEntity entity;
    std::vector<EXRedPacketListDetailEntity> tableViewRowDatas;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UILabel> tipLabel;
    std::shared_ptr<platform::UILabel> redPacketDetailLabel;
    std::shared_ptr<platform::UIScrollView> rowsView;
    std::shared_ptr<platform::UIButton> copyBtn;

    void loadDetail();
    void apply(const EXRedPacketDetailEntity& detail);
    void clickCopyBtn();

protected:
    void onCreate() override;

private:
    // Asks for the detail.
    std::shared_ptr<EXRedPacketDetailVm> vm_ = EXRedPacketDetailVm::create();
};

class EXSendOutRedPacketDetailVC : public NavCustomVC {
public:
    static std::shared_ptr<EXSendOutRedPacketDetailVC> create() {
        return std::make_shared<EXSendOutRedPacketDetailVC>();
    }
    const std::shared_ptr<EXSendOutRedPacketDetailView>& mainView();
    const std::shared_ptr<platform::UIButton>& shareBtn();
    void clickShareBtn();
    void viewDidLoad() override;
    void setNavCustomV() override;

private:
    std::shared_ptr<EXSendOutRedPacketDetailView> mainView_;
    std::shared_ptr<platform::UIButton> shareBtn_;
};

}  // namespace Tradehall
