#pragma once

#include <functional>
#include <memory>

#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/views/base/NibBaseView.hpp"

namespace Tradehall {

// An icon over a title, with a "NEW" badge on the icon's top right corner
// that its owner shows. A tap anywhere calls `onTapGesture`.
class EXTopIconBtn : public NibBaseView {
public:
    static std::shared_ptr<EXTopIconBtn> create(const platform::CGRect& frame = {0, 0, 64, 64});
    using NibBaseView::NibBaseView;

    // Connected by the interface file.
    std::shared_ptr<platform::UIImageView> topIcon;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::function<void()> onTapGesture;

    // Made on first use; hidden until the owner shows it.
    const std::shared_ptr<platform::UILabel>& newLabel();

    // The interface file wires the view's tap here.
    void tapAction();

protected:
    void onCreate() override;

private:
    std::shared_ptr<platform::UILabel> newLabel_;
};

}  // namespace Tradehall
