/*
 * Builds the interval strip and keeps its selection in step with what the user taps. Construction
 * only sets colours and margins; swapConfigMenu must then run on a menu already held by a
 * shared_ptr, and it measures the spacing, adds the views, fills the button lists and selects the
 * stored interval. A tap on an interval, More, depth or the indicator button goes through addTap's
 * handler to btnSelcted, while the full-screen button goes to zoomAction. selectedBtn is the
 * shared state: it decides whether a second tap is ignored and whether More stays lit. Buttons are
 * made on first use, so each getter can be called in any order once the menu is owned.
 */
#include "swap/marketdetail/EXCOKlineFilterMenu.hpp"

#include <algorithm>

#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIDeviceEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/marketdetail/EXCOKlineDetailTableHeader.hpp"
#include "swap/ui/EXSUIKitExtensions.hpp"

namespace Swap {

namespace {

using Keelbase::ThemekLine;
using Keelbase::UIColorEx;
using platform::UIControlStateNormal;
using platform::UIControlStateSelected;

// The limit of 100000 points is far wider than a title, so the text is measured on one line
// without wrapping.
double stripTextWidth(const std::string& text) {
    return Keelbase::textSizeWithFont(text, Keelbase::ThemeFont::SecondaryRegular(), 100000, 0).width;
}

void stripTitleColours(platform::UIButton& button) {
    const UIColorEx kline(UIColorEx::kLine);
    button.setTitleColor(kline.named("text2"), UIControlStateNormal);
    button.setTitleColor(kline.named("text1"), UIControlStateSelected);
}

}  // namespace

std::shared_ptr<EXCOKlineFilterMenu> EXCOKlineFilterMenu::create(const platform::CGRect& frame) {
    return std::make_shared<EXCOKlineFilterMenu>(frame);
}

// The margin is 4 on the narrowest screens and 10 elsewhere. No button getter may be called here:
// weak_from_this is still empty during construction, so the tap handlers would hold a dead menu
// for good.
EXCOKlineFilterMenu::EXCOKlineFilterMenu(const platform::CGRect& frame)
    : platform::UIView(frame),
      insetMargin(Keelbase::UIDeviceEx::screenType() == Keelbase::UIDeviceEx::ScreenType::iPhones_5_5s_5c_SE ? 4 : 10),
      bg(platform::UIView::create()),
      bottomLine(platform::UIView::create()),
      titleMenuContainer(platform::UIStackView::create()) {
    setBackgroundColor(ThemekLine::viewBg());
    bg->setBackgroundColor(ThemekLine::viewBg());
    bottomLine->setBackgroundColor(ThemekLine::viewSeperator());
    titleMenuContainer->setBackgroundColor(ThemekLine::viewBg());
    titleMenuContainer->setAxis(platform::UILayoutConstraintAxis::horizontal);
}

// Returns a new button on each call, with its tap already wired, so indexMenu and moreMenu keep
// the result in their own fields.
std::shared_ptr<EXSTriangleIndicator> EXCOKlineFilterMenu::triangleButton() {
    auto button = EXSTriangleIndicator::create();
    button->setBackgroundColor(ThemekLine::viewBg());
    button->setTitleColor(ThemekLine::labcolorMedium(), UIControlStateNormal);
    button->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), UIControlStateSelected);
    addTap(button);
    return button;
}

// Both captures are weak: the button stores this handler, so a strong reference to the button
// would keep it alive in a cycle, and one to the menu would do the same through the menu's own
// fields. If either is gone when the event comes, the tap does nothing.
void EXCOKlineFilterMenu::addTap(const std::shared_ptr<platform::UIButton>& button) {
    std::weak_ptr<platform::UIView> weakMenu = weak_from_this();
    std::weak_ptr<platform::UIButton> weakButton = button;
    button->addTarget(
        [weakMenu, weakButton](platform::UIControl&, const platform::UIEvent*) {
            // The static cast holds because the weak pointer was taken from this very menu; only
            // its type is the base view.
            auto menu = std::static_pointer_cast<EXCOKlineFilterMenu>(weakMenu.lock());
            auto tapped = weakButton.lock();
            if (menu && tapped) menu->btnSelcted(*tapped);
        },
        platform::UIControlEventTouchUpInside);
}

const std::shared_ptr<EXSTriangleIndicator>& EXCOKlineFilterMenu::indexMenu() {
    if (!indexMenu_) {
        indexMenu_ = triangleButton();
        indexMenu_->setTitle(EXLanguageTools::getString("cp_extra_text154"), UIControlStateNormal);
        // The right inset is 10 wider than the left, so a margin of 10 gives 10 on the left and 20
        // on the right. caculateGap counts the same extra 10.
        indexMenu_->setContentEdgeInsets({0, insetMargin, 0, insetMargin + 10});
    }
    return indexMenu_;
}

const std::shared_ptr<EXSTriangleIndicator>& EXCOKlineFilterMenu::moreMenu() {
    if (!moreMenu_) moreMenu_ = triangleButton();
    return moreMenu_;
}

const std::shared_ptr<platform::UIButton>& EXCOKlineFilterMenu::depthMenu() {
    if (!depthMenu_) {
        depthMenu_ = platform::UIButton::create();
        depthMenu_->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
        depthMenu_->setTitle(EXLanguageTools::getString("cp_extra_text153"), UIControlStateNormal);
        depthMenu_->setTitleColor(ThemekLine::labcolorMedium(), UIControlStateNormal);
        depthMenu_->setTitleColor(ThemekLine::labcolorHighlight(), UIControlStateSelected);
        depthMenu_->setContentEdgeInsets({0, insetMargin, 0, insetMargin});
        addTap(depthMenu_);
    }
    return depthMenu_;
}

const std::shared_ptr<platform::UIButton>& EXCOKlineFilterMenu::scaleBtn() {
    if (!scaleBtn_) {
        scaleBtn_ = platform::UIButton::create();
        scaleBtn_->setBackgroundImage(Keelbase::UIImageTheme::themeImageNamed("public_fullscreen"),
                                      UIControlStateNormal);
        // Weak for the same reason as in addTap. The button itself needs no capture, since the
        // handler receives it as the control.
        std::weak_ptr<platform::UIView> weakMenu = weak_from_this();
        scaleBtn_->addTarget(
            [weakMenu](platform::UIControl& control, const platform::UIEvent*) {
                if (auto menu = std::static_pointer_cast<EXCOKlineFilterMenu>(weakMenu.lock()))
                    menu->zoomAction(static_cast<platform::UIButton&>(control));
            },
            platform::UIControlEventTouchUpInside);
    }
    return scaleBtn_;
}

// The More text is always last, and swapConfigMenu relies on that to tell it from the quick
// intervals. The position of a quick key here is also its button's tag.
std::vector<std::string> EXCOKlineFilterMenu::scalses() {
    std::vector<std::string> entries(kQuickKlineScales.begin(), kQuickKlineScales.end());
    entries.push_back(EXLanguageTools::getString(kMoreScaleTitleKey));
    return entries;
}

// Shares the width left over among the quick intervals. With a 375-point screen, a margin of 10,
// titles of 30 and 30 and entries adding up to 140, s is 150 and r is 375 - 115 - 150 = 110, so
// gap is about 18.3. An r of 180 would give 30 and is held at kMaxGap, 20; zero or less gives 0.
// Buttons already built keep their old insets, because gap is read only while swapConfigMenu makes
// them.
void EXCOKlineFilterMenu::caculateGap() {
    depthMenu()->setTitle(EXLanguageTools::getString("cp_extra_text153"), UIControlStateNormal);
    indexMenu()->setTitle(EXLanguageTools::getString("cp_extra_text154"), UIControlStateNormal);
    const double d = stripTextWidth(EXLanguageTools::getString("cp_extra_text153"));
    const double x = stripTextWidth(EXLanguageTools::getString("cp_extra_text154"));
    double s = 10;
    for (const auto& entry : scalses()) s += stripTextWidth(EXLanguageTools::getString(entry));
    // The term 4 * insetMargin + 10 is the sum of the side insets that depthMenu and indexMenu
    // set: 50 for a margin of 10, 26 for a margin of 4.
    const double r = Keelbase::Device_W() - (d + x + (4 * insetMargin + 10) + 5) - s;
    gap = r <= 0 ? 0 : std::min(r / 6, kMaxGap);
}

void EXCOKlineFilterMenu::swapConfigMenu() {
    // Has to come first: it sets gap for the buttons below, and it also writes the indicator
    // button's text title, which the next steps clear to leave only the icon.
    caculateGap();
    depthMenu()->setTitle(EXLanguageTools::getString("cp_extra_text153"), UIControlStateNormal);
    auto index = indexMenu();
    index->setTitle(std::string(), UIControlStateNormal);
    index->noDraw = true;
    index->setContentEdgeInsets({});
    index->setImage(Keelbase::UIImageTheme::themeImageNamed("public_setupthe", true), UIControlStateNormal);
    index->setImage(Keelbase::UIImageTheme::themeImageNamed("public_setuptheclick", true), UIControlStateSelected);

    // shared_from_this throws if no shared_ptr owns the menu yet, which is why this work is not in
    // the constructor.
    auto self = shared_from_this();
    // The views join the menu before any constraint is made, since constraints between views need
    // a common ancestor. The background goes in first so that it lies under the rest, and the
    // bottom line last so that nothing covers it.
    for (const auto& v :
         std::vector<std::shared_ptr<platform::UIView>>{bg, titleMenuContainer, scaleBtn(), index, bottomLine})
        addSubview(v);
    using constraints::ConstraintMaker;
    constraints::makeConstraints(bg, [&](ConstraintMaker& make) { make.edges().equalTo(self); });
    constraints::makeConstraints(scaleBtn(), [&](ConstraintMaker& make) {
        make.width().height().equalTo(15);
        make.right().equalTo(self).offset(-15);
        make.centerY().equalTo(self);
    });
    // Placed from the full-screen button leftwards. On a strip 375 wide that button spans 345 to
    // 360, and this one 318 to 333.
    constraints::makeConstraints(index, [&](ConstraintMaker& make) {
        make.width().height().equalTo(15);
        make.right().equalTo(constraints::of(scaleBtn()).left()).offset(-12);
        make.centerY().equalTo(self);
    });
    constraints::makeConstraints(bottomLine, [&](ConstraintMaker& make) {
        make.height().equalTo(0.5);
        make.left().right().bottom().equalTo(self);
    });
    // No right edge or width is set, so the strip takes its width from the titles and insets of
    // the buttons inside it.
    constraints::makeConstraints(titleMenuContainer, [&](ConstraintMaker& make) {
        make.left().equalTo(self).offset(5);
        make.height().equalTo(self);
        make.centerY().equalTo(self);
    });

    menuScaleBtns.clear();
    menuMoreBtns.clear();
    const auto entries = scalses();
    auto more = moreMenu();
    // Every entry but the last gets a new button; the last one dresses the shared More button and
    // goes into menuMoreBtns instead.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i + 1 == entries.size()) {
            more->setTitle(entries[i], UIControlStateNormal);
            stripTitleColours(*more);
            titleMenuContainer->addArrangedSubview(more);
            more->updateFrame();
            menuMoreBtns.push_back(more);
            continue;
        }
        auto button = platform::UIButton::create();
        button->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryBold());
        button->setTitle(swapKlineIntervalTitle(entries[i]), UIControlStateNormal);
        // btnSelcted uses the tag as an index into scalses to find the key to report, so it must
        // stay equal to the entry's position.
        button->setTag(static_cast<int>(i));
        stripTitleColours(*button);
        // Half the gap goes on each side, so two neighbouring intervals stand one full gap apart.
        button->setContentEdgeInsets({0, gap * 0.5, 0, gap * 0.5});
        addTap(button);
        titleMenuContainer->addArrangedSubview(button);
        menuScaleBtns.push_back(button);
    }
    // Bold before it joins the strip, so the strip gives it the bold title's width.
    depthMenu()->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryBold());
    depthMenu()->invalidateIntrinsicContentSize();
    titleMenuContainer->addArrangedSubview(depthMenu());
    // Depth goes in after the quick intervals. That keeps the first positions of menuScaleBtns in
    // line with kQuickKlineScales, which selectDefaultScaleType depends on.
    menuScaleBtns.push_back(depthMenu());

    index->noDraw = true;
    more->noDraw = true;
    more->setImage(Keelbase::UIImageTheme::themeImageNamed("public_icon_down", true), UIControlStateNormal);
    more->setImage(Keelbase::UIImageTheme::themeImageNamed("public_icon_hover_down", true), UIControlStateSelected);
    more->setContentEdgeInsets({});
    more->setTitleColor(UIColorEx(UIColorEx::kLine).named("text1"), UIControlStateSelected);
    more->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryBold());
    more->updateFrame();
    more->placeImageRight(2);
    // The indicator button joins More in this list so that choosing an interval or depth clears
    // both at once.
    menuMoreBtns.push_back(index);

    // Last, because the selection returns without effect while menuScaleBtns is empty.
    selectDefaultScaleType(storedKlineScale());
}

// Shows an interval as selected without calling actionCallback. A quick key lights the button at
// the same position: the third key lights menuScaleBtns[2]. Any other key is treated as a less
// common interval, so More takes its title and becomes selectedBtn.
void EXCOKlineFilterMenu::selectDefaultScaleType(const std::string& type) {
    if (menuScaleBtns.empty()) return;
    for (const auto& button : menuScaleBtns) button->setSelected(false);
    const auto quick = std::find(kQuickKlineScales.begin(), kQuickKlineScales.end(), type);
    const auto p = static_cast<std::size_t>(quick - kQuickKlineScales.begin());
    if (quick != kQuickKlineScales.end() && p < menuScaleBtns.size()) {
        menuScaleBtns[p]->setSelected(true);
        selectedBtn = menuScaleBtns[p];
        return;
    }
    auto more = moreMenu();
    more->setSelected(true);
    more->setTitle(swapKlineIntervalTitle(type), UIControlStateNormal);
    more->updateFrame();
    selectedBtn = more;
}

// For a key picked from the More list. It also accepts a quick key, as the choice between the two
// cases is left to selectDefaultScaleType.
void EXCOKlineFilterMenu::moreMenuSelected(const std::string& key) {
    for (const auto& button : menuScaleBtns) button->setSelected(false);
    moreMenu()->normal();
    selectDefaultScaleType(key);
}

// Works out from the title whether More stands for a chosen interval: if the text does not contain
// the general More wording, or there is no title, the button is lit. The title must therefore be
// set before this is called.
void EXCOKlineFilterMenu::updateMoreBtn() {
    auto more = moreMenu();
    const auto title = more->titleForState(UIControlStateNormal);
    const std::string moreText = EXLanguageTools::getString(kMoreScaleTitleKey);
    more->setSelected(!title || title->find(moreText) == std::string::npos);
    more->normal();
    if (depthMenu()->isSelected()) depthMenu()->setSelected(false);
}

// Puts the general wording back whatever the title was, after which updateMoreBtn no longer counts
// More as showing an interval.
void EXCOKlineFilterMenu::resetMoreMenuIfNeeded() {
    auto more = moreMenu();
    more->setTitle(EXLanguageTools::getString(kMoreScaleTitleKey), UIControlStateNormal);
    more->updateFrame();
}

// Senders are told apart by identity. More and the indicator button return early and leave
// selectedBtn alone; only an interval or depth goes on to change it.
void EXCOKlineFilterMenu::btnSelcted(platform::UIButton& sender) {
    auto more = moreMenu();
    auto index = indexMenu();
    if (&sender == more.get()) {
        if (actionCallback) actionCallback(EXSKLineFilterMenuAction::moreScale, sender, std::string());
        index->setSelected(false);
        more->setSelected(false);
        // Read after the callback, so a change that the callback makes to opened is already seen
        // here. With another kind of superview, More simply stays unselected.
        if (auto header = std::dynamic_pointer_cast<EXCOKlineDetailTableHeader>(superview())) {
            if (header->opened)
                more->roate();
            else
                updateMoreBtn();
        }
        return;
    }
    if (&sender == index.get()) {
        if (actionCallback) actionCallback(EXSKLineFilterMenuAction::showIndex, sender, std::string());
        index->setSelected(!index->isSelected());
        // The indicator button toggles on its own. More stays lit if it is the current interval,
        // because opening the indicators does not change the interval.
        if (selectedBtn != more) more->setSelected(false);
        return;
    }
    more->setSelected(false);
    more->normal();
    resetMoreMenuIfNeeded();
    // A second tap on the current button reports nothing, but More has already been returned to
    // its general wording above.
    if (selectedBtn.get() == &sender) return;
    std::shared_ptr<platform::UIButton> tapped;
    for (const auto& button : menuScaleBtns) {
        button->setSelected(button.get() == &sender);
        if (button.get() == &sender) tapped = button;
    }
    for (const auto& button : menuMoreBtns) button->setSelected(false);
    // Depth is checked before the tag is used, since it sits in menuScaleBtns but gets no tag in
    // this class.
    if (&sender == depthMenu().get()) {
        if (actionCallback) actionCallback(EXSKLineFilterMenuAction::switchDepth, sender, std::string());
    } else {
        const auto entries = scalses();
        const auto tag = static_cast<std::size_t>(sender.tag());
        if (actionCallback && tag < entries.size())
            actionCallback(EXSKLineFilterMenuAction::changeScale, sender, entries[tag]);
    }
    // Set only after the callback, which therefore still finds the previous button in selectedBtn.
    // A value the callback writes there is overwritten.
    selectedBtn = tapped;
}

// Only reports the tap; the selection and the strip stay as they are.
void EXCOKlineFilterMenu::zoomAction(platform::UIButton& sender) {
    if (actionCallback) actionCallback(EXSKLineFilterMenuAction::zoom, sender, std::string());
}

}  // namespace Swap
