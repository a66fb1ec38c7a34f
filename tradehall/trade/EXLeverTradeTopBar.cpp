/*
 * Draws the strip that shows a margin pair's risk rate and liquidation price beside a borrow/repay
 * button, and turns a tap on it into one callback. EXLeverTradeTopBar::create makes the bar and
 * then runs build, which fills bg with two LeverMenuItem views and the button. Each item's tap
 * button and the loan button share one handler, which ends in onClickMenuItem and from there in
 * tappedCallback. The values start as "--" and are written from outside through the public
 * valueLabel of each item. Much of the layout work is in the priorities that decide what gives way
 * when the figures grow long.
 */
#include "tradehall/trade/EXLeverTradeTopBar.hpp"

#include <algorithm>
#include <cmath>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"

namespace Tradehall {

using constraints::ConstraintMaker;
using constraints::of;

namespace {
// Under the figures' required width: an icon gives way before a figure is cut.
constexpr platform::UILayoutPriority kIconPriority = platform::UILayoutPriorityRequired - 1;
}  // namespace

// The item sets no width of its own: caption, value and icon are chained from the left edge to the
// right one, so their contents decide it. When room is short the caption gives way first, then the
// icon, and the value last.
std::shared_ptr<LeverMenuItem> LeverMenuItem::create(const std::string& title, const std::string& icon,
                                                     double iconSize) {
    auto item = std::make_shared<LeverMenuItem>();
    item->titleLabel = platform::UILabel::create();
    item->titleLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    item->titleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    item->titleLabel->setText(title);
    item->valueLabel = platform::UILabel::create();
    item->valueLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    item->valueLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    item->valueLabel->setText("--");
    item->menuIcon = platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed(icon));
    item->menuIcon->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    // The icon takes no touches: the tap button under the whole item does.
    item->menuIcon->setUserInteractionEnabled(false);
    item->bgTapBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    item->addSubview(item->titleLabel);
    item->addSubview(item->valueLabel);
    item->addSubview(item->menuIcon);
    item->addSubview(item->bgTapBtn);
    // On a bar too narrow for the three items in one line each caption takes two, never narrower than
    // its longest word; the figure beside it stays whole.
    item->titleLabel->setNumberOfLines(2);
    item->titleLabel->setLineBreakMode(platform::NSLineBreakMode::byWordWrapping);
    // Low resistance here against required resistance on the value makes the caption wrap before
    // the figure loses a digit. With equal priorities the layout could squeeze either one.
    item->titleLabel->setContentCompressionResistancePriority(platform::UILayoutPriorityDefaultLow,
                                                              platform::UILayoutConstraintAxis::horizontal);
    item->valueLabel->setContentCompressionResistancePriority(platform::UILayoutPriorityRequired,
                                                              platform::UILayoutConstraintAxis::horizontal);
    // Finds the widest single word, which becomes the caption's least width. For "Risk Rate" the
    // first pass measures "Risk" from 0 to 4 and the second "Rate" from 5 to 9; then at is 10 and
    // the loop ends. A caption without spaces counts as one word, and an empty one leaves the
    // width at 0.
    double widestWord = 0;
    for (std::size_t at = 0; at < title.size();) {
        // After the last space find returns npos, which the min turns into the end of the caption.
        const auto end = std::min(title.find(' ', at), title.size());
        widestWord = std::max(
            widestWord, Keelbase::textSizeWithFont(title.substr(at, end - at), item->titleLabel->font(), 1e6, 0).width);
        at = end + 1;
    }
    constraints::makeConstraints(item->titleLabel, [&](ConstraintMaker& make) {
        make.left().equalToSuperview();
        make.centerY().equalToSuperview();
        // Rounded up so that the label is not a fraction of a point narrower than its longest
        // word, which would break the word itself.
        make.width().greaterThanOrEqualTo(std::ceil(widestWord));
    });
    constraints::makeConstraints(item->valueLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(of(item->titleLabel).right()).offset(4);
        make.centerY().equalToSuperview();
    });
    constraints::makeConstraints(item->menuIcon, [&](ConstraintMaker& make) {
        make.left().equalTo(of(item->valueLabel).right()).offset(2);
        make.right().equalToSuperview();
        make.centerY().equalToSuperview();
        // This width is one step under required, so it can shrink, while the required bound below
        // keeps it from going under 0. The height stays fixed, and the aspect-fit mode scales the
        // picture down inside the narrower frame without distorting it.
        make.width().equalTo(iconSize).priority(kIconPriority);
        make.width().greaterThanOrEqualTo(0);
        make.height().equalTo(iconSize);
    });
    constraints::makeConstraints(item->bgTapBtn, [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    return item;
}

// build calls shared_from_this, so it can run only once a shared_ptr owns the bar; that is why it
// is called here and not in a constructor.
std::shared_ptr<EXLeverTradeTopBar> EXLeverTradeTopBar::create() {
    auto bar = std::make_shared<EXLeverTradeTopBar>();
    bar->build();
    return bar;
}

void EXLeverTradeTopBar::onClickMenuItem() {
    // A tap that comes before the owner has set the callback does nothing.
    if (tappedCallback) tappedCallback();
}

void EXLeverTradeTopBar::build() {
    bg = platform::UIView::create();
    bg->setBackgroundColor(Keelbase::ThemeView::bgTab());
    riskRateV = LeverMenuItem::create(Keelbase::localized("leverage_risk"), "public_hint", 12);
    loseCutV = LeverMenuItem::create(Keelbase::localized("leverage_text_blowingUp"), "coins_drop_down", 12);
    loanBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    loanBtn->setTitle(Keelbase::localized("leverage_borrow") + "/" + Keelbase::localized("leverage_return"),
                      platform::UIControlStateNormal);
    loanBtn->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
    // The highlight yellow is too faint as text on the bar; its text tone reads.
    loanBtn->setTitleColor(Keelbase::themeColor("main4"), platform::UIControlStateNormal);
    // The bar owns the buttons and the buttons keep this handler, so a strong pointer here would
    // make a cycle and the bar would never be freed.
    std::weak_ptr<EXLeverTradeTopBar> weak = std::static_pointer_cast<EXLeverTradeTopBar>(shared_from_this());
    const auto tapped = [weak](platform::UIControl&, const platform::UIEvent*) {
        if (auto bar = weak.lock()) bar->onClickMenuItem();
    };
    // All three get the same handler, so tappedCallback is not told which one was tapped.
    for (const auto& button : {riskRateV->bgTapBtn, loseCutV->bgTapBtn, loanBtn})
        button->addTarget(tapped, platform::UIControlEventTouchUpInside);
    addSubview(bg);
    bg->addSubview(riskRateV);
    bg->addSubview(loseCutV);
    bg->addSubview(loanBtn);
    // Only the height of 30 and the vertical centre are fixed, so the strip stays 30 high in the
    // middle of whatever height the bar itself is given.
    constraints::makeConstraints(bg, [](ConstraintMaker& make) {
        make.left().right().centerY().equalToSuperview();
        make.height().equalTo(30);
    });
    constraints::makeConstraints(riskRateV, [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(12);
        make.centerY().equalToSuperview();
        make.height().equalTo(30);
    });
    // Centred while it fits; a long risk rate pushes it right instead of under it, and a long
    // liquidation price moves it left, clear of the loan button.
    // With a loan's long figures the gaps beside it narrow to a third before a figure is cut.
    constraints::makeConstraints(loseCutV, [&](ConstraintMaker& make) {
        // Centring at 500 yields to the 12-point gaps at 600, and those yield to the required
        // 4-point gaps. Say the bar is 360 wide, the risk item ends at 130 and the loan button
        // starts at 280. An item 110 wide would start at 125 if centred, so it moves to 142 and
        // ends at 252, clear of the button. One 140 wide cannot keep 12 on both sides of the 150
        // free points, but it fits with at least 4.
        make.centerX().equalToSuperview().priority(500);
        make.left().greaterThanOrEqualTo(of(riskRateV).right()).offset(12).priority(600);
        make.right().lessThanOrEqualTo(of(loanBtn).left()).offset(-12).priority(600);
        make.left().greaterThanOrEqualTo(of(riskRateV).right()).offset(4);
        make.right().lessThanOrEqualTo(of(loanBtn).left()).offset(-4);
        make.centerY().equalToSuperview();
        make.height().equalTo(30);
    });
    // The button has no width constraint, so this priority is what keeps its title whole when the
    // middle item presses against it.
    loanBtn->setContentCompressionResistancePriority(platform::UILayoutPriorityRequired,
                                                     platform::UILayoutConstraintAxis::horizontal);
    constraints::makeConstraints(loanBtn, [](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-12);
        make.centerY().equalToSuperview();
    });
}

}  // namespace Tradehall
