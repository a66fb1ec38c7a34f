/*
 * Declares the records, the table row, the list view and the screen that together show blocked
 * users. EXShieldEntity carries the users of a reply, and EXShieldingView keeps them as its rows
 * while acting as its own table's data source and delegate. EXShieldingVC holds that view and
 * hands it out through mainView().
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"

namespace Tradehall {

// One user of a relationship list.
struct EXRelationShip : EXBaseModel {
    // Identifies the user in the removal request and finds the row to delete afterwards.
    std::string userId;
    std::string otcNickName;
    std::string creditGrade;
    std::string completeOrders;
    // Picture address; when it is not usable the row shows the nickname's first letter.
    std::string image;
};
// Code that walks described members sees only the names listed here, so a new field has to be
// added to this list too.
BOOST_DESCRIBE_STRUCT(EXRelationShip, (EXBaseModel), (userId, otcNickName, creditGrade, completeOrders, image))

// The reply of a relationship-list request.
struct EXShieldEntity : EXBaseModel {
    std::vector<EXRelationShip> relationshipList;
    static EXShieldEntity fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXShieldEntity, (EXBaseModel), (relationshipList))

// The first character of a nickname (a whole grapheme), "" for none.
std::string shieldLetter(const std::string& nickName);

// A forward declaration is enough, because a shared_ptr member can hold an incomplete type.
class EXShieldingVm;

class EXShieldTC : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;
    // The subviews are created in onCreate(), which has to run before configure() uses them.
    std::shared_ptr<platform::UIImageView> logoImgV;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UIView> lineV;
    void configure(const EXRelationShip& user);

protected:
    void onCreate() override;
};

// The blocked users, fetched once; a swipe takes one off after a confirmation.
class EXShieldingView : public platform::UIView,
                        public platform::UITableViewDataSource,
                        public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXShieldingView> create();

    // The table counts and reads its rows straight from here, so a change has to be followed by
    // reloadData().
    std::vector<EXRelationShip> tableViewRowDatas;
    std::shared_ptr<platform::UITableView> tableView;

    // Returns without a result; the rows change later, when the view model answers.
    void loadBlacklist();
    void confirmRemove(const EXRelationShip& user);
    // Sends the removal without asking; confirmRemove() is the step that asks first.
    void removeFromBlacklist(const EXRelationShip& user);

    void layoutSubviews() override;
    int numberOfRowsInSection(platform::UITableView&, int) override {
        return static_cast<int>(tableViewRowDatas.size());
    }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        // Fixed height: the 26-point picture, centred, keeps (56 - 26) / 2 = 15 points above and
        // below, the same as its left margin.
        return 56;
    }
    std::shared_ptr<platform::UISwipeActionsConfiguration> trailingSwipeActionsConfigurationForRowAtIndexPath(
        platform::UITableView&, const platform::NSIndexPath& indexPath) override;

private:
    void setup();
    // The list's requests.
    std::shared_ptr<EXShieldingVm> vm_;
};

// The blacklist screen of the profile's menu and the merchant page.
class EXShieldingVC : public NavCustomVC, public Keelbase::EXEmptyDataSetable {
public:
    static std::shared_ptr<EXShieldingVC> create() { return std::make_shared<EXShieldingVC>(); }

    const std::shared_ptr<EXShieldingView>& mainView();
    void viewDidLoad() override;
    void setNavCustomV() override;

private:
    std::shared_ptr<EXShieldingView> mainView_;
};

}  // namespace Tradehall
