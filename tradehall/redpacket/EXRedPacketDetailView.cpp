/*
 * Builds a poster, lays it over the root view and sends a picture of it to the share sheet.
 * showAndShare attaches the view, sets the background and calls share in the same turn; share
 * draws backImgV, and its completion leads to finish, which runs shareSuccessBlock and removes the
 * view. showAndShare reads only the background from entity, while the card gets its texts and code
 * from its own configure. So entity, the block and the card must all be set before showAndShare is
 * called.
 */
#include "tradehall/redpacket/EXRedPacketDetailView.hpp"

#include "keelbase/foundation/ShareHandler.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIImageViewEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "keelbase/ui/misc/QRCodeCreate.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;
using Keelbase::UIImageTheme;

// Decides whether a configured text is worth a remote load. Empty text, a relative path, another
// scheme such as "file" or an address without a host is refused, and the caller then keeps the
// picture it has.
bool posterAddress(const std::string& text) {
    const auto url = platform::URL::parse(text);
    return url && (url->scheme() == "https" || url->scheme() == "http") && url->hasHost();
}

std::shared_ptr<platform::UILabel> posterLabel(platform::UIFontPtr font) {
    auto label = platform::UILabel::create();
    label->setFont(std::move(font));
    label->setTextAlignment(platform::NSTextAlignment::center);
    return label;
}

}  // namespace

void EXRedPacketView::onCreate() {
    // Within the card only the coin and the QR code scale with k; text heights and gaps stay
    // fixed.
    const double k = EXAppUIDefines::layoutScaleFactor();
    redPacketBackView = platform::UIImageView::create();
    redPacketBackView->setImage(UIImageTheme::themeImageNamed("bigredenvelope"));
    coinImgV = platform::UIImageView::create();
    coinImgV->setImage(UIImageTheme::themeImageNamed("redpacket_coin"));
    coinLabel = posterLabel(Keelbase::ThemeFont::HeadBold());
    coinLabel->setTextColor(Keelbase::extColorWithHex("1F3F59"));
    nameLabel = posterLabel(Keelbase::ThemeFont::HeadBold());
    nameLabel->setTextColor(Keelbase::ThemeRedPacket::text());
    qrCode = platform::UIImageView::create();
    qrCode->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    promptLabel = posterLabel(Keelbase::ThemeFont::SecondaryRegular());
    promptLabel->setTextColor(Keelbase::ThemeRedPacket::text());
    promptLabel->setText(LanguageTools::getString("redpacket_send_longPress"));
    // The parts go inside the card's image view before any constraints are made, since those
    // relate the parts to the card and to each other.
    addSubview(redPacketBackView);
    for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{coinImgV, coinLabel, nameLabel, qrCode, promptLabel})
        redPacketBackView->addSubview(v);
    auto card = redPacketBackView;
    constraints::makeConstraints(card, [&](ConstraintMaker& m) { m.edges().equalTo(shared_from_this()); });
    constraints::makeConstraints(coinImgV, [&](ConstraintMaker& m) {
        m.width().height().equalTo(50 * k);
        m.top().equalTo(constraints::of(card).top()).offset(20);
        m.centerX().equalTo(constraints::of(card).centerX());
    });
    // No width is set, so the label takes the width of its text; that is why configure picks a
    // smaller font for long symbols.
    constraints::makeConstraints(coinLabel, [&](ConstraintMaker& m) {
        m.height().equalTo(22);
        m.centerX().equalTo(constraints::of(card).centerX());
        m.centerY().equalTo(constraints::of(coinImgV).centerY());
    });
    constraints::makeConstraints(nameLabel, [&](ConstraintMaker& m) {
        m.top().equalTo(constraints::of(coinImgV).bottom()).offset(8);
        m.left().equalTo(constraints::of(card).left()).offset(15);
        m.right().equalTo(constraints::of(card).right()).offset(-15);
        m.height().equalTo(22);
    });
    constraints::makeConstraints(promptLabel, [&](ConstraintMaker& m) {
        m.bottom().equalTo(constraints::of(card).bottom()).offset(-20);
        m.left().right().equalTo(nameLabel);
        m.height().equalTo(14);
    });
    // Placed upwards from the prompt, while the name is placed downwards from the coin. With k = 1
    // and the card 281 high, the name ends at 100 and the code covers 147 to 237, which leaves 47
    // between them. A smaller k narrows that gap, because the texts do not shrink.
    constraints::makeConstraints(qrCode, [&](ConstraintMaker& m) {
        m.width().height().equalTo(90 * k);
        m.centerX().equalTo(constraints::of(card).centerX());
        m.bottom().equalTo(constraints::of(promptLabel).top()).offset(-10);
    });
}

// Can be called again for another packet, but an empty shareUrl leaves the previous code in place
// while the texts change.
void EXRedPacketView::configure(const EXCreateRedPacketEntity& entity) {
    // The link goes into the code exactly as the exchange gave it.
    if (!entity.shareUrl.empty()) qrCode->setImage(Keelbase::QRCodeCreate().creteScancode(entity.shareUrl, 128, "H"));
    nameLabel->setText(Keelbase::formatWithArguments(LanguageTools::getString("redpacket_send_from"), {entity.nickName}));
    // The label shows the name from redPacketCoinName, while the font below depends on the raw
    // symbol, counted in graphemes and not bytes: four keep HeadBold, five or more take
    // SecondaryBold.
    coinLabel->setText(redPacketCoinName(entity.coinSymbol));
    // Long symbols take the smaller font so the name stays on the coin.
    coinLabel->setFont(platform::TextUnits::graphemeCount(entity.coinSymbol) >= 5 ? Keelbase::ThemeFont::SecondaryBold()
                                                                                  : Keelbase::ThemeFont::HeadBold());
}

void EXRedPacketDetailView::onCreate() {
    const double k = EXAppUIDefines::layoutScaleFactor();
    setBackgroundColor(platform::UIColor::colorWithWhite(0, 0.4));
    backImgV = platform::UIImageView::create();
    backImgV->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    // An aspect-fill picture may reach beyond its frame, and clipping cuts it at the poster's
    // edge.
    backImgV->setClipsToBounds(true);
    logoImgV = platform::UIImageView::create();
    logoImgV->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    redPackView = EXView::create<EXRedPacketView>();
    addSubview(backImgV);
    // The logo and the card are children of backImgV because snapshot draws that view alone: what
    // is added to this view directly, like its dimmed background, is not in the shared picture.
    backImgV->addSubview(logoImgV);
    backImgV->addSubview(redPackView);
    constraints::makeConstraints(backImgV, [&](ConstraintMaker& m) {
        m.center().equalTo(shared_from_this());
        m.width().equalTo(300 * k);
        m.height().equalTo(429 * k);
    });
    constraints::makeConstraints(logoImgV, [&](ConstraintMaker& m) {
        m.left().top().equalTo(backImgV).offset(15);
        m.width().equalTo(90);
        m.height().equalTo(18);
    });
    // With k = 1 the card covers 128 to 409 of the poster's 429, well below the logo, which ends
    // at 33.
    constraints::makeConstraints(redPackView, [&](ConstraintMaker& m) {
        m.centerX().equalTo(backImgV);
        m.bottom().equalTo(constraints::of(backImgV).bottom()).offset(-20 * k);
        m.width().equalTo(236 * k);
        m.height().equalTo(281 * k);
    });
    const auto& logo = EXAppConfigManager::shared()->cfgModel().app_logo_list_new.logo_black;
    // There is no placeholder, so the poster has no logo until the load succeeds, or at all when
    // the address is refused.
    if (posterAddress(logo)) Keelbase::loadRemoteImage(*logoImgV, logo, nullptr);
    setUserInteractionEnabled(true);
    // The view owns the recognizer, so the closure must not own the view.
    std::weak_ptr<platform::UIView> weak = shared_from_this();
    addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
        if (auto s = std::static_pointer_cast<EXRedPacketDetailView>(weak.lock())) s->dismiss();
    }));
}

void EXRedPacketDetailView::dismiss() {
    removeFromSuperview();
}

std::shared_ptr<platform::UIImage> EXRedPacketDetailView::snapshot() {
    // showAndShare adds its constraints in the same turn as the drawing, so without this forced
    // pass the frames would not be worked out yet.
    layoutIfNeeded();
    return Keelbase::screenShot(*backImgV);
}

void EXRedPacketDetailView::showAndShare(const std::shared_ptr<platform::UIViewController>& presenter) {
    auto window = EXAppUIDefines::mainWindow();
    auto root = window ? window->rootViewController() : nullptr;
    // Without a window or root controller the view is not attached, yet sharing is still tried and
    // the flow still reaches share. The view is added before its constraints are made, as they tie
    // it to the root view.
    if (root) {
        root->view()->addSubview(shared_from_this());
        root->view()->bringSubviewToFront(shared_from_this());
        constraints::makeConstraints(shared_from_this(), [&](ConstraintMaker& m) { m.edges().equalTo(root->view()); });
    }
    // Set before the remote load begins, so a picture drawn at once already has a background in
    // the user's language.
    const auto placeholder =
        UIImageTheme::themeImageNamed(LanguageTools::isHan() ? "background" : "background_english");
    backImgV->setImage(placeholder);
    // A background still loading is not waited for: the poster is shared as
    // it stands, so the flow never hangs on a slow picture.
    if (posterAddress(entity.background)) Keelbase::loadRemoteImage(*backImgV, entity.background, placeholder);
    share(presenter);
}

void EXRedPacketDetailView::share(const std::shared_ptr<platform::UIViewController>& presenter) {
    auto image = snapshot();
    // Here finish, and with it shareSuccessBlock, runs before showAndShare returns, so callers
    // cannot count on the block coming later.
    if (!image || !presenter) {
        // Without a picture there is nothing to share, but the flow goes on.
        finish();
        return;
    }
    // While the sheet is open the view is kept by its superview or another owner, not by this
    // closure; if it is gone by then, the completion does nothing.
    std::weak_ptr<platform::UIView> weak = shared_from_this();
    Keelbase::ShareHandler::share(presenter, "", "", image, [weak] {
        if (auto s = std::static_pointer_cast<EXRedPacketDetailView>(weak.lock())) s->finish();
    });
}

void EXRedPacketDetailView::finish() {
    if (finished_) return;
    // Set before the block runs, so a block that leads back here returns at once instead of
    // running twice.
    finished_ = true;
    // The block may drop the last outside reference, and removal drops the superview's; this one
    // keeps the object alive to the end of the method.
    auto keep = shared_from_this();
    if (shareSuccessBlock) shareSuccessBlock();
    removeFromSuperview();
}

}  // namespace Tradehall
