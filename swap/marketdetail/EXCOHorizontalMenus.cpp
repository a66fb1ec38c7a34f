/*
 * Builds two vertical columns of option buttons, a row of interval buttons and a one-line price
 * block. In the columns a button's position is its tag and also the index that a selected type is
 * cast to; a tap is converted from tag to type, moves the highlight through selectOn() and then
 * reaches the host's callback. The interval row works the same way, with tags indexing
 * kSwapKlineIntervals. Calling selectOn() or defaultScale() directly moves the highlight without a
 * callback. Objects have to come from create(), because subviews are attached after construction,
 * and the swap configuration methods restyle them afterwards.
 */
#include "swap/marketdetail/EXCOHorizontalMenus.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "swap/core/EXLanguageTools.hpp"

namespace Swap {

namespace {

using Keelbase::ThemekLine;
using platform::UIControlStateNormal;
using platform::UIControlStateSelected;

// Both columns multiply this by their button count, so four buttons give 96 and six give 144; the
// equal distribution of the stack then makes each row 24 high.
constexpr double kHorizonRowHeight = 24;

// The title and option buttons of a column, each option calling `tapped`.
template <typename Menu>
std::vector<std::shared_ptr<platform::UIButton>> horizonColumn(const std::shared_ptr<Menu>& menu,
                                                               const std::vector<std::string>& titles) {
    std::vector<std::shared_ptr<platform::UIButton>> buttons;
    // The menu owns its buttons and the buttons own their handlers, so a strong pointer in the
    // handler would close a cycle and the menu would never be freed.
    std::weak_ptr<Menu> weak = menu;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        auto button = platform::UIButton::create();
        // The tag is all that didSelectAlgorithm() has to tell the options apart, so the order of
        // the titles must match the numeric values of the types.
        button->setTag(static_cast<int>(i));
        button->setTitle(titles[i], UIControlStateNormal);
        // Button 0 is the heading of the column and gets no handler, so option tags start at 1.
        if (i > 0) {
            button->addTarget(
                [weak](platform::UIControl& sender, const platform::UIEvent*) {
                    // The downcast holds because this handler is attached only to buttons created
                    // in this loop. A tap after the menu is gone does nothing, as the lock fails.
                    if (auto self = weak.lock()) self->didSelectAlgorithm(static_cast<platform::UIButton&>(sender));
                },
                platform::UIControlEventTouchUpInside);
        }
        buttons.push_back(button);
    }
    return buttons;
}

// Gives the heading the same colour in both states, while the options change colour when selected.
// The fonts are set for all buttons, so the bold of a selected option is overwritten and comes
// back with the next horizonSelect().
void horizonBaseStyle(const std::vector<std::shared_ptr<platform::UIButton>>& buttons) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto& b = *buttons[i];
        if (i == 0) {
            b.titleLabel()->setFont(Keelbase::ThemeFont::MinimumRegular());
            b.setTitleColor(ThemekLine::labcolorDark(), UIControlStateNormal);
            b.setTitleColor(ThemekLine::labcolorDark(), UIControlStateSelected);
        } else {
            b.titleLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
            b.setTitleColor(ThemekLine::labcolorMedium(), UIControlStateNormal);
            b.setTitleColor(ThemekLine::labcolorLite(), UIControlStateSelected);
        }
    }
}

// Fills in the heading, which the columns create with an empty title, from a language key. Only
// colours and fonts of the options change; their titles, images and selected state stay. As in
// horizonBaseStyle(), the font of the selected option is reset too.
void horizonSwapStyle(const std::vector<std::shared_ptr<platform::UIButton>>& buttons, const char* titleKey) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto& b = *buttons[i];
        b.titleLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
        if (i == 0) {
            const auto title = EXLanguageTools::getString(titleKey);
            b.setTitle(title, UIControlStateNormal);
            b.setTitle(title, UIControlStateSelected);
            const auto text1 = Keelbase::UIColorEx(Keelbase::UIColorEx::kLine).named("text1");
            b.setTitleColor(text1, UIControlStateNormal);
            b.setTitleColor(text1, UIControlStateSelected);
        } else {
            b.setTitleColor(Keelbase::ThemeLabel::colorMedium(), UIControlStateNormal);
            b.setTitleColor(Keelbase::ThemeLabel::colorHighlight(), UIControlStateSelected);
        }
    }
}

// Walks over all the buttons, so the old highlight is cleared in the same pass that sets the new
// one. A position past the end matches no button and leaves the column without a selection.
void horizonSelect(const std::vector<std::shared_ptr<platform::UIButton>>& buttons, std::size_t position) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setSelected(i == position);
        buttons[i]->titleLabel()->setFont(i == position ? Keelbase::ThemeFont::SecondaryBold()
                                                        : Keelbase::ThemeFont::SecondaryRegular());
    }
}

// The hide option shows an eye instead of a name.
void horizonHideImages(platform::UIButton& button) {
    button.setImage(Keelbase::UIImageTheme::themeImageNamed("visible_highlight"), UIControlStateNormal);
    button.setImage(Keelbase::UIImageTheme::themeImageNamed("hide_lightcolor"), UIControlStateSelected);
}

// The stack shares ownership of the buttons with the vector, which the menus keep so that they can
// restyle and select by index.
std::shared_ptr<platform::UIStackView> horizonStack(const std::vector<std::shared_ptr<platform::UIButton>>& buttons) {
    auto stack = platform::UIStackView::create();
    stack->setAxis(platform::UILayoutConstraintAxis::vertical);
    stack->setDistribution(platform::UIStackViewDistribution::fillEqually);
    for (const auto& b : buttons) stack->addArrangedSubview(b);
    return stack;
}

}  // namespace

// --- Main column ---

std::shared_ptr<EXCOHorizontalMainMenu> EXCOHorizontalMainMenu::create(const platform::CGRect& frame) {
    auto menu = std::make_shared<EXCOHorizontalMainMenu>(frame);
    // Runs after make_shared because onCreate() calls shared_from_this(), which throws while the
    // object is still under construction.
    menu->onCreate();
    return menu;
}

EXCOHorizontalMainMenu::EXCOHorizontalMainMenu(const platform::CGRect& frame)
    : platform::UIView(frame), hideBtn(platform::UIButton::create()) {}

void EXCOHorizontalMainMenu::onCreate() {
    auto self = std::static_pointer_cast<EXCOHorizontalMainMenu>(shared_from_this());
    // Positions 1 to 3 are options: "MA", "BOLL" and a last one without a title that shows an
    // image. It has a handler like the others, so a tap on it also goes through
    // didSelectAlgorithm().
    menuBtns = horizonColumn(self, {"", "MA", "BOLL", ""});
    horizonHideImages(*menuBtns[3]);
    containerView = horizonStack(menuBtns);
    addSubview(containerView);
    // Added after the stack, so it lies above it where the two overlap.
    addSubview(hideBtn);
    // The container is already a subview at this point, which constraints against its parent rely
    // on. Only top, sides and height are pinned, so the column keeps its 96 points whatever the
    // height of the menu.
    constraints::makeConstraints(containerView, [&](constraints::ConstraintMaker& make) {
        make.top().left().right().equalTo(self);
        make.height().equalTo(kHorizonRowHeight * static_cast<double>(menuBtns.size()));
    });
    loadBtnStyle();
}

void EXCOHorizontalMainMenu::loadBtnStyle() {
    horizonBaseStyle(menuBtns);
}

void EXCOHorizontalMainMenu::configSwapStyle() {
    hideBtn->setHidden(true);
    horizonSwapStyle(menuBtns, "kline_action_main");
}

// Records the type and uses its numeric value as the button position: a type of value 2 highlights
// "BOLL". It does not call the callback, so a host can restore a choice without being notified of
// it.
void EXCOHorizontalMainMenu::selectOn(EXSMasterAlgorithmType type) {
    currentType = type;
    horizonSelect(menuBtns, static_cast<std::size_t>(type));
}

void EXCOHorizontalMainMenu::didSelectAlgorithm(platform::UIButton& sender) {
    const auto type = masterAlgorithmType(sender.tag());
    // A tag without a matching type is ignored, and so is a tap on the current type, which spares
    // the host a repeated callback.
    if (!type || *type == currentType) return;
    // The state is updated before the callback, so a host that reads currentType inside it sees
    // the new type.
    selectOn(*type);
    if (masterAlgorithmCallback) masterAlgorithmCallback(*type);
}

// --- Lower column ---

std::shared_ptr<EXCOHorizonAssistantMenu> EXCOHorizonAssistantMenu::create(const platform::CGRect& frame) {
    auto menu = std::make_shared<EXCOHorizonAssistantMenu>(frame);
    menu->onCreate();
    return menu;
}

EXCOHorizonAssistantMenu::EXCOHorizonAssistantMenu(const platform::CGRect& frame)
    : platform::UIView(frame), hideBtn(platform::UIButton::create()) {}

void EXCOHorizonAssistantMenu::onCreate() {
    auto self = std::static_pointer_cast<EXCOHorizonAssistantMenu>(shared_from_this());
    menus = horizonColumn(self, {"", "MACD", "KDJ", "RSI", "WR", ""});
    horizonHideImages(*menus[5]);
    containView = horizonStack(menus);
    addSubview(containView);
    addSubview(hideBtn);
    loadBtnStyle();
    // Has to follow loadBtnStyle(), which sets the regular font on every option and would wipe out
    // the bold given here. The call also makes the starting type visible at once, without
    // notifying the host.
    selectOn(currentType);
    horizonHideImages(*hideBtn);
}

void EXCOHorizonAssistantMenu::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    const double height = kHorizonRowHeight * static_cast<double>(menus.size());
    // Anchors the column to the bottom edge, bottoC above it. With a height of 300 and bottoC 10,
    // y is 300 - 10 - 144 = 146. With a height of 120 the result would be -34, so it is held at 0
    // and the rows run past the bottom instead of the top.
    containView->setFrame({0, std::max(0.0, size.height - bottoC - height), size.width, height});
}

void EXCOHorizonAssistantMenu::loadBtnStyle() {
    horizonBaseStyle(menus);
}

void EXCOHorizonAssistantMenu::configSwapStyle() {
    hideBtn->setHidden(true);
    horizonSwapStyle(menus, "kline_action_assistant");
    bottoC = 10;
    // bottoC is read only in layoutSubviews(), so the new margin takes effect with the layout pass
    // requested here.
    setNeedsLayout();
}

void EXCOHorizonAssistantMenu::selectOn(EXSAssistantAlgorithmType type) {
    currentType = type;
    horizonSelect(menus, static_cast<std::size_t>(type));
}

// Follows the same order as the main column: reject unknown or unchanged types, update the
// highlight, then notify.
void EXCOHorizonAssistantMenu::didSelectAlgorithm(platform::UIButton& sender) {
    const auto type = assistantAlgorithmType(sender.tag());
    if (!type || *type == currentType) return;
    selectOn(*type);
    if (assistantAlgorithmCallback) assistantAlgorithmCallback(*type);
}

// --- Interval row ---

std::shared_ptr<EXCOHorizonScaleItem> EXCOHorizonScaleItem::create() {
    auto item = std::make_shared<EXCOHorizonScaleItem>();
    // The constructor only styles the button; it is attached here, so an item built without
    // create() would show nothing.
    item->addSubview(item->scaleBtn);
    return item;
}

EXCOHorizonScaleItem::EXCOHorizonScaleItem() : scaleBtn(platform::UIButton::create()) {
    setBackgroundColor(platform::UIColor::clearColor());
    scaleBtn->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
    scaleBtn->setTitleColor(ThemekLine::labcolorMedium(), UIControlStateNormal);
    scaleBtn->setTitleColor(ThemekLine::labcolorLite(), UIControlStateSelected);
}

void EXCOHorizonScaleItem::layoutSubviews() {
    platform::UIView::layoutSubviews();
    scaleBtn->setFrame(bounds());
}

std::shared_ptr<EXCOHorizonlIndexContainer> EXCOHorizonlIndexContainer::create(const platform::CGRect& frame) {
    auto row = std::make_shared<EXCOHorizonlIndexContainer>(frame);
    row->addSubview(row->indexsContainer);
    constraints::makeConstraints(row->indexsContainer,
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(row); });
    return row;
}

EXCOHorizonlIndexContainer::EXCOHorizonlIndexContainer(const platform::CGRect& frame)
    : platform::UIView(frame), indexsContainer(platform::UIStackView::create()) {
    indexsContainer->setAxis(platform::UILayoutConstraintAxis::horizontal);
    indexsContainer->setDistribution(platform::UIStackViewDistribution::fillEqually);
}

// Appends one item per interval and removes none, so call it once per row. create() does not do
// it, and until it has run defaultScale() finds no items to highlight.
void EXCOHorizonlIndexContainer::loadItems() {
    std::weak_ptr<platform::UIView> weak = weak_from_this();
    for (std::size_t i = 0; i < kSwapKlineIntervals.size(); ++i) {
        auto item = EXCOHorizonScaleItem::create();
        item->scaleBtn->setTag(static_cast<int>(i));
        item->scaleBtn->setTitle(EXLanguageTools::getString(kSwapKlineIntervals[i].titleKey), UIControlStateNormal);
        item->scaleBtn->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                // weak_from_this() yields a pointer to the base view, hence the cast back to the
                // row. If the row is gone the cast passes the null through and the tap is dropped.
                if (auto row = std::static_pointer_cast<EXCOHorizonlIndexContainer>(weak.lock()))
                    row->scaleBtnDidTap(static_cast<platform::UIButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);
        indexsContainer->addArrangedSubview(item);
    }
}

// Collects the items from the stack itself instead of a second list. The order of the subviews is
// the order in which loadItems() added them, and defaultScale() depends on that to match positions
// with intervals.
std::vector<std::shared_ptr<EXCOHorizonScaleItem>> EXCOHorizonlIndexContainer::items() const {
    std::vector<std::shared_ptr<EXCOHorizonScaleItem>> found;
    for (const auto& view : indexsContainer->subviews())
        if (auto item = std::dynamic_pointer_cast<EXCOHorizonScaleItem>(view)) found.push_back(item);
    return found;
}

void EXCOHorizonlIndexContainer::scaleBtnDidTap(platform::UIButton& sender) {
    // A negative tag turns into a huge unsigned number, so the single comparison below rejects
    // tags at both ends.
    const auto tag = static_cast<std::size_t>(sender.tag());
    if (tag >= kSwapKlineIntervals.size()) return;
    const std::string key(kSwapKlineIntervals[tag].key);
    defaultScale(key);
    // Unlike the columns, the row also reports a tap on the interval that is already selected.
    if (scaleDidChage) scaleDidChage(key);
}

void EXCOHorizonlIndexContainer::defaultScale(const std::optional<std::string>& key) {
    // Two fallbacks in turn: no key means kDefaultKlineScale, and a key that is not in the
    // interval table means position 0. Some item is therefore highlighted whenever the row has
    // items.
    const auto position = swapKlineIntervalIndex(key.value_or(kDefaultKlineScale)).value_or(0);
    const auto all = items();
    for (std::size_t i = 0; i < all.size(); ++i) all[i]->scaleBtn->setSelected(i == position);
}

// --- Price block ---

std::shared_ptr<EXCOHorizontalTopLeft> EXCOHorizontalTopLeft::create(const platform::CGRect& frame) {
    auto block = std::make_shared<EXCOHorizontalTopLeft>(frame);
    block->onCreate();
    return block;
}

EXCOHorizontalTopLeft::EXCOHorizontalTopLeft(const platform::CGRect& frame)
    : platform::UIView(frame),
      symbolLabel(platform::UILabel::create()),
      priceLabel(platform::UILabel::create()),
      rmbLabel(platform::UILabel::create()),
      changeLabel(platform::UILabel::create()) {}

void EXCOHorizontalTopLeft::onCreate() {
    for (const auto& label : {symbolLabel, priceLabel, rmbLabel, changeLabel}) addSubview(label);
    symbolLabel->setTextColor(ThemekLine::labcolorLite());
    symbolLabel->setFont(Keelbase::themeHNBoldFont(16));
    priceLabel->setFont(Keelbase::themeHNBoldFont(16));
    rmbLabel->setTextColor(ThemekLine::labcolorMedium());
    rmbLabel->setFont(Keelbase::themeHNFont(12));
    changeLabel->setFont(Keelbase::themeHNFont(12));
}

// Sets the gaps that layoutSubviews() puts before the second, third and fourth label to 12. The
// colours of priceLabel and rmbLabel are left alone, as updateSwapPrices() sets them with each
// tick.
void EXCOHorizontalTopLeft::swapConfig() {
    symbolLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    symbolLabel->setFont(Keelbase::ThemeFont::HeadMedium());
    priceLabel->setFont(Keelbase::ThemeFont::BodyMedium());
    changeLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    rmbLabel->setFont(Keelbase::ThemeFont::BodyMedium());
    changeLabel->setFont(Keelbase::ThemeFont::BodyMedium());
    left1constraint = left2constraint = left3constraint = 12;
    setNeedsLayout();
}

void EXCOHorizontalTopLeft::updateSwapPrices(const EXSTickItem& item, const std::string& title) {
    symbolLabel->setText(title);
    priceLabel->setText(item.close);
    priceLabel->setTextColor(item.roseTxtColor);
    // The percentage goes to rmbLabel, so it follows the price and shares its colour, while
    // item.rmb goes to the last label. A rose of "-1.25" is shown as "-1.25%"; no sign is added
    // here.
    rmbLabel->setText(item.rose + "%");
    rmbLabel->setTextColor(item.roseTxtColor);
    changeLabel->setText(item.rmb);
    // The frames depend on the text widths, so each new set of texts needs another layout pass.
    setNeedsLayout();
}

void EXCOHorizontalTopLeft::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const double height = bounds().size.height;
    double x = 0;
    const double spacings[] = {0, left1constraint, left2constraint, left3constraint};
    const std::shared_ptr<platform::UILabel> labels[] = {symbolLabel, priceLabel, rmbLabel, changeLabel};
    // Places the labels from left to right, each as wide as its text and as high as the block.
    // With gaps of 12 and widths 60, 50, 40 and 30 they start at 0, 72, 134 and 186. The width of
    // the block is not consulted, so long texts can run past its right edge, and an empty label
    // still adds its gap.
    for (std::size_t i = 0; i < 4; ++i) {
        x += spacings[i];
        const double width = labels[i]->intrinsicContentSize().width;
        labels[i]->setFrame({x, 0, width, height});
        x += width;
    }
}

}  // namespace Swap
