#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/models/EXAccountType.hpp"
#include "tradehall/base/kit/views/base/NibBaseView.hpp"

namespace platform {
class UIButton;
class UIImageView;
class UILabel;
class UIStackView;
}  // namespace platform

namespace Tradehall {

// One account row of the transfer header: the account's title and, when the
// row may be chosen, a drop-down arrow that points up while the sheet its tap
// opened is on screen.
class EXAccountTransferSelectorView : public NibBaseView {
public:
    static std::shared_ptr<EXAccountTransferSelectorView> create();
    explicit EXAccountTransferSelectorView(const platform::CGRect& frame = platform::CGRect{});

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UIImageView> iconView;
    std::shared_ptr<platform::UIButton> tapBtn;
    std::optional<EXAccountType> accountType;
    std::function<void()> onSelectorTapped;
    bool enableTap = false;

    void didTapped();

protected:
    void onCreate() override;

private:
    void turnArrow(bool up);
    rx::DisposeBag disposeBag_;
};

// The from/to block at the top of the transfer screen: two account rows in a
// stack and a button that swaps them. It keeps no account data: the screen
// writes the rows and reads `upsideDown` to know which row is the source.
class EXAccountTransferHeaderView : public NibBaseView {
public:
    static std::shared_ptr<EXAccountTransferHeaderView> create();
    explicit EXAccountTransferHeaderView(const platform::CGRect& frame = platform::CGRect{});

    std::shared_ptr<platform::UIImageView> transferIcon;
    std::shared_ptr<platform::UIButton> exchangeBtn;
    std::shared_ptr<platform::UILabel> fromTitle;
    std::shared_ptr<platform::UILabel> toTitle;
    std::shared_ptr<platform::UIView> leftView;
    std::shared_ptr<platform::UIStackView> container;
    std::shared_ptr<EXAccountTransferSelectorView> fromAccountView;
    std::shared_ptr<EXAccountTransferSelectorView> toAccountView;
    bool upsideDown = false;
    std::function<void()> onTransferTapCallback;
    std::function<void(bool)> onTransferUpsidedownCallback;

    // True lets the upper row be chosen, false the lower one; either only
    // when the configuration offers at least three account kinds.
    void setAccountCount(bool upperChoosable);
    void exchangeBtnAction();
    void swapAccounts();

    // The source and destination kinds as the rows stand now.
    std::optional<EXAccountType> sourceType() const;
    std::optional<EXAccountType> destinationType() const;

protected:
    void onCreate() override;
};

}  // namespace Tradehall
