/*
 * Shows the chains of a coin as a grid of buttons, three to a row, under a caption that opens a
 * help text. The view model holds the titles, the choice and the help; the view draws them and
 * passes each tap back to it. An accepted tap moves the highlight and is reported through
 * selectCoinBlock. Frames are computed by hand from the screen's width, and the view ends up as
 * tall as its last row.
 */
#include "tradehall/assets/deposits/EXFollowCoinListView.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIImageEx.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/base/kit/views/buttons/EXTextButton.hpp"

namespace Tradehall {

std::shared_ptr<EXFollowCoinListView> EXFollowCoinListView::initWithSymbol(const std::vector<CoinListPtr>& chains,
                                                                           const std::string& symbol,
                                                                           const platform::CGRect& frame) {
    auto view = std::make_shared<EXFollowCoinListView>(frame, EXFollowCoinListVm::create(chains, symbol));
    // The model is loaded first because layoutButtons reads its titles once, to build the buttons.
    // Layout also needs the view to be owned by a shared_ptr already, as it calls
    // shared_from_this.
    view->vm->load();
    view->layoutButtons();
    return view;
}

void EXFollowCoinListView::layoutButtons() {
    const auto width = platform::UIScreen::mainScreen().bounds().size.width;
    std::weak_ptr<EXFollowCoinListView> weak = std::static_pointer_cast<EXFollowCoinListView>(shared_from_this());
    linkNameLab = platform::UILabel::create();
    linkNameLab->setText(Keelbase::localized("link_name"));
    linkNameLab->setTextColor(Keelbase::ThemeLabel::colorMedium());
    linkNameLab->setFont(platform::UIFont::systemFontOfSize(12, platform::UIFontWeight::medium));
    linkNameLab->sizeToFit();
    auto labelFrame = linkNameLab->frame();
    labelFrame.origin = {15, 0};
    linkNameLab->setFrame(labelFrame);
    // Labels ignore touches by default, so without this the tap recognizer would not fire.
    linkNameLab->setUserInteractionEnabled(true);
    linkNameLab->addGestureRecognizer(
        std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
            if (auto self = weak.lock()) self->describleDetail();
        }));
    addSubview(linkNameLab);
    questionBtn = platform::UIButton::create();
    if (auto hint = Keelbase::UIImageTheme::themeImageNamed("public_hint"))
        questionBtn->setImage(Keelbase::reSizeImage(*hint, {12, 12}), platform::UIControlStateNormal);
    // Half the label's height less 7, half of the button's own 14, centres the hint on the
    // caption.
    questionBtn->setFrame({labelFrame.origin.x + labelFrame.size.width + 5,
                           labelFrame.origin.y + labelFrame.size.height / 2 - 7, 14, 14});
    questionBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->describleDetail();
        },
        platform::UIControlEventTouchUpInside);
    addSubview(questionBtn);

    const platform::CGFloat gap = width * 0.06;
    // Margins of 15 on both sides and two gaps are taken off before dividing. On a width of 375
    // the gap is 22.5 and a button (375 - 30 - 45) / 3 = 100 wide, so the columns start at 15,
    // 137.5 and 260.
    const platform::CGFloat buttonWidth = (width - 30 - 2 * gap) / 3;
    const platform::CGFloat top = labelFrame.origin.y + labelFrame.size.height + 15;
    // Starts at the hint's lower edge, so that a list without chains still gets a height that
    // covers the caption.
    platform::CGFloat bottom = questionBtn->frame().origin.y + questionBtn->frame().size.height;
    const auto titles = vm->titles();
    for (std::size_t i = 0; i < titles.size(); ++i) {
        auto button = EXTextButton::create();
        button->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
        button->supportCheckHighlight = true;
        button->setSelected(i == 0);
        button->setColor(Keelbase::ThemeView::bgTab());
        // The check-highlight paints the brand tint behind every chain, chosen
        // or not: only the page's main text colour reads on it; the border
        // tells the chosen one.
        button->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
        button->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateSelected);
        button->setTitle(titles[i], platform::UIControlStateNormal);
        // The tag carries the button's position, and the tap handler subtracts baseNumber to get
        // it back. Titles, tags and chainButtons must therefore stay in the same order.
        button->setTag(baseNumber + static_cast<int>(i));
        button->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->itemDidTapActionWithSender(static_cast<EXTextButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);
        // The fifth button (i = 4) lands in column 1 of row 1, 41 points below the first row: 26
        // of button and 15 of space.
        button->setFrame({(gap + buttonWidth) * static_cast<platform::CGFloat>(i % 3) + 15,
                          static_cast<platform::CGFloat>(i / 3) * 41 + top, buttonWidth, 26});
        addSubview(button);
        chainButtons.push_back(button);
        bottom = button->frame().origin.y + 26;
    }
    // Without chains currentBtn stays null, which is why the tap handler tests it before use.
    if (!chainButtons.empty()) {
        currentBtn = chainButtons.front();
        if (selectCoinBlock) selectCoinBlock(vm->chosen);
    }
    auto f = frame();
    f.size.height = bottom;
    setFrame(f);
}

void EXFollowCoinListView::itemDidTapActionWithSender(EXTextButton& sender) {
    const auto index = sender.tag() - baseNumber;
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. When the model turns the choice down, the highlight stays where it is and nothing is
    // reported.
    if (index < 0 || !vm->choose(static_cast<std::size_t>(index))) return;
    // The old button is released before the new one is marked, so if both are the same button it
    // still ends up selected.
    if (currentBtn) currentBtn->setSelected(false);
    currentBtn = chainButtons[vm->chosenIndex];
    currentBtn->setSelected(true);
    if (selectCoinBlock) selectCoinBlock(vm->chosen);
}

void EXFollowCoinListView::describleDetail() {
    // Both the caption and the hint button lead here; with no help text the tap does nothing
    // rather than open an empty alert.
    if (vm->helpText.empty()) return;
    auto alert = EXNormalAlert::create();
    alert->configAlert(Keelbase::localized("link_name"), vm->helpText, Keelbase::localized("alert_common_iknow"),
                       2);
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
}

}  // namespace Tradehall
