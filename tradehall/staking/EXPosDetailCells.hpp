#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/net/MoneyAction.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIProgressView.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"
#include "tradehall/staking/EXPosApplyVm.hpp"
#include "tradehall/staking/EXPosDetailModels.hpp"
#include "tradehall/staking/EXPosProjectDetailVM.hpp"

namespace Tradehall {

inline constexpr const char* kNeedCaluclation = "needCaluclation";

// The nearest controller that shows a view.
std::shared_ptr<platform::UIViewController> stakingOwner(const platform::UIView& view);

// Registers every staking detail cell on a table, each under its class name.
void registerStakingCells(platform::UITableView& table);

class EXPosProjectInfoCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;
    std::shared_ptr<platform::UIImageView> arrowImg;
    std::shared_ptr<platform::UIButton> detailButton;
    std::shared_ptr<platform::UIImageView> icon;
    std::shared_ptr<platform::UILabel> name;
    std::string projectName;
    std::string projectInfo;
    void configurePosition(const EXPosDetailPostionEnity& enity);
    void configureProtocol(const EXPosDetailProtocolEnity& enity);
    void didClickButton();

protected:
    void onCreate() override;

private:
    void fillProject(const std::string& logo, const std::string& shortName, const std::string& info,
                     const std::string& projectName);
};

class EXPosProjectDesInfoCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;
    std::shared_ptr<platform::UILabel> projectName;
    std::shared_ptr<platform::UILabel> porojectInfo;
    std::shared_ptr<platform::UILabel> rate;
    void configureProtocol(const EXPosDetailProtocolEnity& enity);
    void configurePosition(const EXPosDetailPostionEnity& enity);

protected:
    void onCreate() override;
};

class EXPosProgressCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;
    std::shared_ptr<platform::UILabel> toutul;
    std::shared_ptr<platform::UILabel> progressString;
    std::shared_ptr<platform::UIProgressView> progress;
    void configure(const EXPosDetailProtocolEnity& enity);

protected:
    void onCreate() override;
};

class EXPosNumberLockCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;
    std::shared_ptr<platform::UILabel> title, secTitle, numbe, unit, secNumbe, secunit;
    void configurePosition(const EXPosDetailPostionEnity& enity);
    void configure(const EXPosDetailProtocolEnity& enity, const EXPosRow& row);

protected:
    void onCreate() override;

private:
    void showLockRow(const EXPosDetailProtocolEnity& enity, const EXPosRow& row);
    void showEarnRow(const EXPosDetailProtocolEnity& enity, const EXPosRow& row);
};

class EXPosHeaderCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;
    std::string cellType;
    std::optional<EXPosDetailPostionEnity> positionEnity;
    std::optional<EXPosDetailProtocolEnity> protocolEnity;
    std::shared_ptr<platform::UILabel> title;
    std::shared_ptr<platform::UIButton> actionButton;
    void configure(const EXPosRow& row);
    void didClickAll();

protected:
    void onCreate() override;
};

class EXPosEmptyCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;
    std::shared_ptr<platform::UIImageView> icon;
    std::shared_ptr<platform::UILabel> message;

protected:
    void onCreate() override;
};

// The lock-amount input: the limits, the available balance, the field and "all".
class EXPosCalculationCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;
    std::optional<EXPosDetailProtocolEnity> dataEnity;
    std::shared_ptr<platform::UILabel> canuse;
    std::shared_ptr<platform::UIButton> all;
    std::shared_ptr<platform::UILabel> limit;
    std::shared_ptr<platform::UITextField> input;
    const std::string notificationName = kNeedCaluclation;
    // The screen's state keeps the amount: configuring shows it again.
    void configure(const EXPosDetailProtocolEnity& enity, const std::shared_ptr<EXPosApplyVm>& state);
    void textFieldDidChange();
    void didClickButton();

protected:
    void onCreate() override;

private:
    void post(const std::string& text);
    std::weak_ptr<EXPosApplyVm> state_;
};

// The income expected for what is locked plus what is typed.
class EXPosWllIncomeCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;
    std::shared_ptr<platform::UILabel> title, unit, content;
    EXPosDetailProtocolEnity cellEnity;
    void configure(const EXPosDetailProtocolEnity& enity, const std::shared_ptr<EXPosApplyVm>& state);
    std::string expectedIncome(double amount) const;
    void onInputValueChanged(const platform::Notification& notification);

protected:
    void onCreate() override;

private:
    std::weak_ptr<EXPosApplyVm> state_;
};

// One stage of the step line: a dot in a ring, its title above, its date below.
class PorgressTitleItem : public platform::UIView {
public:
    enum class Placement { first, middle, last };
    static std::shared_ptr<PorgressTitleItem> create(Placement placement);
    explicit PorgressTitleItem(Placement placement) : placement_(placement) {}
    std::shared_ptr<platform::UIView> colorView, colorMaskView;
    std::shared_ptr<platform::UILabel> headTitle, traiTitle;

private:
    void build();
    Placement placement_;
};

class EXPosStepProgressView : public platform::UIView {
public:
    static std::shared_ptr<EXPosStepProgressView> create(std::vector<std::string> titles,
                                                         std::shared_ptr<platform::UIColor> normalColor,
                                                         std::shared_ptr<platform::UIColor> highlightColor);
    std::vector<std::string> titles;
    std::vector<std::shared_ptr<PorgressTitleItem>> titleViewContainer;
    std::shared_ptr<platform::UIColor> normalColor, highlightColor;
    std::shared_ptr<platform::UIProgressView> progress;
    // Dates, the dots reached and the bar; every dot is set, so a reused
    // row with a lower state shows no stale highlight.
    void configure(const EXPosDetailProtocolEnity& enity);

private:
    void build();
};

class EXPosSetpCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;
    std::shared_ptr<EXPosStepProgressView> progrssView;

protected:
    void onCreate() override;
};

// Two texts on a row, one at each side: an income entry's, or in the
// smaller, paler look of a title row.
class EXPosTextPairCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;
    std::shared_ptr<platform::UILabel> leading, trailing;
    void show(const std::string& left, const std::string& right);

protected:
    virtual bool titleLook() const { return false; }
    void onCreate() override;
};

// An income entry of the project's rows ("time", "amount").
class EXPosIncomeCell : public EXPosTextPairCell {
public:
    using EXPosTextPairCell::EXPosTextPairCell;
    void bind(const EXPosRow& row);
};

class EXPosIncomeTitleCell : public EXPosTextPairCell {
public:
    using EXPosTextPairCell::EXPosTextPairCell;
    void bind(const UserGainList& entry);
    // A title row ("title", "tail").
    void bindRow(const EXPosRow& row);

protected:
    bool titleLook() const override { return true; }
};

// An income entry of the income list.
class EXIncomeCell : public EXPosTextPairCell {
public:
    using EXPosTextPairCell::EXPosTextPairCell;
    void bind(const UserGainList& entry);
};

}  // namespace Tradehall
