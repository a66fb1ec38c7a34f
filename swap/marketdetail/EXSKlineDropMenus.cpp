/*
 * Builds the panels of the contract chart: the intervals missing from the quick strip, the
 * indicator buttons with the order history footer, and the depth chart. exsContractDetailParts()
 * creates the three for the detail screen. Taps leave through callbacks that may be unset, and
 * updateScale, updateMasterType and updatedepthData bring the panels in line with outside state. A
 * button's position carries meaning, as an index into the interval list or as an enum value less
 * one, so the order of creation must match. Setup runs from create() because it needs
 * shared_from_this().
 */
#include "swap/marketdetail/EXSKlineDropMenus.hpp"

#include <algorithm>
#include <cmath>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/NumberHandler.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/marketdetail/EXCOKlineDepthModel.hpp"
#include "swap/marketdetail/EXSKlineOrderMarks.hpp"
#include "swap/models/EXStoreData.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"

namespace Swap {

namespace {

// The title of an interval key by its place in the contract list; "" for a key it does not hold.
std::string dropScaleTitle(const std::string& key) {
    return swapKlineIntervalIndex(key) ? swapKlineIntervalTitle(key) : std::string();
}

// Five columns at least, and more than five keys all share one row: the present six keys give six
// columns.
int dropScaleColumns(std::size_t count) {
    return count > 5 ? static_cast<int>(count) : 5;
}

}  // namespace

// Keeps the order of kSwapKlineIntervals. Taking the four quick ones from the ten leaves "Line",
// "1min", "5min", "30min", "1week" and "1month"; button tags index this result, so a change to
// either list moves them.
std::vector<std::string> exsOtherKlineScales() {
    std::vector<std::string> keys;
    for (const auto& interval : kSwapKlineIntervals)
        if (std::find(kQuickKlineScales.begin(), kQuickKlineScales.end(), interval.key) == kQuickKlineScales.end())
            keys.emplace_back(interval.key);
    return keys;
}

std::shared_ptr<EXNEWDropMenuBtn> EXNEWDropMenuBtn::create() {
    return std::make_shared<EXNEWDropMenuBtn>();
}

EXNEWDropMenuBtn::EXNEWDropMenuBtn() {
    const Keelbase::UIColorEx theme;
    titleLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
    setBackgroundColor(theme.named("fill3"));
    layer()->setCornerRadius(4);
    layer()->setBorderWidth(0.5);
    layer()->setBorderColor(theme.named("main1"));
    setTitleColor(theme.named("text2"), platform::UIControlStateNormal);
    setTitleColor(theme.named("text1"), platform::UIControlStateSelected);
}

void EXNEWDropMenuBtn::setSelected(bool selected) {
    platform::UIButton::setSelected(selected);
    // An unselected button takes the panel's own background colour as its border, so the outline
    // seems to vanish until the button is chosen.
    layer()->setBorderColor(selected ? Keelbase::ThemekLine::viewHighlight() : Keelbase::ThemekLine::viewBg());
}

std::shared_ptr<EXSKlineScaleDropMenu> EXSKlineScaleDropMenu::create(const platform::CGRect& frame) {
    auto menu = std::make_shared<EXSKlineScaleDropMenu>(frame);
    // Runs after make_shared, since configMenus calls shared_from_this(), which needs an owner to
    // exist.
    menu->configMenus(false);
    return menu;
}

EXSKlineScaleDropMenu::EXSKlineScaleDropMenu(const platform::CGRect& frame) : EXCOKlineScalePanel(frame) {}

double EXSKlineScaleDropMenu::getHeight() {
    // Integer division gives (6 + 3) / 5 = 1 row for the present six keys. The height is then 24 +
    // 0 + 30 = 54: one button with 15 above and 15 below, which agrees with the top inset used in
    // configMenus.
    const int rows = static_cast<int>((exsOtherKlineScales().size() + 3) / 5);
    return 24.0 * rows + 15.0 * (rows - 1) + 30;
}

// Appends to scaleItems without clearing it, so a second call has to empty the panel first, as
// uploadSwap does.
void EXSKlineScaleDropMenu::configMenus(bool swap) {
    isSwap = swap;
    setClipsToBounds(true);
    setBackgroundColor(Keelbase::ThemekLine::viewBg());
    std::weak_ptr<EXSKlineScaleDropMenu> weak = std::static_pointer_cast<EXSKlineScaleDropMenu>(shared_from_this());
    // Only the plain layout has the fullscreen button; after uploadSwap scaleBtn is null.
    if (!swap) {
        scaleBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        scaleBtn->setImage(svg_themeImageNamed("public_fullscreen"), platform::UIControlStateNormal);
        scaleBtn->setFrame({frame().width() - 42, 4, 42, 42});
        scaleBtn->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->zoomAction(static_cast<platform::UIButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);
        addSubview(scaleBtn);
    }
    const auto keys = exsOtherKlineScales();
    const int columns = dropScaleColumns(keys.size());
    const int width = static_cast<int>(Keelbase::Device_W());
    // Shares the screen width after two side margins of 15 and gaps of 10. On a 390 wide screen
    // six columns give (390 - 30 - 50) / 6 = 51, cut to a whole number so that the row cannot run
    // past the right margin.
    const int itemWidth = (width - 30 - (columns - 1) * 10) / columns;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        auto item = EXNEWDropMenuBtn::create();
        // Read back in scaleBtnDidTap as the index into exsOtherKlineScales().
        item->setTag(static_cast<int>(i));
        item->setTitle(dropScaleTitle(i == 0 ? std::string("Line") : keys[i]), platform::UIControlStateNormal);
        // Called for the border as well: it replaces the colour set in the constructor.
        item->setSelected(false);
        item->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->scaleBtnDidTap(static_cast<platform::UIButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        // The row step of 39 is the button height of 24 plus a gap of 15. With 51 wide items the
        // second one starts at 15 + 61 = 76.
        item->setFrame({15.0 + (itemWidth + 10) * column, 15.0 + 39 * row, static_cast<double>(itemWidth), 24});
        addSubview(item);
        scaleItems.push_back(item);
    }
}

// The first item answers to the key "Line" or to its title, the others to their localised title.
// An empty text, or one that matches nothing, leaves every item unselected. No callback is sent.
void EXSKlineScaleDropMenu::updateScale(const std::string& scaleKey) {
    const auto keys = exsOtherKlineScales();
    for (std::size_t i = 0; i < scaleItems.size(); ++i) {
        if (scaleKey.empty()) {
            scaleItems[i]->setSelected(false);
            continue;
        }
        // The first item is the time line whatever the list holds there.
        const bool on = i == 0 ? scaleKey == "Line" || scaleKey == dropScaleTitle("Line")
                               : i < keys.size() && scaleKey == dropScaleTitle(keys[i]);
        scaleItems[i]->setSelected(on);
    }
}

void EXSKlineScaleDropMenu::scaleBtnDidTap(platform::UIButton& sender) {
    // Compared by address, so exactly the tapped button ends up selected. Tapping the selected one
    // again keeps it on and reports it once more.
    for (const auto& item : scaleItems) item->setSelected(item.get() == &sender);
    const auto keys = exsOtherKlineScales();
    const auto tag = static_cast<std::size_t>(sender.tag());
    // A negative tag becomes a huge number in the unsigned cast, so this one test covers both ends
    // of the range.
    if (tag >= keys.size()) return;
    std::string key = keys[tag];
    // Agrees with configMenus, which titles the first button as the time line whatever the list
    // holds there. While the list starts with "Line" this changes nothing.
    if (tag == 0 && key == "1min") key = "Line";
    if (scaleDidChange) scaleDidChange(sender, key);
}

void EXSKlineScaleDropMenu::zoomAction(platform::UIButton& sender) {
    if (zoomActionCallback) zoomActionCallback(sender);
}

void EXSKlineScaleDropMenu::uploadSwap() {
    if (scaleBtn) scaleBtn->removeFromSuperview();
    scaleBtn.reset();
    for (const auto& item : scaleItems) item->removeFromSuperview();
    // Old entries would push the new buttons to positions 6 to 11, while updateScale takes the
    // position as the list index. The rebuilt buttons start unselected, so the current interval
    // has to be set again with updateScale; the callbacks stay in place.
    scaleItems.clear();
    configMenus(true);
}

std::shared_ptr<EXSKlineIndexDropMenu> EXSKlineIndexDropMenu::create(const platform::CGRect& frame) {
    auto menu = std::make_shared<EXSKlineIndexDropMenu>(frame);
    menu->configMenus();
    return menu;
}

EXSKlineIndexDropMenu::EXSKlineIndexDropMenu(const platform::CGRect& frame) : EXCOKlineIndexPanel(frame) {
    setBackgroundColor(Keelbase::ThemekLine::viewBg());
}

void EXSKlineIndexDropMenu::configMenus() {
    setClipsToBounds(true);
    const auto caption = [&](const char* key) {
        auto label = platform::UILabel::create();
        label->setText(EXLanguageTools::getString(key));
        label->setFont(Keelbase::ThemeFont::SecondaryRegular());
        label->setTextColor(Keelbase::ThemekLine::labcolorLite());
        addSubview(label);
        return label;
    };
    mainLabel = caption("kline_action_main");
    subLabel = caption("kline_action_assistant");
    topTitleLabel = caption("cp_contract_kline_set_title");
    topTitleLabel->setTextColor(Keelbase::ThemekLine::labcolorMedium());
    topTitleLabel->setHidden(true);
    std::weak_ptr<EXSKlineIndexDropMenu> weak = std::static_pointer_cast<EXSKlineIndexDropMenu>(shared_from_this());
    // Builds one row of buttons from left to right. The flag chooses which of the two actions a
    // tap reaches, and the weak pointer keeps the buttons from owning their menu.
    const auto row = [&](std::initializer_list<const char*> titles, bool master) {
        std::vector<std::shared_ptr<EXNEWDropMenuBtn>> out;
        int tag = 0;
        for (const char* title : titles) {
            auto button = EXNEWDropMenuBtn::create();
            button->setTitle(title, platform::UIControlStateNormal);
            button->setTag(tag++);
            button->addTarget(
                [weak, master](platform::UIControl& sender, const platform::UIEvent*) {
                    auto self = weak.lock();
                    if (!self) return;
                    auto& button = static_cast<platform::UIButton&>(sender);
                    master ? self->mainAlgorithmAction(button) : self->assistantAlgorithmAction(button);
                },
                platform::UIControlEventTouchUpInside);
            addSubview(button);
            out.push_back(button);
        }
        return out;
    };
    // The titles follow the enums: position i stands for raw value i + 1, so "MA" is 1 and "WR" is
    // 4. Reordering or inserting a title here would select and report the wrong indicator.
    masterMenus = row({"MA", "BOLL"}, true);
    assistantMenus = row({"MACD", "KDJ", "RSI", "WR"}, false);
    footer = COHistoryOrderShowFooter::create();
    // Stays hidden, like the top title, until updateSwapLoad() switches to the swap layout.
    footer->setHidden(true);
    addSubview(footer);
}

void EXSKlineIndexDropMenu::layoutSubviews() {
    EXCOKlineIndexPanel::layoutSubviews();
    // The swap layout moves the rows down to clear the top title, which takes the space from 12 to
    // 28.
    const double mainTop = swapLayout_ ? 40 : 20;
    topTitleLabel->setFrame({16, 12, frame().width() - 32, 16});
    // Both captions get the width of the wider one, so the two button rows start at the same x in
    // any language.
    const double captionWidth = std::max(mainLabel->intrinsicContentSize().width, subLabel->intrinsicContentSize().width);
    mainLabel->setFrame({15, mainTop, captionWidth, 16});
    subLabel->setFrame({15, mainTop + 16 + 20, captionWidth, 16});
    // With captions 40 wide the buttons start at 69 and then at 134: each is 55 wide with a gap of
    // 10.
    const double left = 15 + captionWidth + 14;
    for (std::size_t i = 0; i < masterMenus.size(); ++i)
        masterMenus[i]->setFrame({left + 65.0 * i, mainLabel->frame().midY() - 11, 55, 22});
    for (std::size_t i = 0; i < assistantMenus.size(); ++i)
        assistantMenus[i]->setFrame({left + 65.0 * i, subLabel->frame().midY() - 11, 55, 22});
    // Placed 16 below the second button row, whose buttons reach 11 under the caption's middle. In
    // the swap layout that middle is 84, so the footer runs from 111 to 187.
    const double footerTop = subLabel->frame().midY() + 11 + 16;
    footer->setFrame({0, footerTop, frame().width(), 76});
}

// Shows a choice made elsewhere without calling the change callbacks, so a listener may call it
// without starting a loop.
void EXSKlineIndexDropMenu::updateMasterType(EXSMasterAlgorithmType masterType,
                                             EXSAssistantAlgorithmType assistantType) {
    for (const auto& button : masterMenus) button->setSelected(false);
    for (const auto& button : assistantMenus) button->setSelected(false);
    const int master = static_cast<int>(masterType);
    // `none` would give index -1 and `Hides` has no button, so both leave the row unselected. The
    // size test keeps the index inside the row: BOLL is 2 and selects index 1.
    if (masterType != EXSMasterAlgorithmType::none && masterType != EXSMasterAlgorithmType::Hides &&
        static_cast<int>(masterMenus.size()) >= master)
        masterMenus[master - 1]->setSelected(true);
    const int assistant = static_cast<int>(assistantType);
    if (assistantType != EXSAssistantAlgorithmType::none && assistantType != EXSAssistantAlgorithmType::Hides &&
        static_cast<int>(assistantMenus.size()) >= assistant)
        assistantMenus[assistant - 1]->setSelected(true);
}

// Works as a radio row that can be switched off: tapping another button moves the choice, and
// tapping the selected one clears it and reports `Hides`.
void EXSKlineIndexDropMenu::mainAlgorithmAction(platform::UIButton& sender) {
    for (std::size_t i = 0; i < masterMenus.size(); ++i) {
        auto& button = *masterMenus[i];
        if (&button != &sender) {
            button.setSelected(false);
            continue;
        }
        button.setSelected(!button.isSelected());
        // With two buttons i + 1 is 1 or 2, which masterAlgorithmType accepts, so the optional can
        // be read directly. A longer row would need the converter's range to grow with it.
        const auto type = button.isSelected() ? *masterAlgorithmType(static_cast<std::int64_t>(i) + 1)
                                              : EXSMasterAlgorithmType::Hides;
        // Called from inside the loop, before the buttons after the tapped one are cleared, so a
        // listener must not rebuild masterMenus here.
        if (masterTypeChange) masterTypeChange(type);
    }
}

// Same toggle as the main row, for the lower pane.
void EXSKlineIndexDropMenu::assistantAlgorithmAction(platform::UIButton& sender) {
    for (std::size_t i = 0; i < assistantMenus.size(); ++i) {
        auto& button = *assistantMenus[i];
        if (&button != &sender) {
            button.setSelected(false);
            continue;
        }
        button.setSelected(!button.isSelected());
        // The four buttons give 1 to 4, inside the range of 0 to 5. `Hides` is reported only when
        // the selected button is switched off.
        const auto type = button.isSelected() ? *assistantAlgorithmType(static_cast<std::int64_t>(i) + 1)
                                              : EXSAssistantAlgorithmType::Hides;
        if (assistantTypeChange) assistantTypeChange(type);
    }
}

void EXSKlineIndexDropMenu::updateSwapLoad() {
    mainLabel->setText(EXLanguageTools::getString("cp_extra_text155"));
    subLabel->setText(EXLanguageTools::getString("cp_extra_text156"));
    topTitleLabel->setHidden(false);
    footer->setHidden(false);
    swapLayout_ = true;
    // The flag only takes effect in layoutSubviews. Without a new pass the first caption would
    // stay at 20 and overlap the title that has just been shown.
    setNeedsLayout();
}

std::shared_ptr<COHistoryOrderShowFooter> COHistoryOrderShowFooter::create() {
    return EXCOCustomBaseView::create<COHistoryOrderShowFooter>();
}

void COHistoryOrderShowFooter::setSubView() {
    // The footer owns the recogniser, so the tap handler holds the footer weakly to avoid a cycle.
    std::weak_ptr<COHistoryOrderShowFooter> weak = std::static_pointer_cast<COHistoryOrderShowFooter>(shared_from_this());
    addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
        if (auto self = weak.lock()) self->click();
    }));
    setUserInteractionEnabled(true);
    setBackgroundColor(Keelbase::ThemekLine::viewBg());
    line = platform::UIView::create();
    line->setBackgroundColor(Keelbase::UIColorEx(Keelbase::UIColorEx::kLine).named("fill4"));
    titleLabel = platform::UILabel::create();
    titleLabel->setText(EXLanguageTools::getString("cp_contract_order_display"));
    titleLabel->setFont(Keelbase::ThemeFont::SecondaryBold());
    titleLabel->setTextColor(Keelbase::ThemekLine::labcolorMedium());
    contentLabel = platform::UILabel::create();
    contentLabel->setText(EXLanguageTools::getString("cp_contract_order_history"));
    contentLabel->setFont(Keelbase::ThemeFont::SecondaryBold());
    contentLabel->setTextColor(Keelbase::ThemekLine::labcolorLite());
    imageIV = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    imageIV->setImage(svg_themeImageNamed("public_icon_uncheck"), platform::UIControlStateNormal);
    imageIV->setImage(svg_themeImageNamed("public_icon_check_mark"), platform::UIControlStateSelected);
    // The mark itself passes taps to the footer: one tap, one toggle.
    imageIV->setUserInteractionEnabled(false);
    // Starts from the saved choice, so the mark agrees with the setting before the first tap.
    imageIV->setSelected(exsOrderMarksShown());
    for (const auto& part : std::vector<std::shared_ptr<platform::UIView>>{line, titleLabel, contentLabel, imageIV})
        addSubview(part);
}

void COHistoryOrderShowFooter::layoutSubviews() {
    EXCOCustomBaseView::layoutSubviews();
    const double width = bounds().width();
    // The widths are held at 0 or more, because a layout pass may come while the footer is still
    // narrower than its margins.
    line->setFrame({16, 0, std::max(0.0, width - 32), 0.5});
    titleLabel->setFrame({16, 16.5, std::max(0.0, width - 32), 16});
    // The title ends at 32.5, so this row starts at 44.5. The 12 high mark sits 2 lower to be
    // centred on the 16 high text.
    const double contentTop = titleLabel->frame().maxY() + 12;
    imageIV->setFrame({16, contentTop + 2, 12, 12});
    // The text starts 10 after the mark, 16 + 12 + 10 = 38, and the 54 taken from the width adds
    // the right margin of 16.
    contentLabel->setFrame({38, contentTop, std::max(0.0, width - 54), 16});
}

void COHistoryOrderShowFooter::click() {
    imageIV->setSelected(!imageIV->isSelected());
    // Saved before the callback runs, so a listener that reads the setting back finds the new
    // value.
    EXStoreData::setStoreObjectAndKey(platform::Value(imageIV->isSelected()), kSwapKlineHistoryShowKey);
    if (showBSblock) showBSblock(imageIV->isSelected());
}

// Picks a round distance between Y labels, about a fifth of the largest amount, with one leading
// digit or ten times a power of ten.
double exsDepthYAxisIncrement(float maxAmount) {
    const float step = maxAmount / 5;
    double increment = 0;
    if (step / 10 <= 1) {
        // Steps up to 10 are rounded to a whole number: 30 gives 6. An amount of 2 gives 0.4,
        // which rounds to 0 and is raised to 1 at the end.
        increment = std::round(step);
    } else {
        int n = 0;
        float s = step;
        // Counts the powers of ten taken out. An amount of 12345 gives a step of 2469, reduced to
        // 2.469 with n = 3, so the increment is 2 * 1000 = 2000.
        while (s / 10 > 1) {
            s /= 10;
            ++n;
        }
        increment = std::round(s) * std::pow(10.0, n);
    }
    // A small book gave a step of 0, and the label loop never ended.
    return std::max(increment, 1.0);
}

std::shared_ptr<EXNEWKlineDepthView> EXNEWKlineDepthView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXNEWKlineDepthView>(frame);
    view->build();
    return view;
}

EXNEWKlineDepthView::EXNEWKlineDepthView(const platform::CGRect& frame) : EXCOKlineDepthPanel(frame) {}

void EXNEWKlineDepthView::build() {
    setBackgroundColor(Keelbase::ThemekLine::viewBg());
    depthView = CODepthChartView::create();
    depthView->setStyle(EXCOKLineDepthStyle::depthStyle());
    depthView->delegate = std::static_pointer_cast<EXNEWKlineDepthView>(shared_from_this());
    // Added before the labels, so they are drawn over the chart, which fills the whole view.
    addSubview(depthView);
    const auto legend = [&](const char* key, const std::shared_ptr<platform::UIColor>& color) {
        auto label = platform::UILabel::create();
        label->setFont(Keelbase::ThemeFont::MinimumRegular());
        label->setTextColor(color);
        label->setTextAlignment(platform::NSTextAlignment::right);
        label->setText(EXLanguageTools::getString(key));
        addSubview(label);
        return label;
    };
    leftLabel = legend("contract_text_buyMarket", Keelbase::ThemekLine::up());
    rightLabel = legend("contract_text_sellMarket", Keelbase::ThemekLine::down());
    priceLabel = platform::UILabel::create();
    priceLabel->setFont(Keelbase::ThemeFont::MinimumRegular());
    priceLabel->setTextColor(Keelbase::ThemekLine::labcolorMedium());
    priceLabel->setTextAlignment(platform::NSTextAlignment::center);
    addSubview(priceLabel);
}

void EXNEWKlineDepthView::layoutSubviews() {
    EXCOKlineDepthPanel::layoutSubviews();
    const auto size = bounds().size;
    depthView->setFrame({0, 0, size.width, size.height});
    // The two legends stand 10 to either side of the centre: at a width of 390 they span 85 to 185
    // and 205 to 305.
    leftLabel->setFrame({size.width / 2 - 110, 8, 100, 14});
    rightLabel->setFrame({size.width / 2 + 10, 8, 100, 14});
    priceLabel->setFrame({0, size.height - 4 - 18, size.width, 18});
}

// Gives 4 when decimalsText finds no value. The price label and the chart share this number, so
// their prices agree.
int EXNEWKlineDepthView::priceDecimals() const {
    return decimalsText(entity.price).value_or(4);
}

void EXNEWKlineDepthView::updatedepthData(const std::vector<COKDepthChartItem>& models, float max,
                                          const std::string& price, const EXSCoinMapEntity& symbol, bool) {
    maxAmount = max;
    // Stored before the label is written, because priceDecimals() reads it; the other way round
    // the price would be shown with the previous contract's decimals.
    entity = symbol;
    precision = Keelbase::NumberHandler::strToPrecision(symbol.price);
    depthDatas = models;
    // "--" stands for no price and is shown as it is, without number formatting.
    priceLabel->setText(price == "--" ? price : Keelbase::DecimalString1(price, priceDecimals()));
    // Comes last, since the chart then reads depthDatas and the decimals back through the delegate
    // methods below.
    depthView->reloadData();
}

int EXNEWKlineDepthView::numberOfPointsInDepthChart(CODepthChartView&) {
    return static_cast<int>(depthDatas.size());
}

COKDepthChartItemPtr EXNEWKlineDepthView::depthChartValueForPointAtIndex(CODepthChartView&, int index) {
    // Hands out a copy, so an item the chart keeps is unaffected when updatedepthData replaces the
    // vector.
    return std::make_shared<COKDepthChartItem>(depthDatas[static_cast<std::size_t>(index)]);
}

std::string EXNEWKlineDepthView::depthChartLabelOnYAxisForValue(CODepthChartView&, double value) {
    // The zero line gets no label.
    if (value == 0) return {};
    return Keelbase::NumberHandler::dealVolumFormate(platform::shortestText(value));
}

int EXNEWKlineDepthView::depthChartOfDecimal(CODepthChartView&) {
    return priceDecimals();
}

EXCOKlineDetailParts exsContractDetailParts() {
    EXCOKlineDetailParts parts;
    parts.scaleDrop = EXSKlineScaleDropMenu::create({0, 0, Keelbase::Device_W(), EXSKlineScaleDropMenu::getHeight()});
    parts.indexDrop = EXSKlineIndexDropMenu::create({0, 0, Keelbase::Device_W(), EXCOKlineIndexPanel::kHeight});
    // Created without a size; its chart and labels take their places in layoutSubviews from the
    // bounds the screen gives it.
    parts.klineDepthView = EXNEWKlineDepthView::create();
    return parts;
}

}  // namespace Swap
