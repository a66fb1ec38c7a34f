#pragma once

#include <memory>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "tradehall/sheets/EXFilterDataModel.hpp"

namespace Tradehall {

// A filled choice button of the choice grids; with `supportCheckHighlight`
// a selected button shows the highlight outline.
class EXTextButton : public platform::UIButton {
public:
    static std::shared_ptr<EXTextButton> create(const platform::CGRect& frame = {});
    explicit EXTextButton(const platform::CGRect& frame = {});

    bool supportCheckHighlight = false;
    // The fill of every state.
    void setColor(const std::shared_ptr<platform::UIColor>& color);
    void setSelected(bool selected) override;
};

// The three-column choice grids of the filters and sheets: frames of button
// i for a screen width, a row pitch and a button height.
struct EXChoiceGrid {
    static platform::CGRect frameAt(std::size_t i, platform::CGFloat screenWidth, platform::CGFloat rowPitch,
                                    platform::CGFloat buttonHeight, platform::CGFloat top = 0);
    // Rows of three needed for `count` buttons.
    static std::size_t rows(std::size_t count) { return (count + 2) / 3; }
};

}  // namespace Tradehall
