#pragma once

#include <memory>
#include <vector>

#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "platform/ui/UIViewController.hpp"
#include "tradehall/base/core/config/EXAppConfigVM.hpp"

namespace Tradehall {

class EXSetLanguageTC : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXSetLanguageTC";
    EXSetLanguageTC(platform::UITableViewCellStyle style, std::string reuseIdentifier);

    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UIImageView> rightImgV;
    std::shared_ptr<platform::UIView> lineV;
    void layoutSubviews() override;
};

// The languages the configuration offers, the current one checked; picking
// another switches the kit, the language store and the contract framework
// and rebuilds the interface.
class EXSetLanguageV : public platform::UIView,
                       public platform::UITableViewDataSource,
                       public platform::UITableViewDelegate {
public:
    static constexpr platform::CGFloat kRowHeight = 60;

    static std::shared_ptr<EXSetLanguageV> create();

    std::vector<AppCfgLanListItem> dataArray;
    AppCfgLanListItem currentLan;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UIButton> cancelbtn;
    std::shared_ptr<platform::UITableView> tableView;

    // The configuration's languages with the current one marked: the one
    // picked in this run by id, else the kit's language in hyphen form.
    static std::vector<AppCfgLanListItem> markedLanguages();
    void select(const AppCfgLanListItem& item);
    void reload_app();
    void handleError();
    void cancel();

    void layoutSubviews() override;
    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(dataArray.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return kRowHeight;
    }
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

private:
    void setup();
    platform::ObserverToken successToken_;
    platform::ObserverToken failToken_;
};

class EXSetLanguageVC : public platform::UIViewController {
public:
    static std::shared_ptr<EXSetLanguageVC> create() { return std::make_shared<EXSetLanguageVC>(); }
    // Shows the sheet as a card from the bottom, as tall as its languages need.
    static void present();
    // The card's height: 60 a language and 124 for the title and margin, 34
    // more over a bottom inset; the whole screen without languages; at most
    // 0.9 of the screen.
    static platform::CGFloat cardHeight(std::size_t languages, bool bottomInset, platform::CGFloat screenHeight);

    const std::shared_ptr<EXSetLanguageV>& mainView();
    void viewDidLoad() override;

private:
    std::shared_ptr<EXSetLanguageV> mainView_;
};

}  // namespace Tradehall
