#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIView.hpp"

namespace Keelbase {

// Short texts laid out as tappable tags that wrap into rows within
// `maxWidth`; a tap reports the tag's index.
class EKTagView : public platform::UIView {
public:
    static constexpr platform::CGFloat tagHeight = 22;
    static constexpr platform::CGFloat tagGap = 8;
    static constexpr platform::CGFloat rowPitch = 30;
    static constexpr platform::CGFloat tagInset = 8;

    static std::shared_ptr<EKTagView> create(const platform::CGRect& frame);
    explicit EKTagView(const platform::CGRect& frame);

    std::function<void(int)> onTagIdxCallback;
    // Screen width less 32 at creation.
    platform::CGFloat maxWidth;

    // Adds one tag button per text; earlier tags stay.
    virtual void bindingTags(const std::vector<std::string>& tags);
    virtual void onClickTagBtn(platform::UIButton& button);
    // The height `bindingTags` needs for the texts at the default maximum width.
    static platform::CGFloat heightForTagV(const std::vector<std::string>& tags);
};

}  // namespace Keelbase
