/*
 * Declares the screen that joins the invitation section, the contract-agent section and the
 * requests behind them. The screen is the table's data source and delegate and also answers the
 * invitation cell's questions about posters and configuration. The public fields are the state the
 * table is drawn from: the view model's replies fill them, and a reload makes a change visible.
 * The views are built on first use through their accessors, so code should call those and not read
 * the private pointers, which may still be null.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/rewards/referral/EXAgentModels.hpp"
#include "tradehall/rewards/referral/EXInvitationInfoTableViewCell.hpp"
#include "tradehall/rewards/referral/EXInvitationModels.hpp"
#include "tradehall/rewards/referral/EXReferralVm.hpp"

namespace Tradehall {

class EXContractAgentHeader;

// The kind of a table section; sections() maps an index to one of these, and the kind picks the
// cell, row height and title.
enum class EXContractCellType { contract, spot, inviteDetail, inviteLink };

// The home of the referral programme: the banner and steps, the user's
// invitation link and code with posters, and for contract agents their
// rebate ratio and figures.
class EXContractAgentHomeVc : public BaseVC,
                              public NavigationPlugin,
                              public platform::UITableViewDataSource,
                              public platform::UITableViewDelegate,
                              public EXInvitationInfoTableViewCellDelegate {
public:
    // Equal to the 329 point banner plus 98 points, used until the steps' real height is known.
    static constexpr platform::CGFloat kHeaderFrameHeight = 427;
    // The contract section's title until the figures bring a role name.
    static constexpr const char* kAgentTitle = "合约经纪人";
    static std::shared_ptr<EXContractAgentHomeVc> create() { return std::make_shared<EXContractAgentHomeVc>(); }

    // The current user's link and code, read again at every reload.
    std::string inviteUrl;
    std::string inviteCode;
    // Empty until the figures arrive; the contract cell is left unbound while it is.
    std::optional<EXAgentContractModel> contractAgent;
    // Empty until the configuration reply; until then there are no poster addresses and no rules
    // link.
    std::optional<EXInvitationConfigModel> configModel;
    AgentStatus agentStatus = AgentStatus::notAgent;
    EXAgentIndexModel agentModel;
    EXInvitationPageModel pageModel;
    EXInvitationSpotDataModel spotModel;
    // Its status decides the number of sections, so assign it together with a table reload.
    EXAgentStatus stateModel;
    // Turns true with the first configuration reply, even if that reply has no usable banner.
    bool queryPageDataSuccess = false;
    // Owns the home's requests.
    std::shared_ptr<EXContractAgentHomeVm> vm = EXContractAgentHomeVm::create();

    std::shared_ptr<EXNavigation> navigation() override;
    const std::shared_ptr<platform::UITableView>& agentTable();
    const std::shared_ptr<EXContractAgentHeader>& agentHeader();
    // The screen's own floating envelope; once closed it stays hidden here.
    // The floating red-packet envelope of this page.
    const std::shared_ptr<platform::UIView>& redPacketBtn();

    void viewDidLoad() override;
    // A login repeats the whole load, so loadAgentData() must bear being run more than once on the
    // same screen.
    void loginSuccess() { loadAgentData(); }
    void loadAgentData();
    void openWebPage(const std::string& address);
    void updateRedPacketButton();
    // Opens the invitees and their rewards.
    void openInvitationDetails();

    // Worked out from stateModel at each call and not stored, so it follows the status at once,
    // while the table follows at its next reload.
    std::vector<EXContractCellType> sections() const;
    std::string sectionTitle(EXContractCellType kind) const;

    // EXInvitationInfoTableViewCellDelegate
    std::vector<std::optional<std::string>> posterImageUrls() override;
    std::optional<EXInvitationConfigModel> invitationConfig() override { return configModel; }

    // Table
    int numberOfSectionsInTableView(platform::UITableView&) override;
    // With one row per section, the section index alone is enough to pick the cell and its height.
    int numberOfRowsInSection(platform::UITableView&, int) override { return 1; }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int section) override;
    std::optional<platform::CGFloat> heightForFooterInSection(platform::UITableView& table, int section) override;
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int section) override;
    std::shared_ptr<platform::UIView> viewForFooterInSection(platform::UITableView&, int section) override;

private:
    // The placeholder is the local banner, handed on to the image loader.
    void applyConfig(const EXInvitationConfigModel& config, const std::shared_ptr<platform::UIImage>& placeholder);
    void requestAgentRole();
    std::shared_ptr<EXNavigation> navigation_;
    std::shared_ptr<platform::UITableView> agentTable_;
    std::shared_ptr<EXContractAgentHeader> agentHeader_;
    std::shared_ptr<platform::UIView> redPacketBtn_;
    // Holds the subscription to the app configuration and ends it with the screen.
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
