/*
 * Builds a row of four percentage buttons and shows which one is chosen. create() registers the
 * builder that stands in for the interface file and then creates the view; onCreate() relies on
 * that builder having filled `steps`, since it hangs a separator on each button after the first. A
 * tap goes through onTapStep(), which stores the index and recolours the separators by way of
 * setSelectIdx() and then repaints the buttons.
 */
#include "swap/orderentry/EXPersentageSelectView.hpp"

#include <string>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/base/NibBundle.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "swap/ui/EXCOCustomBaseView.hpp"

namespace Swap {

namespace {

// The builder's loop reads four entries by index, so its count and this table have to change
// together.
constexpr const char* kTitles[] = {"25%", "50%", "75%", "100%"};

// The interface file: four equal buttons in a row, tagged by their place.
void registerSelectFile() {
    // Each run's framework bundle learns the file on first use.
    auto& bundle = EXSNibBaseView::frameworkBundle();
    // create() comes through here each time; only the first call for a bundle registers the
    // builder.
    if (bundle.hasNib("EXPersentageSelectView")) return;
    bundle.registerNib("EXPersentageSelectView", [](platform::UIView& owner) {
        auto& view = static_cast<EXPersentageSelectView&>(owner);
        view.stepStacks = platform::UIStackView::create();
        view.stepStacks->setAxis(platform::UILayoutConstraintAxis::horizontal);
        view.stepStacks->setDistribution(platform::UIStackViewDistribution::fillEqually);
        // Emptied first, so `steps` holds only the buttons made in this run.
        view.steps.clear();
        // The view owns the buttons and they own their handlers, so a strong pointer in a handler
        // would keep the view alive.
        std::weak_ptr<EXPersentageSelectView> weak =
            std::static_pointer_cast<EXPersentageSelectView>(view.shared_from_this());
        for (int i = 0; i < 4; ++i) {
            auto button = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
            // The tag is the button's place and becomes `selectIdx` on a tap: "75%" carries 2.
            button->setTag(i);
            button->setTitle(kTitles[i], platform::UIControlStateNormal);
            button->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
            button->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
            button->addTarget(
                [weak](platform::UIControl& sender, const platform::UIEvent*) {
                    if (auto self = weak.lock()) self->onTapStep(static_cast<platform::UIButton&>(sender));
                },
                platform::UIControlEventTouchUpInside);
            view.steps.push_back(button);
            view.stepStacks->addArrangedSubview(button);
        }
        return view.stepStacks;
    });
}

}  // namespace

std::shared_ptr<EXPersentageSelectView> EXPersentageSelectView::create(const platform::CGRect& frame) {
    registerSelectFile();
    return EXSNibBaseView::create<EXPersentageSelectView>(frame);
}

void EXPersentageSelectView::onCreate() {
    layer()->setBorderWidth(0.5);
    layer()->setBorderColor(Keelbase::ThemeView::border());
    layer()->setCornerRadius(2);
    // Runs parallel to `steps`. Slot 0 stays null because the first button has no neighbour on its
    // left, which is why the loop starts at 1.
    separators_.assign(steps.size(), nullptr);
    for (std::size_t i = 1; i < steps.size(); ++i) {
        auto line = platform::CALayer::layer();
        line->setFrame({0, 0, 0.5, 30});
        line->setBackgroundColor(Keelbase::ThemeView::border());
        // As a sublayer at x 0 the line sits on its button's left edge and moves with the button
        // when the row is laid out.
        steps[i]->layer()->addSublayer(line);
        separators_[i] = line;
    }
}

std::shared_ptr<platform::CALayer> EXPersentageSelectView::separatorOf(std::size_t index) const {
    return index < separators_.size() ? separators_[index] : nullptr;
}

void EXPersentageSelectView::setSelectIdx(int index) {
    selectIdx_ = index;
    for (std::size_t i = 0; i < separators_.size(); ++i) {
        if (!separators_[i]) continue;
        // markIsClear() decides which lines vanish for this index. The others get the border
        // colour back, which undoes the previous choice.
        const bool clear = EXCOPersentageBottomView::markIsClear(index, static_cast<int>(i));
        separators_[i]->setBackgroundColor(clear ? platform::UIColor::clearColor()
                                                 : platform::UIColorPtr(Keelbase::ThemeView::border()));
    }
}

void EXPersentageSelectView::onTapStep(platform::UIButton& sender) {
    setSelectIdx(sender.tag());
    // Every button is repainted, not just the tapped one, so the earlier choice loses its fill.
    for (const auto& button : steps) {
        const bool chosen = button.get() == &sender;
        button->setBackgroundColor(chosen ? platform::UIColorPtr(Keelbase::UIColorEx().named("main3"))
                                          : platform::UIColor::clearColor());
        button->setTitleColor(chosen ? platform::UIColorPtr(Keelbase::ThemeLabel::colorHighlight())
                                     : platform::UIColorPtr(Keelbase::ThemeLabel::colorMedium()),
                              platform::UIControlStateNormal);
    }
}

}  // namespace Swap
