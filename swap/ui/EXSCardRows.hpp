#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"

namespace Swap {

// How one of the framework's centred cards dresses its stack and its two
// labels; the cards differ only in these.
struct EXSCardLook {
    platform::UIColorPtr stack;
    std::shared_ptr<platform::UIFont> titleFont;
    platform::UIColorPtr titleColour;
    // Unset: the label's own alignment.
    std::optional<platform::NSTextAlignment> titleAlignment;
    std::shared_ptr<platform::UIFont> contentFont;
    platform::UIColorPtr contentColour;
    std::optional<platform::NSTextAlignment> contentAlignment;
};

// The rows of a centred card, stacked down its face: the title row with its
// label, the content row and the button row. The card fills the last two.
struct EXSCardRows {
    std::shared_ptr<platform::UIStackView> container;
    std::shared_ptr<platform::UIView> titleContainer;
    std::shared_ptr<platform::UIView> contentContainer;
    std::shared_ptr<platform::UIView> bottomContainer;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> contentLabel;

    // Makes the rows and labels in `look` and stands the stack over the whole card.
    void place(platform::UIView& card, const EXSCardLook& look);
};

// Closes the card on screen at once and reports `value` `delay` seconds
// later; the card is gone by then, so the report keeps its own copy of the hook.
void closeThenReport(const std::function<void(int)>& callback, int value, double delay);

}  // namespace Swap
