/*
 * Puts a K-line chart under a bar of interval buttons, with a message label over them. A tap goes
 * through clickBtn to the bar's subject, and every button, in the row or the panel, selects or
 * clears itself by comparing the number sent with its own tag. The bar and the chart are not
 * linked here: whoever wants the chosen interval subscribes to the subject, and new records come
 * in through setRecords. The bar must be made through create, because its buttons need a shared
 * pointer to it.
 */
#include "tradehall/markets/detail/KLineDetailsView.hpp"

#include <algorithm>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/graphics/UIFont.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"
#include "tradehall/markets/detail/EXKlineFilterMenu.hpp"

namespace Tradehall {

using platform::UIButton;
using platform::UIControlStateNormal;
using platform::UIControlStateSelected;

namespace {

// Longer intervals read better in their localised form, unless a language
// pack gives them a single character.
std::string timeBarTitle(const std::string& text) {
    // Row titles arrive already localised, so unless one equals one of these four codes it passes
    // through unchanged.
    if (text == "4h" || text == "1day" || text == "1week" || text == "1month") {
        const auto local = Keelbase::localized(text);
        if (local.size() >= 2) return local;
    }
    return text;
}

}  // namespace

std::shared_ptr<KLineTimeView> KLineTimeView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<KLineTimeView>(frame);
    // This cannot move into the constructor: makeButton calls shared_from_this(), which works only
    // once a shared pointer owns the view.
    view->build();
    return view;
}

KLineTimeView::KLineTimeView(const platform::CGRect& frame)
    : platform::UIView(frame), scales_(configuredKlineScales()) {}

std::shared_ptr<UIButton> KLineTimeView::makeButton(const std::string& text, int tag) {
    auto button = UIButton::create();
    button->setTitle(timeBarTitle(text), UIControlStateNormal);
    button->setTitleColor(klineColor("kline.labelcolorMedium"), UIControlStateNormal);
    button->setTitleColor(klineColor("kline.viewhighlight"), UIControlStateSelected);
    button->titleLabel()->setFont(platform::UIFont::systemFontOfSize(14));
    button->setTag(tag);
    // Both captures are weak. The view holds the button and the button holds this handler, so
    // strong pointers would form a cycle and keep them alive.
    std::weak_ptr<KLineTimeView> weak = std::static_pointer_cast<KLineTimeView>(shared_from_this());
    std::weak_ptr<UIButton> weakButton = button;
    button->addTarget(
        [weak, weakButton](platform::UIControl&, const platform::UIEvent*) {
            auto self = weak.lock();
            auto sender = weakButton.lock();
            if (self && sender) self->clickBtn(*sender);
        },
        platform::UIControlEventTouchUpInside);
    // The subject replays its latest value to a new subscriber, so the button is set at once; the
    // initial -1 matches no tag and leaves it unselected. The bag ends the subscriptions with the
    // view.
    subject
        .subscribe([weakButton, tag](int chosen) {
            if (auto b = weakButton.lock()) b->setSelected(chosen == tag);
        })
        .disposed(disposeBag_);
    return button;
}

std::shared_ptr<UIButton>& KLineTimeView::rowButton(std::size_t index, const char* key) {
    auto& slot = row_[index];
    if (!slot) {
        const bool more = index == 6;
        slot = makeButton(Keelbase::localized(key), more ? kMoreTag : kFirstTag + static_cast<int>(index));
        if (index == 0) slot->setContentHorizontalAlignment(platform::UIControlContentHorizontalAlignment::left);
        if (more) slot->setContentHorizontalAlignment(platform::UIControlContentHorizontalAlignment::right);
        // Has to follow makeButton, whose subscription has just cleared the state. Only the look
        // changes: the subject keeps its value, so subscribers hear of no choice until a tap.
        if (index == 4) slot->setSelected(true);
    }
    return slot;
}

const std::shared_ptr<UIButton>& KLineTimeView::minHourBtn() {
    return rowButton(0, "Line");
}
const std::shared_ptr<UIButton>& KLineTimeView::oneMinBtn() {
    return rowButton(1, "1min");
}
const std::shared_ptr<UIButton>& KLineTimeView::fiveMinBtn() {
    return rowButton(2, "5min");
}
const std::shared_ptr<UIButton>& KLineTimeView::fifteenMinBtn() {
    return rowButton(3, "15min");
}
const std::shared_ptr<UIButton>& KLineTimeView::halfHourBtn() {
    return rowButton(4, "30min");
}
const std::shared_ptr<UIButton>& KLineTimeView::hourBtn() {
    return rowButton(5, "60min");
}
const std::shared_ptr<UIButton>& KLineTimeView::moreBtn() {
    return rowButton(6, "more");
}

const std::shared_ptr<platform::UIView>& KLineTimeView::showView() {
    if (!showView_) {
        showView_ = platform::UIView::create();
        showView_->setHidden(true);
        showView_->setBackgroundColor(platform::UIColor::blackColor()->colorWithAlphaComponent(0.8));
        // Tags carry on from the row: scales_[6] gets tag 1006 at y 0, scales_[7] gets 1007 at y
        // 41. With six scales or fewer the panel stays empty.
        for (std::size_t i = 6; i < scales_.size(); ++i) {
            auto button = makeButton(scales_[i], kFirstTag + static_cast<int>(i));
            button->setFrame({0, static_cast<double>(i - 6) * kPanelRowHeight, kPanelWidth, kPanelRowHeight});
            showView_->addSubview(button);
            panelButtons_.push_back(button);
        }
    }
    return showView_;
}

void KLineTimeView::build() {
    for (const auto& b :
         {minHourBtn(), oneMinBtn(), fiveMinBtn(), fifteenMinBtn(), halfHourBtn(), hourBtn(), moreBtn()})
        addSubview(b);
    addSubview(showView());
}

void KLineTimeView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    // The button width comes from the screen, not the view: 375 gives 355 / 7, about 50.7. The
    // slots of row_ are read directly below, so build() must have filled them.
    const double w = (klineScreenWidth() - 20) / 7;
    for (std::size_t i = 0; i < 7; ++i) row_[i]->setFrame({10 + w * static_cast<double>(i), 0, w, size.height});
    // The cast comes before the subtraction because an unsigned count below 6 would wrap around.
    // Ten scales give 4 rows, 164 high.
    const double rows = std::max(0.0, static_cast<double>(scales_.size()) - 6);
    showView_->setFrame({size.width - 10 - kPanelWidth, row_[6]->frame().maxY(), kPanelWidth, rows * kPanelRowHeight});
}

void KLineTimeView::clickBtn(UIButton& sender) {
    const int tag = sender.tag();
    // Sending comes first, as it makes every button update, and the more button clears itself when
    // a panel tag such as 1007 goes out. The block below then selects it again and gives it the
    // interval's title for the selected state alone, so picking a row button later brings back its
    // normal title. The more button's own tag 2000 is sent too, so subscribers must expect a value
    // that stands for no interval.
    subject.onNext(tag);
    if (tag > kFirstTag + 5 && tag != kMoreTag) {
        moreBtn()->setTitle(sender.titleForState(UIControlStateNormal).value_or(""), UIControlStateSelected);
        moreBtn()->setSelected(true);
    }
    showView()->setHidden(tag != kMoreTag);
}

std::shared_ptr<platform::UIView> KLineTimeView::hitTest(platform::CGPoint point, const platform::UIEvent* event) {
    if (auto hit = platform::UIView::hitTest(point, event)) return hit;
    // The panel hangs below the bar, outside its bounds.
    if (isHidden() || !isUserInteractionEnabled() || !showView_ || showView_->isHidden()) return nullptr;
    // The point is tested in each button's own coordinates. With a bar 375 wide and 41 high the
    // panel starts at (301, 41), so (320, 90) becomes (19, 8) in the second button, which is
    // returned.
    for (const auto& button : panelButtons_) {
        const auto local = convertPointToView(point, button.get());
        if (button->pointInside(local, event)) return button;
    }
    return nullptr;
}

std::shared_ptr<KLineDetailsView> KLineDetailsView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<KLineDetailsView>(frame);
    view->addSubview(view->kLineTimeView());
    view->addSubview(view->kLineView());
    view->addSubview(view->noDataLabel());
    return view;
}

KLineDetailsView::KLineDetailsView(const platform::CGRect& frame) : platform::UIView(frame) {
    setBackgroundColor(klineColor("kline.viewbg"));
}

const std::shared_ptr<platform::UILabel>& KLineDetailsView::noDataLabel() {
    if (!noDataLabel_) {
        noDataLabel_ = platform::UILabel::create();
        noDataLabel_->setText(Keelbase::localized("refresh"));
        noDataLabel_->setTextColor(klineColor("kline.labelcolorLite"));
        noDataLabel_->setFont(Keelbase::ThemeFont::getFont(15, platform::UIFontWeight::regular));
        noDataLabel_->setTextAlignment(platform::NSTextAlignment::center);
        noDataLabel_->setNumberOfLines(0);
        noDataLabel_->setBackgroundColor(klineColor("kline.viewbg"));
        noDataLabel_->setUserInteractionEnabled(true);
    }
    return noDataLabel_;
}

const std::shared_ptr<KLineTimeView>& KLineDetailsView::kLineTimeView() {
    if (!kLineTimeView_) kLineTimeView_ = KLineTimeView::create();
    return kLineTimeView_;
}

const std::shared_ptr<KLineView>& KLineDetailsView::kLineView() {
    if (!kLineView_) {
        kLineView_ = KLineView::create();
        kLineView_->setUserInteractionEnabled(false);
    }
    return kLineView_;
}

void KLineDetailsView::setRecords(std::vector<KlineChartData> records) {
    // The records go in before the reload, since the chart reads them back through its delegate,
    // the KLineView. The cover label is not touched, so hiding it is up to the caller.
    kLineView()->kLineDatas = std::move(records);
    kLineView()->chartView()->reloadData(Swap::COChartViewScrollPosition::end, true);
}

void KLineDetailsView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    kLineTimeView()->setFrame({0, 0, size.width, kTimeBarHeight});
    // Bar, gap and chart take 41, 10 and 374, so the view needs a height of 425 to hold them.
    kLineView()->setFrame({0, kTimeBarHeight + 10, size.width, kChartHeight});
    const auto label = noDataLabel()->intrinsicContentSize();
    const double labelWidth = std::max(0.0, size.width - 20);
    noDataLabel()->setFrame({10, (size.height - label.height) / 2, labelWidth, label.height});
}

}  // namespace Tradehall
