#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/core/data/PersonCenterBanner.hpp"
#include "tradehall/base/core/models/EXRewardModel.hpp"
#include "tradehall/profile/EXMEInfoView.hpp"

namespace Tradehall {

// What a menu row opens. Rows are told apart by this, never by their text,
// so two keys translated alike still open their own screens.
enum class EXMEMenuKind {
    line,
    safetyCenter,
    rewardCenter,
    invite,
    feeDeduction,
    setting,
    onlineService,
    helpCenter,
    message,
    blacklist,
    changeHost,
};

// One menu row.
struct EXMEEntity {
    std::string name;
    std::string imgName;
    bool tip = false;
    bool flagHide = true;
    // True while nothing is unread: the row's dot shows only when false.
    bool unRead = true;
    std::string type;
    std::string detail;
    EXMEMenuKind kind = EXMEMenuKind::line;
};

class EXMETC : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXMETC";
    EXMETC(platform::UITableViewCellStyle style, std::string reuseIdentifier);

    EXMEEntity entity;
    std::shared_ptr<platform::UIImageView> imgV;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UILabel> detailTipLabel;
    std::shared_ptr<platform::UIImageView> rightImgV;
    std::shared_ptr<platform::UIView> lineV;
    std::shared_ptr<platform::UIView> redView;

    void reloadEntity();
    void layoutSubviews() override;
};

// The personal centre's content: the header above the banner row and the
// menu. Rows are built from the configuration and the banner each time
// banner data arrives.
class EXMEView : public platform::UIView, public platform::UITableViewDataSource, public platform::UITableViewDelegate {
public:
    static constexpr platform::CGFloat kRowHeight = 52;
    static constexpr platform::CGFloat kLineRowHeight = 18;
    static constexpr platform::CGFloat kHeaderHeight = 70;
    static constexpr platform::CGFloat kHeaderHeightWithBanner = 77;
    static constexpr platform::CGFloat kHeaderHeightWithoutBanner = 92;

    static std::shared_ptr<EXMEView> create(const platform::CGRect& frame = {});
    explicit EXMEView(const platform::CGRect& frame);

    bool showBanner = false;
    std::vector<EXMEEntity> tableViewRowDatas;
    PersonCenterBanner personData;

    const std::shared_ptr<EXMEInfoView>& infoView();
    const std::shared_ptr<platform::UITableView>& tableView();

    // The rows a banner and the current configuration give.
    static std::vector<EXMEEntity> menuRows(const PersonCenterBanner& banner, const EXRewardModel& reward);
    void loadRowDatas(const PersonCenterBanner& banner);
    void reloadPersonData(const PersonCenterBanner& banner);
    void reloadRewardCenter(const std::optional<EXRewardModel>& model);
    // The unread count's reply: "0" hides the message row's dot.
    void applyUnreadCount(const std::string& noReadMsgCount);
    // Opens what the row's kind opens, asking for a login first where needed.
    void open(const EXMEEntity& row);

    void layoutSubviews() override;

    int numberOfSectionsInTableView(platform::UITableView&) override { return 2; }
    int numberOfRowsInSection(platform::UITableView&, int section) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

private:
    std::shared_ptr<EXMEInfoView> infoView_;
    std::shared_ptr<platform::UITableView> tableView_;
};

}  // namespace Tradehall
