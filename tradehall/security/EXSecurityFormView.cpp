#include "tradehall/security/EXSecurityFormView.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

EXSecurityFormView::EXSecurityFormView()
    : platform::UIView(platform::CGRect{0, 0, 375, 600}),
      tableView(platform::UIScrollView::create()),
      nextBtn(EXButton::create()) {
    tableView->setBackgroundColor(Keelbase::ThemeView::bg());
    setBackgroundColor(Keelbase::ThemeView::bg());
    nextBtn->setSelectStyle(EXButtonStyles::blueColor);
    nextBtn->setEnabled(false);
}

void EXSecurityFormView::attach() {
    // A view under construction is nobody's superview yet: the parts join
    // once the view is owned.
    if (tableView->superview().get() == this) return;
    addSubview(tableView);
    addSubview(nextBtn);
}

void EXSecurityFormView::addRow(const std::shared_ptr<platform::UIView>& content, platform::CGFloat height,
                                platform::CGFloat inset) {
    attach();
    auto cell = platform::UIView::create();
    cell->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    cell->addSubview(content);
    tableView->addSubview(cell);
    rows_.push_back({cell, content, height, inset});
    setNeedsLayout();
}

void EXSecurityFormView::setRowHidden(const std::shared_ptr<platform::UIView>& content, bool hidden) {
    for (auto& row : rows_)
        if (row.content == content) row.cell->setHidden(hidden);
    setNeedsLayout();
}

std::shared_ptr<EXTextField> EXSecurityFormView::titledField(const std::string& title, const std::string& placeholder,
                                                             bool secret, platform::UIKeyboardType keyboard) {
    auto field = EXTextField::create({0, 0, 345, 57});
    field->setEnableTitleModel(true);
    field->titleLabel->setText(title);
    field->titleLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    field->titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    field->setPlaceholderText(placeholder, 14);
    field->input()->setKeyboardType(keyboard);
    if (secret) {
        field->setEnablePrivacyModel(true);
        field->applyPrivacyMode();
    }
    return field;
}

void EXSecurityFormView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    attach();
    const auto size = bounds().size;
    const platform::CGFloat buttonY = size.height - 30 - EXAppUIDefines::bottomSafeAreaInset() - 44;
    nextBtn->setFrame({15, buttonY, std::max<platform::CGFloat>(0, size.width - 30), 44});
    tableView->setFrame({0, 0, size.width, std::max<platform::CGFloat>(0, buttonY - 10)});
    platform::CGFloat y = 0;
    for (const auto& row : rows_) {
        if (row.cell->isHidden()) continue;
        row.cell->setFrame({0, y, size.width, row.height});
        const auto contentHeight = row.content->frame().size.height > 0 && row.content->frame().size.height < row.height
                                       ? row.content->frame().size.height
                                       : row.height;
        row.content->setFrame({row.inset, (row.height - contentHeight) / 2,
                               std::max<platform::CGFloat>(0, size.width - 2 * row.inset), contentHeight});
        row.content->layoutIfNeeded();
        y += row.height;
    }
    tableView->setContentSize({size.width, y});
}

}  // namespace Tradehall
