#pragma once

#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/foundation/Value.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/profile/EXMainViewVC.hpp"
#include "tradehall/profile/EXAboutUsVm.hpp"

namespace Tradehall {

struct EXAboutEntity {
    std::string title;
    std::string content;
    bool showCopy = false;
};

// One row: its name, its text (two lines at most) and a copy mark; a tap
// anywhere on the row copies the text.
class EXAboutTC : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXAboutTC";
    EXAboutTC(platform::UITableViewCellStyle style, std::string reuseIdentifier);

    platform::CGFloat maxW = 0;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UILabel> infoLabel;
    std::shared_ptr<platform::UIButton> copyBtn;

    void configure(const EXAboutEntity& row);
    void clickCopyBtn();
    void layoutSubviews() override;
    // The row's height for its text: 30 above, two lines at most, 5 below.
    static platform::CGFloat heightFor(const std::string& text);
    static platform::CGFloat maxTextWidth();

private:
    bool showCopy_ = false;
};

// The version, then the exchange's title and text pairs.
class EXAboutUsView : public platform::UIView,
                      public platform::UITableViewDataSource,
                      public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXAboutUsView> create();

    std::vector<EXAboutEntity> tableViewRowDatas;
    std::shared_ptr<platform::UITableView> tableView;
    const std::shared_ptr<EXAboutUsVm> vm = EXAboutUsVm::create();

    // The rows of a reply's list; none when any entry is not an object.
    static std::optional<std::vector<EXAboutEntity>> rowsOf(const platform::Value::Array& list);
    void loadRows();

    void layoutSubviews() override;
    int numberOfRowsInSection(platform::UITableView&, int) override {
        return static_cast<int>(tableViewRowDatas.size());
    }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView& table,
                                                             const platform::NSIndexPath& indexPath) override;
};

class EXAboutUsVC : public EXMainViewVC<EXAboutUsView> {
public:
    static std::shared_ptr<EXAboutUsVC> create() { return std::make_shared<EXAboutUsVC>(); }
    void setNavCustomV() override;
};

}  // namespace Tradehall
