/*
 * Lays out and wires the rows and the Next button that the real-name forms share. A subclass
 * passes its row data to reloadRows, which builds one cell per row, and each cell reports taps and
 * typed text with its index through rowTapped and rowChanged. The cells keep no row data in step,
 * so the subclass has to store changes itself. Views are joined late, on the first reload or
 * layout, never in a constructor.
 */
#include "tradehall/account/identity/EXRealNameFormView.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

namespace {

constexpr platform::CGFloat kRowHeight = 74;

// The first `count` characters (code points) of a text.
std::string realNamePrefix(const std::string& text, int count) {
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so the cut
        // falls before a lead byte. With count 2, "né1" is four bytes: n and é are counted, and
        // the 1 at byte 3 ends the text, giving "né".
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (seen++ == count) return text.substr(0, i);
    }
    return text;
}

}  // namespace

std::shared_ptr<EXRealNameOneTC> EXRealNameOneTC::create() {
    return std::make_shared<EXRealNameOneTC>();
}

EXRealNameOneTC::EXRealNameOneTC()
    : platform::UIView(platform::CGRect{0, 0, 375, kRowHeight}),
      textField(EXTextField::create({0, 0, 345, 57})),
      textFieldSelect(EXSelectionField::create({0, 0, 345, 57})) {
    setBackgroundColor(Keelbase::UIColorEx().bBg1());
    textField->setEnableTitleModel(true);
    textFieldSelect->setEnableTitleModel(true);
    textFieldSelect->triangle->useBig = true;
    for (auto* label : {textField->titleLabel.get(), textFieldSelect->titleLabel.get()}) {
        label->setFont(Keelbase::ThemeFont::BodyRegular());
        label->setTextColor(Keelbase::ThemeLabel::colorLite());
    }
}

// Shows the field that fits the row's type and fills in its texts and handler. The type must be
// "1" or "2": with any other value both fields stay visible and neither is filled or wired.
void EXRealNameOneTC::bindEntity(const EXRealNameEntity& entity, std::size_t index) {
    index_ = index;
    count_ = entity.count;
    textFieldSelect->setHidden(entity.type == "2");
    textField->setHidden(entity.type == "1");
    textField->setUserInteractionEnabled(entity.isUserInteractionEnabled);
    textFieldSelect->setUserInteractionEnabled(entity.isUserInteractionEnabled);
    std::weak_ptr<EXRealNameOneTC> weak = std::static_pointer_cast<EXRealNameOneTC>(shared_from_this());
    if (entity.type == "1") {
        textFieldSelect->titleLabel->setText(entity.title);
        textFieldSelect->setPlaceholderText(entity.placeholder, 14);
        textFieldSelect->input()->setText(entity.text);
        // The cell owns the field and the field owns this block, so the capture is weak to avoid a
        // cycle.
        textFieldSelect->textfieldDidTapBlock = [weak] {
            auto self = weak.lock();
            if (self && self->clickTextBlock) self->clickTextBlock(self->index_, *self->textFieldSelect);
        };
    } else if (entity.type == "2") {
        textField->titleLabel->setText(entity.title);
        textField->setPlaceholderText(entity.placeholder, 14);
        textField->input()->setText(entity.text);
        textField->textfieldValueChangeBlock = [weak](const std::string& text) {
            auto self = weak.lock();
            if (!self) return;
            // Typed text past the row's limit is cut back to it.
            if (self->count_ > 0) {
                const auto kept = realNamePrefix(text, self->count_);
                if (kept != text) {
                    self->textField->input()->setText(kept);
                    if (self->textfieldValueChangeBlock) self->textfieldValueChangeBlock(self->index_, kept);
                    // The cut text has been reported already; going on would report the uncut text
                    // after it.
                    return;
                }
            }
            if (self->textfieldValueChangeBlock) self->textfieldValueChangeBlock(self->index_, text);
        };
    }
}

void EXRealNameOneTC::layoutSubviews() {
    platform::UIView::layoutSubviews();
    // Parts join once the view is owned: a view under construction is nobody's superview.
    if (!textField->superview()) {
        addSubview(textField);
        addSubview(textFieldSelect);
    }
    const auto size = bounds().size;
    // On a 375-point row the field is 345 wide, and 8 above plus 57 high leaves 9 of the 74 points
    // below. The width stops at 0 for rows narrower than 30.
    const platform::CGRect field{15, 8, std::max<platform::CGFloat>(0, size.width - 30), 57};
    textField->setFrame(field);
    textFieldSelect->setFrame(field);
    textField->layoutIfNeeded();
    textFieldSelect->layoutIfNeeded();
}

EXRealNameFormView::EXRealNameFormView()
    : platform::UIView(platform::CGRect{0, 0, 375, 600}),
      tableView(platform::UIScrollView::create()),
      nextBtn(EXButton::create()) {
    setBackgroundColor(Keelbase::ThemeView::bg());
    tableView->setBackgroundColor(Keelbase::ThemeView::bg());
    nextBtn->setSelectStyle(EXButtonStyles::blueColor);
    nextBtn->setTitle(LanguageTools::getString("common_action_next"), platform::UIControlStateNormal);
    // Disabled until the subclass has judged its rows.
    nextBtn->setEnabled(false);
}

void EXRealNameFormView::attach() {
    // A view under construction is nobody's superview yet.
    if (tableView->superview().get() == this) return;
    addSubview(tableView);
    addSubview(nextBtn);
}

// Cells are built anew rather than updated, so a field's editing state does not carry over. It
// uses shared_from_this, so the form must already be held by a shared_ptr.
void EXRealNameFormView::reloadRows(const std::vector<EXRealNameEntity>& rows) {
    attach();
    for (auto& cell : cells) cell->removeFromSuperview();
    cells.clear();
    std::weak_ptr<EXRealNameFormView> weak = std::static_pointer_cast<EXRealNameFormView>(shared_from_this());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto cell = EXRealNameOneTC::create();
        cell->bindEntity(rows[i], i);
        cell->clickTextBlock = [weak](std::size_t index, EXSelectionField& field) {
            // The index is the row's place in the list passed in, so the subclass must keep its
            // own rows in that same order.
            if (auto self = weak.lock()) self->rowTapped(index, field);
        };
        cell->textfieldValueChangeBlock = [weak](std::size_t index, const std::string& text) {
            if (auto self = weak.lock()) self->rowChanged(index, text);
        };
        tableView->addSubview(cell);
        cells.push_back(std::move(cell));
    }
    // New cells get their place only in layoutSubviews.
    setNeedsLayout();
}

void EXRealNameFormView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    attach();
    const auto size = bounds().size;
    // At a height of 600 with a bottom inset of 34, the button starts at 600 - 30 - 34 - 44 = 492
    // and the rows' area is 482 high.
    const platform::CGFloat buttonY = size.height - 30 - EXAppUIDefines::bottomSafeAreaInset() - 44;
    nextBtn->setFrame({15, buttonY, std::max<platform::CGFloat>(0, size.width - 30), 44});
    nextBtn->layoutIfNeeded();
    tableView->setFrame({0, 0, size.width, std::max<platform::CGFloat>(0, buttonY - 10)});
    platform::CGFloat y = 0;
    for (const auto& cell : cells) {
        cell->setFrame({0, y, size.width, kRowHeight});
        cell->layoutIfNeeded();
        y += kRowHeight;
    }
    // Three rows give a content height of 222, so the rows scroll once their total passes the area
    // above the button.
    tableView->setContentSize({size.width, y});
}

}  // namespace Tradehall
