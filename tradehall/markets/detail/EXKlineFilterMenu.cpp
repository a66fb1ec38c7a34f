/*
 * Provides the chart's interval row and the drop-down menus for further intervals and indicators.
 * Buttons are bound to member actions through weak references; an action updates the selected
 * marks and reports the choice through a callback that the owner sets. The interval lists come
 * from the shared app configuration and are often read again at the time of use, so positions and
 * tags are checked against the current list before indexing. Position carries meaning throughout:
 * a button's place in its vector gives its interval key or, plus one, its algorithm's enum number.
 * The row needs buildMenu before it has anything to show.
 */
#include "tradehall/markets/detail/EXKlineFilterMenu.hpp"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/market/EXMenuSelectionModel.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"
#include "tradehall/base/kit/views/buttons/EXTextButton.hpp"

namespace Tradehall {

using platform::UIButton;
using platform::UIControlEventTouchUpInside;
using platform::UIControlStateNormal;
using platform::UIControlStateSelected;

namespace {

// Runs a member action on the view while it lives.
template <typename View>
void klineOnTap(const std::shared_ptr<UIButton>& button, const std::shared_ptr<View>& view,
                void (View::*action)(UIButton&)) {
    // The view holds the button and the button holds this handler, so a strong capture of either
    // would form a cycle that is never released. Both are locked at the tap, and nothing happens
    // if one is gone.
    std::weak_ptr<View> weak = view;
    std::weak_ptr<UIButton> weakButton = button;
    button->addTarget(
        [weak, weakButton, action](platform::UIControl&, const platform::UIEvent*) {
            auto self = weak.lock();
            auto sender = weakButton.lock();
            if (self && sender) ((*self).*action)(*sender);
        },
        UIControlEventTouchUpInside);
}

std::shared_ptr<UIButton> klineDropButton(const std::string& title) {
    auto button = UIButton::create();
    button->setTitle(title, UIControlStateNormal);
    button->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
    button->setTitleColor(klineColor("kline.labelcolorMedium"), UIControlStateNormal);
    button->setTitleColor(klineColor("kline.labelcolorHighlight"), UIControlStateSelected);
    button->setBackgroundColor(klineColor("kline.viewbgTab"));
    button->layer()->setCornerRadius(2);
    return button;
}

}  // namespace

// The configured list replaces the built-in one as a whole; the two are never merged.
std::vector<std::string> configuredKlineScales() {
    const auto& configured = EXAppConfigManager::shared()->cfgModel().klineScale;
    if (!configured.empty()) return configured;
    return {"1min", "5min", "15min", "30min", "60min", "4h", "1day", "1week", "1month"};
}

// Unknown keys give an empty title instead of a lookup with a made-up key. "5min" looks up
// "kline_5min".
std::string klineIntervalTitle(const std::string& key) {
    static const std::vector<std::string> known{"Line",  "1min", "5min", "15min", "30min",
                                                "60min", "4h",   "1day", "1week", "1month"};
    if (std::find(known.begin(), known.end(), key) == known.end()) return {};
    return Keelbase::localized("kline_" + key);
}

std::shared_ptr<EXKlineFilterMenu> EXKlineFilterMenu::create(const platform::CGRect& frame) {
    return std::make_shared<EXKlineFilterMenu>(frame);
}

EXKlineFilterMenu::EXKlineFilterMenu(const platform::CGRect& frame) : platform::UIView(frame) {
    setBackgroundColor(klineColor("kline.viewbg"));
}

// The inset is added on both sides of the title and so becomes part of the button's natural width,
// which layoutSubviews later takes apart again.
std::shared_ptr<UIButton> EXKlineFilterMenu::menuButton(const std::string& title, double inset) {
    auto button = UIButton::create();
    button->setTitle(title, UIControlStateNormal);
    button->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
    button->setTitleColor(klineColor("kline.labelcolorMedium"), UIControlStateNormal);
    button->setTitleColor(klineColor("kline.labelcolorHighlight"), UIControlStateSelected);
    button->setContentEdgeInsets({0, inset, 0, inset});
    return button;
}

// Estimates how much space each interval title can have around it. It needs mainScales_ filled, as
// their title widths are subtracted from the screen width.
void EXKlineFilterMenu::computeGap() {
    const auto font = Keelbase::ThemeFont::SecondaryRegular();
    const double depth = textWidth(Keelbase::localized("kline_action_depth"), font);
    const double index = textWidth(Keelbase::localized("kline_text_scale"), font);
    double titles = 8;
    for (const auto& key : mainScales_) titles += textWidth(klineIntervalTitle(key), font);
    titles += textWidth(Keelbase::localized("common_action_showMore"), font);
    const double spare = klineScreenWidth() - (depth + index + 4 * insetMargin + 10 + 5) - titles;
    // The spare width is split by a fixed six and capped at 20: 90 gives 15, 180 gives 20 instead
    // of 30, and a row already too full gives 0. The result is therefore never negative, which the
    // clamp in layoutSubviews requires.
    gap = spare <= 0 ? 0 : std::min(spare / 6, 20.0);
}

void EXKlineFilterMenu::buildMenu() {
    // Read first, because computeGap measures these titles and the gap then goes into the buttons'
    // insets.
    mainScales_ = EXAppConfigManager::shared()->mainKlineScales(false);
    computeGap();
    // Requires the view to be owned by a shared_ptr already, so this can't run from the
    // constructor.
    auto self = std::static_pointer_cast<EXKlineFilterMenu>(shared_from_this());
    for (const auto& b : rowButtons_) b->removeFromSuperview();
    rowButtons_.clear();
    menuScaleBtns.clear();
    menuMoreBtns.clear();

    scaleBtn = UIButton::create();
    scaleBtn->setBackgroundImage(Keelbase::UIImageTheme::themeImageNamed("public_fullscreen"), UIControlStateNormal);
    klineOnTap(scaleBtn, self, &EXKlineFilterMenu::zoomAction);
    addSubview(scaleBtn);

    // The tag is the index into mainScales_, and btnSelcted uses it to find the key to report.
    int tag = 0;
    for (const auto& key : mainScales_) {
        auto button = menuButton(klineIntervalTitle(key), gap / 2);
        button->setTag(tag++);
        klineOnTap(button, self, &EXKlineFilterMenu::btnSelcted);
        menuScaleBtns.push_back(button);
        rowButtons_.push_back(button);
    }
    moreMenu = menuButton(Keelbase::localized("common_action_showMore"), insetMargin);
    moreMenu->setContentEdgeInsets({0, insetMargin, 0, insetMargin + 10});
    klineOnTap(moreMenu, self, &EXKlineFilterMenu::btnSelcted);
    rowButtons_.push_back(moreMenu);
    // Buttons in this vector lose their mark when an interval or the depth chart is chosen.
    menuMoreBtns.push_back(moreMenu);

    depthMenu = menuButton(Keelbase::localized("kline_action_depth"), insetMargin);
    klineOnTap(depthMenu, self, &EXKlineFilterMenu::btnSelcted);
    rowButtons_.push_back(depthMenu);
    // Depth is no interval but shares their vector, so that choosing one clears the others. It
    // goes in last, which keeps the position of every interval button equal to its position in
    // mainScales_.
    menuScaleBtns.push_back(depthMenu);

    indexMenu = menuButton(Keelbase::localized("kline_text_scale"), insetMargin);
    indexMenu->setContentEdgeInsets({0, insetMargin, 0, insetMargin + 10});
    klineOnTap(indexMenu, self, &EXKlineFilterMenu::btnSelcted);
    rowButtons_.push_back(indexMenu);
    menuMoreBtns.push_back(indexMenu);
    for (const auto& b : rowButtons_) addSubview(b);

    indicator = platform::UIView::create();
    indicator->setBackgroundColor(klineColor("kline.viewhighlight"));
    indicator->layer()->setCornerRadius(1);
    addSubview(indicator);
    bottomLine = platform::UIView::create();
    bottomLine->setBackgroundColor(klineColor("kline.viewseperator"));
    addSubview(bottomLine);
    layoutSubviews();
    // Comes last because it marks a button and moves the indicator under it, so both have to
    // exist.
    selectScale(EXMenuSelectionModel::currentKlineScale());
}

void EXKlineFilterMenu::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    // The interval buttons share what the row leaves beside the full-screen
    // button, so long titles of a language never push the last entries off.
    double used = 5 + 10, titles = 0;
    // First pass: adds up what is fixed. The starting 15 is the left margin of 5 and the extra 10
    // placed before indexMenu.
    for (const auto& b : rowButtons_) {
        const double w = b->intrinsicContentSize().width;
        const bool interval =
            std::find(menuScaleBtns.begin(), menuScaleBtns.end(), b) != menuScaleBtns.end() && b != depthMenu;
        if (interval) {
            // An interval button's natural width includes gap / 2 on each side, so removing one
            // gap leaves the bare title.
            titles += w - gap;
        } else {
            used += w;
        }
    }
    const double intervals = static_cast<double>(mainScales_.size());
    const double room = size.width - 15 - 13 - 5 - used - titles;
    // With a row of 375, used at 160 and titles of 120 in total, the room is 375 - 33 - 160 - 120
    // = 62. Four intervals get 15.5 each, so a gap of 20 shrinks by 4.5 per button. The gap is
    // never widened, and an empty interval list avoids the division.
    const double fitted = intervals > 0 ? std::clamp(room / intervals, 0.0, gap) : gap;
    double x = 5;
    for (const auto& b : rowButtons_) {
        const bool interval =
            std::find(menuScaleBtns.begin(), menuScaleBtns.end(), b) != menuScaleBtns.end() && b != depthMenu;
        // Second pass: interval buttons give up the part of the gap that did not fit, while the
        // other buttons keep their natural width.
        const double w = b->intrinsicContentSize().width - (interval ? gap - fitted : 0);
        if (b == indexMenu) x += 10;
        b->setFrame({x, 0, w, size.height});
        x += w;
    }
    if (scaleBtn) scaleBtn->setFrame({size.width - 15 - 13, (size.height - 13) / 2, 13, 13});
    // One device pixel in points, for example a third of a point on a screen of scale 3.
    const double pixel = 1 / platform::UIScreen::mainScreen().scale();
    if (bottomLine) bottomLine->setFrame({0, size.height - pixel, size.width, pixel});
    // The indicator follows the button's frame, so it moves only after the loop has placed the
    // buttons.
    if (selectedBtn && indicator) moveIndicator(*selectedBtn);
}

// Marks the button of an interval without reporting it. A key outside the main list is shown on
// the "more" button, which takes over that interval's title: with "15min" and "60min" in the row,
// "4h" ends up there.
void EXKlineFilterMenu::selectScale(const std::string& key) {
    for (const auto& b : menuScaleBtns) b->setSelected(false);
    const auto main = EXAppConfigManager::shared()->mainKlineScales(false);
    const auto found = std::find(main.begin(), main.end(), key);
    const auto position = static_cast<std::size_t>(found - main.begin());
    // The configuration is read again here and may be longer than the list the row was built from.
    // The size test and the test against depthMenu keep such a position from marking the wrong
    // button.
    if (found != main.end() && position < menuScaleBtns.size() && menuScaleBtns[position] != depthMenu) {
        selectedBtn = menuScaleBtns[position];
    } else if (moreMenu) {
        moreMenu->setTitle(klineIntervalTitle(key), UIControlStateNormal);
        selectedBtn = moreMenu;
    }
    if (!selectedBtn) return;
    selectedBtn->setSelected(true);
    setNeedsLayout();
    // Laid out at once, since a new title on the "more" button changes widths and the indicator
    // has to match them.
    layoutSubviews();
}

void EXKlineFilterMenu::moveIndicator(const UIButton& button) {
    const auto title = button.titleForState(UIControlStateNormal).value_or("");
    // Measured with the font menuButton sets, so the bar is as wide as the title without its
    // insets. A button at 100, 60 wide, with a title 30 wide puts the bar at 115.
    const double width = title.empty() ? button.titleLabel()->frame().size.width
                                       : textWidth(title, Keelbase::ThemeFont::SecondaryRegular());
    const auto f = button.frame();
    const double x = f.origin.x + (f.size.width - width) / 2;
    indicator->setFrame({x, bounds().size.height - 2, width, 2});
}

// The "more" and index buttons only report the tap and leave the current choice in place. Depth
// and the intervals become the new choice.
void EXKlineFilterMenu::btnSelcted(UIButton& sender) {
    auto report = [&](KLineFilterMenuAction action, const std::string& key) {
        if (actionCallback) actionCallback(action, sender, key);
    };
    if (&sender == moreMenu.get()) {
        report(KLineFilterMenuAction::moreScale, "");
        indexMenu->setSelected(false);
        return;
    }
    if (&sender == indexMenu.get()) {
        report(KLineFilterMenuAction::showIndex, "");
        // If the current interval came from the "more" menu, its button keeps the mark while the
        // index button is used.
        if (selectedBtn != moreMenu) moreMenu->setSelected(false);
        return;
    }
    // A choice in the row itself replaces any interval shown on the "more" button, so its general
    // title returns. That changes the button widths, hence the layout before the indicator is
    // placed under the sender.
    moreMenu->setTitle(Keelbase::localized("common_action_showMore"), UIControlStateNormal);
    setNeedsLayout();
    layoutSubviews();
    moveIndicator(sender);
    // Tapping the current choice again ends here, with no second report.
    if (selectedBtn.get() == &sender) return;
    std::shared_ptr<UIButton> chosen;
    for (const auto& b : menuScaleBtns) {
        b->setSelected(b.get() == &sender);
        // The handler receives a plain reference, so the owning pointer for selectedBtn is picked
        // up from the vector by address.
        if (b.get() == &sender) chosen = b;
    }
    for (const auto& b : menuMoreBtns) b->setSelected(false);
    if (&sender == depthMenu.get()) {
        report(KLineFilterMenuAction::switchDepth, "");
    } else {
        const auto tag = static_cast<std::size_t>(sender.tag());
        report(KLineFilterMenuAction::changeScale, tag < mainScales_.size() ? mainScales_[tag] : std::string());
    }
    // During the callback selectedBtn still names the previous button; this line then overwrites
    // whatever the callback may have stored there.
    selectedBtn = chosen;
}

void EXKlineFilterMenu::zoomAction(UIButton& sender) {
    if (actionCallback) actionCallback(KLineFilterMenuAction::zoom, sender, "");
}

// Rows of four, each 22 high with 15 between them and 15 above and below. Nine items make three
// rows: 66 + 30 + 30 = 126. The numbers mirror the button frames set in create.
double KlineScaleDropMenu::menuHeight() {
    const auto items = EXAppConfigManager::shared()->moreKlineScales();
    const double rows = std::ceil(static_cast<double>(items.size()) / 4);
    return rows * 22 + (rows - 1) * 15 + 30;
}

std::shared_ptr<KlineScaleDropMenu> KlineScaleDropMenu::create(const platform::CGRect& frame) {
    auto menu = std::make_shared<KlineScaleDropMenu>(frame);
    const auto items = EXAppConfigManager::shared()->moreKlineScales();
    // The width left after margins of 20 and three gaps of 10, split in four. A screen of 375
    // gives 76, so the columns start at 20, 106, 192 and 278.
    const double w = std::floor((klineScreenWidth() - 40 - 30) * 0.25);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The first entry is always titled as "Line", whatever key it holds; the tap handler and
        // selectTitle treat index 0 specially to match.
        auto button = klineDropButton(klineIntervalTitle(i == 0 ? std::string("Line") : items[i]));
        button->setTag(static_cast<int>(i));
        // The row step of 37 is the button height of 22 plus the 15 between rows: item 5 lands in
        // column 1 of row 1, at a top of 52.
        button->setFrame({20 + static_cast<double>(i % 4) * (w + 10), 15 + static_cast<double>(i / 4) * 37, w, 22});
        klineOnTap(button, menu, &KlineScaleDropMenu::scaleBtnDidTap);
        menu->addSubview(button);
        menu->scaleItems.push_back(button);
    }
    return menu;
}

KlineScaleDropMenu::KlineScaleDropMenu(const platform::CGRect& frame) : platform::UIView(frame) {
    setClipsToBounds(true);
    setBackgroundColor(klineColor("kline.viewbg"));
}

// Compares displayed titles, not keys, so the caller passes localized text. An empty title clears
// every mark; without that test it would match an item whose unknown key also has an empty title.
void KlineScaleDropMenu::selectTitle(const std::string& title) {
    const auto items = EXAppConfigManager::shared()->moreKlineScales();
    for (std::size_t i = 0; i < scaleItems.size(); ++i) {
        bool selected = false;
        if (!title.empty()) {
            selected = i == 0 ? title == klineIntervalTitle("Line")
                              : i < items.size() && klineIntervalTitle(items[i]) == title;
        }
        scaleItems[i]->setSelected(selected);
    }
}

void KlineScaleDropMenu::scaleBtnDidTap(UIButton& sender) {
    for (const auto& b : scaleItems) b->setSelected(b.get() == &sender);
    const auto items = EXAppConfigManager::shared()->moreKlineScales();
    const auto tag = static_cast<std::size_t>(sender.tag());
    // The list is read afresh, so a tag past its end reports nothing, though the mark has already
    // moved.
    if (tag >= items.size() || !scaleDidChange) return;
    // The first entry is reported as "Line" only when its key is "1min"; otherwise its own key is
    // sent.
    scaleDidChange(sender, tag == 0 && items[0] == "1min" ? std::string("Line") : items[tag]);
}

// Buttons are added in the order of the enum numbers, MA before BOLL and MACD to WR, because the
// handlers and selectAlgorithms derive the algorithm from the position.
std::shared_ptr<KlineIndexDropMenu> KlineIndexDropMenu::create(const platform::CGRect& frame) {
    auto menu = std::make_shared<KlineIndexDropMenu>(frame);
    menu->addSubview(menu->mainLabel);
    menu->addSubview(menu->subLabel);
    int tag = 0;
    for (const char* title : {"MA", "BOLL"}) {
        // Indicator names read the same in every language.
        auto button = klineDropButton(title);
        button->setTag(tag++);
        klineOnTap(button, menu, &KlineIndexDropMenu::mainAlgorithmAction);
        menu->addSubview(button);
        menu->masterMenus.push_back(button);
    }
    tag = 0;
    for (const char* title : {"MACD", "KDJ", "RSI", "WR"}) {
        // Indicator names read the same in every language.
        auto button = klineDropButton(title);
        button->setTag(tag++);
        klineOnTap(button, menu, &KlineIndexDropMenu::assistantAlgorithmAction);
        menu->addSubview(button);
        menu->assistantMenus.push_back(button);
    }
    return menu;
}

KlineIndexDropMenu::KlineIndexDropMenu(const platform::CGRect& frame) : platform::UIView(frame) {
    setClipsToBounds(true);
    setBackgroundColor(klineColor("kline.viewbg"));
    mainLabel = klineLabel(Keelbase::ThemeFont::SecondaryRegular(), "kline.labelcolorLite");
    mainLabel->setText(Keelbase::localized("kline_action_main"));
    subLabel = klineLabel(Keelbase::ThemeFont::SecondaryRegular(), "kline.labelcolorLite");
    subLabel->setText(Keelbase::localized("kline_action_assistant"));
}

void KlineIndexDropMenu::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto width = bounds().size.width;
    const double labelHeight = mainLabel->intrinsicContentSize().height;
    mainLabel->setFrame({15, 20, width - 30, labelHeight});
    // Splits the span evenly with 10 between buttons. At a width of 375 the four lower buttons
    // share 15 to 354, which makes (339 - 30) / 4 = 77.25 each.
    auto row = [](const std::vector<std::shared_ptr<UIButton>>& buttons, double left, double right, double top) {
        const double count = static_cast<double>(buttons.size());
        const double w = (right - left - 10 * (count - 1)) / count;
        for (std::size_t i = 0; i < buttons.size(); ++i)
            buttons[i]->setFrame({left + static_cast<double>(i) * (w + 10), top, w, 28});
    };
    const double mainTop = 20 + labelHeight + 10;
    row(masterMenus, 15, width / 2, mainTop);
    const double subLabelTop = mainTop + 28 + 18;
    // Both labels use the same font, so the main label's height serves for this one as well.
    subLabel->setFrame({15, subLabelTop, width - 30, labelHeight});
    row(assistantMenus, 15, width - 21, subLabelTop + labelHeight + 10);
}

// Enum numbers start at 1 for the first button, so BOLL, number 2, marks index 1. The values none
// and Hides have no button and are skipped. Marks are only added here, never cleared.
void KlineIndexDropMenu::selectAlgorithms(MasterAlgorithmType master, AssistantAlgorithmType assistant) {
    const auto m = static_cast<std::size_t>(master);
    if (master != MasterAlgorithmType::none && master != MasterAlgorithmType::Hides && masterMenus.size() >= m)
        masterMenus[m - 1]->setSelected(true);
    const auto a = static_cast<std::size_t>(assistant);
    if (assistant != AssistantAlgorithmType::none && assistant != AssistantAlgorithmType::Hides &&
        assistantMenus.size() >= a)
        assistantMenus[a - 1]->setSelected(true);
}

// Works as a toggle within one group: the tapped button flips and the others are cleared. Tapping
// BOLL reports number 2; tapping it again leaves nothing marked and reports Hides.
void KlineIndexDropMenu::mainAlgorithmAction(UIButton& sender) {
    int index = -1;
    for (std::size_t i = 0; i < masterMenus.size(); ++i) {
        if (masterMenus[i].get() == &sender) {
            index = static_cast<int>(i);
            sender.setSelected(!sender.isSelected());
        } else {
            masterMenus[i]->setSelected(false);
        }
    }
    // The marks have already changed at this point, even when no callback is set.
    if (index < 0 || !masterTypeChange) return;
    masterTypeChange(sender.isSelected() ? static_cast<MasterAlgorithmType>(index + 1) : MasterAlgorithmType::Hides);
}

void KlineIndexDropMenu::assistantAlgorithmAction(UIButton& sender) {
    int index = -1;
    for (std::size_t i = 0; i < assistantMenus.size(); ++i) {
        if (assistantMenus[i].get() == &sender) {
            index = static_cast<int>(i);
            sender.setSelected(!sender.isSelected());
        } else {
            assistantMenus[i]->setSelected(false);
        }
    }
    if (index < 0 || !assistantTypeChange) return;
    // WR at index 3 becomes number 4, and a second tap on it reports Hides.
    assistantTypeChange(sender.isSelected() ? static_cast<AssistantAlgorithmType>(index + 1)
                                            : AssistantAlgorithmType::Hides);
}

namespace {

// The builder makes this many buttons per row, and onCreate titles them from its own arrays, so
// the counts and the arrays have to agree.
constexpr int kAlgorithmMasterCount = 2;
constexpr int kAlgorithmAssistantCount = 4;

}  // namespace

std::shared_ptr<EXAlgorithmDropView> EXAlgorithmDropView::create(const platform::CGRect& frame) {
    static std::once_flag once;
    // The builder is registered at most once per process, even with concurrent callers, and an
    // interface already registered under this name is kept.
    std::call_once(once, [] {
        if (NibBaseView::hasNib("EXAlgorithmDropView")) return;
        // The shipped interface file: two rows, each a title, its buttons and,
        // at the right edge, its hide button.
        NibBaseView::registerNib("EXAlgorithmDropView", [](NibBaseView& owner) {
            auto& view = static_cast<EXAlgorithmDropView&>(owner);
            // The view owns the buttons whose handlers capture this, so it stays weak to avoid a
            // cycle. Taking it requires the view to be shared already.
            std::weak_ptr<EXAlgorithmDropView> weak =
                std::static_pointer_cast<EXAlgorithmDropView>(view.shared_from_this());
            auto content = platform::UIView::create();
            // Emptied first so that the positions start at 0; algorithmTapped turns them into enum
            // numbers.
            view.masterMenus.clear();
            view.assistantMenus.clear();
            // Builds one row and writes its parts straight into the view's members through the
            // reference parameters.
            auto row = [&](std::shared_ptr<platform::UILabel>& title, std::vector<std::shared_ptr<EXTextButton>>& menus,
                           std::shared_ptr<EXButton>& hide, int count, double top) {
                title = platform::UILabel::create();
                content->addSubview(title);
                constraints::makeConstraints(title, [&](constraints::ConstraintMaker& make) {
                    make.left().equalTo(content).offset(15);
                    make.top().equalTo(content).offset(top);
                    make.height().equalTo(20);
                });
                std::shared_ptr<platform::UIView> previous;
                for (int i = 0; i < count; ++i) {
                    auto button = EXTextButton::create();
                    button->addTarget(
                        [weak](platform::UIControl& sender, const platform::UIEvent*) {
                            auto self = weak.lock();
                            if (self) self->algorithmTapped(static_cast<platform::UIButton&>(sender));
                        },
                        UIControlEventTouchUpInside);
                    content->addSubview(button);
                    constraints::makeConstraints(button, [&](constraints::ConstraintMaker& make) {
                        // The title covers 8 to 28 in the first row, so its buttons cover 36 to
                        // 64. The second row starts at 64 for that reason, with its buttons at 92
                        // to 120.
                        make.top().equalTo(constraints::of(title).bottom()).offset(8);
                        make.height().equalTo(28);
                        make.width().equalTo(60);
                        // The first button hangs on the left edge and each later one on its
                        // neighbour, which gives left edges of 15, 85, 155 and 225.
                        if (previous) {
                            make.left().equalTo(constraints::of(previous).right()).offset(10);
                        } else {
                            make.left().equalTo(content).offset(15);
                        }
                    });
                    previous = button;
                    menus.push_back(button);
                }
                hide = EXButton::create();
                content->addSubview(hide);
                constraints::makeConstraints(hide, [&](constraints::ConstraintMaker& make) {
                    make.right().equalTo(content).offset(-15);
                    // After the loop previous is the row's last button, so the row needs at least
                    // one for this alignment.
                    make.centerY().equalTo(previous);
                    make.width().height().equalTo(28);
                });
            };
            row(view.masterTitleLabel, view.masterMenus, view.masterHideBtn, kAlgorithmMasterCount, 8);
            row(view.assistantTitleLabel, view.assistantMenus, view.assistantHideBtn, kAlgorithmAssistantCount, 64);
            return content;
        });
    });
    return NibBaseView::create<EXAlgorithmDropView>(frame);
}

// Styles the parts the builder stored in the members; the labels and hide buttons are used without
// a null test, so they must exist by now.
void EXAlgorithmDropView::onCreate() {
    masterTitleLabel->setText(Keelbase::localized("kline_action_main"));
    assistantTitleLabel->setText(Keelbase::localized("kline_action_assistant"));
    for (const auto& hide : {masterHideBtn, assistantHideBtn}) {
        hide->setColor(platform::UIColor::clearColor());
        hide->setImage(Keelbase::UIImageTheme::themeImageNamed("visible_highlight"), UIControlStateNormal);
        hide->setImage(Keelbase::UIImageTheme::themeImageNamed("hide_lightcolor"), UIControlStateSelected);
    }
    const auto style = [](EXTextButton& button, const char* title) {
        // Indicator names read the same in every language.
        button.setTitle(title, UIControlStateNormal);
        button.titleLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
        button.setColor(platform::UIColor::clearColor());
        button.supportCheckHighlight = true;
        const auto highlight = klineColor("kline.labelcolorHighlight");
        button.highlighTextColor = highlight;
        button.normalTextColor = klineColor("kline.labelcolorLite");
        button.setTitleColor(highlight, platform::UIControlStateHighlighted);
        button.setTitleColor(highlight, UIControlStateSelected);
        button.setTitleColor(button.normalTextColor, UIControlStateNormal);
    };
    const char* masterTitles[] = {"MA", "BOLL"};
    // Bounded by both the buttons and the titles, so a differing interface leaves extra buttons
    // unstyled and doesn't read past the array.
    for (std::size_t i = 0; i < masterMenus.size() && i < std::size(masterTitles); ++i) {
        style(*masterMenus[i], masterTitles[i]);
    }
    const char* assistantTitles[] = {"MACD", "KDJ", "RSI", "WR"};
    for (std::size_t i = 0; i < assistantMenus.size() && i < std::size(assistantTitles); ++i) {
        style(*assistantMenus[i], assistantTitles[i]);
        assistantMenus[i]->setCornerRadius(1.5);
    }
    // MA starts out marked without masterTypeChange being called, so the owner isn't told of this
    // initial state.
    if (!masterMenus.empty()) masterMenus.front()->setSelected(true);
}

// Serves both rows. Unlike the toggling menu above, a tap on a marked button is ignored, so a row
// keeps its choice once it has one.
void EXAlgorithmDropView::algorithmTapped(platform::UIButton& sender) {
    if (sender.isSelected()) return;
    // Returns the sender's position in the row, or -1 without touching the marks when the sender
    // belongs to the other row.
    auto pick = [&sender](const std::vector<std::shared_ptr<EXTextButton>>& menus) {
        int index = -1;
        for (std::size_t i = 0; i < menus.size(); ++i)
            if (menus[i].get() == &sender) index = static_cast<int>(i);
        if (index < 0) return index;
        for (const auto& button : menus) button->setSelected(button.get() == &sender);
        return index;
    };
    if (const int i = pick(masterMenus); i >= 0) {
        // Position plus one is the enum number, so index 1 reports BOLL. The upper bound keeps the
        // cast within the enum's numbers if a row ever has more buttons.
        if (i + 1 <= 3 && masterTypeChange) masterTypeChange(static_cast<MasterAlgorithmType>(i + 1));
        return;
    }
    if (const int i = pick(assistantMenus); i >= 0) {
        if (i + 1 <= 5 && assistantTypeChange) assistantTypeChange(static_cast<AssistantAlgorithmType>(i + 1));
    }
}

}  // namespace Tradehall
