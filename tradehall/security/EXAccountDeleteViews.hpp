#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "tradehall/base/kit/views/base/EXCustomBaseView.hpp"

namespace Tradehall {

class EXButton;

// One notice line: a dot and the text.
class EXAccounItemCell : public EXCustomBaseView {
public:
    using EXCustomBaseView::EXCustomBaseView;
    std::optional<std::string> content;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> contentLabel;
    // Shows `content`, without one leading middle dot (the dot label has it).
    void bind();
    static std::string shownText(const std::optional<std::string>& content);

protected:
    void setSubViews() override;
};

// The tinted warning box.
class EXWaringView : public EXCustomBaseView {
public:
    using EXCustomBaseView::EXCustomBaseView;
    std::shared_ptr<platform::UIView> contentView;
    std::shared_ptr<platform::UIStackView> container;
    std::shared_ptr<platform::UIImageView> imageIV;
    std::shared_ptr<platform::UILabel> tipLabel;

protected:
    void setSubViews() override;
};

// The deletion screen's content: warning, notices, agreement and delete button.
class EXAccountDeleteMainView : public EXCustomBaseView {
public:
    using EXCustomBaseView::EXCustomBaseView;
    std::function<void()> deleteBtnClickBlock;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<EXWaringView> waringView;
    std::shared_ptr<platform::UIStackView> stackContainer;
    std::shared_ptr<platform::UILabel> tipTitleLabel;
    std::shared_ptr<platform::UIButton> checkBtn;
    std::shared_ptr<platform::UILabel> checkTipLabel;
    std::shared_ptr<EXButton> deleteBtn;

    void setAssets(const std::string& assets);
    void checkBtnClickWithBtn();
    void deleteBtnClick();
    // The notice text split into rows: at each written backslash-n when it
    // has one, else at each line break; empty pieces are rows too.
    static std::vector<std::string> noticeLines(const std::string& text);

protected:
    void setSubViews() override;

private:
    void buildParts();
    void fillNotice();
    void layoutParts();
    void wireButtons();
};

// One condition of the conditions alert, with its met mark.
class EXAccountAlertViewCell : public EXCustomBaseView {
public:
    using EXCustomBaseView::EXCustomBaseView;
    std::optional<std::string> content;
    bool pass = false;
    std::shared_ptr<platform::UIImageView> img;
    std::shared_ptr<platform::UILabel> titleLabel;
    void setPass(bool passed);

protected:
    void setSubViews() override;
};

// The conditions alert: one row per condition the configuration lists.
class EXAccountAlertView : public EXCustomBaseView {
public:
    using EXCustomBaseView::EXCustomBaseView;
    std::function<void()> sureDeleteBlock;
    std::vector<std::string> dataList;
    std::vector<bool> resultList;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UIStackView> stack;
    std::shared_ptr<EXButton> cancelbtn;
    std::shared_ptr<EXButton> surebtn;

    // The condition titles of the current configuration, in the order of the check flags.
    static std::vector<std::string> conditionTitles();
    // Builds the rows again from the current configuration, so the rows and
    // the flags of a check always line up.
    void rebuildRows();
    // Marks row i with flag i (rows past the flags, or flags past the rows,
    // are left alone); all met gives the "all met" title and the confirm
    // button, anything else the first title and no confirm.
    void applyResults();
    void cancel();
    void sure();

protected:
    void setSubViews() override;
};

}  // namespace Tradehall
