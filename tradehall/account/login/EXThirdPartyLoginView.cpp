/*
 * Builds a block of a divider and two wallet buttons, stacked by constraints from the top edge to
 * the bottom one, so that its content decides its height. A tap runs whichever callback the owner
 * has set at that time. Views must come from create(), which runs the set-up once a shared_ptr
 * owns the object.
 */
#include "tradehall/account/login/EXThirdPartyLoginView.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "tradehall/account/login/EXLoginWidgets.hpp"

namespace Tradehall {

namespace {

std::shared_ptr<EXButton> walletButton(const std::string& title, const std::string& image) {
    auto button = EXButton::create();
    button->setSelectStyle(EXButtonStyles::lightColor);
    button->setTitle(title, platform::UIControlStateNormal);
    // Titled as its style gives it, in the text that reads on the brand face (the page text does not by night).
    button->titleLabel()->setFont(Keelbase::UIFontEx::medium(14));
    button->setImage(Keelbase::UIImageTheme::themeImageNamed(image), platform::UIControlStateNormal);
    // Image and title move 4 apart in opposite directions, a gap of 8. Each pair of insets adds up
    // to zero, so neither part is squeezed.
    button->setImageEdgeInsets({0, -4, 0, 4});
    button->setTitleEdgeInsets({0, 4, 0, -4});
    // Half the height of 44 set in setupViews, which makes the ends round.
    button->setCornerRadius(22);
    return button;
}

}  // namespace

// The set-up cannot move into a constructor: it calls shared_from_this(), which needs an owning
// shared_ptr.
std::shared_ptr<EXThirdPartyLoginView> EXThirdPartyLoginView::create() {
    auto view = std::make_shared<EXThirdPartyLoginView>();
    view->setupViews();
    return view;
}

void EXThirdPartyLoginView::setupViews() {
    orLine = platform::UIView::create();
    auto line = platform::UIView::create();
    line->setBackgroundColor(Keelbase::UIColorEx().named("text3")->colorWithAlphaComponent(0.55));
    auto orLabel = loginui::label(Keelbase::UIFontEx::regular(14), "text3", " " + Keelbase::localized("login_9") + " ");
    // The filled label is added after the line and covers its middle, so one line reads as two
    // halves.
    orLabel->setBackgroundColor(Keelbase::UIColorEx().named("fill2"));
    orLine->addSubview(line);
    orLine->addSubview(orLabel);
    constraints::makeConstraints(line, [&](constraints::ConstraintMaker& make) {
        make.left().right().centerY().equalTo(orLine);
        make.height().equalTo(1);
    });
    constraints::makeConstraints(orLabel, [&](constraints::ConstraintMaker& make) {
        make.center().equalTo(orLine);
        make.top().bottom().equalTo(orLine);
    });
    metaButton = walletButton(Keelbase::localized("login_16"), "ic_metamask");
    tpButton = walletButton(Keelbase::localized("login_17"), "ic_token_pocket");
    auto self = std::static_pointer_cast<EXThirdPartyLoginView>(shared_from_this());
    // Null for the divider, which is pinned to the top and takes its height from its label. Each
    // button then hangs 24 below the view before it.
    std::shared_ptr<platform::UIView> previous;
    for (const auto& v : {orLine, std::static_pointer_cast<platform::UIView>(metaButton),
                          std::static_pointer_cast<platform::UIView>(tpButton)}) {
        addSubview(v);
        constraints::makeConstraints(v, [&](constraints::ConstraintMaker& make) {
            make.left().right().equalTo(self);
            if (previous) {
                make.top().equalTo(constraints::of(previous).bottom()).offset(24);
                make.height().equalTo(44);
            } else {
                make.top().equalTo(self);
            }
        });
        previous = v;
    }
    // Closes the chain, making the block 24 + 44 + 24 + 44 = 136 taller than its divider.
    constraints::makeConstraints(tpButton, [&](constraints::ConstraintMaker& make) { make.bottom().equalTo(self); });
    loginui::onTap<EXThirdPartyLoginView>(metaButton, self, [](EXThirdPartyLoginView& v) {
        if (v.onMetamask) v.onMetamask();
    });
    loginui::onTap<EXThirdPartyLoginView>(tpButton, self, [](EXThirdPartyLoginView& v) {
        if (v.onTokenPocket) v.onTokenPocket();
    });
}

}  // namespace Tradehall
