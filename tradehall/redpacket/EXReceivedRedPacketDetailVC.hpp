#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/views/base/EXView.hpp"
#include "tradehall/redpacket/EXRedPacketDetailVm.hpp"
#include "tradehall/redpacket/EXRedPacketModels.hpp"

namespace platform {
class UILabel;
class UIScrollView;
}  // namespace platform

namespace Tradehall {

// The recipient's state line: the opened count while shares remain and after
// expiry, the whole packet once all are claimed; none for any other state.
std::optional<std::string> receivedPacketStateLine(const EXRedPacketDetailEntity& detail);

// The red head: the sender, the state, the user's own amount and the way to
// the coin account.
class EXReceivedRedPacketDetailHeadView : public EXView {
public:
    using EXView::EXView;
    static constexpr double kHeight = 220;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UILabel> redPacketDetailLabel;
    std::shared_ptr<platform::UILabel> amountLabel;
    std::shared_ptr<platform::UILabel> promptLabel;
    void setData(const EXRedPacketDetailEntity& entity);
    // Opens the assets screen on the coin account.
    void clickPromptLabel();

protected:
    void onCreate() override;
};

class EXReceivedRedPacketDetailView : public EXView {
public:
    using EXView::EXView;
    std::string packetSn;
    EXRedPacketDetailEntity entity;
    std::vector<EXRedPacketListDetailEntity> tableViewRowDatas;
    std::shared_ptr<EXReceivedRedPacketDetailHeadView> headView;
    std::shared_ptr<platform::UIScrollView> rowsView;
    void loadDetail();
    void apply(const EXRedPacketDetailEntity& detail);

protected:
    void onCreate() override;
    void layoutSubviews() override;

private:
    // Asks for the detail.
    std::shared_ptr<EXRedPacketDetailVm> vm_ = EXRedPacketDetailVm::create();
};

// The screen opens with its detail already asked for by the opener.
class EXReceivedRedPacketDetailVC : public NavCustomVC {
public:
    static std::shared_ptr<EXReceivedRedPacketDetailVC> create() {
        return std::make_shared<EXReceivedRedPacketDetailVC>();
    }
    const std::shared_ptr<EXReceivedRedPacketDetailView>& mainView();
    void viewDidLoad() override;

private:
    std::shared_ptr<EXReceivedRedPacketDetailView> mainView_;
};

}  // namespace Tradehall
