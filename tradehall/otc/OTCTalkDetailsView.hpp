#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/NotificationCenter.hpp"
#include "platform/foundation/Value.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/otc/EXOTCOrderDetailModel.hpp"
#include "tradehall/otc/OTCTalkEntity.hpp"

namespace constraints {
class Constraint;
}  // namespace constraints

namespace Tradehall {

// Who the order chat talks to: the counterparty over the stream, or
// customer service about the order's appeal.
enum class OTCTalkType { user, service };

// The chat's input bar: a text field, a picture button and send.
class OTCTalkInputView : public platform::UIView {
public:
    static constexpr platform::CGFloat kHeight = 54;
    static std::shared_ptr<OTCTalkInputView> create();

    std::function<void(const std::string&)> clickSendBtnBlock;
    std::function<void()> clickImgBtnBlock;
    std::shared_ptr<platform::UIView> backView;
    std::shared_ptr<platform::UIButton> sendBtn;
    std::shared_ptr<platform::UITextField> textField;
    std::shared_ptr<platform::UIButton> imgBtn;

    // An empty field is refused with a message; any other text goes as typed.
    void clickSendBtn();
    void clickImgBtn();

private:
    void build();
};

// The table's header: the order's total and its status.
class OTCTalkPromptView : public platform::UIView {
public:
    static std::shared_ptr<OTCTalkPromptView> create(OTCTalkType type);

    OTCTalkType type = OTCTalkType::user;
    std::shared_ptr<platform::UIView> seperatorLine;
    std::shared_ptr<platform::UILabel> moneyNameLabel;
    std::shared_ptr<platform::UILabel> moneyVauleLabel;
    std::shared_ptr<platform::UILabel> typeValueLabel;

    void configPrompt(const EXOTCOrderDetailModel& order);
};

// The chat screen's content: the bubbles with the price header, and the
// input bar under them, which rises with the keyboard.
class OTCTalkDetailsView : public platform::UIView,
                           public platform::UITableViewDataSource,
                           public platform::UITableViewDelegate {
public:
    static std::shared_ptr<OTCTalkDetailsView> create();
    ~OTCTalkDetailsView() override;

    EXOTCOrderDetailModel detailEntity;
    OTCTalkType type = OTCTalkType::user;
    std::vector<OTCTalkEntity> tableViewRowDatas;
    std::vector<OTCServiceEntity> serviceTableViewRowDatas;
    std::shared_ptr<platform::UITableView> tableView;
    std::shared_ptr<OTCTalkInputView> talkInputView;

    // Reloads and shows the newest row.
    void reloadToBottom();
    void scrollToBottom();

    int numberOfRowsInSection(platform::UITableView&, int) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override { return 64; }
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int) override;

private:
    void build();
    void placeInputBar(platform::CGFloat bottom);
    std::shared_ptr<constraints::Constraint> inputBottom_;
    platform::ObserverToken showToken_;
    platform::ObserverToken hideToken_;
};

}  // namespace Tradehall
