#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UITableView.hpp"
#include "tradehall/base/kit/views/alerts/SafeSetItem.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"
#include "tradehall/base/kit/views/base/EXView.hpp"

namespace platform {
class UIButton;
class UIImageView;
class UILabel;
}  // namespace platform

namespace constraints {
class Constraint;
}

namespace Tradehall {

// A row of the settings list: the setting's name and a button leading to it;
// a done setting shows the done text and its button does nothing.
class EXAlertSetingCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;

    std::function<void(SafetyTypes)> alertCallback;

    const std::optional<SafeSetItem>& item() const { return item_; }
    void setItem(std::optional<SafeSetItem> item);

    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UIButton> setBtn;
    std::shared_ptr<platform::UIView> container;

    void setbtnClick();
    void layoutSubviews() override;

    double setBtnWidth() const { return setBtnWidth_; }

protected:
    void onCreate() override;

private:
    std::optional<SafeSetItem> item_;
    std::shared_ptr<constraints::Constraint> widthConstraint_;
    double setBtnWidth_ = 45;
};

// A row of the check list; its owner fills it.
class EXAlertCheckCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;

    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UIImageView> checkImg;
    std::shared_ptr<platform::UIView> line;

protected:
    void onCreate() override;
};

// The list of security settings a user still has to complete before an OTC
// trade, a withdrawal, a transfer or a red packet. Create it with
// `EXView::create<EXOTCSafetyAlert>()`, call `configure`, set the callback and
// show it through `EXAlert::showAlert`.
class EXOTCSafetyAlert : public EXView, public platform::UITableViewDataSource, public platform::UITableViewDelegate {
public:
    using EXView::EXView;

    bool hasPayment = false;
    std::function<void(SafetyTypes)> alertCallback;
    std::vector<SafeSetItem> items;
    // True: the settings list; false: the check list.
    bool safeSet = true;

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> subtitleLabel;
    std::shared_ptr<platform::UIButton> cancelbtn;
    std::shared_ptr<platform::UITableView> tableView;

    void configure(const std::string& title, const std::string& subtitle, const std::vector<SafetyTypes>& types,
                   const std::string& cancelTitle);
    void cancel();
    void layoutSubviews() override;

    // The height maths, from measured text heights: a settings row is its
    // title plus 30, at least 60; the alert is the subtitle (at least 25) plus
    // 76, then its settings rows, or 52 a check row plus 20.
    static double rowHeight(double titleHeight);
    static double alertHeight(double subtitleHeight, const std::vector<double>& titleHeights, bool safeSet);
    // The texts measured as the alert shows them, at the current screen width.
    static double measureSubtitle(const std::string& subtitle);
    static double measureTitle(const std::string& title);

    double height() const { return height_; }
    // The settings rows' heights, measured once by `configure` so that the
    // rows always add up to the alert's height.
    const std::vector<double>& rowHeights() const { return rowHeights_; }

    int numberOfRowsInSection(platform::UITableView&, int section) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath& indexPath) override;

protected:
    void onCreate() override;

private:
    std::shared_ptr<constraints::Constraint> heightConstraint_;
    double height_ = 0;
    std::vector<double> rowHeights_;
};

}  // namespace Tradehall
