#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "platform/ui/UIView.hpp"
#include "tradehall/base/kit/views/controls/EXTagView.hpp"

namespace Tradehall {

// The pair title of the detail screen's navigation bar: a switch icon, the
// pair's name and its coin's tag. The whole title is one button; the screen
// decides what a tap does.
class EXNaviDrawerView : public platform::UIView {
public:
    static std::shared_ptr<EXNaviDrawerView> create(const platform::CGRect& frame = {});
    explicit EXNaviDrawerView(const platform::CGRect& frame = {});

    std::shared_ptr<platform::UIView> verticalLine;
    std::shared_ptr<platform::UIButton> iconBtn;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UIButton> tapBtn;
    const std::shared_ptr<EXTagView>& tagView();

    // Shows the tag of the pair's base coin, or hides it when the coin has none.
    void bindCoin(const std::string& name);
    platform::CGSize intrinsicContentSize() const override;
    void layoutSubviews() override;

private:
    std::shared_ptr<EXTagView> tagView_;
};

// One row of a coin's introduction: a title, its content and, when asked,
// a copy action.
class EXIntroduceItem : public platform::UIView {
public:
    static std::shared_ptr<EXIntroduceItem> create();
    EXIntroduceItem();
    std::shared_ptr<platform::UILabel> titleLabel, contentLabel;
    bool showCopy = false;
    std::function<void()> onClick;
    void layoutSubviews() override;
};

// A cell for a coin's introduction: a heading, the coin's name line, a stack
// of introduction rows and the free text. No list of ours shows it yet.
class EXCoinIntroduceCell : public platform::UITableViewCell {
public:
    static std::shared_ptr<EXCoinIntroduceCell> make(platform::UITableViewCellStyle style,
                                                     const std::string& reuseIdentifier);
    EXCoinIntroduceCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);

    std::shared_ptr<platform::UILabel> introTitleLabel;
    std::shared_ptr<platform::UIStackView> stacks;
    std::shared_ptr<platform::UILabel> introNameLabel, introContent;
    // Stored as given: nothing fills the stack from it.
    std::optional<std::vector<std::shared_ptr<EXIntroduceItem>>> introduces;

    void layoutSubviews() override;
};

}  // namespace Tradehall
