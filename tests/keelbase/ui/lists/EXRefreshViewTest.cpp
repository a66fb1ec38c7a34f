/*
 * Checks the strips shown above and below a scrolling list while it refreshes or loads more: their
 * texts, their turning logo and their placement. Header and footer are built through
 * RefreshComponent, take texts and logo from the shared EXUIDatasource, and are driven by
 * setState, by the begin and end calls, or by touches sent through the window. Strips tested for
 * placement or dragging are first attached with setHeader or setFooter; the pure state tests leave
 * them unattached. The last test compares the strips' frames with the same row laid out by
 * constraints.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "platform/animation/CAAnimation.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/PlacedFrames.hpp"

using namespace platform;
using Keelbase::EXRefreshFooterView;
using Keelbase::EXRefreshHeaderView;
using Keelbase::EXUIDatasource;
using refresh::RefreshState;

namespace {

// Tests change texts in the shared EXUIDatasource, so SetUp writes them all again and no change
// carries over into the next test. The content is 2000 high in a list of 600, which leaves room to
// scroll.
struct RefreshViewFixture : testing::Test {
    std::shared_ptr<UIWindow> window = UIWindow::create({0, 0, 375, 812});
    std::shared_ptr<UIScrollView> scroll = UIScrollView::create({0, 0, 375, 600});

    void SetUp() override {
        auto& texts = EXUIDatasource::shared();
        texts.refresh_down_Title = "pull down";
        texts.refresh_up_Title = "pull up";
        texts.refresh_trigger = "let go";
        texts.refresh_refreshing = "loading";
        texts.refresh_noMoreData = "no more";
        texts.refresh_image = UIImage::imageWithColor(UIColor::blueColor(), {16, 16});
        scroll->setContentSize({375, 2000});
        window->addSubview(scroll);
        window->makeKeyAndVisible();
    }

    template <typename View>
    std::shared_ptr<View> make() {
        // The refreshing block does nothing, and nothing ends the refresh by itself, so a strip
        // that starts loading stays loading until a test moves it on.
        return refresh::RefreshComponent::withRefreshingBlock<View>([] {});
    }
    // The turning logo is recognised by the animation stored under the key "rotate" on its layer,
    // not by a change in its picture or angle.
    static bool spinning(const UIImageView& logo) { return logo.layer()->animationForKey("rotate") != nullptr; }
};

}  // namespace

// What each state shows, for the header and the footer.
TEST_F(RefreshViewFixture, EachStateShowsItsTextAndLogo) {
    struct Row {
        RefreshState state;
        const char* headerText;  // after idle -> state
        bool headerSpins;
        const char* footerText;
        bool footerSpins;
        bool footerLogoHidden;
    };
    const std::vector<Row> rows = {
        {RefreshState::idle, "pull down", false, "pull up", false, false},
        {RefreshState::pulling, "let go", false, "let go", false, false},
        {RefreshState::refreshing, "loading", true, "loading", true, false},
        {RefreshState::willRefresh, "pull down", false, "pull up", false, false},
        {RefreshState::noMoreData, "pull down", false, "no more", false, true},
    };
    // Each row gets a fresh pair, so no text or animation is left from the row before. Going
    // through idle first gives the strip a text to keep: the header has no text of its own for
    // willRefresh or noMoreData and goes on showing "pull down".
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.state));
        auto header = make<EXRefreshHeaderView>();
        auto footer = make<EXRefreshFooterView>();
        header->setState(RefreshState::idle);
        footer->setState(RefreshState::idle);
        header->setState(row.state);
        footer->setState(row.state);
        EXPECT_EQ(header->titleLabel->text(), row.headerText);
        EXPECT_EQ(spinning(*header->logo), row.headerSpins);
        EXPECT_FALSE(header->logo->isHidden());
        EXPECT_EQ(footer->titleLabel->text(), row.footerText);
        EXPECT_EQ(spinning(*footer->logo), row.footerSpins);
        EXPECT_EQ(footer->logo->isHidden(), row.footerLogoHidden);
    }
}

TEST_F(RefreshViewFixture, SpinIsSingleWhileRefreshingAndStopsOnIdle) {
    auto header = make<EXRefreshHeaderView>();
    header->setState(RefreshState::refreshing);
    // The second call must not stack another animation. Layer animations are held by key, and the
    // list of keys has to be exactly one "rotate".
    header->setState(RefreshState::refreshing);
    EXPECT_EQ(header->logo->layer()->animationKeys(), (std::vector<std::string>{"rotate"}));
    // Refreshing to pulling keeps turning until the next idle.
    header->setState(RefreshState::pulling);
    EXPECT_TRUE(spinning(*header->logo));
    header->setState(RefreshState::idle);
    EXPECT_TRUE(header->logo->layer()->animationKeys().empty());

    // The animation is read on its own, apart from any logo. It makes one full turn of 2π in half
    // a second.
    const auto spin = EXRefreshHeaderView::animation();
    EXPECT_EQ(spin->keyPath, "transform.rotation.z");
    ASSERT_TRUE(spin->toValue);
    EXPECT_DOUBLE_EQ(std::get<double>(*spin->toValue), 2 * std::numbers::pi);
    // With no start value Core Animation begins from the layer's current angle.
    EXPECT_FALSE(spin->fromValue);
    EXPECT_DOUBLE_EQ(spin->duration, 0.5);
    // The largest float stands in for endless turning: the spin has no end of its own and lasts
    // until idle removes it.
    EXPECT_EQ(spin->repeatCount, std::numeric_limits<float>::max());
    EXPECT_EQ(spin->fillMode, CAAnimation::FillMode::Forwards);
}

TEST_F(RefreshViewFixture, FooterAtTheLastPageHidesItsLogoUntilReset) {
    auto footer = make<EXRefreshFooterView>();
    // The footer is attached to the list before the calls below, since beginning and ending a
    // refresh work on the list it belongs to.
    refresh::setFooter(*scroll, footer);
    footer->beginRefreshing();
    footer->endRefreshingWithNoMoreData();
    EXPECT_EQ(footer->titleLabel->text(), "no more");
    EXPECT_TRUE(footer->logo->isHidden());
    EXPECT_FALSE(spinning(*footer->logo));
    // The last-page state holds until this call. It brings back the idle text and the logo, and
    // the logo must come back still, although it was turning before the last page was reached.
    footer->resetNoMoreData();
    EXPECT_EQ(footer->titleLabel->text(), "pull up");
    EXPECT_FALSE(footer->logo->isHidden());
    EXPECT_FALSE(spinning(*footer->logo));
}

TEST_F(RefreshViewFixture, StripIsSixtyFourHighWithTheRowCentredWhateverTheText) {
    struct Case {
        const char* text;
    };
    // The empty text is the narrow edge case: the logo and the gap still take 21 of the row's
    // width, so the row never shrinks to the text alone.
    for (const auto& c : std::vector<Case>{{""}, {"pull down"}, {"a much longer text that widens the row"}}) {
        SCOPED_TRACE(c.text);
        // Has to be written before setState below, because the strip reads its text when a state
        // is shown.
        EXUIDatasource::shared().refresh_down_Title = c.text;
        auto header = make<EXRefreshHeaderView>();
        refresh::setHeader(*scroll, header);
        header->setState(RefreshState::idle);
        window->layoutIfNeeded();
        EXPECT_EQ(header->frame().size.height, 64);
        const CGRect row = header->container->frame();
        const CGRect logo = header->logo->frame();
        const CGRect title = header->titleLabel->frame();
        EXPECT_EQ(logo.size, (CGSize{16, 16}));
        // The logo sets the row's height, whatever the text. A row of 16 centred in a strip of 64
        // runs from 24 to 40, so its middle is at 32.
        EXPECT_DOUBLE_EQ(row.size.height, 16);
        EXPECT_NEAR(row.origin.x + row.size.width / 2, 375.0 / 2, 0.5);
        EXPECT_NEAR(row.origin.y + row.size.height / 2, 32, 0.5);
        EXPECT_DOUBLE_EQ(logo.origin.x, 0);
        EXPECT_NEAR(title.origin.x, 16 + 5, 0.01);
        // Logo, gap and text fill the row exactly. A text 60 wide would make a row of 81, and in a
        // list of 375 that row would start at 147.
        EXPECT_NEAR(row.size.width, 16 + 5 + title.size.width, 0.01);
    }
}

TEST_F(RefreshViewFixture, LogoIsTakenAtSetUpAndTextsWhenAStateIsShown) {
    auto first = EXUIDatasource::shared().refresh_image;
    auto header = make<EXRefreshHeaderView>();
    EXPECT_EQ(header->logo->image(), first);
    // Replacing the image in the datasource reaches strips made afterwards but not the one already
    // built. Anyone changing the logo at run time has to make the strips again.
    EXUIDatasource::shared().refresh_image = UIImage::imageWithColor(UIColor::redColor(), {16, 16});
    EXPECT_EQ(header->logo->image(), first);
    EXPECT_EQ(make<EXRefreshHeaderView>()->logo->image(), EXUIDatasource::shared().refresh_image);

    // Texts behave the other way round: the header already exists, yet it shows the new text,
    // because setState looks the text up at the moment of the change.
    EXUIDatasource::shared().refresh_trigger = "release now";
    header->setState(RefreshState::pulling);
    EXPECT_EQ(header->titleLabel->text(), "release now");
}

TEST_F(RefreshViewFixture, DraggingTheListWalksTheHeaderThroughItsTexts) {
    auto header = make<EXRefreshHeaderView>();
    refresh::setHeader(*scroll, header);
    std::vector<std::string> seen;
    window->sendTouch(UITouch::Phase::began, {150, 100});
    // Ten steps of 30 pull the finger from 100 down to 400 in half a second of run loop time. The
    // list starts at its top, so the whole pull goes into dragging it past that edge.
    for (int i = 1; i <= 10; ++i) {
        RunLoop::advance(0.05);
        window->sendTouch(UITouch::Phase::moved, {150, 100.0 + 30 * i});
        // Keeps a text just when it differs from the last one kept, so the list is the sequence of
        // texts and not one entry per move.
        if (seen.empty() || seen.back() != header->titleLabel->text()) seen.push_back(header->titleLabel->text());
    }
    window->sendTouch(UITouch::Phase::ended, {150, 400});
    RunLoop::advance(1);
    seen.push_back(header->titleLabel->text());
    EXPECT_EQ(seen.back(), "loading");
    EXPECT_NE(std::find(seen.begin(), seen.end(), "let go"), seen.end());
    // While loading, the list keeps a top inset of the strip's own height, which holds the header
    // in view. The empty refreshing block never ends the load, so the inset is still there after a
    // second.
    EXPECT_EQ(scroll->contentInset().top, 64);
}

namespace {

// The row count is a plain public field, so a test can change it and reload to make the table's
// content taller.
class RefreshRows : public UITableViewDataSource {
public:
    int rows = 30;
    int numberOfRowsInSection(UITableView&, int) override { return rows; }
    UITableViewCellPtr cellForRowAtIndexPath(UITableView&, const NSIndexPath&) override {
        return UITableViewCell::create();
    }
};

}  // namespace

TEST_F(RefreshViewFixture, StripsStayOnATableThroughReloadsAndFollowItsRows) {
    auto table = UITableView::create({0, 0, 375, 600});
    auto rows = std::make_shared<RefreshRows>();
    table->setDataSource(rows);
    // Added after the fixture's own list, which has the same frame, so the table lies in front and
    // receives the touches sent below.
    window->addSubview(table);
    int loads = 0;
    auto header = refresh::RefreshComponent::withRefreshingBlock<EXRefreshHeaderView>([] {});
    // Built without the make helper because this footer needs a block that counts its runs.
    auto footer = refresh::RefreshComponent::withRefreshingBlock<EXRefreshFooterView>([&] { ++loads; });
    refresh::setHeader(*table, header);
    refresh::setFooter(*table, footer);
    table->reloadData();
    window->layoutIfNeeded();
    EXPECT_EQ(header->superview(), table);
    // The footer starts where the rows end. The same check after the reload with 40 rows shows
    // that it follows the new content height and doesn't stay at the old one.
    EXPECT_EQ(footer->frame().origin.y, table->contentSize().height);

    rows->rows = 40;
    table->reloadData();
    window->layoutIfNeeded();
    EXPECT_EQ(footer->superview(), table);
    EXPECT_EQ(footer->frame().origin.y, table->contentSize().height);

    // The footer is past the last row, so the table first jumps to its end. The finger then goes
    // up from 500 to 200, which pulls the content beyond that end.
    table->setContentOffset({0, table->maximumContentOffset().y});
    window->sendTouch(UITouch::Phase::began, {150, 500});
    for (int i = 1; i <= 10; ++i) {
        RunLoop::advance(0.05);
        window->sendTouch(UITouch::Phase::moved, {150, 500.0 - 30 * i});
    }
    window->sendTouch(UITouch::Phase::ended, {150, 200});
    RunLoop::advance(1);
    // One drag makes one load, however many moves it had. The block never ends the load, so the
    // footer keeps its loading text.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(footer->titleLabel->text(), "loading");
}

namespace {

// The strip as its constraints once placed it: the row centred in the
// strip, the logo 16 square on the row's left, top and bottom, the text
// 5 after it on the logo's centre line and on the row's right.
testsupport::PlacedFrames solvedStrip(const UIView& strip, const UILabel& shownTitle, bool logoHidden) {
    auto window = UIWindow::create({0, 0, 375, 812});
    auto placed = UIView::create(strip.frame());
    window->addSubview(placed);
    auto container = UIView::create();
    auto title = UILabel::create();
    auto logo = UIImageView::create();
    title->setFont(shownTitle.font());
    title->setText(shownTitle.text());
    // A hidden view still takes part in its constraints. With the logo hidden the text therefore
    // keeps its place 21 from the row's left and is not centred alone.
    logo->setHidden(logoHidden);
    // The views have to be in one tree before the constraints are activated, as a constraint needs
    // a common ancestor for its two views.
    placed->addSubview(container);
    container->addSubview(title);
    container->addSubview(logo);
    // Without this the three views would also get constraints made from their empty frames, which
    // would clash with the ones below. The outer view keeps its frame and is left out.
    for (const auto& v : {container, std::static_pointer_cast<UIView>(title), std::static_pointer_cast<UIView>(logo)})
        v->setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activateConstraints({
        container->centerXAnchor().constraintEqualToAnchor(placed->centerXAnchor()),
        container->centerYAnchor().constraintEqualToAnchor(placed->centerYAnchor()),
        logo->leftAnchor().constraintEqualToAnchor(container->leftAnchor()),
        logo->topAnchor().constraintEqualToAnchor(container->topAnchor()),
        logo->bottomAnchor().constraintEqualToAnchor(container->bottomAnchor()),
        logo->rightAnchor().constraintEqualToAnchor(title->leftAnchor(), -5),
        logo->widthAnchor().constraintEqualToConstant(16),
        logo->heightAnchor().constraintEqualToConstant(16),
        title->rightAnchor().constraintEqualToAnchor(container->rightAnchor()),
        title->centerYAnchor().constraintEqualToAnchor(logo->centerYAnchor()),
    });
    window->layoutIfNeeded();
    return testsupport::placedFrames(*placed);
}

}  // namespace

// The strip places its row by arithmetic where the solver placed it, for the
// header and the footer, texts short, empty, Chinese and wider than the list,
// and after a state changes the text.
TEST_F(RefreshViewFixture, TheStripPlacesItsRowAsItsConstraintsDid) {
    struct Case {
        const char* what;
        bool footer;
        CGFloat listWidth;
        std::string idle;
        std::optional<RefreshState> then;
    };
    const std::vector<Case> cases = {
        {"a header at rest", false, 375, "pull down", std::nullopt},
        {"an empty text", false, 375, "", std::nullopt},
        {"a Chinese text", false, 375, "下拉刷新", std::nullopt},
        {"a text wider than the list", false, 200, "a much longer text that runs past both edges of the list",
         std::nullopt},
        {"a header loading", false, 375, "pull down", RefreshState::refreshing},
        {"a footer at rest", true, 375, "pull up", std::nullopt},
        {"a footer with no more data", true, 320, "pull up", RefreshState::noMoreData},
    };
    // Each case has a list of its own width, which is removed again at the end so that the next
    // one starts without it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto list = UIScrollView::create({0, 0, c.listWidth, 600});
        list->setContentSize({c.listWidth, 2000});
        window->addSubview(list);
        // Header and footer have no common type here that offers the label and logo, so these are
        // picked out per kind, while setState goes through the shared base.
        std::shared_ptr<refresh::RefreshComponent> strip;
        std::shared_ptr<UILabel> title;
        std::shared_ptr<UIImageView> logo;
        if (c.footer) {
            EXUIDatasource::shared().refresh_up_Title = c.idle;
            auto footer = make<EXRefreshFooterView>();
            refresh::setFooter(*list, footer);
            strip = footer, title = footer->titleLabel, logo = footer->logo;
        } else {
            EXUIDatasource::shared().refresh_down_Title = c.idle;
            auto header = make<EXRefreshHeaderView>();
            refresh::setHeader(*list, header);
            strip = header, title = header->titleLabel, logo = header->logo;
        }
        strip->setState(RefreshState::idle);
        window->layoutIfNeeded();
        // The layout before this has already placed the row for the idle text. The second state
        // then has to move it, which catches a row that is placed once and not again when its text
        // changes width.
        if (c.then) {
            strip->setState(*c.then);
            window->layoutIfNeeded();
        }
        testsupport::expectPlacedAlike(testsupport::placedFrames(*strip), solvedStrip(*strip, *title, logo->isHidden()));
        list->removeFromSuperview();
    }
}
