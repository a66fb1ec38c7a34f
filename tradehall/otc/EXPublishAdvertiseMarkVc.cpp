/*
 * Runs one scrolling form in two modes: entering and publishing a new advert, or showing an
 * existing one with a button that closes it. viewDidLoad picks the mode from whether advertisID is
 * empty, builds the rows, starts the loads and fills the rows through refreshForm. Answers arrive
 * through the callbacks set in bindVm, and typing arrives through the fields' change blocks, which
 * lead to recompute and to the looks returned by Rules. While the form is filled by code, writing_
 * is raised so that those writes are not taken for typing.
 */
#include "tradehall/otc/EXPublishAdvertiseMarkVc.hpp"

#include <algorithm>
#include <set>

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/fields/EXTextField.hpp"
#include "tradehall/base/kit/fields/EXWithDrawAmountField.hpp"
#include "tradehall/base/kit/navigation/EXTradeHeaderView.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/sheets/EXSelectionField.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"
#include "tradehall/otc/EXOTCManagerEntity.hpp"
#include "tradehall/otc/EXPublishAdvertiseCollectionCell.hpp"
#include "tradehall/otc/OTCPulbicManager.hpp"
#include "tradehall/otc/OTCTradeGate.hpp"

namespace Tradehall {

namespace {

using Rules = EXPublishAdvertiseRules;

std::string tr(std::string_view key) {
    return LanguageTools::getString(key);
}

// A part of the form's stack at a height of its own, which the stack reads.
class EXAdvertFormHeighted : public platform::UIView {
public:
    explicit EXAdvertFormHeighted(double height) : height_(height) {}
    // Invalidating the intrinsic size makes the stack ask for the new height. The scroll view's
    // content size is computed separately, so callers that change a height follow up with
    // relayoutForm.
    void setHeight(double height) {
        height_ = height;
        invalidateIntrinsicContentSize();
    }
    // No width is offered, because the stack's fill alignment stretches each row to the stack's
    // own width.
    platform::CGSize intrinsicContentSize() const override { return {platform::UIViewNoIntrinsicMetric, height_}; }

private:
    double height_;
};

// A row of the form's stack at a height of its own; its parts are placed
// by hand: the first on the left, the last on the right, a full-width part
// (a tap area) over the whole row.
class EXAdvertFormRow : public EXAdvertFormHeighted {
public:
    using EXAdvertFormHeighted::EXAdvertFormHeighted;
    // Walks the parts in the order they were added. In a row 345 wide with parts that want 60 and
    // 100, the first goes to x 0 and moves left to 70, and the last gets x 245, so that it ends at
    // the right edge. Both are centred on the row's height.
    void layoutSubviews() override {
        platform::UIView::layoutSubviews();
        const auto size = bounds().size;
        const auto& parts = subviews();
        double left = 0;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const auto& part = parts[i];
            // A hidden part takes no room, but it still counts when the last part is looked for,
            // since that test goes by index.
            if (part->isHidden()) continue;
            if (fill_.count(part.get())) {
                part->setFrame({0, 0, size.width, size.height});
                continue;
            }
            auto fit = part->sizeThatFits(size);
            // A tap area added at the end does not count as the last part: with two labels and one
            // fill view, the second label has index 1 of 3 and still goes to the right.
            const bool last = i + 1 == parts.size() || (i + 2 == parts.size() && fill_.count(parts.back().get()));
            // A lone part has index 0 and stays on the left, though it is the last one too.
            if (last && i > 0) {
                // The right part gets at most what the left parts leave over. With left at 300 in
                // a row of 345, a part that wants 100 is cut to 45 and does not run over its
                // neighbour.
                const double width = std::min<double>(fit.width, std::max(0.0, size.width - left));
                part->setFrame({size.width - width, (size.height - fit.height) / 2, width, fit.height});
            } else {
                part->setFrame(
                    {left, (size.height - fit.height) / 2, std::min<double>(fit.width, size.width), fit.height});
                left += fit.width + 10;
            }
        }
    }
    // Add the tap area after the visible parts: it then lies on top of them and receives the
    // touches. The set holds plain pointers used for comparison, while ownership stays with the
    // subview list.
    void addFill(const std::shared_ptr<platform::UIView>& part) {
        fill_.insert(part.get());
        addSubview(part);
    }

private:
    std::set<const platform::UIView*> fill_;
};

// Holds one field at a fixed height in the form's stack.
class EXAdvertFormBox : public EXAdvertFormHeighted {
public:
    using EXAdvertFormHeighted::EXAdvertFormHeighted;
    void layoutSubviews() override {
        platform::UIView::layoutSubviews();
        for (const auto& part : subviews()) part->setFrame(bounds());
    }
};

// The form's scroll: its content is as tall as the stack of rows wants,
// placed by hand, so no row is squeezed into the visible height.
class EXAdvertFormScroll : public platform::UIScrollView {
public:
    std::shared_ptr<platform::UIView> content;
    std::shared_ptr<platform::UIStackView> stack;
    void layoutSubviews() override {
        platform::UIScrollView::layoutSubviews();
        // Both pointers are filled in by buildForm after the scroll view is made; a layout pass
        // before that has nothing to place.
        if (!content || !stack) return;
        const double width = bounds().size.width;
        const double height = stack->intrinsicContentSize().height;
        // The extra 20 is 10 points above and 10 below the stack. In a scroll view 375 wide with
        // rows that add up to 900, the content is 920 high and the stack is 345 wide, starting at
        // x 15.
        content->setFrame({0, 0, width, height + 20});
        stack->setFrame({15, 10, std::max(0.0, width - 30), height});
        setContentSize({width, height + 20});
    }
};

// An amount field with its note below the line (a limit, "Required"): the
// note lies inside the field's row, clear of the next row's title.
constexpr double kNotedFieldHeight = 90;

// Wraps a field so that the stack sees a fixed height. The box is the field's direct superview,
// which is what boxOf relies on to find it again.
std::shared_ptr<EXAdvertFormBox> boxed(const std::shared_ptr<platform::UIView>& part, double height) {
    auto box = std::make_shared<EXAdvertFormBox>(height);
    box->addSubview(part);
    return box;
}

std::shared_ptr<platform::UILabel> formLabel(double size, const std::shared_ptr<platform::UIColor>& colour) {
    auto label = platform::UILabel::create();
    label->setFont(platform::UIFont::systemFontOfSize(size));
    label->setTextColor(colour);
    return label;
}

// Reads the typed text of whichever of the three field kinds this is; another kind gives an empty
// string. The text is only read, nothing is written through the cast.
std::string textOf(const EXBaseField& field) {
    auto& self = const_cast<EXBaseField&>(field);
    if (auto* amount = dynamic_cast<EXWithDrawAmountField*>(&self)) return amount->input()->text();
    if (auto* text = dynamic_cast<EXTextField*>(&self)) return text->input()->text();
    if (auto* selection = dynamic_cast<EXSelectionField*>(&self)) return selection->input()->text();
    return {};
}

std::string removeAll(std::string text, const std::string& part) {
    // An empty part is found at position 0 each time and erases nothing, so without this return
    // the loop would not end. It can happen, because totalText passes the currency, which is empty
    // when none is chosen.
    if (part.empty()) return text;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
    return text;
}

std::string capped(const std::string& text, std::size_t limit) {
    return text.size() > limit ? text.substr(0, limit) : text;
}

// Text that is not in the list gives 0, so an option sheet opens with its first row marked.
int indexOf(const std::vector<std::string>& options, const std::string& text) {
    const auto at = std::find(options.begin(), options.end(), text);
    return at == options.end() ? 0 : static_cast<int>(at - options.begin());
}

// Opens a sheet with one row marked and hands the picked row's index to the caller. The index is
// passed on unchecked, so handlers that use it as a subscript test its range first.
void showOptionSheet(const std::vector<std::string>& options, int selected, std::function<void(int)> picked) {
    auto sheet = EXActionSheetView::create();
    sheet->actionIdxCallback = std::move(picked);
    sheet->showOptions(std::nullopt, options, selected);
    EXAlert::showSheet(sheet, true, true, false);
}

}  // namespace

// Needs the screen to be owned by a shared_ptr already, so it cannot be used from a constructor.
// Callbacks capture this weak form because the screen holds the views and the form model that hold
// the callbacks; a strong capture would keep the screen alive after it is popped.
std::weak_ptr<EXPublishAdvertiseMarkVc> EXPublishAdvertiseMarkVc::weakSelf() {
    return std::static_pointer_cast<EXPublishAdvertiseMarkVc>(shared_from_this());
}

bool EXPublishAdvertiseMarkVc::isSellSide() const {
    // The side is not stored apart: the sell button's selected state is the record of it. Before
    // the buttons are built the answer is false.
    return sellBtn && sellBtn->isSelected();
}

// The currency that prices are shown in. A shown advert brings its own, so the answer is empty
// until the detail has arrived; a new advert uses the picked item, whose key is what the requests
// and labels take.
std::string EXPublishAdvertiseMarkVc::currency() const {
    if (advertiseType != AdvertiseType::publisAdvertise) return advertiseDetailModel.payCoin;
    return currentCoinTypeModel ? currentCoinTypeModel->valueKey : std::string();
}

// Formats with the precision of the current currency, so the currency must be set before an amount
// is turned into text.
std::string EXPublishAdvertiseMarkVc::moneyText(const std::string& amount) const {
    return formatByCoinPrecision(currency(), true, false, amount, Keelbase::AmountSign::nonNegative);
}

std::string EXPublishAdvertiseMarkVc::coinDisplayName(const std::string& coin) const {
    if (coin.empty()) return coin;
    const std::string shown = EXAppMarketManager::shared()->marketVm->coinDisplayName(coin);
    // A coin without a display name is shown by its code, so a label does not go blank.
    return shown.empty() ? coin : shown;
}

// Made on first use, because buildForm needs the bar's height for its constraint before
// viewDidLoad adds the bar to the view. The bar is given baseScr, so baseScr has to be assigned
// before the first call.
std::shared_ptr<EXNavigation> EXPublishAdvertiseMarkVc::navigation() {
    if (!navigation_) {
        navigation_ =
            EXNavigation::create("", Keelbase::ThemeLabel::colorLite(), 18, baseScr, shared_from_this(), false);
        navigation_->setBackgroundColor(Keelbase::ThemeView::bg());
    }
    return navigation_;
}

void EXPublishAdvertiseMarkVc::largeTitleValueChanged(platform::CGFloat) {}

void EXPublishAdvertiseMarkVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    priceMethodArr = {tr("otc_market_price"), tr("otc_custom_price")};
    jiJiaDirectionArr = {tr("otc_aboveReference_price"), tr("otc_belowReference_price")};
    // The mode must be fixed before buildViews: bindVm, called from there, passes it to the form
    // model, and the later steps branch on it.
    advertiseType = advertisID.empty() ? AdvertiseType::publisAdvertise : AdvertiseType::advertiseDetail;
    buildViews();
    const bool detail = advertiseType == AdvertiseType::advertiseDetail;
    if (detail) {
        setupDetailMode();
    } else {
        formVm_->loadOwnAdverts();
        // The coin is set before the loads and refreshForm, which read symbol for the balance, the
        // reference price and the labels.
        symbol = OTCPulbicManager::shared()->defaultOtcCoin().name;
        topStackView->setHidden(true);
        chooseCoinNameLab->setText(coinDisplayName(symbol));
        chooseLab->setText(tr("charge_action_selectCoin"));
    }
    auto bar = navigation();
    bar->middleTitle()->setText(tr(detail ? "otc_advertise_detail" : "otc_publish_advertise"));
    if (!detail) {
        // For a new advert, going back asks first, as typed values would be lost. The detail mode
        // has nothing to lose and keeps the bar's normal back action.
        auto weak = weakSelf();
        bar->customBackCallback = [weak] {
            if (auto screen = weak.lock()) screen->confirmGiveUp();
        };
    }
    // Added after the form, so the bar lies above the scrolling rows.
    view()->addSubview(bar);
    bar->setNavtype(NavType::list);
    if (detail) {
        loadAdvertDetail();
    } else {
        // The loads start once the views are built, because their answers write straight into
        // labels and fields.
        loadNewAdvertDefaults();
    }
    refreshForm();
}

void EXPublishAdvertiseMarkVc::buildViews() {
    // buildForm comes first since it makes the stack, and stackRows comes last since it adds rows
    // that the steps between have created. The total's row is kept in no member, so it is handed
    // on as a value.
    buildForm();
    buildDetailRows();
    buildSideAndCoin();
    buildFields();
    const auto total = buildFigureRows();
    buildPaymentMethods();
    buildPublishButton();
    stackRows(total);
}

// The scroll view and the stack the rows go into.
void EXPublishAdvertiseMarkVc::buildForm() {
    auto scroll = std::make_shared<EXAdvertFormScroll>();
    baseScr = scroll;
    view()->addSubview(baseScr);
    constraints::makeConstraints(baseScr, [this](constraints::ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        // Leaves room for the publish button: its 44 points with 10 below and 10 above. With a
        // bottom inset of 34 the scroll view ends 98 points above the bottom edge, and the button
        // spans 44 to 88.
        make.bottom().equalToSuperview().offset(-(EXAppUIDefines::bottomSafeAreaInset() + 10 + 44 + 10));
        make.top().equalToSuperview().offset(navigation()->fullHeight());
    });
    contentView = platform::UIView::create();
    baseScr->addSubview(contentView);
    formStack = platform::UIStackView::create();
    formStack->setAxis(platform::UILayoutConstraintAxis::vertical);
    formStack->setAlignment(platform::UIStackViewAlignment::fill);
    formStack->setSpacing(12);
    contentView->addSubview(formStack);
    // The scroll view places these two by hand and skips its layout while either is unset.
    scroll->content = contentView;
    scroll->stack = formStack;
}

// The rows the detail mode shows above the form.
void EXPublishAdvertiseMarkVc::buildDetailRows() {
    const auto medium = Keelbase::ThemeLabel::colorMedium();
    const auto lite = Keelbase::ThemeLabel::colorLite();
    // Rows of the detail mode.
    advertiseTypeLab = formLabel(16, lite);
    coinTitleLab = formLabel(12, medium);
    coinNameLab = formLabel(14, lite);
    advertiseIDTitleLab = formLabel(12, medium);
    advertiseIDLab = formLabel(14, lite);
    creatTimeField = EXSelectionField::create();
    auto typeRow = std::make_shared<EXAdvertFormRow>(30);
    typeRow->addSubview(advertiseTypeLab);
    auto coinRow = std::make_shared<EXAdvertFormRow>(30);
    coinRow->addSubview(coinTitleLab);
    coinRow->addSubview(coinNameLab);
    auto idRow = std::make_shared<EXAdvertFormRow>(30);
    idRow->addSubview(advertiseIDTitleLab);
    idRow->addSubview(advertiseIDLab);
    auto top = platform::UIStackView::create({typeRow, coinRow, idRow, boxed(creatTimeField, 54)});
    top->setAxis(platform::UILayoutConstraintAxis::vertical);
    top->setAlignment(platform::UIStackViewAlignment::fill);
    top->setSpacing(8);
    topStackView = top;
}

// The side's two buttons and the coin's chooser.
void EXPublishAdvertiseMarkVc::buildSideAndCoin() {
    auto weak = weakSelf();
    const auto medium = Keelbase::ThemeLabel::colorMedium();
    const auto lite = Keelbase::ThemeLabel::colorLite();
    // The side.
    adverTypeLab = formLabel(12, medium);
    // Builds one of the two side buttons. The tap handler keeps the flag, not the button, and
    // looks the button up on the screen when tapped, so the button does not hold itself.
    const auto sideButton = [&](bool sell) {
        auto button = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        button->setTitle(" " + tr(sell ? "otc_action_sell" : "otc_action_buy"), platform::UIControlStateNormal);
        button->setTitleColor(medium, platform::UIControlStateNormal);
        button->titleLabel()->setFont(platform::UIFont::systemFontOfSize(12));
        button->setImage(Keelbase::UIImageTheme::themeImageNamed("public_unselected"), platform::UIControlStateNormal);
        button->setImage(Keelbase::UIImageTheme::themeImageNamed("public_selected"), platform::UIControlStateSelected);
        button->addTarget(
            [weak, sell](platform::UIControl&, const platform::UIEvent*) {
                if (auto screen = weak.lock()) screen->sideSelected(sell ? screen->sellBtn : screen->buyBtn);
            },
            platform::UIControlEventTouchUpInside);
        return button;
    };
    buyBtn = sideButton(false);
    sellBtn = sideButton(true);
    // Stands in as the current button until refreshForm selects the sell side, so sideSelected has
    // something to deselect.
    currentBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    auto side = std::make_shared<EXAdvertFormRow>(30);
    side->addSubview(adverTypeLab);
    auto buttons = platform::UIStackView::create({buyBtn, sellBtn});
    buttons->setSpacing(20);
    side->addSubview(buttons);
    sideRow = side;

    // The coin.
    chooseCoinNameLab = formLabel(16, lite);
    chooseLab = formLabel(12, medium);
    auto coinChooser = std::make_shared<EXAdvertFormRow>(44);
    coinChooser->addSubview(chooseCoinNameLab);
    coinChooser->addSubview(chooseLab);
    auto coinTap = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    coinTap->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto screen = weak.lock()) screen->showCoinPicker();
        },
        platform::UIControlEventTouchUpInside);
    // The clear button covers the row and is added last, so a tap on either label opens the coin
    // sheet. It is registered as a fill, which keeps the hint label on the right.
    coinChooser->addFill(coinTap);
    chooseCoinView = coinChooser;
}

// The choosing, amount and text fields.
void EXPublishAdvertiseMarkVc::buildFields() {
    auto weak = weakSelf();
    // Makes a field that opens a sheet instead of a keyboard. The member function pointer names
    // the sheet to open, and it is called on the screen only if that still exists when the field
    // is tapped.
    const auto selection = [&](void (EXPublishAdvertiseMarkVc::*open)()) {
        auto field = EXSelectionField::create();
        field->setEnableTitleModel(true);
        field->textfieldDidTapBlock = [weak, open] {
            if (auto screen = weak.lock()) ((*screen).*open)();
        };
        return field;
    };
    coinTypeField = selection(&EXPublishAdvertiseMarkVc::showCurrencyPicker);
    priceMethodField = selection(&EXPublishAdvertiseMarkVc::showPriceMethodPicker);
    YijiaDirectionField = selection(&EXPublishAdvertiseMarkVc::showDirectionPicker);
    validTimeField = selection(&EXPublishAdvertiseMarkVc::showValidityPicker);

    // Makes an amount field whose edits go to the given handler. Edits made while writing_ is set
    // are dropped: when refreshForm writes "5" into the pay time, for instance, payTimeChanged
    // does not run.
    const auto amountInput = [&](void (EXPublishAdvertiseMarkVc::*changed)()) {
        auto field = EXWithDrawAmountField::create();
        field->textfieldValueChangeBlock = [weak, changed](const std::string&) {
            auto screen = weak.lock();
            if (screen && !screen->writing_) ((*screen).*changed)();
        };
        return field;
    };
    amountField = amountInput(&EXPublishAdvertiseMarkVc::amountChanged);
    YijiaPercentField = amountInput(&EXPublishAdvertiseMarkVc::priceChanged);
    minLimitField = amountInput(&EXPublishAdvertiseMarkVc::minLimitChanged);
    maxLimitField = amountInput(&EXPublishAdvertiseMarkVc::maxLimitChanged);
    payTimeField = amountInput(&EXPublishAdvertiseMarkVc::payTimeChanged);

    const auto textInput = [&]() {
        auto field = EXTextField::create();
        field->setEnableTitleModel(true);
        return field;
    };
    minPayTimesField = textInput();
    minPayTimesField->textfieldValueChangeBlock = [weak](const std::string&) {
        auto screen = weak.lock();
        if (screen && !screen->writing_) screen->minTradesChanged();
    };
    autoBackField = textInput();
    leaveWordsField = textInput();
    // Both text fields share one handler and one cap, so the closure has to tell which field was
    // typed in. It holds that field weakly, since the field itself owns the closure.
    for (const auto& field : {autoBackField, leaveWordsField}) {
        std::weak_ptr<EXTextField> weakField = field;
        field->textfieldValueChangeBlock = [weak, weakField](const std::string&) {
            auto screen = weak.lock();
            auto typed = weakField.lock();
            if (screen && typed && !screen->writing_) screen->textLimitChanged(*typed);
        };
    }
}

// The reference price, the single price and the total; the total's row is
// placed by `stackRows`.
std::shared_ptr<platform::UIView> EXPublishAdvertiseMarkVc::buildFigureRows() {
    auto weak = weakSelf();
    const auto medium = Keelbase::ThemeLabel::colorMedium();
    const auto lite = Keelbase::ThemeLabel::colorLite();
    // The reference price.
    referenceLab = formLabel(12, medium);
    referenceMoneyLab = formLabel(14, Keelbase::ThemeLabel::colorLite());
    auto reference = std::make_shared<EXAdvertFormRow>(30);
    reference->addSubview(referenceLab);
    reference->addSubview(referenceMoneyLab);
    referenceBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    referenceBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto screen = weak.lock()) screen->referenceBtnClick();
        },
        platform::UIControlEventTouchUpInside);
    // Covers the row, so a tap anywhere on it explains the reference price.
    reference->addFill(referenceBtn);
    referenceRow = reference;

    singleMoneyLab = formLabel(12, medium);
    singleCnyLab = formLabel(14, lite);
    auto single = std::make_shared<EXAdvertFormRow>(30);
    single->addSubview(singleMoneyLab);
    single->addSubview(singleCnyLab);
    singleRow = single;
    allAmountLab = formLabel(12, medium);
    allAmountCnyLab = formLabel(14, lite);
    auto total = std::make_shared<EXAdvertFormRow>(30);
    total->addSubview(allAmountLab);
    total->addSubview(allAmountCnyLab);
    return total;
}

// The payment methods' title, note and collection.
void EXPublishAdvertiseMarkVc::buildPaymentMethods() {
    const auto medium = Keelbase::ThemeLabel::colorMedium();
    // Payment methods.
    getMethodLab = formLabel(12, medium);
    nPayLab = formLabel(13, Keelbase::ThemeLabel::colorDark());
    auto layout = std::make_shared<platform::UICollectionViewFlowLayout>();
    // Three items fill a row: on a screen 375 wide, the 30 points of the stack's side margins
    // leave 345, which is 115 for each item with no space between. Five options take two rows, so
    // they need 34 + 5 + 34 = 73 points.
    layout->itemSize = {(platform::UIScreen::mainScreen().bounds().size.width - 30) / 3, 34};
    layout->minimumLineSpacing = 5;
    layout->minimumInteritemSpacing = 0;
    collectionView = platform::UICollectionView::create({}, layout);
    // The collection does not scroll by itself; its box has to be tall enough for every row, which
    // is why the height is set again whenever the options change.
    collectionView->setScrollEnabled(false);
    collectionView->setBackgroundColor(Keelbase::ThemeView::bg());
    collectionView->registerCell(EXPublishAdvertiseCollectionCell::kReuseIdentifier,
                                 [] { return EXPublishAdvertiseCollectionCell::create(); });
    auto self = std::static_pointer_cast<EXPublishAdvertiseMarkVc>(shared_from_this());
    collectionView->setDataSource(std::static_pointer_cast<platform::UICollectionViewDataSource>(self));
    collectionView->setDelegate(std::static_pointer_cast<platform::UICollectionViewDelegate>(self));
    auto methodsTitle = std::make_shared<EXAdvertFormRow>(24);
    methodsTitle->addSubview(getMethodLab);
    methodsRow = methodsTitle;
}

// The publish button, outside the form, bound to the model once every field is there.
void EXPublishAdvertiseMarkVc::buildPublishButton() {
    auto weak = weakSelf();
    pubulishBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    pubulishBtn->layer()->setCornerRadius(4);
    pubulishBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto screen = weak.lock()) screen->publishBtnClick();
        },
        platform::UIControlEventTouchUpInside);
    bindVm();
    // Outside the form: the detail mode's rows take no touches, its button does.
    view()->addSubview(pubulishBtn);
    constraints::makeConstraints(pubulishBtn, [](constraints::ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.height().equalTo(44);
        // The 44-point height and this 10-point gap are counted in the scroll view's bottom offset
        // in buildForm; change them together.
        make.bottom().equalToSuperview().offset(-(EXAppUIDefines::bottomSafeAreaInset() + 10));
    });
}

void EXPublishAdvertiseMarkVc::stackRows(const std::shared_ptr<platform::UIView>& total) {
    // The list's order is the order on screen. Rows with a height of their own go in directly;
    // fields, the note label and the collection are wrapped in a box, whose height here is a start
    // value that later steps may change.
    for (const auto& row : std::initializer_list<std::shared_ptr<platform::UIView>>{topStackView,
                                                                                    sideRow,
                                                                                    chooseCoinView,
                                                                                    boxed(coinTypeField, 54),
                                                                                    boxed(amountField, kNotedFieldHeight),
                                                                                    referenceRow,
                                                                                    boxed(priceMethodField, 54),
                                                                                    boxed(YijiaDirectionField, 54),
                                                                                    boxed(YijiaPercentField, kNotedFieldHeight),
                                                                                    singleRow,
                                                                                    total,
                                                                                    boxed(minLimitField, kNotedFieldHeight),
                                                                                    boxed(maxLimitField, kNotedFieldHeight),
                                                                                    boxed(payTimeField, kNotedFieldHeight),
                                                                                    boxed(minPayTimesField, 70),
                                                                                    boxed(validTimeField, 54),
                                                                                    methodsRow,
                                                                                    boxed(nPayLab, 24),
                                                                                    boxed(collectionView, 34),
                                                                                    boxed(autoBackField, 70),
                                                                                    boxed(leaveWordsField, 70)})
        formStack->addArrangedSubview(row);
}

// Rows hold their boxes: a box follows its field's hidden state.
static std::shared_ptr<EXAdvertFormBox> boxOf(const std::shared_ptr<platform::UIView>& part) {
    return std::dynamic_pointer_cast<EXAdvertFormBox>(part ? part->superview() : nullptr);
}

// Prepares the form for reading an advert. It runs after buildViews, because it looks up the
// amount's box, which exists only once the rows are stacked.
void EXPublishAdvertiseMarkVc::setupDetailMode() {
    // Cleared so that the validity row does not show the default number of days as if it were the
    // advert's; the advert's own days are written by fillFromDetail.
    selectValidDay.clear();
    // Turning off the content view stops touches on every row at once. The scroll view and the
    // publish button lie outside it and still respond.
    contentView->setUserInteractionEnabled(false);
    for (const auto& field : {coinTypeField, priceMethodField, validTimeField, YijiaDirectionField})
        field->triangle->setHidden(true);
    sideRow->setHidden(true);
    boxOf(amountField)->setHeight(54);
    creatTimeField->setEnableTitleModel(true);
    creatTimeField->triangle->setHidden(true);
    creatTimeField->setTitleText(tr("otc_create_time"));
    advertiseIDTitleLab->setText(tr("otc_text_advertiseID"));
    coinTitleLab->setText(tr("common_text_coinsymbol"));
    chooseCoinView->setHidden(true);
}

// Writes titles, units and start values into the rows from the current mode, side, coin, currency
// and price method. The percent or price, both limits, the pay time and the trade count go back to
// their start values each time. The amount and the two long texts are left alone, so changing just
// the price method keeps them; resetForSide is what clears those.
void EXPublishAdvertiseMarkVc::refreshForm() {
    writing_ = true;
    const bool detail = advertiseType != AdvertiseType::publisAdvertise;
    const auto medium = Keelbase::ThemeLabel::colorMedium();
    const std::string code = currency();
    // The currency's precision sets how many decimals the price and limit fields accept.
    const std::string decimals = EXAppMarketManager::shared()->currencyModel(code).coin_precision;
    contentView->setBackgroundColor(Keelbase::ThemeView::bg());
    adverTypeLab->setText(tr("otc_advertise_type"));
    for (const auto& button : {buyBtn, sellBtn}) {
        button->setTitleColor(medium, platform::UIControlStateNormal);
        button->sizeToFit();
    }
    // The sell side is chosen on the first pass. Later passes find isFlag set and keep the side
    // the user has picked.
    if (!isFlag && !detail) {
        sellBtn->setSelected(true);
        currentBtn = sellBtn;
        isFlag = true;
    }
    coinTypeField->setTitleText(tr("otc_coin_type"));
    coinTypeField->setPlaceholderText(tr("otc_coin_type"), 14);
    // In the detail mode this text comes from the advert, so it is left for fillFromDetail.
    if (!detail) coinTypeField->setInputText(currentCoinTypeModel ? currentCoinTypeModel->text : std::string());

    amountField->input()->setKeyboardType(platform::UIKeyboardType::decimalPad);
    amountField->rightSendAllLabel->setHidden(true);
    if (auto line = amountField->verticalLine.lock()) line->setHidden(true);
    amountField->leftSymbolLabel->setText(coinDisplayName(detail ? advertiseDetailModel.coin : symbol));
    amountField->symbol = symbol;
    amountField->setTitleText(tr(detail ? "otc_leaveAndTotal" : "otc_text_total"));
    amountField->setPlaceholderText(tr(detail ? "otc_leaveAndTotal" : "otc_text_total"), 14);
    // The available balance matters for a new advert; a shown one displays remaining and total
    // volume in the same row and needs no note.
    if (detail) {
        amountField->amountLabel->setText("");
    } else {
        updateAmountNote();
    }
    amountField->setErrorState(false);

    referenceLab->setText(tr("otc_market_ReferencPrice"));
    referenceMoneyLab->setText(moneyText(referencePrice) + " " + code);

    refreshPriceRows(code, decimals);
    singleMoneyLab->setText(tr("otc_text_price"));
    singleCnyLab->setText(moneyText(referencePrice) + " " + code);
    allAmountLab->setText(tr("redpacket_send_total"));
    allAmountCnyLab->setText(moneyText("0") + " " + code);

    refreshLimitRows(code, decimals);

    getMethodLab->setText(tr("otc_getMoney_Method"));
    // A shown advert lists its own payment kinds, which fillFromDetail supplies, so the user's
    // options are not loaded into the grid there.
    if (!detail) refreshPaymentOptions();

    autoBackField->setTitleText(tr("otc_text_autoBack"));
    leaveWordsField->setTitleText(tr("otc_text_advertiseLeaveWords"));
    for (const auto& field : {autoBackField, leaveWordsField}) {
        field->maxLenth = 500;
        if (!detail) field->setPlaceholderText(tr("filter_Input_placeholder"), 14);
    }

    pubulishBtn->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
    if (!detail) {
        pubulishBtn->setBackgroundColor(Keelbase::ThemeBtn::highlight());
        pubulishBtn->setTitleColor(Keelbase::titleColorOn(Keelbase::ThemeBtn::highlight()),
                                   platform::UIControlStateNormal);
        pubulishBtn->setTitle(tr("otc_publish_advertise"), platform::UIControlStateNormal);
    }
    // The direction and the computed single price exist for a market-based price only. Hiding the
    // field alone would leave its box's height as a gap, so the box is hidden with it.
    YijiaDirectionField->setHidden(!isMarKet);
    if (auto box = boxOf(YijiaDirectionField)) box->setHidden(!isMarKet);
    singleRow->setHidden(!isMarKet);
    // Lowered before the closing steps, so that typing is handled again from here on.
    writing_ = false;
    // The figures follow what the rows hold now, not the start values.
    recompute();
    updateButton();
    relayoutForm();
}

// One field serves two purposes: with a market price it takes a percentage, otherwise the user's
// own price in the currency. Title, unit, start text, decimals and length cap therefore change
// together, taken from one row description.
void EXPublishAdvertiseMarkVc::refreshPriceRows(const std::string& code, const std::string& decimals) {
    priceMethodField->setTitleText(tr("otc_setPrice_method"));
    priceMethodField->setPlaceholderText(tr("otc_setPrice_method"), 14);
    // Index 0 is the market price and index 1 the user's own, the same order that
    // priceMethodPicked reads.
    priceMethodField->setInputText(priceMethodArr[isMarKet ? 0 : 1]);
    YijiaDirectionField->setTitleText(tr("otc_outPrice_direction"));
    YijiaDirectionField->setPlaceholderText(tr("otc_outPrice_direction"), 14);
    YijiaDirectionField->setInputText(jiJiaDirectionArr[isUpReferencePrice ? 0 : 1]);

    auto& percent = *YijiaPercentField;
    const auto row = Rules::priceRow(isMarKet, decimals);
    const char* title = isMarKet ? "otc_outPrice_percent" : "otc_userSet_singlePrice";
    percent.setTitleText(tr(title));
    percent.setPlaceholderText(tr(title), 14);
    percent.leftSymbolLabel->setText(isMarKet ? std::string("%") : code);
    percent.setInputText(row.start);
    percent.decimalType = row.inCurrency ? DecimalType::cny : DecimalType::coin;
    percent.decimal = row.decimals;
    percent.maxLenth = static_cast<int>(row.maxLength);
    // Clears notes and errors left by earlier input. The pay time also gets the decimal pad here
    // and is switched to the number pad in refreshLimitRows, so that method has to run after this
    // one.
    for (const auto& field : {YijiaPercentField, minLimitField, maxLimitField, payTimeField}) {
        field->amountLabel->setText("");
        field->input()->setKeyboardType(platform::UIKeyboardType::decimalPad);
        field->rightSendAllLabel->setHidden(true);
        if (auto line = field->verticalLine.lock()) line->setHidden(true);
        field->setErrorState(false);
    }
}

// Resets both limits and the order conditions. The limits are emptied because they are amounts in
// the currency, and a number typed for one currency means something else in another.
void EXPublishAdvertiseMarkVc::refreshLimitRows(const std::string& code, const std::string& decimals) {
    minLimitField->setTitleText(tr("otc_min_amount"));
    minLimitField->setPlaceholderText(tr("otc_writeMin_amount"), 14);
    maxLimitField->setTitleText(tr("otc_max_amount"));
    maxLimitField->setPlaceholderText(tr("otc_writeMax_amount"), 14);
    for (const auto& field : {minLimitField, maxLimitField}) {
        field->decimalType = DecimalType::cny;
        field->decimal = decimals;
        field->leftSymbolLabel->setText(code);
        field->setInputText("");
    }
    payTimeField->setTitleText(tr("otc_payMoney_time"));
    payTimeField->input()->setKeyboardType(platform::UIKeyboardType::numberPad);
    payTimeField->setPlaceholderText("5-60", 14);
    // Starts at the lower end of the 5-60 range named in the placeholder. The cap of two
    // characters and the zero decimals fit whole minutes in that range.
    payTimeField->setInputText("5");
    payTimeField->leftSymbolLabel->setText(tr("otc_payMoney_timeMinute"));
    payTimeField->decimal = "0";
    payTimeField->maxLenth = 2;

    minPayTimesField->input()->setKeyboardType(platform::UIKeyboardType::numberPad);
    minPayTimesField->setTitleText(tr("otc_other_minTransactionTimes"));
    minPayTimesField->setPlaceholderText(tr("otc_writeOther_minTransactionTimes"), 14);
    minPayTimesField->setInputText("0");
    minPayTimesField->setExtraText(tr("otc_other_times"));
    // The same cap of 8 is applied again by minTradesChanged when the user types.
    minPayTimesField->maxLenth = 8;

    validTimeField->setTitleText(tr("otc_text_validTime"));
    validTimeField->setPlaceholderText(tr("otc_text_validTime"), 14);
    // selectValidDay holds the bare number and the unit is added for display, so the value sent on
    // publishing carries no unit text.
    validTimeField->setInputText(selectValidDay + tr("otc_advertiseValid_day"));
}

// Shows what the user can sell. The note is hidden on the buy side, where the balance puts no
// bound on the amount, but its text is still kept up to date.
void EXPublishAdvertiseMarkVc::updateAmountNote() {
    if (advertiseType != AdvertiseType::publisAdvertise) return;
    amountField->symbol = symbol;
    amountField->amountLabel->setHidden(!isSellSide());
    amountField->amountLabel->setText(tr("otc_out_assetsAvalaible") + advance + " " + coinDisplayName(symbol));
}

// Fills the grid for the current side. It runs both from refreshForm and when the accounts arrive,
// so it must give the right picture with an empty list as well as with a full one.
void EXPublishAdvertiseMarkVc::refreshPaymentOptions() {
    const bool sell = isSellSide();
    const auto options = formVm_->paymentOptions(sell);
    getMethodLab->setText(tr(sell ? "otc_getMoney_Method" : "otc_payMoney_Method"));
    if (sell) nPayLab->setText(tr("otc_noSetGetMoney_Method"));
    // The note that no receiving method is set appears on the sell side with no options; with no
    // options on the buy side, both the note and the grid are hidden.
    nPayLab->setHidden(!sell || !options.empty());
    if (auto box = boxOf(nPayLab)) box->setHidden(nPayLab->isHidden());
    // The list holds shared records, so a choice made in a cell is seen by the form model when the
    // advert is published.
    modelsArr = options;
    collectionView->setHidden(options.empty());
    collectionView->reloadData();
    if (auto box = boxOf(collectionView)) {
        box->setHidden(options.empty());
        box->setHeight(Rules::chipsHeight(options.size()));
    }
    relayoutForm();
}

// Picks the currency before the loads, because the reference price is requested for the pair of
// coin and currency. The balance depends on the coin alone.
void EXPublishAdvertiseMarkVc::loadNewAdvertDefaults() {
    const auto manager = OTCPulbicManager::shared();
    const auto& info = manager->publicInfo;
    // All pay coins are offered, also when only some are shown at once; the
    // default is chosen when listed, else the first shown one, else the first.
    coinTypeArr = manager->payCoinFilterItems();
    // With an empty list a blank item stands in, so that the currency reads as an item's key and
    // not as a null pointer.
    currentCoinTypeModel = coinTypeArr.empty() ? EXFilterItem::create() : coinTypeArr.front();
    const auto byKey = [&](const std::string& key) -> EXFilterItemPtr {
        for (const auto& item : coinTypeArr)
            if (item->valueKey == key) return item;
        return nullptr;
    };
    // The configured default is taken if listed, whatever its hide flag. Say it is missing, and
    // the pay coins are A with hide "1" and B with hide "0": A is skipped and B is chosen,
    // provided it is in the list.
    EXFilterItemPtr chosen = byKey(info.otcDefaultPaycoin);
    if (!chosen) {
        for (const auto& coin : info.paycoins) {
            if (coin.hide != "0") continue;
            if ((chosen = byKey(coin.key))) break;
        }
    }
    if (chosen) currentCoinTypeModel = chosen;
    loadReferencePrice();
    loadOtcBalance();
    loadPaymentAccounts();
}

// Connects the form model to the screen. Each callback looks the screen up again when it fires, so
// an answer that arrives after the screen is gone does nothing.
void EXPublishAdvertiseMarkVc::bindVm() {
    auto weak = weakSelf();
    formVm_->publishing = advertiseType == AdvertiseType::publisAdvertise;
    // Tells whether a price for this coin and currency still fits what the form shows. If the user
    // switches from one coin to another while a request is running, the answer for the first coin
    // no longer matches and this returns false.
    formVm_->priceWanted = [weak](const std::string& coin, const std::string& code) {
        auto screen = weak.lock();
        if (!screen) return false;
        const bool detail = screen->advertiseType != AdvertiseType::publisAdvertise;
        return (detail ? screen->advertiseDetailModel.coin : screen->symbol) == coin && screen->currency() == code;
    };
    // The same test for the balance, which belongs to a coin and not to a currency.
    formVm_->balanceWanted = [weak](const std::string& coin) {
        auto screen = weak.lock();
        return screen && screen->symbol == coin;
    };
    formVm_->onReferencePrice = [weak](const std::string& price, const std::string& code) {
        if (auto screen = weak.lock()) screen->applyReferencePrice(price, code);
    };
    formVm_->onOtcBalance = [weak](const std::string& normal) {
        if (auto screen = weak.lock()) screen->applyOtcBalance(normal);
    };
    formVm_->onPaymentAccounts = [weak](std::vector<EXOTCPaymentListPtr>) {
        if (auto screen = weak.lock()) screen->refreshPaymentOptions();
    };
    formVm_->onAdvertDetail = [weak](const EXOTCWantedModel& model) {
        if (auto screen = weak.lock()) screen->fillFromDetail(model);
    };
    formVm_->onPublished = [weak](bool sell) {
        if (auto screen = weak.lock()) screen->publishWentThrough(sell);
    };
    formVm_->onClosed = [weak](const std::string& id) {
        if (auto screen = weak.lock()) screen->closeWentThrough(id);
    };
    formVm_->onHeldChanged = [weak] {
        if (auto screen = weak.lock()) screen->updateButton();
    };
}

// In the detail mode both parts of the pair come from the advert, so advertiseDetailModel must be
// filled before this is called; fillFromDetail does that first.
void EXPublishAdvertiseMarkVc::loadReferencePrice() {
    const bool detail = advertiseType != AdvertiseType::publisAdvertise;
    formVm_->loadReferencePrice(detail ? advertiseDetailModel.coin : symbol, currency());
}

void EXPublishAdvertiseMarkVc::applyReferencePrice(const std::string& price, const std::string& forCurrency) {
    // A shown advert has fixed figures, so the answer changes just the reference label. The
    // currency of the request is used for formatting and for the unit.
    if (advertiseType != AdvertiseType::publisAdvertise) {
        referenceMoneyLab->setText(
            formatByCoinPrecision(forCurrency, true, false, price, Keelbase::AmountSign::nonNegative) + " " +
            forCurrency);
        return;
    }
    // A late price changes its labels and the figures made from it, never
    // what the user typed.
    referencePrice = price.empty() ? "0" : price;
    referenceMoneyLab->setText(moneyText(referencePrice) + " " + currency());
    recompute();
}

void EXPublishAdvertiseMarkVc::loadOtcBalance() {
    formVm_->loadOtcBalance(symbol);
}

// Order matters: the balance is stored first, the note is rebuilt from it, and then the typed
// amount is judged against it. The look comes last because it may replace the note with a message
// of its own.
void EXPublishAdvertiseMarkVc::applyOtcBalance(const std::string& normal) {
    advance = formatCoinAmount(symbol, true, false, 0, false, normal, Keelbase::AmountSign::nonNegative);
    if (advance.empty()) advance = "0";
    updateAmountNote();
    applyLook(*amountField, Rules::amountLook(isSellSide(), textOf(*amountField), advance));
}

void EXPublishAdvertiseMarkVc::loadPaymentAccounts() {
    formVm_->loadPaymentAccounts();
}

void EXPublishAdvertiseMarkVc::showCoinPicker() {
    const auto coins = EXAppMarketManager::shared()->marketVm->otcCoinList;
    std::vector<std::string> names;
    int selected = 0;
    for (std::size_t i = 0; i < coins.size(); ++i) {
        names.push_back(coinDisplayName(coins[i]->name));
        if (coins[i]->name == symbol) selected = static_cast<int>(i);
    }
    auto weak = weakSelf();
    // The closure keeps its own copy of the list, so the index still points at the row the user
    // saw if the market data changes while the sheet is open.
    showOptionSheet(names, selected, [weak, coins](int index) {
        auto screen = weak.lock();
        if (!screen || index < 0 || static_cast<std::size_t>(index) >= coins.size()) return;
        // The coin is stored before coinPicked runs, as that method reads symbol and ignores its
        // index.
        screen->symbol = coins[index]->name;
        screen->coinPicked(index);
    });
}

// Starts the form over for another coin, keeping side and currency.
void EXPublishAdvertiseMarkVc::coinPicked(int) {
    chooseCoinNameLab->setText(coinDisplayName(symbol));
    // The former coin's balance must not be shown or checked against for the new coin; it counts
    // as "0" until the new balance arrives.
    advance = "0";
    resetForSide();
    loadOtcBalance();
    refreshForm();
    loadReferencePrice();
}

void EXPublishAdvertiseMarkVc::showCurrencyPicker() {
    coinTypeField->normalStyle();
    std::vector<std::string> texts;
    int selected = 0;
    for (std::size_t i = 0; i < coinTypeArr.size(); ++i) {
        texts.push_back(coinTypeArr[i]->text);
        // The marked row is found by its visible text, and the first row stays marked when none
        // matches.
        if (currentCoinTypeModel && coinTypeArr[i]->text == currentCoinTypeModel->text) selected = static_cast<int>(i);
    }
    auto weak = weakSelf();
    showOptionSheet(texts, selected, [weak](int index) {
        if (auto screen = weak.lock()) screen->currencyPicked(index);
    });
}

// Starts the form over in another currency. The old reference price was in the former currency, so
// it is set to "0" until the new one arrives. The balance is not loaded again, since it is counted
// in the coin.
void EXPublishAdvertiseMarkVc::currencyPicked(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= coinTypeArr.size()) return;
    currentCoinTypeModel = coinTypeArr[index];
    referencePrice = "0";
    resetForSide();
    refreshForm();
    loadReferencePrice();
}

void EXPublishAdvertiseMarkVc::showPriceMethodPicker() {
    auto weak = weakSelf();
    showOptionSheet(priceMethodArr, indexOf(priceMethodArr, textOf(*priceMethodField)), [weak](int index) {
        if (auto screen = weak.lock()) screen->priceMethodPicked(index);
    });
}

// Index 0 is the market price; any other index means the user's own price. Going back to the
// market price also returns the direction to above the reference.
void EXPublishAdvertiseMarkVc::priceMethodPicked(int index) {
    if (index == 0) {
        isMarKet = true;
        isUpReferencePrice = true;
    } else {
        isMarKet = false;
    }
    refreshForm();
}

void EXPublishAdvertiseMarkVc::showDirectionPicker() {
    // With the user's own price there is no direction to choose.
    if (!isMarKet) return;
    auto weak = weakSelf();
    showOptionSheet(jiJiaDirectionArr, indexOf(jiJiaDirectionArr, textOf(*YijiaDirectionField)), [weak](int index) {
        if (auto screen = weak.lock()) screen->directionPicked(index);
    });
}

// Takes a new direction without a full refresh, so the percentage and the limits the user typed
// stay. The closing priceChanged computes the single price and the total again for the new
// direction.
void EXPublishAdvertiseMarkVc::directionPicked(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= jiJiaDirectionArr.size()) return;
    isUpReferencePrice = index == 0;
    writing_ = true;
    YijiaDirectionField->setInputText(jiJiaDirectionArr[index]);
    writing_ = false;
    priceChanged();
}

void EXPublishAdvertiseMarkVc::showValidityPicker() {
    auto weak = weakSelf();
    // The match uses the stored number of days, because the field's text carries the unit and
    // would not be found in the list.
    showOptionSheet(validTimeArr, indexOf(validTimeArr, selectValidDay), [weak](int index) {
        if (auto screen = weak.lock()) screen->validityPicked(index);
    });
}

void EXPublishAdvertiseMarkVc::validityPicked(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= validTimeArr.size()) return;
    selectValidDay = validTimeArr[index];
    writing_ = true;
    validTimeField->setInputText(selectValidDay + tr("otc_advertiseValid_day"));
    writing_ = false;
}

// Switches between buying and selling. A shown advert has its side fixed, so the call does nothing
// there.
void EXPublishAdvertiseMarkVc::sideSelected(const std::shared_ptr<platform::UIButton>& button) {
    if (!button || advertiseType != AdvertiseType::publisAdvertise) return;
    // Deselecting comes first: if the user taps the side that is already chosen, both names mean
    // the same button and it must end up selected.
    if (currentBtn) currentBtn->setSelected(false);
    button->setSelected(true);
    currentBtn = button;
    // The new button is already selected here, since resetForSide and refreshForm both ask
    // isSellSide.
    resetForSide();
    refreshForm();
    // The sell side needs more height for the note with the available balance below the amount.
    if (auto box = boxOf(amountField)) box->setHeight(isSellSide() ? 73 : 54);
    relayoutForm();
}

// Clears what belongs to the former side, coin or currency: the amount, both texts, the price
// method and the chosen accounts. The price flags are changed here but the rows are not, so each
// caller runs refreshForm afterwards to show them.
void EXPublishAdvertiseMarkVc::resetForSide() {
    amountField->amountLabel->setHidden(!isSellSide());
    writing_ = true;
    autoBackField->setInputText("");
    leaveWordsField->setInputText("");
    amountField->setInputText("");
    writing_ = false;
    isMarKet = true;
    isUpReferencePrice = true;
    formVm_->forgetChosenAccounts();
}

// The note has three cases: no key leaves the present note, an empty key clears it, and another
// key is translated and shown. The error state is set in each of them.
void EXPublishAdvertiseMarkVc::applyLook(EXWithDrawAmountField& field, const Rules::Look& look) {
    field.setErrorState(look.error);
    if (look.noteKey) field.amountLabel->setText(look.noteKey->empty() ? std::string() : tr(*look.noteKey));
}

// Takes the total back out of its label as a bare number for the limit checks: "1200.00 USD" loses
// its space and then the code, which leaves "1200.00".
std::string EXPublishAdvertiseMarkVc::totalText() const {
    return removeAll(removeAll(allAmountCnyLab->text(), " "), currency());
}

void EXPublishAdvertiseMarkVc::setMoneyLabels(const Rules::Priced& priced) {
    const std::string code = currency();
    allAmountCnyLab->setText(moneyText(priced.total) + " " + code);
    // With the user's own price the single price is what was typed and its row is hidden, so that
    // label is left alone.
    if (isMarKet) singleCnyLab->setText(priced.unitPrice + " " + code);
}

// Computes the single price and the total from the rows as they stand now. For a shown advert it
// returns at once, so the figures received with the advert are not replaced by ones computed from
// fields that hold display text.
void EXPublishAdvertiseMarkVc::recompute() {
    if (advertiseType != AdvertiseType::publisAdvertise) return;
    const std::string decimals = EXAppMarketManager::shared()->currencyModel(currency()).coin_precision;
    setMoneyLabels(Rules::price(
        {isMarKet, isUpReferencePrice, referencePrice, textOf(*YijiaPercentField), textOf(*amountField), decimals}));
}

// Applies a row's length cap; true when the text had to be cut (the cut
// text's own change then runs the handler again).
static bool capRow(EXBaseField& field, const std::string& text, std::size_t limit) {
    if (text.size() <= limit) return false;
    // With a limit of 32, a text of 33 characters is cut to its first 32 and written back.
    // writing_ is left down here on purpose of the second run: the handler is called again with a
    // text that fits and does its work then.
    field.setInputText(capped(text, limit));
    return true;
}

// Cuts, computes, then judges. After a cut it returns, as the shorter text brings the handler
// back.
void EXPublishAdvertiseMarkVc::amountChanged() {
    if (advertiseType != AdvertiseType::publisAdvertise) return;
    if (capRow(*amountField, textOf(*amountField), 32)) return;
    recompute();
    applyLook(*amountField, Rules::amountLook(isSellSide(), textOf(*amountField), advance));
}

void EXPublishAdvertiseMarkVc::priceChanged() {
    if (advertiseType != AdvertiseType::publisAdvertise) return;
    // The length cap differs between a percentage and a price. The decimals are left empty because
    // just the cap is read from the row description.
    if (capRow(*YijiaPercentField, textOf(*YijiaPercentField), Rules::priceRow(isMarKet, "").maxLength)) return;
    applyLook(*YijiaPercentField, Rules::percentLook(isMarKet, textOf(*YijiaPercentField)));
    recompute();
}

// An edit of the lower limit can change the state of both rows, for example when it passes the
// upper one, so the rules return a look for each. A missing look leaves that row as it is.
void EXPublishAdvertiseMarkVc::minLimitChanged() {
    if (advertiseType != AdvertiseType::publisAdvertise) return;
    const auto limits = Rules::minChanged(textOf(*minLimitField), textOf(*maxLimitField), totalText());
    if (limits.min) applyLook(*minLimitField, *limits.min);
    if (limits.max) applyLook(*maxLimitField, *limits.max);
}

// Mirrors minLimitChanged with the upper limit as the edited row.
void EXPublishAdvertiseMarkVc::maxLimitChanged() {
    if (advertiseType != AdvertiseType::publisAdvertise) return;
    const auto limits = Rules::maxChanged(textOf(*minLimitField), textOf(*maxLimitField), totalText());
    if (limits.min) applyLook(*minLimitField, *limits.min);
    if (limits.max) applyLook(*maxLimitField, *limits.max);
}

void EXPublishAdvertiseMarkVc::payTimeChanged() {
    if (advertiseType != AdvertiseType::publisAdvertise) return;
    if (capRow(*payTimeField, textOf(*payTimeField), 2)) return;
    const auto look = Rules::payTimeLook(textOf(*payTimeField));
    // A look without a note changes nothing here, so the error state stays as it was too.
    if (look.noteKey) applyLook(*payTimeField, look);
}

// The trade count has no note or error of its own; typing is just held to the cap.
void EXPublishAdvertiseMarkVc::minTradesChanged() {
    if (advertiseType != AdvertiseType::publisAdvertise) return;
    capRow(*minPayTimesField, textOf(*minPayTimesField), 8);
}

void EXPublishAdvertiseMarkVc::textLimitChanged(EXTextField& field) {
    if (advertiseType != AdvertiseType::publisAdvertise) return;
    capRow(field, textOf(field), 500);
}

void EXPublishAdvertiseMarkVc::referenceBtnClick() {
    auto alert = EXNormalAlert::create();
    alert->configAlert(tr("otc_market_ReferencPrice"), tr("otc_market_ReferencPriceDetail"), tr("alert_common_iknow"),
                       2);
    lastAlert = alert;
    EXAlert::showAlert(alert, 20, false);
}

void EXPublishAdvertiseMarkVc::confirmGiveUp() {
    auto alert = Keelbase::EXCommonAlert::create();
    auto weak = weakSelf();
    const auto& texts = Keelbase::EXUIDatasource::shared();
    alert->configAlert(nullptr, tr("otc_confirm_giveupEdit"), std::nullopt, std::nullopt, texts.cancelTitle,
                       texts.confirmTitle, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                       [weak](Keelbase::BottomBtnType button) {
                           if (button != Keelbase::BottomBtnType::sure) return;
                           // Leaves a little later than the tap. The user may be gone from the
                           // screen by then, so it is looked up again instead of being held for
                           // the wait.
                           platform::DispatchQueue::main().asyncAfter(Rules::kGiveUpDelay, [weak] {
                               auto screen = weak.lock();
                               if (!screen) return;
                               if (auto nav = screen->navigationController()) nav->popViewControllerAnimated(true);
                           });
                       });
    lastAlert = alert;
    EXAlert::showAlert(alert, 20, false);
}

// Decides whether the button can be pressed. It is called after a load, after a request ends and
// when the model's held state changes.
void EXPublishAdvertiseMarkVc::updateButton() {
    if (!pubulishBtn) return;
    if (advertiseType == AdvertiseType::publisAdvertise) {
        pubulishBtn->setEnabled(!formVm_->sending());
        return;
    }
    // Statuses "1" and "2" are the ones that can still be closed. An empty id means the detail has
    // not arrived, and the button stays on until the status is known; an advert with an id and
    // another status turns it off.
    const bool open = advertiseDetailModel.status == "1" || advertiseDetailModel.status == "2" ||
                      advertiseDetailModel.advertId.empty();
    pubulishBtn->setEnabled(open && !formVm_->sending());
}

// One button serves both modes: it asks to confirm closing a shown advert, or checks and publishes
// a new one. The held check covers both.
void EXPublishAdvertiseMarkVc::publishBtnClick() {
    if (formVm_->refuseWhileHeld()) return;
    if (advertiseType != AdvertiseType::publisAdvertise) {
        auto alert = Keelbase::EXCommonAlert::create();
        auto weak = weakSelf();
        const auto& texts = Keelbase::EXUIDatasource::shared();
        alert->configAlert(nullptr, tr("otc_confirm_closeAdvertise"), std::nullopt, std::nullopt, texts.cancelTitle,
                           texts.confirmTitle, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                           [weak](Keelbase::BottomBtnType button) {
                               auto screen = weak.lock();
                               if (screen && button == Keelbase::BottomBtnType::sure) screen->closeAdvert();
                           });
        lastAlert = alert;
        EXAlert::showAlert(alert, 20, false);
        return;
    }
    const double now = platform::RunLoop::wallTime();
    // A second tap too soon after the last accepted one is ignored. The ignored tap does not move
    // lastClickTime, so repeated tapping does not extend the wait.
    if (now - lastClickTime < Rules::kPublishGuardSeconds) return;
    lastClickTime = now;
    checkAndPublish();
}

// Marks a row that stopped publishing. With keepNote the text below the field stays, and just the
// error state is set.
void EXPublishAdvertiseMarkVc::mustWrite(EXWithDrawAmountField& field, bool keepNote) {
    if (!keepNote) field.amountLabel->setText(tr("otc_MustWrite"));
    field.setErrorState(true);
}

// Collects the rows as typed, without checking them, and lets the form model judge and send. An
// empty result means nothing was refused; otherwise the row at fault is marked and the message is
// shown.
void EXPublishAdvertiseMarkVc::checkAndPublish() {
    EXAdvertFormTyped typed;
    auto& form = typed.form;
    form.sell = isSellSide();
    form.isMarket = isMarKet;
    form.amount = textOf(*amountField);
    form.percentOrPrice = textOf(*YijiaPercentField);
    form.min = textOf(*minLimitField);
    form.max = textOf(*maxLimitField);
    form.payTime = textOf(*payTimeField);
    form.trades = textOf(*minPayTimesField);
    form.advance = advance;
    form.currency = currency();
    typed.up = isUpReferencePrice;
    typed.referencePrice = referencePrice;
    typed.decimals = EXAppMarketManager::shared()->currencyModel(form.currency).coin_precision;
    typed.coin = symbol;
    typed.days = selectValidDay;
    typed.description = textOf(*leaveWordsField);
    typed.autoReply = textOf(*autoBackField);
    // The whole list goes along, chosen or not; the choice is a flag in each record.
    typed.options = modelsArr;
    const auto refusal = formVm_->publishForm(typed);
    if (!refusal) return;
    switch (refusal->row) {
        case Rules::Row::amount:
            // On the sell side the note holds the available balance, which the user needs in order
            // to correct the amount, so it is not replaced.
            mustWrite(*amountField, form.sell);
            break;
        // Percentage and price are typed in the same field, so both refusals mark that one.
        case Rules::Row::percent:
        case Rules::Row::price:
            mustWrite(*YijiaPercentField, false);
            break;
        case Rules::Row::min:
            mustWrite(*minLimitField, false);
            break;
        case Rules::Row::max:
            mustWrite(*maxLimitField, false);
            break;
        case Rules::Row::payTime:
            mustWrite(*payTimeField, false);
            break;
        // A refusal tied to no row shows its message alone.
        case Rules::Row::none:
            break;
    }
    EXAlert::showFail(refusal->toast);
}

void EXPublishAdvertiseMarkVc::publishWentThrough(bool sell) {
    updateButton();
    EXAlert::showSuccess(tr("otc_advertisePublish_success"));
    // The owner is told at once, before the delayed return to the previous screen.
    if (block) block(AdvertiseType::publisAdvertise, "", sell);
    leaveAfter(Rules::kLeaveDelay);
}

void EXPublishAdvertiseMarkVc::closeWentThrough(const std::string& id) {
    updateButton();
    // Reported first, so the list behind is current when it shows again.
    if (block) block(AdvertiseType::advertiseClose, id, false);
    EXAlert::showSuccess(tr("otc_have_closedAdvertise"));
    leaveAfter(Rules::kLeaveDelay);
}

void EXPublishAdvertiseMarkVc::closeAdvert() {
    // Asked again, because the state may have changed while the confirmation was open.
    if (isHeld()) return;
    (void)formVm_->close(advertisID);
}

void EXPublishAdvertiseMarkVc::leaveAfter(double delay) {
    auto weak = weakSelf();
    platform::DispatchQueue::main().asyncAfter(delay, [weak] {
        auto screen = weak.lock();
        if (!screen) return;
        auto nav = screen->navigationController();
        // Pops only while this screen is on top. If the user has already gone back, or another
        // screen has been opened during the delay, popping would remove the wrong one.
        if (nav && nav->topViewController() == screen) nav->popViewControllerAnimated(true);
    });
}

void EXPublishAdvertiseMarkVc::loadAdvertDetail() {
    formVm_->loadAdvertDetail(advertisID);
}

// Copies a received advert into the rows. The model is stored first, because currency, moneyText
// and loadReferencePrice all read the pay coin or coin from it.
void EXPublishAdvertiseMarkVc::fillFromDetail(const EXOTCWantedModel& model) {
    advertiseDetailModel = model;
    loadReferencePrice();
    writing_ = true;
    const std::string code = model.payCoin;
    const auto lower = [](std::string text) {
        // std::tolower needs a value in the range of unsigned char, hence the parameter type; a
        // negative plain char would be undefined.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    const bool sell = lower(model.side) == "sell";
    creatTimeField->setInputText(Keelbase::DateTools::strToTimeString(model.ctime, "yyyy-MM-dd HH:mm:ss"));
    advertiseIDLab->setText(model.advertId);
    advertiseTypeLab->setText(tr(sell ? "otc_action_sell" : "otc_action_buy"));
    coinNameLab->setText(coinDisplayName(model.coin));
    coinTypeField->setInputText(code);
    // Shows what is left against the whole, so 30 left of 100 reads "30/100". This is display text
    // and not a number that can be computed with.
    amountField->setInputText(model.volumeBalance + "/" + model.volume);
    amountField->leftSymbolLabel->setText(coinDisplayName(model.coin));
    // Rate type "0" is a fixed price. For the others the rows show a percentage, with "2" for
    // above the reference and "3" for below it.
    const bool fixed = model.priceRateType == "0";
    isMarKet = !fixed;
    YijiaDirectionField->setHidden(fixed);
    if (auto box = boxOf(YijiaDirectionField)) box->setHidden(fixed);
    singleRow->setHidden(fixed);
    if (fixed) {
        priceMethodField->setInputText(priceMethodArr[1]);
        YijiaPercentField->setTitleText(tr("otc_userSet_singlePrice"));
        YijiaPercentField->setPlaceholderText(tr("otc_userSet_singlePrice"), 14);
        YijiaPercentField->leftSymbolLabel->setText(code);
        YijiaPercentField->setInputText(moneyText(model.price));
    } else {
        priceMethodField->setInputText(priceMethodArr[0]);
        YijiaDirectionField->setTitleText(tr("otc_outPrice_direction"));
        if (model.priceRateType == "2") YijiaDirectionField->setInputText(jiJiaDirectionArr[0]);
        if (model.priceRateType == "3") YijiaDirectionField->setInputText(jiJiaDirectionArr[1]);
        YijiaPercentField->setTitleText(tr("otc_outPrice_percent"));
        YijiaPercentField->setPlaceholderText(tr("otc_outPrice_percent"), 14);
        YijiaPercentField->leftSymbolLabel->setText("%");
        YijiaPercentField->setInputText(model.priceRate);
        // The single price is the advert's own, as recompute does nothing in this mode.
        singleCnyLab->setText(moneyText(model.price) + " " + code);
    }
    allAmountCnyLab->setText(moneyText(model.totalPrice) + " " + code);
    minLimitField->setInputText(moneyText(model.minTrade));
    maxLimitField->setInputText(moneyText(model.maxTrade));
    minLimitField->leftSymbolLabel->setText(code);
    maxLimitField->leftSymbolLabel->setText(code);
    payTimeField->input()->setText(model.limitTime);
    minPayTimesField->input()->setText(model.dealVolume);
    validTimeField->setInputText(model.days + tr("otc_advertiseValid_day"));
    // An empty reply or description leaves its field untouched, so the field stays blank.
    if (!model.autoReply.empty()) autoBackField->setInputText(model.autoReply);
    if (!model.Description.empty()) leaveWordsField->setInputText(model.Description);
    writing_ = false;
    const bool open = model.status == "1" || model.status == "2";
    const auto& face = open ? Keelbase::ThemeBtn::highlight() : Keelbase::ThemeBtn::disable();
    pubulishBtn->setBackgroundColor(face);
    pubulishBtn->setTitleColor(Keelbase::titleColorOn(face), platform::UIControlStateNormal);
    pubulishBtn->setTitle(tr(open ? "otc_close_advertise" : "otc_have_closed"), platform::UIControlStateNormal);
    // A closed advert keeps the button as a label that says so, but it takes no touches.
    pubulishBtn->setUserInteractionEnabled(open);
    updateButton();

    nPayLab->setHidden(true);
    if (auto box = boxOf(nPayLab)) box->setHidden(true);
    getMethodLab->setText(tr(sell ? "otc_getMoney_Method" : "otc_payMoney_Method"));
    std::vector<EXOTCPaymentListPtr> options;
    // The options are made from the advert's payment kinds and not from the user's accounts. Their
    // chosen state is not set, since the check marks are hidden in this mode.
    for (const auto& kind : model.payments) {
        auto option = std::make_shared<EXOTCPaymentListModel>();
        option->payment = kind.key;
        option->title = kind.title;
        option->icon = kind.icon;
        options.push_back(option);
    }
    modelsArr = Rules::withOneDomesticBank(options);
    collectionView->setHidden(modelsArr.empty());
    collectionView->reloadData();
    if (auto box = boxOf(collectionView)) {
        box->setHidden(modelsArr.empty());
        box->setHeight(Rules::chipsHeight(modelsArr.size()));
    }
    relayoutForm();
}

// Both need it: the stack to place its rows again, and the scroll view to read the stack's new
// height and set the content size from it. Call it after a row is hidden, shown or resized.
void EXPublishAdvertiseMarkVc::relayoutForm() {
    // The stack's height is the sum of its rows'.
    formStack->setNeedsLayout();
    baseScr->setNeedsLayout();
}

int EXPublishAdvertiseMarkVc::numberOfItemsInSection(platform::UICollectionView&, int) {
    // Keeps the box as tall as the rows about to be shown, since the collection does not scroll.
    if (auto box = boxOf(collectionView)) box->setHeight(Rules::chipsHeight(modelsArr.size()));
    return static_cast<int>(modelsArr.size());
}

std::shared_ptr<platform::UICollectionViewCell> EXPublishAdvertiseMarkVc::cellForItemAtIndexPath(
    platform::UICollectionView& collection, const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXPublishAdvertiseCollectionCell>(
        collection.dequeueReusableCell(EXPublishAdvertiseCollectionCell::kReuseIdentifier, indexPath));
    const auto row = static_cast<std::size_t>(indexPath.item());
    // An index beyond the list leaves the cell with the record it had, which avoids reading past
    // the end.
    if (row < modelsArr.size()) cell->model = modelsArr[row];
    // The record must be set before this call, which draws from it. The full list is given as
    // well, because a tap is judged against all the options.
    cell->configureOption();
    cell->modelsArr = modelsArr;
    // Set on each use and not just once, since the cell's layout goes by this state and gives the
    // room to the name when the mark is hidden.
    cell->chooseBtn->setHidden(advertiseType == AdvertiseType::advertiseDetail);
    return cell;
}

}  // namespace Tradehall
