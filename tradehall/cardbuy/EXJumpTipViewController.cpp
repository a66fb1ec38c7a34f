/*
 * Builds the notice that stands between an accepted purchase and the payment service's page, and
 * swaps itself for that page once the user confirms. The view owns the labels, the text and the
 * button; a tap runs from the button through sure() and sureBlock to the controller's confirm().
 * The controller makes the view on first use, fills the service's name into the title and the text
 * from model, and loads the page from model's html. Set model before the screen loads, because the
 * title is written only in viewDidLoad.
 */
#include "tradehall/cardbuy/EXJumpTipViewController.hpp"

#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "swap/models/EXContractOrderEnums.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

// Zero lines means no limit, so a long translation or service name wraps instead of being cut off.
std::shared_ptr<platform::UILabel> jumpLabel() {
    auto label = platform::UILabel::create();
    label->setFont(Keelbase::ThemeFont::SecondaryBold());
    label->setTextColor(Keelbase::ThemeLabel::colorMedium());
    label->setNumberOfLines(0);
    return label;
}

}  // namespace

// build() calls shared_from_this(), which works only once a shared_ptr owns the view, so it runs
// here and cannot move into the constructor.
std::shared_ptr<EXJumpTipView> EXJumpTipView::create() {
    auto view = std::make_shared<EXJumpTipView>();
    view->build();
    return view;
}

void EXJumpTipView::build() {
    kycLabel = jumpLabel();
    line = platform::UIView::create();
    line->setBackgroundColor(Keelbase::ThemeView::seperator());
    tipTitleLabel = jumpLabel();
    tipTitleLabel->setText(LanguageTools::getString("creditCard_text8"));
    contentView = platform::UITextView::create();
    contentView->setEditable(false);
    contentView->setBackgroundColor(Keelbase::ThemeView::bg());
    contentView->setAttributedText(
        Keelbase::lineSpacingString(LanguageTools::getString("creditCard_text9"), Keelbase::ThemeFont::BodyRegular(),
                                    Keelbase::ThemeLabel::colorMedium(), 5, platform::NSTextAlignment::left));
    sureBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    sureBtn->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
    sureBtn->setTitle(Swap::ex_localized("cp_calculator_text16"), platform::UIControlStateNormal);
    sureBtn->setTitleColor(Keelbase::titleColorOn(Keelbase::ThemeView::highlight()), platform::UIControlStateNormal);
    sureBtn->setTitleColor(Keelbase::titleColorOn(Keelbase::ThemeView::highlight()), platform::UIControlStateSelected);
    sureBtn->setBackgroundColor(Keelbase::ThemeView::highlight());
    sureBtn->layer()->setCornerRadius(4);
    sureBtn->setClipsToBounds(true);
    // The view owns the button and the button keeps the handler; a strong pointer here would close
    // that ring and keep the view alive for good.
    std::weak_ptr<EXJumpTipView> weak = std::static_pointer_cast<EXJumpTipView>(shared_from_this());
    sureBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->sure();
        },
        platform::UIControlEventTouchUpInside);
    // Adding comes before the constraints: they relate the views to their superview and to each
    // other, which needs a common ancestor.
    for (const auto& view :
         std::vector<std::shared_ptr<platform::UIView>>{kycLabel, line, tipTitleLabel, contentView, sureBtn})
        addSubview(view);
    constraints::makeConstraints(kycLabel, [](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(20);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
    });
    constraints::makeConstraints(line, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(kycLabel).bottom()).offset(13);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.height().equalTo(1);
    });
    constraints::makeConstraints(tipTitleLabel, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(line).bottom()).offset(20);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview();
    });
    // No height is set for the text. It hangs from the title, and the button below it is pinned to
    // the view's bottom, so it takes whatever height is left between them.
    constraints::makeConstraints(contentView, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(tipTitleLabel).bottom()).offset(10);
        make.left().equalToSuperview().offset(13);
        make.right().equalToSuperview().offset(-15);
    });
    constraints::makeConstraints(sureBtn, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(contentView).bottom());
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.height().equalTo(44);
        make.bottom().equalToSuperview().offset(-16);
    });
}

// sureBlock may be unset, and calling an empty std::function throws, so a tap then does nothing.
void EXJumpTipView::sure() {
    if (sureBlock) sureBlock();
}

// The controller must already be owned by a shared_ptr at the first call. The block holds it
// weakly because the controller owns the view and the view owns the block.
const std::shared_ptr<EXJumpTipView>& EXJumpTipViewController::mainView() {
    if (!mainView_) {
        mainView_ = EXJumpTipView::create();
        std::weak_ptr<EXJumpTipViewController> weak =
            std::static_pointer_cast<EXJumpTipViewController>(shared_from_this());
        mainView_->sureBlock = [weak] {
            if (auto self = weak.lock()) self->confirm();
        };
    }
    return mainView_;
}

void EXJumpTipViewController::setNavCustomV() {
    setNavtype(NavType::list);
    setLastVC(false);
    navCustomView()->setBackgroundColor(Keelbase::ThemeView::bg());
    const auto& title = navCustomView()->middleTitle();
    // The title carries the service's name and may need several lines. Its constraints are remade
    // below, not added to, so that its earlier position cannot conflict with the new one.
    title->setNumberOfLines(0);
    const auto back = navCustomView()->popBtn();
    // Below the back button, as tall as its lines: the bar's strip above it has no room for them.
    constraints::remakeConstraints(title, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(back).bottom()).offset(2);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
    });
}

void EXJumpTipViewController::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    if (model)
        navCustomView()->middleTitle()->setText(
            Keelbase::formatWithArguments(LanguageTools::getString("creditCard_text6"), {model->serviceName}));
    contentView()->addSubview(mainView());
    // The safe area is taken off here, once for the whole view. With a safe area of 34, the
    // button's lower edge lies 34 + 16 = 50 above the bottom of the content.
    constraints::makeConstraints(mainView(), [](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.bottom().equalToSuperview().offset(-Keelbase::EXSafeAreaBottom());
    });
    updataText();
}

// May be called again after model changes, but rewrites only this label and not the title. Without
// a model the label keeps its text.
void EXJumpTipViewController::updataText() {
    if (!model) return;
    mainView()->kycLabel->setText(
        Keelbase::formatWithArguments(LanguageTools::getString("creditCard_text7"), {model->serviceName}));
}

void EXJumpTipViewController::confirm() {
    auto web = EXPayServiceWebVC::create();
    // The service's page is no page of ours: no login cookies go with it.
    web->excookies.clear();
    if (model) web->loadUrl(model->html, {});
    auto nav = navigationController();
    // Outside a navigation stack there is nowhere to put the page, so the notice stays.
    if (!nav) return;
    // The page takes the notice's place: back from it, paid or not, goes to
    // the quotes, never to a confirm that would open the used quote again.
    auto stack = nav->viewControllers();
    // Works on a copy of the stack and sets it in one go: quotes, notice becomes quotes, page.
    // Screens are compared by address, so another notice in the stack would stay.
    std::erase_if(stack, [this](const auto& screen) { return screen.get() == this; });
    stack.push_back(web);
    nav->setViewControllers(std::move(stack), true);
}

}  // namespace Tradehall
