#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/EXTheme.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/profile/EXMainViewVC.hpp"
#include "tradehall/base/kit/views/EXSetTC.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

// The text this release shows for its version; the server's build is compared with 5427.
inline constexpr const char* kVersionText = "V5.4.0(5427)";

// The settings list and the logout button.
class EXSetView : public platform::UIView,
                  public platform::UITableViewDataSource,
                  public platform::UITableViewDelegate {
public:
    static constexpr platform::CGFloat kRowHeight = 52;

    static std::shared_ptr<EXSetView> create();

    std::vector<EXSetEntity> tableViewRowDatas;

    const std::shared_ptr<platform::UITableView>& tableView() const { return tableView_; }
    const std::shared_ptr<EXButton>& logoutBtn() const { return logoutBtn_; }

    // The rows for the build, the hosts, the configuration, the language,
    // the colour convention and the theme of this moment: language, K-line
    // colours, theme, line switching, about, push settings.
    static std::vector<EXSetEntity> buildRows();
    // The language row's text: the language picked in this run, else the
    // configuration's entry for the kit's language (either spelling).
    static std::string languageName();
    void reloadRows();
    // Marks the about row new; until the next rebuild.
    void showNewVersionDot();

    void selectRow(const EXSetEntity& row);
    void showKLineSheet();
    void showThemeSheet();
    // The sheets' choices: only a change of what is current reloads the
    // rows and rebuilds the interface (true).
    bool chooseTrend(int index);
    bool chooseTheme(int index);
    // Light and dark, in this order.
    static std::vector<Keelbase::EXTheme> offeredThemes();
    // The interface again from a new root, once this event has been handled.
    void rebuildInterface();
    void clickLogoutBtn();
    // Forgets the login here whatever the exchange answers, then tells the
    // rest of the program; the exchange hears of it as a courtesy.
    void logout();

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

private:
    void setUp();
    std::shared_ptr<platform::UITableView> tableView_;
    std::shared_ptr<EXButton> logoutBtn_;
};

class EXSetVC : public EXMainViewVC<EXSetView> {
public:
    static std::shared_ptr<EXSetVC> create() { return std::make_shared<EXSetVC>(); }

    void setNavCustomV() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
};

}  // namespace Tradehall
