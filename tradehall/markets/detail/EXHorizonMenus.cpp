/*
 * Builds the controls of the landscape chart: a block of three ticker figures, a strip of
 * intervals and a column of indicator choices. Taps reach the strip or column through a weak
 * pointer; it updates its marks first and then calls its callback. Calling selectScale or
 * selectType directly changes the marks without a callback. The strip starts empty, so buildScales
 * has to run before selectScale has anything to mark.
 */
#include "tradehall/markets/detail/EXHorizonMenus.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"
#include "tradehall/markets/detail/EXKlineFilterMenu.hpp"

namespace Tradehall {

using platform::UIControlStateNormal;
using platform::UIControlStateSelected;

namespace {

// The strip's intervals: the time line stands in the first place.
std::vector<std::string> landscapeScales() {
    auto scales = configuredKlineScales();
    // Only a leading "1min" is renamed, so {"1min", "5min", "15min"} becomes {"Line", "5min",
    // "15min"}.
    if (!scales.empty() && scales.front() == "1min") scales.front() = "Line";
    return scales;
}

}  // namespace

std::shared_ptr<EXHorizontalTopRight> EXHorizontalTopRight::create() {
    auto view = std::make_shared<EXHorizontalTopRight>();
    view->setBackgroundColor(klineColor("kline.navbg"));
    // The order is fixed: high, low, volume. Both show methods fill the value labels by this
    // index.
    for (const char* key : {"kline_text_high", "kline_text_low", "common_text_dayVolume"}) {
        auto title = klineLabel(Keelbase::ThemeFont::MinimumRegular(), "kline.labelcolorMedium");
        title->setText(Keelbase::localized(key));
        auto value = klineLabel(Keelbase::themeHNFont(10), "kline.labelcolorLite", platform::NSTextAlignment::right);
        view->addSubview(title);
        view->addSubview(value);
        view->labels.emplace_back(title, value);
    }
    return view;
}

void EXHorizontalTopRight::showTicker(const TickItem& tick, const std::string& quoteCoin) {
    const auto precision = EXAppMarketManager::shared()->coinShowPrecision(quoteCoin);
    const std::string* values[] = {&tick.high, &tick.low, &tick.vol};
    // An empty figure stays blank and skips the number formatting.
    for (std::size_t i = 0; i < labels.size() && i < 3; ++i)
        labels[i].second->setText(values[i]->empty() ? std::string() : Keelbase::DecimalString1(*values[i], precision));
    setNeedsLayout();
}

// Shows the ticker's texts exactly as they came, with no precision applied.
void EXHorizontalTopRight::showTickerRaw(const TickItem& tick) {
    const std::string* values[] = {&tick.high, &tick.low, &tick.vol};
    for (std::size_t i = 0; i < labels.size() && i < 3; ++i) labels[i].second->setText(*values[i]);
    setNeedsLayout();
}

void EXHorizontalTopRight::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    // Three equal rows, titles in the left half and values in the right: at 120 by 45, the low row
    // sits at y 15 and its value starts at x 60.
    const double rowHeight = size.height / 3;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const double y = rowHeight * static_cast<double>(i);
        labels[i].first->setFrame({0, y, size.width / 2, rowHeight});
        labels[i].second->setFrame({size.width / 2, y, size.width / 2, rowHeight});
    }
}

std::shared_ptr<EXKLineScaleView> EXKLineScaleView::create(const std::string& title) {
    auto view = std::make_shared<EXKLineScaleView>();
    view->setBackgroundColor(klineColor("kline.viewbg"));
    view->scaleBtn = platform::UIButton::create();
    view->scaleBtn->setTitle(title, UIControlStateNormal);
    view->scaleBtn->titleLabel()->setFont(Keelbase::ThemeFont::MinimumRegular());
    view->scaleBtn->setTitleColor(klineColor("kline.labelcolorMedium"), UIControlStateNormal);
    view->scaleBtn->setTitleColor(klineColor("kline.labelcolorLite"), UIControlStateSelected);
    // This button only draws the title and its selected colour. Touches belong to bgBtn, which is
    // added last and covers the whole item.
    view->scaleBtn->setUserInteractionEnabled(false);
    view->identifer = platform::UIView::create();
    view->identifer->setBackgroundColor(klineColor("kline.viewhighlight"));
    view->identifer->setHidden(true);
    view->bgBtn = platform::UIButton::create();
    view->addSubview(view->scaleBtn);
    view->addSubview(view->identifer);
    view->addSubview(view->bgBtn);
    return view;
}

void EXKLineScaleView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    scaleBtn->setFrame({0, 0, size.width, size.height - 3});
    // The mark is 12 wide, centred under the title. In an item of 60 by 30 the title takes 27, and
    // the mark lies at x 24, y 27, with 1 left below it.
    identifer->setFrame({size.width / 2 - 6, size.height - 3, 12, 2});
    bgBtn->setFrame(bounds());
}

std::shared_ptr<EXHorizonlIndexContainer> EXHorizonlIndexContainer::create() {
    auto strip = std::make_shared<EXHorizonlIndexContainer>();
    strip->setBackgroundColor(klineColor("kline.viewbg"));
    return strip;
}

void EXHorizonlIndexContainer::buildScales() {
    // The old items must leave the view before the list is cleared, or they would stay on screen
    // under the new ones.
    for (const auto& item : items) item->removeFromSuperview();
    items.clear();
    const auto scales = configuredKlineScales();
    // shared_from_this yields the base type, hence the cast. The strip must already be owned by a
    // shared_ptr, so this cannot move into a constructor.
    std::weak_ptr<EXHorizonlIndexContainer> weak =
        std::static_pointer_cast<EXHorizonlIndexContainer>(shared_from_this());
    for (std::size_t i = 0; i < scales.size(); ++i) {
        // The first place always stands for the time line, whatever interval is configured there;
        // scaleBtnDidTap follows the same rule.
        auto item = EXKLineScaleView::create(klineIntervalTitle(i == 0 ? std::string("Line") : scales[i]));
        // The tag is the index into the configured intervals, read back on a tap.
        item->bgBtn->setTag(static_cast<int>(i));
        item->bgBtn->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->scaleBtnDidTap(sender);
            },
            platform::UIControlEventTouchUpInside);
        addSubview(item);
        items.push_back(item);
    }
    setNeedsLayout();
}

void EXHorizonlIndexContainer::selectScale(const std::optional<std::string>& interval) {
    const auto scales = landscapeScales();
    const auto target = interval.value_or("15min");
    // Without a match the first item is marked. With {"1min", "5min", "15min"}, no interval marks
    // index 2, while "1min" finds no entry after the renaming and lands on the time line at 0.
    std::size_t position = 0;
    for (std::size_t i = 0; i < scales.size(); ++i) {
        if (scales[i] == target) {
            position = i;
            break;
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->scaleBtn->setSelected(i == position);
        items[i]->identifer->setHidden(i != position);
    }
}

void EXHorizonlIndexContainer::scaleBtnDidTap(platform::UIControl& sender) {
    const auto scales = configuredKlineScales();
    const auto tag = static_cast<std::size_t>(sender.tag());
    // The intervals are read again at tap time and may be fewer than the items built. A negative
    // tag turns into a huge unsigned number and is stopped here too.
    if (tag >= scales.size()) return;
    const std::string interval = tag == 0 ? std::string("Line") : scales[tag];
    // The marks change before the callback runs, so the listener sees the strip in its new state.
    // Tapping the marked interval reports it again.
    selectScale(interval);
    if (scaleDidChage) scaleDidChage(interval);
}

void EXHorizonlIndexContainer::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    // Also keeps the division below from running with zero items.
    if (items.empty()) return;
    const double w = size.width / static_cast<double>(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) items[i]->setFrame({w * static_cast<double>(i), 0, w, size.height});
}

std::shared_ptr<EXHorizonAssistantMenu> EXHorizonAssistantMenu::create() {
    auto menu = std::make_shared<EXHorizonAssistantMenu>();
    menu->setBackgroundColor(klineColor("kline.viewbg"));
    std::weak_ptr<EXHorizonAssistantMenu> weak = menu;
    // The position doubles as the AssistantAlgorithmType value, since a tap casts the tag to that
    // type. Reordering the titles would make the buttons report the wrong indicator.
    const char* titles[] = {"", "MACD", "KDJ", "RSI", "WR", ""};
    for (int i = 0; i <= 5; ++i) {
        auto button = platform::UIButton::create();
        button->setTag(i);
        button->setTitle(std::string(titles[i]), UIControlStateNormal);
        button->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->didSelectAlgorithm(sender);
            },
            platform::UIControlEventTouchUpInside);
        menu->addSubview(button);
        menu->menus.push_back(button);
    }
    // The last button has no title and shows an image for each state instead.
    menu->menus.back()->setImage(Keelbase::UIImageTheme::themeImageNamed("visible_highlight"), UIControlStateNormal);
    menu->menus.back()->setImage(Keelbase::UIImageTheme::themeImageNamed("hide_lightcolor"), UIControlStateSelected);
    // Hidden but kept in the list, so that tags and positions still match.
    menu->menus.front()->setHidden(true);
    // Styling must come before the selection: it gives the buttons after the first a regular font,
    // which would wipe out the bold that selectType sets.
    menu->styleMenus();
    menu->selectType(menu->currentType);
    return menu;
}

void EXHorizonAssistantMenu::styleMenus() {
    for (std::size_t i = 0; i < menus.size(); ++i) {
        auto& b = *menus[i];
        if (i == 0) {
            b.titleLabel()->setFont(Keelbase::ThemeFont::MinimumRegular());
            b.setTitleColor(klineColor("kline.labelcolorDark"), UIControlStateNormal);
            b.setTitleColor(klineColor("kline.labelcolorDark"), UIControlStateSelected);
        } else {
            b.titleLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
            b.setTitleColor(klineColor("kline.labelcolorMedium"), UIControlStateNormal);
            b.setTitleColor(klineColor("kline.labelcolorLite"), UIControlStateSelected);
        }
    }
}

void EXHorizonAssistantMenu::selectType(AssistantAlgorithmType type) {
    currentType = type;
    const auto position = static_cast<std::size_t>(type);
    for (std::size_t i = 0; i < menus.size(); ++i) {
        menus[i]->setSelected(i == position);
        // The first button keeps the smaller font from styleMenus, selected or not.
        if (i > 0)
            menus[i]->titleLabel()->setFont(i == position ? Keelbase::ThemeFont::SecondaryBold()
                                                          : Keelbase::ThemeFont::SecondaryRegular());
    }
}

void EXHorizonAssistantMenu::didSelectAlgorithm(platform::UIControl& sender) {
    const int tag = sender.tag();
    // A tap on the current choice is ignored, and the range check keeps the cast below within the
    // six button positions.
    if (tag < 0 || tag > 5 || tag == static_cast<int>(currentType)) return;
    const auto type = static_cast<AssistantAlgorithmType>(tag);
    selectType(type);
    if (assistantAlgorithmCallback) assistantAlgorithmCallback(type);
}

void EXHorizonAssistantMenu::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    // The hidden first button still takes its sixth: in a column 300 high, MACD starts at 50 and
    // the image button at 250.
    const double h = size.height / 6;
    for (std::size_t i = 0; i < menus.size(); ++i) menus[i]->setFrame({0, h * static_cast<double>(i), size.width, h});
}

}  // namespace Tradehall
