/*
 * Shows the payment services' quotes as a list of cards, asks for new ones every 30 seconds and
 * starts a purchase from a card. The screen runs the countdown and requests quotes through the
 * shared view model; when they are in, it hands that model to the list and reloads the table. A
 * tap on a card travels through buyBlock to EXPaylistView::pay(), which submits the quote and, on
 * success, pushes the notice that leads to the service's page. The view model has to be set on the
 * screen before it loads, and on a card before setModel().
 */
#include "tradehall/cardbuy/EXPayListViewController.hpp"

#include <algorithm>
#include <sstream>

#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/rx/Observable.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/cardbuy/EXJumpTipViewController.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

// The logos' row: 30 wide each, 10 apart.
constexpr platform::CGFloat kMarksWidth(std::size_t count) {
    // Zero is handled apart because count is unsigned and count - 1 would wrap round to a huge
    // number. Three logos take 3 * 30 + 2 * 10 = 110, two take 70, one takes 30.
    return count == 0 ? 0 : static_cast<platform::CGFloat>(count) * 30 + static_cast<platform::CGFloat>(count - 1) * 10;
}

std::shared_ptr<platform::UILabel> payLabel(bool value) {
    auto label = platform::UILabel::create();
    label->setFont(Keelbase::ThemeFont::BodyRegular());
    label->setTextColor(value ? Keelbase::ThemeLabel::colorLite() : Keelbase::ThemeLabel::colorMedium());
    label->setTextAlignment(value ? platform::NSTextAlignment::right : platform::NSTextAlignment::left);
    return label;
}

// An empty string gives no names, and a comma at the end adds none. An empty part in the middle
// does count: "a,,b" gives three names, the second one empty. Spaces around a comma stay in the
// names.
std::vector<std::string> payPictureNames(const std::string& joined) {
    std::vector<std::string> out;
    std::stringstream in(joined);
    std::string part;
    while (std::getline(in, part, ',')) out.push_back(part);
    return out;
}

// The visible screen, following what each visible screen presents.
std::shared_ptr<platform::UIViewController> payTopScreen() {
    auto window = platform::UIApplication::shared().keyWindow();
    // Without a key window there is no screen to find; pay() checks for null and then pushes
    // nothing.
    if (!window) return nullptr;
    auto top = topVisibleViewController(window->rootViewController());
    while (top && top->presentedViewController()) top = topVisibleViewController(top->presentedViewController());
    return top;
}

}  // namespace

// --- Card ---

void EXPayItemCell::onCreate() {
    // The order is fixed: the views are made, then added, then laid out. The constraints refer to
    // the superview and to other views, so each view has to be in the card by then.
    buildHeader();
    buildRowsAndButton();
    gap = platform::UIView::create();
    gap->setBackgroundColor(Keelbase::ThemeView::bgGap());
    const auto& content = contentView();
    // The three logos are absent from this list because markContainer already holds them as its
    // arranged subviews.
    for (const auto& view : std::vector<std::shared_ptr<platform::UIView>>{
             symbolImg, nameLabel, markContainer, line, titleLabel1, valueLabel1, titleLabel2, valueLabel2, titleLabel3,
             valueLabel3, titleLabel4, valueLabel4, buyBtn, gap})
        content->addSubview(view);
    layoutHeader();
    layoutRowsAndButton();
}

// The service's logo and name, and the card brands it takes.
void EXPayItemCell::buildHeader() {
    symbolImg = platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("icon_quickbuycoin_smiplex"));
    symbolImg->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    nameLabel = payLabel(false);
    nameLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    markImg1 = platform::UIImageView::create();
    markImg2 = platform::UIImageView::create();
    markImg3 = platform::UIImageView::create();
    markContainer =
        platform::UIStackView::create(std::vector<std::shared_ptr<platform::UIView>>{markImg1, markImg2, markImg3});
    markContainer->setAxis(platform::UILayoutConstraintAxis::horizontal);
    markContainer->setSpacing(10);
    // Equal shares give 30 to each logo only while the container's width matches the number shown:
    // (110 - 20) / 3 = 30 for three, (70 - 10) / 2 = 30 for two. A hidden logo takes no share,
    // which is why setModel() narrows the container as well.
    markContainer->setDistribution(platform::UIStackViewDistribution::fillEqually);
    markContainer->setAlignment(platform::UIStackViewAlignment::bottom);
    line = platform::UIView::create();
    line->setBackgroundColor(Keelbase::ThemeView::seperator());
}

// The four rows of the quote and the buy button.
void EXPayItemCell::buildRowsAndButton() {
    titleLabel1 = payLabel(false);
    titleLabel2 = payLabel(false);
    titleLabel3 = payLabel(false);
    titleLabel4 = payLabel(false);
    valueLabel1 = payLabel(true);
    valueLabel2 = payLabel(true);
    valueLabel3 = payLabel(true);
    valueLabel4 = payLabel(true);
    titleLabel1->setText(LanguageTools::getString("creditCard_text5"));
    titleLabel2->setText(LanguageTools::getString("creditCard_text1"));
    titleLabel3->setText(LanguageTools::getString("creditCard_text2"));
    titleLabel4->setText(LanguageTools::getString("creditCard_text3"));
    buyBtn = EXButton::create();
    buyBtn->setColor(Keelbase::ThemeBtn::highlight());
    // Seen while the button is disabled, which cellForRowAtIndexPath() and holdButtons() do during
    // a purchase.
    buyBtn->setDisabledColor(Keelbase::ThemeLabel::colorDark());
    buyBtn->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
    buyBtn->setTitleColor(Keelbase::titleColorOn(Keelbase::ThemeBtn::highlight()), platform::UIControlStateNormal);
    buyBtn->setTitleColor(Keelbase::titleColorOn(Keelbase::ThemeBtn::highlight()), platform::UIControlStateSelected);
    buyBtn->setTitle(LanguageTools::getString("otc_action_buy"), platform::UIControlStateNormal);
    // The card owns the button and the button keeps the handler, so the handler must not own the
    // card.
    std::weak_ptr<EXPayItemCell> weak = std::static_pointer_cast<EXPayItemCell>(shared_from_this());
    buyBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->buy();
        },
        platform::UIControlEventTouchUpInside);
}

void EXPayItemCell::layoutHeader() {
    constraints::makeConstraints(symbolImg, [](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(18);
        make.left().equalToSuperview().offset(15);
        make.size().equalTo(platform::CGSize{30, 30});
    });
    constraints::makeConstraints(nameLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(symbolImg).right()).offset(10);
        make.centerY().equalTo(symbolImg);
    });
    // Starts with room for three logos. setModel() later changes the width through
    // updateConstraints, which adjusts a constraint already made, so a width has to be set here.
    constraints::makeConstraints(markContainer, [](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.top().equalToSuperview().offset(22);
        make.size().equalTo(platform::CGSize{kMarksWidth(3), 20});
    });
    // The stack sizes the logos itself; constraints on them would fight it.
    for (const auto& mark : {markImg1, markImg2, markImg3}) {
        mark->setContentMode(platform::UIViewContentMode::scaleAspectFit);
        mark->setFrame({0, 0, 30, 20});
    }
    constraints::makeConstraints(line, [&](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.height().equalTo(1);
        make.top().equalTo(constraints::of(symbolImg).bottom()).offset(13);
    });
}

void EXPayItemCell::layoutRowsAndButton() {
    // The anchor each row hangs from: the line for the first row, then the title of the row
    // before. A title and its value use the same anchor and offset, which keeps them level.
    std::shared_ptr<platform::UIView> above = line;
    const std::array<std::pair<std::shared_ptr<platform::UILabel>, std::shared_ptr<platform::UILabel>>, 4> rows{
        {{titleLabel1, valueLabel1},
         {titleLabel2, valueLabel2},
         {titleLabel3, valueLabel3},
         {titleLabel4, valueLabel4}}};
    for (const auto& [title, value] : rows) {
        // The card is as tall for every quote: a long value shortens, the title stays whole.
        Keelbase::holdTitleBesideValue(*title, *value);
        constraints::makeConstraints(title, [&](ConstraintMaker& make) {
            make.left().equalToSuperview().offset(15);
            make.top().equalTo(constraints::of(above).bottom()).offset(14);
        });
        // title is a structured binding, which a lambda could not capture directly before C++20;
        // the init-capture turns it into a plain reference.
        constraints::makeConstraints(value, [&, &title = title](ConstraintMaker& make) {
            make.right().equalToSuperview().offset(-15);
            make.top().equalTo(constraints::of(above).bottom()).offset(14);
            make.left().greaterThanOrEqualTo(constraints::of(title).right()).offset(10);
        });
        above = title;
    }
    constraints::makeConstraints(buyBtn, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.top().equalTo(constraints::of(titleLabel4).bottom()).offset(20);
        make.height().equalTo(44);
    });
    // The card's last strip, which sets it apart from the next one. Nothing ties it to the bottom
    // of the cell, so the constraints do not determine the row's height.
    constraints::makeConstraints(gap, [&](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.top().equalTo(constraints::of(buyBtn).bottom()).offset(15);
        make.height().equalTo(10);
    });
}

// Reads the coin names from vm, so vm has to be set first. With no quote it stops before drawing
// anything, and buy() then ignores taps.
void EXPayItemCell::setModel(std::optional<EXPayServiceinfo> quote) {
    model = std::move(quote);
    if (!model) return;
    const auto& q = *model;
    symbolImg->setImage(Keelbase::UIImageTheme::themeImageNamed(q.service_pic));
    nameLabel->setText(q.name);
    const auto names = payPictureNames(q.payment_pic);
    const std::array<std::shared_ptr<platform::UIImageView>, 3> marks{markImg1, markImg2, markImg3};
    // There are three logo views, so names after the third are dropped. Views without a name are
    // hidden on every call, because a reused card may still carry the logos of its previous quote.
    for (std::size_t i = 0; i < marks.size(); ++i) {
        marks[i]->setHidden(i >= names.size());
        if (i < names.size()) marks[i]->setImage(Keelbase::UIImageTheme::themeImageNamed(names[i]));
    }
    // Five names give 3 and a width of 110, two names give 70, and none gives 0.
    const auto shown = std::min<std::size_t>(names.size(), marks.size());
    constraints::updateConstraints(markContainer,
                                   [shown](ConstraintMaker& make) { make.width().equalTo(kMarksWidth(shown)); });
    // The quote's own arrival time and rate: those are what the service offers.
    valueLabel1->setText(q.arrival_time);
    valueLabel2->setText(Keelbase::joinedText(q.total_amount, vm->payCoin->name));
    valueLabel3->setText(Keelbase::joinedText(q.amount, vm->recieveCoin->name));
    // A quote without a rate falls back to the rate held in the view model, and to empty text when
    // there is none either.
    const std::string rate = !q.rate.empty() ? q.rate : (vm->rateModel ? vm->rateModel->rate : std::string());
    // The price of one coin in the fiat: written fiat per coin, as it reads.
    valueLabel4->setText(Keelbase::joinedText(rate, vm->payCoin->name + "/" + vm->recieveCoin->name));
}

// Passes on the card's own copy of the quote. What is bought is therefore what the card shows,
// even when the view model already has newer quotes and the table has not reloaded yet.
void EXPayItemCell::buy() {
    if (buyBlock && model) buyBlock(*model);
}

// --- List ---

std::shared_ptr<EXPaylistView> EXPaylistView::create() {
    // The table's data source and delegate are the view itself, and a shared pointer to it exists
    // only after make_shared, so the wiring is done here and not in a constructor.
    auto view = std::make_shared<EXPaylistView>();
    view->tableView()->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(view));
    view->tableView()->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(view));
    view->addSubview(view->tableView());
    constraints::makeConstraints(view->tableView(), [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    return view;
}

const std::shared_ptr<platform::UITableView>& EXPaylistView::tableView() {
    if (!tableView_) {
        tableView_ = platform::UITableView::create({}, platform::UITableViewStyle::plain);
        tableView_->setBackgroundColor(Keelbase::ThemeView::bgGap());
        tableView_->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
        // Fixed, so it has to change together with the card's layout. Offsets and fixed heights
        // there add up to 62 down to the line, 4 * 14 = 56 between the rows and 89 from the
        // button's offset down, 207 in all, which leaves 63 for the four lines of text.
        tableView_->rowHeight = 270;
        tableView_->showsVerticalScrollIndicator = false;
        tableView_->contentInsetAdjustmentBehavior = platform::UIScrollViewContentInsetAdjustmentBehavior::never;
        tableView_->registerCell(cellid, [](const std::string& identifier) {
            return platform::UITableViewCellPtr(
                EXBaseCell::create<EXPayItemCell>(platform::UITableViewCellStyle::defaultStyle, identifier));
        });
    }
    return tableView_;
}

// Counts zero rows both before the first quotes and when a reply carries no list. That is what
// lets cellForRowAtIndexPath() dereference both without a check of its own.
int EXPaylistView::numberOfRowsInSection(platform::UITableView&, int) {
    return vm->payListData && vm->payListData->paycard_list ? static_cast<int>(vm->payListData->paycard_list->size())
                                                            : 0;
}

platform::UITableViewCellPtr EXPaylistView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                  const platform::NSIndexPath& indexPath) {
    // The static cast holds because the factory registered for cellid makes nothing but
    // EXPayItemCell.
    auto cell = std::static_pointer_cast<EXPayItemCell>(table.dequeueReusableCell(cellid, indexPath));
    cell->vm = vm;
    const auto& list = *vm->payListData->paycard_list;
    const auto row = static_cast<std::size_t>(indexPath.row);
    // The list may have become shorter since the table counted its rows. If 4 were counted and 3
    // are left, row 3 gets an empty card instead of a read past the end.
    cell->setModel(row < list.size() ? std::optional<EXPayServiceinfo>(list[row]) : std::nullopt);
    // A reloaded card keeps the hold while a submission is out.
    cell->buyBtn->setEnabled(!vm->isSubmitting());
    // Both pointers are weak because the card stores this block: a strong card would keep itself
    // alive, and a strong list would be held by a card of its own table.
    std::weak_ptr<EXPaylistView> weakList = std::static_pointer_cast<EXPaylistView>(shared_from_this());
    std::weak_ptr<EXPayItemCell> weakCell = cell;
    cell->buyBlock = [weakList, weakCell](const EXPayServiceinfo& quote) {
        auto list = weakList.lock();
        auto card = weakCell.lock();
        if (list && card) list->pay(card, quote);
    };
    return cell;
}

// Reaches only the cards on screen. The others get their state from cellForRowAtIndexPath() when
// they scroll into view.
void EXPaylistView::holdButtons(bool held) {
    for (const auto& cell : tableView()->visibleCells())
        if (auto card = std::dynamic_pointer_cast<EXPayItemCell>(cell)) card->buyBtn->setEnabled(!held);
}

// onChange is set before submitPay(), so that a change of state during the submission already
// reaches holdButtons(). The action belongs to the view model, and each purchase replaces the
// handler of the one before.
void EXPaylistView::pay(const std::shared_ptr<EXPayItemCell>& cell, const EXPayServiceinfo& quote) {
    currentCell = cell;
    std::weak_ptr<EXPaylistView> weak = std::static_pointer_cast<EXPaylistView>(shared_from_this());
    // The cards stay held while the purchase is out; while its outcome is
    // unknown they take a tap, which says so.
    vm->payAction()->onChange = [weak](Keelbase::MoneyAction::State state) {
        if (auto self = weak.lock()) self->holdButtons(state == Keelbase::MoneyAction::State::inFlight);
    };
    // The name is copied now because quote refers to the card's own model, which a reload can
    // replace before the reply arrives.
    vm->submitPay(quote,
                  [weak, name = quote.name](const EXPayResult&) {
                      auto self = weak.lock();
                      // If the list is gone when the reply comes, no notice is opened.
                      if (!self) return;
                      // Has to happen before the result is copied into the notice, which shows the
                      // service's name in its title and its text.
                      if (self->vm->payResult) self->vm->payResult->serviceName = name;
                      auto notice = EXJumpTipViewController::create();
                      notice->model = self->vm->payResult;
                      // A view has no navigation controller of its own, so the push goes through
                      // the topmost screen. If that screen is not in a navigation stack, nothing
                      // opens.
                      auto top = payTopScreen();
                      if (auto nav = top ? top->navigationController() : nullptr) nav->pushViewController(notice, true);
                  },
                  {});
}

// --- Screen ---

const std::shared_ptr<platform::UIButton>& EXPayListViewController::countDownBtn() {
    // The 30 seconds also stand in restart() and tick(), so change them together. A tap does not
    // pause the countdown; it starts it over with new quotes.
    if (!countDownBtn_) {
        countDownBtn_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        countDownBtn_->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
        countDownBtn_->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
        countDownBtn_->setTitle("30s", platform::UIControlStateNormal);
        std::weak_ptr<EXPayListViewController> weak =
            std::static_pointer_cast<EXPayListViewController>(shared_from_this());
        countDownBtn_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->restart();
            },
            platform::UIControlEventTouchUpInside);
    }
    return countDownBtn_;
}

const std::shared_ptr<platform::UIButton>& EXPayListViewController::refreshBtn() {
    if (!refreshBtn_) {
        refreshBtn_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        refreshBtn_->setImage(platform::UIImage::imageNamed("shuaxin"), platform::UIControlStateNormal);
        refreshBtn_->imageView()->setContentMode(platform::UIViewContentMode::scaleAspectFit);
        std::weak_ptr<EXPayListViewController> weak =
            std::static_pointer_cast<EXPayListViewController>(shared_from_this());
        // Does the same as a tap on the countdown.
        refreshBtn_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->restart();
            },
            platform::UIControlEventTouchUpInside);
    }
    return refreshBtn_;
}

const std::shared_ptr<EXPaylistView>& EXPayListViewController::mainView() {
    if (!mainView_) mainView_ = EXPaylistView::create();
    return mainView_;
}

// Holds the screen weakly: the view model is shared and can outlive this screen, and a reply that
// arrives after it has closed then does nothing.
std::function<void()> EXPayListViewController::reloadCompletion() {
    std::weak_ptr<EXPayListViewController> weak = std::static_pointer_cast<EXPayListViewController>(shared_from_this());
    return [weak] {
        auto self = weak.lock();
        if (!self) return;
        // The model is handed over before the reload because the table's callbacks read the quotes
        // through it.
        self->mainView()->vm = self->vm;
        self->mainView()->tableView()->reloadData();
    };
}

// Asks for quotes without touching the countdown, unlike restart().
void EXPayListViewController::request() {
    vm->requestPayList(reloadCompletion());
}

// Resets the countdown along with the request. Otherwise a tap at 3s would be followed by the
// automatic request three seconds later.
void EXPayListViewController::restart() {
    countDownSeconds = 30;
    countDownBtn()->setTitle("30s", platform::UIControlStateNormal);
    vm->requestPayList(reloadCompletion());
}

// Called once a second. From 30, the 29th tick shows 1s; the 30th reaches 0, requests new quotes
// and goes back to 30 before the title is written, so 0s never appears. The next round starts
// without waiting for the reply.
void EXPayListViewController::tick() {
    --countDownSeconds;
    if (countDownSeconds <= 0) {
        countDownSeconds = 30;
        vm->requestPayList(reloadCompletion());
    }
    countDownBtn()->setTitle(std::to_string(countDownSeconds) + "s", platform::UIControlStateNormal);
}

void EXPayListViewController::setNavCustomV() {
    setNavtype(NavType::list);
    setLastVC(false);
    navCustomView()->setBackgroundColor(Keelbase::ThemeView::bg());
    navCustomView()->middleTitle()->setText(LanguageTools::getString("creditCard_text4"));
    Keelbase::setEnlargeEdgeWithTop(*refreshBtn(), 10, 30, 15, 15);
    const auto& backdrop = navCustomView()->backView();
    // Both buttons go into the same parent before the constraints below, since the countdown is
    // tied to the refresh button's left edge.
    backdrop->addSubview(countDownBtn());
    backdrop->addSubview(refreshBtn());
    const auto back = navCustomView()->popBtn();
    constraints::makeConstraints(refreshBtn(), [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-10);
        make.top().equalTo(constraints::of(back).top());
        make.size().equalTo(platform::CGSize{25, 25});
    });
    constraints::makeConstraints(countDownBtn(), [&](ConstraintMaker& make) {
        make.right().equalTo(constraints::of(refreshBtn()).left());
        make.top().equalTo(constraints::of(back).top());
        make.size().equalTo(platform::CGSize{30, 25});
    });
    // The timer's subscription lives in bag_, a member of this screen, so a strong pointer in it
    // would keep the screen and the timer alive together. With a weak one, the timer ends when the
    // screen goes. Each run of this method starts another timer, and two of them would count down
    // twice as fast.
    std::weak_ptr<EXPayListViewController> weak = std::static_pointer_cast<EXPayListViewController>(shared_from_this());
    rx::Observable<long long>::interval(1.0)
        .subscribe([weak](long long) {
            if (auto self = weak.lock()) self->tick();
        })
        .disposed(bag_);
}

void EXPayListViewController::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    // Opened while a purchase's outcome is unknown: held, and said so.
    (void)vm->payAction();
    // The records a lost purchase would show in, as they stand before it.
    vm->loadFirstRecords();
    contentView()->addSubview(mainView());
    constraints::makeConstraints(mainView(), [](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.bottom().equalToSuperview().offset(-Keelbase::EXSafeAreaBottom());
    });
    // Loads the first quotes at once, without waiting for the countdown to run out.
    vm->requestPayList(reloadCompletion());
    // The view model has already fetched these quotes itself, so the table is only reloaded and
    // nothing is requested. The completion holds the screen weakly, so this subscription does not
    // keep it alive.
    bag_.insert(
        vm->payListRefreshed.subscribe([completion = reloadCompletion()](EXCreditResultStatus) { completion(); }));
}

}  // namespace Tradehall
