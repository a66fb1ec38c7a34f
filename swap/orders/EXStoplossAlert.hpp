#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "swap/ui/EXCOCustomBaseView.hpp"

namespace platform {
class NSLayoutConstraint;
class UIButton;
class UILabel;
}  // namespace platform

namespace Swap {

class EXSButton;

// One row of the take-profit and stop-loss dialog: a titled message, or a
// check row by which the user turns the confirmation off.
class AlertInfo {
public:
    bool cancheck = false;
    std::string title;
    std::string msg;
    // The message shows with a line spacing of 3.
    bool userAttr = false;

    // The height the row needs at the dialog's width.
    platform::CGFloat getCellHeight() const;
    // A message row: `content` with "%1$@" .. "%3$@" replaced by the trigger
    // price, volume and unit, and "%4$@" by the strike only when given. The
    // values are put in as text, never read as a format.
    static AlertInfo getStopLPMessage(const std::string& title, const std::string& content,
                                      const std::string& triggerPrice, const std::string& volum,
                                      const std::string& unit, const std::optional<std::string>& strike);
    // The four rows that explain take-profit and stop-loss orders.
    static std::vector<AlertInfo> getStopPLInfo();
};

// A message row: title, text and a line under them.
class EXAlertCellListCell : public platform::UITableViewCell {
public:
    EXAlertCellListCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);
    const AlertInfo& info() const { return info_; }
    void setInfo(const AlertInfo& info);
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> contentLabel;
    std::shared_ptr<platform::UIView> line;

private:
    AlertInfo info_;
};

// The check row: its box stores whether later confirmations are skipped.
class EXAlertCheckListCell : public platform::UITableViewCell {
public:
    static constexpr const char* kSkipKey = "swapTPSLComfirmAlert";
    EXAlertCheckListCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);
    AlertInfo info;
    std::shared_ptr<platform::UIButton> checkBtn;
    std::shared_ptr<platform::UILabel> contentLabel;
    void clickBtn();
};

// A centred dialog of titled text rows and a confirm button; with a check
// row it also offers a cancel link. Confirming closes it and calls back 0.2 s
// later. Create with `EXCOCustomBaseView::create<EXStoplossAlert>()`.
class EXStoplossAlert : public EXCOCustomBaseView,
                        public platform::UITableViewDataSource,
                        public platform::UITableViewDelegate {
public:
    explicit EXStoplossAlert(const platform::CGRect& frame = platform::CGRect{});

    std::function<void(int)> alertCallback;
    const std::string cellid = "EXAlertCellListCell";
    const std::string cellid2 = "EXAlertCheckListCell";
    const std::vector<AlertInfo>& dataList() const { return dataList_; }
    // A non-empty list reloads the rows and sizes the dialog, at once and
    // again 0.05 s later. Assign it before presenting the dialog.
    void setDataList(std::vector<AlertInfo> list);
    std::string title;
    std::shared_ptr<platform::UIView> footer;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UITableView> tableView;
    std::shared_ptr<EXSButton> surebtn;
    std::shared_ptr<EXSButton> cancelbtn;

    // Sizes the dialog to its rows, at most 0.8 of the screen's height.
    void update();
    // The height the last sizing gave; 0 before any.
    platform::CGFloat sizedHeight() const { return sizedHeight_; }
    void sure();
    void cancelClick();

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(dataList_.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    void layoutSubviews() override;

protected:
    void setSubView() override;

private:
    std::vector<AlertInfo> dataList_;
    std::shared_ptr<platform::NSLayoutConstraint> heightConstraint_;
    platform::CGFloat sizedHeight_ = 0;
};

}  // namespace Swap
