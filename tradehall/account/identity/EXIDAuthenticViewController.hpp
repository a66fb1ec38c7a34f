#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "tradehall/account/identity/EXIDAuthenticModel.hpp"
#include "tradehall/account/identity/EXIdentityVm.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

// A card's header: the level's name and, on the current level, its mark.
class EXIDAuthenticStatusView : public platform::UIView {
public:
    EXIDAuthenticStatusView();
    std::optional<EXIDAuthenticModel> model;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> currentShowLabel;
    std::shared_ptr<platform::UIImageView> img;
    std::shared_ptr<platform::UIView> line;
    void refresh();
    void layoutSubviews() override;
};

// A section's title over its rows: rights or requirements.
class EXIDAuthenticSectionHeaderView : public platform::UIView {
public:
    EXIDAuthenticSectionHeaderView();
    EXIDAuthenticType type = EXIDAuthenticType::right;
    std::shared_ptr<platform::UIImageView> iconImg;
    std::shared_ptr<platform::UILabel> contentLabel;
    void refresh();
    void layoutSubviews() override;
};

class EXIDAuthenticListCell : public platform::UIView {
public:
    EXIDAuthenticListCell();
    std::optional<EXIDAuthenticItemModel> model;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> contentLabel;
    void refresh();
    // The row's height in a card `width` wide: one line, or the refusal's reason wrapped.
    platform::CGFloat heightFor(platform::CGFloat width);
    void layoutSubviews() override;
};

class EXIDAuthenticListBtnCell : public platform::UIView {
public:
    static std::shared_ptr<EXIDAuthenticListBtnCell> create();
    EXIDAuthenticListBtnCell();
    std::function<void()> gotoKycBlock;
    std::optional<EXIDAuthenticItemModel> model;
    std::shared_ptr<EXButton> btn;
    void refresh();
    void clickBtn();
    void layoutSubviews() override;
};

// One level card: header, then each section's title and rows.
class EXIDAuthenticMainCell : public platform::UIView {
public:
    EXIDAuthenticMainCell();
    std::optional<EXIDAuthenticModel> model;
    std::shared_ptr<EXIDAuthenticStatusView> tableViewHeader;
    std::shared_ptr<platform::UIView> content;
    void setModel(const EXIDAuthenticModel& card);
    // The card's height with its rows as laid out.
    platform::CGFloat height() const;
    void layoutSubviews() override;

private:
    std::vector<std::pair<std::shared_ptr<platform::UIView>, platform::CGFloat>> rows_;
};

class EXIDAuthenticMainView : public platform::UIView {
public:
    EXIDAuthenticMainView();
    std::optional<std::vector<EXIDAuthenticModel>> dataList;
    std::shared_ptr<platform::UIScrollView> tableView;
    std::vector<std::shared_ptr<EXIDAuthenticMainCell>> cells;
    void reloadData();
    void layoutSubviews() override;
};

// The verification levels: what each grants and asks, the user's current
// one marked, and a button to verify where a level needs it.
class EXIDAuthenticViewController : public NavCustomVC {
public:
    static std::shared_ptr<EXIDAuthenticViewController> create() {
        return std::make_shared<EXIDAuthenticViewController>();
    }

    const std::shared_ptr<EXIDAuthenticMainView>& mainView();
    void setNavCustomV() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void getData();
    void getkyclist();
    void dealKycData(const platform::Value::Array& list);

private:
    std::shared_ptr<EXIDAuthenticMainView> mainView_;
    // Asks for the levels.
    std::shared_ptr<EXIDAuthenticVm> vm_ = EXIDAuthenticVm::create();
    static constexpr double kReviewPollSeconds = 10;
    bool shown_ = false;
    // Only the latest reply's ask goes out.
    unsigned reviewAsks_ = 0;
};

}  // namespace Tradehall
