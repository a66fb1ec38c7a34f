/*
 * Builds the daily sign-in panel: a title, a note, a strip of day tiles and a button.
 * reloadSignInfo carries signModel into the labels and the button and gives the strip its day
 * records, from which the collection view fills the tiles. A tap on the button passes the login
 * check and then the safety conditions the record asks for, and only after that reaches
 * doSignCallBack. The panel sends no request itself.
 */
#include "tradehall/rewards/EXTaskSIgnMainView.hpp"

#include <algorithm>

#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIViewController.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"
#include "tradehall/base/kit/navigation/EXTradeHeaderView.hpp"
#include "tradehall/base/kit/safety/EXOTCSafetyCheckVm.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;
using Keelbase::UIFontEx;

std::shared_ptr<platform::UIColor> signColor(const char* key) {
    return Keelbase::UIColorEx().named(key);
}

std::shared_ptr<platform::UILabel> signLabel(platform::CGFloat size, const char* colour) {
    auto label = platform::UILabel::create();
    label->setFont(UIFontEx::medium(size));
    label->setTextColor(signColor(colour));
    return label;
}

std::string signFormat(std::string_view key, const std::string& argument) {
    return Keelbase::formatWithArguments(LanguageTools::getString(key), {argument});
}

// The controller whose view holds this one, or a new empty one.
std::shared_ptr<platform::UIViewController> signHostController(const platform::UIView& view) {
    // The climb starts at the parent and stops at the first controller, which is the nearest one.
    // The new controller at the end keeps the result from being null.
    for (auto v = view.superview(); v; v = v->superview())
        if (auto vc = v->viewController()) return vc;
    return std::make_shared<platform::UIViewController>();
}

}  // namespace

// --- Day tile ---

EXSignDayItemCell::EXSignDayItemCell() {
    bgImage = platform::UIImageView::create();
    bgImage->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    amountLabel = signLabel(14, "text3");
    usdtLabel = platform::UILabel::create();
    usdtLabel->setFont(UIFontEx::regular(12));
    usdtLabel->setTextColor(signColor("text3"));
    dayLabel = signLabel(12, "text3");
    contentView()->addSubview(bgImage);
    // The labels are children of the image view, so their offsets are measured from the tile
    // picture and they are drawn on top of it.
    bgImage->addSubview(amountLabel);
    bgImage->addSubview(usdtLabel);
    bgImage->addSubview(dayLabel);
    constraints::makeConstraints(bgImage, [&](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // The right edge is only an upper limit: a short amount keeps its natural width and a long one
    // stops at the tile's edge.
    constraints::makeConstraints(amountLabel, [&](ConstraintMaker& make) {
        make.top().left().equalToSuperview().offset(4);
        make.height().equalTo(16);
        make.right().lessThanOrEqualTo(bgImage);
    });
    constraints::makeConstraints(usdtLabel, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(4);
        make.top().equalTo(constraints::of(amountLabel).bottom());
        make.height().equalTo(14);
        make.right().lessThanOrEqualTo(bgImage);
    });
    constraints::makeConstraints(dayLabel, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(4);
        make.bottom().equalToSuperview().offset(-2);
        make.height().equalTo(14);
        make.right().lessThanOrEqualTo(bgImage);
    });
}

void EXSignDayItemCell::prepareForReuse() {
    platform::UICollectionViewCell::prepareForReuse();
    // Only the record is dropped here. Texts, colours and picture are all set again by reloadDay
    // once the tile has its next record.
    signItem.reset();
}

void EXSignDayItemCell::reloadDay() {
    if (!signItem) return;
    amountLabel->setText(signItem->amount);
    usdtLabel->setText(signItem->coin);
    dayLabel->setText(signItem->index);
    // Both branches set all three colours and the picture, because a reused tile may last have
    // shown the other state.
    if (signItem->hasSigned) {
        amountLabel->setTextColor(platform::UIColor::whiteColor());
        dayLabel->setTextColor(platform::UIColor::whiteColor());
        // White like the day and amount: the theme's grey is unreadable on the checked tile.
        usdtLabel->setTextColor(platform::UIColor::whiteColor());
        bgImage->setImage(svgIconImage("task_checked", true));
    } else {
        amountLabel->setTextColor(signColor("text3"));
        dayLabel->setTextColor(signColor("text3"));
        usdtLabel->setTextColor(signColor("text3"));
        bgImage->setImage(Keelbase::UIImageTheme::themeImageNamed("task_uncheck"));
    }
}

// --- Strip ---

std::shared_ptr<EXTaskSIngDaylistView> EXTaskSIngDaylistView::create() {
    auto view = std::make_shared<EXTaskSIngDaylistView>();
    view->addSubview(view->collection());
    constraints::makeConstraints(view->collection(), [&](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    return view;
}

// Built on first use and then kept, so later calls return the same collection view with its
// registered cell class.
const std::shared_ptr<platform::UICollectionView>& EXTaskSIngDaylistView::collection() {
    if (!collection_) {
        auto layout = std::make_shared<platform::UICollectionViewFlowLayout>();
        layout->scrollDirection = platform::UICollectionViewScrollDirection::horizontal;
        layout->minimumLineSpacing = 3;
        layout->itemSize = {EXTaskSIgnMainView::kTileWidth, EXTaskSIgnMainView::kTileHeight};
        // This frame is only a starting size; the edge constraints made in create tie the
        // collection to the strip.
        collection_ = platform::UICollectionView::create({0, 0, 326, EXTaskSIgnMainView::kTileHeight}, layout);
        collection_->showsHorizontalScrollIndicator = false;
        collection_->showsVerticalScrollIndicator = false;
        collection_->setPagingEnabled(true);
        collection_->bounces = false;
        collection_->setClipsToBounds(false);
        collection_->setBackgroundColor(signColor("fill3"));
        collection_->registerClass<EXSignDayItemCell>(cellId);
    }
    return collection_;
}

// Before a record arrives there is no list, which counts as zero tiles.
int EXTaskSIngDaylistView::numberOfItemsInSection(platform::UICollectionView&, int) {
    return signListModel ? static_cast<int>(signListModel->size()) : 0;
}

std::shared_ptr<platform::UICollectionViewCell> EXTaskSIngDaylistView::cellForItemAtIndexPath(
    platform::UICollectionView& view, const platform::NSIndexPath& path) {
    // The collection view must get a cell back, so an unexpected cell type is answered with a
    // plain blank one.
    auto cell = std::dynamic_pointer_cast<EXSignDayItemCell>(view.dequeueReusableCell(cellId, path));
    if (!cell) return std::make_shared<platform::UICollectionViewCell>();
    if (signListModel && path.item() >= 0 && static_cast<std::size_t>(path.item()) < signListModel->size())
        cell->signItem = (*signListModel)[static_cast<std::size_t>(path.item())];
    cell->reloadDay();
    return cell;
}

// --- Panel ---

std::shared_ptr<EXTaskSIgnMainView> EXTaskSIgnMainView::create() {
    auto view = std::make_shared<EXTaskSIgnMainView>();
    // layoutPanel calls shared_from_this, which works only once make_shared has finished. That is
    // why it runs here and cannot be called from the constructor.
    view->layoutPanel();
    return view;
}

void EXTaskSIgnMainView::layoutPanel() {
    setBackgroundColor(signColor("fill3"));
    layer()->setCornerRadius(4);
    titleLabel = signLabel(18, "text1");
    titleLabel->setTextAlignment(platform::NSTextAlignment::center);
    titleLabel->setNumberOfLines(0);
    contentLabel = signLabel(10, "text3");
    contentLabel->setTextAlignment(platform::NSTextAlignment::center);
    contentLabel->setNumberOfLines(0);
    signList = EXTaskSIngDaylistView::create();
    signBtn = EXButton::create();
    signBtn->setSelectStyle(EXButtonStyles::blueColor);
    signBtn->titleLabel()->setFont(UIFontEx::medium(14));
    addSubview(titleLabel);
    addSubview(contentLabel);
    addSubview(signList);
    addSubview(signBtn);
    const auto width = Keelbase::Device_W();
    constraints::makeConstraints(titleLabel, [&](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(24);
        make.centerX().equalToSuperview();
        make.height().greaterThanOrEqualTo(21);
        // The title may use the screen's width less 48. panelHeight measures the title with the
        // same limit, and the note with the same 200 as below, so each pair of numbers must stay
        // equal.
        make.width().lessThanOrEqualTo(width - 48);
    });
    constraints::makeConstraints(contentLabel, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(titleLabel).bottom()).offset(8);
        make.width().equalTo(200);
        make.centerX().equalToSuperview();
    });
    constraints::makeConstraints(signList, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(contentLabel).bottom()).offset(24);
        make.centerX().equalToSuperview();
        // Seven tiles have six gaps between them, and the 3 is the layout's minimumLineSpacing, so
        // the width is 7 * kTileWidth + 18. A full week then fits exactly without scrolling.
        make.width().equalTo(7 * kTileWidth + 6 * 3);
        make.height().equalTo(kTileHeight);
    });
    constraints::makeConstraints(signBtn, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(signList).bottom()).offset(27);
        make.centerX().equalToSuperview();
        make.width().equalTo(124);
        make.height().equalTo(36);
    });
    // The strip is its own data source and delegate. Until they are set, the collection has
    // nothing to ask for tiles and stays empty.
    signList->collection()->setDataSource(signList);
    signList->collection()->setDelegate(signList);
    // The panel owns the button that stores this handler, so the handler holds the panel weakly to
    // avoid a cycle.
    std::weak_ptr<EXTaskSIgnMainView> weak = std::static_pointer_cast<EXTaskSIgnMainView>(shared_from_this());
    signBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->doSign();
        },
        platform::UIControlEventTouchUpInside);
}

// Adds up the vertical chain of layoutPanel without reading any state of a panel, so the height
// can be known before a record is loaded. With both texts at their minimum the sum is 24 + 21 + 8
// + 24 + 24 + 27 + 36 + 19 = 183 plus kTileHeight. The floor of 237 therefore matters only for
// tiles lower than 54. A change to an offset in layoutPanel has to be repeated here.
double EXTaskSIgnMainView::panelHeight() {
    const auto title = signFormat("rewardCenter_text2", "7");
    const auto description = signFormat("rewardCenter_text3", "8");
    const double t = Keelbase::textSizeWithFont(title, UIFontEx::medium(18), Keelbase::Device_W() - 48, 0).height;
    const double d = Keelbase::textSizeWithFont(description, UIFontEx::medium(10), 200, 0).height;
    const double height = 24 + std::max(t, 21.0) + 8 + std::max(d, 24.0) + 24 + kTileHeight + 27 + 36 + 19;
    return std::max(height, 237.0);
}

// Needs signModel to be set first; without it the panel keeps what it shows.
void EXTaskSIgnMainView::reloadSignInfo() {
    if (!signModel) return;
    titleLabel->setText(signFormat("rewardCenter_text2", signModel->seriateSignInNum));
    contentLabel->setText(signFormat("rewardCenter_text3", EXAppConfigManager::shared()->cfgModel().timeZone));
    // A guest gets an enabled button because the tap is the way to login. With a token saved, only
    // an isSignIn of exactly 0 leaves the button enabled.
    const bool canSign = !savedLoginToken() || signModel->isSignIn == "0";
    signBtn->setTitle(LanguageTools::getString(canSign ? "rewardCenter_text12" : "rewardCenter_text11"),
                      platform::UIControlStateNormal);
    signBtn->setEnabled(canSign);
    // The new list must be in place before reloadData, since the reload takes the number of tiles
    // and their contents from it.
    signList->signListModel = signModel->signShowInfos();
    signList->collection()->reloadData();
    // Has to follow setTitle, because the width is fitted to the title the button carries now.
    updateWidthToTitle(signBtn, 20, 4);
}

// Login comes first because the safety conditions read the user's data. A failed condition ends
// the tap here, after checkSignConditions has shown its sheet.
void EXTaskSIgnMainView::doSign() {
    if (!savedLoginToken()) {
        BusinessTools::presentLogin("");
        return;
    }
    if (!checkSignConditions()) return;
    if (doSignCallBack) doSignCallBack();
}

// Each flag in the record adds an item to required and a condition to the result. For example,
// with isKyc 1, authLevel 1, isTwoCheck 1 and googleStatus 0, identity is true, result becomes
// false, and the sheet is given both items.
bool EXTaskSIgnMainView::checkSignConditions() {
    // Without a record no condition is known, so the tap goes through to the callback.
    if (!signModel) return true;
    std::vector<SafetyTypes> required;
    bool identity = true;
    const auto user = UserInfoEntity::sharedInstance();
    if (signModel->isKyc == 1) {
        required.push_back(SafetyTypes::reaName);
        identity = user->authLevel == "1";
    }
    bool result = identity;
    if (signModel->isTwoCheck == 1) {
        required.push_back(SafetyTypes::bindGoogle);
        // identity is joined in again because this line overwrites result. Without it, a bound
        // Google check would hide a failed identity check.
        result = user->googleStatus == "1" && identity;
    }
    if (!result) {
        // The safety items signing in still needs, each row opening its setting.
        if (!safetyCheck_) safetyCheck_ = EXOTCSafetyCheckVm::create();
        safetyCheck_->showChecklistSheet(signHostController(*this), "common_text_tip", "rewardCenter_text40", required);
    }
    return result;
}

}  // namespace Tradehall
