/*
 * Draws the pull-to-refresh header and the load-more footer as the same strip, a logo followed by
 * a text. Both classes leave the state handling to their refresh base classes and share the
 * helpers here: prepare builds the strip once, setState changes the text and the spinning, and
 * placeSubviews centres the row. Since the row's width depends on the text, setState ends by
 * asking for a new layout.
 */
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"

#include <limits>
#include <numbers>
#include <string>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "platform/animation/CAAnimation.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"

namespace Keelbase {

using platform::UIImageView;
using platform::UILabel;
using platform::UIView;
using refresh::RefreshState;

namespace {

// Adding and removing use the same key, so a second start replaces the running animation and one
// removal stops it.
constexpr const char* kSpinKey = "rotate";
constexpr platform::CGFloat kStripHeight = 64;

void buildStrip(UIView& strip, const std::shared_ptr<UIView>& container, const std::shared_ptr<UILabel>& title,
                const std::shared_ptr<UIImageView>& logo) {
    strip.addSubview(container);
    container->addSubview(title);
    container->addSubview(logo);
    logo->setImage(EXUIDatasource::shared().refresh_image);
    title->setTextColor(themeColor("label.colorMedium"));
    title->setFont(ThemeFont::BodyRegular());
}

// The row of logo, gap and text centred in the strip whatever the text's
// length: the logo 16 points square, the text 5 points after it on the
// logo's centre line at the text's own size.
void placeStrip(const UIView& strip, UIView& container, UILabel& title, UIImageView& logo) {
    constexpr platform::CGFloat kLogo = 16, kGap = 5;
    const auto text = title.intrinsicContentSize();
    const auto size = strip.bounds().size;
    // In a strip of 320 by 64 with a text of 79 by 18, the row is 16 + 5 + 79 = 100 wide and sits
    // at (110, 24). The text then starts at x 21 and y -1, reaching a point above and below the
    // 16-point row so that the centre lines match.
    const platform::CGFloat width = kLogo + kGap + text.width;
    container.setFrame({(size.width - width) / 2, (size.height - kLogo) / 2, width, kLogo});
    logo.setFrame({0, 0, kLogo, kLogo});
    title.setFrame({kLogo + kGap, (kLogo - text.height) / 2, text.width, text.height});
}

void spin(UIImageView& logo, bool on) {
    if (on) {
        logo.layer()->addAnimation(EXRefreshHeaderView::animation(), kSpinKey);
    } else {
        logo.layer()->removeAnimationForKey(kSpinKey);
    }
}

// The strip's text and spinning for a state; without a no-more-data text that
// state leaves the strip as it is.
void showState(UILabel& title, UIImageView& logo, RefreshState state, const std::string& idleTitle,
               const std::string* noMoreDataTitle) {
    // Only idle, refreshing and noMoreData touch the spinning; pulling changes just the text, and
    // willRefresh leaves the strip as it was.
    const auto& texts = EXUIDatasource::shared();
    switch (state) {
        case RefreshState::idle:
            title.setText(idleTitle);
            spin(logo, false);
            break;
        case RefreshState::pulling:
            title.setText(texts.refresh_trigger);
            break;
        case RefreshState::refreshing:
            title.setText(texts.refresh_refreshing);
            spin(logo, true);
            break;
        case RefreshState::willRefresh:
            break;
        case RefreshState::noMoreData:
            // The header passes null here and keeps its strip; the footer passes its own text.
            if (!noMoreDataTitle) break;
            title.setText(*noMoreDataTitle);
            spin(logo, false);
            break;
    }
}

}  // namespace

std::shared_ptr<platform::CABasicAnimation> EXRefreshHeaderView::animation() {
    auto turn = platform::CABasicAnimation::animation("transform.rotation.z");
    // One full turn takes half a second. The end angle looks the same as the start, so the repeats
    // join without a jump, and the count is high enough that in practice only spin(logo, false)
    // ends it.
    turn->toValue = 2 * std::numbers::pi;
    turn->duration = 0.5;
    turn->repeatCount = std::numeric_limits<float>::max();
    turn->fillMode = platform::CAAnimation::FillMode::Forwards;
    return turn;
}

// --- Header ---

EXRefreshHeaderView::EXRefreshHeaderView()
    : container(UIView::create()), titleLabel(UILabel::create()), logo(UIImageView::create()) {}

void EXRefreshHeaderView::prepare() {
    // The base class prepares itself first, so the height set next is the one that stays.
    refresh::RefreshHeader::prepare();
    setHeight(kStripHeight);
    buildStrip(*this, container, titleLabel, logo);
}

void EXRefreshHeaderView::setState(RefreshState state) {
    // The base class takes the new state before the strip shows it.
    refresh::RefreshHeader::setState(state);
    showState(*titleLabel, *logo, state, EXUIDatasource::shared().refresh_down_Title, nullptr);
    // A new text is a new width of the row.
    setNeedsLayout();
}

void EXRefreshHeaderView::placeSubviews() {
    refresh::RefreshHeader::placeSubviews();
    // The row is placed from the strip's bounds and the text's current size, so this runs on every
    // layout and not just once in prepare.
    placeStrip(*this, *container, *titleLabel, *logo);
}

// --- Footer ---

EXRefreshFooterView::EXRefreshFooterView()
    : container(UIView::create()), titleLabel(UILabel::create()), logo(UIImageView::create()) {}

void EXRefreshFooterView::prepare() {
    refresh::RefreshBackFooter::prepare();
    setHeight(kStripHeight);
    buildStrip(*this, container, titleLabel, logo);
}

void EXRefreshFooterView::setState(RefreshState state) {
    refresh::RefreshBackFooter::setState(state);
    const auto& texts = EXUIDatasource::shared();
    // Unlike the header, the footer has a text for the end of the data, so that state also stops
    // the logo.
    showState(*titleLabel, *logo, state, texts.refresh_up_Title, &texts.refresh_noMoreData);
    // Set on every change, so the logo comes back as soon as the footer leaves noMoreData.
    logo->setHidden(state == RefreshState::noMoreData);
    setNeedsLayout();
}

void EXRefreshFooterView::placeSubviews() {
    refresh::RefreshBackFooter::placeSubviews();
    placeStrip(*this, *container, *titleLabel, *logo);
}

}  // namespace Keelbase
