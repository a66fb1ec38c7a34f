/*
 * Builds a full page for a network failure as one column: an image, a hint under it and a refresh
 * button under the hint, over a themed background. The constructor makes the three subviews, and
 * build fills them, adds them and ties each one to the one above. A tap on the highlighted part of
 * the hint goes through checkNetAction to openApplicationSettings. setPlainHint has to come after
 * build, which would otherwise put the tappable hint back.
 */
#include "keelbase/ui/lists/EXEmptyNetworkView.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIViewTheme.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/lists/EXEmptyNetworkCell.hpp"
#include "keelbase/ui/lists/EXRichTextLabel.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"

namespace Keelbase {

using constraints::ConstraintMaker;

// build takes a weak pointer to the page, which is empty until a shared_ptr owns the object, so it
// runs here and not in the constructor. A derived page with its own factory has to call build
// itself, and once only, as each call adds another background.
std::shared_ptr<EXEmptyNetworkView> EXEmptyNetworkView::create(const platform::CGRect& frame) {
    auto page = std::make_shared<EXEmptyNetworkView>(frame);
    page->build();
    return page;
}

EXEmptyNetworkView::EXEmptyNetworkView(const platform::CGRect& frame)
    : UIView(frame),
      noDataImageView(platform::UIImageView::create()),
      chechNetLableTop(EXRichTextLabel::create()),
      refreshBtn(platform::UIButton::create()) {}

void EXEmptyNetworkView::checkNetAction() {
    openApplicationSettings();
}

void EXEmptyNetworkView::setPlainHint(const std::string& hint) {
    platform::NSTextAttributes plain;
    plain.foregroundColor = themeColor("label.colorMedium");
    plain.font = ThemeFont::BodyRegular();
    // The constraints stay as build made them, so the refresh button moves with the height of the
    // new text. Touches go off so that the tap set up in build cannot fire on it.
    chechNetLableTop->setAttributedText(platform::NSMutableAttributedString::create(hint, plain));
    chechNetLableTop->setUserInteractionEnabled(false);
}

void EXEmptyNetworkView::build() {
    const auto& texts = EXUIDatasource::shared();

    auto background = platform::UIView::create();
    background->setBackgroundColor(themeColor("view.bg"));
    addSubview(background);
    constraints::makeConstraints(background, [](ConstraintMaker& make) { make.edges().equalToSuperview(); });

    noDataImageView->setBackgroundColor(platform::UIColor::clearColor());
    noDataImageView->setImage(texts.netFailImage);
    addSubview(noDataImageView);
    constraints::makeConstraints(noDataImageView, [](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(150);
        make.centerX().equalToSuperview();
    });

    // The hint: the part naming the settings is tappable; without that part, all of it is.
    const std::string hint = texts.check_network_settings;
    platform::NSTextAttributes plain;
    plain.foregroundColor = themeColor("label.colorMedium");
    plain.font = ThemeFont::BodyRegular();
    auto text = platform::NSMutableAttributedString::create(hint, plain);
    const auto found = nsRanges(hint, texts.check_network);
    // The first match wins if the phrase occurs more than once. With a 20-character hint and the
    // phrase in its last 8, the range is {12, 8}; with no match it is {0, 20}.
    const platform::NSRange highlight = found.empty() ? platform::NSRange{0, text->length()} : found.front();
    platform::NSTextAttributes accent;
    // Only the colour is set, so the highlighted part keeps the font given by plain.
    accent.foregroundColor = themeColor("label.colorHighlight");
    text->addAttributes(accent, highlight);
    // The label belongs to the page and keeps the handler, so a strong pointer here would keep the
    // page alive for good.
    std::weak_ptr<platform::UIView> weak = weak_from_this();
    highLightTap(*text, highlight,
                 [weak](const std::shared_ptr<platform::UIView>&, const platform::NSAttributedString&,
                        platform::NSRange, platform::CGRect) {
                     if (auto self = std::static_pointer_cast<EXEmptyNetworkView>(weak.lock())) self->checkNetAction();
                 });
    chechNetLableTop->setTextAlignment(platform::NSTextAlignment::center);
    chechNetLableTop->setAttributedText(text);
    chechNetLableTop->setNumberOfLines(0);
    // Lines wrap 5 points short of the 30 that the side insets take: on a screen 375 wide, at 340
    // inside a label of 345.
    chechNetLableTop->setPreferredMaxLayoutWidth(Device_W() - 35);
    chechNetLableTop->setUserInteractionEnabled(true);
    addSubview(chechNetLableTop);
    constraints::makeConstraints(chechNetLableTop, [this](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(noDataImageView).bottom()).offset(20);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
    });

    refreshBtn->setTitle(texts.check_refresh_more, platform::UIControlStateNormal);
    refreshBtn->titleLabel()->setFont(ThemeFont::BodyRegular());
    refreshBtn->titleLabel()->setAdjustsFontSizeToFitWidth(true);
    // The namespace is spelled out because the inherited member setBackgroundColor would otherwise
    // hide the free function, which takes a button and a state.
    Keelbase::setBackgroundColor(*refreshBtn, themeColor("view.bgGap"), platform::UIControlStateNormal);
    refreshBtn->setTitleColor(themeColor("label.colorHighlight"), platform::UIControlStateNormal);
    refreshBtn->layer()->setBorderColor(themeColor("main1"));
    refreshBtn->layer()->setBorderWidth(1);
    setCorneradius(*refreshBtn, 4);
    addSubview(refreshBtn);
    constraints::makeConstraints(refreshBtn, [this](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(chechNetLableTop).bottom()).offset(20);
        make.width().equalTo(108);
        make.height().equalTo(38);
        make.centerX().equalToSuperview();
    });
}

}  // namespace Keelbase
