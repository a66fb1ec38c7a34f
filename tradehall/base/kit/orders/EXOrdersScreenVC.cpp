/*
 * Makes and restyles the two title buttons of the orders bar. A button starts in the unselected
 * look; selectOrdersPageButton changes its state and font together, then has the bar laid out
 * again for the new width.
 */
#include "tradehall/base/kit/orders/EXOrdersScreenVCImpl.hpp"

#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/ui/UILabel.hpp"

namespace Tradehall {

std::shared_ptr<platform::UIButton> makeOrdersPageButton(const char* key) {
    auto button = platform::UIButton::create();
    button->setTitle(Keelbase::localized(key), platform::UIControlStateNormal);
    button->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    button->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateSelected);
    button->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
    return button;
}

void selectOrdersPageButton(platform::UIButton& button, bool selected) {
    button.setSelected(selected);
    button.titleLabel()->setFont(selected ? Keelbase::ThemeFont::H1Bold() : Keelbase::ThemeFont::HeadBold());
    // The other font needs another width.
    button.invalidateIntrinsicContentSize();
    // There is no superview yet when currentBtn() selects the button on creation.
    if (auto bar = button.superview()) bar->setNeedsLayout();
}

}  // namespace Tradehall
