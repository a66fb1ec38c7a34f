/*
 * Builds a titled block of coin buttons in rows of three and reports which one was tapped. Both
 * views are put together by builders registered under a name, which the create methods make sure
 * of before they build anything. setCoins then cuts the names into rows, gives each button its
 * place in the whole list as its tag, and lets the cell show or hide its buttons. A tap runs
 * through clickHiddenBtn to selectedIndex, so the tag is the one link from a button back to its
 * coin.
 */
#include "tradehall/assets/EXHotCoinView.hpp"

#include <mutex>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"

namespace Tradehall {

namespace {

// The look shared by the three buttons of a row; the title comes later, from setTitles.
std::shared_ptr<platform::UIButton> hotCoinButton() {
    auto button = platform::UIButton::create();
    button->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
    button->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
    button->setBackgroundColor(Keelbase::ThemeView::newbg());
    button->layer()->setCornerRadius(4);
    return button;
}

void registerHotCoinNibs() {
    // A row: three equal buttons 10 points apart.
    NibBaseView::registerNib("EXHotCoinCell", [](NibBaseView& owner) {
        // The cast is unchecked, so this name must only ever build an EXHotCoinCell.
        auto& cell = static_cast<EXHotCoinCell&>(owner);
        auto left = hotCoinButton();
        auto middle = hotCoinButton();
        auto right = hotCoinButton();
        auto content = platform::UIStackView::create({left, middle, right});
        content->setAxis(platform::UILayoutConstraintAxis::horizontal);
        content->setDistribution(platform::UIStackViewDistribution::fillEqually);
        content->setSpacing(10);
        // The cell keeps weak pointers: the stack view owns the buttons once this builder returns,
        // which is why their users lock them first.
        cell.leftButton = left;
        cell.middleButton = middle;
        cell.rightButton = right;
        return std::static_pointer_cast<platform::UIView>(content);
    });
    // The title over a column of rows, 15 points in from the sides.
    NibBaseView::registerNib("EXHotCoinView", [](NibBaseView& owner) {
        auto& view = static_cast<EXHotCoinView&>(owner);
        auto content = platform::UIView::create();
        auto title = platform::UILabel::create();
        title->setText(Keelbase::localized("assets_hot_coins"));
        title->setTextColor(Keelbase::ThemeLabel::colorMedium());
        title->setFont(Keelbase::ThemeFont::SecondaryRegular());
        auto stack = platform::UIStackView::create();
        stack->setAxis(platform::UILayoutConstraintAxis::vertical);
        stack->setSpacing(10);
        content->addSubview(title);
        content->addSubview(stack);
        constraints::makeConstraints(title, [&](constraints::ConstraintMaker& make) {
            make.top().equalToSuperview().offset(15);
            make.left().equalToSuperview().offset(15);
            make.height().equalTo(21);
        });
        // The stack starts 15 + 21 + 15 = 51 points down. It has no bottom constraint, so its
        // height comes from its rows: three rows of 30 with two gaps of 10 take 110 points.
        constraints::makeConstraints(stack, [&](constraints::ConstraintMaker& make) {
            make.top().equalTo(constraints::of(title).bottom()).offset(15);
            make.left().equalToSuperview().offset(15);
            make.right().equalToSuperview().offset(-15);
        });
        view.titleLabel = title;
        view.stackView = stack;
        return content;
    });
}

void ensureHotCoinNibs() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The view's name answers for both builders, as registerHotCoinNibs adds the cell's first
        // and the view's last.
        if (!NibBaseView::hasNib("EXHotCoinView")) registerHotCoinNibs();
    });
}

}  // namespace

std::shared_ptr<EXHotCoinCell> EXHotCoinCell::create() {
    ensureHotCoinNibs();
    return NibBaseView::create<EXHotCoinCell>();
}

void EXHotCoinCell::setTitles(const std::vector<std::string>& names) {
    const std::weak_ptr<platform::UIButton> buttons[] = {leftButton, middleButton, rightButton};
    for (std::size_t i = 0; i < 3; ++i) {
        auto button = buttons[i].lock();
        if (!button) continue;
        // With one name, the left button gets it and the other two are hidden. With none, the left
        // button stays as it was; setCoins does not make such a row, since each of its rows has at
        // least one name.
        if (i < names.size()) {
            button->setTitle(names[i], platform::UIControlStateNormal);
            button->setHidden(false);
        } else if (i > 0) {
            button->setHidden(true);
        }
    }
}

std::shared_ptr<EXHotCoinView> EXHotCoinView::create(const platform::CGRect& frame) {
    ensureHotCoinNibs();
    return NibBaseView::create<EXHotCoinView>(frame);
}

void EXHotCoinView::setCoins(const std::vector<std::string>& names) {
    auto stack = stackView.lock();
    if (!stack) return;
    // Rounds up, so a part row still counts: 7 names give (7 + 2) / 3 = 3 rows, and no names give
    // 0.
    const std::size_t rows = (names.size() + 2) / 3;
    // The buttons sit inside this view, so a strong capture in their handlers would keep the view
    // alive through its own children.
    std::weak_ptr<EXHotCoinView> weak = std::static_pointer_cast<EXHotCoinView>(shared_from_this());
    for (std::size_t r = 0; r < rows; ++r) {
        auto cell = EXHotCoinCell::create();
        const std::weak_ptr<platform::UIButton> buttons[] = {cell->leftButton, cell->middleButton, cell->rightButton};
        for (std::size_t i = 0; i < 3; ++i) {
            auto button = buttons[i].lock();
            if (!button) continue;
            // The tag is the position in names, not in the row: the middle button of row 2 gets 3
            // * 2 + 1 = 7.
            button->setTag(static_cast<int>(3 * r + i));
            button->addTarget(
                [weak](platform::UIControl& sender, const platform::UIEvent*) {
                    if (auto self = weak.lock()) self->clickHiddenBtn(static_cast<platform::UIButton&>(sender));
                },
                platform::UIControlEventTouchUpInside);
        }
        stack->addArrangedSubview(cell);
        constraints::makeConstraints(cell, [&](constraints::ConstraintMaker& make) { make.height().equalTo(30); });
        const auto first = names.begin() + static_cast<std::ptrdiff_t>(3 * r);
        // The last row stops at the end of names: with 7 of them, row 2 runs from 6 to min(7, 9) =
        // 7 and holds one name. setTitles hides its other two buttons, so their tags 7 and 8,
        // which match no coin, are not reported.
        const auto last = names.begin() + static_cast<std::ptrdiff_t>(std::min(names.size(), 3 * r + 3));
        cell->setTitles(std::vector<std::string>(first, last));
    }
}

// Passes on the tag set in setCoins; without a selectedIndex a tap does nothing.
void EXHotCoinView::clickHiddenBtn(platform::UIButton& sender) {
    if (selectedIndex) selectedIndex(sender.tag());
}

}  // namespace Tradehall
