#pragma once

#include <memory>
#include <optional>

#include "platform/ui/UILabel.hpp"

namespace Keelbase {

// A label whose styled text may carry tappable ranges (`EXTextHighlight`,
// set with `highLightTap`): a tap on such a range runs its action. Plain
// text and alignment behave as in a label; with styled text the label's
// alignment applies to paragraphs that set none of their own.
class EXRichTextLabel : public platform::UILabel {
public:
    static std::shared_ptr<EXRichTextLabel> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXRichTextLabel(const platform::CGRect& frame = platform::CGRect{});

    // The UTF-16 index of the character drawn under a point of the bounds; nothing off the text.
    std::optional<std::size_t> characterIndexAtPoint(platform::CGPoint point) const;
    // Runs the action of the highlight under the point; false when there is none.
    bool tapAtPoint(platform::CGPoint point);

    void setText(std::string text);
    void setTextAlignment(platform::NSTextAlignment alignment);
    void setAttributedText(std::shared_ptr<platform::NSAttributedString> text);
    void didMoveToSuperview() override;

private:
    // The text as drawn: label font and colour where the runs have none, label alignment where none is set.
    std::shared_ptr<platform::NSAttributedString> drawnText() const;
    std::shared_ptr<platform::NSAttributedString> source_;  // the caller's text, before alignment
    bool tapInstalled_ = false;
};

}  // namespace Keelbase
