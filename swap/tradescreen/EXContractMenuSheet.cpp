/*
 * Shows a panel from the top of the screen with a grid of menu entries and a footer that adds the
 * current contract to the favourites or removes it. `show` sizes the panel from the number of
 * entries, fills it and hands it to EXAlert; the grid then asks the panel for cells and the
 * footer. A tap on an entry or the footer copies the matching callback, closes the panel and
 * passes the choice on through EXAlert::dismissEnd. The panel stores no favourite itself: it reads
 * the list in setItemModel and leaves any change to the caller.
 */
#include "swap/tradescreen/EXContractMenuSheet.hpp"

#include <algorithm>
#include <cmath>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/base/KeelbaseLayouts.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/animation/UIViewAnimation.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSGeometry.hpp"

namespace Swap {

namespace menusheet {

using constraints::ConstraintMaker;
using constraints::of;

constexpr platform::CGFloat kMarginLeft = 16;  // the screens' left margin
// Counted once for the whole grid, not per row.
constexpr platform::CGFloat kRowInsets = 20 + 20;
// One entry with a one-line caption: the picture's 32, a gap of 4 and at least 14 of text make 50.
constexpr platform::CGFloat kItemHeight = 50;
// Lies between rows only, so a grid of three rows has two of them.
constexpr platform::CGFloat kLineGap = 20;

}  // namespace menusheet

// --- an entry ---

EXContractMenuItemView::EXContractMenuItemView(const platform::CGRect& frame)
    : platform::UICollectionViewCell(frame),
      imgV_(platform::UIImageView::create()),
      nameLabel_(platform::UILabel::create()) {
    using namespace menusheet;
    contentView()->setBackgroundColor(Keelbase::ThemeView::alertBg());
    nameLabel_->setFont(Keelbase::ThemeFont::SecondaryRegular());
    nameLabel_->setTextColor(Keelbase::ThemeLabel::colorLite());
    nameLabel_->setTextAlignment(platform::NSTextAlignment::center);
    nameLabel_->setNumberOfLines(2);
    imgV_->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    const auto& content = contentView();
    content->addSubview(imgV_);
    content->addSubview(nameLabel_);
    of(imgV_).makeConstraints([&](ConstraintMaker& make) {
        make.size().equalTo(platform::CGSize{32, 32});
        make.top().centerX().equalTo(content);
    });
    // No bottom constraint is set, so the caption can grow downwards past the cell.
    of(nameLabel_).makeConstraints([&](ConstraintMaker& make) {
        make.left().right().equalTo(content).inset(5);
        make.top().equalTo(of(imgV_).bottom()).offset(4);
        // A caption too wide for one line takes its second line in the gap below the row.
        make.height().greaterThanOrEqualTo(14);
    });
}

void EXContractMenuItemView::setModel(std::shared_ptr<EXSBouncedModel> model) {
    // A null model is replaced by a fresh default one, so model_ can be dereferenced below and by
    // later callers.
    model_ = model ? std::move(model) : EXSBouncedModel::create();
    imgV_->setImage(svg_themeImageNamed(model_->img));
    platform::NSParagraphStyle paragraph;
    // Minimum and maximum are equal, which fixes each line at 15. A two-line caption thus ends at
    // 32 + 4 + 30 = 66, which is 16 below the row's 50 and still inside the 20 of kLineGap.
    paragraph.minimumLineHeight = 15;
    paragraph.maximumLineHeight = 15;
    paragraph.alignment = platform::NSTextAlignment::center;
    // The attributed text brings its own font, colour and alignment, so a change to the label's
    // settings in the constructor alone would not show once a model is set.
    nameLabel_->setAttributedText(platform::NSAttributedString::create(
        model_->name, {.font = Keelbase::ThemeFont::SecondaryRegular(),
                       .foregroundColor = platform::UIColorPtr(Keelbase::ThemeLabel::colorLite()),
                       .paragraphStyle = paragraph}));
}

// --- the footer ---

MenuFooterView::MenuFooterView(const platform::CGRect& frame)
    : platform::UICollectionReusableView(frame),
      imageIV_(platform::UIButton::buttonWithType(platform::UIButtonType::custom)),
      titleLabel_(platform::UILabel::create()) {
    // The button serves as a two-state picture: its selected flag is the footer's only record of
    // whether the contract is a favourite.
    imageIV_->setImage(svg_themeImageNamed("public_notfavorited"), platform::UIControlStateNormal);
    imageIV_->setImage(svg_themeImageNamed("public_favorites"), platform::UIControlStateSelected);
    // The whole footer takes the tap.
    imageIV_->setUserInteractionEnabled(false);
    titleLabel_->setFont(Keelbase::ThemeFont::SecondaryBold());
    titleLabel_->setTextColor(Keelbase::ThemeLabel::colorLite());
    // Stands in until the panel sets the real text in viewForSupplementaryElementOfKind.
    titleLabel_->setText("--");
}

// Two steps, because setSubView needs shared_from_this, which does not work inside a constructor.
// The grid's registration uses this function as its factory.
std::shared_ptr<MenuFooterView> MenuFooterView::create(const platform::CGRect& frame) {
    auto footer = std::make_shared<MenuFooterView>(frame);
    footer->setSubView();
    return footer;
}

void MenuFooterView::setSubView() {
    using namespace menusheet;
    // Captures no owner: the recogniser lives as long as the footer.
    addGestureRecognizer(
        std::make_shared<platform::UITapGestureRecognizer>([this](platform::UIGestureRecognizer&) { click(); }));
    // The subviews are added before the constraints, which tie them to one another and to the
    // footer. Call this once per footer, since a second call would add another tap recogniser.
    setBackgroundColor(Keelbase::ThemeView::alertBg());
    bgView->setBackgroundColor(Keelbase::ThemeView::card2());
    addSubview(bgView);
    bgView->addSubview(imageIV_);
    bgView->addSubview(titleLabel_);
    auto me = shared_from_this();
    // The card takes 32 at the top of the footer; the rest of the footer's height below it stays
    // plain background.
    of(bgView).makeConstraints([&](ConstraintMaker& make) {
        make.left().right().equalTo(me).inset(16);
        make.top().equalTo(me);
        make.height().equalTo(32);
    });
    of(imageIV_).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(bgView).offset(10);
        make.centerY().equalTo(bgView);
        make.size().equalTo(platform::CGSize{15, 15});
    });
    of(titleLabel_).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(of(imageIV_).right()).offset(10);
        make.centerY().equalTo(bgView);
    });
}

// Flips the state first and then reports the new one: true means the contract is to be added,
// false that it is to be removed.
void MenuFooterView::click() {
    imageIV_->setSelected(!imageIV_->isSelected());
    if (likeBlock) likeBlock(imageIV_->isSelected());
}

void MenuFooterView::layoutSubviews() {
    platform::UICollectionReusableView::layoutSubviews();
    // Done on each layout pass because the card's width follows the footer's, and its size is not
    // known earlier.
    Keelbase::roundCorners(*bgView,
                           platform::UIRectCornerTopLeft | platform::UIRectCornerTopRight |
                               platform::UIRectCornerBottomLeft | platform::UIRectCornerBottomRight,
                           4);
}

// --- the panel ---

std::shared_ptr<EXContractMenuSheet> EXContractMenuSheet::create(const platform::CGRect& frame) {
    auto sheet = std::make_shared<EXContractMenuSheet>(frame);
    sheet->build();
    return sheet;
}

EXContractMenuSheet::EXContractMenuSheet(const platform::CGRect& frame) : platform::UIView(frame) {}

EXContractMenuSheet::~EXContractMenuSheet() = default;

std::shared_ptr<EXContractMenuSheet> EXContractMenuSheet::self() {
    return std::static_pointer_cast<EXContractMenuSheet>(shared_from_this());
}

// The panel's height is fixed here from the number of entries: status bar, 44 for the title bar
// and the grid with its footer, or a flat 100 without entries. Binding other entries later moves
// the grid but not the panel's frame.
std::shared_ptr<EXContractMenuSheet> EXContractMenuSheet::show(
    const std::vector<std::shared_ptr<EXSBouncedModel>>& entries, const std::optional<EXSwapItemModel>& item,
    std::function<void(const EXSBouncedModel&)> chosen, std::function<void(bool)> favourite) {
    const platform::CGFloat height =
        entries.empty() ? 100 : EX_NAV_STATUS_HEIGHT() + 44 + getCollectionViewHeight(static_cast<int>(entries.size()));
    auto sheet = create({0, 0, Keelbase::Device_W(), height});
    sheet->setItemModel(item);
    sheet->bindSudokus(entries);
    // Both callbacks are in place before the panel is shown, so the first tap already finds them.
    sheet->menuItemCallback = std::move(chosen);
    sheet->addFavirateCallback = std::move(favourite);
    EXAlert::showDropView(sheet, 0, true);
    return sheet;
}

const std::shared_ptr<platform::UIView>& EXContractMenuSheet::titleBg() {
    if (!titleBg_) {
        titleBg_ = platform::UIView::create();
        titleBg_->setBackgroundColor(Keelbase::ThemeView::alertBg());
    }
    return titleBg_;
}

const std::shared_ptr<platform::UILabel>& EXContractMenuSheet::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = platform::UILabel::create();
        titleLabel_->setText(EXLanguageTools::getString("cp_contract_setting_title"));
        titleLabel_->setFont(Keelbase::ThemeFont::HeadMedium());
        titleLabel_->setTextColor(Keelbase::ThemeLabel::colorLite());
    }
    return titleLabel_;
}

const std::shared_ptr<platform::UIButton>& EXContractMenuSheet::closeBtn() {
    if (!closeBtn_) {
        closeBtn_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        closeBtn_->setImage(svg_themeImageNamed("public_icon_close"), platform::UIControlStateNormal);
        // The button belongs to the panel, so a strong capture in its handler would keep the panel
        // alive after closing.
        std::weak_ptr<EXContractMenuSheet> weak = self();
        closeBtn_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto sheet = weak.lock()) sheet->dismiss();
            },
            platform::UIControlEventTouchUpInside);
    }
    return closeBtn_;
}

// Created without a frame, since its size comes from the constraints in bindSudokus. The cell and
// footer types registered here are what the static casts in the data source methods rely on.
const std::shared_ptr<platform::UICollectionView>& EXContractMenuSheet::sudokuCollection() {
    if (sudokuCollection_) return sudokuCollection_;
    sudokuCollection_ =
        platform::UICollectionView::create({}, Keelbase::KeelbaseLayouts::contractMenuVerticalLayouts());
    auto& grid = *sudokuCollection_;
    grid.setBackgroundColor(Keelbase::ThemeView::alertBg());
    grid.showsVerticalScrollIndicator = false;
    grid.showsHorizontalScrollIndicator = false;
    grid.setPagingEnabled(false);
    grid.bounces = true;
    // Entries start their entrance one cell height above their place, and a two-line caption
    // reaches below its row; clipping could cut either off at the grid's edge.
    grid.setClipsToBounds(false);
    grid.contentInsetAdjustmentBehavior = platform::UIScrollViewContentInsetAdjustmentBehavior::never;
    grid.registerClass<EXContractMenuItemView>(cellid);
    grid.registerSupplementaryView(platform::UICollectionElementKindSectionFooter, footid,
                                   [] { return MenuFooterView::create(); });
    grid.setDataSource(std::static_pointer_cast<platform::UICollectionViewDataSource>(self()));
    grid.setDelegate(std::static_pointer_cast<platform::UICollectionViewDelegate>(self()));
    return sudokuCollection_;
}

// Places only the title bar and its contents. The grid is added but left unconstrained, because
// its height depends on the entries.
void EXContractMenuSheet::build() {
    using namespace menusheet;
    auto me = shared_from_this();
    setBackgroundColor(Keelbase::ThemeView::alertBg());
    addSubview(titleBg());
    titleBg()->addSubview(titleLabel());
    titleBg()->addSubview(closeBtn());
    addSubview(sudokuCollection());
    of(titleBg()).makeConstraints([&](ConstraintMaker& make) {
        make.left().right().equalTo(me);
        // This offset and the height of 44 below are the same two terms that `show` adds to the
        // grid's height; change them together.
        make.top().equalTo(me).offset(EX_NAV_STATUS_HEIGHT());
        make.height().equalTo(44);
    });
    of(titleLabel()).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(titleBg()).offset(kMarginLeft);
        make.centerY().equalTo(titleBg());
        make.height().equalTo(20);
    });
    of(closeBtn()).makeConstraints([&](ConstraintMaker& make) {
        make.right().equalTo(titleBg()).offset(-16);
        make.centerY().equalTo(titleBg());
        make.size().equalTo(platform::CGSize{20, 20});
    });
}

void EXContractMenuSheet::bindSudokus(const std::vector<std::shared_ptr<EXSBouncedModel>>& entries) {
    sudokudatas = entries;
    auto me = shared_from_this();
    // Remade instead of added to, so binding again replaces the old height and does not conflict
    // with it.
    constraints::remakeConstraints(sudokuCollection(), [&](menusheet::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(titleBg()).bottom());
        make.left().right().equalTo(me);
        make.height().equalTo(getCollectionViewHeight(static_cast<int>(entries.size())));
    });
    sudokuCollection()->reloadData();
}

// Returns the grid's height with the footer, at four entries per row. Up to four entries, and none
// too, give one row: 40 + 50 = 90. Five give two rows, 40 + 100 + 20 = 160, and nine give three,
// 40 + 150 + 40 = 230. kFooterHeight is added to each.
platform::CGFloat EXContractMenuSheet::getCollectionViewHeight(int count) {
    using namespace menusheet;
    platform::CGFloat grid = kRowInsets + kItemHeight;
    if (count >= 5) {
        // Divides as floats so that a part-filled row counts: 5 / 4 is 1.25 and rounds up to 2,
        // where integer division would give 1.
        const auto rows = static_cast<platform::CGFloat>(std::ceil(static_cast<float>(count) / 4.0f));
        // Only the rows are capped at the content height; the footer comes on top of the cap.
        grid = std::min(kRowInsets + kItemHeight * rows + kLineGap * (rows - 1), Keelbase::CONTENT_H());
    }
    return grid + kFooterHeight;
}

// Looks the contract's id up as text, because the stored favourites are compared as strings.
// Without a contract userLiked keeps its earlier value.
void EXContractMenuSheet::setItemModel(const std::optional<EXSwapItemModel>& item) {
    itemModel_ = item;
    if (item) {
        const auto liked = EXStoreData::getCollectionCoinMap();
        userLiked = std::find(liked.begin(), liked.end(), std::to_string(item->instrument_id)) != liked.end();
    }
    // The footer's star and text are set only when the grid asks for it, so a reload is needed to
    // show the new contract.
    sudokuCollection()->reloadData();
}

// Closes without calling either callback; this is the close button's path.
void EXContractMenuSheet::dismiss() {
    EXAlert::dismiss();
}

// Without a contract nothing is reported and the panel stays open. Otherwise only the wish is
// passed on; neither userLiked nor the stored favourites change here.
void EXContractMenuSheet::collecion(bool add) {
    if (!itemModel_) return;
    // The panel may be released once it has closed; the report goes on.
    auto report = addFavirateCallback;
    EXAlert::dismissEnd(
        [report, add] {
            if (report) report(add);
        },
        kReportDelay);
}

// A favourite gets the text for removing, any other contract the one for adding. "Add %@" with a
// contract shown as X becomes "Add", two spaces and "X": one space from the text, one from the
// placeholder.
std::string EXContractMenuSheet::footerText() const {
    std::string text = EXLanguageTools::getString(userLiked ? "cp_contract_delete_optional_symbol"
                                                            : "cp_contract_add_optional_symbol");
    // Placeholders become spaces; the name goes at the end, whatever the language pack says.
    for (auto at = text.find("%@"); at != std::string::npos; at = text.find("%@", at + 1)) text.replace(at, 2, " ");
    // If there is no contract, or its info is not found, the sentence is returned without a name.
    if (itemModel_)
        if (const auto contract = itemModel_->ex_contractInfo()) text += contract->showName();
    return text;
}

std::shared_ptr<platform::UICollectionViewCell> EXContractMenuSheet::cellForItemAtIndexPath(
    platform::UICollectionView& collection, const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXContractMenuItemView>(collection.dequeueReusableCell(cellid, indexPath));
    const auto row = static_cast<std::size_t>(indexPath.item());
    // setModel overwrites both picture and caption, so a reused cell keeps nothing of its former
    // entry. A row past the data leaves the cell as it was dequeued.
    if (row < sudokudatas.size()) cell->setModel(sudokudatas[row]);
    return cell;
}

std::shared_ptr<platform::UICollectionReusableView> EXContractMenuSheet::viewForSupplementaryElementOfKind(
    platform::UICollectionView& collection, const std::string& kind, const platform::NSIndexPath& indexPath) {
    // Other kinds get an empty view, so the grid is never handed null.
    if (kind != platform::UICollectionElementKindSectionFooter)
        return std::make_shared<platform::UICollectionReusableView>();
    auto footer =
        std::static_pointer_cast<MenuFooterView>(collection.dequeueReusableSupplementaryView(kind, footid, indexPath));
    std::weak_ptr<EXContractMenuSheet> weak = self();
    // Set on each request because footers are reused; the weak capture keeps the footer from
    // holding the panel that holds it.
    footer->likeBlock = [weak](bool add) {
        if (auto sheet = weak.lock()) sheet->collecion(add);
    };
    // A tap flips the button by itself, so this line brings it back to the panel's own userLiked
    // whenever the footer is requested again.
    footer->imageIV()->setSelected(userLiked);
    footer->titleLabel()->setText(footerText());
    return footer;
}

void EXContractMenuSheet::willDisplayCell(platform::UICollectionView& collection, platform::UICollectionViewCell& cell,
                                          const platform::NSIndexPath& indexPath) {
    moveAnimation(collection, cell, indexPath);
}

// Drops a cell into place from one cell height above while it fades in, later the further it lies
// from the top left corner. Each index path plays once: the list is not cleared on a reload, so
// new entries at a known path appear without motion.
void EXContractMenuSheet::moveAnimation(platform::UICollectionView& /*collection*/,
                                        platform::UICollectionViewCell& cell, const platform::NSIndexPath& indexPath) {
    if (std::find(showedIdxPath.begin(), showedIdxPath.end(), indexPath) != showedIdxPath.end()) return;
    showedIdxPath.push_back(indexPath);
    // Read before the cell is moved, since this frame is where the animation has to end.
    const auto place = cell.frame();
    const auto bounds = cell.bounds();
    // The position counted in cell widths, and in cell heights below; an empty size gives 0 and
    // avoids a division by zero.
    const double across = place.size.width > 0 ? place.origin.x / place.size.width : 0;
    const double down = place.size.height > 0 ? place.origin.y / place.size.height : 0;
    // The second root flattens the growth, so far cells do not lag too long. A cell of 80 × 50 at
    // (240, 200) has across 3 and down 4: the distance 5 becomes about 2.24, and the delay is
    // delayBase times that. The cell at the origin starts at once.
    const double distance = std::sqrt(std::sqrt(across * across + down * down));
    cell.setFrame({place.origin.x, place.origin.y - bounds.size.height, bounds.size.width, bounds.size.height});
    // Only the content fades, so the alpha of the cell itself is left alone.
    cell.contentView()->setAlpha(0);
    platform::UIViewAnimationOptions options;
    options.duration = animationDuration;
    options.delay = delayBase * distance;
    // A ratio below 1 lets the spring overshoot, so the cell bounces before it rests.
    options.dampingRatio = 0.5;
    options.initialSpringVelocity = 5;
    // The animation must not keep a cell alive; if it has gone, the block does nothing. `place` is
    // captured by value because this function will have returned.
    std::weak_ptr<platform::UIView> weakCell = std::static_pointer_cast<platform::UIView>(cell.shared_from_this());
    platform::UIViewAnimation::animate(options, [weakCell, place] {
        auto shown = std::static_pointer_cast<platform::UICollectionViewCell>(weakCell.lock());
        if (!shown) return;
        shown->contentView()->setAlpha(1);
        shown->setFrame(place);
    });
}

void EXContractMenuSheet::didSelectItemAtIndexPath(platform::UICollectionView& /*collection*/,
                                                   const platform::NSIndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.item());
    // A tap on a row without an entry is ignored, and the panel stays open.
    if (row >= sudokudatas.size()) return;
    // The entry and the callback are copied out first, because the panel that holds them may be
    // released before the report runs.
    const auto entry = sudokudatas[row];
    auto report = menuItemCallback;
    EXAlert::dismissEnd(
        [report, entry] {
            if (report) report(*entry);
        },
        kReportDelay);
}

void EXContractMenuSheet::layoutSubviews() {
    platform::UIView::layoutSubviews();
    // Only the bottom corners, because the panel sits against the top edge of the screen. Repeated
    // on each layout pass so the rounding follows the current size.
    Keelbase::roundCorners(*this, platform::UIRectCornerBottomLeft | platform::UIRectCornerBottomRight, 20);
}

}  // namespace Swap
