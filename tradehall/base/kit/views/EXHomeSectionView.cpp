/*
 * Draws the column titles above the home page's lists and the "more" button below them. The title
 * texts are looked up when rankingTitles or dealTitles is called and handed to setTitles, so a
 * change of language or currency needs a new call. Both views are built right after construction
 * and place their children by hand in layoutSubviews. The left column and the footer's own width
 * follow the screen, while the other positions follow the view's bounds.
 */
#include "tradehall/base/kit/views/EXHomeSectionView.hpp"

#include <cmath>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"

namespace Tradehall {

namespace {

double sectionScreenWidth() {
    return platform::UIScreen::mainScreen().bounds().size.width;
}

std::shared_ptr<platform::UILabel> columnLabel(platform::NSTextAlignment alignment) {
    auto label = platform::UILabel::create();
    label->setFont(Keelbase::ThemeFont::SecondaryRegular());
    label->setTextColor(Keelbase::ThemeLabel::colorDark());
    label->setTextAlignment(alignment);
    return label;
}

}  // namespace

std::shared_ptr<EXHomeSectionView> EXHomeSectionView::create() {
    auto view = std::make_shared<EXHomeSectionView>();
    view->build();
    return view;
}

void EXHomeSectionView::build() {
    setBackgroundColor(Keelbase::themeColor("bBg1"));
    leftLabel = columnLabel(platform::NSTextAlignment::left);
    middleLabel = columnLabel(platform::NSTextAlignment::right);
    rightLabel = columnLabel(platform::NSTextAlignment::right);
    addSubview(leftLabel);
    addSubview(middleLabel);
    addSubview(rightLabel);
}

void EXHomeSectionView::setTitles(const EXHomeSectionEntity& entity) {
    leftLabel->setText(entity.leftname);
    rightLabel->setText(entity.rightname);
    middleLabel->setText(entity.middlename);
}

EXHomeSectionEntity EXHomeSectionView::rankingTitles() {
    EXHomeSectionEntity titles;
    titles.leftname = LanguageTools::getString("home_action_coinPairTitle");
    titles.middlename = LanguageTools::getString("home_text_dealLatestPrice");
    titles.rightname = LanguageTools::getString("cl_market_text3");
    return titles;
}

EXHomeSectionEntity EXHomeSectionView::dealTitles() {
    EXHomeSectionEntity titles;
    titles.leftname = LanguageTools::getString("home_action_coinNameTitle");
    std::string fiat;
    // The rate map may lack the entry or hold something that is not a string; the currency then
    // stays empty and the title ends in "()". With "USD" it ends in "(USD)".
    if (const auto* code = EXAppMarketManager::shared()->marketVm->currentRateMap.find("lang_coin");
        code && code->string())
        fiat = *code->string();
    titles.middlename = LanguageTools::getString("home_text_dealLatestPrice") + "(" + fiat + ")";
    titles.rightname = LanguageTools::getString("home_text_deal24hour") + "(BTC)";
    return titles;
}

void EXHomeSectionView::layoutSubviews() {
    const double w = bounds().width();
    // On a 375-point screen this is floor(327 * 0.3) = 98, so the middle column starts at 128. In
    // a view of the same width it is 131 wide and ends at 259, 11 points before the right column
    // at 270.
    const double leftWidth = std::floor((sectionScreenWidth() - 32 - 16) * 0.3);
    leftLabel->setFrame({20, 0, leftWidth, 16});
    const double middleX = 20 + leftWidth + 10;
    // In a view much narrower than the screen the difference turns negative, for example 200 - 116
    // - 128 = -44, and the clamp makes the column empty instead.
    middleLabel->setFrame({middleX, 0, std::max(0.0, w - 116 - middleX), 16});
    rightLabel->setFrame({w - 15 - 90, 0, 90, 16});
}

std::shared_ptr<EXHomeRankMoreFooterView> EXHomeRankMoreFooterView::create() {
    auto view = std::make_shared<EXHomeRankMoreFooterView>();
    // Building waits until the shared_ptr exists, because build() calls shared_from_this, which
    // does not work inside the constructor.
    view->build();
    return view;
}

void EXHomeRankMoreFooterView::build() {
    // The button keeps its 17-point height even when the footer is 0 high, so clipping is what
    // makes it disappear with the footer.
    setClipsToBounds(true);
    moreBtn = platform::UIButton::create();
    moreBtn->setTitle(LanguageTools::getString("contract_text_checkmore"), platform::UIControlStateNormal);
    moreBtn->setTitleColor(Keelbase::themeColor("main4"), platform::UIControlStateNormal);
    moreBtn->titleLabel()->setFont(platform::UIFont::systemFontOfSize(14, platform::UIFontWeight::medium));
    moreBtn->setImage(svgIconImage("public_arrow_right", true), platform::UIControlStateNormal);
    // The footer owns the button and the button owns the handler, so a strong pointer here would
    // keep the footer alive for good.
    std::weak_ptr<EXHomeRankMoreFooterView> weak =
        std::static_pointer_cast<EXHomeRankMoreFooterView>(shared_from_this());
    moreBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            // Nobody listens today; the object tells a listener which list it was.
            platform::NotificationCenter::defaultCenter().post(didClickedNotification, weak.lock());
        },
        platform::UIControlEventTouchUpInside);
    addSubview(moreBtn);
}

platform::CGSize EXHomeRankMoreFooterView::intrinsicContentSize() const {
    // An invisible footer asks for no height but keeps its full width.
    return {sectionScreenWidth(), isVisible ? kHeight : 0.0};
}

void EXHomeRankMoreFooterView::layoutSubviews() {
    const auto fits = moreBtn->sizeThatFits({bounds().width(), 17});
    // The 12 extra points widen the button beyond its fitted content, and the footer's width is
    // the upper limit. In a 375-point footer a fitted width of 88 gives 100, centred at x 137.5.
    const double w = std::min(bounds().width(), fits.width + 12);
    moreBtn->setFrame({(bounds().width() - w) / 2, 8, w, 17});
}

}  // namespace Tradehall
