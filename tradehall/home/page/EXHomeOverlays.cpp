/*
 * Builds four views laid over or kept by the home page: a grid sheet of function entries, a
 * one-time notice, a login strip and an advert. Each creates its children in onCreate and places
 * them in layoutSubviews. The sheet and the advert close through KeelbaseAlert, so they rely on
 * that presenter showing them, while the notice adds itself to the key window and removes itself.
 * The sheet and the advert report a choice through a callback set by the owner, whereas the strip
 * opens its screens directly.
 */
#include "tradehall/home/page/EXHomeOverlays.hpp"

#include <algorithm>
#include <cmath>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/animation/UIViewAnimation.hpp"
#include "platform/core/Log.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/config/ExternalRegistration.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/services/EXAccountScreens.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/home/sections/EXHomeFuncCC.hpp"

namespace Tradehall {

namespace {

using Keelbase::UIImageTheme;

// Wraps a member function without arguments as a control action. The closure holds the view
// weakly, because the view owns the button that owns the closure. During the call the locked
// pointer keeps the view alive, even if the action removes it from the screen.
template <typename Self>
platform::UIControl::Action on(const std::shared_ptr<Self>& self, void (Self::*member)()) {
    std::weak_ptr<Self> weak = self;
    return [weak, member](platform::UIControl&, const platform::UIEvent*) {
        if (auto s = weak.lock()) ((*s).*member)();
    };
}

}  // namespace

// Menu sheet.

void EXHomeMenuSheet::onCreate() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    auto layout = std::make_shared<platform::UICollectionViewFlowLayout>();
    layout->scrollDirection = platform::UICollectionViewScrollDirection::vertical;
    layout->minimumInteritemSpacing = 0;
    layout->minimumLineSpacing = kRowSpacing;
    layout->sectionInset = {kInset, kInset, kInset, kInset};
    layout->sectionHeadersPinToVisibleBounds = true;
    // Fixed here from the screen width, the same width setMenuItems gives the sheet.
    layout->itemSize = {itemWidth(EXAppUIDefines::screenWidth()), kItemHeight};
    sudokuCollection = platform::UICollectionView::create({}, layout);
    sudokuCollection->setBackgroundColor(Keelbase::ThemeView::bg());
    sudokuCollection->showsHorizontalScrollIndicator = false;
    sudokuCollection->showsVerticalScrollIndicator = false;
    sudokuCollection->setPagingEnabled(false);
    sudokuCollection->bounces = true;
    // Cells start one height below their place, so some of them may be drawn outside the grid's
    // frame while they spring up.
    sudokuCollection->setClipsToBounds(false);
    sudokuCollection->registerClass<EXHomeFuncCC>(EXHomeFuncCC::kIdentifier);
    auto self = std::static_pointer_cast<EXHomeMenuSheet>(shared_from_this());
    sudokuCollection->setDataSource(std::static_pointer_cast<platform::UICollectionViewDataSource>(self));
    sudokuCollection->setDelegate(std::static_pointer_cast<platform::UICollectionViewDelegate>(self));
    addSubview(sudokuCollection);
    titleBg = platform::UIView::create();
    titleBg->setBackgroundColor(Keelbase::ThemeView::bg());
    // Must come after the grid: with clipping off, cells scrolled above the grid's top are still
    // drawn, and the opaque title bar covers them.
    addSubview(titleBg);
    titleLabel = platform::UILabel::create();
    titleLabel->setFont(Keelbase::ThemeFont::HeadMedium());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    titleLabel->setText(Keelbase::localized("common_action_showMore"));
    titleBg->addSubview(titleLabel);
    closeBtn = platform::UIButton::create();
    closeBtn->setImage(UIImageTheme::themeImageNamed("sheet_close"), platform::UIControlStateNormal);
    closeBtn->addTarget(on(self, &EXHomeMenuSheet::dismiss), platform::UIControlEventTouchUpInside);
    titleBg->addSubview(closeBtn);
}

double EXHomeMenuSheet::itemWidth(double sheetWidth) {
    // Rounded down so that five cells never exceed the row, which would push the fifth to the next
    // line. At width 414 the share is 78.8 and the cell 78; at 375 it is exactly 71.
    return std::floor((sheetWidth - 2 * kInset) / kColumns);
}

double EXHomeMenuSheet::gridHeight(std::size_t n, double maxHeight) {
    // Without this, zero rows would still count both insets and subtract one row gap.
    if (n == 0) return 0;
    // Integer division rounded up: 7 entries give 11 / 5 = 2 rows, so the height is 20 + 116 + 8 =
    // 144. Above the cap the grid keeps the capped height and scrolls.
    const auto rows = static_cast<double>((n + kColumns - 1) / kColumns);
    return std::min(maxHeight, 2 * kInset + rows * kItemHeight + (rows - 1) * kRowSpacing);
}

double EXHomeMenuSheet::entranceDistance(const platform::CGRect& frame) {
    // An unsized cell has no usable unit of distance, so it does not wait at all, and the
    // divisions below stay defined.
    if (frame.size.width <= 0 || frame.size.height <= 0) return 0;
    const double x = frame.origin.x / frame.size.width;
    const double y = frame.origin.y / frame.size.height;
    // The double root flattens the wave, so far cells do not lag much. A cell 3 widths across and
    // 4 heights down is at distance 5, whose root is about 2.24; with delayBase 0.1 it waits about
    // 0.22 seconds.
    return std::sqrt(std::sqrt(x * x + y * y));
}

double EXHomeMenuSheet::sheetHeight() const {
    // Reads the stored gridHeight_, so it is right only after setMenuItems has run. Seven entries
    // give 52 + 144 = 196 plus the bottom inset.
    return kTitleHeight + gridHeight_ + EXAppUIDefines::bottomSafeAreaInset();
}

void EXHomeMenuSheet::setMenuItems(std::vector<CmsAppDataItem> items) {
    sudokudatas = std::move(items);
    // The order matters: the height is computed from the stored items, the frame from that height,
    // and the reload at the end reads the new items. The cap limits the grid alone; the title and
    // the bottom inset are added to it. showedIdxPath is kept, so positions that have already
    // appeared do not spring again for a new list.
    gridHeight_ = gridHeight(sudokudatas.size(), EXAppUIDefines::screenHeight() - EXAppUIDefines::navigationHeight());
    setFrame({0, 0, EXAppUIDefines::screenWidth(), sheetHeight()});
    setNeedsLayout();
    sudokuCollection->reloadData();
}

void EXHomeMenuSheet::dismiss() {
    Keelbase::KeelbaseAlert::dismiss();
}

int EXHomeMenuSheet::numberOfItemsInSection(platform::UICollectionView&, int) {
    return static_cast<int>(sudokudatas.size());
}

std::shared_ptr<platform::UICollectionViewCell> EXHomeMenuSheet::cellForItemAtIndexPath(
    platform::UICollectionView& collection, const platform::NSIndexPath& ip) {
    auto cell = std::static_pointer_cast<EXHomeFuncCC>(collection.dequeueReusableCell(EXHomeFuncCC::kIdentifier, ip));
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. An index outside the list returns the dequeued cell without configuring it.
    if (ip.item() >= 0 && static_cast<std::size_t>(ip.item()) < sudokudatas.size())
        cell->configure(sudokudatas[static_cast<std::size_t>(ip.item())]);
    return cell;
}

void EXHomeMenuSheet::willDisplayCell(platform::UICollectionView&, platform::UICollectionViewCell& cell,
                                      const platform::NSIndexPath& ip) {
    // A cell is displayed again whenever it scrolls back into view. Recording its path before the
    // animation starts limits the entrance to once for each position.
    if (std::find(showedIdxPath.begin(), showedIdxPath.end(), ip) != showedIdxPath.end()) return;
    showedIdxPath.push_back(ip);
    // This is the final frame from the layout, read before the cell is moved. It serves both as
    // the end of the animation and as the measure of its delay.
    const auto frame = cell.frame();
    // The start state, one cell height lower with transparent content, must apply at once; inside
    // a running animation it would itself be animated.
    platform::UIViewAnimation::performWithoutAnimation([&] {
        cell.setFrame({frame.origin.x, frame.origin.y + frame.size.height, frame.size.width, frame.size.height});
        cell.contentView()->setAlpha(0);
    });
    platform::UIViewAnimationOptions spring;
    spring.duration = animationDuration;
    spring.delay = delayBase * entranceDistance(frame);
    spring.dampingRatio = 0.5;
    spring.initialSpringVelocity = 5;
    std::weak_ptr<platform::UIView> weak = cell.shared_from_this();
    platform::UIViewAnimation::animate(spring, [weak, frame] {
        // Locking fails if the cell is gone by the time the block runs, and the cast then yields
        // null, so the test must follow the cast.
        auto shown = std::static_pointer_cast<platform::UICollectionViewCell>(weak.lock());
        if (!shown) return;
        shown->setFrame(frame);
        shown->contentView()->setAlpha(1);
    });
}

void EXHomeMenuSheet::didSelectItemAtIndexPath(platform::UICollectionView&, const platform::NSIndexPath& ip) {
    if (ip.item() >= 0) didSelectItem(static_cast<std::size_t>(ip.item()));
}

void EXHomeMenuSheet::didSelectItem(std::size_t index) {
    if (index >= sudokudatas.size()) return;
    std::weak_ptr<EXHomeMenuSheet> weak = std::static_pointer_cast<EXHomeMenuSheet>(shared_from_this());
    // The item is copied, so a later change of the list cannot alter what is reported. The sheet
    // is held weakly: if nothing else owns it when the closure runs, the callback is not called,
    // so an owner who needs the result must keep the sheet. An entry without a type still closes
    // the sheet.
    Keelbase::KeelbaseAlert::dismissEnd(
        [weak, item = sudokudatas[index]] {
            auto self = weak.lock();
            if (!self || item.type.empty() || !self->menuItemCallback) return;
            self->menuItemCallback(item);
        },
        0.1);
}

void EXHomeMenuSheet::layoutSubviews() {
    EXView::layoutSubviews();
    const auto b = bounds();
    Keelbase::roundCorners(*this, platform::UIRectCornerTopLeft | platform::UIRectCornerTopRight, 20);
    titleBg->setFrame({0, 0, b.width(), kTitleHeight});
    // Starts at 20 and ends at width - 40, exactly where the close button begins.
    titleLabel->setFrame({20, (kTitleHeight - 20) / 2, b.width() - 60, 20});
    closeBtn->setFrame({b.width() - 40, (kTitleHeight - 20) / 2, 20, 20});
    // Uses the stored height rather than the rest of the bounds, so the bottom safe area stays
    // free below the grid.
    sudokuCollection->setFrame({0, kTitleHeight, b.width(), gridHeight_});
}

// First-use notice.

bool EXHomeFirstDisplayView::shouldShow() {
    // An empty text counts as no notice, so a card without content is not shown.
    return !XUserDefault::isFlagOn(kShownFlag) && !EXAppConfigManager::shared()->cfgModel().popWindow_txt.empty();
}

void EXHomeFirstDisplayView::showIfNeeded() {
    if (!shouldShow()) return;
    auto window = platform::UIApplication::shared().keyWindow();
    // With no key window nothing is shown and no flag is set, so a later call can still show the
    // notice.
    if (!window) return;
    for (const auto& subview : window->subviews()) {
        if (std::dynamic_pointer_cast<EXHomeFirstDisplayView>(subview)) return;
    }
    auto notice = EXView::create<EXHomeFirstDisplayView>();
    notice->setFrame(window->bounds());
    // The label exists only once create has run onCreate, and layoutSubviews measures this text to
    // size the card, so it is set in between.
    notice->contentLab->setText(EXAppConfigManager::shared()->cfgModel().popWindow_txt);
    window->addSubview(notice);
}

void EXHomeFirstDisplayView::onCreate() {
    // The alpha belongs to the colour, not to the view, so the screen behind is dimmed while the
    // card stays opaque.
    setBackgroundColor(platform::UIColor::blackColor()->colorWithAlphaComponent(0.4));
    backView = platform::UIView::create();
    backView->setBackgroundColor(Keelbase::ThemeView::bg());
    backView->layer()->setCornerRadius(1.5);
    backView->setClipsToBounds(true);
    addSubview(backView);
    scollView = platform::UIScrollView::create();
    backView->addSubview(scollView);
    contentLab = platform::UILabel::create();
    contentLab->setTextColor(Keelbase::ThemeLabel::colorLite());
    contentLab->setFont(Keelbase::ThemeFont::BodyRegular());
    contentLab->setNumberOfLines(0);
    scollView->addSubview(contentLab);
    chooseBtn = platform::UIButton::create();
    chooseBtn->setImage(UIImageTheme::themeImageNamed("unchecked"), platform::UIControlStateNormal);
    chooseBtn->setImage(UIImageTheme::themeImageNamed("selected"), platform::UIControlStateSelected);
    // The box starts ticked, so a user who changes nothing can confirm with a single tap on the
    // button.
    chooseBtn->setSelected(true);
    backView->addSubview(chooseBtn);
    readLab = platform::UILabel::create();
    readLab->setTextColor(Keelbase::ThemeLabel::colorMedium());
    readLab->setFont(Keelbase::ThemeFont::SecondaryRegular());
    readLab->setText(Keelbase::localized("common_has_known"));
    // Labels ignore touches by default; without this the recogniser added below would not fire on
    // the text.
    readLab->setUserInteractionEnabled(true);
    backView->addSubview(readLab);
    bottomBtn = platform::UIButton::create();
    bottomBtn->setTitle(Keelbase::localized("alert_common_iknow"), platform::UIControlStateNormal);
    bottomBtn->setTitleColor(platform::UIColor::whiteColor(), platform::UIControlStateNormal);
    bottomBtn->setBackgroundColor(Keelbase::ThemeView::highlight());
    backView->addSubview(bottomBtn);

    auto self = std::static_pointer_cast<EXHomeFirstDisplayView>(shared_from_this());
    std::weak_ptr<EXHomeFirstDisplayView> weak = self;
    for (const auto& target : std::vector<std::shared_ptr<platform::UIView>>{readLab, chooseBtn}) {
        target->addGestureRecognizer(
            std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
                if (auto s = weak.lock()) s->tap();
            }));
    }
    bottomBtn->addTarget(on(self, &EXHomeFirstDisplayView::btnClick), platform::UIControlEventTouchUpInside);
}

void EXHomeFirstDisplayView::tap() {
    // Shared by the box and its text, so a tap on either flips the same state, which btnClick
    // reads.
    chooseBtn->setSelected(!chooseBtn->isSelected());
}

void EXHomeFirstDisplayView::btnClick() {
    // With the box unticked the button does nothing and the notice stays. Otherwise the flag is
    // stored, which makes shouldShow false from then on, and the view leaves the window.
    if (!chooseBtn->isSelected()) return;
    XUserDefault::setFlag(true, kShownFlag);
    removeFromSuperview();
}

double EXHomeFirstDisplayView::textBoxHeight(double textHeight) {
    // The label gets the same extra point, so a text up to 154 high fits without scrolling: 100
    // gives a box of 101. A text of 300 gets a box of 155 and scrolls within it.
    return std::min(textHeight + 1, kMaxTextHeight);
}

void EXHomeFirstDisplayView::layoutSubviews() {
    EXView::layoutSubviews();
    const auto b = bounds();
    // The card's side margins of 24 and its inner margins of 16 add up to 80. The text is measured
    // at the width the label gets, otherwise its lines would break differently and the height
    // would be wrong.
    const double width = EXAppUIDefines::screenWidth() - 80;
    double textHeight = 0;
    if (!contentLab->text().empty()) {
        textHeight = Keelbase::textSizeWithFont(contentLab->text(), contentLab->font(), width,
                                                platform::NSStringDrawingUsesLineFragmentOrigin)
                         .height;
    }
    const double box = textBoxHeight(textHeight);
    // The terms, top to bottom, are margin, text box, gap, tick row, gap, button and margin, in
    // all box + 144. A box of 101 gives a card of 245. The frames below repeat the same sums, so a
    // changed term must change there too.
    const double cardHeight = 24 + box + 16 + 20 + 20 + 44 + 20;
    backView->setFrame({24, (b.height() - cardHeight) / 2, b.width() - 48, cardHeight});
    scollView->setFrame({16, 24, width, box});
    // Width 0 leaves no room to scroll sideways; only the height can exceed the box.
    scollView->setContentSize({0, textHeight + 1});
    contentLab->setFrame({0, 0, width, textHeight + 1});
    chooseBtn->setFrame({16, 24 + box + 16, 20, 20});
    // Begins 8 after the tick box and ends at the text's right edge, since 44 + width - 28 equals
    // 16 + width.
    readLab->setFrame({44, 24 + box + 16, width - 28, 20});
    bottomBtn->setFrame({16, 24 + box + 16 + 20 + 20, b.width() - 80, 44});
}

// Login bar.

void EXLoginTabView::onCreate() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    bg = platform::UIView::create();
    bg->setBackgroundColor(Keelbase::ThemeView::card2());
    addSubview(bg);
    loginTitleLabel = platform::UILabel::create();
    loginTitleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    loginTitleLabel->setFont(Keelbase::ThemeFont::BodyMedium());
    bg->addSubview(loginTitleLabel);
    registerBtn = std::make_shared<Keelbase::RepeatButton>();
    registerBtn->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
    registerBtn->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryMedium());
    bg->addSubview(registerBtn);
    loginBtn = std::make_shared<Keelbase::RepeatButton>();
    loginBtn->setTitleColor(platform::UIColor::whiteColor(), platform::UIControlStateNormal);
    loginBtn->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryMedium());
    loginBtn->setBackgroundColor(Keelbase::ThemeView::highlight());
    // Half the height of 32 set in layoutSubviews, which gives fully round ends.
    loginBtn->layer()->setCornerRadius(16);
    loginBtn->setContentEdgeInsets({0, 20, 0, 20});
    bg->addSubview(loginBtn);
    auto self = std::static_pointer_cast<EXLoginTabView>(shared_from_this());
    loginBtn->addTarget(on(self, &EXLoginTabView::onLoginAction), platform::UIControlEventTouchUpInside);
    registerBtn->addTarget(on(self, &EXLoginTabView::onRegisterAction), platform::UIControlEventTouchUpInside);
    // Called last because it writes to all three controls, which must exist by then.
    refreshTexts();
}

void EXLoginTabView::refreshTexts() {
    loginTitleLabel->setText(Keelbase::localized("login_bottom_tips"));
    registerBtn->setTitle(Keelbase::localized("login_action_register"), platform::UIControlStateNormal);
    loginBtn->setTitle(Keelbase::localized("login_action_login"), platform::UIControlStateNormal);
    // Both buttons are as wide as their titles, so new texts need a new layout.
    setNeedsLayout();
}

void EXLoginTabView::onLoginAction() {
    BusinessTools::presentLogin("");
}

void EXLoginTabView::onRegisterAction() {
    const auto bundle = platform::Bundle::main();
    const auto company = bundle ? bundle->object("appCompanyID") : std::nullopt;
    // A missing bundle, a missing entry or one that is not a string all fail this test and lead to
    // the in-app entry screen. For the matching id registration happens on an external page, and
    // without an address the tap does nothing rather than falling back to that screen.
    if (company && company->string() && *company->string() == "1490") {
        const auto address = externalRegistrationAddress();
        if (!address) return;
        // The result is only logged; a failed opening does not lead to the in-app screen.
        platform::UIApplicationURLs::open(*address, [](bool success) {
            platform::log(platform::LogLevel::Info,
                          success ? "registration page opened" : "registration page not opened");
        });
        return;
    }
    EXAccountScreens::shared().presentEntry(true);
}

void EXLoginTabView::layoutSubviews() {
    EXView::layoutSubviews();
    const auto b = bounds();
    bg->setFrame(b);
    // Laid out from right to left, each control from the frame of the one before. At width 375
    // with a login button of 80 and a register button of 60, they start at 275 and 195, and the
    // title fills 20 to 195. Long button titles can use up that space, hence the max.
    const auto loginWidth = loginBtn->intrinsicContentSize().width;
    loginBtn->setFrame({b.width() - 20 - loginWidth, (b.height() - 32) / 2, loginWidth, 32});
    const auto registerWidth = registerBtn->intrinsicContentSize().width;
    registerBtn->setFrame({loginBtn->frame().minX() - 20 - registerWidth, (b.height() - 32) / 2, registerWidth, 32});
    loginTitleLabel->setFrame({20, 0, std::max(0.0, registerBtn->frame().minX() - 20), b.height()});
}

// Advert pop-up.

void EXStartAdAlert::onCreate() {
    setBackgroundColor(platform::UIColor::clearColor());
    adImageView = platform::UIImageView::create();
    adImageView->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    addSubview(adImageView);
    pictureBtn = platform::UIButton::create();
    addSubview(pictureBtn);
    closeBtn = platform::UIButton::create();
    // Under the advert, on the dimmed screen: white, as the dimming needs.
    closeBtn->setImage(UIImageTheme::themeImageNamed("public_close")->withTintColor(platform::UIColor::whiteColor()),
                       platform::UIControlStateNormal);
    addSubview(closeBtn);
    auto self = std::static_pointer_cast<EXStartAdAlert>(shared_from_this());
    pictureBtn->addTarget(on(self, &EXStartAdAlert::tapPicture), platform::UIControlEventTouchUpInside);
    // Captures nothing, since closing goes through the presenter and needs no state of this view.
    closeBtn->addTarget([](platform::UIControl&, const platform::UIEvent*) { Keelbase::KeelbaseAlert::dismiss(); },
                        platform::UIControlEventTouchUpInside);
    // A fixed size of 335 by 456: the picture takes the upper 400, and the strip of 56 holds the
    // close button. layoutSubviews subtracts the same 56.
    setFrame({0, 0, 335, 400 + 56});
}

void EXStartAdAlert::tapPicture() {
    // The closing starts first and the callback follows in the same call, unlike the menu sheet,
    // which waits for the end of the dismissal. The action wrapper holds the view until this
    // returns, so href can still be read. An empty link only closes the pop-up.
    Keelbase::KeelbaseAlert::dismiss();
    if (!href.empty() && clickAdCallback) clickAdCallback(href);
}

void EXStartAdAlert::layoutSubviews() {
    EXView::layoutSubviews();
    const auto b = bounds();
    adImageView->setFrame({0, 0, b.width(), b.height() - 56});
    // Covers the whole picture box, so the bands left at the sides or above and below by the
    // aspect fit react to taps as well.
    pictureBtn->setFrame(adImageView->frame());
    // At height 456 the button spans 416 to 448, 16 below the picture and 8 above the edge.
    closeBtn->setFrame({(b.width() - 32) / 2, b.height() - 40, 32, 32});
}

}  // namespace Tradehall
