/*
 * Draws the share card and lays it out twice from one set of views. create constructs the view,
 * build fills it with placeholder content, and setupCompactLayout adds the views and gives them
 * their on-screen constraints. applyCaptureLayout later replaces the constraints that differ
 * between the two sizes, so it needs the compact layout to be in place first. Both layouts go
 * through layoutElements, which takes the differing sizes as a Metrics value and keeps the shared
 * rules in one place. The views are public members, so the texts and colours can be set from
 * outside between those steps.
 */
#include "tradehall/base/kit/share/EXShareView.hpp"

#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/misc/QRCodeCreate.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "swap/models/EXContractOrderEnums.hpp"
#include "swap/models/EXSTools.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"

namespace Tradehall {

using constraints::ConstraintMaker;
using constraints::of;
using platform::CGFloat;

// Both layouts fill this by position, sixteen values in the order of the fields. A field added or
// moved here must be added or moved in both lists, or the later numbers silently land on the wrong
// sizes.
struct EXShareView::Metrics {
    std::string header;
    CGFloat headerHeight;
    CGFloat captionGap;
    CGFloat captionHeight;
    // Distance from the card's right edge to the end of the return caption. On a card 280 wide the
    // compact value is 140, so the caption ends at the middle and the badge starts 6 points after
    // it, at 146.
    CGFloat captionRightInset;
    CGFloat badgeHeight;
    CGFloat valueGap;
    CGFloat columnsGap;
    // Height of the footer below the dividing rule. The icon hangs from the rule while the QR code
    // stands on the card's bottom edge, so this has to leave room for both.
    CGFloat ruleBottom;
    CGFloat qrSide;
    CGFloat qrBottom;
    CGFloat iconSide;
    CGFloat iconGap;
    // Where the application's name must stop, measured from the right edge. In the compact layout
    // 75 is the 15 point margin plus the 60 point QR code, so the name ends exactly where the code
    // begins.
    CGFloat nameRight;
    CGFloat nameHeight;
    CGFloat tipHeight;
};

namespace {

// The QR code is drawn at 50 points and stretched by the layout to 60 or 90,
// so its pixels are made twice as dense as the screen's to stay sharp there.
constexpr CGFloat kQRPoints = 50;
// On a screen with scale 3 this gives 6 pixels a point, so 50 points make 300 pixels. The largest
// square, 90 points, needs 270 there, so the code is shrunk rather than blown up.
constexpr CGFloat kQRDensity = 2;

std::shared_ptr<platform::UILabel> cardLabel(const std::shared_ptr<platform::UIFont>& font,
                                             const std::shared_ptr<platform::UIColor>& colour,
                                             platform::NSTextAlignment alignment, std::string text = {}) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    label->setTextColor(colour);
    label->setTextAlignment(alignment);
    label->setText(std::move(text));
    return label;
}

std::shared_ptr<platform::UIView> rule() {
    auto view = platform::UIView::create();
    view->setBackgroundColor(Keelbase::ThemeView::seperator());
    return view;
}

}  // namespace

// The work is split because setupCompactLayout calls shared_from_this, which needs a shared_ptr
// that already owns the view and so cannot run in the constructor. build must come first, since
// the layout adds and constrains the views it makes.
std::shared_ptr<EXShareView> EXShareView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXShareView>(frame);
    view->build();
    view->setupCompactLayout();
    return view;
}

// Half the width is kept now because the compact layout needs a plain number for the caption's
// inset, and later changes of the frame do not alter it.
EXShareView::EXShareView(const platform::CGRect& frame)
    : platform::UIView(frame), halfWidthAtCreation_(frame.size.width / 2) {}

std::shared_ptr<platform::UIImage> EXShareView::inviteQRImage() {
    const auto link = UserInfoEntity::sharedInstance()->inviteUrl;
    if (link.empty()) return nullptr;
    // "H" is the highest of the four error correction levels of the QR standard, which keeps the
    // code readable when part of it is damaged or covered.
    return Keelbase::QRCodeCreate().colouredScancode(link, kQRPoints, "H", Keelbase::ThemeLabel::colorLite(),
                                                     Keelbase::ThemeView::bg(),
                                                     platform::UIScreen::mainScreen().scale() * kQRDensity);
}

// The link is read once, while the card is being built, and nothing in this class refreshes the
// picture afterwards. The background colour is what shows when there is no image.
std::shared_ptr<platform::UIImageView> EXShareView::makeInviteQRView() {
    auto view = platform::UIImageView::create();
    view->setBackgroundColor(Keelbase::ThemeView::bg());
    view->setContentMode(platform::UIViewContentMode::scaleToFill);
    view->setImage(inviteQRImage());
    return view;
}

std::shared_ptr<platform::UIView> EXShareView::makeDownloadTipView() {
    auto pill = platform::UIView::create();
    // The mask colour at half strength leaves white text under 4.5:1 on a
    // light card; a denser tint of the same colour keeps it readable.
    pill->setBackgroundColor(Keelbase::ThemeView::mask()->colorWithAlphaComponent(0.7));
    pill->layer()->setCornerRadius(10);
    pill->setClipsToBounds(true);
    auto text = cardLabel(Keelbase::ThemeFont::MinimumRegular(), Keelbase::ThemeLabel::white(),
                          platform::NSTextAlignment::center, Swap::ex_localized("contract_share_downloadtips"));
    auto arrow = platform::UIImageView::create();
    arrow->setImage(Swap::exs_themeImageNamed("contract_share_arrow", false));
    arrow->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    pill->addSubview(text);
    pill->addSubview(arrow);
    // The arrow is fixed to the right end and the text takes what is left of it, so the text is
    // centred in that remainder and not in the whole pill. At 100 points wide the arrow runs from
    // 84 to 96 and the text from 0 to 84.
    of(arrow).makeConstraints([&](ConstraintMaker& make) {
        make.width().equalTo(12);
        make.top().equalTo(pill).offset(4);
        make.right().bottom().equalTo(pill).offset(-4);
    });
    of(text).makeConstraints([&](ConstraintMaker& make) {
        make.left().top().bottom().equalTo(pill);
        make.right().equalTo(of(arrow).left());
    });
    return pill;
}

void EXShareView::build() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    setClipsToBounds(false);
    const auto lite = Keelbase::ThemeLabel::colorLite();
    const auto medium = Keelbase::ThemeLabel::colorMedium();
    const auto center = platform::NSTextAlignment::center;
    const auto caption = [&](const char* key) {
        return cardLabel(Keelbase::ThemeFont::SecondaryRegular(), medium, center, Swap::ex_localized(key));
    };
    const auto value = [&](const char* text) {
        return cardLabel(Keelbase::ThemeFont::SecondaryBold(), lite, center, text);
    };

    bgView = platform::UIImageView::create();
    // This is the compact header, already in place for the first layout, which is why
    // layoutElements changes the picture only when it remakes.
    bgView->setImage(Swap::exs_themeImageNamed("contract_share_small", false));
    bgView->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    bgView->setClipsToBounds(true);
    defineLabel = cardLabel(Keelbase::ThemeFont::H3Bold(), lite, center);
    profitRate = cardLabel(Keelbase::ThemeFont::BodyRegular(), lite, platform::NSTextAlignment::right,
                           Swap::ex_localized("contract_deposit_rate"));
    directBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    directBtn->titleLabel()->setFont(Keelbase::ThemeFont::MinimumRegular());
    directBtn->setTitle(Swap::ex_localized("newContract_openLong"), platform::UIControlStateNormal);
    directBtn->setTitleColor(Keelbase::ThemeLabel::white(), platform::UIControlStateNormal);
    directBtn->setBackgroundColor(Keelbase::ThemekLine::up());
    directBtn->layer()->setCornerRadius(1.5);
    directBtn->setClipsToBounds(true);
    // The button serves as a coloured badge, so it takes no touches.
    directBtn->setUserInteractionEnabled(false);
    // The up colour here goes with the long badge above. Whoever fills in a different side or a
    // negative return has to set both colours as well as the texts.
    rateLabel = cardLabel(Keelbase::ThemeFont::H1Bold(), Keelbase::ThemekLine::up(), center, "--%");
    nameLabel = caption("contract_perpetual_contract");
    swapName = value("BTCUSDT");
    midLine1 = rule();
    fairLabel = caption("contract_last_price");
    fairPrice = value("5249.00");
    midLine2 = rule();
    openLabel = caption("contract_text_openAveragePrice");
    openPrice = value("5230.00");
    line = rule();
    qrView = makeInviteQRView();
    iconView = platform::UIImageView::create();
    iconView->setImage(Swap::exs_themeImageNamed("AppIcon", false));
    iconView->layer()->setCornerRadius(2);
    iconView->setClipsToBounds(true);
    titleLabel = cardLabel(platform::UIFont::systemFontOfSize(14, platform::UIFontWeight::medium), lite,
                           platform::NSTextAlignment::left, Swap::EXSwapPrivateConfig::shared().appName);
    qrTipsLabel = cardLabel(Keelbase::ThemeFont::MinimumRegular(), medium, platform::NSTextAlignment::left,
                            Swap::ex_localized("common_share_detail"));
    qrTipsView = makeDownloadTipView();
}

// Must run once, after build. It adds the views, sets the constraints both layouts share, then
// adds the compact sizes.
void EXShareView::setupCompactLayout() {
    // All views join the card before the first constraint is made, because a constraint between
    // two views needs them to have a common ancestor. Later entries are drawn over earlier ones.
    for (const auto& element : std::vector<std::shared_ptr<platform::UIView>>{
             iconView, bgView, defineLabel, profitRate, directBtn, rateLabel, nameLabel, swapName, midLine1, fairLabel,
             fairPrice, midLine2, openLabel, openPrice, line, qrView, titleLabel, qrTipsLabel, qrTipsView})
        addSubview(element);

    auto card = shared_from_this();
    // Laid once: the capture layout keeps the prompt, the values and the dividers.
    of(defineLabel).makeConstraints([&](ConstraintMaker& make) {
        make.left().right().equalTo(card);
        make.top().equalTo(of(bgView).bottom()).offset(24);
        make.height().equalTo(20);
    });
    // No width is given here. The three values form a chain with 5 points at each edge and between
    // them, and equal widths, so the width follows from the card: (280 - 20) / 3 is about 86.7
    // points, and (375 - 20) / 3 about 118.3 in the capture.
    of(swapName).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(card).offset(5);
        make.top().equalTo(of(nameLabel).bottom()).offset(5);
        make.height().equalTo(14);
    });
    of(fairPrice).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(of(swapName).right()).offset(5);
        make.width().top().height().equalTo(swapName);
    });
    // The right edge closes the chain. Without it the equal widths would have nothing to settle
    // them.
    of(openPrice).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(of(fairPrice).right()).offset(5);
        make.right().equalTo(card).offset(-5);
        make.width().top().height().equalTo(swapName);
    });
    for (const auto& [divider, caption] : {std::pair{midLine1, nameLabel}, std::pair{midLine2, fairLabel}}) {
        // The caption is captured by an explicit initializer because lambdas could not capture a
        // structured binding directly before C++20.
        of(divider).makeConstraints([&, &caption = caption](ConstraintMaker& make) {
            make.centerX().equalTo(of(caption).right());
            // Centred on the caption's lower edge, the 25 point divider reaches 12.5 points up
            // beside the caption and 12.5 down beside the value, so one line separates both rows.
            make.centerY().equalTo(of(caption).bottom());
            make.width().equalTo(0.5);
            make.height().equalTo(25);
        });
    }
    layoutElements(
        {"contract_share_small", 240, 20, 14, halfWidthAtCreation_, 14, 2, 21, 80, 60, 10, 30, 10, 75, 15, 20}, false);
}

// The views laid only once need no change here: their constraints refer to views that are remade,
// so they move along. The prompt, for instance, stays 24 points below the header whether that is
// 240 or 345 high.
void EXShareView::applyCaptureLayout() {
    layoutElements({"contract_share_big", 345, 26, 15, platform::UIScreen::mainScreen().bounds().width() / 2, 15, 4, 35,
                    120, 90, 15, 40, 23, 65, 20, 23},
                   true);
}

// Runs for both layouts. With remake false it adds constraints to views that have none from here
// yet; with remake true it replaces them, since keeping the old ones would demand two different
// heights of the same view.
void EXShareView::layoutElements(const Metrics& m, bool remake) {
    auto card = shared_from_this();
    const auto lay = [remake](const std::shared_ptr<platform::UIView>& view, const constraints::ConstraintBlock& b) {
        if (remake)
            constraints::remakeConstraints(view, b);
        else
            constraints::makeConstraints(view, b);
    };
    if (remake) bgView->setImage(Swap::exs_themeImageNamed(m.header, false));
    lay(bgView, [&](ConstraintMaker& make) {
        make.left().right().top().equalTo(card);
        make.height().equalTo(m.headerHeight);
    });
    lay(profitRate, [&](ConstraintMaker& make) {
        make.left().equalTo(card).offset(20);
        make.right().equalTo(card).offset(-m.captionRightInset);
        make.top().equalTo(of(defineLabel).bottom()).offset(m.captionGap);
        make.height().equalTo(m.captionHeight);
    });
    // The badge hangs on the caption's right end, so the pair moves together when
    // captionRightInset changes.
    lay(directBtn, [&](ConstraintMaker& make) {
        make.left().equalTo(of(profitRate).right()).offset(6);
        make.centerY().equalTo(profitRate);
        make.width().equalTo(30);
        make.height().equalTo(m.badgeHeight);
    });
    lay(rateLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(card).offset(20);
        make.right().equalTo(card).offset(-20);
        make.top().equalTo(of(profitRate).bottom()).offset(m.valueGap);
        make.height().equalTo(30);
    });
    // The captions repeat the chain of the values in setupCompactLayout, with the same margins and
    // gaps, so each caption sits over its value. A change to one chain must be made in the other.
    lay(nameLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(card).offset(5);
        make.top().equalTo(of(rateLabel).bottom()).offset(m.columnsGap);
        make.height().equalTo(14);
    });
    lay(fairLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(of(nameLabel).right()).offset(5);
        make.width().top().height().equalTo(nameLabel);
    });
    lay(openLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(of(fairLabel).right()).offset(5);
        make.right().equalTo(card).offset(-5);
        make.width().top().height().equalTo(nameLabel);
    });
    // The footer is measured from the card's bottom, while everything above it is stacked from the
    // top. In a 280 x 500 card the values end at 404 and the rule at 420, so a taller upper part
    // would soon run into it.
    lay(line, [&](ConstraintMaker& make) {
        make.left().right().equalTo(card);
        make.bottom().equalTo(card).offset(-m.ruleBottom);
        make.height().equalTo(0.5);
    });
    lay(qrView, [&](ConstraintMaker& make) {
        make.right().equalTo(card).offset(-15);
        make.bottom().equalTo(card).offset(-m.qrBottom);
        make.width().height().equalTo(m.qrSide);
    });
    // Placed under the rule instead of on the bottom edge. In a card 500 high the icon runs from
    // 430 to 460 and the tip from 470 to 490, level with the QR code's 430 to 490.
    lay(iconView, [&](ConstraintMaker& make) {
        make.left().equalTo(card).offset(20);
        make.top().equalTo(of(line).bottom()).offset(m.iconGap);
        make.width().height().equalTo(m.iconSide);
    });
    lay(titleLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(of(iconView).right()).offset(10);
        make.right().equalTo(card).offset(-m.nameRight);
        make.top().equalTo(iconView);
        make.height().equalTo(m.nameHeight);
    });
    // Uses the name's height and edges, so the two lines together are as high as the icon: 15 + 15
    // = 30, or 20 + 20 = 40 in the capture.
    lay(qrTipsLabel, [&](ConstraintMaker& make) {
        make.left().right().equalTo(titleLabel);
        make.top().equalTo(of(titleLabel).bottom());
        make.height().equalTo(m.nameHeight);
    });
    lay(qrTipsView, [&](ConstraintMaker& make) {
        make.left().equalTo(card).offset(20);
        make.top().equalTo(of(iconView).bottom()).offset(10);
        make.width().equalTo(100);
        make.height().equalTo(m.tipHeight);
    });
}

}  // namespace Tradehall
