/*
 * Runs one form for two jobs, borrowing on a margin pair and repaying a loan; isBorrow() decides
 * which rows, limits and request apply. The pair's balance is loaded whenever the screen is about
 * to appear, and the form stays hidden until a first record arrives through onPair and setupViews
 * fills it. A tap on the button checks the typed text by the rules and hands it to the view model;
 * success then holds the form until the screen leaves. Redraws read the stored record and the
 * chosen side, so both must be set beforehand.
 */
#include "tradehall/margin/EXLeverageReturnVc.hpp"

#include <algorithm>

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UITextField.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/assetpage/EXAssetScreens.hpp"
#include "tradehall/base/kit/fields/EXWithDrawAmountField.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/base/kit/views/buttons/EXIndicatorBtn.hpp"
#include "tradehall/margin/EXLeverLoanListVC.hpp"
#include "tradehall/margin/EXLeverageCoinSearchVc.hpp"

namespace Tradehall {

using constraints::ConstraintMaker;

namespace {

// Has to hold the whole stack. When borrowing, two rows of 44, four of 36, the amount box of 100,
// six gaps of 8 and the top offset of 10 come to 390; count again when adding rows.
constexpr double kFormHeight = 560;

std::string returnEight(const std::string& value) {
    return Keelbase::amountText(value, 8);
}

std::shared_ptr<platform::UILabel> returnLabel(const std::shared_ptr<platform::UIColor>& colour) {
    auto label = platform::UILabel::create();
    label->setFont(Keelbase::ThemeFont::BodyRegular());
    label->setTextColor(colour);
    return label;
}

// A row of the form's stack: its height for the stack, its parts laid out by
// hand (a stacked view is placed by the stack, not by constraints). The
// first part sits on the left, the last on the right; a part as wide as the
// row covers it (the tap area), halves split it (the coin switch).
class EXLeverageReturnRow : public platform::UIView {
public:
    EXLeverageReturnRow(double height, bool halves) : height_(height), halves_(halves) {}
    platform::CGSize intrinsicContentSize() const override { return {platform::UIViewNoIntrinsicMetric, height_}; }
    void layoutSubviews() override {
        platform::UIView::layoutSubviews();
        const auto size = bounds().size;
        const auto& parts = subviews();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const auto& part = parts[i];
            // Each part gets half the width by its index: in a row 345 wide the first starts at 0
            // and the second at 172.5. A third part would fall outside the row.
            if (halves_) {
                part->setFrame({size.width / 2 * static_cast<double>(i), 0, size.width / 2, size.height});
                continue;
            }
            // The third part is stretched over the whole row, so the order in which parts are
            // added decides their role.
            if (i == 2) {
                part->setFrame({0, 0, size.width, size.height});
                continue;
            }
            auto fit = part->sizeThatFits(size);
            // A button in second place is an icon and gets a fixed 16 by 16 box, whatever size its
            // image would ask for.
            if (auto* icon = dynamic_cast<platform::UIButton*>(part.get()); icon && i == 1) fit = {16, 16};
            // Later parts are placed back from the right edge by their own width: a value 100 wide
            // in a row of 345 starts at 245.
            const double x = i == 0 ? 0 : size.width - fit.width;
            part->setFrame({x, (size.height - fit.height) / 2, std::min<double>(fit.width, size.width), fit.height});
        }
    }

private:
    double height_;
    bool halves_;
};

// Holds one view at a fixed height in the form's stack.
class EXLeverageReturnBox : public platform::UIView {
public:
    explicit EXLeverageReturnBox(double height) : height_(height) {}
    platform::CGSize intrinsicContentSize() const override { return {platform::UIViewNoIntrinsicMetric, height_}; }
    void layoutSubviews() override {
        platform::UIView::layoutSubviews();
        for (const auto& part : subviews()) part->setFrame(bounds());
    }

private:
    double height_;
};

// The title has to be added first, because the row puts its first part on the left and the second
// on the right.
std::shared_ptr<platform::UIView> returnRow(const std::shared_ptr<platform::UILabel>& title,
                                            const std::shared_ptr<platform::UILabel>& value) {
    auto row = std::make_shared<EXLeverageReturnRow>(36, false);
    row->addSubview(title);
    row->addSubview(value);
    value->setTextAlignment(platform::NSTextAlignment::right);
    return row;
}

}  // namespace

// Rules.

std::string EXLeverageReturnRules::cut(const std::string& value, const std::string& decimals) {
    // An empty count means no decimal places; atoi also gives 0 for a text that does not start
    // with a number.
    const int places = decimals.empty() ? 0 : std::atoi(decimals.c_str());
    // A limit that is no amount is unknown, and lets nothing through.
    return Keelbase::amountText(value, places);
}

EXLeverageReturnRules::Check EXLeverageReturnRules::borrow(const std::string& text, const std::string& canBorrow,
                                                           const std::string& minimum, const std::string& coinName,
                                                           const std::string& decimals) {
    if (text.empty()) return {};
    // Both limits are cut to the same places as the ones setupAmountField puts in the field, so
    // the check holds the user to the figures on show.
    const std::string most = cut(canBorrow, decimals);
    // An unknown maximum counts as 0 and so refuses any positive amount, while an unknown minimum,
    // also 0, refuses none. The maximum is tested first: with at most 2 and at least 5, typing 3
    // gives the message about the maximum.
    if (Keelbase::isBig(text, most.empty() ? "0" : most))
        return {Check::Kind::refuse, Keelbase::localized("leverage_text_lessThanCanuse")};
    const std::string least = cut(minimum, decimals);
    if (Keelbase::isSmall(text, least.empty() ? "0" : least))
        return {Check::Kind::refuse,
                Keelbase::formatWithArguments(Keelbase::localized("leverage_text_noLess"), {least, coinName})};
    return {Check::Kind::send, {}};
}

// Refuses zero and negative amounts. The debt plays no part here, as repayAll has its say earlier,
// while the user types.
EXLeverageReturnRules::Check EXLeverageReturnRules::repay(const std::string& text) {
    if (text.empty()) return {};
    if (Swap::lessThanOrEqual(text, "0"))
        return {Check::Kind::refuse, Keelbase::localized("leverage_return_quantity_check")};
    return {Check::Kind::send, {}};
}

// Lowers the text to the debt when it equals the whole available balance and that balance is
// larger. With 10 available and 6.5 owed, "10" becomes "6.5" and "8" stays as typed; with 5
// available, "5" stays, since it does not cover the debt.
std::string EXLeverageReturnRules::repayAll(const std::string& text, const std::string& available,
                                            const std::string& oweAmount, const std::string& oweInterest) {
    const std::string owed = cut(EXLeverageReturnVm::owed(oweAmount, oweInterest), "8");
    if (!text.empty() && Keelbase::isEqualValue(text, available) && Keelbase::isBig(available, owed)) return owed;
    return text;
}

std::optional<std::size_t> EXLeverageReturnRules::popTarget(std::size_t count) {
    // Gives the index two places below the top: of four screens the top is 3 and the target 4 - 3
    // = 1. With fewer than three there is no such screen, and the unsigned subtraction would wrap
    // round to a huge index.
    if (count < 3) return std::nullopt;
    return count - 3;
}

// Screen.

std::shared_ptr<EXNavigation> EXLeverageReturnVc::navigation() {
    // Built on first use and then kept. It takes scrollView as it is at that moment, so the first
    // call must come after the scroll view exists; buildFrame keeps to this by creating it before
    // its constraints ask for the bar's height.
    if (!navigation_) {
        navigation_ =
            EXNavigation::create("", Keelbase::ThemeLabel::colorLite(), 18, scrollView, shared_from_this(), false);
        navigation_->setBackgroundColor(Keelbase::ThemeView::bg());
    }
    return navigation_;
}

void EXLeverageReturnVc::largeTitleValueChanged(platform::CGFloat) {}

void EXLeverageReturnVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    // When repaying, the pair comes from the loan and amounts have eight places. Both are set
    // before the views are built and before the first load, as the limits are later cut by
    // inputlevelPersion.
    if (!isBorrow()) {
        currentCoinName = model.symbol;
        inputlevelPersion = "8";
    }
    buildViews();
    auto bar = navigation();
    // Added after the scroll view, so that the bar lies above it.
    view()->addSubview(bar);
    bar->setNavtype(NavType::list);
}

void EXLeverageReturnVc::viewWillAppear(bool animated) {
    BaseVC::viewWillAppear(animated);
    // Loads on each appearance, not once: coming back from the pair search needs the record of the
    // new pair, and coming back from a transfer needs the new balance.
    loadPairBalance();
}

void EXLeverageReturnVc::buildViews() {
    // The order matters. buildFrame makes the contentView that layoutForm fills, the rows and the
    // field must exist before they are stacked, and bindVm follows the widgets that its callbacks
    // write to.
    buildFrame();
    buildPairRow();
    buildSideRow();
    buildFigureRows();
    buildAmountAndButton();
    bindVm();
    layoutForm();
}

void EXLeverageReturnVc::buildFrame() {
    scrollView = platform::UIScrollView::create();
    view()->addSubview(scrollView);
    constraints::makeConstraints(scrollView, [this](ConstraintMaker& make) {
        make.left().right().bottom().equalToSuperview();
        make.top().equalToSuperview().offset(navigation()->fullHeight());
    });
    contentView = platform::UIView::create();
    // Also serves as a mark: onPair reads it to tell whether the form has been shown yet.
    contentView->setHidden(true);
    scrollView->addSubview(contentView);
    // The body's height is the form's: touches reach only what lies within it.
    constraints::makeConstraints(contentView, [&](ConstraintMaker& make) {
        make.top().left().equalToSuperview();
        make.width().equalTo(view());
        make.height().equalTo(kFormHeight);
    });
}

void EXLeverageReturnVc::buildPairRow() {
    std::weak_ptr<EXLeverageReturnVc> weak = std::static_pointer_cast<EXLeverageReturnVc>(shared_from_this());
    topBackView = std::make_shared<EXLeverageReturnRow>(44, false);
    topLab = returnLabel(Keelbase::ThemeLabel::colorLite());
    topLab->setFont(Keelbase::ThemeFont::HeadMedium());
    auto arrow = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    arrow->setImage(Keelbase::UIImageTheme::themeImageNamed("transaction_enter"), platform::UIControlStateNormal);
    // The arrow is decoration; the button laid over the row takes the tap.
    arrow->setUserInteractionEnabled(false);
    auto topTap = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    topTap->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto screen = weak.lock()) screen->topBackViewClick();
        },
        platform::UIControlEventTouchUpInside);
    // The order is the layout: label left, arrow right, tap area over both. Being last also puts
    // the tap area on top, where it receives the touches.
    topBackView->addSubview(topLab);
    topBackView->addSubview(arrow);
    topBackView->addSubview(topTap);
}

void EXLeverageReturnVc::buildSideRow() {
    std::weak_ptr<EXLeverageReturnVc> weak = std::static_pointer_cast<EXLeverageReturnVc>(shared_from_this());
    bottomBackView = std::make_shared<EXLeverageReturnRow>(44, true);
    shortBtn = EXIndicatorBtn::create();
    longBtn = EXIndicatorBtn::create();
    for (const auto& button : {shortBtn, longBtn}) {
        button->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
        button->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateSelected);
        button->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
        bottomBackView->addSubview(button);
    }
    // shortBtn stands for the base coin and longBtn for the quote coin, as their handlers pass
    // true and false.
    shortBtn->setSelected(true);
    shortBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto screen = weak.lock()) screen->onShortLongAction(true);
        },
        platform::UIControlEventTouchUpInside);
    longBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto screen = weak.lock()) screen->onShortLongAction(false);
        },
        platform::UIControlEventTouchUpInside);
}

void EXLeverageReturnVc::buildFigureRows() {
    const auto medium = Keelbase::ThemeLabel::colorMedium();
    const auto lite = Keelbase::ThemeLabel::colorLite();
    leverageTitleLab = returnLabel(medium);
    leverageLab = returnLabel(lite);
    returnSymbolTitleLab = returnLabel(medium);
    returnSymbolLab = returnLabel(lite);
    shouldReturnTitleLab = returnLabel(medium);
    shouldReturnLab = returnLabel(lite);
    allAmountTitleLab = returnLabel(medium);
    allAmountLab = returnLabel(lite);
    rateTitleLab = returnLabel(medium);
    rateLab = returnLabel(lite);
    // The row for the repaid coin has a stack of its own, so that setupViews can hide it by one
    // member when borrowing; the outer stack then closes the gap.
    returnStackView = platform::UIStackView::create({returnRow(returnSymbolTitleLab, returnSymbolLab)});
    returnStackView->setAxis(platform::UILayoutConstraintAxis::vertical);
    returnStackView->setAlignment(platform::UIStackViewAlignment::fill);
}

void EXLeverageReturnVc::buildAmountAndButton() {
    std::weak_ptr<EXLeverageReturnVc> weak = std::static_pointer_cast<EXLeverageReturnVc>(shared_from_this());
    amountField = EXWithDrawAmountField::create();
    amountField->textfieldValueChangeBlock = [weak](const std::string& text) {
        if (auto screen = weak.lock()) screen->onTextChanged(text);
    };

    returnBtn = EXButton::create();
    // Its title in the colour that reads on its highlight face, by day and by night.
    returnBtn->setTitleColor(Keelbase::titleColorOn(returnBtn->color()), platform::UIControlStateNormal);
    returnBtn->layer()->setCornerRadius(4);
    // Disabled and hidden are separate states: the first record ends the hiding, while
    // updateButton decides on enabling.
    returnBtn->setEnabled(false);
    returnBtn->setHidden(true);
    returnBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto screen = weak.lock()) screen->submitAction();
        },
        platform::UIControlEventTouchUpInside);
}

void EXLeverageReturnVc::layoutForm() {
    auto amountBox = std::make_shared<EXLeverageReturnBox>(100);
    amountBox->addSubview(amountField);
    auto stack = platform::UIStackView::create({topBackView, bottomBackView, returnRow(leverageTitleLab, leverageLab),
                                                returnStackView, returnRow(shouldReturnTitleLab, shouldReturnLab),
                                                returnRow(allAmountTitleLab, allAmountLab),
                                                returnRow(rateTitleLab, rateLab), amountBox});
    stack->setAxis(platform::UILayoutConstraintAxis::vertical);
    stack->setAlignment(platform::UIStackViewAlignment::fill);
    stack->setSpacing(8);
    contentView->addSubview(stack);
    constraints::makeConstraints(stack, [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.top().equalToSuperview().offset(10);
    });
    // The button hangs on the screen's own view rather than in the form, so it keeps its place at
    // the foot while the form scrolls. That is why it is hidden and shown separately from
    // contentView.
    view()->addSubview(returnBtn);
    constraints::makeConstraints(returnBtn, [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.height().equalTo(44);
        // Keeps clear of the bottom safe area: an inset of 34 puts the button's lower edge 44
        // above the bottom, and no inset puts it 30 above.
        make.bottom().equalToSuperview().offset(
            -(EXAppUIDefines::bottomSafeAreaInset() > 0 ? EXAppUIDefines::bottomSafeAreaInset() + 10 : 30));
    });
}


void EXLeverageReturnVc::bindVm() {
    std::weak_ptr<EXLeverageReturnVc> weak = std::static_pointer_cast<EXLeverageReturnVc>(shared_from_this());
    // This callback and the next let the view model ask what is on show at the moment of need
    // instead of keeping a copy that a new pick would make stale. Both give an empty string once
    // the screen has gone, and shownLoan does so for a borrowing form too.
    vm->shownSymbol = [weak] {
        auto screen = weak.lock();
        return screen ? screen->requestSymbol() : std::string();
    };
    vm->shownLoan = [weak] {
        auto screen = weak.lock();
        return screen && !screen->isBorrow() ? screen->model.id : std::string();
    };
    vm->onPair = [weak](const EXLeverCoinBorrowRecord& record, bool refreshed) {
        auto screen = weak.lock();
        if (!screen) return;
        // Stored before either way of redrawing, as both read their figures from it.
        screen->borrowModel = record;
        // A form opened while its loads failed shows its figures first from a refresh.
        if (refreshed && !screen->contentView->isHidden()) return screen->redrawKeepingTyped();
        // A record not marked as refreshed comes this way even when the form is already visible,
        // and when borrowing the redraw empties what was typed.
        screen->returnBtn->setHidden(false);
        screen->contentView->setHidden(false);
        screen->setupViews(true);
    };
    vm->onLoan = [weak](const std::optional<EXCurrentBorrowListModel>& loan) {
        auto screen = weak.lock();
        if (!screen) return;
        if (loan) {
            screen->model = *loan;
        } else {
            // No loan handed over is drawn as nothing owed. The rest of the model stays, because
            // the labels still need its coin and the borrowed amount.
            screen->model.oweAmount = "0";
            screen->model.oweInterest = "0";
        }
        screen->redrawKeepingTyped();
    };
    vm->onDone = [weak](bool borrowing) {
        if (auto screen = weak.lock()) screen->submitted(borrowing);
    };
    vm->onSubmitChange = [weak] {
        if (auto screen = weak.lock()) screen->updateButton();
    };
}

void EXLeverageReturnVc::loadPairBalance() {
    vm->loadPairBalance();
}

// Writes the whole form from borrowModel, and from model as well when repaying. The flag is true
// when data has arrived and false when the user has just switched sides; it keeps a switch from
// raising the transfer prompt again.
void EXLeverageReturnVc::setupViews(bool isRefresh) {
    amountField->setTitleText(Keelbase::localized("charge_text_volume"));
    amountField->rightSendAllLabel->setText(Keelbase::localized("common_action_sendall"));
    leverageTitleLab->setText(Keelbase::localized("leverage_asset"));
    // This branch fills the repaying form and returns; all that follows it is for borrowing.
    if (!isBorrow()) {
        std::string pair = leverPairName(borrowModel.name);
        std::transform(pair.begin(), pair.end(), pair.begin(), [](unsigned char c) { return std::toupper(c); });
        leverageLab->setText(pair);
        returnSymbolTitleLab->setText(Keelbase::localized("leverage_returnCoin"));
        const std::string coin = leverCoinName(model.coin);
        returnSymbolLab->setText(coin);
        shouldReturnTitleLab->setText(Keelbase::localized("leverage_shouldReturn_amount"));
        shouldReturnLab->setText(Keelbase::joinedText(
            returnEight(EXLeverageReturnVm::owed(model.oweAmount, model.oweInterest)),
            coin));
        allAmountTitleLab->setText(Keelbase::localized("leverage_totalBorrow_amount"));
        allAmountLab->setText(Keelbase::joinedText(returnEight(model.borrowMoney), coin));
        rateTitleLab->setText(Keelbase::localized("leverage_interest"));
        rateLab->setText(Keelbase::joinedText(returnEight(model.oweInterest), coin));
        navigation()->middleTitle()->setText(Keelbase::localized("leverage_return"));
        returnBtn->setTitle(Keelbase::localized("leverage_return"), platform::UIControlStateNormal);
        topBackView->setHidden(true);
        bottomBackView->setHidden(true);
        // The codes are compared in upper case, so "btc" matches "BTC". The result says whether
        // the loan is in the base coin, and with it which balance and minimum payment the field
        // gets.
        std::string repaid = model.coin, base = borrowModel.baseCoin;
        for (auto* text : {&repaid, &base})
            std::transform(text->begin(), text->end(), text->begin(), [](unsigned char c) { return std::toupper(c); });
        setupAmountField(repaid == base);
        return;
    }
    // An empty balance counts as zero, so it brings up the transfer prompt as well.
    if (Keelbase::isEqualValue(borrowModel.symbolBalance.empty() ? "0" : borrowModel.symbolBalance, "0") && isRefresh)
        alertShow();
    const std::string shown = leverPairName(currentCoinName);
    if (!currentCoinName.empty() && currentCoinName.find('/') != std::string::npos) {
        std::vector<std::string> titles;
        std::size_t start = 0;
        // Walks the pair from slash to slash. For "BTC/USDT" the first slash is at 3, giving "BTC"
        // with the short text; the search goes on from 4, finds no slash and takes "USDT" to the
        // end with the other text.
        while (true) {
            const auto slash = shown.find('/', start);
            const std::string part =
                shown.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            titles.push_back(Keelbase::formatWithArguments(
                Keelbase::localized(titles.empty() ? "leverage_short" : "leverage_more"), {part}));
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        titlesArr = titles;
        // Any other number of parts leaves the buttons with the titles they had.
        if (titlesArr.size() == 2) {
            shortBtn->setTitle(titlesArr[0], platform::UIControlStateNormal);
            longBtn->setTitle(titlesArr[1], platform::UIControlStateNormal);
        }
    }
    leverageLab->setText(shown);
    shouldReturnTitleLab->setText(Keelbase::localized("leverage_have_borrowed"));
    allAmountTitleLab->setText(Keelbase::localized("leverage_text_biggestLimit"));
    setupAmountField(isBase);
    rateTitleLab->setText(Keelbase::localized("leverage_rate"));
    // The record keeps its rate as the percentage text, checked when it came.
    rateLab->setText(borrowModel.rate);
    // Hides the row of the repaid coin, which has no meaning for a new loan.
    returnStackView->setHidden(true);
    navigation()->middleTitle()->setText(Keelbase::localized("leverage_borrow"));
    returnBtn->setTitle(Keelbase::localized("leverage_borrow"), platform::UIControlStateNormal);
    topLab->setText(shown + " " + Keelbase::localized("leverage_asset"));
    auto bar = navigation();
    bar->setRightItems({Keelbase::localized("leverage_borrowRecord")}, false, Keelbase::ThemeLabel::colorMedium(),
                       false);
    std::weak_ptr<EXLeverageReturnVc> weak = std::static_pointer_cast<EXLeverageReturnVc>(shared_from_this());
    // Weak, because the screen keeps the bar and a strong capture would close a circle of
    // ownership.
    bar->rightItemCallback = [weak](int) {
        auto screen = weak.lock();
        if (!screen || !screen->navigationController()) return;
        auto records = EXLeverLoanListVC::create();
        // Set before the push, so that the list of loans opens on the pair shown here.
        records->coinMapName = screen->requestSymbol();
        screen->navigationController()->pushViewController(records, true);
    };
}

void EXLeverageReturnVc::setupAmountField(bool base) {
    const auto& d = inputlevelPersion;
    auto& r = borrowModel;
    // The limits are rewritten inside the stored record, so submitAction later checks against the
    // same cut figures as the field shows. An amount that cannot be read ends up empty and is
    // treated as unknown from then on.
    for (auto* limit : {&r.baseNormalBalance, &r.quoteNormalBalance, &r.baseMinPayment, &r.baseMinBorrow,
                        &r.baseCanBorrow, &r.quoteMinBorrow, &r.quoteCanBorrow})
        *limit = EXLeverageReturnRules::cut(*limit, d);
    if (!isBorrow()) {
        amountField->decimal = "8";
        const std::string minimum = base ? r.baseMinPayment : Keelbase::amountText(r.quoteMinPayment, 8);
        amountField->setPlaceholderText(
            Keelbase::joinedText(Keelbase::localized("withdraw_text_minimumVolume"), minimum), 14);
        amountField->leftSymbolLabel->setText(leverCoinName(model.coin));
        amountField->symbol = model.coin;
        amountField->setAmountText(base ? r.baseNormalBalance : r.quoteNormalBalance,
                                   Keelbase::localized("redpacket_send_availableBalance"), true);
        updateButton();
        return;
    }
    const std::string coin = base ? r.baseCoin : r.quoteCoin;
    const std::string borrowed = base ? r.baseBorrowBalance : r.quoteBorrowBalance;
    const std::string canBorrow = base ? r.baseCanBorrow : r.quoteCanBorrow;
    const std::string minimum = base ? r.baseMinBorrow : r.quoteMinBorrow;
    const std::string coinName = leverCoinName(coin);
    amountField->decimal = "3";
    // The flag makes onTextChanged ignore the text written here; the button is settled once, at
    // the end, when all the new limits are in place.
    settingText_ = true;
    amountField->setInputText("");
    settingText_ = false;
    amountField->setErrorState(false);
    shouldReturnLab->setText(Keelbase::joinedText(returnEight(borrowed), coinName));
    // The limit on show is what can still be borrowed plus what already is: 30 and 12 give 42.
    // Empty figures are replaced by "0" so that the sum has two numbers to work with.
    allAmountLab->setText(Keelbase::joinedText(
        returnEight(Keelbase::stringByAdding(canBorrow.empty() ? "0" : canBorrow, borrowed.empty() ? "0" : borrowed,
                                             std::atoi(showlevelPersion.c_str()))),
        coinName));
    amountField->setPlaceholderText(Keelbase::joinedText(Keelbase::localized("withdraw_text_minimumVolume"), minimum),
                                    14);
    amountField->leftSymbolLabel->setText(coinName);
    amountField->symbol = coin;
    amountField->setAvailableText(canBorrow, Keelbase::localized("leverage_text_canborrow"));
    // The field has just been emptied, so this turns the button off until something is typed.
    updateButton();
}

void EXLeverageReturnVc::onTextChanged(const std::string& text) {
    // Text written by the code itself is skipped; otherwise writing the lowered amount below could
    // lead straight back into this method.
    if (settingText_) return;
    if (!isBorrow()) {
        // Repaying alone lowers the text; when borrowing, an amount over the limit stays as typed
        // and is refused on the tap.
        const auto capped =
            EXLeverageReturnRules::repayAll(text, amountField->amount, model.oweAmount, model.oweInterest);
        if (capped != text) {
            settingText_ = true;
            amountField->setInputText(capped);
            settingText_ = false;
        }
    }
    updateButton();
}

void EXLeverageReturnVc::updateButton() {
    // Asks merely whether there is text, not whether the amount is allowed. The rules speak on the
    // tap, where they can give the reason for a refusal.
    const bool typed = amountField && amountField->input() && !amountField->input()->text().empty();
    returnBtn->setEnabled(typed && !held_ && !vm->sending());
}

void EXLeverageReturnVc::submitAction() {
    // Held by a loan or repayment whose outcome is unknown: says so again.
    if (!held_ && vm->refuseWhileBusy()) return;
    if (isHeld()) return;
    const std::string text = amountField->input()->text();
    const auto& r = borrowModel;
    // The selected side picks maximum, minimum and coin name together, and the same flag picks the
    // coin sent below, so the checked limits belong to the coin borrowed.
    const auto check =
        isBorrow() ? EXLeverageReturnRules::borrow(text, isBase ? r.baseCanBorrow : r.quoteCanBorrow,
                                                   isBase ? r.baseMinBorrow : r.quoteMinBorrow,
                                                   leverCoinName(isBase ? r.baseCoin : r.quoteCoin), inputlevelPersion)
                   : EXLeverageReturnRules::repay(text);
    // Nothing to judge ends quietly, while a refusal shows its message; neither sends a request.
    if (check.kind == EXLeverageReturnRules::Check::Kind::nothing) return;
    if (check.kind == EXLeverageReturnRules::Check::Kind::refuse) {
        NetworkUI::shared().showFail(check.message);
        return;
    }
    if (isBorrow()) {
        (void)vm->borrow(isBase ? r.baseCoin : r.quoteCoin, text);
    } else {
        (void)vm->repay(model.id, text);
    }
    // Brings the button in line with sending() right after the request has been handed over, so it
    // does not stay enabled while one is under way.
    updateButton();
}

void EXLeverageReturnVc::submitted(bool borrowing) {
    // Held from here until the screen has gone: one loan or repayment per tap.
    held_ = true;
    updateButton();
    // Just a repayment tells the opener through successBlock; it is called at once, before the
    // delay that ends with the screen leaving.
    if (!borrowing && successBlock) successBlock();
    NetworkUI::shared().showSuccess(
        Keelbase::localized(borrowing ? "leverage_loan_success" : "leverage_return_success"));
    leaveAfter(borrowing ? kBorrowLeaveDelay : kReturnLeaveDelay);
}

void EXLeverageReturnVc::redrawKeepingTyped() {
    // What was typed outlives the figures a refresh brought back.
    const std::string typed = amountField->input()->text();
    // Redrawing a borrowing form empties the field, so the text has to be read before this and put
    // back after it.
    setupViews(true);
    amountField->input()->setText(typed);
    // setupViews settled the button while the field could be empty; with the text back in place it
    // has to be judged again.
    updateButton();
}

void EXLeverageReturnVc::leaveAfter(double delay) {
    std::weak_ptr<EXLeverageReturnVc> weak = std::static_pointer_cast<EXLeverageReturnVc>(shared_from_this());
    // Held weakly for the length of the delay: if the user has left by then, the screen or its
    // navigation controller is missing and nothing is popped.
    platform::DispatchQueue::main().asyncAfter(delay, [weak] {
        auto screen = weak.lock();
        if (!screen) return;
        auto nav = screen->navigationController();
        if (!nav) return;
        // With isfromAsset set, a finished loan goes back two screens instead of one: from a stack
        // of four, the one at index 1 ends on top. With fewer than three screens popTarget gives
        // nothing and the screen stays.
        if (screen->isBorrow() && screen->isfromAsset) {
            const auto& stack = nav->viewControllers();
            if (const auto target = EXLeverageReturnRules::popTarget(stack.size()))
                nav->popToViewController(stack[*target], true);
            return;
        }
        nav->popViewControllerAnimated(true);
    });
}

void EXLeverageReturnVc::onShortLongAction(bool base) {
    // selectIdx, isBase and the two selected states express one choice and must change together;
    // topBackViewClick sets the same four.
    selectIdx = base ? 0 : 1;
    isBase = base;
    shortBtn->setSelected(base);
    longBtn->setSelected(!base);
    // Redraws from the record in hand without a load, as it carries both sides. The amount typed
    // for the other coin is emptied on the way.
    setupViews(false);
}

void EXLeverageReturnVc::topBackViewClick() {
    auto search = EXLeverageCoinSearchVc::create();
    std::weak_ptr<EXLeverageReturnVc> weak = std::static_pointer_cast<EXLeverageReturnVc>(shared_from_this());
    search->backCoinNameBlock = [weak](const std::string& name) {
        auto screen = weak.lock();
        if (!screen) return;
        // Just the name and the side change here. borrowModel still belongs to the old pair, so no
        // figures are drawn until viewWillAppear has loaded the new one.
        screen->currentCoinName = name;
        screen->topLab->setText(name + " " + Keelbase::localized("leverage_asset"));
        screen->isBase = true;
        screen->selectIdx = 0;
        screen->shortBtn->setSelected(true);
        screen->longBtn->setSelected(false);
    };
    if (auto nav = navigationController()) nav->pushViewController(search, true);
}

void EXLeverageReturnVc::alertShow() {
    auto alert = Keelbase::EXCommonAlert::create();
    std::weak_ptr<EXLeverageReturnVc> weak = std::static_pointer_cast<EXLeverageReturnVc>(shared_from_this());
    alert->configAlert(
        nullptr,
        Keelbase::formatWithArguments(Keelbase::localized("leverage_notEnught_prompt"),
                                      {leverPairName(currentCoinName)}),
        std::nullopt, std::nullopt, Keelbase::localized("common_text_btnCancel"),
        Keelbase::localized("assets_action_transfer"), std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        std::nullopt, [weak](Keelbase::BottomBtnType button) {
            auto screen = weak.lock();
            // Any button but the confirming one leaves the form as it is.
            if (!screen || button != Keelbase::BottomBtnType::sure) return;
            EXTransferStart start;
            // Read when the button is pressed, not when the prompt opens, so the transfer starts
            // with the coin of the side selected at that time.
            start.coinName = screen->isBase ? screen->borrowModel.baseCoin : screen->borrowModel.quoteCoin;
            std::string pair = screen->borrowModel.name;
            std::transform(pair.begin(), pair.end(), pair.begin(), [](unsigned char c) { return std::toupper(c); });
            start.coinMapName = pair;
            start.transferFlow = EXTransferFlow::leverageToExchagne;
            if (auto nav = screen->navigationController())
                nav->pushViewController(EXAssetScreens::shared().transferScreen(start), true);
        });
    lastPrompt = alert;
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
}

}  // namespace Tradehall
