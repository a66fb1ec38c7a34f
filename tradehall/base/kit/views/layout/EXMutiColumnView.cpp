/*
 * Builds rows of equal columns that show a title over a detail, a title beside an icon, two title
 * and value pairs, or two plain labels. Each view's create() registers the built-in interface
 * files and then has NibBaseView build the view under its class name. The loaders fill in the
 * stack or label members that setItems writes to later, so those members are tested before use.
 * The item views are made in two steps, construction and then subviews, and get their alignment
 * after that.
 */
#include "tradehall/base/kit/views/layout/EXMutiColumnView.hpp"

#include <mutex>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "keelbase/ui/extensions/UIStackViewEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"

namespace Tradehall {

namespace {

// Left leaves the switch by break and shares the final return, so the function has a result for a
// value outside the enum too.
platform::NSTextAlignment textAlignment(EXColumnAlignment alignment) {
    switch (alignment) {
        case EXColumnAlignment::right:
            return platform::NSTextAlignment::right;
        case EXColumnAlignment::center:
            return platform::NSTextAlignment::center;
        case EXColumnAlignment::left:
            break;
    }
    return platform::NSTextAlignment::left;
}

// With fillEqually the columns have the same width whatever their content: three items across 300
// points get 100 each.
std::shared_ptr<platform::UIStackView> equalColumnsStack() {
    auto stack = platform::UIStackView::create();
    stack->setAxis(platform::UILayoutConstraintAxis::horizontal);
    stack->setDistribution(platform::UIStackViewDistribution::fillEqually);
    stack->setAlignment(platform::UIStackViewAlignment::fill);
    return stack;
}

// The shipped interface files of the column views, made once; a test or a
// screen may register its own first.
void registerColumnFiles() {
    // Every create() calls this, but the body runs once even when several threads arrive together.
    static std::once_flag once;
    std::call_once(once, [] {
        auto registerIfMissing = [](const char* name, NibBaseView::NibLoader loader) {
            // A loader registered earlier under the same name is kept, so the built-in one is only
            // a fallback.
            if (!NibBaseView::hasNib(name)) NibBaseView::registerNib(name, std::move(loader));
        };
        registerIfMissing("EXMutiColumnView", [](NibBaseView& owner) {
            auto stack = equalColumnsStack();
            // The cast is unchecked, so this name may only be loaded for an EXMutiColumnView; the
            // same bond between name and class holds for the loaders below. Storing the stack here
            // is what gives setItems something to fill.
            static_cast<EXMutiColumnView&>(owner).containerView = stack;
            return std::static_pointer_cast<platform::UIView>(stack);
        });
        registerIfMissing("EXHorizontalColumnView", [](NibBaseView& owner) {
            auto stack = equalColumnsStack();
            static_cast<EXHorizontalColumnView&>(owner).containerStack = stack;
            return std::static_pointer_cast<platform::UIView>(stack);
        });
        registerIfMissing("EXFourColumnView", [](NibBaseView& owner) {
            auto& view = static_cast<EXFourColumnView&>(owner);
            auto content = platform::UIView::create();
            // Loading into the same owner again must not leave older labels in front, because
            // setItems addresses them by index.
            view.fourColumnTitles.clear();
            view.forColumnValues.clear();
            std::vector<std::shared_ptr<platform::UIView>> columns;
            // Two columns of two labels make the four. Title and value are pushed in the same
            // pass, so equal indexes in the two collections belong to one column.
            for (int i = 0; i < 2; ++i) {
                auto title = platform::UILabel::create();
                auto value = platform::UILabel::create();
                auto column = platform::UIStackView::create({title, value});
                column->setAxis(platform::UILayoutConstraintAxis::vertical);
                column->setSpacing(4);
                view.fourColumnTitles.push_back(title);
                view.forColumnValues.push_back(value);
                columns.push_back(column);
            }
            auto row = platform::UIStackView::create(columns);
            row->setDistribution(platform::UIStackViewDistribution::fillEqually);
            content->addSubview(row);
            // This loader returns a plain view around the row, so the row has to be pinned to its
            // edges to fill it.
            constraints::makeConstraints(row,
                                         [&](constraints::ConstraintMaker& make) { make.edges().equalTo(content); });
            return content;
        });
        registerIfMissing("EXSideBySideLabel", [](NibBaseView& owner) {
            auto& view = static_cast<EXSideBySideLabel&>(owner);
            view.leftSideLabel = platform::UILabel::create();
            view.rightSideLabel = platform::UILabel::create();
            // The left label keeps its default alignment and the right one is set to the right,
            // which pushes the two texts to the outer ends of the row.
            view.rightSideLabel->setTextAlignment(platform::NSTextAlignment::right);
            auto row = platform::UIStackView::create({view.leftSideLabel, view.rightSideLabel});
            row->setDistribution(platform::UIStackViewDistribution::fillEqually);
            return std::static_pointer_cast<platform::UIView>(row);
        });
    });
}

}  // namespace

// Subviews are set up after construction because setupSubviews calls shared_from_this, which works
// only once a shared_ptr owns the object. Items should therefore be made through create() and not
// by the constructor alone.
std::shared_ptr<ColumnItem> ColumnItem::create(const platform::CGRect& frame) {
    auto item = std::make_shared<ColumnItem>(frame);
    item->setupSubviews();
    return item;
}

ColumnItem::ColumnItem(const platform::CGRect& frame) : platform::UIView(frame) {}

void ColumnItem::setupSubviews() {
    auto self = shared_from_this();
    // The two containers are siblings: the first fills the whole item, and the second, added later
    // and so drawn above it, holds the labels.
    addSubview(container);
    addSubview(itemContainer);
    itemContainer->addSubview(titleLabel);
    itemContainer->addSubview(detailLabel);
    // A long figure in a narrow column shrinks a little rather than lose its last digits.
    for (const auto& label : {titleLabel, detailLabel}) {
        label->setAdjustsFontSizeToFitWidth(true);
        // At the limit of 0.7 a 20 point font goes down to 14; text that is still too wide is cut
        // off.
        label->setMinimumScaleFactor(0.7);
    }
    constraints::makeConstraints(container, [&](constraints::ConstraintMaker& make) {
        make.left().top().equalTo(self);
        make.width().height().equalTo(self);
    });
    // Centred and no wider than the item, this is only the starting position; setAlignment
    // replaces it.
    constraints::makeConstraints(itemContainer, [&](constraints::ConstraintMaker& make) {
        make.center().equalTo(self);
        make.width().lessThanOrEqualTo(self);
    });
    // The labels give their container its height, as no other constraint sets it: a title of 14
    // and a detail of 17 make 14 + 9 + 17 = 40.
    constraints::makeConstraints(titleLabel, [&](constraints::ConstraintMaker& make) {
        make.top().left().right().equalTo(itemContainer);
        make.bottom().equalTo(constraints::of(detailLabel).top()).offset(-9);
    });
    constraints::makeConstraints(
        detailLabel, [&](constraints::ConstraintMaker& make) { make.bottom().left().right().equalTo(itemContainer); });
}

// Moves the block of labels within the item and aligns the text inside it. Center does not centre
// the text: it stays aligned to the left, and only the block moves.
void ColumnItem::setAlignment(EXColumnAlignment alignment) {
    auto self = shared_from_this();
    const auto text =
        alignment == EXColumnAlignment::right ? platform::NSTextAlignment::right : platform::NSTextAlignment::left;
    titleLabel->setTextAlignment(text);
    detailLabel->setTextAlignment(text);
    // Remaking drops the centring from setupSubviews, which would otherwise fight the new left or
    // right edge. That is also why centerY is stated again at the end.
    constraints::remakeConstraints(itemContainer, [&](constraints::ConstraintMaker& make) {
        switch (alignment) {
            case EXColumnAlignment::left:
                make.left().equalTo(self);
                break;
            case EXColumnAlignment::right:
                make.right().equalTo(self);
                break;
            case EXColumnAlignment::center:
                // Both sides are pinned here, so the width is fixed as well: in an item 120 wide
                // the block starts at 30 and is 90 wide.
                make.left().equalTo(self).offset(30);
                make.right().equalTo(self);
                break;
        }
        make.centerY().equalTo(self);
    });
}

// The registration comes first, since building the view looks up its interface file by name.
std::shared_ptr<EXMutiColumnView> EXMutiColumnView::create() {
    registerColumnFiles();
    return NibBaseView::create<EXMutiColumnView>();
}

// Replaces the columns: the old ones leave the stack and the list together, so containers matches
// what is shown. Passing an empty list clears the view.
void EXMutiColumnView::setItems(const ColumnEntries& items) {
    if (!containerView) return;
    if (!containers.empty()) {
        Keelbase::removeAllArrangedSubviews(*containerView);
        containers.clear();
    }
    for (const auto& entry : items) {
        // A null entry takes up no column, so {a, null, b} gives two halves and b is at index 1 of
        // containers. An entry that is present must have a style, because it is read without a
        // test.
        if (!entry) continue;
        auto item = ColumnItem::create();
        item->titleLabel->setFont(entry->style->topLabelFont);
        item->titleLabel->setTextColor(entry->style->topLabelColor);
        item->titleLabel->setText(entry->title);
        item->detailLabel->setFont(entry->style->bottomLabelFont);
        item->detailLabel->setTextColor(entry->style->bottomLabelColor);
        item->detailLabel->setText(entry->content);
        // The alignment is set before the item joins the stack; its constraints refer only to the
        // item's own subviews, so they do not need the parent.
        item->setAlignment(entry->aliment);
        containerView->addArrangedSubview(item);
        containers.push_back(item);
    }
}

// The same two steps as for ColumnItem, and for the same reason: the set-up needs a shared_ptr
// that already owns the item.
std::shared_ptr<HorizontalColumnItem> HorizontalColumnItem::create(const platform::CGRect& frame) {
    auto item = std::make_shared<HorizontalColumnItem>(frame);
    item->setupSubviews();
    return item;
}

HorizontalColumnItem::HorizontalColumnItem(const platform::CGRect& frame) : platform::UIView(frame) {}

void HorizontalColumnItem::setupSubviews() {
    auto self = shared_from_this();
    addSubview(container);
    container->setBackgroundColor(Keelbase::ThemeView::bg());
    container->addSubview(titleLabel);
    container->addSubview(icon);
    // The container has no width of its own, only a cap. It wraps its content: a title 60 wide
    // gives 60 + 5 + 12 = 77, centred in the item.
    constraints::makeConstraints(container, [&](constraints::ConstraintMaker& make) {
        make.center().equalTo(self);
        make.width().lessThanOrEqualTo(self);
    });
    constraints::makeConstraints(titleLabel, [&](constraints::ConstraintMaker& make) {
        // The title is 20 high and the container takes the same height through the next line, so
        // the container needs no height of its own.
        make.height().equalTo(20);
        make.top().height().equalTo(container);
        make.left().equalTo(container);
        make.right().equalTo(constraints::of(icon).left()).offset(-5);
    });
    constraints::makeConstraints(icon, [&](constraints::ConstraintMaker& make) {
        make.width().height().equalTo(12);
        make.centerY().equalTo(titleLabel);
        // This is the same gap of 5 that the title states from its side; the two numbers must
        // change together or the constraints conflict.
        make.left().equalTo(constraints::of(titleLabel).right()).offset(5);
        make.right().equalTo(container);
    });
}

// Moves title and icon as one block. Remaking removes every constraint set on the container
// itself, so the vertical centring and the width cap are given again; those on the title and icon
// belong to other views and stay.
void HorizontalColumnItem::setAlignment(EXColumnAlignment alignment) {
    auto self = shared_from_this();
    constraints::remakeConstraints(container, [&](constraints::ConstraintMaker& make) {
        switch (alignment) {
            case EXColumnAlignment::left:
                make.left().equalTo(self);
                make.centerY().equalTo(self);
                break;
            case EXColumnAlignment::right:
                make.right().equalTo(self);
                make.centerY().equalTo(self);
                break;
            case EXColumnAlignment::center:
                make.center().equalTo(self);
                break;
        }
        make.width().lessThanOrEqualTo(self);
    });
}

std::shared_ptr<EXHorizontalColumnView> EXHorizontalColumnView::create() {
    registerColumnFiles();
    return NibBaseView::create<EXHorizontalColumnView>();
}

// Gives each entry that is not null its own item with a title and a status icon. The entry's
// content is not shown in this layout.
void EXHorizontalColumnView::setItems(const ColumnEntries& items) {
    if (!containerStack) return;
    for (const auto& entry : items) {
        if (!entry) continue;
        auto item = HorizontalColumnItem::create();
        item->setBackgroundColor(Keelbase::ThemeView::bg());
        item->titleLabel->setFont(entry->style->topLabelFont);
        item->titleLabel->setTextColor(entry->style->topLabelColor);
        item->titleLabel->setText(entry->title);
        // This sets the text within the label, while the next call places the whole block, so both
        // follow the entry's alignment.
        item->titleLabel->setTextAlignment(textAlignment(entry->aliment));
        item->setAlignment(entry->aliment);
        // An entry with an empty title still takes its share of the row but gets no icon, which
        // leaves a blank column.
        if (!entry->title.empty()) {
            item->icon->setImage(entry->iconStatus ? svgIconImage("public_checked", true)
                                                   : Keelbase::UIImageTheme::themeImageNamed("fiat_unfinished"));
        }
        containerStack->addArrangedSubview(item);
    }
}

std::shared_ptr<EXFourColumnView> EXFourColumnView::create() {
    registerColumnFiles();
    return NibBaseView::create<EXFourColumnView>();
}

// Writes into the existing labels and creates no views, so calling it again simply overwrites. The
// list must hold exactly two entries; any other size leaves the labels as they were.
void EXFourColumnView::setItems(const ColumnEntries& items) {
    // The interface file must supply two labels in each collection.
    if (items.size() != 2 || fourColumnTitles.size() < 2 || forColumnValues.size() < 2) return;
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& entry = items[i];
        // A null entry leaves its column unchanged, with the text from an earlier call still in
        // place.
        if (!entry) continue;
        auto& title = *fourColumnTitles[i];
        auto& value = *forColumnValues[i];
        title.setFont(entry->style->topLabelFont);
        title.setTextColor(entry->style->topLabelColor);
        title.setText(entry->title);
        value.setFont(entry->style->bottomLabelFont);
        value.setTextColor(entry->style->bottomLabelColor);
        value.setText(entry->content);
        // Center counts as left here, as in ColumnItem, while textAlignment above would keep it
        // centred.
        const auto text = entry->aliment == EXColumnAlignment::right ? platform::NSTextAlignment::right
                                                                     : platform::NSTextAlignment::left;
        title.setTextAlignment(text);
        value.setTextAlignment(text);
    }
}

std::shared_ptr<EXSideBySideLabel> EXSideBySideLabel::create() {
    registerColumnFiles();
    return NibBaseView::create<EXSideBySideLabel>();
}

// The labels come from the interface file, and one registered from elsewhere may leave either of
// them null, so each is tested on its own.
void EXSideBySideLabel::onCreate() {
    setBackgroundColor(Keelbase::ThemekLine::navBg());
    if (leftSideLabel) Keelbase::minimumRegular(*leftSideLabel);
    if (rightSideLabel) Keelbase::minimumRegular(*rightSideLabel);
}

}  // namespace Tradehall
