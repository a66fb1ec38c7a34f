#pragma once

#include <memory>

#include "platform/ui/UIView.hpp"

namespace platform {
class UIButton;
class UIImageView;
class UILabel;
}  // namespace platform

namespace Swap {

// The panel the contract order form shows in place of its order buttons:
// a login prompt for a logged-out user, an open-account prompt for a user
// without a contract account. The owner acts on the button.
class EXSLoginView : public platform::UIView {
public:
    static std::shared_ptr<EXSLoginView> create(const platform::CGRect& frame = {});
    explicit EXSLoginView(const platform::CGRect& frame);

    std::shared_ptr<platform::UIButton> confirmButton() const { return confirmButton_.lock(); }
    std::shared_ptr<platform::UIImageView> tipImageView() const { return tipImageView_.lock(); }
    std::shared_ptr<platform::UILabel> tipLabel() const { return tipLabel_.lock(); }

    void setupLoginUI();
    void setupRegisterUI();

    void layoutSubviews() override;

protected:
    virtual void onCreate();

private:
    void build();

    // The outlets are held by the view tree; the panel keeps weak references.
    std::weak_ptr<platform::UIButton> confirmButton_;
    std::weak_ptr<platform::UIImageView> tipImageView_;
    std::weak_ptr<platform::UILabel> tipLabel_;
    std::shared_ptr<platform::UIView> content_;
    std::shared_ptr<platform::UIView> imageContainer_;
};

}  // namespace Swap
