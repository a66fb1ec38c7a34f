/*
 * Shows selectable entries as a two-column grid with a confirm button below, and a placeholder
 * over the grid when there are none. setItems stores the shared entries, reloads the grid and sets
 * its height; the collection view then asks back for the count and the cards, and each card draws
 * itself from its entry. A tap flips the flag in the shared entry and reloads that card, and
 * clickBtn collects the keys of the ticked entries for btnClick. The setters work on views made in
 * setSubView, so that has to run first.
 */
#include "keelbase/ui/lists/EXRecommendView.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/Log.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"

namespace Keelbase {

using constraints::ConstraintMaker;
using platform::CGFloat;
using platform::NSIndexPath;
using platform::UIControlStateNormal;

// --- Placeholder ---

void EXComEmptyView::setSubView() {
    // The three views are stacked from the top, each tied to the one above, so a label that grows
    // to several lines pushes the retry button down.
    const auto& texts = EXUIDatasource::shared();
    imgV = platform::UIImageView::create();
    imgV->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    imgV->setImage(texts.emptyImage);
    label = platform::UILabel::create();
    label->setNumberOfLines(0);
    label->setText(texts.no_data);
    label->setTextColor(themeColor("label.colorLite"));
    label->setFont(ThemeFont::SecondaryRegular());
    label->setTextAlignment(platform::NSTextAlignment::center);
    addSubview(imgV);
    addSubview(label);
    constraints::makeConstraints(imgV, [](ConstraintMaker& make) {
        make.size().equalTo(platform::CGSize{60, 60});
        make.top().equalToSuperview();
        make.centerX().equalToSuperview();
    });
    constraints::makeConstraints(label, [this](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(imgV).bottom()).offset(10);
        // As tall as its lines: a failed load says more than fits on one.
        make.height().greaterThanOrEqualTo(17);
        make.left().right().equalToSuperview();
    });
    retryBtn = platform::UIButton::create();
    retryBtn->setTitle(texts.check_refresh_more, UIControlStateNormal);
    retryBtn->setTitleColor(themeColor("label.colorHighlight"), UIControlStateNormal);
    if (auto title = retryBtn->titleLabel()) title->setFont(ThemeFont::BodyRegular());
    // Only showLoad brings the button up, once there is a failed load and something to run.
    retryBtn->setHidden(true);
    // The button's handler lives as long as this view, so it holds the view weakly to avoid a
    // cycle.
    std::weak_ptr<EXComEmptyView> weak = std::static_pointer_cast<EXComEmptyView>(shared_from_this());
    retryBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            auto self = weak.lock();
            if (!self || !self->retry_) return;
            // The callback may call showLoad, which replaces retry_; running a copy keeps the
            // function alive until it returns.
            const auto retry = self->retry_;
            retry();
        },
        platform::UIControlEventTouchUpInside);
    addSubview(retryBtn);
    constraints::makeConstraints(retryBtn, [this](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(label).bottom()).offset(10);
        make.height().equalTo(30);
        make.left().right().equalToSuperview();
    });
}

void EXComEmptyView::showLoad(EXListLoad load, std::function<void()> retry) {
    load_ = load;
    retry_ = std::move(retry);
    const auto& texts = EXUIDatasource::shared();
    showPlaceholderLoad(*imgV, *label, load, texts.emptyImage, texts.no_data);
    // This tests retry_ because retry was moved from above. A failed load without a callback shows
    // its text but no button, and a later call for another state hides the button again.
    retryBtn->setHidden(load != EXListLoad::failed || !retry_);
}

// --- Card ---

EXRecommendCollectionViewCell::EXRecommendCollectionViewCell()
    : titleLabel(platform::UILabel::create()),
      subTitleLabel(platform::UILabel::create()),
      checkImg(platform::UIImageView::create()) {
    // The dashes stand in until setItem brings an entry; the constraints wait for build.
    titleLabel->setText("--");
    titleLabel->setTextColor(themeColor("label.colorLite"));
    titleLabel->setFont(ThemeFont::BodyMedium());
    titleLabel->setTextAlignment(platform::NSTextAlignment::left);
    subTitleLabel->setText("--");
    subTitleLabel->setTextColor(themeColor("label.colorDark"));
    subTitleLabel->setFont(ThemeFont::SecondaryRegular());
    subTitleLabel->setTextAlignment(platform::NSTextAlignment::left);
    checkImg->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    setBackgroundColor(themeColor("bBg2"));
    contentView()->setBackgroundColor(themeColor("bBg2"));
    layer()->setCornerRadius(10);
    setClipsToBounds(true);
}

void EXRecommendCollectionViewCell::didMoveToSuperview() {
    UICollectionViewCell::didMoveToSuperview();
    build();
}

void EXRecommendCollectionViewCell::build() {
    // didMoveToSuperview can run more than once for the same card, for instance when it is moved
    // or removed. The flag keeps the subviews and constraints from being added again.
    if (built_) return;
    built_ = true;
    const auto& content = contentView();
    content->addSubview(checkImg);
    content->addSubview(titleLabel);
    content->addSubview(subTitleLabel);
    constraints::makeConstraints(checkImg, [](ConstraintMaker& make) {
        make.size().equalTo(platform::CGSize{16, 16});
        make.right().equalToSuperview().offset(-16);
        make.centerY().equalToSuperview();
    });
    // The subtitle hangs from the title, which gets its own constraints only in layoutTitle below.
    // All three views are already in the content view by then, as constraints between them need a
    // common ancestor.
    constraints::makeConstraints(subTitleLabel, [this](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.top().equalTo(constraints::of(titleLabel).bottom()).offset(4);
    });
    // Applies the choice that setItem may have stored before the card was built.
    layoutTitle(singleLine_);
}

// Before build the choice is only remembered, since the title is not yet in the content view.
// Afterwards the title's constraints are remade and not added to: the two forms fix it by its
// centre or by its top, and a reused card would otherwise keep both. A line count of 0 lets a
// single-line card's title wrap freely.
void EXRecommendCollectionViewCell::layoutTitle(bool singleLine) {
    singleLine_ = singleLine;
    if (!built_) return;
    subTitleLabel->setHidden(singleLine);
    titleLabel->setNumberOfLines(singleLine ? 0 : 1);
    constraints::remakeConstraints(titleLabel, [this, singleLine](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().lessThanOrEqualTo(constraints::of(checkImg).right());
        if (singleLine) {
            make.centerY().equalToSuperview();
        } else {
            make.top().equalToSuperview().offset(11);
        }
    });
}

void EXRecommendCollectionViewCell::setItem(RecommendItemPtr item) {
    // A null entry becomes a fresh default one, so item_ is never null and the lines below can
    // read it without a check.
    item_ = item ? std::move(item) : std::make_shared<RecommendItem>();
    titleLabel->setText(item_->title);
    // The styled title replaces the plain one, even when it is empty.
    titleLabel->setAttributedText(item_->attrtitle ? item_->attrtitle
                                                   : std::make_shared<platform::NSAttributedString>());
    subTitleLabel->setText(item_->subtitle);
    const auto& texts = EXUIDatasource::shared();
    checkImg->setImage(item_->isSelected ? texts.check_img : texts.unCheck_img);
    // A reused card goes back to two lines for an item that has them.
    layoutTitle(item_->sigle);
}

// --- Grid ---

EXRecommendView::EXRecommendView(const platform::CGRect& frame) : EXBaseView(frame) {}

CGFloat EXRecommendView::getViewHeight(int count) {
    // The division rounds an odd count up to a full row. Five entries make 3 rows: 3 * 60 + 2 * 12
    // + 30 = 234. None make 0 rows and 0 - 12 + 30 = 18, which is why setItems uses a fixed height
    // for an empty grid.
    const int rows = (count + 1) / 2;
    return rows * 60 + (rows - 1) * 12 + topMargin;
}

void EXRecommendView::setSubView() {
    empty = EXBaseView::create<EXComEmptyView>();
    empty->setHidden(true);

    layout = std::make_shared<platform::UICollectionViewFlowLayout>();
    layout->scrollDirection = platform::UICollectionViewScrollDirection::vertical;
    // Two cards, the gap and the side insets fill the screen's width exactly: at 375 a card is
    // (375 - 32 - 15) / 2 = 164 wide, and 16 + 164 + 15 + 164 + 16 = 375. The height of 60 and the
    // spacing of 12 are repeated in getViewHeight, so they have to change together.
    layout->itemSize = {(Device_W() - 32 - 15) / 2, 60};
    layout->minimumLineSpacing = 12;
    layout->minimumInteritemSpacing = 15;
    layout->sectionInset = {topMargin, 16, 0, 16};

    mainCollection = platform::UICollectionView::create({}, layout);
    mainCollection->setBackgroundColor(themeColor("bBg1"));
    mainCollection->showsHorizontalScrollIndicator = false;
    mainCollection->showsVerticalScrollIndicator = false;
    mainCollection->setPagingEnabled(true);
    mainCollection->bounces = false;
    mainCollection->setClipsToBounds(false);
    mainCollection->contentInsetAdjustmentBehavior = platform::UIScrollViewContentInsetAdjustmentBehavior::never;
    // The class has to be registered under this identifier before cellForItemAtIndexPath dequeues
    // with it.
    mainCollection->registerClass<EXRecommendCollectionViewCell>(recommendCollectionViewCell);
    // shared_from_this needs a shared_ptr to own the view already, so this cannot run from the
    // constructor.
    auto self = std::dynamic_pointer_cast<EXRecommendView>(shared_from_this());
    mainCollection->setDataSource(std::static_pointer_cast<platform::UICollectionViewDataSource>(self));
    mainCollection->setDelegate(std::static_pointer_cast<platform::UICollectionViewDelegate>(self));

    sureBtm = platform::UIButton::create();
    sureBtm->titleLabel()->setFont(ThemeFont::BodyMedium());
    sureBtm->setTitleColor(themeColor("label.colorLite"), UIControlStateNormal);
    std::weak_ptr<EXRecommendView> weak = self;
    sureBtm->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto me = weak.lock()) me->clickBtn();
        },
        platform::UIControlEventTouchUpInside);

    addSubview(mainCollection);
    constraints::makeConstraints(mainCollection, [](ConstraintMaker& make) {
        make.left().right().top().equalToSuperview();
        // 204 is three rows of 60 with two gaps of 12, the starting height until setItems sets
        // another.
        make.height().equalTo(topMargin + 204);
    });
    addSubview(sureBtm);
    constraints::makeConstraints(sureBtm, [this](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(mainCollection).bottom()).offset(20);
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.height().equalTo(48);
    });
    addSubview(empty);
    // Over the grid it stands for.
    constraints::makeConstraints(empty, [this](ConstraintMaker& make) {
        make.width().equalTo(200);
        make.height().equalTo(EXComEmptyView::getHeight());
        make.centerX().equalToSuperview();
        // Centring on the grid, and not on the whole view, keeps the placeholder clear of the
        // button. Both have to be subviews by now.
        make.centerY().equalTo(constraints::of(mainCollection).centerY());
    });
}

void EXRecommendView::layoutSubviews() {
    EXBaseView::layoutSubviews();
    // A capsule at whatever height the button ends up.
    if (sureBtm) roundCorners(*sureBtm, platform::UIRectCornerAllCorners, sureBtm->bounds().size.height / 2);
}

void EXRecommendView::setGridHeight(CGFloat height) {
    // Changes the height constraint made in setSubView; adding a second one would conflict with
    // it.
    constraints::updateConstraints(mainCollection, [height](ConstraintMaker& make) { make.height().equalTo(height); });
    setNeedsLayout();
}

void EXRecommendView::setItems(std::vector<RecommendItemPtr> items) {
    items_ = std::move(items);
    // With no entries there is nothing to confirm, so the button goes and the placeholder comes.
    // The grid falls back to 30 + 204 = 234, the height of three rows, which leaves the
    // placeholder its room.
    sureBtm->setHidden(items_.empty());
    mainCollection->reloadData();
    empty->setHidden(!items_.empty());
    setGridHeight(items_.empty() ? topMargin + 204 : getViewHeight(static_cast<int>(items_.size())));
}

void EXRecommendView::setBtnTitle(std::string title) {
    btnTitle_ = std::move(title);
    sureBtm->setTitle(btnTitle_, UIControlStateNormal);
}

void EXRecommendView::setBtnStyle(BtnStyle style) {
    btnStyle_ = style;
    // The qualified name reaches the free function for a button and a state, which the view's own
    // setBackgroundColor would hide. The disabled colour comes from the theme whatever the style.
    Keelbase::setBackgroundColor(*sureBtm, style.bgColor(), UIControlStateNormal);
    Keelbase::setBackgroundColor(*sureBtm, style.bgHighLightColor(), platform::UIControlStateHighlighted);
    Keelbase::setBackgroundColor(*sureBtm, style.bgColor(), platform::UIControlStateSelected);
    Keelbase::setBackgroundColor(*sureBtm, themeColor("btn.disable"), platform::UIControlStateDisabled);
    sureBtm->setTitleColor(style.titleColor(), UIControlStateNormal);
}

void EXRecommendView::setEmptyImage(std::shared_ptr<platform::UIImage> image) {
    empty->imgV->setImage(std::move(image));
}

int EXRecommendView::numberOfItemsInSection(platform::UICollectionView&, int) {
    return static_cast<int>(items_.size());
}

std::shared_ptr<platform::UICollectionViewCell> EXRecommendView::cellForItemAtIndexPath(
    platform::UICollectionView& view, const NSIndexPath& ip) {
    auto cell = view.dequeueReusableCell(recommendCollectionViewCell, ip);
    // A card of another type or an index outside the entries is handed back as dequeued, without
    // reading past the vector.
    if (auto card = std::dynamic_pointer_cast<EXRecommendCollectionViewCell>(cell);
        card && ip.item() >= 0 && ip.item() < static_cast<int>(items_.size()))
        card->setItem(items_[static_cast<std::size_t>(ip.item())]);
    return cell;
}

void EXRecommendView::didSelectItemAtIndexPath(platform::UICollectionView& view, const NSIndexPath& ip) {
    if (ip.item() < 0 || ip.item() >= static_cast<int>(items_.size())) return;
    auto& item = *items_[static_cast<std::size_t>(ip.item())];
    // The flag changes in the shared entry, so the owner sees it at once. The card itself changes
    // only through the reload, which runs setItem again and picks the other check image.
    item.isSelected = !item.isSelected;
    view.reloadItemsAtIndexPaths({ip});
    // The button is enabled while at least one entry is ticked, so unticking the last one disables
    // it.
    bool anyTicked = false;
    for (const auto& i : items_) anyTicked = anyTicked || i->isSelected;
    sureBtm->setEnabled(anyTicked);
}

void EXRecommendView::clickBtn() {
    std::vector<std::string> keys;
    for (const auto& item : items_) {
        if (!item->isSelected) continue;
        platform::log(platform::LogLevel::Debug, "i.index=" + item->index);
        keys.push_back(item->index);
    }
    // The handler is copied first, so it may replace btnClick while it runs. The keys follow the
    // order of the grid, and the list is empty when nothing is ticked.
    if (auto report = btnClick) report(keys);
}

}  // namespace Keelbase
