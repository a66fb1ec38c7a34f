/*
 * Builds a vertical stack of icon, title, message and button rows, then adapts it to one alert's
 * content. The constructor only creates and styles the views; setSubView joins them with
 * constraints in a stacked button layout, and configAlert hides unused rows and may rearrange the
 * buttons. Button taps go through onClickAction, which turns the button's tag into the type passed
 * to the stored callback. setSubView has to run before configAlert, because the title's top
 * constraint is kept there and adjusted later.
 */
#include "keelbase/ui/presenter/EXCommonAlert.hpp"

#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"

namespace Keelbase {

using constraints::ConstraintMaker;
using platform::UIControlStateHighlighted;
using platform::UIControlStateNormal;
using platform::UIControlStateSelected;

// Only the sure style gets the accent background with its matching title colour; cancel and other
// share the plain card look.
std::shared_ptr<platform::UIColor> BtnStyle::bgColor() const {
    return value_ == sure ? UIColorEx().main2() : ThemeView::card2();
}

// The same as the normal colour for every style: the buttons do not change colour when pressed.
std::shared_ptr<platform::UIColor> BtnStyle::bgHighLightColor() const {
    return bgColor();
}

std::shared_ptr<platform::UIColor> BtnStyle::titleColor() const {
    return value_ == sure ? UIColorEx().text4() : ThemeLabel::colorLite();
}

// Converts by explicit comparison, so an unknown tag such as 2 gives no value instead of an enum
// value outside the declared cases.
std::optional<BottomBtnType> bottomBtnTypeFromRawValue(int raw) {
    if (raw == 0) return BottomBtnType::cancel;
    if (raw == 1) return BottomBtnType::sure;
    return std::nullopt;
}

namespace {

// The tag is the button's identity: onClickAction reads it back and maps 0 to cancel and 1 to
// sure. Clipping keeps the background inside the rounded corners.
std::shared_ptr<platform::UIButton> makeButton(int tag, std::shared_ptr<platform::UIColor> titleColor) {
    auto button = platform::UIButton::create();
    button->setTitleColor(std::move(titleColor), UIControlStateNormal);
    button->setTag(tag);
    button->setClipsToBounds(true);
    button->layer()->setCornerRadius(4);
    return button;
}

}  // namespace

// No constraints are made here, because they need shared_from_this, which has no owner to return
// while the object is still being constructed.
EXCommonAlert::EXCommonAlert(const platform::CGRect& frame)
    : EXBaseView(frame),
      container_(platform::UIStackView::create()),
      headImageView_(platform::UIView::create()),
      iconImg_(platform::UIImageView::create()),
      titleView_(platform::UIView::create()),
      titleLabel_(platform::UILabel::create()),
      contentView_(platform::UIView::create()),
      contentLabel_(platform::UILabel::create()),
      bottomBtnView_(platform::UIView::create()),
      // Without a style the buttons lie on the alert itself: white would not show
      // there, and the brand yellow reads at 1.7:1; the text shades read.
      btn1_(makeButton(0, ThemeLabel::colorMedium())),
      btn2_(makeButton(1, ThemeLabel::colorHighlight())) {
    container_->setAxis(platform::UILayoutConstraintAxis::vertical);
    container_->setDistribution(platform::UIStackViewDistribution::fill);
    container_->setAlignment(platform::UIStackViewAlignment::fill);
    iconImg_->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    // Zero lines means no limit, so long texts wrap and make their row taller instead of being cut
    // off.
    for (const auto& label : {titleLabel_, contentLabel_}) {
        label->setTextAlignment(platform::NSTextAlignment::center);
        label->setNumberOfLines(0);
    }
    titleLabel_->setFont(ThemeFont::HeadMedium());
    titleLabel_->setTextColor(ThemeLabel::colorLite());
    contentLabel_->setFont(ThemeFont::BodyRegular());
    contentLabel_->setTextColor(ThemeLabel::colorMedium());
}

EXCommonAlert::~EXCommonAlert() = default;

void EXCommonAlert::setSubView() {
    setBackgroundColor(ThemeView::alertBg());
    container_->setBackgroundColor(ThemeView::alertBg());

    auto self = shared_from_this();
    addSubview(container_);
    constraints::makeConstraints(container_, [&](ConstraintMaker& make) {
        // The stack is centred and may not extend past the card's edges, so its content can be
        // smaller than the card but not larger.
        make.center().equalTo(self);
        make.edges().lessThanOrEqualTo(self);
    });
    // The order of this list is the order of the rows from top to bottom. Hiding a row later takes
    // it out of the stack's arrangement, which is how configAlert drops the icon or the message.
    for (const auto& row : {headImageView_, titleView_, contentView_, bottomBtnView_})
        container_->addArrangedSubview(row);

    headImageView_->addSubview(iconImg_);
    constraints::makeConstraints(iconImg_, [&](ConstraintMaker& make) {
        // The icon's 60 points plus the 30 above it give the row a natural height of 90.
        make.size().equalTo(platform::CGSize{60, 60});
        make.centerX().equalTo(headImageView_);
        make.top().equalTo(headImageView_).offset(30);
        // Yields while the row is hidden and has no height.
        make.bottom().equalTo(headImageView_).priority(999);
    });

    titleView_->addSubview(titleLabel_);
    // The top constraint is made by itself so that its handle can be kept; configAlert moves the
    // title through it when there is no icon. The other edges stay fixed.
    titleTop_ = constraints::makeConstraints(titleLabel_, [&](ConstraintMaker& make) {
                    make.top().equalTo(titleView_).offset(18);
                }).front();
    constraints::makeConstraints(titleLabel_, [&](ConstraintMaker& make) {
        make.left().equalTo(titleView_).offset(15);
        make.right().equalTo(titleView_).offset(-15);
        make.bottom().equalTo(titleView_);
    });

    contentView_->addSubview(contentLabel_);
    placeContentLabel();

    bottomBtnView_->addSubview(btn1_);
    bottomBtnView_->addSubview(btn2_);
    // The card owns the buttons and they own these handlers, so a strong reference here would form
    // a cycle and keep the card alive.
    std::weak_ptr<platform::UIView> weak = self;
    for (const auto& button : {btn1_, btn2_}) {
        button->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                auto card = std::static_pointer_cast<EXCommonAlert>(weak.lock());
                if (card) card->onClickAction(static_cast<platform::UIButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);
    }
    // Stacked: confirm above cancel.
    constraints::makeConstraints(btn2_, [&](ConstraintMaker& make) {
        make.top().equalTo(bottomBtnView_).offset(20);
        make.left().equalTo(bottomBtnView_).offset(20);
        make.right().equalTo(bottomBtnView_).offset(-20);
        make.height().equalTo(44);
    });
    constraints::makeConstraints(btn1_, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(btn2_).bottom()).offset(8);
        make.left().equalTo(bottomBtnView_).offset(20);
        make.right().equalTo(bottomBtnView_).offset(-20);
        make.height().equalTo(44);
    });
    // The height for two stacked buttons: 20 above, 44, a gap of 8, 44, and 20 below make 136.
    setButtonRowHeight(136);
}

void EXCommonAlert::setButtonRowHeight(double height) {
    // The stack places its rows by frame; the height only sets the row's
    // natural size, so it yields to the frame the stack last gave the row.
    constraints::remakeConstraints(bottomBtnView_,
                                   [&](ConstraintMaker& make) { make.height().equalTo(height).priority(999); });
    bottomBtnView_->setTranslatesAutoresizingMaskIntoConstraints(true);
}

// Shared by the first setup and by setContentLabel, so a replacement label gets the same insets.
// The bottom is tied to the row, which lets the text's height decide the row's height.
void EXCommonAlert::placeContentLabel() {
    constraints::makeConstraints(contentLabel_, [&](ConstraintMaker& make) {
        make.top().equalTo(contentView_).offset(16);
        make.left().equalTo(contentView_).offset(20);
        make.right().equalTo(contentView_).offset(-20);
        make.bottom().equalTo(contentView_);
    });
}

// A null label or the current one changes nothing. The new label keeps its own font, colour and
// line count, since the constructor's styling applied only to the label it replaces. A later
// configAlert writes its message into the new label.
void EXCommonAlert::setContentLabel(std::shared_ptr<platform::UILabel> label) {
    if (!label || label == contentLabel_) return;
    contentLabel_->removeFromSuperview();
    contentLabel_ = std::move(label);
    contentView_->addSubview(contentLabel_);
    placeContentLabel();
}

// Sets the background for the normal, highlighted and selected states separately, so each has its
// own colour entry. The title colour is set for the normal state.
void EXCommonAlert::applyStyle(platform::UIButton& button, BtnStyle style) {
    Keelbase::setBackgroundColor(button, style.bgColor(), UIControlStateNormal);
    Keelbase::setBackgroundColor(button, style.bgHighLightColor(), UIControlStateHighlighted);
    Keelbase::setBackgroundColor(button, style.bgHighLightColor(), UIControlStateSelected);
    button.setTitleColor(style.titleColor(), UIControlStateNormal);
    button.titleLabel()->setFont(ThemeFont::BodyMedium());
}

// Fills the card from its arguments and picks one of three button layouts: one button, stacked, or
// side by side. The first two build on the constraints made by setSubView; only the last replaces
// them.
void EXCommonAlert::configAlert(const std::shared_ptr<platform::UIImage>& tipImage, const std::string& title,
                                const std::optional<std::string>& message, std::optional<bool> msgUseAttri,
                                const std::optional<std::string>& cancelBtnTitle,
                                const std::optional<std::string>& sureBtnTitle,
                                const std::optional<std::string>& onlyOneBtnTitle,
                                std::optional<BtnStyle> cancelBtnStyle, std::optional<BtnStyle> sureBtnStyle,
                                std::optional<BottomBtnLayoutStyle> btnLayoutStyle,
                                std::optional<bool> bottomOnlyOneBtn, AlertCallBack callBack) {
    alertCallBack = std::move(callBack);

    if (tipImage) {
        headImageView_->setHidden(false);
        iconImg_->setImage(tipImage);
    } else {
        headImageView_->setHidden(true);
        // Without the icon row the title is the first thing on the card, so its top inset grows
        // from 18 to 32.
        titleTop_->updateOffset(32);
    }

    titleLabel_->setText(title);

    if (message) {
        contentView_->setHidden(false);
        // An attributed message carries its own font, colour, spacing and left alignment; a plain
        // one keeps the label's font and is centred again explicitly.
        if (msgUseAttri.value_or(false)) {
            contentLabel_->setAttributedText(lineSpacingString(*message, platform::UIFont::systemFontOfSize(14),
                                                               ThemeLabel::colorMedium(), 12,
                                                               platform::NSTextAlignment::left));
        } else {
            contentLabel_->setText(*message);
            contentLabel_->setTextAlignment(platform::NSTextAlignment::center);
        }
    } else {
        contentView_->setHidden(true);
    }

    if (cancelBtnStyle) applyStyle(*btn1_, *cancelBtnStyle);
    if (cancelBtnTitle) btn1_->setTitle(*cancelBtnTitle, UIControlStateNormal);
    if (sureBtnStyle) applyStyle(*btn2_, *sureBtnStyle);
    if (sureBtnTitle) btn2_->setTitle(*sureBtnTitle, UIControlStateNormal);

    // The stacked constraints already put the confirm button at the top of the row, so hiding the
    // other one is enough. The row shrinks to 20 + 44 + 20 = 84. This title replaces the one set
    // from sureBtnTitle above.
    if (bottomOnlyOneBtn.value_or(false)) {
        btn1_->setHidden(true);
        btn2_->setTitle(onlyOneBtnTitle, UIControlStateNormal);
        setButtonRowHeight(84);
        return;
    }
    // The stacked layout is already in place from setSubView. An absent layout style does not
    // match here and falls through to side by side.
    if (btnLayoutStyle == BottomBtnLayoutStyle::vertical) return;

    // Side by side: two equal buttons between 20-point insets, 16 apart. The
    // equal widths are a constraint, so they hold whatever width the card gets later.
    const double top = message ? 20 : 32;
    // The stacked constraints have to be replaced, not added to, because they tie this button
    // below the other one. In a row 300 wide, the insets and the gap take 20 + 16 + 20, leaving
    // 122 for each button.
    constraints::remakeConstraints(btn1_, [&](ConstraintMaker& make) {
        make.left().equalTo(bottomBtnView_).offset(20);
        make.height().equalTo(44);
        make.width().equalTo(constraints::of(btn2_).width());
        make.top().equalTo(bottomBtnView_).offset(top);
    });
    constraints::remakeConstraints(btn2_, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(btn1_).right()).offset(16);
        make.height().equalTo(44);
        make.right().equalTo(bottomBtnView_).offset(-20);
        make.top().equalTo(bottomBtnView_).offset(top);
    });
    // The 64 is the button's 44 plus 20 below it: 84 in all with a message, 96 without one, where
    // the buttons sit further from the title.
    setButtonRowHeight(top + 64);
}

// The tag is read and the callback copied before the dismissal, so neither depends on the card's
// state afterwards. A tag that maps to no type still dismisses the card but reports nothing.
void EXCommonAlert::onClickAction(platform::UIButton& sender) {
    const int tag = sender.tag();
    auto callBack = alertCallBack;  // the dismissal may release the card's owner
    KeelbaseAlert::dismiss();
    const auto type = bottomBtnTypeFromRawValue(tag);
    if (callBack && type) callBack(*type);
}

void EXCommonAlert::layoutSubviews() {
    // The corners are applied after the base class has laid out, and again on each pass, so they
    // follow the card's current size.
    EXBaseView::layoutSubviews();
    roundCorners(*this, platform::UIRectCornerAllCorners, 12);
}

}  // namespace Keelbase
