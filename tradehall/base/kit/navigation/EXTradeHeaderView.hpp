#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIView.hpp"
#include "tradehall/base/core/models/TickItem.hpp"

namespace platform {
class UIButton;
class UIStackView;
}  // namespace platform

namespace Tradehall {

// The pair row at the top of the trading screens: the pair as a button with a
// switch icon, its change rate, an optional tag, and the detail and more
// buttons on the right. It decides nothing: the hub attaches the actions.
class EXTradeHeaderView : public platform::UIView {
public:
    static std::shared_ptr<EXTradeHeaderView> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXTradeHeaderView(const platform::CGRect& frame);

    const std::shared_ptr<platform::UIButton>& marketBtn() const { return marketBtn_; }
    const std::shared_ptr<platform::UIButton>& rateBtn() const { return rateBtn_; }
    const std::shared_ptr<platform::UIButton>& tagBtn() const { return tagBtn_; }
    const std::shared_ptr<platform::UIButton>& moreBtn() const { return moreBtn_; }
    // Made and sized for whoever wants it; the row itself never places it.
    const std::shared_ptr<platform::UIButton>& exchangeBtn() const { return exchangeBtn_; }
    const std::shared_ptr<platform::UIButton>& detailBtn() const { return detailBtn_; }
    // The rate then the tag, 8 points after the pair button.
    const std::shared_ptr<platform::UIStackView>& leftContainer() const { return leftContainer_; }
    // The detail then the more button, at the right edge.
    const std::shared_ptr<platform::UIStackView>& rightContainer() const { return rightContainer_; }

    virtual void setupViews();
    // The pair title; the ticker's change in the rise or fall colour, hidden
    // without a ticker or while its change is "--"; the tag, hidden when empty.
    virtual void setTicker(const std::string& title, const std::string& tag, const std::optional<TickItem>& ticker);
    // The same row for a change text and colour worked out elsewhere (the contract tab).
    void setTitleAndRate(const std::string& title, const std::optional<std::string>& tag,
                         const std::optional<std::string>& change, platform::UIColorPtr changeColor);

    // A 44-point row; the width is the holder's.
    platform::CGSize intrinsicContentSize() const override;
    // Rounds the top corners for the bounds of this pass.
    void layoutSubviews() override;

private:
    void setTitle(const std::string& title);
    void fitLeftContainer();

    std::shared_ptr<platform::UIButton> marketBtn_;
    std::shared_ptr<platform::UIButton> rateBtn_;
    std::shared_ptr<platform::UIButton> tagBtn_;
    std::shared_ptr<platform::UIButton> moreBtn_;
    std::shared_ptr<platform::UIButton> exchangeBtn_;
    std::shared_ptr<platform::UIButton> detailBtn_;
    std::shared_ptr<platform::UIStackView> leftContainer_;
    std::shared_ptr<platform::UIStackView> rightContainer_;
};

// Sets the button's width constraint to its title's width in its title font
// (measured on one line, the screen width at most) plus both extras plus 5;
// a button without title text keeps its width.
void updateWidthToTitle(const std::shared_ptr<platform::UIButton>& button, platform::CGFloat extra1,
                        platform::CGFloat extra2);
// The image's width plus the title's width plus `extra` plus 5; 0 without title text.
platform::CGFloat contentFitWidth(const platform::UIButton& button, platform::CGFloat extra);

}  // namespace Tradehall
