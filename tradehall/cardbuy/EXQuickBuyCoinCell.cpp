/*
 * Builds the pieces of the quick-buy form: the coin badge, the amount row, the arrow between rows
 * and the price line. The form sets a row's model and calls updateWithModel, which fills the field
 * and passes the same entry on to the badge. Nothing here reads typed text or chooses a coin: the
 * form watches the field, and a tap on the badge leaves through the row's actionblock. Subviews
 * are made in the creation hooks, so updates may only run after those.
 */
#include "tradehall/cardbuy/EXQuickBuyCoinCell.hpp"

#include <algorithm>

#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/UIImageViewEx.hpp"
#include "keelbase/ui/extensions/UITextFieldEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/foundation/URL.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"

namespace Tradehall {

using constraints::ConstraintMaker;

// --- Coin badge ---

void EXQuickCoinView::onCreate() {
    coinBgImg = platform::UIImageView::create();
    coinBgImg->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    // Half of the 24-point side set below, which makes the square a disc. Clipping is what cuts a
    // loaded picture to that shape.
    coinBgImg->layer()->setCornerRadius(12);
    coinBgImg->setClipsToBounds(true);
    coinSymbolLabel = platform::UILabel::create();
    coinSymbolLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    coinSymbolLabel->setTextColor(platform::UIColor::whiteColor());
    coinSymbolLabel->setTextAlignment(platform::NSTextAlignment::center);
    nameLabel = platform::UILabel::create();
    nameLabel->setFont(Keelbase::ThemeFont::HeadRegular());
    nameLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    arrowImg = platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("icon_quickbuycoin_more"));
    arrowImg->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    addSubview(coinBgImg);
    coinBgImg->addSubview(coinSymbolLabel);
    addSubview(nameLabel);
    addSubview(arrowImg);
    // Constraints start here because equalToSuperview needs a view that is already in the tree.
    // The symbol's superview is the disc, not the badge.
    constraints::makeConstraints(coinSymbolLabel, [](ConstraintMaker& make) { make.center().equalToSuperview(); });
    constraints::makeConstraints(coinBgImg, [](ConstraintMaker& make) {
        make.left().equalToSuperview();
        make.centerY().equalToSuperview();
        make.size().equalTo(platform::CGSize{24, 24});
    });
    constraints::makeConstraints(nameLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(coinBgImg).right()).offset(15);
        make.centerY().equalToSuperview();
    });
    constraints::makeConstraints(arrowImg, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(nameLabel).right()).offset(8);
        make.centerY().equalToSuperview();
        // Only an upper limit: the chain already runs from the left edge, and an equality would
        // force it to fill a badge wider than its content.
        make.right().lessThanOrEqualTo(shared_from_this()).offset(0);
        make.size().equalTo(platform::CGSize{10, 10});
    });
}

void EXQuickCoinView::layoutTrailing() {
    // The remake drops the left-based constraints from onCreate. If they stayed, the chain would
    // be tied to both edges. In a badge 100 wide the arrow now spans 82 to 92 and the name ends at
    // 74, with the disc 15 to the left of the name.
    constraints::remakeConstraints(arrowImg, [](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-8);
        make.centerY().equalToSuperview();
        make.size().equalTo(platform::CGSize{10, 10});
    });
    constraints::remakeConstraints(nameLabel, [&](ConstraintMaker& make) {
        make.right().equalTo(constraints::of(arrowImg).left()).offset(-8);
        make.centerY().equalToSuperview();
    });
    constraints::remakeConstraints(coinBgImg, [&](ConstraintMaker& make) {
        make.right().equalTo(constraints::of(nameLabel).left()).offset(-15);
        make.centerY().equalToSuperview();
        make.size().equalTo(platform::CGSize{24, 24});
    });
}

void EXQuickCoinView::applyCoin() {
    // Two separate absences: the optional may be empty, or it may hold a null pointer. Either way
    // the badge keeps what it showed before.
    if (!coin || !*coin) return;
    const auto& entry = **coin;
    if (entry.isFiat) {
        if (!entry.iconColor.empty()) coinBgImg->setBackgroundColor(Keelbase::extColorWithHex(entry.iconColor, 1));
        nameLabel->setText(entry.name);
    } else {
        // A URL that does not parse starts no load and leaves the picture as it is.
        if (platform::URL::parse(entry.iconUrl)) Keelbase::loadRemoteImage(*coinBgImg, entry.iconUrl, nullptr);
        nameLabel->setText(entry.alias);
    }
    coinSymbolLabel->setText(entry.iconContent);
}

// --- Amount row ---

void EXQuickBuyCoinCell::setSubViews() {
    mainview = platform::UIView::create();
    mainview->setBackgroundColor(Keelbase::ThemeNav::bg());
    titleLabel = platform::UILabel::create();
    titleLabel->setFont(Keelbase::ThemeFont::BodyMedium());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    input = platform::UITextField::create();
    input->setKeyboardType(platform::UIKeyboardType::decimalPad);
    input->setTextColor(Keelbase::ThemeLabel::colorLite());
    input->setFont(Keelbase::ThemeFont::HeadMedium());
    iconView = EXView::create<EXQuickCoinView>();
    // Has to follow create, since it remakes constraints on subviews built in onCreate.
    iconView->layoutTrailing();
    btn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    // The row owns the button and the button keeps the handler, so a strong capture would be a
    // cycle that never frees the row.
    std::weak_ptr<EXQuickBuyCoinCell> weak = std::static_pointer_cast<EXQuickBuyCoinCell>(shared_from_this());
    btn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->selectCoin();
        },
        platform::UIControlEventTouchUpInside);
    addSubview(mainview);
    mainview->addSubview(titleLabel);
    mainview->addSubview(input);
    mainview->addSubview(iconView);
    // Added last so that it lies over the badge and takes its touches.
    mainview->addSubview(btn);
    constraints::makeConstraints(mainview, [](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        // With the height of 81 this uses 91 of the 95 points the form gives a row, leaving 4
        // below.
        make.top().equalToSuperview().offset(10);
        make.height().equalTo(81);
    });
    constraints::makeConstraints(titleLabel, [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.top().equalToSuperview().offset(16);
        make.height().equalTo(20);
    });
    constraints::makeConstraints(iconView, [](ConstraintMaker& make) {
        make.right().equalToSuperview();
        make.centerY().equalToSuperview();
        // A starting value. updateWithModel changes this same constraint, so it must exist before
        // the first coin is shown.
        make.width().equalTo(kBadgeMinWidth);
        make.height().equalTo(40);
    });
    constraints::makeConstraints(input, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(titleLabel).left());
        make.top().equalTo(constraints::of(titleLabel).bottom()).offset(10);
        make.height().equalTo(22);
        // The field ends where the badge begins, so a wider badge makes the field narrower.
        make.right().equalTo(constraints::of(iconView).left());
    });
    constraints::makeConstraints(btn, [&](ConstraintMaker& make) { make.edges().equalTo(iconView); });
}

void EXQuickBuyCoinCell::layoutSubviews() {
    EXCustomBaseView::layoutSubviews();
    // The guard covers a layout pass that comes before setSubViews has made mainview.
    if (mainview) mainview->layer()->setCornerRadius(6);
}

void EXQuickBuyCoinCell::updateWithModel() {
    // Needs a model that is not null. The default one is an empty entry, so a new row can be
    // updated before the form assigns its own.
    input->setText(model->amount);
    const auto placeholderColor = Keelbase::ThemeLabel::colorDark();
    if (model->isFiat) {
        Keelbase::setPlaceHolderAtt(*input,
                                    LanguageTools::getString("common_text_limitMin") + " " + model->limitRangeText(),
                                    placeholderColor, 16);
    } else {
        Keelbase::setPlaceHolderAtt(*input, model->coinPlaceHolder, placeholderColor, 16);
        // The badge's fixed parts take 65: margin 8, arrow 10, gap 8, gap 15 and disc 24. Adding
        // 73 leaves 8 spare on the left. A measured text of 40 gives 113, while one of 20 gives 93
        // and is raised to the minimum of 100.
        const auto width = std::max<platform::CGFloat>(
            Keelbase::getTextWidth(model->alias, Keelbase::Device_W(), 14, 0) + 73, kBadgeMinWidth);
        constraints::updateConstraints(iconView, [width](ConstraintMaker& make) { make.width().equalTo(width); });
        iconView->layoutIfNeeded();
    }
    // Must come before applyCoin, which reads the badge's own `coin` and not the row's model.
    iconView->coin = model;
    iconView->applyCoin();
}

void EXQuickBuyCoinCell::selectCoin() {
    // Without an assigned block a tap does nothing.
    if (actionblock) actionblock();
}

// --- Arrow and price line ---

void EXQuickBuyCoinMiddleCell::setSubViews() {
    img = platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("icon_quickbuycoin_fit"));
    img->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    addSubview(img);
    constraints::makeConstraints(img, [](ConstraintMaker& make) {
        make.right().equalToSuperview();
        // The height comes from the form: in its 46-point row the arrow gets 36.
        make.top().equalToSuperview().offset(5);
        make.bottom().equalToSuperview().offset(-5);
        make.width().equalTo(10);
    });
}

void EXPriceindicationView::onCreate() {
    contentLabel = platform::UILabel::create();
    contentLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    contentLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    addSubview(contentLabel);
    // No right edge is set, so the label's width follows its text.
    constraints::makeConstraints(contentLabel, [](ConstraintMaker& make) {
        make.left().equalToSuperview();
        make.centerY().equalToSuperview();
    });
}

}  // namespace Tradehall
