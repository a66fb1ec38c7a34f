/*
 * Checks that automatic paging can be held for a whole view tree and let go again. Five pagers
 * share one three-page source and differ only in where they sit; the run loop is stepped by hand,
 * first with the tree paused and then resumed. The page a pager stands on tells whether it slid.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/PagerView.hpp"

using namespace platform;

namespace {

class ThreePages : public PagerViewDataSource {
public:
    int numberOfItems(PagerView&) override { return 3; }
    std::shared_ptr<PagerViewCell> cellForItemAt(PagerView& pager, int index) override {
        return pager.dequeueReusableCell("page", index);
    }
};

// Waits below last this plus 0.5, so 2.5 seconds: enough for one slide, too short for a second.
// With three pages, one slide cannot end on the page it began from.
constexpr double kInterval = 2;

std::shared_ptr<PagerView> slidingPager(const std::shared_ptr<ThreePages>& pages) {
    auto pager = PagerView::create({0, 0, 100, 50});
    pager->registerCell("page", [] { return std::make_shared<PagerViewCell>(); });
    pager->dataSource = pages;
    pager->setAutomaticSlidingInterval(kInterval);
    pager->reloadData();
    return pager;
}

}  // namespace

// Pausing within a screen's view holds every pager somewhere inside it, at any
// depth and inside another pager, and none outside it; resuming starts them again.
TEST(PagerSliding, PausingWithinAViewReachesEveryPagerInsideItAndNoneOutside) {
    auto pages = std::make_shared<ThreePages>();
    auto outer = UIView::create({0, 0, 375, 812});
    auto root = UIView::create({0, 0, 375, 812});
    outer->addSubview(root);
    auto deep = UIView::create({0, 0, 375, 400});
    auto deeper = UIView::create({0, 0, 375, 400});
    root->addSubview(deep);
    deep->addSubview(deeper);

    struct Placed {
        std::string where;
        std::shared_ptr<PagerView> pager;
        bool inside;
    };
    std::vector<Placed> placed{
        {"a child", slidingPager(pages), true},
        {"two views down", slidingPager(pages), true},
        {"inside another pager", slidingPager(pages), true},
        {"beside the view", slidingPager(pages), false},
        {"in no view", slidingPager(pages), false},
    };
    root->addSubview(placed[0].pager);
    deeper->addSubview(placed[1].pager);
    placed[1].pager->addSubview(placed[2].pager);
    outer->addSubview(placed[3].pager);

    PagerView::setSlidingPausedWithin(*root, true);
    RunLoop::advance(kInterval + 0.5);
    for (const auto& p : placed) {
        // Both sides are truth values: a pager inside must still be on page 0, and one outside
        // must have left it.
        EXPECT_EQ(p.pager->currentIndex() == 0, p.inside) << p.where << " after pausing";
    }

    // The pagers stand on different pages by now, so each is compared with its own. Those never
    // paused must have moved on too.
    std::vector<int> before;
    for (const auto& p : placed) before.push_back(p.pager->currentIndex());
    PagerView::setSlidingPausedWithin(*root, false);
    RunLoop::advance(kInterval + 0.5);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_NE(placed[i].pager->currentIndex(), before[i]) << placed[i].where << " after resuming";
    }
}
