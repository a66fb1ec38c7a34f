// The host's damage under a picture hold, on the virtual clock: nothing is
// taken or laid out while a hold lives within its deadline; what changed
// meanwhile comes whole at the turn after its end, whether it ends by its
// holder, by being let go, or by its deadline while its holder keeps it.
#include "platform/ui/PictureHold.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/AppContext.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/host/ApplicationHost.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;

namespace {

// Counts its own layouts.
class CountedView : public UIView {
public:
    int layouts = 0;
    void layoutSubviews() override {
        UIView::layoutSubviews();
        ++layouts;
    }
};

bool damaged(const HostDamage& d) {
    return d.full || !d.rect.isEmpty();
}

}  // namespace

TEST(PictureHold, TheHostTakesNothingWhileHeldAndAllOfItAtTheTurnAfterTheHoldEnds) {
    struct Case {
        const char* name;
        // Ends the hold `hold` one way; false when the holder keeps it.
        std::function<void(std::shared_ptr<PictureHold>&)> end;
    };
    const std::vector<Case> cases = {
        {"released", [](std::shared_ptr<PictureHold>& hold) { hold->release(); }},
        {"let go", [](std::shared_ptr<PictureHold>& hold) { hold.reset(); }},
        {"its deadline, the holder keeping it",
         [](std::shared_ptr<PictureHold>&) {
             RunLoop::advance(0.01);
             RunLoop::runPending();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
        auto view = std::make_shared<CountedView>();
        window->addSubview(view);
        ApplicationHost host;
        host.takeDamage();

        auto hold = PictureHold::begin(0.01);
        view->setFrame({10, 10, 100, 40});
        view->setBackgroundColor(UIColor::redColor());
        const int layoutsBefore = view->layouts;
        RunLoop::advance(0.005);
        RunLoop::runPending();
        EXPECT_TRUE(PictureHold::held());
        EXPECT_FALSE(damaged(host.takeDamage())) << "a held picture is taken";
        EXPECT_EQ(view->layouts, layoutsBefore) << "a held picture is laid out";

        c.end(hold);
        EXPECT_FALSE(PictureHold::held());
        const auto damage = host.takeDamage();
        EXPECT_TRUE(damaged(damage)) << "what changed under the hold is lost";
        EXPECT_GT(view->layouts, layoutsBefore);
        EXPECT_FALSE(damaged(host.takeDamage())) << "taken twice";
        window->setHidden(true);
    }
}

TEST(PictureHold, EachHoldKeepsItsOwnDeadlineAndBelongsToItsRun) {
    auto longer = PictureHold::begin(0.05);
    {
        const auto shorter = PictureHold::begin(0.01);
        RunLoop::advance(0.02);
        RunLoop::runPending();
        EXPECT_TRUE(PictureHold::held()) << "the longer hold still holds";
        {
            AppContext anew;
            EXPECT_FALSE(PictureHold::held()) << "a run started anew meets the last run's hold";
        }
    }
    RunLoop::advance(0.04);
    EXPECT_FALSE(PictureHold::held()) << "past every deadline, even before its wake-up has run";
    RunLoop::runPending();
    longer.reset();
    EXPECT_FALSE(PictureHold::held());
}
