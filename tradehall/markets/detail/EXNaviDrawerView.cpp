/*
 * Builds and lays out three views by hand: a navigation title with a coin tag, a title and content
 * row, and a table cell that stacks such rows between headings and free text. Each factory
 * constructs the object, whose constructor makes the subviews, and then attaches them. Frames are
 * computed in layoutSubviews from the current text sizes. In the navigation title, bindCoin
 * changes the tag and asks for a new layout, and the size and layout methods skip the tag while it
 * is hidden.
 */
#include "tradehall/markets/detail/EXNaviDrawerView.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"

namespace Tradehall {

namespace {

constexpr double kNaviIconSide = 20;

}  // namespace

std::shared_ptr<EXNaviDrawerView> EXNaviDrawerView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXNaviDrawerView>(frame);
    view->addSubview(view->iconBtn);
    view->addSubview(view->titleLabel);
    view->addSubview(view->verticalLine);
    view->addSubview(view->tagView());
    // Over the rest, so a tap anywhere on the title is one tap of the title.
    view->addSubview(view->tapBtn);
    return view;
}

EXNaviDrawerView::EXNaviDrawerView(const platform::CGRect& frame) : platform::UIView(frame) {
    setBackgroundColor(klineColor("view.bg"));
    verticalLine = platform::UIView::create();
    verticalLine->setBackgroundColor(klineColor("kline.viewseperator"));
    verticalLine->setHidden(true);
    iconBtn = platform::UIButton::create();
    iconBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("trade_icon_switchcurrency"),
                      platform::UIControlStateNormal);
    iconBtn->setTitle("", platform::UIControlStateNormal);
    // The icon is just a picture here; taps belong to tapBtn, which lies over it.
    iconBtn->setUserInteractionEnabled(false);
    titleLabel = klineLabel(Keelbase::ThemeFont::H3Bold(), "label.colorLite");
    titleLabel->setText("");
    tapBtn = platform::UIButton::create();
}

// Makes the tag on first use, hidden until bindCoin finds a text for it. create already calls
// this, but the size and layout methods still check tagView_ for null, since a view built through
// the constructor alone has no tag yet.
const std::shared_ptr<EXTagView>& EXNaviDrawerView::tagView() {
    if (!tagView_) {
        tagView_ = EXTagView::makeStandard();
        // Placed by this view's own layout.
        tagView_->setTranslatesAutoresizingMaskIntoConstraints(true);
        tagView_->setHidden(true);
    }
    return tagView_;
}

// Cuts the name at the first slash, so "BTC/USDT" looks up "BTC"; a name without a slash is looked
// up whole. It leaves titleLabel alone, so the caller sets that text separately.
void EXNaviDrawerView::bindCoin(const std::string& name) {
    const auto slash = name.find('/');
    const std::string coin = slash == std::string::npos ? name : name.substr(0, slash);
    // The lookup gives a pointer to a pointer, so both levels are checked. A coin that isn't found
    // ends as an empty tag, the same as a coin without one.
    const auto* found = EXAppMarketManager::shared()->marketVm->followedCoinNamed(coin);
    const std::string tag = found && *found ? (*found)->coinTag : std::string();
    tagView()->setText(tag);
    tagView_->setHidden(tag.empty());
    // The tag's frame depends on its text and visibility, both of which may just have changed.
    setNeedsLayout();
}

// Uses the same spacings as layoutSubviews, so the two must change together. A title 80 wide with
// a tag text 30 wide gives 20 + 6 + 80 + 5 + 30 + 8 = 149; without the tag it is 106.
platform::CGSize EXNaviDrawerView::intrinsicContentSize() const {
    double width = kNaviIconSide + 6 + titleLabel->intrinsicContentSize().width;
    if (tagView_ && !tagView_->isHidden()) width += 5 + tagView_->intrinsicContentSize().width + 8;
    return {width, 38};
}

void EXNaviDrawerView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    iconBtn->setFrame({0, (size.height - kNaviIconSide) / 2, kNaviIconSide, kNaviIconSide});
    const double titleX = kNaviIconSide + 6;
    // Keeps the width from going negative when the view is narrower than the icon and its gap, as
    // with the default empty frame.
    const double room = std::max(0.0, size.width - titleX);
    const double titleWidth = std::min(room, titleLabel->intrinsicContentSize().width);
    titleLabel->setFrame({titleX, 0, titleWidth, size.height});
    // Stands in the 6-point gap between icon and title. It is placed even while hidden, so showing
    // it needs no new layout.
    verticalLine->setFrame({kNaviIconSide + 2.5, (size.height - 12) / 2, 0.5, 12});
    if (tagView_ && !tagView_->isHidden()) {
        // The tag's size follows its text: 4 points each side, 1 above and below.
        const auto text = tagView_->intrinsicContentSize();
        const double h = text.height + 2;
        tagView_->setFrame({titleX + titleWidth + 5, (size.height - h) / 2, text.width + 8, h});
    }
    tapBtn->setFrame(bounds());
}

std::shared_ptr<EXIntroduceItem> EXIntroduceItem::create() {
    auto item = std::make_shared<EXIntroduceItem>();
    item->addSubview(item->titleLabel);
    item->addSubview(item->contentLabel);
    return item;
}

EXIntroduceItem::EXIntroduceItem() {
    titleLabel = klineLabel(Keelbase::ThemeFont::BodyRegular(), "kline.labelcolorMedium");
    contentLabel =
        klineLabel(Keelbase::ThemeFont::BodyRegular(), "kline.labelcolorLite", platform::NSTextAlignment::right);
}

void EXIntroduceItem::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    // The title gets at most half the row, and the content takes the rest after a gap of 8. In a
    // row 300 wide, a title that wants 200 gets 150, and the content starts at 158 with a width of
    // 142.
    const double titleWidth = std::min(size.width / 2, titleLabel->intrinsicContentSize().width);
    titleLabel->setFrame({0, 0, titleWidth, size.height});
    contentLabel->setFrame({titleWidth + 8, 0, std::max(0.0, size.width - titleWidth - 8), size.height});
}

std::shared_ptr<EXCoinIntroduceCell> EXCoinIntroduceCell::make(platform::UITableViewCellStyle style,
                                                               const std::string& reuseIdentifier) {
    auto cell = std::make_shared<EXCoinIntroduceCell>(style, reuseIdentifier);
    for (const auto& view : std::vector<std::shared_ptr<platform::UIView>>{cell->introTitleLabel, cell->stacks,
                                                                           cell->introNameLabel, cell->introContent})
        cell->contentView()->addSubview(view);
    return cell;
}

EXCoinIntroduceCell::EXCoinIntroduceCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    introTitleLabel = klineLabel(Keelbase::ThemeFont::HeadBold(), "kline.labelcolorLite");
    introTitleLabel->setText("");
    stacks = platform::UIStackView::create();
    stacks->setAxis(platform::UILayoutConstraintAxis::vertical);
    introNameLabel = klineLabel(Keelbase::ThemeFont::HeadBold(), "kline.labelcolorLite");
    introNameLabel->setText(Keelbase::localized("market_text_coinInfo"));
    introContent = klineLabel(Keelbase::ThemeFont::BodyMedium(), "kline.labelcolorMedium");
    // Zero means no line limit, so the text wraps to the height measured in layoutSubviews.
    introContent->setNumberOfLines(0);
    introContent->setText("");
}

// Stacks the parts downwards with y as a running offset. With two rows the stack starts at 48 and
// is 92 high, the name line follows at 150 and the free text at 182; with no rows the name line
// moves up to 58.
void EXCoinIntroduceCell::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const double width = std::max(0.0, contentView()->bounds().size.width - 32);
    double y = 16;
    introTitleLabel->setFrame({16, y, width, 22});
    y += 22 + 10;
    // Each row counts as 46 high, so the stack's height follows the number of arranged subviews,
    // not their content.
    const double stackHeight = 46.0 * static_cast<double>(stacks->arrangedSubviews().size());
    stacks->setFrame({16, y, width, stackHeight});
    y += stackHeight + 10;
    introNameLabel->setFrame({16, y, width, 22});
    y += 22 + 10;
    // The huge height leaves the measurement bound by the width alone.
    introContent->setFrame({16, y, width, introContent->sizeThatFits({width, 1e6}).height});
}

}  // namespace Tradehall
