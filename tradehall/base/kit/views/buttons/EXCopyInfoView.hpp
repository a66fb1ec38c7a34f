#pragma once

#include <memory>

#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"

namespace Tradehall {

// A caption and a value with a copy button: a tap on the button puts the
// value on the pasteboard and says so. The owner fills both labels.
class EXCopyInfoView : public platform::UIView {
public:
    // Loads the interface file "EXCopyInfoView".
    static std::shared_ptr<EXCopyInfoView> create(const platform::CGRect& frame = {0, 0, 345, 44});
    using platform::UIView::UIView;

    // Outlets, held by the view tree.
    std::weak_ptr<platform::UILabel> leftLabel;
    std::weak_ptr<platform::UILabel> copyLabel;
    std::weak_ptr<platform::UIView> copyBgView;
    std::weak_ptr<platform::UIImageView> copyImageView;

    void awakeFromNib();
    // What a tap on the copy button does. An empty value is not copied and
    // reports nothing: claiming success there would be false.
    void copyAction();
};

}  // namespace Tradehall
