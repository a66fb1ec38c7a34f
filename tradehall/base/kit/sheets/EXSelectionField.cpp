/*
 * Builds tappable fields that display a choice instead of accepting typed text. Both fields share
 * one constraint layout, whose returned top constraint later makes room for a title, and both turn
 * off touches on the inner input so that the tap reaches the field. A tap highlights the base line
 * and calls the owner's block. The selection field also switches its indicator and goes back to
 * the closed look on the sheet-dismissed notification, while the icon field does not listen for
 * it.
 */
#include "tradehall/base/kit/sheets/EXSelectionField.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UITextFieldEx.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "tradehall/base/kit/sheets/SheetUI.hpp"

namespace Tradehall {

using namespace platform;

// --- indicator ---

std::shared_ptr<EXSelectionTriangleView> EXSelectionTriangleView::create(const CGRect& frame) {
    // The setup step needs shared_from_this to register its observer, so it runs only after
    // make_shared has returned.
    auto view = std::make_shared<EXSelectionTriangleView>(frame);
    view->setup();
    return view;
}

EXSelectionTriangleView::EXSelectionTriangleView(const CGRect& frame)
    : UIView(frame), fillColor(Keelbase::ThemeView::bgIcon()), icon(UIImageView::create()) {}

void EXSelectionTriangleView::setup() {
    setBackgroundColor(UIColor::clearColor());
    icon->setImage(Keelbase::UIImageTheme::themeImageNamed(iconImgs[0]));
    icon->setContentMode(UIViewContentMode::scaleAspectFit);
    addSubview(icon);
    // The notification carries no check of which sheet closed, so any dismissal resets each
    // indicator that is listening.
    NotificationCenter::defaultCenter().addObserver<EXSelectionTriangleView>(
        std::static_pointer_cast<EXSelectionTriangleView>(shared_from_this()), kSheetDismissedNotification,
        [](EXSelectionTriangleView& view, const Notification&) { view.normalStyle(); });
}

void EXSelectionTriangleView::layoutSubviews() {
    UIView::layoutSubviews();
    icon->setFrame(bounds());
}

void EXSelectionTriangleView::setChecked(bool checked) {
    isChecked = checked;
    icon->setContentMode(UIViewContentMode::scaleAspectFit);
    // Index 1 is the open image and index 0 the closed one. There is no bounds check, so a
    // replaced iconImgs must keep at least two names.
    icon->setImage(Keelbase::UIImageTheme::themeImageNamed(iconImgs[checked ? 1 : 0]));
}

// --- selection field ---

namespace {

// Title on top, the input below it (moved down by the top margin while a
// title shows), the line under the input and the indicator area at the
// input's right end.
template <typename Field>
NSLayoutConstraintPtr layOut(Field& field, const std::shared_ptr<UILabel>& title,
                             const std::shared_ptr<UITextField>& input, const std::shared_ptr<UIView>& line,
                             const std::shared_ptr<UIView>& trailing, CGFloat trailingWidth) {
    // Autoresizing masks would otherwise be translated into constraints of their own and conflict
    // with the ones below.
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{title, input, line, trailing}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        field.addSubview(view);
    }
    // This constraint is kept apart because its constant is changed later; the others stay fixed.
    auto top = input->topAnchor().constraintEqualToAnchor(field.topAnchor(), 0);
    // The input has no size of its own and takes what is left. In a 160 by 40 field with a
    // trailing width of 26 it is 134 wide and 39 high, the last point being the line. A top margin
    // of 22 leaves it 17 high. The title keeps its 20 points in either case, so at margin 0 it
    // shares the input's space.
    NSLayoutConstraint::activateConstraints({
        title->topAnchor().constraintEqualToAnchor(field.topAnchor()),
        title->leftAnchor().constraintEqualToAnchor(field.leftAnchor()),
        title->rightAnchor().constraintEqualToAnchor(field.rightAnchor()),
        title->heightAnchor().constraintEqualToConstant(20),
        top,
        input->leftAnchor().constraintEqualToAnchor(field.leftAnchor()),
        input->rightAnchor().constraintEqualToAnchor(trailing->leftAnchor()),
        input->bottomAnchor().constraintEqualToAnchor(line->topAnchor()),
        trailing->rightAnchor().constraintEqualToAnchor(field.rightAnchor()),
        trailing->topAnchor().constraintEqualToAnchor(input->topAnchor()),
        trailing->bottomAnchor().constraintEqualToAnchor(input->bottomAnchor()),
        trailing->widthAnchor().constraintEqualToConstant(trailingWidth),
        line->leftAnchor().constraintEqualToAnchor(field.leftAnchor()),
        line->rightAnchor().constraintEqualToAnchor(field.rightAnchor()),
        line->bottomAnchor().constraintEqualToAnchor(field.bottomAnchor()),
        line->heightAnchor().constraintEqualToConstant(1),
    });
    return top;
}

}  // namespace

std::shared_ptr<EXSelectionField> EXSelectionField::create(const CGRect& frame) {
    return make<EXSelectionField>(frame);
}

// The middle view has to exist before placeParts, which hands it to layOut as the trailing area.
EXSelectionField::EXSelectionField(const CGRect& frame)
    : EXInputField({.layout = EXInputFieldConfig::Layout::own}, frame),
      triangle(EXSelectionTriangleView::create()),
      arrowIcon(UIImageView::create()),
      middleView(UIView::create()) {}

void EXSelectionField::placeParts() {
    topMarginConstaint = layOut(*this, titleLabel, input_, baseLine_, middleView, 26);
}

// The base call comes first, and placeParts must have run by the time it returns:
// topMarginConstaint is set only there and is used below.
void EXSelectionField::onCreate() {
    EXInputField::onCreate();
    middleView->addSubview(arrowIcon);
    middleView->addSubview(triangle);
    for (auto& view : std::vector<std::shared_ptr<UIView>>{arrowIcon, triangle}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    // Both images are pinned to the right end of the middle view and overlap, so just one is meant
    // to be visible at a time. The triangle reaches 5 points past the edge: in a 160 point field
    // it spans 149 to 165, the arrow 144 to 160.
    NSLayoutConstraint::activateConstraints({
        triangle->widthAnchor().constraintEqualToConstant(16),
        triangle->heightAnchor().constraintEqualToConstant(16),
        triangle->centerYAnchor().constraintEqualToAnchor(middleView->centerYAnchor()),
        triangle->rightAnchor().constraintEqualToAnchor(middleView->rightAnchor(), 5),
        arrowIcon->widthAnchor().constraintEqualToConstant(16),
        arrowIcon->heightAnchor().constraintEqualToConstant(16),
        arrowIcon->centerYAnchor().constraintEqualToAnchor(middleView->centerYAnchor()),
        arrowIcon->rightAnchor().constraintEqualToAnchor(middleView->rightAnchor()),
    });

    triangle->setHidden(true);
    setBackgroundColor(UIColor::clearColor());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    titleLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    topMarginConstaint->setConstant(0);
    auto self = std::static_pointer_cast<EXSelectionField>(shared_from_this());
    // A UIKit view with interaction off is skipped in hit testing, so a tap on the text lands on
    // the field and its recognizer.
    input_->setUserInteractionEnabled(false);
    input_->setFont(Keelbase::ThemeFont::BodyRegular());
    arrowIcon->setHidden(true);
    // The field starts with the triangle; an owner wanting the arrow has to swap both hidden
    // flags.
    triangle->setHidden(false);
    arrowIcon->setImage(Keelbase::UIImageTheme::themeImageNamed("transaction_enter"));
    middleView->setBackgroundColor(UIColor::clearColor());
    baseLine_->setBackgroundColor(Keelbase::ThemeView::seperator());
    // The field owns the recognizer, so a strong capture would keep the field alive through its
    // own handler.
    std::weak_ptr<EXSelectionField> weak = self;
    addGestureRecognizer(std::make_shared<UITapGestureRecognizer>([weak](UIGestureRecognizer& tap) {
        auto field = weak.lock();
        if (field && tap.state() == UIGestureRecognizer::recognized) field->tapped();
    }));
    // The triangle listens for the same notification by itself. Resetting it twice gives the same
    // result, so the order of the two observers does not matter.
    NotificationCenter::defaultCenter().addObserver<EXSelectionField>(
        self, kSheetDismissedNotification, [](EXSelectionField& field, const Notification&) { field.normalStyle(); });
}

// Only the input moves, by 22 points or back to 0; the title label is neither shown nor hidden.
// The constraint must exist, so call this only after placeParts.
void EXSelectionField::setEnableTitleModel(bool enabled) {
    titleModel_ = enabled;
    topMarginConstaint->setConstant(enabled ? topMargin : 0);
}

// The open look is set before the block runs. If the block closes a sheet at once, the reset comes
// last and the field ends up closed.
void EXSelectionField::tapped() {
    baseLine_->setBackgroundColor(Keelbase::ThemeView::highlight());
    triangle->setChecked(true);
    if (textfieldDidTapBlock) textfieldDidTapBlock();
}

void EXSelectionField::normalStyle() {
    baseLine_->setBackgroundColor(Keelbase::ThemeTextField::seperator());
    triangle->setChecked(false);
}

// --- icon selection field ---

std::shared_ptr<EXIconSelectionField> EXIconSelectionField::create(const CGRect& frame) {
    return make<EXIconSelectionField>(frame);
}

EXIconSelectionField::EXIconSelectionField(const CGRect& frame)
    : EXInputField({.layout = EXInputFieldConfig::Layout::own}, frame),
      iconBtn(UIButton::buttonWithType(UIButtonType::custom)) {}

void EXIconSelectionField::placeParts() {
    // The icon button takes the trailing place at the right end, 36 points wide, which leaves 124
    // for the input in a 160 point field.
    topMarginConstaint = layOut(*this, titleLabel, input_, baseLine_, iconBtn, 36);
}

void EXIconSelectionField::onCreate() {
    EXInputField::onCreate();
    topMarginConstaint->setConstant(0);
    auto self = std::static_pointer_cast<EXIconSelectionField>(shared_from_this());
    input_->setUserInteractionEnabled(false);
    // The button is only a picture here: with its touches off, a tap on it counts as a tap on the
    // field.
    iconBtn->setUserInteractionEnabled(false);
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    baseLine_->setBackgroundColor(Keelbase::ThemeView::seperator());
    std::weak_ptr<EXIconSelectionField> weak = self;
    addGestureRecognizer(std::make_shared<UITapGestureRecognizer>([weak](UIGestureRecognizer& tap) {
        auto field = weak.lock();
        if (field && tap.state() == UIGestureRecognizer::recognized) field->tapped();
    }));
}

// Nothing in this class undoes the highlight, so an owner who wants the plain line back has to set
// its color.
void EXIconSelectionField::tapped() {
    baseLine_->setBackgroundColor(Keelbase::ThemeView::highlight());
    if (textfieldDidTapBlock) textfieldDidTapBlock();
}

}  // namespace Tradehall
