#pragma once

#include <memory>
#include <string>

#include "platform/ui/UIView.hpp"

namespace platform {
class UIButton;
class UIImageView;
class UILabel;
}  // namespace platform

namespace Tradehall {

// One step's bubble of the guide overlay: a card under a small arrow with an
// optional icon, the step's text and a row with the skip and next buttons.
// The overlay places it by `configWidth`, `xOffset` and `yOffset` and gives
// the buttons their titles and actions.
class EXHomeGuideBase : public platform::UIView {
public:
    static std::shared_ptr<EXHomeGuideBase> create(std::string guideTitleStr, std::string guideIconName = {},
                                                   bool hasNext = true, bool isArrowLeft = true,
                                                   bool justShowTitle = false);
    EXHomeGuideBase(std::string guideTitleStr, std::string guideIconName, bool hasNext, bool isArrowLeft,
                    bool justShowTitle);

    platform::CGFloat arrowheight = 9;
    platform::CGFloat arrowWidth = 10;
    platform::CGFloat yOffset = 0;
    platform::CGFloat xOffset = 0;
    platform::CGFloat configWidth = 220;

    const std::shared_ptr<platform::UIView>& contentView();
    const std::shared_ptr<platform::UIView>& arrow();
    const std::shared_ptr<platform::UIImageView>& guideIcon();
    const std::shared_ptr<platform::UILabel>& guideLabel();
    const std::shared_ptr<platform::UIView>& seperator();
    const std::shared_ptr<platform::UIButton>& skipBtn();
    const std::shared_ptr<platform::UIButton>& nextBtn();

    std::string guideIconName;
    std::string guideTitleStr;
    bool hasNext = true;
    bool isArrowLeft = true;
    // Only the text: no separator and no button row.
    bool justShowTitle = false;

    // The height the bubble needs at the width asked for.
    platform::CGSize sizeThatFits(platform::CGSize size) const override;
    void layoutSubviews() override;

private:
    void build();
    platform::CGFloat textLeft() const;
    platform::CGFloat textHeight(platform::CGFloat width) const;

    std::shared_ptr<platform::UIView> contentView_;
    std::shared_ptr<platform::UIView> arrow_;
    std::shared_ptr<platform::UIImageView> guideIcon_;
    std::shared_ptr<platform::UILabel> guideLabel_;
    std::shared_ptr<platform::UIView> seperator_;
    std::shared_ptr<platform::UIButton> skipBtn_;
    std::shared_ptr<platform::UIButton> nextBtn_;
};

}  // namespace Tradehall
