#pragma once

#include <memory>

#include "platform/ui/UIView.hpp"

namespace platform {
class UIButton;
class UILabel;
}  // namespace platform

namespace Tradehall {

// A dimmed notice over the view it is added to: a card centred on its text
// with a title above and an acknowledge button below that removes it.
class PopUpView : public platform::UIView {
public:
    static std::shared_ptr<PopUpView> create(const platform::CGRect& frame);
    explicit PopUpView(const platform::CGRect& frame);

    std::shared_ptr<platform::UIView> backView;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> contentLabel;
    std::shared_ptr<platform::UIButton> commitBtn;

    void clickCommitBtn();

private:
    void build();
};

}  // namespace Tradehall
