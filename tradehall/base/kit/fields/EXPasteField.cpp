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

void useAutoLayout(platform::UIView& parent, std::initializer_list<platform::UIViewPtr> views) {
    for (const auto& view : views) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        parent.addSubview(view);
    }
}

// The presenter of a field, made on first use with the field as its listener.
template <typename Field>
const EXTextFieldPresenterPtr& presenterOf(Field& field, EXTextFieldPresenterPtr& slot) {
    if (!slot) {
        auto self = std::static_pointer_cast<Field>(field.shared_from_this());
        slot = EXTextFieldPresenter::create(std::weak_ptr<EXTextFieldPresenterProtocol>(self));
    }
    return slot;
}

}  // namespace

// --- Paste field ---

std::shared_ptr<EXPasteField> EXPasteField::create(const platform::CGRect& frame) {
    return make<EXPasteField>(frame);
}

EXPasteField::EXPasteField(const platform::CGRect& frame)
    : EXBaseField(frame),
      titleLabel(std::make_shared<platform::UILabel>()),
      pasteBtn(CMLocalizedButton::create()),
      input_(platform::UITextField::create()),
      baseLine_(platform::UIView::create()) {}

const EXTextFieldPresenterPtr& EXPasteField::presenter() {
    return presenterOf(*this, presenter_);
}

void EXPasteField::buildViews() {
    // Title on top; the input with the paste button on its right; the line under both.
    useAutoLayout(*this, {titleLabel, input_, pasteBtn, baseLine_});
    topHeight = input_->topAnchor().constraintEqualToAnchor(topAnchor(), 22);
    NSLayoutConstraint::activateConstraints({
        titleLabel->topAnchor().constraintEqualToAnchor(topAnchor()),
        titleLabel->leftAnchor().constraintEqualToAnchor(leftAnchor()),
        titleLabel->rightAnchor().constraintEqualToAnchor(rightAnchor()),
        titleLabel->heightAnchor().constraintEqualToConstant(20),
        topHeight,
        input_->leftAnchor().constraintEqualToAnchor(leftAnchor()),
        input_->heightAnchor().constraintEqualToConstant(40),
        pasteBtn->leftAnchor().constraintEqualToAnchor(input_->rightAnchor(), 8),
        pasteBtn->rightAnchor().constraintEqualToAnchor(rightAnchor()),
        pasteBtn->centerYAnchor().constraintEqualToAnchor(input_->centerYAnchor()),
        pasteBtn->widthAnchor().constraintEqualToConstant(60),
        pasteBtn->heightAnchor().constraintEqualToConstant(32),
        baseLine_->topAnchor().constraintEqualToAnchor(input_->bottomAnchor()),
        baseLine_->leftAnchor().constraintEqualToAnchor(leftAnchor()),
        baseLine_->rightAnchor().constraintEqualToAnchor(rightAnchor()),
        baseLine_->heightAnchor().constraintEqualToConstant(1),
    });
}

void EXPasteField::onCreate() {
    EXBaseField::onCreate();
    buildViews();
    showTitle = false;
    topHeight->setConstant(0);
    style->bind(input_, baseLine_, false);
    auto self = std::static_pointer_cast<EXPasteField>(shared_from_this());
    input_->setDelegate(self);
    // Typed text in the page's text colour, not the field's default black.
    input_->setTextColor(Keelbase::ThemeLabel::colorLite());
    presenter()->configWithTextField(input_);
    pasteBtn->setTitle(Keelbase::localized("common_action_paste"), platform::UIControlStateNormal);
    titleLabel->setFont(Keelbase::ThemeFont::BodyBold());
    pasteBtn->titleLabel()->setFont(Keelbase::ThemeFont::BodyBold());
    pasteBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    pasteBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateSelected);
    std::weak_ptr<EXPasteField> weakSelf = self;
    pasteBtn->addTarget(
        [weakSelf](platform::UIControl&, const platform::UIEvent*) {
            if (auto field = weakSelf.lock()) field->pasteAction();
        },
        platform::UIControlEventTouchUpInside);
}

void EXPasteField::pasteAction() {
    const auto text = platform::UIPasteboard::general().string();
    if (!text) return;
    input_->setText(*text);
    input_->sendActionsForControlEvents(platform::UIControlEventValueChanged);
}

void EXPasteField::setPlaceholderText(const std::string& text, platform::CGFloat fontSize) {
    Keelbase::setPlaceHolderAtt(*input_, text, Keelbase::ThemeLabel::colorDark(), fontSize);
}

// --- Navigation search bar ---

std::shared_ptr<EXNaviSearchBar> EXNaviSearchBar::create(const platform::CGRect& frame) {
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
    : EXBaseField(frame),
      bgView(platform::UIView::create()),
      unitLabel(std::make_shared<platform::UILabel>()),
      input_(platform::UITextField::create()) {}

const EXTextFieldPresenterPtr& EXBorderField::presenter() {
    return presenterOf(*this, presenter_);
}

void EXBorderField::buildViews() {
    // A box filling the field, with the input and the unit on its right inside.
    useAutoLayout(*this, {bgView});
    useAutoLayout(*bgView, {input_, unitLabel});
    constraints::makeConstraints(bgView,
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(shared_from_this()); });
    NSLayoutConstraint::activateConstraints({
        input_->leftAnchor().constraintEqualToAnchor(bgView->leftAnchor(), 12),
        input_->topAnchor().constraintEqualToAnchor(bgView->topAnchor()),
        input_->bottomAnchor().constraintEqualToAnchor(bgView->bottomAnchor()),
        unitLabel->leftAnchor().constraintEqualToAnchor(input_->rightAnchor(), 8),
        bgView->rightAnchor().constraintEqualToAnchor(unitLabel->rightAnchor(), 12),
        unitLabel->centerYAnchor().constraintEqualToAnchor(bgView->centerYAnchor()),
    });
}

void EXBorderField::onCreate() {
    EXBaseField::onCreate();
    buildViews();
    bgView->layer()->setBorderColor(Keelbase::ThemeView::border());
    style->bind(input_, bgView, true);
    input_->setDelegate(std::static_pointer_cast<EXBorderField>(shared_from_this()));
    input_->setTextColor(Keelbase::ThemeLabel::colorLite());
    presenter()->configWithTextField(input_);
}

void EXBorderField::setPlaceholderText(const std::string& text, platform::CGFloat fontSize) {
    Keelbase::setPlaceHolderAtt(*input_, text, Keelbase::ThemeLabel::colorDark(), fontSize);
}

// --- Common input view ---

std::shared_ptr<EXCommonInputView> EXCommonInputView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXCommonInputView>(frame);
    view->input = EXTextField::create();
    view->input->setTranslatesAutoresizingMaskIntoConstraints(false);
    view->addSubview(view->input);
    constraints::makeConstraints(view->input, [&](constraints::ConstraintMaker& make) { make.edges().equalTo(view); });
    view->onCreate();
    return view;
}

EXCommonInputView::EXCommonInputView(const platform::CGRect& frame) : platform::UIView(frame) {}

void EXCommonInputView::onCreate() {
    input->setEnableTitleModel(true);
    input->topMarginConsaint->setConstant(EXTextField::topMargin);
}

}  // namespace Tradehall
