/*
 * Builds the row of three sort buttons above a market list and turns a tap into a sort request.
 * create makes the header and then has the buttons added, wired and constrained; a tap goes
 * through clickBtn, which clears the other two buttons before telling the owner. The owner can
 * pass the tapped button to sortTypeOf to get the order its arrow stands for. The buttons hold the
 * sort state themselves, so the header stores no copy of it.
 */
#include "tradehall/markets/list/HomePageHV.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UILabel.hpp"

namespace Tradehall {

namespace {

// The title is looked up once, when the button is made. The button has no tap handler until
// setUpButtons adds one.
std::shared_ptr<EXDoubleArrorwIconButton> makeSortButton(const char* titleKey, bool alignRight) {
    auto button = EXDoubleArrorwIconButton::create();
    button->titleLabel->setText(Keelbase::localized(titleKey));
    button->titleLabel->setTextColor(Keelbase::ThemeLabel::colorDark());
    button->setAlighment(alignRight ? HorizontalMargin::marginRight : HorizontalMargin::marginLeft);
    // Clear, so the header's own background shows through.
    button->setBackgroundColor(platform::UIColor::clearColor());
    button->container->setBackgroundColor(platform::UIColor::clearColor());
    return button;
}

}  // namespace

std::shared_ptr<HomePageHV> HomePageHV::create(const platform::CGRect& frame) {
    auto header = std::make_shared<HomePageHV>(frame);
    // This cannot move into the constructor: setUpButtons calls shared_from_this, which needs a
    // shared_ptr that already owns the header. A header constructed directly therefore starts
    // without its buttons in place.
    header->setUpButtons();
    return header;
}

HomePageHV::HomePageHV(const platform::CGRect& frame) : platform::UIView(frame) {
    setBackgroundColor(platform::UIColor::clearColor());
}

const std::shared_ptr<EXDoubleArrorwIconButton>& HomePageHV::nameBtn() {
    if (!nameBtn_) nameBtn_ = makeSortButton("home_action_coinNameTitle", false);
    return nameBtn_;
}

const std::shared_ptr<EXDoubleArrorwIconButton>& HomePageHV::newpriceBtn() {
    if (!newpriceBtn_) newpriceBtn_ = makeSortButton("home_text_dealLatestPrice", false);
    return newpriceBtn_;
}

const std::shared_ptr<EXDoubleArrorwIconButton>& HomePageHV::amplitudeBtn() {
    if (!amplitudeBtn_) amplitudeBtn_ = makeSortButton("common_text_priceLimit", true);
    return amplitudeBtn_;
}

std::vector<std::shared_ptr<EXDoubleArrorwIconButton>> HomePageHV::btnArr() {
    return {nameBtn(), newpriceBtn(), amplitudeBtn()};
}

void HomePageHV::setUpButtons() {
    // The header holds the buttons and they hold this closure, so a strong pointer would form a
    // cycle.
    std::weak_ptr<HomePageHV> weak = std::static_pointer_cast<HomePageHV>(shared_from_this());
    for (const auto& button : btnArr()) {
        addSubview(button);
        button->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                // The cast holds because this handler is attached only to the buttons from btnArr.
                if (auto self = weak.lock()) self->clickBtn(static_cast<EXDoubleArrorwIconButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);
    }
    // The chain is anchored at the right edge: change ends 16 from it and price ends 28 before
    // change. Name is pinned at the left and has to stop at least 10 before price, so a long title
    // cannot run under it. The constraints tie siblings together, so the buttons must already be
    // subviews.
    constraints::makeConstraints(nameBtn(), [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(this->shared_from_this()).offset(20);
        make.top().equalTo(this->shared_from_this()).offset(19);
        make.height().equalTo(16);
        make.right().lessThanOrEqualTo(constraints::of(newpriceBtn()).left()).offset(-10);
    });
    constraints::makeConstraints(amplitudeBtn(), [&](constraints::ConstraintMaker& make) {
        make.right().equalTo(this->shared_from_this()).offset(-16);
        make.top().height().equalTo(nameBtn());
    });
    constraints::makeConstraints(newpriceBtn(), [&](constraints::ConstraintMaker& make) {
        make.right().equalTo(constraints::of(amplitudeBtn()).left()).offset(-28);
        make.top().height().equalTo(nameBtn());
    });
}

// Buttons are told apart by address, not by title. One that is neither price nor change counts as
// name, even if it belongs to another header.
EXMarketSortColumn HomePageHV::columnOf(const EXDoubleArrorwIconButton& button) {
    if (&button == newpriceBtn().get()) return EXMarketSortColumn::price;
    if (&button == amplitudeBtn().get()) return EXMarketSortColumn::change;
    return EXMarketSortColumn::name;
}

// Reads the arrow as it stands now, so the answer is the wanted sort only once the tap has changed
// dirState.
EXMarketSortType HomePageHV::sortTypeOf(const EXDoubleArrorwIconButton& button) {
    return sortTypeFor(columnOf(button), button.dirState);
}

void HomePageHV::clickBtn(EXDoubleArrorwIconButton& tapped) {
    // The others are reset before the block runs, so the owner finds at most one column with an
    // arrow. The tapped button's own state is left alone here.
    for (const auto& button : btnArr()) {
        if (button.get() != &tapped) button->reset();
    }
    if (clickBtnBlock) clickBtnBlock(tapped);
}

}  // namespace Tradehall
