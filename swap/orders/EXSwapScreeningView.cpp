/*
 * Draws a filter bar with three drop-down buttons and reports the chosen positions. A tap opens a
 * sheet with the button's list; picking an entry writes it into the button's title and then calls
 * the callbacks. The titles are the only record of the selection: the index getters look the title
 * up in its list each time. Views must be made through create, because build needs the shared
 * pointer that does not exist yet in the constructor.
 */
#include "swap/orders/EXSwapScreeningView.hpp"

#include <algorithm>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSActionSheetView.hpp"

namespace Swap {

namespace {

using constraints::ConstraintMaker;
using constraints::of;

// Where a title stands in its list: the first equal entry, else 0.
int screeningIndexOf(const std::vector<std::string>& list, const std::string& title) {
    // No match gives 0, the same result as a match at the front, and so does an empty list. A
    // caller must check the list before using the index. With duplicates the first wins: in {"A",
    // "B", "A"}, picking the last entry reports 0.
    const auto it = std::find(list.begin(), list.end(), title);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

std::shared_ptr<EXSDirectionButton> screeningButton(const std::string& title) {
    auto button = EXSDirectionButton::create();
    button->setAlighment(EXSHorizontalMargin::marginCenter);
    button->lableRightmargin = 6;
    button->titleLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    button->text(title);
    return button;
}

std::shared_ptr<platform::UIView> screeningLine() {
    auto line = platform::UIView::create();
    line->setBackgroundColor(Keelbase::ThemeView::seperator());
    return line;
}

}  // namespace

EXSwapScreeningView::EXSwapScreeningView(const platform::CGRect& frame) : platform::UIView(frame) {}

// Works in two steps since shared_from_this, used by build and initLayout, requires an object
// already owned by a shared_ptr.
std::shared_ptr<EXSwapScreeningView> EXSwapScreeningView::create(const platform::CGRect& frame) {
    auto bar = std::make_shared<EXSwapScreeningView>(frame);
    bar->build();
    return bar;
}

void EXSwapScreeningView::build() {
    // The first entry has the same text as the starting title of the price button, so the price
    // index starts at a real match.
    priceTypeArray = {EXLanguageTools::getString("cp_extra_text20"), EXLanguageTools::getString("cp_overview_text5")};
    setBackgroundColor(Keelbase::ThemeView::bg());
    horLineView = screeningLine();
    nameButton = screeningButton("-");
    verLineView1 = screeningLine();
    limitPriceButton = screeningButton(EXLanguageTools::getString("cp_extra_text20"));
    verLineView2 = screeningLine();
    orderTypeButton = screeningButton(EXLanguageTools::getString("cp_order_text4"));
    for (const auto& view : std::initializer_list<std::shared_ptr<platform::UIView>>{
             horLineView, nameButton, limitPriceButton, orderTypeButton, verLineView1, verLineView2})
        addSubview(view);
    // The buttons belong to the bar, so a strong pointer in their handlers would form a cycle and
    // keep the bar alive.
    std::weak_ptr<EXSwapScreeningView> weak = std::static_pointer_cast<EXSwapScreeningView>(shared_from_this());
    // Makes a tap handler from a member function, so the three buttons share one lifetime check.
    const auto action = [weak](void (EXSwapScreeningView::*click)()) {
        return [weak, click](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) ((*self).*click)();
        };
    };
    nameButton->addTarget(action(&EXSwapScreeningView::clickNameButton), platform::UIControlEventTouchUpInside);
    limitPriceButton->addTarget(action(&EXSwapScreeningView::clickLimitPriceButton),
                                platform::UIControlEventTouchUpInside);
    orderTypeButton->addTarget(action(&EXSwapScreeningView::clickSwapTypeButton), platform::UIControlEventTouchUpInside);
    initLayout();
}

void EXSwapScreeningView::initLayout() {
    auto self = shared_from_this();
    of(horLineView).makeConstraints([&](ConstraintMaker& make) {
        make.left().top().right().equalTo(self);
        make.height().equalTo(0.5);
    });
    // Comes first because the other two buttons copy the width and height of the name button.
    // Changing its share of the width changes all three.
    layoutNameButton(1.0 / 3);
    of(verLineView1).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(of(nameButton).right());
        make.top().equalTo(of(horLineView).bottom());
        make.height().equalTo(self);
        make.width().equalTo(0.6);
    });
    of(limitPriceButton).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(of(verLineView1).right());
        make.height().width().top().equalTo(nameButton);
    });
    of(verLineView2).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(of(limitPriceButton).right());
        make.height().width().top().equalTo(verLineView1);
    });
    // Fixed to the right edge rather than to the second line, so it keeps its place when the price
    // button between is hidden.
    of(orderTypeButton).makeConstraints([&](ConstraintMaker& make) {
        make.right().equalTo(self);
        make.height().width().top().equalTo(nameButton);
    });
}

// The share is the name button's part of the bar's width: a third with three buttons, a half with
// two.
void EXSwapScreeningView::layoutNameButton(double share) {
    auto self = shared_from_this();
    // Remade rather than added to, since a second call would otherwise leave two contradicting
    // widths on the button.
    of(nameButton).remakeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(self).offset(0);
        make.bottom().equalTo(self);
        make.width().equalTo(self).multipliedBy(share);
        make.top().equalTo(of(horLineView).bottom());
    });
}

// Replaces the list and goes back to its first entry, dropping the earlier choice. No callback is
// called, so a listener does not hear of this reset.
void EXSwapScreeningView::setOrderTypeArray(std::vector<std::string> list) {
    orderTypeArray_ = std::move(list);
    orderTypeButton->text(orderTypeArray_.empty() ? std::string("-") : orderTypeArray_.front());
}

// With the price button hidden, the name and order buttons each take half, and the first line
// becomes the divider in the middle. The hidden button keeps its title, so valueChanged goes on
// passing the index that title stands for.
void EXSwapScreeningView::setIsHiddenPriceType(bool hidden) {
    isHiddenPriceType_ = hidden;
    limitPriceButton->setHidden(hidden);
    verLineView2->setHidden(hidden);
    layoutNameButton(hidden ? 0.5 : 1.0 / 3);
    setNeedsLayout();
}

int EXSwapScreeningView::swapNameIndex() const {
    return screeningIndexOf(swapNameArray, nameButton->titleLabel->text());
}

int EXSwapScreeningView::priceTypeIndex() const {
    return screeningIndexOf(priceTypeArray, limitPriceButton->titleLabel->text());
}

int EXSwapScreeningView::orderTypeIndex() const {
    return screeningIndexOf(orderTypeArray_, orderTypeButton->titleLabel->text());
}

void EXSwapScreeningView::clickNameButton() {
    openSheet(nameButton, &EXSwapScreeningView::swapNameArray, true);
}

void EXSwapScreeningView::clickLimitPriceButton() {
    openSheet(limitPriceButton, &EXSwapScreeningView::priceTypeArray, false);
}

void EXSwapScreeningView::clickSwapTypeButton() {
    openSheet(orderTypeButton, &EXSwapScreeningView::orderTypeArray_, false);
}

// Opens the sheet for one button. The list is passed as a pointer to member, so the callback reads
// the list as it is when the user picks, not as it was when the sheet opened. Only the name button
// passes true for nameColumn.
void EXSwapScreeningView::openSheet(const std::shared_ptr<EXSDirectionButton>& button,
                                    const std::vector<std::string> EXSwapScreeningView::*list, bool nameColumn) {
    auto sheet = EXSActionSheetView::create();
    std::weak_ptr<EXSwapScreeningView> weak = std::static_pointer_cast<EXSwapScreeningView>(shared_from_this());
    std::weak_ptr<EXSDirectionButton> weakButton = button;
    // Weak pointers keep an open sheet from holding the bar or the button; if either is gone, the
    // pick is dropped.
    sheet->actionIdxCallback = [weak, weakButton, list, nameColumn](int index) {
        auto self = weak.lock();
        auto pressed = weakButton.lock();
        if (!self || !pressed) return;
        // The list may have changed while the sheet was open.
        const auto& options = (*self).*list;
        if (index < 0 || static_cast<std::size_t>(index) >= options.size()) return;
        // The title has to change before valueChanged, which works out the indexes from the
        // titles.
        pressed->text(options[static_cast<std::size_t>(index)]);
        pressed->isChecked = false;
        self->valueChanged();
        // The name callback comes second, after the general one. Both are also called when the
        // entry already chosen is picked again, as nothing compares the old and new titles.
        if (nameColumn && self->swapNameValueChanged) self->swapNameValueChanged();
    };
    // Cancelling only resets the button's checked state; the title stays and no callback is
    // called.
    sheet->actionCancelCallback = [weak, weakButton] {
        if (!weak.lock()) return;
        if (auto pressed = weakButton.lock()) pressed->isChecked = false;
    };
    const auto& options = (*this).*list;
    // Marks the current title in the sheet. A title not found in the list, such as the starting
    // "-", marks the first entry.
    sheet->configButtonTitles(std::nullopt, options, screeningIndexOf(options, button->titleLabel->text()));
    EXAlert::showSheet(sheet, true, true, false);
}

// Passes all three positions on any change, so the receiver needs no memory of the other two. For
// example, name at 2, price at 0 and order type at 1 arrive as (2, 0, 1).
void EXSwapScreeningView::valueChanged() {
    if (!screeningValueChanged) return;
    const int name = swapNameIndex();
    const int price = priceTypeIndex();
    const int order = orderTypeIndex();
    screeningValueChanged(name, price, order);
}

}  // namespace Swap
