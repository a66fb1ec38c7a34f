/*
 * Builds the three tab buttons, the price and rate labels and the underline, then keeps the
 * selected button and the underline in step with the last tap. Construction takes two steps:
 * create first puts the view into a shared_ptr and only then runs build, because build calls
 * shared_from_this, which needs an owning shared_ptr. A tap runs through clickBtn, which has
 * reloadBtnStatus update the bar and then passes the button's tag to clickBtnBlock. The tag ties
 * these steps together: it decides which button is selected, where the underline goes and what the
 * owner is told.
 */
#include "swap/orderentry/EXSwapSegmentView.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "swap/core/EXLanguageTools.hpp"

namespace Swap {

using constraints::ConstraintMaker;
using constraints::of;

namespace {

// The title is looked up once, when the button is made, so a later change of language does not
// reach it from here. An attributed title carries its font and colour inside the string, which is
// why that branch builds one string per state, while the plain branch sets one title and varies
// only its colour.
std::shared_ptr<platform::UIButton> tab(int tag, const char* titleKey, bool attributed) {
    auto button = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    button->setTag(tag);
    const auto title = EXLanguageTools::getString(titleKey);
    button->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
    if (attributed) {
        const auto titled = [&](const Keelbase::ThemeColor& color) {
            return platform::NSAttributedString::create(
                title, {.font = Keelbase::ThemeFont::HeadBold(), .foregroundColor = platform::UIColorPtr(color)});
        };
        button->setAttributedTitle(titled(Keelbase::ThemeLabel::colorMedium()), platform::UIControlStateNormal);
        button->setAttributedTitle(titled(Keelbase::ThemeLabel::colorLite()), platform::UIControlStateSelected);
    } else {
        button->setTitle(title, platform::UIControlStateNormal);
        button->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
        button->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateSelected);
    }
    return button;
}

}  // namespace

std::shared_ptr<EXSwapSegmentView> EXSwapSegmentView::create(const platform::CGRect& frame) {
    auto bar = std::make_shared<EXSwapSegmentView>(frame);
    bar->build();
    return bar;
}

EXSwapSegmentView::EXSwapSegmentView(const platform::CGRect& frame)
    : platform::UIView(frame),
      openBtn(tab(kOpenTag, "cp_overview_text1", false)),
      closeBtn(tab(kCloseTag, "cp_overview_text2", false)),
      positionBtn(tab(kPositionTag, "cp_order_text1", true)) {}

void EXSwapSegmentView::build() {
    setBackgroundColor(Keelbase::ThemeNav::bg());
    openBtn->setSelected(true);
    // The positions tab starts hidden but is still laid out below with the others, so showing it
    // takes only setHidden(false) and moves nothing else.
    positionBtn->setHidden(true);
    priceLabel->setText("--");
    priceLabel->setFont(Keelbase::ThemeFont::HeadBold());
    priceLabel->setTextColor(Keelbase::ThemekLine::up());
    rateLabel->setText("--");
    rateLabel->setFont(Keelbase::ThemeFont::MinimumRegular());
    rateLabel->setTextColor(Keelbase::ThemekLine::up());
    rateLabel->setBackgroundColor(Keelbase::ThemekLine::up15());
    rateLabel->layer()->setCornerRadius(1);
    rateLabel->setClipsToBounds(true);
    lineV->setBackgroundColor(Keelbase::ThemeView::highlight());
    // The buttons belong to this view and keep their handlers, so a strong capture would form a
    // cycle and the view would never be freed.
    std::weak_ptr<EXSwapSegmentView> weak = std::static_pointer_cast<EXSwapSegmentView>(shared_from_this());
    for (const auto& button : {openBtn, closeBtn, positionBtn}) {
        addSubview(button);
        button->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                // The downcast holds because this handler is attached only to the three UIButtons
                // of the loop.
                if (auto self = weak.lock()) self->clickBtn(static_cast<platform::UIButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);
    }
    addSubview(priceLabel);
    addSubview(rateLabel);
    addSubview(lineV);
    // Each tab hangs on the right edge of the one before it. With a width of 40 and a gap of 20,
    // the tabs span 10 to 50, 70 to 110 and 130 to 170 from the left edge.
    std::shared_ptr<platform::UIView> previous;
    for (const auto& button : {openBtn, closeBtn, positionBtn}) {
        of(button).makeConstraints([&](ConstraintMaker& make) {
            if (previous)
                make.left().equalTo(of(previous).right()).offset(20);
            else
                make.left().equalToSuperview().offset(10);
            make.width().equalTo(40);
            make.height().equalTo(42);
            make.bottom().equalToSuperview();
        });
        previous = button;
    }
    // Both labels are placed around the vertical centre of openBtn. The price, 16 high and centred
    // 8 above it, ends at the centre line; the rate, 12 high and centred 10 below it, starts 4
    // under that line, so the two do not overlap.
    of(priceLabel).makeConstraints([this](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalTo(openBtn).offset(-8);
        make.height().equalTo(16);
    });
    of(rateLabel).makeConstraints([this](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalTo(openBtn).offset(10);
        make.height().equalTo(12);
    });
    // Called directly instead of through clickBtn, so the underline gets its first position
    // without clickBtnBlock being called.
    reloadBtnStatus(*openBtn);
}

// The bar is updated before the callback, so the owner already sees the new selection when it is
// called. A tap on the tab that is already selected is reported again.
void EXSwapSegmentView::clickBtn(platform::UIButton& sender) {
    reloadBtnStatus(sender);
    if (clickBtnBlock) clickBtnBlock(sender.tag());
}

// Buttons are matched by tag and not by identity, so the three tags must stay distinct. A sender
// with some other tag deselects all three tabs and leaves the underline where it was.
void EXSwapSegmentView::reloadBtnStatus(platform::UIButton& sender) {
    std::shared_ptr<platform::UIButton> chosen;
    for (const auto& button : {openBtn, closeBtn, positionBtn}) {
        button->setSelected(button->tag() == sender.tag());
        if (button->tag() == sender.tag()) chosen = button;
    }
    if (!chosen) return;
    // The former constraints have to be replaced, not added to: a second centerX tied to another
    // tab would conflict with the first.
    of(lineV).remakeConstraints([&](ConstraintMaker& make) {
        make.centerX().equalTo(chosen);
        make.bottom().equalToSuperview();
        make.height().equalTo(3);
        make.width().equalTo(20);
    });
}

}  // namespace Swap
