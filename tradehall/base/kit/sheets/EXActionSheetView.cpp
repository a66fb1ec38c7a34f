/*
 * Builds a sheet with a title row, a scrolling stack of rows and a footer, and fills it either
 * with options to pick from or with input fields. showOptions and showInputFields each set the
 * mode, add their rows and end in setSheetHeight. The constants of the title and footer
 * constraints are shared state: the fill methods change them, then both the total height and
 * layoutSubviews read them. inputSheetMode decides what the confirm step does, since an input
 * sheet collects its rows into a form and an option sheet leaves it to the base class.
 */
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/graphics/UIImage.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"
#include "tradehall/base/kit/sheets/SheetUI.hpp"

namespace Tradehall {

using namespace platform;

namespace {

// A button's background colour is the same in every state, while a background image is set per
// state, so the colour has to be wrapped in an image.
std::shared_ptr<UIImage> colorImage(const std::shared_ptr<UIColor>& color) {
    return UIImage::imageWithColor(color);
}

}  // namespace

// --- option row ---

std::shared_ptr<EXActionSheetButtonItem> EXActionSheetButtonItem::create() {
    // Construction and filling are separate steps, so onCreate runs when a shared_ptr already owns
    // the row, which a constructor cannot offer.
    auto item = std::make_shared<EXActionSheetButtonItem>();
    item->onCreate();
    return item;
}

// Only a starting size. The button follows the row through its autoresizing mask, and the title
// and check mark are pinned to the row's edges by anchors.
EXActionSheetButtonItem::EXActionSheetButtonItem() : UIView(CGRect{0, 0, 375, 58}) {}

void EXActionSheetButtonItem::onCreate() {
    Keelbase::UIColorEx ex;
    actionBtn = EXButton::create(bounds());
    actionBtn->clearColors();
    actionBtn->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    actionBtn->layer()->setCornerRadius(8);
    actionBtn->setClipsToBounds(true);
    actionBtn->setBackgroundColor(ex.named("bCard"));
    actionBtn->setTitleColor(Keelbase::ThemeLabel::colorLite(), UIControlStateNormal);
    actionBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), UIControlStateHighlighted);
    actionBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), UIControlStateSelected);
    actionBtn->setBackgroundImage(colorImage(ex.named("bCard")), UIControlStateNormal);
    addSubview(actionBtn);

    titleLabel = UILabel::create();
    titleLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    titleLabel->setTextColor(ex.named("bText1"));
    titleLabel->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The label lies over the button, so it must not take touches, or a tap on the text would not
    // reach the button behind it. The same holds for the check mark.
    titleLabel->setUserInteractionEnabled(false);
    addSubview(titleLabel);

    checkImg = UIImageView::create();
    checkImg->setContentMode(UIViewContentMode::scaleAspectFit);
    checkImg->setImage(svgIconImage("public_checked", true));
    checkImg->setTranslatesAutoresizingMaskIntoConstraints(false);
    checkImg->setUserInteractionEnabled(false);
    addSubview(checkImg);
    NSLayoutConstraint::activateConstraints({
        titleLabel->leftAnchor().constraintEqualToAnchor(leftAnchor(), 16),
        titleLabel->centerYAnchor().constraintEqualToAnchor(centerYAnchor()),
        checkImg->rightAnchor().constraintEqualToAnchor(rightAnchor(), -16),
        checkImg->centerYAnchor().constraintEqualToAnchor(centerYAnchor()),
        checkImg->widthAnchor().constraintEqualToConstant(20),
        checkImg->heightAnchor().constraintEqualToConstant(20),
    });
}

// Switches between the two looks of a row: a title on the button itself, or a label at the left
// with a check mark at the right. Call it after setting onlyBtn and before marking a row, because
// it shows the check mark on every row of the second kind and showOptions then hides it where it
// does not belong.
void EXActionSheetButtonItem::applyOnlyBtn() {
    if (!onlyBtn) {
        // The label carries the text in this look, so a title left on the button would show
        // through under it.
        actionBtn->setTitle("", UIControlStateNormal);
        actionBtn->setTitle("", UIControlStateSelected);
    }
    titleLabel->setHidden(onlyBtn);
    checkImg->setHidden(onlyBtn);
}

// --- sheet ---

std::shared_ptr<EXActionSheetView> EXActionSheetView::create() {
    auto sheet = std::make_shared<EXActionSheetView>();
    sheet->onCreate();
    return sheet;
}

// The height of 300 only serves until setSheetHeight replaces it with one that fits the content.
EXActionSheetView::EXActionSheetView()
    : Keelbase::ActionSheetFrame(CGRect{0, 0, EXAppUIDefines::screenWidth(), 300}, EXAppUIDefines::contentHeight()) {}

EXActionSheetView::~EXActionSheetView() = default;

void EXActionSheetView::onCreate() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    titleView = UIView::create();
    addSubview(titleView);
    actionTitle = UILabel::create();
    actionTitle->setFont(Keelbase::ThemeFont::HeadBold());
    actionTitle->setTextColor(Keelbase::ThemeLabel::colorLite());
    // A long title takes a second line in its row rather than lose its end.
    actionTitle->setNumberOfLines(2);
    titleView->addSubview(actionTitle);
    cancelBtn = UIButton::buttonWithType(UIButtonType::custom);
    cancelBtn->setTitleColor(Keelbase::ThemeLabel::colorMedium(), UIControlStateNormal);
    Keelbase::setEnlargeEdgeWithTop(*cancelBtn, 10, 20, 10, 20);
    titleView->addSubview(cancelBtn);

    scrollContainer = UIScrollView::create();
    addSubview(scrollContainer);
    contentStacks = UIStackView::create();
    contentStacks->setAxis(UILayoutConstraintAxis::vertical);
    contentStacks->setSpacing(10);
    scrollContainer->addSubview(contentStacks);

    footerView = UIView::create();
    footerView->setClipsToBounds(true);
    addSubview(footerView);
    seperator = UIView::create();
    seperator->setBackgroundColor(Keelbase::ThemeView::seperator());
    footerView->addSubview(seperator);
    footerCancelBtn = EXButton::create();
    footerCancelBtn->titleLabel()->setFont(Keelbase::ThemeFont::HeadRegular());
    footerView->addSubview(footerCancelBtn);

    // Only the constants are read: the sheet places its areas itself.
    sheetTitleConstraint = titleView->heightAnchor().constraintEqualToConstant(kTitleAreaHeight);
    // The plain footer's height. layoutSubviews places the button differently once this constant
    // reaches 104.
    sheetFooterHeight = footerView->heightAnchor().constraintEqualToConstant(60);

    wireButtons(*footerCancelBtn);
    // The footer starts as a cancel button; showInputFields turns it into the confirm button.
    configFooterButtons(false);
}

// Places the areas from both ends: the title at the top, the footer at the bottom above the 34
// point inset, and the scroll area in what is left. A sheet 400 high with a title of 50, a footer
// of 60 and the inset leaves 256 for scrolling.
void EXActionSheetView::layoutSubviews() {
    UIView::layoutSubviews();
    auto w = bounds().size.width;
    auto h = bounds().size.height;
    auto titleH = sheetTitleConstraint->constant();
    auto footerH = sheetFooterHeight->constant();
    CGFloat inset = EXAppUIDefines::hasBottomInset() ? 34 : 0;
    titleView->setFrame({0, 0, w, titleH});
    titleView->setClipsToBounds(true);
    auto cancelSize = cancelBtn->intrinsicContentSize();
    cancelBtn->setFrame(
        {w - 15 - cancelSize.width, (titleH - cancelSize.height) / 2, cancelSize.width, cancelSize.height});
    // The title takes the row up to the cancel button, or to the edge when that has no title.
    const CGFloat titleEnd = cancelSize.width > 0 ? cancelBtn->frame().minX() - 10 : w - 15;
    // With a width of 375 and a cancel button 40 wide, the button starts at 320 and the title gets
    // 295 points; without a cancel title it gets 345. The lower bound of 0 prevents a negative
    // width on a very narrow sheet.
    actionTitle->setFrame({15, 0, std::max<CGFloat>(0, titleEnd - 15), titleH});
    footerView->setFrame({0, h - inset - footerH, w, footerH});
    seperator->setFrame({0, 0, w, 0.5});
    // 104 is exactly the button's 44 points with 30 above and 30 below. A lower footer gives the
    // button its whole area instead.
    if (footerH >= 104) {
        footerCancelBtn->setFrame({15, 30, w - 30, 44});
    } else {
        // Starts half a point down so the button does not cover the separator.
        footerCancelBtn->setFrame({0, 0.5, w, footerH - 0.5});
    }
    scrollContainer->setFrame({0, titleH, w, std::max<CGFloat>(0, h - inset - footerH - titleH)});
    // The large height lets the stack report its natural height rather than one squeezed into the
    // sheet. When that exceeds the scroll area, the content size makes the rest reachable by
    // scrolling.
    auto stackH = contentStacks->sizeThatFits({w, 100000}).height;
    contentStacks->setFrame({0, 0, w, stackH});
    scrollContainer->setContentSize({w, stackH});
    // Done last and in every layout pass, because the sheet's size can change through
    // setSheetHeight.
    Keelbase::roundCorners(*this, UIRectCornerTopLeft | UIRectCornerTopRight, 10);
}

void EXActionSheetView::configFooterButtons(bool isConfirm) {
    // The theme's text colour for the filled brand colour: white does not read on it.
    styleFooter(*footerCancelBtn, isConfirm,
                {SheetUI::shared().localized("common_text_btnCancel"), Keelbase::ThemeLabel::colorMedium(),
                 SheetUI::shared().localized("common_text_btnConfirm"), Keelbase::themeColor("bText4")});
}

// Limits the height to maxHeight, so a total of 820 with a limit of 700 gives 700 and the surplus
// scrolls. The frame and the constraint get the same value, since layoutSubviews works from the
// bounds while the constraint holds the height under auto layout.
void EXActionSheetView::setSheetHeight(CGFloat total) {
    auto frame = this->frame();
    frame.size.height = total < maxHeight ? total : maxHeight;
    setFrame(frame);
    // The constraint is made on the first call and only adjusted later. A second one with another
    // constant would contradict the first.
    if (!sheetHeight) {
        sheetHeight = heightAnchor().constraintEqualToConstant(frame.size.height);
        sheetHeight->setActive(true);
    }
    sheetHeight->setConstant(frame.size.height);
    setNeedsLayout();
}

void EXActionSheetView::showOptions(const std::optional<std::string>& title, const std::vector<std::string>& options,
                                    int selectedIndex) {
    // Returns before anything is changed, so the sheet stays as it was when there is nothing to
    // choose from.
    if (options.empty()) return;
    inputSheetMode = false;
    if (!onlybtn) {
        footerCancelBtn->setHidden(true);
        seperator->setHidden(true);
    }
    // A titled sheet gives up its footer, and an untitled one its title row. The constants have to
    // be set before the total is added up below.
    if (title) {
        actionTitle->setText(*title);
        sheetFooterHeight->setConstant(0);
        footerCancelBtn->setHidden(true);
        seperator->setHidden(true);
    } else {
        sheetTitleConstraint->setConstant(0);
    }
    // A negative index read as unsigned is past every row.
    auto marked = static_cast<std::size_t>(static_cast<unsigned>(selectedIndex));
    for (std::size_t i = 0; i < options.size(); ++i) {
        auto row = EXActionSheetButtonItem::create();
        row->onlyBtn = onlybtn;
        row->applyOnlyBtn();
        if (onlybtn) {
            row->actionBtn->setTitle(options[i], UIControlStateNormal);
        } else {
            row->titleLabel->setText(options[i]);
        }
        // Rows are appended to whatever the stack already holds, while the height below counts
        // only the options of this call, so a sheet is meant to be filled once.
        contentStacks->addArrangedSubview(row);
        // The tag is the option's index in the list, and it is set before the row is wired.
        row->actionBtn->setTag(static_cast<int>(i));
        wireRow(*row->actionBtn);
        // An index of -1 becomes 4294967295 where unsigned has 32 bits, so no row is marked.
        bool isMarked = marked < options.size() && marked == i;
        if (isMarked && onlybtn) {
            row->actionBtn->setSelected(true);
        } else if (isMarked) {
            row->checkImg->setHidden(false);
        } else {
            row->checkImg->setHidden(true);
            row->actionBtn->setSelected(false);
        }
        // Chosen after the selection has been set, because the font depends on it: the selected
        // title is heavier.
        if (onlybtn) {
            row->actionBtn->titleLabel()->setFont(row->actionBtn->isSelected() ? Keelbase::ThemeFont::HeadMedium()
                                                                               : Keelbase::ThemeFont::HeadRegular());
        }
    }
    // Replaces the spacing of 10 from onCreate. The total below counts row heights without gaps,
    // so any spacing would make the content higher than the sheet allows for.
    contentStacks->setSpacing(0);
    // The 34 points must match the inset in layoutSubviews, which takes the same amount off the
    // scroll area.
    CGFloat total = sheetFooterHeight->constant() + ButtonStyleHeight * static_cast<CGFloat>(options.size()) +
                    sheetTitleConstraint->constant() + (EXAppUIDefines::hasBottomInset() ? 34 : 0);
    setSheetHeight(total);
}

void EXActionSheetView::dismissSheet() {
    SheetUI::shared().dismiss();
}

// manualDismiss keeps the sheet open after a choice, leaving the closing to someone else.
// Confirming an input sheet obeys autoDismiss instead.
void EXActionSheetView::closeForChoice() {
    if (!manualDismiss) dismissSheet();
}

void EXActionSheetView::confirmAction() {
    if (!inputSheetMode) {
        Keelbase::ActionSheetFrame::confirmAction();
        return;
    }
    // The values are read before the sheet is dismissed, so the form holds what the rows contained
    // at the moment of confirming.
    auto form = collectForm();
    if (autoDismiss) dismissSheet();
    auto self = std::static_pointer_cast<EXActionSheetView>(shared_from_this());
    // The sheet is captured strongly, which keeps it alive through the delay even if dismissing
    // drops the other references. The callback is looked up when the delay is over, so one that is
    // set or cleared in the meantime takes effect.
    DispatchQueue::main().asyncAfter(kRowCallbackDelay, [self, form] {
        if (self->actionFormCallback) self->actionFormCallback(form);
    });
}

void EXActionSheetView::showInputFields(const std::optional<std::string>& title,
                                        const std::vector<std::shared_ptr<EXInputSheetModel>>& fields) {
    inputSheetMode = true;
    configFooterButtons(true);
    if (title) {
        actionTitle->setText(*title);
        cancelBtn->setTitle(SheetUI::shared().localized("common_text_btnCancel"), UIControlStateNormal);
    } else {
        sheetTitleConstraint->setConstant(0);
    }
    // The rows and their fields keep the closures made below, and the sheet keeps the rows, so a
    // strong reference here would form a cycle and the sheet would never be freed.
    std::weak_ptr<EXActionSheetView> weak = std::static_pointer_cast<EXActionSheetView>(shared_from_this());
    std::vector<std::shared_ptr<EXInputFieldsSheet>> rows;
    CGFloat rowsHeight = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto& model = fields[i];
        auto row = EXInputFieldsSheet::create();
        row->configure(model);
        row->sheetTapCallback = [weak](const std::string& key) {
            if (auto self = weak.lock(); self && self->itemBtnCallback) self->itemBtnCallback(key);
        };
        contentStacks->addArrangedSubview(row);
        bool titled = model && !model->title.empty();
        bool errorLine = model && model->errorTipShow;
        // A title and an error line add 22 points each to the bare 52, giving 74 with one of them
        // and 96 with both. A row without a model counts as bare.
        row->fixedHeight = titled && errorLine ? 96 : (titled || errorLine ? 74 : 52);
        row->setTag(static_cast<int>(i));
        rowsHeight += row->fixedHeight;
        rows.push_back(row);
    }

    // Confirm is on while every row's text is valid: the row's own rule, or
    // any non-empty text when it has none.
    auto validate = [weak] {
        auto self = weak.lock();
        if (!self) return;
        bool valid = true;
        for (const auto& view : self->contentStacks->arrangedSubviews()) {
            auto row = std::dynamic_pointer_cast<EXInputFieldsSheet>(view);
            // Views of another type and rows without a text field are passed over, so they cannot
            // hold the confirm button back.
            if (!row || !row->rxField) continue;
            const auto& text = row->rxField->text();
            bool ok =
                row->model && row->model->validbtnEnableBlock ? row->model->validbtnEnableBlock(text) : !text.empty();
            // The loop does not stop at the first invalid row, so each row's own rule runs on
            // every check.
            valid = valid && ok;
        }
        self->footerCancelBtn->setEnabled(valid);
    };
    for (const auto& row : rows) {
        if (!row->rxField) continue;
        // The field belongs to the row and keeps the handler, so the row is held weakly for the
        // same reason as the sheet.
        std::weak_ptr<EXInputFieldsSheet> weakRow = row;
        // Zero or less, or no model at all, means the length is not limited.
        int maxInput = row->model ? row->model->maxInput : 0;
        row->rxField->addTarget(
            [weakRow, maxInput, validate](UIControl&, const UIEvent*) {
                auto current = weakRow.lock();
                if (current && maxInput >= 1) {
                    auto field = current->rxField;
                    auto text = field->text();
                    if (!text.empty()) {
                        current->inputItem->baseLine()->setBackgroundColor(Keelbase::ThemeLabel::colorHighlight());
                        current->errorTipLabel->setHidden(true);
                    }
                    // Counted in graphemes, so an emoji built from several code points is one
                    // character and is not cut in half. With a limit of 3, "abcde" is cut at
                    // boundary 3 and leaves "abc"; that boundary exists because the count is above
                    // the limit.
                    if (TextUnits::graphemeCount(text) > static_cast<std::size_t>(maxInput)) {
                        auto bounds = TextUnits::graphemeBoundaries(text);
                        field->setText(text.substr(0, bounds[static_cast<std::size_t>(maxInput)]));
                        // The row records what the field shows, not the text before the cut.
                        field->sendActionsForControlEvents(UIControlEventValueChanged);
                        // Sending the event has already run this handler again on the shortened
                        // text, which is now within the limit and went on to validate, so a second
                        // check is not needed.
                        return;
                    }
                }
                validate();
            },
            UIControlEventEditingChanged | UIControlEventValueChanged);
    }
    // Sets the button's first state, before any typing: a row that starts empty and has no rule of
    // its own keeps confirm off.
    validate();

    // The gaps are the stack's spacing of 10, one fewer than the rows. Two rows of 74 and 52 take
    // 74 + 52 + 10 = 136 points before the title, footer and inset are added.
    CGFloat total = rowsHeight + 10 * (static_cast<CGFloat>(fields.size()) - 1) + sheetFooterHeight->constant() +
                    sheetTitleConstraint->constant() + (EXAppUIDefines::hasBottomInset() ? 34 : 0);
    setSheetHeight(total);
}

// Marks the first row only, and does nothing when the stack is empty or starts with another kind
// of view. The row's fixedHeight is not changed here, so room for the message is there only if
// errorTipShow was set on the model when the row was added.
void EXActionSheetView::showInputError(const std::string& message) {
    const auto& rows = contentStacks->arrangedSubviews();
    if (rows.empty()) return;
    auto row = std::dynamic_pointer_cast<EXInputFieldsSheet>(rows.front());
    if (!row) return;
    row->errorTipLabel->setText(message);
    row->errorTipLabel->setHidden(false);
    row->inputItem->baseLine()->setBackgroundColor(Keelbase::ThemeState::fail());
}

std::map<std::string, std::string> EXActionSheetView::collectForm() const {
    // Rows in order; a later row with the same key wins; untouched rows are left out.
    std::map<std::string, std::string> form;
    for (const auto& view : contentStacks->arrangedSubviews()) {
        // The cast is to the general form row, so any row type that offers a key and a value takes
        // part, not just text inputs.
        auto row = std::dynamic_pointer_cast<EXSheetFormRow>(view);
        if (!row) continue;
        auto key = row->formKey();
        auto value = row->formValue();
        if (key && value) form[*key] = *value;
    }
    return form;
}

}  // namespace Tradehall
