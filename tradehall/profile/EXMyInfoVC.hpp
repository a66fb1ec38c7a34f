#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/profile/EXMainViewVC.hpp"
#include "tradehall/profile/EXMyInfoVm.hpp"

namespace Tradehall {

class EXActionSheetView;

// Which fact a row shows; rows are told apart by this, not by their text.
enum class EXMyInfoKind { nickname, account, uid };

struct EXMyInfoEntity {
    std::string name;
    // True hides the row's right-hand button.
    bool rightBtnBool = true;
    std::string rightInfo;
    std::string rightImgName;
    bool unRead = true;
    EXMyInfoKind kind = EXMyInfoKind::account;
};

class EXMyInfoTC : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXMyInfoTC";
    EXMyInfoTC(platform::UITableViewCellStyle style, std::string reuseIdentifier);

    EXMyInfoEntity entity;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UIImageView> rightImgV;
    std::shared_ptr<platform::UILabel> rightLabel;
    std::shared_ptr<platform::UIButton> rightBtn;
    std::shared_ptr<platform::UIView> lineV;

    void configure(const EXMyInfoEntity& row);
    // The button copies the uid on the uid row only.
    void copyUid();
    void layoutSubviews() override;
};

// The signed-in user's nickname, account and uid: the nickname row opens
// the nickname sheet, the uid row copies the uid.
class EXMyInfoView : public platform::UIView,
                     public platform::UITableViewDataSource,
                     public platform::UITableViewDelegate {
public:
    static constexpr platform::CGFloat kRowHeight = 52;
    static constexpr std::size_t kNicknameMaxLength = 10;

    static std::shared_ptr<EXMyInfoView> create();

    std::vector<EXMyInfoEntity> tableViewRowDatas;
    std::shared_ptr<platform::UITableView> tableView;

    // The rows of the current user.
    static std::vector<EXMyInfoEntity> rowsOfUser();
    void reloadRows();
    // 1 to 10 characters as a reader counts them.
    static bool isNicknameLengthValid(const std::string& text);
    void showNicknameSheet();
    void saveNickname(const std::map<std::string, std::string>& form, const std::weak_ptr<EXActionSheetView>& sheet);
    static void copyUid();

    void layoutSubviews() override;
    int numberOfRowsInSection(platform::UITableView&, int) override {
        return static_cast<int>(tableViewRowDatas.size());
    }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return kRowHeight;
    }
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

    const std::shared_ptr<EXMyInfoVm> vm = EXMyInfoVm::create();
};

class EXMyInfoVC : public EXMainViewVC<EXMyInfoView> {
public:
    static std::shared_ptr<EXMyInfoVC> create() { return std::make_shared<EXMyInfoVC>(); }

    void setNavCustomV() override;
    void viewWillAppear(bool animated) override;

private:
    void loadUser();
};

}  // namespace Tradehall
