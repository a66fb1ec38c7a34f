/*
 * Builds the order-type sheet and keeps its title bar and its pages on the same index.
 * configSubView() makes one page per entry of `types`, and configTitles() names them in the same
 * order, so a position means the same type in `types`, in the titles and in `vcs`. show() creates
 * the sheet, then stores the requested type, selects its page and only then presents it. The paged
 * list asks the sheet itself for its pages through numberOfLists() and initListAt().
 */
#include "swap/orderentry/EXOrderTypeShowAlert.hpp"

#include <algorithm>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSUIKitExtensions.hpp"

namespace Swap {

using constraints::ConstraintMaker;
using constraints::of;

void EXOrderTypeShowItemView::setSubView() {
    setBackgroundColor(Keelbase::ThemeView::alertBg());
    titleLabel->setFont(Keelbase::ThemeFont::BodyMedium());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    // Zero lifts the line limit, so a long heading wraps instead of being cut.
    titleLabel->setNumberOfLines(0);
    contentView->setEditable(false);
    // The page's height is fixed by the sheet, so an explanation longer than its room has to
    // scroll.
    contentView->setScrollEnabled(true);
    contentView->setBackgroundColor(Keelbase::ThemeView::alertBg());
    contentView->setTextColor(Keelbase::ThemeLabel::colorMedium());
    contentView->setTextAlignment(platform::NSTextAlignment::left);
    addSubview(titleLabel);
    addSubview(contentView);
    of(titleLabel).makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(22);
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
    });
    of(contentView).makeConstraints([this](ConstraintMaker& make) {
        // Hung from the heading's lower edge and pinned to the page's bottom, the text takes
        // whatever height a wrapped heading leaves.
        make.top().equalTo(of(titleLabel).bottom()).offset(8);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.bottom().equalToSuperview();
    });
}

// Line and paragraph spacing need a paragraph style, so the explanation is set as attributed text
// and brings its font and colour along as attributes.
void EXOrderTypeShowItemView::setContent(const std::string& content) {
    platform::NSParagraphStyle paragraph;
    paragraph.lineSpacing = 5;
    paragraph.paragraphSpacing = 20;
    contentView->setAttributedText(platform::NSAttributedString::create(
        content, {.font = Keelbase::ThemeFont::SecondaryRegular(),
                  .foregroundColor = platform::UIColorPtr(Keelbase::ThemeLabel::colorMedium()),
                  .paragraphStyle = paragraph}));
}

std::shared_ptr<EXOrderTypeShowAlert> EXOrderTypeShowAlert::show(std::optional<EXSwapMarketOrderType> type) {
    auto sheet = EXCOCustomBaseView::create<EXOrderTypeShowAlert>();
    sheet->type = type;
    // Without a type the selection is left untouched.
    if (sheet->type) sheet->selectStart(sheet->startIndex());
    EXAlert::showSheet(sheet, true, true, false);
    return sheet;
}

int EXOrderTypeShowAlert::startIndex() const {
    if (!type) return 0;
    // postOnly stands fourth in `types`, so it gives 3. A type that is not listed falls back to
    // the first page.
    const auto found = std::find(types.begin(), types.end(), *type);
    return found == types.end() ? 0 : static_cast<int>(found - types.begin());
}

// Both halves get the index before the reload, so the bar does not reload with one page while the
// list starts on another.
void EXOrderTypeShowAlert::selectStart(int index) {
    segmentedView->defaultSelectedIndex = index;
    listContainerView()->setDefaultSelectedIndex(index);
    segmentedView->reloadData();
}

// Built on first use because the list needs the sheet as its data source, and shared_from_this()
// works only once a shared pointer owns the sheet. The inner cast gets back to the sheet's own
// type, from which the data source interface can be reached.
const std::shared_ptr<segmentedtitle::ListContainerView>& EXOrderTypeShowAlert::listContainerView() {
    if (!listContainerView_)
        listContainerView_ =
            segmentedtitle::ListContainerView::create(std::static_pointer_cast<ListContainerDataSource>(
                std::static_pointer_cast<EXOrderTypeShowAlert>(shared_from_this())));
    return listContainerView_;
}

const std::shared_ptr<platform::UIButton>& EXOrderTypeShowAlert::cancelButton() {
    if (!cancelButton_) {
        cancelButton_ = exs_sheetCancelButton();
        // The sheet owns the button and the button owns this handler; a strong pointer here would
        // keep the sheet alive through its own button.
        std::weak_ptr<EXOrderTypeShowAlert> weak = std::static_pointer_cast<EXOrderTypeShowAlert>(shared_from_this());
        cancelButton_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->clickCancelButton();
            },
            platform::UIControlEventTouchUpInside);
    }
    return cancelButton_;
}

std::vector<std::string> EXOrderTypeShowAlert::configTitles() {
    std::vector<std::string> titles;
    for (const auto& entry : types) titles.push_back(entry.display());
    return titles;
}

void EXOrderTypeShowAlert::setSubView() {
    EXBaseContainView::setSubView();
    configSubView();
    // A bottom sheet spans the screen; the title bar takes what the close button leaves.
    auto box = frame();
    // A frame without a width yet takes the device's; a width already given is kept. The height is
    // kHeight either way.
    box.size = {box.size.width > 0 ? box.size.width : Keelbase::Device_W(), kHeight};
    setFrame(box);
}

void EXOrderTypeShowAlert::configSubView() {
    setBackgroundColor(Keelbase::ThemeView::alertBg());
    // Meant to run once per sheet: `vcs` is not emptied first, so a second call would append
    // another set of pages behind the first.
    for (const auto& entry : types) {
        auto page = EXCOCustomBaseView::create<EXOrderTypeShowItemView>();
        page->type = entry;
        page->titleLabel->setText(entry.indicator());
        page->setContent(entry.indicatorDetail());
        vcs.push_back(page);
    }
    // Going through the two accessors creates the views; the constraints below use the bare
    // members and need them filled.
    addSubview(cancelButton());
    addSubview(listContainerView());
    // Beside the close button every order type's title shows whole, five of them in English too.
    segmentedView->fitsTitles = true;
    segmentedView->leastTitleSize = 10;
    of(segmentedView).remakeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(8);
        make.height().equalTo(44);
        make.left().equalToSuperview();
    });
    // The bar has no right edge of its own, so this chain sets its width. On a sheet 375 wide with
    // a button of 45, the bar gets 375 - 16 - 45 - 10 = 304.
    of(cancelButton_).makeConstraints([this](ConstraintMaker& make) {
        make.left().equalTo(of(segmentedView).right()).offset(10);
        make.centerY().equalTo(segmentedView);
        make.right().equalToSuperview().offset(-16);
        // At least its old room, and what its word needs in a longer language.
        make.width().greaterThanOrEqualTo(45);
        make.height().equalTo(18);
    });
    setSegmentIndicatorType(EXCOSegmentIndicatorStyle::line);
    segmentedView->setListContainer(listContainerView_);
    // The bar hands its selection to the list it now drives.
    segmentedView->reloadData();
    // The pages take the rest of the sheet's fixed height, which sizes the sheet when shown.
    of(listContainerView_).makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(of(segmentedView).bottom()).offset(5);
        make.left().right().bottom().equalToSuperview();
        // What remains of 316 under the top margin, the bar and the gap is 259.
        make.height().equalTo(kHeight - 8 - 44 - 5);
    });
}

void EXOrderTypeShowAlert::clickCancelButton() {
    EXAlert::dismiss();
}

// Repeated on each layout pass, so the rounding follows the sheet's current size.
void EXOrderTypeShowAlert::layoutSubviews() {
    EXBaseContainView::layoutSubviews();
    Keelbase::roundCorners(*this, platform::UIRectCornerTopLeft | platform::UIRectCornerTopRight, 12);
}

// Counted from the bar's titles, so the list has as many places as there are titles to tap;
// without a title source there are none.
int EXOrderTypeShowAlert::numberOfLists(segmentedtitle::ListContainerView&) {
    auto titles = segmentedView->dataSource();
    return titles ? titles->numberOfItems() : 0;
}

std::shared_ptr<segmentedtitle::ListContainerList> EXOrderTypeShowAlert::initListAt(segmentedtitle::ListContainerView&,
                                                                                    int index) {
    // The sign is tested before the cast, which would turn a negative index into a huge one. An
    // index without a page gives null.
    if (index < 0 || index >= static_cast<int>(vcs.size())) return nullptr;
    return vcs[static_cast<std::size_t>(index)];
}

}  // namespace Swap
