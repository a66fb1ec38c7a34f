/*
 * Shows a notice card on a dimmed background, laid out from the middle outwards: the text is
 * centred in the view, the title and button hang off its edges, and the card stretches to enclose
 * them. The factory builds the subviews and constraints once a shared_ptr owns the view. The title
 * and content texts are left for the caller to set on the public labels. Tapping the button only
 * takes the view off its parent; no result is reported.
 */
#include "tradehall/base/kit/views/alerts/PopUpView.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

// The height is read on the first call and kept for the life of the process, so every later notice
// is capped by that first value even if the screen bounds change.
double screenHeightOnce() {
    static const double height = platform::UIScreen::mainScreen().bounds().size.height;
    return height;
}

}  // namespace

std::shared_ptr<PopUpView> PopUpView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<PopUpView>(frame);
    view->build();
    return view;
}

PopUpView::PopUpView(const platform::CGRect& frame) : platform::UIView(frame) {}

void PopUpView::build() {
    setBackgroundColor(Keelbase::ThemeView::mask());
    backView = platform::UIView::create(platform::CGRect{});
    backView->setBackgroundColor(Keelbase::ThemeView::bg());
    backView->layer()->setCornerRadius(4);
    titleLabel = std::make_shared<platform::UILabel>(platform::CGRect{});
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    titleLabel->setFont(Keelbase::ThemeFont::getFont(16, platform::UIFontWeight::medium));
    titleLabel->setNumberOfLines(1);
    contentLabel = std::make_shared<platform::UILabel>(platform::CGRect{});
    contentLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    contentLabel->setFont(Keelbase::ThemeFont::getFont(14, platform::UIFontWeight::medium));
    // Zero lifts the line limit, so the text wraps freely until the height cap below stops it.
    contentLabel->setNumberOfLines(0);
    commitBtn = std::make_shared<platform::UIButton>(platform::CGRect{});
    commitBtn->setTitle(Keelbase::localized("know"), platform::UIControlStateNormal);
    commitBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    commitBtn->titleLabel()->setFont(platform::UIFont::systemFontOfSize(16));
    commitBtn->setContentHorizontalAlignment(platform::UIControlContentHorizontalAlignment::right);
    // Held weakly because the view owns the button that stores the handler. If the view is already
    // gone, lock() gives null, the cast keeps it null and the tap does nothing.
    std::weak_ptr<platform::UIView> weak = shared_from_this();
    commitBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = std::static_pointer_cast<PopUpView>(weak.lock())) self->clickCommitBtn();
        },
        platform::UIControlEventTouchUpInside);

    auto self = shared_from_this();
    addSubview(backView);
    backView->addSubview(titleLabel);
    backView->addSubview(contentLabel);
    backView->addSubview(commitBtn);
    // The text has only an upper bound on its height, so a short text gives a small card. Title,
    // button, gaps and padding take 20 + 16 + 15 + 30 + 16 + 20 = 117, so a text at the cap of
    // screen height minus 137 makes a card 20 shorter than the screen.
    constraints::makeConstraints(contentLabel, [&](ConstraintMaker& make) {
        make.centerY().equalTo(self);
        make.left().equalTo(backView).offset(20);
        make.right().equalTo(backView).offset(-20);
        make.height().lessThanOrEqualTo(screenHeightOnce() - 137);
    });
    constraints::makeConstraints(titleLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(backView).offset(20);
        make.right().equalTo(backView).offset(-20);
        make.height().equalTo(16);
        make.bottom().equalTo(constraints::of(contentLabel).top()).offset(-15);
    });
    constraints::makeConstraints(commitBtn, [&](ConstraintMaker& make) {
        make.left().equalTo(backView).offset(20);
        make.right().equalTo(backView).offset(-20);
        make.height().equalTo(16);
        make.top().equalTo(constraints::of(contentLabel).bottom()).offset(30);
    });
    // Widths flow inwards, from the view to the card to the labels, while heights flow outwards
    // from the text. A text 100 tall gives a card of 217. As 51 lies above the text and 66 below
    // it, the card's centre sits 7.5 under the view's centre.
    constraints::makeConstraints(backView, [&](ConstraintMaker& make) {
        make.left().equalTo(self).offset(20);
        make.right().equalTo(self).offset(-20);
        make.top().equalTo(constraints::of(titleLabel).top()).offset(-20);
        make.bottom().equalTo(constraints::of(commitBtn).bottom()).offset(20);
    });
}

// Removal may drop the last outside owner of the view; on a tap, the handler's locked pointer
// keeps it alive until this call returns.
void PopUpView::clickCommitBtn() {
    removeFromSuperview();
}

}  // namespace Tradehall
