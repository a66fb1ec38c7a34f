/*
 * Puts empty and filled lists into a window and checks the placeholder that the emptydata
 * functions show over them: its parts and centring, its events, its hold on scrolling and its
 * taps. One object answers as row source, placeholder source and placeholder delegate, and tests
 * steer it through its public fields. Changed answers are picked up at reloadData, so a test sets
 * the fields, reloads, and then reads the placeholder, the scroll flag or the recorded event
 * names. Frames and taps may also need layoutIfNeeded or RunLoop::advance before they can be read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/emptydata/EmptyDataSet.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UICollectionView.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;
using emptydata::EmptyDataSetView;

namespace {

std::shared_ptr<NSAttributedString> text(const std::string& s) {
    return std::make_shared<NSAttributedString>(s);
}

// A list screen: rows for the table and the answers for the placeholder.
class Screen : public UITableViewDataSource,
               public UICollectionViewDataSource,
               public emptydata::EmptyDataSetSource,
               public emptydata::EmptyDataSetDelegate {
public:
    // One count serves both the table and the collection answers, so either list can be driven by
    // it; zero makes a fresh fixture start out empty.
    int rows = 0;
    // The defaults describe a placeholder that shows for an empty list, is not forced over rows,
    // blocks scrolling and takes taps.
    bool display = true, forced = false, allowScroll = false, allowTouch = true;
    bool withButton = true;
    CGFloat offset = 0;
    std::shared_ptr<UIView> custom;
    // Names are appended in call order and stay until a test clears them, so a test about later
    // events must clear after its first reload.
    std::vector<std::string> events;

    int numberOfRowsInSection(UITableView&, int) override { return rows; }
    UITableViewCellPtr cellForRowAtIndexPath(UITableView&, const NSIndexPath&) override {
        return UITableViewCell::create();
    }
    int numberOfItemsInSection(UICollectionView&, int) override { return rows; }
    std::shared_ptr<UICollectionViewCell> cellForItemAtIndexPath(UICollectionView& c, const NSIndexPath& ip) override {
        // Relies on the "cell" identifier having been registered on the collection view before it
        // loads an item.
        return c.dequeueReusableCell("cell", ip);
    }

    std::shared_ptr<UIImage> imageForEmptyDataSet(UIScrollView&) override {
        return UIImage::imageWithColor(UIColor::redColor(), {60, 40});
    }
    std::shared_ptr<NSAttributedString> titleForEmptyDataSet(UIScrollView&) override { return text("Nothing"); }
    std::shared_ptr<NSAttributedString> descriptionForEmptyDataSet(UIScrollView&) override {
        return text("No entries yet");
    }
    std::shared_ptr<NSAttributedString> buttonTitleForEmptyDataSet(UIScrollView&, unsigned state) override {
        // A null title for the other control states, or for the normal state too once withButton
        // is off, means there is no text to offer.
        return withButton && state == UIControlStateNormal ? text("Retry") : nullptr;
    }
    std::shared_ptr<UIView> customViewForEmptyDataSet(UIScrollView&) override { return custom; }
    CGFloat verticalOffsetForEmptyDataSet(UIScrollView&) override { return offset; }

    bool emptyDataSetShouldDisplay(UIScrollView&) override { return display; }
    bool emptyDataSetShouldBeForcedToDisplay(UIScrollView&) override { return forced; }
    bool emptyDataSetShouldAllowScroll(UIScrollView&) override { return allowScroll; }
    bool emptyDataSetShouldAllowTouch(UIScrollView&) override { return allowTouch; }
    void emptyDataSetDidTapView(UIScrollView&, UIView&) override { events.push_back("tapView"); }
    void emptyDataSetDidTapButton(UIScrollView&, UIButton&) override { events.push_back("tapButton"); }
    void emptyDataSetWillAppear(UIScrollView&) override { events.push_back("willAppear"); }
    void emptyDataSetDidAppear(UIScrollView&) override { events.push_back("didAppear"); }
    void emptyDataSetWillDisappear(UIScrollView&) override { events.push_back("willDisappear"); }
    void emptyDataSetDidDisappear(UIScrollView&) override { events.push_back("didDisappear"); }
};

struct EmptyDataFixture : testing::Test {
    std::shared_ptr<UIWindow> window = UIWindow::create({0, 0, 375, 812});
    std::shared_ptr<UITableView> table = UITableView::create({0, 0, 320, 480});
    std::shared_ptr<Screen> screen = std::make_shared<Screen>();

    void SetUp() override {
        window->addSubview(table);
        window->makeKeyAndVisible();
        // The casts pick one interface of the multiply inherited object for each setter; the
        // fixture's own pointer keeps that object alive for the whole test.
        table->setDataSource(std::static_pointer_cast<UITableViewDataSource>(screen));
        emptydata::setEmptyDataSetSource(*table, std::static_pointer_cast<emptydata::EmptyDataSetSource>(screen));
        emptydata::setEmptyDataSetDelegate(*table, std::static_pointer_cast<emptydata::EmptyDataSetDelegate>(screen));
    }
    std::shared_ptr<EmptyDataSetView> placeholder() { return emptydata::emptyDataSetView(*table); }
};

}  // namespace

TEST_F(EmptyDataFixture, EmptyListShowsImageTextsAndButtonStackedInTheMiddle) {
    table->reloadData();
    auto view = placeholder();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->superview().get(), table.get());
    EXPECT_EQ(view->frame(), (CGRect{0, 0, 320, 480}));
    const auto& parts = view->contentView()->subviews();
    // An ASSERT, because the indexing below would run past the end with fewer parts.
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0], view->imageView());
    EXPECT_EQ(parts[1], view->titleLabel());
    EXPECT_EQ(parts[2], view->detailLabel());
    EXPECT_EQ(parts[3], std::static_pointer_cast<UIView>(view->button()));
    EXPECT_EQ(view->imageView()->frame().size, (CGSize{60, 40}));
    // Compares each part with the one before it, hence the start at 1: the gap is 11, so the title
    // begins 11 below the bottom of the 40 high image.
    for (std::size_t i = 1; i < parts.size(); ++i)
        EXPECT_DOUBLE_EQ(parts[i]->frame().origin.y, parts[i - 1]->frame().maxY() + 11);
    // Checks the centre and not the frame, since the content's size depends on measured text. The
    // 320 x 480 table has its centre at 160, 240.
    const CGRect content = view->contentView()->frame();
    EXPECT_DOUBLE_EQ(content.origin.y + content.size.height / 2, 240);
    EXPECT_DOUBLE_EQ(content.origin.x + content.size.width / 2, 160);
    EXPECT_EQ(view->titleLabel()->text(), "Nothing");
    EXPECT_FALSE(table->isScrollEnabled());
    EXPECT_EQ(screen->events, (std::vector<std::string>{"willAppear", "didAppear"}));
}

// A list answered before its first layout has no size yet; the placeholder
// then takes the size the list is laid out to, still centring its parts.
TEST_F(EmptyDataFixture, APlaceholderShownBeforeTheListHasASizeGrowsWithIt) {
    // Must come before the reload, so that the placeholder is created while the list still
    // measures zero by zero.
    table->setFrame({0, 0, 0, 0});
    table->reloadData();
    auto view = placeholder();
    ASSERT_TRUE(view);
    table->setFrame({0, 0, 320, 480});
    // Forces the pending layout now; the frames below are read without waiting for the run loop.
    window->layoutIfNeeded();
    EXPECT_EQ(view->frame(), (CGRect{0, 0, 320, 480}));
    const CGRect content = view->contentView()->frame();
    EXPECT_DOUBLE_EQ(content.origin.x + content.size.width / 2, 160);
    EXPECT_DOUBLE_EQ(content.origin.y + content.size.height / 2, 240);
}

TEST_F(EmptyDataFixture, AnswersDecideWhetherAndWhereItShows) {
    struct Case {
        const char* name;
        int rows;
        bool display, forced, allowScroll;
        CGFloat offset;
        bool shows;
    };
    const std::vector<Case> cases = {
        {"rows hide it", 3, true, false, false, 0, false},
        {"the delegate declines", 0, false, false, false, 0, false},
        {"forced over rows", 3, true, true, false, 0, true},
        {"moved up and scrollable", 0, true, false, true, -135, true},
    };
    // The cases share one table and run in order, so the placeholder goes from hidden to shown
    // along the way. Every answer is set again in each case to keep the previous one from leaking
    // in.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        screen->rows = c.rows;
        screen->display = c.display;
        screen->forced = c.forced;
        screen->allowScroll = c.allowScroll;
        screen->offset = c.offset;
        table->reloadData();
        EXPECT_EQ(emptydata::isEmptyDataSetVisible(*table), c.shows);
        // A hidden placeholder must leave scrolling on even though allowScroll is false in these
        // cases, and there are no parts to measure.
        if (!c.shows) {
            EXPECT_TRUE(table->isScrollEnabled());
            continue;
        }
        EXPECT_EQ(table->isScrollEnabled(), c.allowScroll);
        const CGRect content = placeholder()->contentView()->frame();
        // The offset moves the centre and negative values go up: 240 - 135 = 105 in the last case.
        EXPECT_DOUBLE_EQ(content.origin.y + content.size.height / 2, 240 + c.offset);
    }
}

TEST_F(EmptyDataFixture, RowsArrivingRemoveThePlaceholderAndRestoreScrolling) {
    table->reloadData();
    screen->events.clear();
    screen->rows = 2;
    table->reloadData();
    EXPECT_FALSE(emptydata::isEmptyDataSetVisible(*table));
    EXPECT_TRUE(table->isScrollEnabled());
    // Looks through the table's own subviews, because the visibility answer alone would not prove
    // that the view has left the hierarchy.
    for (const auto& sub : table->subviews()) EXPECT_FALSE(std::dynamic_pointer_cast<EmptyDataSetView>(sub));
    EXPECT_EQ(screen->events, (std::vector<std::string>{"willDisappear", "didDisappear"}));
}

TEST_F(EmptyDataFixture, TapsReachTheDelegateUnlessTouchIsRefused) {
    screen->allowTouch = true;
    table->reloadData();
    window->layoutIfNeeded();
    auto view = placeholder();
    // Converting to a null view gives window coordinates, which is what the window's tap takes.
    // The layout above has to run first, or the button would not yet be in place.
    const CGPoint button = view->button()->convertPointToView({5, 5}, nullptr);
    screen->events.clear();
    window->tap(button);
    window->tap({10, 10});
    RunLoop::advance(1);
    EXPECT_EQ(std::count(screen->events.begin(), screen->events.end(), "tapButton"), 1);
    // A lower bound, so the test leaves open whether the tap on the button also counts as a tap on
    // the view.
    EXPECT_GE(std::count(screen->events.begin(), screen->events.end(), "tapView"), 1);

    screen->allowTouch = false;
    // The reload applies the refusal; clearing after it also removes whatever events the reload
    // itself records.
    table->reloadData();
    screen->events.clear();
    window->tap({10, 10});
    RunLoop::advance(1);
    EXPECT_EQ(std::count(screen->events.begin(), screen->events.end(), "tapView"), 0);
}

TEST_F(EmptyDataFixture, CustomViewReplacesTheStandardPartsAndLeavesWithThem) {
    screen->custom = UIView::create({0, 0, 100, 50});
    table->reloadData();
    auto view = placeholder();
    ASSERT_EQ(view->contentView()->subviews().size(), 1u);
    EXPECT_EQ(view->contentView()->subviews()[0], screen->custom);
    screen->custom.reset();
    table->reloadData();
    // Reads the pointer fetched before the second reload, so the reload must refill the same
    // placeholder with its four standard parts and not build another.
    EXPECT_EQ(view->contentView()->subviews().size(), 4u);
}

TEST_F(EmptyDataFixture, CollectionViewsCountTheirItemsToo) {
    auto collection = UICollectionView::create({0, 0, 320, 480}, std::make_shared<UICollectionViewFlowLayout>());
    collection->registerClass<UICollectionViewCell>("cell");
    window->addSubview(collection);
    collection->setDataSource(std::static_pointer_cast<UICollectionViewDataSource>(screen));
    // Only the source is set for the collection, so this also covers a placeholder shown without a
    // delegate.
    emptydata::setEmptyDataSetSource(*collection, std::static_pointer_cast<emptydata::EmptyDataSetSource>(screen));
    collection->reloadData();
    EXPECT_TRUE(emptydata::isEmptyDataSetVisible(*collection));
    screen->rows = 1;
    collection->reloadData();
    EXPECT_FALSE(emptydata::isEmptyDataSetVisible(*collection));
}

TEST_F(EmptyDataFixture, WithoutASourceNothingShows) {
    table->reloadData();
    // Taking the source away has to remove the placeholder at once, before any reload; the reload
    // that follows must not bring it back for the still empty list.
    emptydata::setEmptyDataSetSource(*table, {});
    EXPECT_FALSE(emptydata::isEmptyDataSetVisible(*table));
    table->reloadData();
    EXPECT_FALSE(emptydata::isEmptyDataSetVisible(*table));
}
