/*
 * Lays out the assets header and fills in its total. create() registers the layout once, and the
 * builder stores the views in the header's outlets; onCreate() then applies texts, colours and the
 * status bar offset. The amount is not drawn at creation: whoever sets assetsModel or changes the
 * hidden setting must call refreshAmount() to show it.
 */
#include "tradehall/assets/EXAssetsHeaherView.hpp"

#include <mutex>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

namespace Tradehall {

std::shared_ptr<EXAssetsHeaherView> EXAssetsHeaherView::create() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (NibBaseView::hasNib("EXAssetsHeaherView")) return;
        // The amount area below the status bar: the caption with the eye
        // button beside it, the total under them; a line along the bottom.
        NibBaseView::registerNib("EXAssetsHeaherView", [](NibBaseView& owner) {
            using constraints::ConstraintMaker;
            // The cast holds as long as this layout name is used only to create this class.
            auto& header = static_cast<EXAssetsHeaherView&>(owner);
            auto content = platform::UIView::create();
            header.containerView = content;
            header.assetsInfoView = platform::UIView::create();
            header.assetsDescriptionLable = platform::UILabel::create();
            header.eyesButton = platform::UIButton::create();
            header.assetsLabel = platform::UILabel::create();
            header.lineView = platform::UIView::create();
            content->addSubview(header.assetsInfoView);
            content->addSubview(header.lineView);
            header.assetsInfoView->addSubview(header.assetsDescriptionLable);
            header.assetsInfoView->addSubview(header.eyesButton);
            header.assetsInfoView->addSubview(header.assetsLabel);
            // The top constraint is made in a block of its own so that front() is certain to be
            // it; onCreate() moves it later through the stored pointer.
            header.assetsInfoViewTop = constraints::makeConstraints(header.assetsInfoView, [&](ConstraintMaker& make) {
                                           make.top().equalTo(content);
                                       }).front();
            constraints::makeConstraints(header.assetsInfoView, [&](ConstraintMaker& make) {
                make.left().equalTo(content).offset(16);
                make.right().equalTo(content).offset(-16);
                make.height().equalTo(64);
            });
            constraints::makeConstraints(header.assetsDescriptionLable, [&](ConstraintMaker& make) {
                make.left().top().equalTo(header.assetsInfoView);
            });
            constraints::makeConstraints(header.eyesButton, [&](ConstraintMaker& make) {
                make.left().equalTo(constraints::of(header.assetsDescriptionLable).right()).offset(6);
                make.centerY().equalTo(header.assetsDescriptionLable);
                make.width().height().equalTo(16);
            });
            constraints::makeConstraints(header.assetsLabel, [&](ConstraintMaker& make) {
                make.left().equalTo(header.assetsInfoView);
                make.top().equalTo(constraints::of(header.assetsDescriptionLable).bottom()).offset(8);
                // An upper bound, not an equality: the label stays as wide as its text, and a long
                // total stops at the right edge.
                make.right().lessThanOrEqualTo(header.assetsInfoView);
            });
            constraints::makeConstraints(header.lineView, [&](ConstraintMaker& make) {
                make.left().right().bottom().equalTo(content);
                make.height().equalTo(0.5);
            });
            return content;
        });
    });
    return NibBaseView::create<EXAssetsHeaherView>();
}

void EXAssetsHeaherView::onCreate() {
    if (lineView) {
        // Starts fully transparent but stays in the layout; it shows once its alpha is raised.
        lineView->setAlpha(0);
        lineView->setBackgroundColor(Keelbase::ThemeView::seperator());
    }
    if (assetsDescriptionLable) {
        assetsDescriptionLable->setText(LanguageTools::getString("assets_total_balances"));
        assetsDescriptionLable->setFont(Keelbase::ThemeFont::SecondaryRegular());
        // On the brand colour, where white reads at 1.8:1: the theme's text on it.
        assetsDescriptionLable->setTextColor(Keelbase::UIColorEx().named("bText4")->withAlphaComponent(0.75));
    }
    // Replaces the builder's zero offset to clear the status bar. With a status height of 44 the
    // area starts at 54 and, being 64 high, ends at 118.
    if (assetsInfoViewTop) assetsInfoViewTop->updateOffset(Keelbase::getStatusHeight2() + 10);
    if (eyesButton) {
        // The eye is only 16 points wide; 40 more on each side make the touch area 96 by 96
        // without changing the artwork's size.
        Keelbase::setEnlargeEdgeWithTop(*eyesButton, 40, 40, 40, 40);
        // Drawn in the header's text colour: the artwork's grey is lost on the brand colour.
        const auto ink = Keelbase::UIColorEx().named("bText4");
        eyesButton->setImage(Keelbase::UIImageTheme::themeImageNamed("assets_visible")->withTintColor(ink),
                             platform::UIControlStateNormal);
        // The selected state stands for hidden amounts. refreshAmount() does not touch the button,
        // so its selection has to be set alongside the setting.
        eyesButton->setImage(Keelbase::UIImageTheme::themeImageNamed("assets_Invisible")->withTintColor(ink),
                             platform::UIControlStateSelected);
    }
}

void EXAssetsHeaherView::refreshAmount() {
    if (!assetsLabel) return;
    if (XUserDefault::isAssetsHidden()) {
        // The styled total is cleared before the mask is set; as both fill the same label,
        // clearing it afterwards could wipe the mask.
        assetsLabel->setAttributedText(nullptr);
        assetsLabel->setText("*****");
        // The mask is plain text and carries no style, so font and colour are set on the label.
        assetsLabel->setFont(Keelbase::ThemeFont::H1Medium());
        assetsLabel->setTextColor(Keelbase::UIColorEx().named("bText4"));
        return;
    }
    // Before the first reply there is no model, and the label is left empty.
    assetsLabel->setAttributedText(assetsModel ? assetsModel->makeAssetsAttr() : nullptr);
}

}  // namespace Tradehall
