/*
 * Checks the two subscription bags attached to a view or controller: a general one that lasts as
 * long as its owner, and one for bindings that is renewed at each bindUI call. Subscriptions are
 * put into a bag, values are sent, and the count received shows whether the bag still keeps them
 * alive. A bag is made at its first read, and that step is also tested from several threads.
 */
#include "keelbase/ui/extensions/DisposeBagHooks.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "libs/rx/PublishSubject.hpp"
#include "platform/ui/UIView.hpp"
#include "platform/ui/UIViewController.hpp"

using namespace platform;
namespace kb = Keelbase;

namespace {

// Counts what reaches a subscription kept in a bag.
struct Feed {
    rx::PublishSubject<int> subject;
    int received = 0;
    // The callback captures this, so a Feed has to stay at the same address while its subject can
    // still send to it.
    void subscribeInto(rx::DisposeBag& bag) {
        subject.subscribe([this](const int&) { ++received; }).disposed(bag);
    }
};

}  // namespace

TEST(DisposeBagHooks, FirstReadMakesTheBagAndLaterReadsReturnIt) {
    auto view = UIView::create();
    rx::DisposeBag& first = kb::disposeBag(*view);
    EXPECT_EQ(first.size(), 0u);
    // Addresses are compared because two empty bags would look alike by content.
    EXPECT_EQ(&kb::disposeBag(*view), &first);
    EXPECT_NE(&kb::disposeBagForBinding(*view), &first);
}

TEST(DisposeBagHooks, ForeignValueUnderTheKeyIsReplacedByABag) {
    auto view = UIView::create();
    // Puts a string where the bag belongs. The read must replace it with a usable bag, which the
    // delivered value then confirms.
    view->associatedObject("Keelbase.disposeBagContext") = std::string("not a bag");
    Feed feed;
    feed.subscribeInto(kb::disposeBag(*view));
    feed.subject.onNext(1);
    EXPECT_EQ(feed.received, 1);
}

TEST(DisposeBagHooks, ReplacingTheGeneralBagEndsItsSubscriptions) {
    auto view = UIView::create();
    Feed feed;
    feed.subscribeInto(kb::disposeBag(*view));
    // Storing a new bag destroys the old one, and that ends its subscriptions before the value is
    // sent.
    kb::setDisposeBag(*view, rx::DisposeBag());
    feed.subject.onNext(1);
    EXPECT_EQ(feed.received, 0);
}

TEST(DisposeBagHooks, BindUIEndsOnlyThePreviousBinding) {
    auto view = UIView::create();
    Feed general, binding;
    general.subscribeInto(kb::disposeBag(*view));
    kb::bindUI(*view);
    binding.subscribeInto(kb::disposeBagForBinding(*view));
    binding.subject.onNext(1);
    // The second call renews the binding bag: value 1 was counted and value 2 is not. The general
    // bag is untouched and still receives value 3.
    kb::bindUI(*view);
    EXPECT_EQ(kb::disposeBagForBinding(*view).size(), 0u);
    binding.subject.onNext(2);
    general.subject.onNext(3);
    EXPECT_EQ(binding.received, 1);
    EXPECT_EQ(general.received, 1);
}

TEST(DisposeBagHooks, ReleasingTheOwnerEndsBothBags) {
    Feed general, binding;
    {
        auto controller = std::make_shared<UIViewController>();
        general.subscribeInto(kb::disposeBag(*controller));
        binding.subscribeInto(kb::disposeBagForBinding(*controller));
        general.subject.onNext(1);
    }
    general.subject.onNext(2);
    binding.subject.onNext(2);
    EXPECT_EQ(general.received, 1);
    EXPECT_EQ(binding.received, 0);
}

TEST(DisposeBagHooks, ScreenAndItsRootViewHaveDifferentBags) {
    auto controller = std::make_shared<UIViewController>();
    EXPECT_NE(&kb::disposeBag(*controller), &kb::disposeBag(*controller->view()));
    EXPECT_NE(&kb::disposeBagForBinding(*controller), &kb::disposeBagForBinding(*controller->view()));
}

TEST(DisposeBagHooks, ConcurrentFirstReadsShareOneBag) {
    // Only the first read of a new view can race, so each round starts with a fresh one.
    for (int round = 0; round < 20; ++round) {
        auto view = UIView::create();
        std::vector<rx::DisposeBag*> seen(4);
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            // Each thread writes to its own slot, and the slots are read after all joins, so the
            // vector needs no lock.
            threads.emplace_back([&, i] { seen[i] = &kb::disposeBag(*view); });
        }
        for (auto& t : threads) t.join();
        for (auto* bag : seen) EXPECT_EQ(bag, seen[0]);
    }
}
