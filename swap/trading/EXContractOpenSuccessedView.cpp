/*
 * Fills a card with a title, a picture, a message and a column of three buttons, placed in the
 * containers that `rows_` holds. `setSubView` puts the pieces into those containers and has to run
 * before `configAlert`, which sets the texts and then constrains everything through `layViews`.
 * The buttons are told apart by their tags alone: a tap goes to `btnClick`, which hands the tag
 * and `alertCallback` to `closeThenReport`.
 */
#include "swap/trading/EXContractOpenSuccessedView.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/CALayer.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/ui/EXSCardRows.hpp"

namespace Swap {

namespace {

using constraints::ConstraintMaker;
using constraints::of;

constexpr double kOpenedReportDelay = 0.2;
constexpr platform::CGFloat kOpenedCornerRadius = 20;

}  // namespace

// This getter and the others that return a part of `rows_` only pass on a reference to what it
// holds. The picture and the three buttons are the pieces created here, each on first use.
const std::shared_ptr<platform::UIStackView>& EXContractOpenSuccessedView::container() {
    return rows_.container;
}

const std::shared_ptr<platform::UIView>& EXContractOpenSuccessedView::titleContainer() {
    return rows_.titleContainer;
}

const std::shared_ptr<platform::UILabel>& EXContractOpenSuccessedView::titleLabel() {
    return rows_.titleLabel;
}

const std::shared_ptr<platform::UIView>& EXContractOpenSuccessedView::contentContainer() {
    return rows_.contentContainer;
}

const std::shared_ptr<platform::UILabel>& EXContractOpenSuccessedView::contentLabel() {
    return rows_.contentLabel;
}

// Starts with a default picture, which stays unless `configAlert` is given another. Aspect fit
// keeps an image of other proportions whole inside its square.
const std::shared_ptr<platform::UIImageView>& EXContractOpenSuccessedView::imageView() {
    if (!imageView_) {
        imageView_ = platform::UIImageView::create(svg_themeImageNamed("public_opened"));
        imageView_->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    }
    return imageView_;
}

const std::shared_ptr<platform::UIView>& EXContractOpenSuccessedView::bottomContainer() {
    return rows_.bottomContainer;
}

// The shared base of the three buttons. The tag is what the callback's owner receives: 1 for
// `surebtn`, 2 for `guideBtn`, 3 for `cancelbtn`, so renumbering them changes what a tap means to
// that owner. It needs the card to be owned by a `shared_ptr` already, because of
// `shared_from_this`.
std::shared_ptr<EXSButton> EXContractOpenSuccessedView::button(int tag) {
    auto btn = EXSButton::create();
    btn->setTag(tag);
    btn->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
    // Weak, since the card keeps the button and the button keeps the closure; a tap that comes
    // after the card is gone does nothing.
    std::weak_ptr<EXContractOpenSuccessedView> weak =
        std::static_pointer_cast<EXContractOpenSuccessedView>(shared_from_this());
    btn->addTarget(
        [weak](platform::UIControl& sender, const platform::UIEvent*) {
            // The cast holds because this closure is attached only to the `EXSButton` made above.
            if (auto self = weak.lock()) self->btnClick(static_cast<const EXSButton&>(sender));
        },
        platform::UIControlEventTouchUpInside);
    return btn;
}

const std::shared_ptr<EXSButton>& EXContractOpenSuccessedView::surebtn() {
    if (!surebtn_) {
        surebtn_ = button(1);
        surebtn_->layer()->setCornerRadius(4);
        surebtn_->setBackgroundColor(Keelbase::ThemeView::bg());
        // Its face is the brand's (the button's own colour): white reads at 1.8:1 there.
        surebtn_->setTitleColor(Keelbase::UIColorEx().bText4(), platform::UIControlStateNormal);
        surebtn_->setTitle(EXLanguageTools::getString("cp_contract_opened_dialog_btn1"),
                           platform::UIControlStateNormal);
    }
    return surebtn_;
}

const std::shared_ptr<EXSButton>& EXContractOpenSuccessedView::guideBtn() {
    if (!guideBtn_) {
        guideBtn_ = button(2);
        guideBtn_->clearColors();
        guideBtn_->layer()->setCornerRadius(4);
        guideBtn_->setBackgroundColor(Keelbase::ThemeView::card2());
        guideBtn_->setTitle(EXLanguageTools::getString("cp_contract_opened_dialog_btn2"),
                            platform::UIControlStateNormal);
        guideBtn_->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
        // Hidden from the start, and nothing else here shows it. A hidden view gets no touches, so
        // tag 2 is not reported until a caller of this getter unhides it.
        guideBtn_->setHidden(true);
    }
    return guideBtn_;
}

const std::shared_ptr<EXSButton>& EXContractOpenSuccessedView::cancelbtn() {
    if (!cancelbtn_) {
        cancelbtn_ = button(3);
        cancelbtn_->clearColors();
        cancelbtn_->setBackgroundColor(Keelbase::ThemeView::bg());
        cancelbtn_->setTitle(EXLanguageTools::getString("cp_overview_text56"), platform::UIControlStateNormal);
        // The brand yellow reads at 1.8:1 as text on white; its text shade does not.
        cancelbtn_->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    }
    return cancelbtn_;
}

void EXContractOpenSuccessedView::setSubView() {
    rows_.place(*this, {.stack = Keelbase::ThemeView::bg(),
                        .titleFont = Keelbase::UIFontEx::medium(18),
                        .titleColour = Keelbase::UIColorEx().named("text1"),
                        .titleAlignment = platform::NSTextAlignment::center,
                        .contentFont = Keelbase::UIFontEx::medium(12),
                        .contentColour = Keelbase::UIColorEx().named("text2"),
                        .contentAlignment = platform::NSTextAlignment::left});
    // The pieces must be in their containers before `layViews` runs, as a constraint between two
    // views needs a common ancestor.
    contentContainer()->addSubview(imageView());
    contentContainer()->addSubview(contentLabel());
    bottomContainer()->addSubview(surebtn());
    bottomContainer()->addSubview(guideBtn());
    bottomContainer()->addSubview(cancelbtn());
}

// A missing title or message becomes empty text, while a missing image leaves the current picture
// in place. The fonts given here replace those from `setSubView`.
void EXContractOpenSuccessedView::configAlert(const std::optional<std::string>& title,
                                              const std::shared_ptr<platform::UIFont>& titleFont,
                                              const std::shared_ptr<platform::UIImage>& image,
                                              const std::optional<std::string>& message,
                                              const std::shared_ptr<platform::UIFont>& messageFont) {
    titleLabel()->setText(title.value_or(std::string()));
    titleLabel()->setFont(titleFont);
    if (image) imageView()->setImage(image);
    platform::NSParagraphStyle style;
    // The multiple applies first and the minimum afterwards: a natural line of 12 points becomes
    // 15.36 and is raised to 18, while one of 15 becomes 19.2 and stays.
    style.lineHeightMultiple = 1.28;
    style.minimumLineHeight = 18;
    platform::NSTextAttributes attributes;
    attributes.font = messageFont;
    // Attributed text carries its own colour, so the label's present one is copied in to keep what
    // `setSubView` chose.
    attributes.foregroundColor = contentLabel()->textColor();
    attributes.paragraphStyle = style;
    contentLabel()->setAttributedText(
        platform::NSAttributedString::create(message.value_or(std::string()), attributes));
    layViews(titleTop, contentTop, bottomViewTop, bottomViewBottom);
}

// Each container is pinned at both top and bottom to its contents, so the contents decide its
// height and a longer text makes the card taller.
void EXContractOpenSuccessedView::layViews(platform::CGFloat titleTop, platform::CGFloat contentTop,
                                           platform::CGFloat bottomTop, platform::CGFloat bottomBottom) {
    of(titleLabel()).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(titleContainer()).offset(titleTop);
        make.left().right().equalTo(titleContainer()).inset(21);
        make.bottom().equalTo(titleContainer());
    });
    // `contentTop` is used twice, above the picture and between picture and message. With 16 and a
    // message 36 high, the content container comes to 16 + 140 + 16 + 36 = 208.
    of(imageView()).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(contentContainer()).offset(contentTop);
        make.width().height().equalTo(140);
        make.centerX().equalTo(contentContainer());
    });
    of(contentLabel()).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(imageView()).bottom()).offset(contentTop);
        make.left().right().equalTo(contentContainer()).inset(20);
        make.bottom().equalTo(contentContainer());
    });
    // The buttons form a chain from the container's top to its bottom. With `bottomTop` 24 and
    // `bottomBottom` 16 the height is 24 + 44 + 12 + 44 + 12 + 18 + 16 = 170, of which 68 lie
    // between the first and the last button.
    of(surebtn()).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(bottomContainer()).offset(bottomTop);
        make.left().right().equalTo(bottomContainer()).inset(20);
        make.height().equalTo(44);
    });
    // The hidden guide button keeps its place between the other two.
    of(guideBtn()).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(surebtn()).bottom()).offset(12);
        make.width().equalTo(surebtn());
        make.centerX().equalTo(bottomContainer());
        make.height().equalTo(44);
    });
    of(cancelbtn()).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(guideBtn()).bottom()).offset(12);
        make.width().equalTo(surebtn());
        make.centerX().equalTo(bottomContainer());
        make.height().equalTo(18);
        // The card is first laid out at a height measured before its message
        // wrapped: the margin below gives way then, not the button.
        make.bottom().equalTo(bottomContainer()).offset(-bottomBottom).priority(platform::UILayoutPriorityRequired - 1);
    });
}

void EXContractOpenSuccessedView::btnClick(const EXSButton& btn) {
    closeThenReport(alertCallback, btn.tag(), kOpenedReportDelay);
}

// The corners are rounded again on each layout pass, after the base class has done its part, so
// that they follow a change of the card's size.
void EXContractOpenSuccessedView::layoutSubviews() {
    EXCOCustomBaseView::layoutSubviews();
    Keelbase::roundCorners(*this, platform::UIRectCornerAllCorners, kOpenedCornerRadius);
}

}  // namespace Swap
