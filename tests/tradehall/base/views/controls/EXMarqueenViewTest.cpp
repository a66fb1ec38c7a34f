/*
 * Rolls a strip of entries by calling timerHandle() directly and advancing the run loop by set
 * amounts. One Entries object serves as data source and delegate, handing out the labels and
 * recording the taps. A roll has to finish before the next tick counts, so the run loop is
 * advanced between rolls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/views/controls/EXMarqueenView.hpp"

using namespace Tradehall;

namespace {

class Entries : public EXMarqueenViewDataSource, public EXMarqueenViewDelegate {
public:
    int numberOfItems(EXMarqueenView&) override { return static_cast<int>(texts.size()); }
    EXMarqueenCellPtr cellForItem(EXMarqueenView&, int index) override {
        auto label = platform::UILabel::create();
        label->setText(texts.at(static_cast<std::size_t>(index)));
        return label;
    }
    void didSelectItem(EXMarqueenView&, int index) override { selected.push_back(index); }

    std::vector<std::string> texts{"zero", "one", "two"};
    std::vector<int> selected;
};

class Marquee : public ::testing::Test {
protected:
    void SetUp() override {
        window->makeKeyAndVisible();
        window->addSubview(marquee);
        marquee->dataSource = entries;
        marquee->delegate = entries;
    }
    std::string shown() const {
        for (const auto& view : marquee->subviews()) {
            // The cell in view is the one resting at y 0; with none there the result is empty. The
            // cast relies on Entries making only labels.
            if (view->frame().origin.y == 0) return std::static_pointer_cast<platform::UILabel>(view)->text();
        }
        return {};
    }

    std::shared_ptr<platform::UIWindow> window = platform::UIWindow::create({0, 0, 375, 812});
    std::shared_ptr<EXMarqueenView> marquee = EXMarqueenView::create({{0, 100}, {300, 40}});
    std::shared_ptr<Entries> entries = std::make_shared<Entries>();
};

TEST_F(Marquee, RollsBringTheNextEntriesIntoViewInTurn) {
    // The first entry is in view at the start, so the third roll wraps from "two" back to "zero".
    for (const char* expected : {"one", "two", "zero", "one"}) {
        marquee->timerHandle();
        platform::RunLoop::advance(0.6);
        EXPECT_EQ(shown(), expected);
        EXPECT_FALSE(marquee->isAnimating);
        // Only the cell in view stays; the one rolled out waits for reuse.
        EXPECT_EQ(marquee->subviews().size(), 1u);
    }
    EXPECT_FALSE(marquee->reuseCells.empty());
}

TEST_F(Marquee, TickDuringARollIsIgnored) {
    marquee->timerHandle();
    platform::RunLoop::advance(0.2);
    ASSERT_TRUE(marquee->isAnimating);
    // This tick comes 0.2 seconds into the roll; had it counted, the index would not end at 1.
    marquee->timerHandle();
    platform::RunLoop::advance(0.6);
    EXPECT_EQ(shown(), "one");
    EXPECT_EQ(marquee->currentIndex, 1);
}

TEST_F(Marquee, TapReportsTheEntryInViewOrZeroAfterTheListShrank) {
    marquee->timerHandle();
    // Dropped, because the first roll is still running; two rolls therefore count and lead to
    // index 2.
    marquee->timerHandle();
    platform::RunLoop::advance(0.6);
    marquee->timerHandle();
    platform::RunLoop::advance(0.6);
    ASSERT_EQ(marquee->currentIndex, 2);
    window->tap({150, 120});
    // Index 2 has no entry in a list of one, so the second tap must report 0.
    entries->texts = {"only"};
    platform::RunLoop::advance(1);
    window->tap({150, 120});
    platform::RunLoop::advance(1);
    EXPECT_EQ(entries->selected, (std::vector<int>{2, 0}));
}

}  // namespace
