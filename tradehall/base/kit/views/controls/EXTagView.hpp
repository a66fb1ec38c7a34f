#pragma once

#include <memory>

#include "platform/ui/UILabel.hpp"

namespace Tradehall {

// The small coloured tag beside pair names and titles (a leverage multiple).
class EXTagView : public platform::UILabel {
public:
    // Centred 10-point text in "label.colorHighlight" on "main3", radius 2,
    // placed by constraints.
    static std::shared_ptr<EXTagView> makeStandard();
    using platform::UILabel::UILabel;

    // Pads the text: the tag becomes its measured size plus twice each
    // padding, and the text sits on the font's line. Set the text first.
    virtual void adjustBaseline(platform::CGFloat vertical, platform::CGFloat horizontal);
};

}  // namespace Tradehall
