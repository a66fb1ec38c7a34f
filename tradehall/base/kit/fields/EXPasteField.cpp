/*
 * Builds three input controls: an input with a paste button, a search box with a cancel button and
 * a boxed input with a unit label. The two inputs hand their side view to the EXInputField
 * constructor and keep a pointer to the same object for later use. The search box derives straight
 * from UIView, so it creates its own hierarchy first and only then applies colours, fonts and
 * texts. Pasted text reaches observers through the control event of the inner text field, not
 * through a callback of its own.
 */
#include "tradehall/base/kit/fields/EXPasteField.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/foundation/UIViewTheme.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/extensions/UITextFieldEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "tradehall/base/kit/fields/EXTextField.hpp"

namespace Tradehall {

using platform::NSLayoutConstraint;

namespace {

// Adds the views to the parent in list order, so later ones lie on top. The autoresizing mask must
// be off, because the constraints derived from it would conflict with those activated afterwards.
// The views must be in the hierarchy before constraints link them to the parent.
void useAutoLayout(platform::UIView& parent, std::initializer_list<platform::UIViewPtr> views) {
    for (const auto& view : views) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        parent.addSubview(view);
    }
}

}  // namespace

// --- Paste field ---

std::shared_ptr<EXPasteField> EXPasteField::create(const platform::CGRect& frame) {
    return make<EXPasteField>(frame);
}

EXPasteField::EXPasteField(const platform::CGRect& frame) : EXPasteField(CMLocalizedButton::create(), frame) {}

// The button is created by the public constructor and passed in, since the base is built before
// the members and needs it for its trailing slot. The config takes a copy of the pointer and the
// member takes the original, so both refer to one button.
EXPasteField::EXPasteField(std::shared_ptr<CMLocalizedButton> button, const platform::CGRect& frame)
    : EXInputField({.inputTop = 22, .trailing = {{button, 8, 60, 32}}}, frame), pasteBtn(std::move(button)) {}

void EXPasteField::onCreate() {
    EXInputField::onCreate();
    showTitle = false;
    // The base set-up has to run first; this then collapses the title row to match showTitle.
    // Changing showTitle alone later leaves the height at 0.
    topHeight->setConstant(0);
    pasteBtn->setTitle(Keelbase::localized("common_action_paste"), platform::UIControlStateNormal);
    titleLabel->setFont(Keelbase::ThemeFont::BodyBold());
    pasteBtn->titleLabel()->setFont(Keelbase::ThemeFont::BodyBold());
    pasteBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    pasteBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateSelected);
    // The button belongs to the field and keeps this handler, so a strong capture would form a
    // cycle and the field would never be released.
    std::weak_ptr<EXPasteField> weakSelf = std::static_pointer_cast<EXPasteField>(shared_from_this());
    pasteBtn->addTarget(
        [weakSelf](platform::UIControl&, const platform::UIEvent*) {
            if (auto field = weakSelf.lock()) field->pasteAction();
        },
        platform::UIControlEventTouchUpInside);
}

// An absent clipboard string leaves the current text untouched. Setting the text from code sends
// no control event by itself, so ValueChanged is sent by hand to let observers of the input see
// the pasted value.
void EXPasteField::pasteAction() {
    const auto text = platform::UIPasteboard::general().string();
    if (!text) return;
    input_->setText(*text);
    input_->sendActionsForControlEvents(platform::UIControlEventValueChanged);
}

// --- Navigation search bar ---

std::shared_ptr<EXNaviSearchBar> EXNaviSearchBar::create(const platform::CGRect& frame) {
    // The views are built after the bar is owned by a shared_ptr, because buildViews calls
    // shared_from_this, which cannot work inside the constructor. Styling comes last.
    auto bar = std::make_shared<EXNaviSearchBar>(frame);
    bar->buildViews();
    bar->onCreate();
    return bar;
}

EXNaviSearchBar::EXNaviSearchBar(const platform::CGRect& frame)
    : platform::UIView(frame),
      searchIcon(platform::UIButton::create()),
      searchField(platform::UITextField::create()),
      cancelBtn(platform::UIButton::create()),
      borderBg(platform::UIView::create()),
      contentView(platform::UIView::create()) {}

void EXNaviSearchBar::buildViews() {
    // [ (icon text) cancel ] inside the content area.
    useAutoLayout(*this, {contentView});
    useAutoLayout(*contentView, {borderBg, cancelBtn});
    useAutoLayout(*borderBg, {searchIcon, searchField});
    constraints::makeConstraints(contentView,
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(shared_from_this()); });
    // The box has no width of its own and takes what the cancel button leaves: in a bar 375 wide
    // it gets 375 - 16 - 12 - 48 - 16 = 283. Right-hand constraints start from the container, so
    // their constants are positive insets too.
    NSLayoutConstraint::activateConstraints({
        borderBg->leftAnchor().constraintEqualToAnchor(contentView->leftAnchor(), 16),
        borderBg->centerYAnchor().constraintEqualToAnchor(contentView->centerYAnchor()),
        borderBg->heightAnchor().constraintEqualToConstant(32),
        cancelBtn->leftAnchor().constraintEqualToAnchor(borderBg->rightAnchor(), 12),
        contentView->rightAnchor().constraintEqualToAnchor(cancelBtn->rightAnchor(), 16),
        cancelBtn->centerYAnchor().constraintEqualToAnchor(contentView->centerYAnchor()),
        cancelBtn->widthAnchor().constraintEqualToConstant(48),
        searchIcon->leftAnchor().constraintEqualToAnchor(borderBg->leftAnchor(), 12),
        searchIcon->centerYAnchor().constraintEqualToAnchor(borderBg->centerYAnchor()),
        searchIcon->widthAnchor().constraintEqualToConstant(16),
        searchIcon->heightAnchor().constraintEqualToConstant(16),
        searchField->leftAnchor().constraintEqualToAnchor(searchIcon->rightAnchor(), 8),
        borderBg->rightAnchor().constraintEqualToAnchor(searchField->rightAnchor(), 8),
        searchField->topAnchor().constraintEqualToAnchor(borderBg->topAnchor()),
        searchField->bottomAnchor().constraintEqualToAnchor(borderBg->bottomAnchor()),
    });
}

void EXNaviSearchBar::onCreate() {
    const Keelbase::UIColorEx theme;
    setBackgroundColor(theme.bBg1());
    borderBg->setBackgroundColor(theme.bCard());
    contentView->setBackgroundColor(theme.bBg1());
    // Half of the box's fixed height of 32, which gives fully round ends.
    Keelbase::setCorneradius(*borderBg, 16);
    Keelbase::setPlaceHolderAtt(*searchField, Keelbase::localized("assets_action_search"),
                                Keelbase::ThemeLabel::colorDark(), 14);
    searchField->setClearButtonMode(platform::UITextFieldViewMode::whileEditing);
    Keelbase::setModifyClearButton(*searchField, false);
    searchField->setTextColor(Keelbase::ThemeLabel::colorLite());
    searchIcon->setImage(Keelbase::UIImageTheme::themeImageNamed("public_search"), platform::UIControlStateNormal);
    cancelBtn->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
    cancelBtn->setTitle(Keelbase::localized("common_text_btnCancel"), platform::UIControlStateNormal);
    cancelBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    Keelbase::setEnlargeEdgeWithTop(*cancelBtn, 10, 10, 10, 10);
}

// --- Bordered field ---

std::shared_ptr<EXBorderField> EXBorderField::create(const platform::CGRect& frame) {
    return make<EXBorderField>(frame);
}

EXBorderField::EXBorderField(const platform::CGRect& frame)
    : EXBorderField(std::make_shared<platform::UILabel>(), frame) {}

// The label reaches the base config and unitLabel as one object, as with the paste button. bgView
// is read from bandView once the base is constructed, so colouring bgView colours the base's own
// view.
EXBorderField::EXBorderField(std::shared_ptr<platform::UILabel> unit, const platform::CGRect& frame)
    : EXInputField({.layout = EXInputFieldConfig::Layout::box, .trailing = {{unit}}}, frame),
      bgView(bandView),
      unitLabel(std::move(unit)) {}

// --- Common input view ---

}  // namespace Tradehall
