/*
 * Builds the take-profit and stop-loss screen and carries values between its fields and the view
 * model, which decides what is shown, allowed and sent. Typed text is copied into the view model
 * by inputs() before it is asked for an estimate, the confirm state or a confirmation. Its answers
 * come back through the callbacks set in bindViewModel. Views are built once in viewDidLoad,
 * except for the execution price fields and the lines of placed orders, which join the stack when
 * first needed. A one-second timer refreshes the last price between appearing and disappearing.
 */
#include "swap/orders/EXStopProfitLossVc.hpp"

#include <algorithm>

#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/misc/EXPopover.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/AfterPicture.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Timer.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UIStackView.hpp"
#include "swap/core/EXContractNetwork.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXContractsModel.hpp"
#include "swap/models/EXSTools.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/orderentry/EXSPersentageField.hpp"
#include "swap/positions/EXPositionSheetParts.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXCOTagView.hpp"
#include "swap/ui/EXSBorderField.hpp"
#include "swap/ui/EXSBouncedView.hpp"
#include "swap/ui/EXSButton.hpp"
#include "swap/ui/EXSDirectionButton.hpp"
#include "swap/ui/EXSInputLimitDelegate.hpp"
#include "swap/ui/EXSUIKitExtensions.hpp"

namespace Swap {

using constraints::ConstraintMaker;
using constraints::of;

namespace {

std::string tpslText(const char* key) {
    return EXLanguageTools::getString(key);
}

// A null colour leaves the label's own colour in place. The side label is made that way, because
// setPositionModel colours it by the position's direction.
std::shared_ptr<platform::UILabel> tpslLabel(const platform::UIFontPtr& font, const platform::UIColorPtr& color) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    if (color) label->setTextColor(color);
    return label;
}

// Starts selected, which agrees with profitChecked and lossChecked being true by default. The
// image follows the selected state, so configProfitView and configLossView only have to set that
// state. The leading space keeps the title off the image.
std::shared_ptr<platform::UIButton> tpslCheckButton(const char* key) {
    auto button = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    button->setTitle(" " + tpslText(key), platform::UIControlStateNormal);
    button->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryBold());
    button->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    button->setBackgroundColor(platform::UIColor::clearColor());
    button->setImage(svg_themeImageNamed("public_icon_uncheck"), platform::UIControlStateNormal);
    button->setImage(svg_themeImageNamed("public_icon_check_mark"), platform::UIControlStateSelected);
    button->setSelected(true);
    return button;
}

// The two triggers and, later, the two execution prices come from here, so they look alike. The
// delegate, the unit and the change block are not set here; whoever creates a field has to attach
// them.
std::shared_ptr<EXSBorderField> tpslPriceField(const char* titleKey) {
    auto field = EXSBorderField::create();
    field->setTitleTop(true);
    field->leftLabel->setText(tpslText(titleKey));
    field->setPlaceHolder(tpslText("cp_content_text31"), 14);
    field->input->setTextColor(Keelbase::ThemeLabel::colorLite());
    field->unitLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    field->bgView->setBackgroundColor(Keelbase::ThemeView::card2());
    field->bgView->layer()->setCornerRadius(4);
    field->input->setKeyboardType(platform::UIKeyboardType::decimalPad);
    return field;
}

// A row of the screen's stack: as high as it is told, its content filling
// it, so the stack lines the rows up by their heights. A row with content is
// as wide as the stack: told so, the stack need not fit the content's whole
// layout to learn a width it then overrides.
class EXTpslStackRow : public platform::UIView {
public:
    // Without a width the row reports none of its own and leaves it to the stack. The spacers are
    // made this way, as they have no content to size.
    explicit EXTpslStackRow(platform::CGFloat height, platform::CGFloat width = platform::UIViewNoIntrinsicMetric)
        : height_(height), width_(width) {}
    platform::CGSize intrinsicContentSize() const override { return {width_, height_}; }
    // The content is given the row's bounds by its frame: the frame its four
    // edges pinned to the row would solve to, without a solver for the row.
    void layoutSubviews() override {
        platform::UIView::layoutSubviews();
        // Each subview gets the entire bounds, so a row is meant to hold a single content view; a
        // second one would lie over the first.
        for (const auto& content : subviews()) content->setFrame(bounds());
    }

private:
    platform::CGFloat height_;
    platform::CGFloat width_;
};

// The strip with the two checks starts 20 above this height, at 100, while the panel's columns end
// at 54 + 40 = 94. A change here moves the strip and the stack below it but not the columns, so
// the two must be kept clear of each other.
constexpr platform::CGFloat kPositionPanelHeight = 120;

// A part of the screen whose views are placed by their frames from their own
// sizes and fixed offsets: the frames their constraints would solve to (none
// of them competes with another), without a solver. Placed again whenever
// the part is laid out, as when a label's text changes its size.
class EXTpslPlacedView : public platform::UIView {
public:
    using Place = std::function<void(const platform::CGRect& bounds)>;
    explicit EXTpslPlacedView(const platform::CGRect& frame) : platform::UIView(frame) {}
    // The view keeps the closure as long as it lives, so the closure should hold the screen or the
    // sibling views weakly: a strong capture of an owner would make a cycle that is never freed.
    // The layout request places the views even if this part was laid out before the closure was
    // set.
    void setPlace(Place place) {
        place_ = std::move(place);
        setNeedsLayout();
    }
    void layoutSubviews() override {
        platform::UIView::layoutSubviews();
        if (place_) place_(bounds());
    }

private:
    Place place_;
};

std::shared_ptr<EXTpslPlacedView> tpslPlacedView(const platform::CGRect& frame = {}) {
    return std::make_shared<EXTpslPlacedView>(frame);
}

// The size a view asks for on an axis it is not told, as its hugging and
// resisting constraints hold it when nothing else does.
platform::CGSize ownSize(const platform::UIView& view) {
    const platform::CGSize size = view.intrinsicContentSize();
    const auto metric = [](platform::CGFloat value) {
        // An axis without a size of its own, or with a negative one, counts as 0. A view that
        // reports no width then takes none, and the next view on the line still starts at its
        // fixed gap.
        return value == platform::UIViewNoIntrinsicMetric || value < 0 ? 0 : value;
    };
    return {metric(size.width), metric(size.height)};
}

std::shared_ptr<platform::UIView> tpslSpacer(platform::CGFloat height) {
    return std::make_shared<EXTpslStackRow>(height);
}

// Wraps a content view for the stack. The caller has to record the returned row in stackRows_
// under the content's address: setShown finds it there, and hiding the content alone would leave
// the row's height open in the stack.
std::shared_ptr<platform::UIView> tpslStackRow(const std::shared_ptr<platform::UIView>& content,
                                               platform::CGFloat height, platform::CGFloat width) {
    auto row = std::make_shared<EXTpslStackRow>(height, width);
    // The stack places the row by its frame and the row its content: what
    // lies inside is solved on its own, not in one system with the screen.
    row->setOwnsLayout(true);
    row->addSubview(content);
    content->setOwnsLayout(true);
    return row;
}

}  // namespace

// Prices and quantities have different steps, so each kind gets its own input limiter; the price
// fields share the first. The steps themselves come with the position, in setPositionModel. Views
// are left to viewDidLoad, because self() cannot be used during construction.
EXStopProfitLossVc::EXStopProfitLossVc()
    : infoVaild(std::make_shared<EXSInputLimitDelegate>()), volumeValid(std::make_shared<EXSInputLimitDelegate>()) {}

// Covers a screen that is freed while its timer still runs. The timer's block holds the screen
// weakly, so it does not keep the screen alive, but a repeating timer left valid could go on
// firing with nothing to refresh.
EXStopProfitLossVc::~EXStopProfitLossVc() {
    if (updateRateCountdownTimer) updateRateCountdownTimer->invalidate();
    platform::log(platform::LogLevel::Debug, "-EXStopProfitLossVc---");
}

// Needs the screen to be owned by a shared_ptr already. The building methods use it to make the
// weak references their handlers capture, which is why none of them may run from the constructor.
std::shared_ptr<EXStopProfitLossVc> EXStopProfitLossVc::self() {
    return std::static_pointer_cast<EXStopProfitLossVc>(shared_from_this());
}

void EXStopProfitLossVc::viewDidLoad() {
    EXSNavCustomVC::viewDidLoad();
    setTitle(tpslText("cp_overview_text12"), nullptr, 0);
    navCustomView()->setBackgroundColor(Keelbase::ThemeView::newbg());
    contentView()->setBackgroundColor(Keelbase::ThemeView::newbg());
    buildViews();
    // Only the two trigger fields exist at this point. The execution price fields receive the same
    // delegate in buildLimitFields.
    for (const auto& field : priceFields()) field->input->setDelegate(infoVaild);
    volumeTextField->input->setDelegate(volumeValid);
    // Until this is set, setPositionModel only stores the position in the view model and leaves
    // the views alone, as they may not exist. The flag has to be raised before the call below,
    // which shows a position that was handed over before the screen loaded.
    loaded_ = true;
    // Bound before the first request is queued, so that a change of the order lists finds its
    // listener.
    bindViewModel();
    setPositionModel(tpslVm->positionModel);
    // Built and signed once the picture under way is out: the request
    // leaves after that picture either way.
    std::weak_ptr<EXStopProfitLossVc> weak = self();
    platform::afterPicture([weak] {
        if (auto screen = weak.lock()) screen->requestProfitOrLossOrder();
    });
    // Puts the screen into its market state: the text of the price type button, the rows that show
    // and the state of the confirm button. It needs the views to be built, so it cannot move above
    // buildViews.
    clickMarketBtn();
}

// Leaves out fields that are not built yet, so the loops over it also work before a limit is first
// chosen. Code that sets up the fields through this list therefore misses the execution prices
// until then, and buildLimitFields makes up for it.
std::vector<std::shared_ptr<EXSBorderField>> EXStopProfitLossVc::priceFields() const {
    std::vector<std::shared_ptr<EXSBorderField>> fields;
    for (const auto& field : {profitTiggerInput, profitExcutiveInput, lossTiggerInput, lossExcutiveInput})
        if (field) fields.push_back(field);
    return fields;
}

// The order matters, because each step leans on earlier ones. The frame provides the scroll view
// and the bottom bar, the tab strip is what the stack is pinned under, and the stack wraps the
// inputs. The strip is also added after the panel so that it lies over the panel's foot.
void EXStopProfitLossVc::buildViews() {
    buildFrame();
    buildPositionPanel();
    buildTabStrip();
    buildInputs();
    buildStack();
    bindInputs();
    buildBottomBar();
}

void EXStopProfitLossVc::buildFrame() {
    const platform::CGFloat width = Keelbase::Device_W();
    const auto content = contentView();
    bottomBtnView = tpslPlacedView();
    bottomBtnView->setOwnsLayout(true);
    bottomBtnView->setBackgroundColor(Keelbase::ThemeView::card1());
    scrollView = platform::UIScrollView::create();
    scrollView->setBackgroundColor(Keelbase::ThemeView::card1());
    scrollView->setDelegate(std::static_pointer_cast<platform::UIScrollViewDelegate>(self()));
    // The scrolled area is set once from the screen's height less the navigation bar. Rows that
    // join or leave the stack later do not change it.
    scrollView->setContentSize({width, Keelbase::Device_H() - Keelbase::NAV_H()});
    content->addSubview(scrollView);
    content->addSubview(bottomBtnView);
    of(bottomBtnView).makeConstraints([&](ConstraintMaker& make) {
        make.left().right().bottom().equalTo(content);
        make.height().equalTo(100);
    });
    // Both views are already in the content here, which the constraint between them needs: the
    // scroll view ends where the bar, fixed at 100 high, begins.
    of(scrollView).makeConstraints([&](ConstraintMaker& make) {
        make.left().right().top().equalTo(content);
        make.bottom().equalTo(of(bottomBtnView).top());
    });
}

void EXStopProfitLossVc::buildPositionPanel() {
    using F = Keelbase::ThemeFont;
    const platform::CGFloat width = Keelbase::Device_W();
    std::weak_ptr<EXStopProfitLossVc> weak = self();
    // Its place and size are fixed: placed by its frame, its labels are
    // placed apart from the rest of the screen.
    topView = tpslPlacedView({0, 0, width, kPositionPanelHeight});
    topView->setOwnsLayout(true);
    topView->setBackgroundColor(Keelbase::ThemeView::newbg());
    dealTypeLabel = tpslLabel(F::HeadMedium(), nullptr);
    nameLabel = tpslLabel(F::HeadBold(), Keelbase::ThemeLabel::colorLite());
    contractTypeLabel = tpslLabel(F::MinimumRegular(), Keelbase::ThemeLabel::colorHighlight());
    contractTypeLabel->setBackgroundColor(Keelbase::UIColorEx().named("main3"));
    contractTypeLabel->layer()->setCornerRadius(2);
    contractTypeLabel->setClipsToBounds(true);
    questionBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    questionBtn->setImage(svg_themeImageNamed("public_instructions"), platform::UIControlStateNormal);
    questionBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto screen = weak.lock()) screen->clickQuestionBtn();
        },
        platform::UIControlEventTouchUpInside);
    // Under the name line (its top 22, 20 high) by 12: its columns solved on their own.
    headerView = EXCOThreeColumnView::create({15, 22 + 20 + 12, width - 30, 40});
    headerView->setOwnsLayout(true);
    headerView->setBackgroundColor(Keelbase::ThemeView::newbg());
    scrollView->addSubview(topView);
    for (const auto& view : std::initializer_list<std::shared_ptr<platform::UIView>>{
             dealTypeLabel, nameLabel, contractTypeLabel, questionBtn, headerView})
        topView->addSubview(view);
    // The name line 22 down, 20 high: the side 15 in, the name 5 after it, the
    // mode and leverage 4 after that, the question mark at the right end, all
    // on the line's middle.
    std::static_pointer_cast<EXTpslPlacedView>(topView)->setPlace([weak](const platform::CGRect& bounds) {
        const auto screen = weak.lock();
        if (!screen) return;
        const auto& side = screen->dealTypeLabel;
        const auto& name = screen->nameLabel;
        const auto& mode = screen->contractTypeLabel;
        const auto& question = screen->questionBtn;
        constexpr platform::CGFloat top = 22, height = 20, middle = top + height / 2;
        // Goes from left to right, since each frame starts from the right end of the one before.
        // With a side label 30 wide the name starts at 15 + 30 + 5 = 50; a name 80 wide ends at
        // 130, and the mode starts at 134.
        side->setFrame({15, top, ownSize(*side).width, height});
        name->setFrame({side->frame().maxX() + 5, top, ownSize(*name).width, height});
        // Once a position is shown, the size stored by setPositionModel is used, and until then
        // the label's own size. The label is centred on the line's middle at 32, so one 16 high
        // has its top at 24.
        const platform::CGSize modeSize = screen->contractTypeSize_.value_or(ownSize(*mode));
        mode->setFrame({name->frame().maxX() + 4, middle - modeSize.height / 2, modeSize.width, modeSize.height});
        // The button is 46 square on a line only 20 high, which gives a larger area to tap.
        // Centred on 32 it runs from 9 to 55, and its right side meets the panel's.
        question->setFrame({bounds.size.width - 46, middle - 46 / 2.0, 46, 46});
    });
}

void EXStopProfitLossVc::buildTabStrip() {
    using F = Keelbase::ThemeFont;
    const platform::CGFloat width = Keelbase::Device_W();
    std::weak_ptr<EXStopProfitLossVc> weak = self();
    // Over the panel's foot, by its frame as the panel is.
    topBtnContaner = tpslPlacedView({0, kPositionPanelHeight - 20, width, 34});
    topBtnContaner->setOwnsLayout(true);
    topBtnContaner->setBackgroundColor(Keelbase::ThemeView::card1());
    topBtnContaner->layer()->setCornerRadius(15);
    // Only the upper corners are rounded. The strip covers 100 to 134, so these corners lie over
    // the last 20 of the panel, while the lower edge stays straight against the stack's
    // background.
    topBtnContaner->layer()->setMaskedCorners(platform::kCALayerMinXMinYCorner | platform::kCALayerMaxXMinYCorner);
    openProfitBtn = tpslCheckButton("cp_stoporder_text1");
    openLossBtn = tpslCheckButton("cp_stoporder_text2");
    for (const auto& button : {openProfitBtn, openLossBtn}) {
        button->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                // The cast holds because this handler is attached to the two check buttons and to
                // nothing else. The sender is passed on so that openProfitOrLoss can tell which of
                // them was tapped.
                if (auto screen = weak.lock()) screen->openProfitOrLoss(static_cast<platform::UIButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);
    }
    priceTypeBtn = EXSDirectionButton::create();
    priceTypeBtn->titleLabel->setFont(F::SecondaryRegular());
    priceTypeBtn->titleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    priceTypeBtn->setBackgroundColor(Keelbase::ThemeView::card1());
    priceTypeBtn->btnClickBlock = [weak] {
        if (auto screen = weak.lock()) screen->clickPriceTypeBtn();
    };
    scrollView->addSubview(topBtnContaner);
    for (const auto& view :
         std::initializer_list<std::shared_ptr<platform::UIView>>{openProfitBtn, openLossBtn, priceTypeBtn})
        topBtnContaner->addSubview(view);
    // One line 16 down, 18 high: the take-profit check 15 in, the stop-loss
    // check 20 after it, the price type 68 wide, 15 from the right end.
    std::static_pointer_cast<EXTpslPlacedView>(topBtnContaner)
        ->setPlace([weakProfit = std::weak_ptr(openProfitBtn), weakLoss = std::weak_ptr(openLossBtn),
                    weakType = std::weak_ptr(priceTypeBtn)](const platform::CGRect& bounds) {
            const auto profit = weakProfit.lock();
            const auto loss = weakLoss.lock();
            const auto type = weakType.lock();
            // The views are held weakly, and if one is gone nothing is placed: the frames depend
            // on one another, so a partial pass would have no starting point for the next view.
            if (!profit || !loss || !type) return;
            constexpr platform::CGFloat top = 16, height = 18;
            profit->setFrame({15, top, ownSize(*profit).width, height});
            loss->setFrame({profit->frame().maxX() + 20, top, ownSize(*loss).width, height});
            // On a strip 390 wide the price type starts at 390 - 15 - 68 = 307. Its width is
            // fixed, so a longer text does not move it toward the checks.
            type->setFrame({bounds.size.width - 15 - 68, top, 68, height});
        });
}

void EXStopProfitLossVc::buildInputs() {
    using F = Keelbase::ThemeFont;
    profitTiggerInput = tpslPriceField("cp_overview_text15");
    lossTiggerInput = tpslPriceField("cp_overview_text16");
    profitTipLabel = tpslLabel(F::SecondaryRegular(), Keelbase::ThemekLine::up());
    lossTipLabel = tpslLabel(F::SecondaryRegular(), Keelbase::ThemekLine::down());
    profitTipLabelView = platform::UIView::create();
    lossTipLabelView = platform::UIView::create();
    for (const auto& pair :
         {std::pair{profitTipLabelView, profitTipLabel}, std::pair{lossTipLabelView, lossTipLabel}}) {
        const auto& box = pair.first;
        const auto& label = pair.second;
        // The box, not the label, becomes the row's content. The row stretches its content to its
        // full 31, and the box lets the text keep its own size, 4 below the top.
        box->addSubview(label);
        of(label).makeConstraints([&](ConstraintMaker& make) {
            make.top().equalTo(box).offset(4);
            make.leading().equalTo(box);
        });
    }
    // Kept as members for two reasons: buildLimitFields finds the place of each execution price by
    // looking for its spacer, and the spacer is shown and hidden together with that price.
    profitPlaceholdView = tpslSpacer(10);
    lossPlaceholdView = tpslSpacer(10);
    volumeTextField = EXSPersentageField::create();
    volumeTextField->setBackgroundColor(Keelbase::ThemeView::card1());
    volumeTextField->titlable->setText(tpslText("cp_overview_text8"));
    volumeTextField->input->setAttributedPlaceholder(platform::NSAttributedString::create(
        tpslText("cp_overview_text8"), {.font = F::getFont(14, platform::UIFontWeight::regular),
                                        .foregroundColor = platform::UIColorPtr(Keelbase::ThemeLabel::colorDark())}));
}

void EXStopProfitLossVc::buildOrdersLines() {
    // The lines are made once and then reused, hidden or shown as the lists change. The stack must
    // exist by now, since the new rows take their place from the stop-loss estimate's row.
    if (profitOrdersView) return;
    using F = Keelbase::ThemeFont;
    std::weak_ptr<EXStopProfitLossVc> weak = self();
    revokeAllStopProfitOrderButton = EXSButton::create();
    revokeAllStopLossOrderButton = EXSButton::create();
    profitOrdersLabel = tpslLabel(F::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    lossOrdersLabel = tpslLabel(F::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    const auto ordersLine = [&](const std::shared_ptr<platform::UILabel>& label,
                                const std::shared_ptr<EXSButton>& button) {
        auto line = platform::UIView::create();
        button->titleLabel()->setFont(F::SecondaryMedium());
        button->layer()->setCornerRadius(4);
        line->addSubview(label);
        line->addSubview(button);
        of(button).makeConstraints([&](ConstraintMaker& make) {
            make.right().equalTo(line);
            make.centerY().equalTo(line);
            make.height().equalTo(28);
        });
        of(label).makeConstraints([&](ConstraintMaker& make) {
            make.left().equalTo(line);
            make.centerY().equalTo(line);
            // The label may grow only to 8 before the button, so a long list of trigger prices
            // does not run under it.
            make.right().lessThanOrEqualTo(of(button).left()).offset(-8);
        });
        line->setHidden(true);
        button->setHidden(true);
        return line;
    };
    profitOrdersView = ordersLine(profitOrdersLabel, revokeAllStopProfitOrderButton);
    lossOrdersView = ordersLine(lossOrdersLabel, revokeAllStopLossOrderButton);
    revokeAllStopProfitOrderButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto screen = weak.lock()) screen->clickRevokeAllStopProfitOrderButton();
        },
        platform::UIControlEventTouchUpInside);
    revokeAllStopLossOrderButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto screen = weak.lock()) screen->clickRevokeAllStopLossOrderButton();
        },
        platform::UIControlEventTouchUpInside);
    // Their rows join under the stop-loss estimate, hidden until a list fills them.
    const platform::CGFloat width = Keelbase::Device_W();
    const auto& arranged = container->arrangedSubviews();
    // The place is searched for because it moves. With no execution prices the estimate's row is
    // at 5 and the lines go in at 6 and 7; once both execution prices have joined, it is at 7 and
    // the lines go in at 8 and 9. The index grows after each insertion, which keeps take-profit
    // above stop-loss.
    auto at = static_cast<std::size_t>(
                  std::find(arranged.begin(), arranged.end(), stackRows_[lossTipLabelView.get()]) - arranged.begin()) +
              1;
    for (const auto& view : {profitOrdersView, lossOrdersView}) {
        stackRows_[view.get()] = tpslStackRow(view, 36, width - 30);
        container->insertArrangedSubview(stackRows_[view.get()], at++);
        setShown(view, false);
    }
}

// Leaves out the execution prices and the lines of placed orders, so a first opening at market
// does not pay for views it may not need. Later insertions find their neighbours in this
// arrangement, so the order of the rows below is relied on elsewhere.
void EXStopProfitLossVc::buildStack() {
    const platform::CGFloat width = Keelbase::Device_W();
    container = platform::UIStackView::create();
    container->setAxis(platform::UILayoutConstraintAxis::vertical);
    container->setBackgroundColor(Keelbase::ThemeView::card1());
    const std::pair<std::shared_ptr<platform::UIView>, platform::CGFloat> rows[] = {{profitTiggerInput, 66},
                                                                                    {profitTipLabelView, 31},
                                                                                    {lossTiggerInput, 66},
                                                                                    {lossTipLabelView, 31},
                                                                                    {volumeTextField, 100}};
    // The key is the content's address and the value its row, so the content must stay alive as a
    // member for the key to mean anything. The width leaves 15 on each side. With the two 10 high
    // spacers hidden, the heights add up to 66 + 31 + 66 + 31 + 0 + 100 + 16 = 310.
    for (const auto& [view, height] : rows) stackRows_[view.get()] = tpslStackRow(view, height, width - 30);
    // The execution prices' rows join after their spacers once a limit is
    // chosen, the placed orders' lines under the stop-loss estimate once a
    // list has any.
    for (const auto& view : std::initializer_list<std::shared_ptr<platform::UIView>>{
             stackRows_[profitTiggerInput.get()], profitPlaceholdView, stackRows_[profitTipLabelView.get()],
             stackRows_[lossTiggerInput.get()], lossPlaceholdView, stackRows_[lossTipLabelView.get()], tpslSpacer(0),
             stackRows_[volumeTextField.get()], tpslSpacer(16)})
        container->addArrangedSubview(view);
    scrollView->addSubview(container);
    // No height or bottom is pinned: the height comes from the rows, so hiding one moves the rest
    // up. The top lies 16 under the strip's end at 134, which is 150 in the scrolled content.
    of(container).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(topBtnContaner).bottom()).offset(16);
        make.left().equalTo(scrollView).offset(15);
        make.width().equalTo(width - 30);
    });
}

// Shared by the trigger fields and the later execution prices, so that each edit runs the same
// three steps. The estimates are written first and then cleared for a side whose inputs became
// empty; the other way round, a fresh estimate could reappear on a cleared line. The field belongs
// to the screen, hence the weak reference in its block.
void EXStopProfitLossVc::bindPriceField(EXSBorderField& field) {
    std::weak_ptr<EXStopProfitLossVc> weak = self();
    field.textfieldValueChangeBlock = [weak](const std::string&) {
        auto screen = weak.lock();
        if (!screen) return;
        screen->textFieldValueHasChanged();
        screen->emptyLinesWhenInputsEmpty();
        screen->updateConfirmEnabled();
    };
}

void EXStopProfitLossVc::buildLimitFields() {
    // Choosing a limit a second time finds the fields in place and adds nothing to the stack.
    if (profitExcutiveInput) return;
    const platform::CGFloat width = Keelbase::Device_W();
    profitExcutiveInput = tpslPriceField("cp_order_text36");
    lossExcutiveInput = tpslPriceField("cp_order_text37");
    const auto& shown = tpslVm->positionModel;
    const EXContractsModel* contract = shown ? shown->ex_contractInfo() : nullptr;
    for (const auto& [field, spacer] :
         {std::pair{profitExcutiveInput, profitPlaceholdView}, std::pair{lossExcutiveInput, lossPlaceholdView}}) {
        // The set-up in viewDidLoad and setPositionModel ran over the fields that existed then.
        // The delegate, the unit and the change block are therefore attached here, with "-" as the
        // unit when no contract is known.
        field->input->setDelegate(infoVaild);
        field->unitLabel->setText(contract ? contract->quote_coin : "-");
        bindPriceField(*field);
        // Starting to edit an execution price empties it.
        std::weak_ptr<EXSBorderField> weakField = field;
        field->textfieldDidBeginBlock = [weakField] {
            if (auto typed = weakField.lock()) typed->input->setText("");
        };
        const auto row = tpslStackRow(field, 66, width - 30);
        stackRows_[field.get()] = row;
        // Looked up again for each side, because the first insertion shifts what follows: the
        // stop-loss spacer moves from 4 to 5 once the take-profit price has gone in at 2.
        const auto& arranged = container->arrangedSubviews();
        const auto at = std::find(arranged.begin(), arranged.end(), spacer);
        container->insertArrangedSubview(row, static_cast<std::size_t>(at - arranged.begin()) + 1);
        // Stays hidden until configProfitView and configLossView apply what the view model wants
        // shown, so an unchecked side does not flash a field.
        setShown(field, false);
    }
}

void EXStopProfitLossVc::bindInputs() {
    std::weak_ptr<EXStopProfitLossVc> weak = self();
    for (const auto& field : priceFields()) bindPriceField(*field);
    volumeTextField->textfieldValueChangeBlock = [weak](const std::string& text) {
        auto screen = weak.lock();
        if (!screen) return;
        // The reported text may differ from what the field holds, and the steps below read the
        // field through inputs(), not this argument. Without the write they would count the older
        // quantity.
        if (screen->volumeTextField->input->text() != text) screen->volumeTextField->input->setText(text);
        screen->textFieldValueHasChanged();
        screen->emptyLinesWhenInputsEmpty();
        screen->updateConfirmEnabled();
    };
}

void EXStopProfitLossVc::buildBottomBar() {
    using F = Keelbase::ThemeFont;
    std::weak_ptr<EXStopProfitLossVc> weak = self();
    canCloseLabel = tpslLabel(F::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    // Stands in for the closable quantity until setPositionModel writes the real line; without a
    // position it stays.
    canCloseLabel->setText(tpslText("cp_order_text35") + " - -");
    confirmButton = EXSButton::create();
    confirmButton->setTitle(tpslText("cp_calculator_text16"), platform::UIControlStateNormal);
    // On the brand face white reads at 1.8:1: the theme's text on it.
    confirmButton->setTitleColor(Keelbase::UIColorEx().bText4(), platform::UIControlStateNormal);
    confirmButton->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateDisabled);
    confirmButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto screen = weak.lock()) screen->clickConfirmButton();
        },
        platform::UIControlEventTouchUpInside);
    bottomBtnView->addSubview(canCloseLabel);
    bottomBtnView->addSubview(confirmButton);
    // The closable line at the top, 16 in, 16 high; the button 8 under it, 16
    // in from both sides, 44 high.
    std::static_pointer_cast<EXTpslPlacedView>(bottomBtnView)
        ->setPlace([weakLabel = std::weak_ptr(canCloseLabel),
                    weakButton = std::weak_ptr(confirmButton)](const platform::CGRect& bounds) {
            const auto label = weakLabel.lock();
            const auto button = weakButton.lock();
            if (!label || !button) return;
            // The label and the button together end at 16 + 8 + 44 = 68. The bar is 100 high,
            // which leaves 32 free under the button.
            label->setFrame({16, 0, ownSize(*label).width, 16});
            button->setFrame({16, 16 + 8, bounds.size.width - 32, 44});
        });
}

// Connects the view model's answers to the views. Every callback holds the screen weakly, since
// the screen holds the view model and a strong capture would keep the screen alive after it was
// closed.
void EXStopProfitLossVc::bindViewModel() {
    std::weak_ptr<EXStopProfitLossVc> weak = self();
    tpslVm->onSubmitted = [weak] {
        auto screen = weak.lock();
        if (!screen) return;
        // The owner hears of the success before the screen is popped. The locked reference keeps
        // the screen alive to the end of the block, even if the pop drops the last other owner.
        if (screen->clickStopProfitLoss) screen->clickStopProfitLoss(true);
        EXAlert::showSuccess(tpslText("cp_extra_text109"));
        if (auto nav = screen->navigationController()) nav->popViewControllerAnimated(true);
    };
    tpslVm->onListsChanged = [weak] {
        if (auto screen = weak.lock()) screen->showLists();
    };
    tpslVm->onLastPriceChanged = [weak] {
        if (auto screen = weak.lock()) screen->generateHeaderModel();
    };
    tpslVm->onRevoked = [weak](bool profit, bool cancelled) {
        auto screen = weak.lock();
        if (!screen) return;
        // The revoke buttons exist only once buildOrdersLines has run, so the pointer can be null.
        // The button is usable again whether or not the orders were cancelled, while the message
        // appears only if they were.
        if (const auto& button = profit ? screen->revokeAllStopProfitOrderButton : screen->revokeAllStopLossOrderButton)
            button->setUserInteractionEnabled(true);
        if (cancelled) EXAlert::showSuccess(tpslText(profit ? "cp_extra_text180" : "cp_extra_text179"));
    };
    tpslVm->onRevokeSending = [weak](bool profit, bool sending) {
        auto screen = weak.lock();
        if (!screen) return;
        if (const auto& button = profit ? screen->revokeAllStopProfitOrderButton : screen->revokeAllStopLossOrderButton)
            button->setUserInteractionEnabled(!sending);
    };
    // The emitted value is ignored: whether the button is enabled depends on the inputs as well,
    // so the view model is asked again as a whole.
    disposeBag_.insert(tpslVm->submitting.subscribe([weak](bool) {
        if (auto screen = weak.lock()) screen->updateConfirmEnabled();
    }));
}

void EXStopProfitLossVc::setPositionModel(std::optional<EXSwapPositionModel> position) {
    tpslVm->setPosition(std::move(position));
    // Before loading there are no views to fill. The position is kept in the view model, and
    // viewDidLoad passes it back through this method.
    if (!loaded_) return;
    const auto& shown = tpslVm->positionModel;
    const EXContractsModel* contract = shown ? shown->ex_contractInfo() : nullptr;
    // Typed prices are limited to the contract's price step and quantities to its volume step. A
    // missing contract or an empty step falls back to 0.01, so the limiters have a step to work
    // with in each case.
    infoVaild->setDecail(contract && !contract->px_unit.empty() ? contract->px_unit : "0.01");
    const std::string volumeStep = contract ? volumeDecial(*contract) : "0.01";
    volumeValid->setDecail(volumeStep.empty() ? "0.01" : volumeStep);
    for (const auto& field : priceFields()) field->unitLabel->setText(contract ? contract->quote_coin : "-");
    volumeTextField->symbolLabel->setText(contract ? volumeUnit(*contract) : std::string());
    generateHeaderModel();
    if (!shown) return;
    const auto& p = *shown;
    if (p.side == BTPositionType::openMore) {
        dealTypeLabel->setText(tpslText("cp_order_text6"));
        dealTypeLabel->setTextColor(Keelbase::ThemekLine::up());
    } else {
        // Everything other than openMore takes the falling colour, but only openEmpty has a text;
        // another side leaves the label blank.
        dealTypeLabel->setText(p.side == BTPositionType::openEmpty ? tpslText("cp_order_text15") : std::string());
        dealTypeLabel->setTextColor(Keelbase::ThemekLine::down());
    }
    nameLabel->setText(contract ? contract->showName() : std::string());
    contractTypeLabel->setText(positionModeAndLeverage(p));
    // The size is kept for the panel's placing closure, which prefers it to the label's own size.
    // The layout request that follows is needed because the three texts on that line changed, and
    // each one's place depends on the widths before it.
    contractTypeSize_ = titleResizedText(*contractTypeLabel, 1, 4);
    topView->setNeedsLayout();
    const std::string closable = canCloseVolumeDisplay(p);
    const std::string unit = contract ? volumeUnit(*contract) : std::string();
    auto line = platform::NSMutableAttributedString::create(
        tpslText("cp_order_text35") + " " + closable + " " + unit,
        {.font = Keelbase::ThemeFont::SecondaryRegular(),
         .foregroundColor = platform::UIColorPtr(Keelbase::ThemeLabel::colorMedium())});
    // Only the caption at the start gets the medium font. Its length is taken from an attributed
    // string, because std::string counts bytes and a translated caption can hold characters of
    // several bytes.
    line->addAttributes({.font = Keelbase::ThemeFont::SecondaryMedium()},
                        {0, platform::NSAttributedString::create(tpslText("cp_order_text35"), {})->length()});
    canCloseLabel->setAttributedText(line);
    // The field starts with everything that can be closed, and the same amount is its upper bound.
    // An empty amount gives the bound "0", so that it remains a number.
    volumeTextField->maxValue = closable.empty() ? "0" : closable;
    volumeTextField->input->setText(closable);
    volumeTextField->lightSteps(3);
    volumeTextField->total = true;
    // Contracts are whole, so their keyboard has no decimal point; a quantity in coin needs one.
    volumeTextField->input->setKeyboardType(isCoin() ? platform::UIKeyboardType::decimalPad
                                                     : platform::UIKeyboardType::numberPad);
    updateConfirmEnabled();
}

// Runs for a new position and again whenever the last price changes, so it builds the three
// columns anew from the current values. Without a position the columns are left as they are.
void EXStopProfitLossVc::generateHeaderModel() {
    if (!tpslVm->positionModel) return;
    const auto& p = *tpslVm->positionModel;
    const auto column = [&](const char* key, const std::string& value) {
        auto item = EXCOThreeColumnDataModel::create(tpslText(key));
        // "--" marks a value that is not a number, so it is shown as it stands and not sent
        // through the rounding to the contract's price precision.
        item->content = value == "--" ? value : toPricePrecision(value, p.instrument_id);
        item->style->topLabelFont = Keelbase::ThemeFont::MinimumRegular();
        item->style->topLabelColor = Keelbase::ThemeLabel::colorMedium();
        item->style->bottomLabelFont = Keelbase::ThemeFont::BodyRegular();
        item->style->bottomLabelColor = Keelbase::ThemeLabel::colorLite();
        item->style->bgColor = Keelbase::ThemeView::newbg();
        return item;
    };
    auto middle = column("cp_order_text31", lastPrice);
    middle->aliment = EXNEWColumnAlignment::center;
    headerView->bindItems(
        {column("cp_order_text7", p.avg_open_px), middle, column("cp_calculator_text4", p.reducePrice)}, true);
}

// The one place where typed text enters the view model. It must run before the view model is asked
// anything that depends on the fields, or the answer would rest on the values of the last edit.
// The reference returned is to the view model's own record, which the next call overwrites.
const EXStopProfitLossInputs& EXStopProfitLossVc::inputs() {
    auto& in = tpslVm->inputs;
    in.profitTrigger = profitTiggerInput->input->text();
    // The execution price fields are missing until a limit is first chosen and then count as
    // empty. At market checkInputs does not look at them.
    in.profitExcutive = profitExcutiveInput ? profitExcutiveInput->input->text() : std::string();
    in.lossTrigger = lossTiggerInput->input->text();
    in.lossExcutive = lossExcutiveInput ? lossExcutiveInput->input->text() : std::string();
    in.volume = volumeTextField->input->text();
    in.volumeUnit = volumeTextField->symbolLabel->text();
    return in;
}

// A null view is skipped, which lets the callers name the execution prices before they are built.
void EXStopProfitLossVc::setShown(const std::shared_ptr<platform::UIView>& view, bool shown) {
    if (!view) return;
    view->setHidden(!shown);
    // A wrapped view needs its row hidden as well, since the row is what takes up height in the
    // stack. The spacers have no entry here: they are arranged views themselves, so hiding them
    // directly is enough.
    if (const auto row = stackRows_.find(view.get()); row != stackRows_.end()) row->second->setHidden(!shown);
}

// The trigger and its estimate follow one flag, the execution price and its spacer the other.
// Tying the spacer to the price avoids a stray gap of 10 when no execution price is shown.
void EXStopProfitLossVc::configProfitView() {
    const auto shown = tpslVm->shownFields();
    openProfitBtn->setSelected(tpslVm->checked(true));
    setShown(profitTiggerInput, shown.profitTrigger);
    setShown(profitTipLabelView, shown.profitTrigger);
    setShown(profitExcutiveInput, shown.profitExcutive);
    setShown(profitPlaceholdView, shown.profitExcutive);
}

// The stop-loss counterpart of configProfitView. The callers run both, as a change of price type
// concerns the two sides alike.
void EXStopProfitLossVc::configLossView() {
    const auto shown = tpslVm->shownFields();
    openLossBtn->setSelected(tpslVm->checked(false));
    setShown(lossTiggerInput, shown.lossTrigger);
    setShown(lossTipLabelView, shown.lossTrigger);
    setShown(lossExcutiveInput, shown.lossExcutive);
    setShown(lossPlaceholdView, shown.lossExcutive);
}

void EXStopProfitLossVc::openProfitOrLoss(platform::UIButton& sender) {
    // The side is told by the button's address, so a sender other than the take-profit button
    // counts as stop-loss. When the view model refuses the toggle, nothing has changed and the
    // views are left alone; the check marks are set from the view model, not by the tap.
    if (!tpslVm->toggleSide(&sender == openProfitBtn.get())) return;
    configProfitView();
    configLossView();
    bindBtnEnable();
}

bool EXStopProfitLossVc::confirmEnabledByInputs() {
    inputs();
    return tpslVm->confirmEnabled();
}

void EXStopProfitLossVc::updateConfirmEnabled() {
    // Can be called from callbacks at various moments, so it waits until both the button and the
    // quantity field exist. The inputs are copied first, so the answer fits what the fields hold
    // now.
    if (confirmButton && volumeTextField) confirmButton->setEnabled(confirmEnabledByInputs());
}

void EXStopProfitLossVc::bindBtnEnable() {
    updateConfirmEnabled();
}

void EXStopProfitLossVc::clickPriceTypeBtn() {
    setEndEditing();
    auto popover = Keelbase::EXPopover::create(Keelbase::EXPopover::commonTradePopOption(), nullptr, nullptr);
    popover->popoverColor = Keelbase::ThemeView::alertBg();
    std::vector<std::shared_ptr<EXSBouncedModel>> rows;
    // The order of these two entries is what choosePriceType relies on: it takes index 0 as market
    // and any other as limit. Moving or adding an entry needs a change there too.
    for (const auto& [key, type] : {std::pair{"cp_overview_text53", EXStopProfitLossPriceType::market},
                                    std::pair{"cp_overview_text54", EXStopProfitLossPriceType::limit}}) {
        auto row = EXSBouncedModel::create();
        row->name = tpslText(key);
        const bool current = type == currentPriceType;
        row->selectedColor = current ? platform::UIColorPtr(Keelbase::ThemeView::bgTab())
                                     : platform::UIColorPtr(Keelbase::ThemeView::newbg());
        row->titleColor = current ? platform::UIColorPtr(Keelbase::ThemeLabel::colorHighlight())
                                  : platform::UIColorPtr(Keelbase::ThemeLabel::colorLite());
        row->bgColor = current ? platform::UIColorPtr(Keelbase::ThemeView::bgIconh())
                               : platform::UIColorPtr(Keelbase::ThemeView::newbg());
        rows.push_back(row);
    }
    // Two rows of 36 fill the height of 72; a further row would need a taller menu.
    auto menu = EXSBouncedView::create({0, 0, 130, 72});
    menu->setData(rows, 36);
    std::weak_ptr<Keelbase::EXPopover> weakPopover = popover;
    std::weak_ptr<EXStopProfitLossVc> weak = self();
    // The popover shows the menu and the menu keeps this block, so the popover is captured weakly
    // to avoid a cycle. It is closed before the choice is applied, whether or not the screen still
    // exists.
    menu->clickViewIndexBlock = [weak, weakPopover](int index) {
        if (auto shown = weakPopover.lock()) shown->dismiss();
        if (auto screen = weak.lock()) screen->choosePriceType(index);
    };
    popover->show(menu, priceTypeBtn);
}

void EXStopProfitLossVc::choosePriceType(int index) {
    priceTypeBtn->normalStyle();
    if (index == 0) {
        clickMarketBtn();
    } else {
        clickLimitBtn();
    }
    // One of the two handlers above has set currentPriceType by now, so this passes on the new
    // type; moved higher, it would pass the old one.
    tpslVm->choosePriceType(currentPriceType);
    // Prices typed for one type do not carry over to the other, and choosing the current type
    // again clears them too. The quantity is kept. The estimates were worked out from these
    // prices, so they go as well.
    for (const auto& field : priceFields()) field->input->setText("");
    profitTipLabel->setText("");
    lossTipLabel->setText("");
    updateConfirmEnabled();
}

// Serves both the first showing, from viewDidLoad, and the menu. It does not clear any price; that
// is left to choosePriceType.
void EXStopProfitLossVc::clickMarketBtn() {
    currentPriceType = EXStopProfitLossPriceType::market;
    priceTypeBtn->text(tpslText("cp_overview_text53"));
    setEndEditing();
    configProfitView();
    configLossView();
    bindBtnEnable();
}

void EXStopProfitLossVc::clickLimitBtn() {
    // The fields have to exist before the rows are configured: setShown skips a null view, so
    // fields built afterwards would stay hidden although a limit is chosen.
    buildLimitFields();
    currentPriceType = EXStopProfitLossPriceType::limit;
    priceTypeBtn->text(tpslText("cp_overview_text54"));
    setEndEditing();
    configProfitView();
    configLossView();
    bindBtnEnable();
}

// Both sides are worked out on each edit, because the quantity counts for the two of them.
void EXStopProfitLossVc::textFieldValueHasChanged() {
    inputs();
    const auto write = [&](platform::UILabel& label, bool profit) {
        const auto estimate = tpslVm->estimate(profit);
        // Without an estimate the line keeps its former text. Clearing is left to
        // emptyLinesWhenInputsEmpty, which the change blocks call right after this.
        if (!estimate) return;
        label.setText(Keelbase::joinedText(
            {tpslText(estimate->gain ? "cp_order_text38" : "cp_extra_text95") + ":", estimate->amount, marginCoin}));
        // The colour follows the sign of the result, not the side: a take-profit price that would
        // lose money is shown as a loss in the falling colour.
        label.setTextColor(estimate->gain ? Keelbase::ThemekLine::up() : Keelbase::ThemekLine::down());
    };
    write(*lossTipLabel, false);
    write(*profitTipLabel, true);
}

// The view model decides for each side whether its line has lost its ground. It runs after the
// estimates are written, so its clearing has the last word.
void EXStopProfitLossVc::emptyLinesWhenInputsEmpty() {
    inputs();
    if (tpslVm->lineEmptied(true)) profitTipLabel->setText("");
    if (tpslVm->lineEmptied(false)) lossTipLabel->setText("");
}

// Does not send anything itself. The view model either refuses with a message, asks for the dialog
// or ends the matter without one. For the dialog the orders wait in the view model, and the
// alert's callback releases them through submitPending.
void EXStopProfitLossVc::clickConfirmButton() {
    inputs();
    const auto confirmed = tpslVm->confirm();
    using Kind = EXStopProfitLossVcViewModel::Confirmed::Kind;
    if (confirmed.kind == Kind::refused) {
        EXAlert::showFail(confirmed.failure);
        return;
    }
    if (confirmed.kind != Kind::dialog) return;
    auto alert = EXCOCustomBaseView::create<EXStoplossAlert>();
    alert->title = tpslText("cp_extra_text96");
    alert->titleLabel->setText(alert->title);
    std::weak_ptr<EXStopProfitLossVc> weak = self();
    // The callback's number is not used: being called at all is taken as consent. If the screen is
    // gone by then, nothing is submitted.
    alert->alertCallback = [weak](int) {
        if (auto screen = weak.lock()) screen->tpslVm->submitPending();
    };
    alert->setDataList(confirmed.rows);
    EXAlert::showAlert(alert, 20, false);
}

// Hands the two orders directly to the view model, without the confirmation dialog, and drops the
// result of submit.
void EXStopProfitLossVc::exuteSsumintOrder(const std::optional<SLContractStopProfitOrStopLossOrder>& profit,
                                           const std::optional<SLContractStopProfitOrStopLossOrder>& loss) {
    (void)tpslVm->submit(profit, loss);
}

void EXStopProfitLossVc::requestProfitOrLossOrder() {
    tpslVm->requestProfitOrLossOrder();
}

// Called whenever the lists change, including when they become empty after a revoke.
void EXStopProfitLossVc::showLists() {
    const auto title = [](const char* key, std::size_t count) {
        return " " + EXLanguageTools::labelled(tpslText(key), std::to_string(count)) + " ";
    };
    const std::int64_t contractId = tpslVm->positionModel ? tpslVm->positionModel->instrument_id : 0;
    const auto triggers = [&](const char* key, const std::vector<EXContractOrderModel>& orders) {
        std::string text = tpslText(key);
        // For triggers at 100 and 105 the line reads as the caption followed by " 100, 105": a
        // space before the first price and a comma before the others.
        for (std::size_t i = 0; i < orders.size(); ++i)
            text += (i == 0 ? " " : ", ") + toPricePrecision(orders[i].triggerPrice, contractId);
        return text;
    };
    // Nothing placed and nothing shown yet: the lines are not needed.
    if (!profitOrdersView && stopProfitList.empty() && stopLossList.empty()) return;
    // Reached with empty lists too if the lines were built earlier. The calls below then hide them
    // and their rows, which is why the early return also asks whether the lines exist.
    buildOrdersLines();
    setShown(profitOrdersView, !stopProfitList.empty());
    profitOrdersLabel->setText(triggers("cp_overview_text15", stopProfitList));
    revokeAllStopProfitOrderButton->setHidden(stopProfitList.empty());
    revokeAllStopProfitOrderButton->setTitle(title("cp_extra_text176", stopProfitList.size()),
                                             platform::UIControlStateNormal);
    setShown(lossOrdersView, !stopLossList.empty());
    lossOrdersLabel->setText(triggers("cp_overview_text16", stopLossList));
    revokeAllStopLossOrderButton->setHidden(stopLossList.empty());
    revokeAllStopLossOrderButton->setTitle(title("cp_extra_text177", stopLossList.size()),
                                           platform::UIControlStateNormal);
}

void EXStopProfitLossVc::revoke(bool profit) {
    // The button is locked only if the view model took the request. A refused one must leave it
    // usable, because onRevoked, which unlocks it, may not follow.
    if (!tpslVm->revoke(profit)) return;
    if (const auto& button = profit ? revokeAllStopProfitOrderButton : revokeAllStopLossOrderButton)
        button->setUserInteractionEnabled(false);
}

void EXStopProfitLossVc::clickRevokeAllStopProfitOrderButton() {
    revoke(true);
}

void EXStopProfitLossVc::clickRevokeAllStopLossOrderButton() {
    revoke(false);
}

// Opened by the question mark and, once, by viewDidAppear. It changes nothing on the screen, so it
// can be shown at any time.
void EXStopProfitLossVc::clickQuestionBtn() {
    auto alert = EXCOCustomBaseView::create<EXStoplossAlert>();
    alert->title = tpslText("cp_tip_text15");
    alert->titleLabel->setText(alert->title);
    alert->setDataList(AlertInfo::getStopPLInfo());
    EXAlert::showAlert(alert, 20, false);
}

void EXStopProfitLossVc::viewWillAppear(bool animated) {
    EXSNavCustomVC::viewWillAppear(animated);
    startPriceTimer();
}

void EXStopProfitLossVc::viewDidAppear(bool animated) {
    EXSNavCustomVC::viewDidAppear(animated);
    // The explanation opens by itself only until the stored mark is set. The mark is written right
    // after the first showing, not when the alert is closed, so coming back to the screen does not
    // open it again.
    if (EXStoreData::storeBool(kFirstTipKey)) return;
    clickQuestionBtn();
    EXStoreData::setStoreObjectAndKey(platform::Value(true), kFirstTipKey);
}

// Counterpart of viewWillAppear: a covered or closed screen stops asking for prices every second.
void EXStopProfitLossVc::viewDidDisappear(bool animated) {
    EXSNavCustomVC::viewDidDisappear(animated);
    stopPriceTimer();
}

// Started on every appearance, so a screen shown again keeps its price live.
void EXStopProfitLossVc::startPriceTimer() {
    // Keeps a second appearance without a disappearance in between from starting another timer,
    // whose predecessor could then no longer be stopped.
    if (updateRateCountdownTimer) return;
    std::weak_ptr<EXStopProfitLossVc> weak = self();
    updateRateCountdownTimer = platform::Timer::scheduledTimer(1.0, true, [weak](platform::Timer&) {
        if (auto screen = weak.lock()) screen->refreshLastPrice();
    });
    // The first ask waits for the picture under way, as the orders' does;
    // none once the screen was covered meanwhile.
    platform::afterPicture([weak] {
        if (auto screen = weak.lock(); screen && screen->updateRateCountdownTimer) screen->refreshLastPrice();
    });
}

void EXStopProfitLossVc::stopPriceTimer() {
    if (!updateRateCountdownTimer) return;
    updateRateCountdownTimer->invalidate();
    // Dropping the pointer is as important as stopping the timer: startPriceTimer returns early
    // while it is set, and the queued first request takes it as a sign that the screen is still
    // showing.
    updateRateCountdownTimer.reset();
}

// Only starts the request. A changed price comes back through onLastPriceChanged, which redraws
// the header columns.
void EXStopProfitLossVc::refreshLastPrice() {
    tpslVm->refreshLastPrice();
}

void EXStopProfitLossVc::scrollViewDidScroll(platform::UIScrollView& scroll) {
    // Stops the content from being pulled down past its top: an offset of -12 is set back to 0.
    // Should the write call this method again, the offset is no longer negative and it ends there.
    if (scroll.contentOffset().y < 0) scroll.setContentOffset({0, 0});
}

}  // namespace Swap
