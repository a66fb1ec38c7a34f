/*
 * Builds the unlock-and-sell panel: two title-and-value rows, a read-only text box with a heading,
 * a sell button and a strip along the bottom edge. The factories create the pieces and fix their
 * inner layout, then the panel stacks the rows and box from the top and pins the button and strip
 * to the bottom. A tap on the button travels through a weakly held panel to the callback its host
 * has set. The panel does no selling itself.
 */
#include "tradehall/trade/EXTransactionUnlockSellView.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextView.hpp"

namespace Tradehall {

using constraints::ConstraintMaker;
using constraints::of;

namespace {

// Shared base for the labels here. It switches the label to auto layout, which the constraints set
// later rely on; text and alignment are left to the caller.
std::shared_ptr<platform::UILabel> unlockSellLabel(const platform::UIColorPtr& color, const platform::UIFontPtr& font) {
    auto label = platform::UILabel::create();
    Keelbase::extUseAutoLayout(*label);
    label->setTextColor(color);
    label->setFont(font);
    return label;
}

}  // namespace

// Only the title is filled in. The value label on the right starts without text and is written
// through `rightLabel` later.
std::shared_ptr<EXTransactionUnlockSellDetailView> EXTransactionUnlockSellDetailView::create(const std::string& title) {
    auto row = std::make_shared<EXTransactionUnlockSellDetailView>();
    Keelbase::extUseAutoLayout(*row);
    row->leftLabel = unlockSellLabel(Keelbase::ThemeLabel::colorMedium(), Keelbase::ThemeFont::SecondaryRegular());
    row->leftLabel->setText(title);
    row->rightLabel = unlockSellLabel(Keelbase::ThemeLabel::colorLite(), Keelbase::ThemeFont::BodyRegular());
    row->rightLabel->setTextAlignment(platform::NSTextAlignment::right);
    row->addSubview(row->leftLabel);
    row->addSubview(row->rightLabel);
    // Constraints tied to the superview need one, so both labels are added to the row before this
    // point. The value gets no width of its own and takes what its text needs.
    constraints::makeConstraints(row->rightLabel, [](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalToSuperview();
        make.height().equalTo(17);
    });
    constraints::makeConstraints(row->leftLabel, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.centerY().equalToSuperview();
        make.height().equalTo(17);
        // The title ends 5 points before the value, so a longer value leaves the title less room
        // instead of running over it.
        make.right().equalTo(of(row->rightLabel).left()).offset(-5);
    });
    return row;
}

std::shared_ptr<EXTransactionModelSpecificationView> EXTransactionModelSpecificationView::create() {
    auto box = std::make_shared<EXTransactionModelSpecificationView>();
    Keelbase::extUseAutoLayout(*box);
    box->titleLabel = unlockSellLabel(Keelbase::ThemeLabel::colorMedium(), Keelbase::ThemeFont::SecondaryRegular());
    box->titleLabel->setText(Keelbase::localized("transaction_text_modelSpecification"));
    box->textView = platform::UITextView::create();
    Keelbase::extUseAutoLayout(*box->textView);
    // The text is for reading only; it is set from code through `textView`.
    box->textView->setEditable(false);
    box->textView->setTextColor(Keelbase::ThemeLabel::colorLite());
    box->textView->setFont(Keelbase::ThemeFont::BodyRegular());
    box->textView->layer()->setBorderWidth(0.5);
    box->textView->layer()->setBorderColor(Keelbase::ThemeView::seperator());
    box->addSubview(box->titleLabel);
    box->addSubview(box->textView);
    constraints::makeConstraints(box->titleLabel, [](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.height().equalTo(17);
    });
    constraints::makeConstraints(box->textView, [&](ConstraintMaker& make) {
        make.top().equalTo(of(box->titleLabel).bottom()).offset(6);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        // The heights add up to 17 + 6 + 100 = 123, the height the panel gives this box. Change
        // one of them and the panel's figure has to follow, since nothing here ties the text view
        // to the box's bottom.
        make.height().equalTo(100);
    });
    return box;
}

std::shared_ptr<EXTransactionUnlockSellView> EXTransactionUnlockSellView::create(const platform::CGRect& frame) {
    // Construction takes two steps because `build()` calls `shared_from_this()`, which throws
    // until a shared_ptr owns the panel. A panel made by the constructor alone has no content.
    auto panel = std::make_shared<EXTransactionUnlockSellView>(frame);
    panel->build();
    return panel;
}

EXTransactionUnlockSellView::EXTransactionUnlockSellView(const platform::CGRect& frame) : platform::UIView(frame) {}

// Meant to run once per panel: a second run would add a new set of subviews on top of the first
// and point the fields at the new ones.
void EXTransactionUnlockSellView::build() {
    rechargeLockView =
        EXTransactionUnlockSellDetailView::create(Keelbase::localized("transaction_text_rechargeNoUnlocked"));
    canSellView = EXTransactionUnlockSellDetailView::create(Keelbase::localized("transaction_text_saleableQuantity"));
    modelView = EXTransactionModelSpecificationView::create();
    sellBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    Keelbase::extUseAutoLayout(*sellBtn);
    sellBtn->setTitle(Keelbase::localized("transaction_text_unlockSell"), platform::UIControlStateNormal);
    sellBtn->setTitleColor(Keelbase::ThemeLabel::white(), platform::UIControlStateNormal);
    sellBtn->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
    sellBtn->setBackgroundColor(Keelbase::ThemekLine::down());
    sellBtn->layer()->setCornerRadius(4);
    // The panel owns the button and the button owns its handler, so a strong pointer in the
    // handler would form a cycle and the panel would never be freed.
    std::weak_ptr<EXTransactionUnlockSellView> weak =
        std::static_pointer_cast<EXTransactionUnlockSellView>(shared_from_this());
    sellBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto panel = weak.lock()) panel->clickSellBtn();
        },
        platform::UIControlEventTouchUpInside);
    lineV = platform::UIView::create();
    Keelbase::extUseAutoLayout(*lineV);
    lineV->setBackgroundColor(Keelbase::ThemeNav::bg());
    // The views join the panel before any constraint is made, because the constraints below refer
    // to the panel and to sibling views.
    Keelbase::addSubViews(*this, {rechargeLockView, canSellView, modelView, sellBtn, lineV});
    // From the top, the first row spans 20 to 37, the second 51 to 68 and the text box 82 to 205.
    constraints::makeConstraints(rechargeLockView, [](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.top().equalToSuperview().offset(20);
        make.height().equalTo(17);
    });
    constraints::makeConstraints(canSellView, [&](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.top().equalTo(of(rechargeLockView).bottom()).offset(14);
        make.height().equalTo(17);
    });
    constraints::makeConstraints(modelView, [&](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.top().equalTo(of(canSellView).bottom()).offset(14);
        make.height().equalTo(123);
    });
    // The strip and button hang from the bottom edge instead: 10 for the strip, a gap of 20 and 44
    // for the button make 74. With the 205 used from the top, the panel needs a height of at least
    // 279, or the button overlaps the text box.
    constraints::makeConstraints(lineV, [](ConstraintMaker& make) {
        make.left().right().bottom().equalToSuperview();
        make.height().equalTo(10);
    });
    constraints::makeConstraints(sellBtn, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.bottom().equalTo(of(lineV).top()).offset(-20);
        make.height().equalTo(44);
    });
}

void EXTransactionUnlockSellView::clickSellBtn() {
    // The callback is optional, and calling an empty `std::function` throws, so a tap without a
    // host callback does nothing.
    if (clickSellBtnBlock) clickSellBtnBlock();
}

}  // namespace Tradehall
