/*
 * Drives the picture preview with simulated fingers and time, and checks paging, zooming, the bar,
 * saving and loading from addresses. The fixture pushes an ImagePreviewVC onto a stack in the app
 * window, and the tests then touch the window at screen coordinates and advance the run loop until
 * gestures and animations are over. The visible page is worked out from the strip's scroll offset,
 * so sizes matter: unless a test turns the screen, it is 375 by 812. Pictures and options are set
 * before the push, and tests that open several previews pop each one before the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange-sim/core/Server.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "keelbase/ui/extensions/UIImageViewEx.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIPageControl.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "tests/keelbase/ui/presenter/PresenterFixture.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/ImagePreviewVC.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/views/preview/ImagePreviewCell.hpp"

using namespace Tradehall;
using platform::CGFloat;
using platform::CGPoint;
using platform::CGRect;
using platform::CGSize;
using platform::RunLoop;
using platform::UIImage;
using platform::Value;

namespace {

std::shared_ptr<UIImage> picture(const std::shared_ptr<platform::UIColor>& colour, CGSize size) {
    return UIImage::imageWithColor(colour, size, 1);
}

class ImagePreviewTest : public presentertest::PresenterFixture {
protected:
    void SetUp() override {
        PresenterFixture::SetUp();
        // Stores known texts under the key of the current language before any screen is made, so
        // that toasts can be compared word for word.
        platform::UserDefaults::standard().set(
            "dl_" + LanguageTools::packKey(Keelbase::LanguageHandler::priviatePhoneLanguage()),
            Value(Value::Object{
                {"save_fail", "Could not save"}, {"save_succcess", "Saved"}, {"sl_str_save_image", "Save"}}));
        nav = NavController::create(BaseVC::create());
        nav->setNavigationBarHidden(true);  // screens draw their own
        appWindow->setRootViewController(nav);
        settle();
    }
    void TearDown() override {
        // The rotation test leaves the shared screen at 812 by 375, while the other tests count on
        // 375 by 812.
        platform::UIScreen::mainScreen().setSize({375, 812});
        PresenterFixture::TearDown();
    }

    // Three pictures of different shapes: red wide, green tall, blue square.
    std::shared_ptr<ImagePreviewVC> pushPictures(int index, const std::string& copyType = "1") {
        auto screen = ImagePreviewVC::create();
        screen->type = ImagePreviewVCType::image;
        screen->imageimage = {picture(platform::UIColor::redColor(), {750, 500}),
                              picture(platform::UIColor::greenColor(), {300, 900}),
                              picture(platform::UIColor::blueColor(), {100, 100})};
        // Set before the push because opening the screen is when the index is checked and the
        // strip is moved to its page.
        screen->index = index;
        screen->copyType = copyType;
        return push(screen);
    }
    std::shared_ptr<ImagePreviewVC> push(const std::shared_ptr<ImagePreviewVC>& screen) {
        nav->pushViewController(screen, false);
        settle();
        // The strip's offset and page width depend on the final frames, so a layout pass ends
        // every push.
        appWindow->layoutIfNeeded();
        return screen;
    }

    // The page that fills the strip now.
    static std::shared_ptr<ImagePreviewCell> page(ImagePreviewVC& screen) {
        // Dividing the offset by the page width and adding a half rounds to the nearest page: 375
        // / 375 + 0.5 = 1.5 gives page 1, and a strip stopped at 200 gives 1.03, also page 1. The
        // strip must have been laid out, or the width would be zero.
        const auto offset = screen.collectionView->contentOffset().x;
        const auto width = screen.collectionView->bounds().size.width;
        auto cell = screen.collectionView->cellForItemAtIndexPath(
            platform::NSIndexPath::indexPathForItem(static_cast<int>(offset / width + 0.5), 0));
        return std::dynamic_pointer_cast<ImagePreviewCell>(cell);
    }
    // Null stands for two cases: no cell at the current page, or a cell without a picture.
    static std::shared_ptr<UIImage> shownPicture(ImagePreviewVC& screen) {
        auto cell = page(screen);
        return cell ? cell->imageView->image() : nullptr;
    }
    // A finger dragged across the strip in small steps, then lifted.
    void swipe(CGPoint from, CGPoint to) {
        appWindow->sendTouch(platform::UITouch::Phase::began, from);
        constexpr int steps = 10;
        // The moves are 16 ms apart, so the scroll view sees a steady drag: from 320 to 60 the
        // finger goes 26 points to the left per step. The two seconds after lifting let the strip
        // come to rest on a page.
        for (int i = 1; i <= steps; ++i) {
            RunLoop::advance(0.016);
            appWindow->sendTouch(platform::UITouch::Phase::moved,
                                 {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
        }
        appWindow->sendTouch(platform::UITouch::Phase::ended, to);
        RunLoop::advance(2);
    }
    // The taps are 0.1 seconds apart, close enough to count as one double tap. No time passes
    // after the second one, so the caller has to advance the run loop before looking at the zoom.
    void doubleTap(CGPoint p) {
        appWindow->tap(p);
        RunLoop::advance(0.1);
        appWindow->tap(p);
    }
    std::string toastOver(ImagePreviewVC& screen) {
        auto hud = progresshud::ProgressHUD::HUDForView(screen.view());
        // The marker tells a missing toast from one with an empty text when a check fails.
        return hud ? hud->label()->text() : std::string("<none>");
    }

    std::shared_ptr<NavController> nav;
};

}  // namespace

TEST_F(ImagePreviewTest, OpensBlackOnTheIndexedPictureWithBarsHiddenAndTheSaveButtonOnlyForCopyTypeOne) {
    struct Case {
        const char* copyType;
        bool button;
    };
    for (const auto& c : {Case{"1", true}, Case{"2", false}, Case{"", false}}) {
        SCOPED_TRACE(c.copyType);
        auto screen = pushPictures(2, c.copyType);
        EXPECT_TRUE(screen->prefersStatusBarHidden());
        EXPECT_EQ(themetest::rgba(screen->view()->backgroundColor()), themetest::rgba(0, 0, 0));
        EXPECT_TRUE(screen->navCustomView()->isHidden());
        // Index 2 on pages 375 wide puts the strip at 750.
        EXPECT_DOUBLE_EQ(screen->collectionView->contentOffset().x, 2 * 375);
        EXPECT_EQ(shownPicture(*screen), screen->imageimage[2]);
        EXPECT_TRUE(screen->pageControl->isHidden());
        EXPECT_EQ(screen->pageControl->numberOfPages(), 3);
        EXPECT_EQ(screen->pageControl->currentPage(), 2);
        // Centred across the width and 20 above the bottom edge: 375 / 2 = 187.5 and 812 - 20 =
        // 792.
        EXPECT_EQ(screen->pageControl->center(), (CGPoint{187.5, 792}));
        const auto& button = screen->copyBtn();
        // The button can be asked for in every case; what the copy type decides is whether it was
        // added to the screen's view.
        EXPECT_EQ(button->superview() == screen->view(), c.button);
        if (c.button) {
            EXPECT_EQ(button->frame(), (CGRect{137.5, 812 - 60, 100, 30}));
        }
        nav->popViewControllerAnimated(false);
        settle();
        EXPECT_FALSE(screen->navCustomView()->isHidden()) << "the bar comes back as the screen leaves";
    }
}

TEST_F(ImagePreviewTest, AnIndexOutsideTheListOpensOnTheFirstPicture) {
    // One below the range, one just past the last valid index 2, and one far past it. The screen
    // writes the corrected 0 back into its own index.
    for (const int index : {-1, 3, 40}) {
        auto screen = pushPictures(index);
        EXPECT_EQ(screen->index, 0);
        EXPECT_EQ(shownPicture(*screen), screen->imageimage[0]) << index;
        EXPECT_EQ(screen->pageControl->currentPage(), 0);
        nav->popViewControllerAnimated(false);
        settle();
    }
}

TEST_F(ImagePreviewTest, PicturesAreFittedToTheScreenAndCentred) {
    struct Case {
        const char* what;
        CGSize picture;
        CGSize fitted;
    };
    // The picture keeps its shape and touches the screen on at least one side. 750 by 500 is
    // halved to 375 by 250; 300 by 900 is limited by its height, 900 / 812 = 1.108, which leaves a
    // width of about 270.7; 100 by 100 is enlarged to the full width. A picture of size zero has
    // no ratio to work with.
    const std::vector<Case> cases = {
        {"wide", {750, 500}, {375, 250}},
        {"tall", {300, 900}, {300 / (900.0 / 812), 812}},
        {"small", {100, 100}, {375, 375}},
        {"empty", {0, 0}, {375, 812}},  // no shape: the page as built
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto screen = ImagePreviewVC::create();
        screen->type = ImagePreviewVCType::image;
        screen->imageimage = {c.picture.width > 0 ? picture(platform::UIColor::redColor(), c.picture)
                                                  : UIImage::create()};
        push(screen);
        const auto frame = page(*screen)->imageView->frame();
        EXPECT_NEAR(frame.size.width, c.fitted.width, 0.01);
        EXPECT_NEAR(frame.size.height, c.fitted.height, 0.01);
        // The middle of a 375 by 812 page, whatever the fitted size.
        EXPECT_NEAR(frame.midX(), 187.5, 0.01);
        EXPECT_NEAR(frame.midY(), 406, 0.01);
        nav->popViewControllerAnimated(false);
        settle();
    }
}

TEST_F(ImagePreviewTest, SwipingBackAndRotatingKeepsTheSettledPage) {
    auto screen = pushPictures(2);
    // The finger moves right, so the strip goes back one page, from 2 to 1.
    swipe({60, 400}, {320, 400});
    EXPECT_DOUBLE_EQ(screen->collectionView->contentOffset().x, 375);
    EXPECT_EQ(screen->pageControl->currentPage(), 1);
    EXPECT_EQ(shownPicture(*screen), screen->imageimage[1]);

    // Turned on its side: the platform resizes the window and the screens in it.
    platform::UIScreen::mainScreen().setSize({812, 375});
    // The screen size changes first, then the window, then the views inside it, and one layout
    // pass follows, so the strip sees the new width only once everything around it has it.
    appWindow->setFrame({0, 0, 812, 375});
    nav->view()->setFrame(appWindow->bounds());
    screen->view()->setFrame(appWindow->bounds());
    appWindow->layoutIfNeeded();
    EXPECT_EQ(screen->collectionView->bounds().size, (CGSize{812, 375}));
    // Page 1 now starts at 812. Had the strip kept its old offset of 375, it would stand between
    // pages 0 and 1.
    EXPECT_DOUBLE_EQ(screen->collectionView->contentOffset().x, 812);
    EXPECT_EQ(screen->pageControl->currentPage(), 1);
    EXPECT_EQ(shownPicture(*screen), screen->imageimage[1]);
    EXPECT_EQ(screen->pageControl->center(), (CGPoint{406, 355}));

    swipe({700, 200}, {300, 200});
    EXPECT_DOUBLE_EQ(screen->collectionView->contentOffset().x, 2 * 812);
    EXPECT_EQ(screen->pageControl->currentPage(), 2);
}

TEST_F(ImagePreviewTest, DoubleTapTogglesBetweenOneAndThreeWithoutTouchingTheBar) {
    auto screen = pushPictures(0);
    auto cell = page(*screen);
    ASSERT_TRUE(cell);
    nav->setNavigationBarHidden(false);  // a platform bar someone showed goes away
    doubleTap({187, 406});
    // Half a second is enough for the zoom animation; the further second below outlasts the wait
    // for a single tap, so a bar toggled late would be noticed.
    RunLoop::advance(0.5);
    EXPECT_DOUBLE_EQ(cell->scrollView->zoomScale(), 3);
    EXPECT_TRUE(nav->isNavigationBarHidden());
    RunLoop::advance(1);
    EXPECT_TRUE(screen->navCustomView()->isHidden()) << "the taps of a double tap are no single tap";

    doubleTap({187, 406});
    RunLoop::advance(0.5);
    EXPECT_DOUBLE_EQ(cell->scrollView->zoomScale(), 1);
    RunLoop::advance(1);
    EXPECT_TRUE(screen->navCustomView()->isHidden());
}

TEST_F(ImagePreviewTest, AZoomedPageDragsItsPictureWhileAnUnzoomedOneTurnsThePage) {
    auto screen = pushPictures(1);
    auto cell = page(*screen);
    ASSERT_TRUE(cell);
    doubleTap({187, 406});
    RunLoop::advance(1);
    ASSERT_DOUBLE_EQ(cell->scrollView->zoomScale(), 3);
    // The double tap has already moved the content, so the drag is measured against this offset
    // and not against zero.
    const auto before = cell->scrollView->contentOffset();
    // The finger goes left and up, so both offsets of the zoomed picture must grow while the strip
    // stays at page 1.
    swipe({300, 400}, {100, 300});
    EXPECT_DOUBLE_EQ(screen->collectionView->contentOffset().x, 375) << "the strip stays";
    EXPECT_GT(cell->scrollView->contentOffset().x, before.x);
    EXPECT_GT(cell->scrollView->contentOffset().y, before.y);

    doubleTap({187, 406});
    RunLoop::advance(1);
    ASSERT_DOUBLE_EQ(cell->scrollView->zoomScale(), 1);
    // Back at scale 1, a drag to the left belongs to the strip again and turns to page 2, at 2 *
    // 375 = 750.
    swipe({300, 400}, {60, 400});
    EXPECT_DOUBLE_EQ(screen->collectionView->contentOffset().x, 750);
    EXPECT_EQ(screen->pageControl->currentPage(), 2);
}

TEST_F(ImagePreviewTest, SingleTapShowsAndHidesTheBarInFront) {
    auto screen = pushPictures(1);
    // The bar starts hidden, so three taps must show it, hide it and show it again.
    for (const bool hidden : {false, true, false}) {
        appWindow->tap({187, 406});
        // After 0.3 seconds the bar is still as it was, and after 0.4 it has changed: a single tap
        // acts only once a second one can no longer follow. Changing that delay means changing
        // these two waits.
        RunLoop::advance(0.3);
        EXPECT_TRUE(screen->navCustomView()->isHidden() != hidden) << "waits for a second tap";
        RunLoop::advance(0.1);
        EXPECT_EQ(screen->navCustomView()->isHidden(), hidden);
        EXPECT_EQ(screen->view()->subviews().back(), screen->navCustomView());
    }
    // The bar's back button leaves the preview.
    appWindow->layoutIfNeeded();
    const auto& back = screen->navCustomView()->popBtn();
    // Converts to window coordinates and taps there, so the touch has to find the button through
    // whatever lies in front of it. Sending the button its action directly would not show that.
    const auto r = back->convertRectToView(back->bounds(), nullptr);
    appWindow->tap({r.midX(), r.midY()});
    settle();
    EXPECT_EQ(nav->viewControllers().size(), 1u);
}

TEST_F(ImagePreviewTest, PinchZoomsWithinOneToThreeAndKeepsTheZoomedPictureCentred) {
    struct Case {
        const char* what;
        CGFloat from, to;  // half the distance between the fingers
        CGFloat scale;
    };
    // The scale is the final finger distance over the first, held between 1 and 3: 80 / 40 = 2,
    // 150 / 30 = 5 becomes 3, and 40 / 80 = 0.5 becomes 1.
    const std::vector<Case> cases = {
        {"spread", 40, 80, 2},
        {"spread far", 30, 150, 3},
        {"squeeze", 80, 40, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto screen = pushPictures(1);
        auto cell = page(*screen);
        ASSERT_TRUE(cell);
        const CGPoint mid{187, 406};
        // Both fingers go down in one event, and the numbers 1 and 2 tie the later moves to the
        // same fingers. They stay level and equally far from the middle, so the pinch has no
        // sideways drag in it.
        appWindow->sendTouches({{1, platform::UITouch::Phase::began, {mid.x - c.from, mid.y}},
                                {2, platform::UITouch::Phase::began, {mid.x + c.from, mid.y}}});
        for (int i = 1; i <= 8; ++i) {
            RunLoop::advance(0.016);
            const CGFloat half = c.from + (c.to - c.from) * i / 8;
            appWindow->sendTouches({{1, platform::UITouch::Phase::moved, {mid.x - half, mid.y}},
                                    {2, platform::UITouch::Phase::moved, {mid.x + half, mid.y}}});
        }
        appWindow->sendTouches({{1, platform::UITouch::Phase::ended, {mid.x - c.to, mid.y}},
                                {2, platform::UITouch::Phase::ended, {mid.x + c.to, mid.y}}});
        RunLoop::advance(1);
        EXPECT_NEAR(cell->scrollView->zoomScale(), c.scale, 1e-6);
        const auto content = cell->scrollView->contentSize();
        const auto centre = cell->imageView->center();
        // Where the zoomed content is larger than the page, the picture sits in the middle of the
        // content; where it is smaller, in the middle of the page. At scale 1 the tall picture is
        // about 270.7 wide, less than 375, so its centre stays at 187.5.
        EXPECT_NEAR(centre.x, content.width > 375 ? content.width / 2 : 187.5, 1e-6);
        EXPECT_NEAR(centre.y, content.height > 812 ? content.height / 2 : 406, 1e-6);
        EXPECT_DOUBLE_EQ(screen->collectionView->contentOffset().x, 375) << "the strip stays on the page";
        nav->popViewControllerAnimated(false);
        settle();
    }
}

TEST_F(ImagePreviewTest, SavingReportsSuccessOnlyWhenThePictureReachedTheAlbum) {
    struct Case {
        const char* what;
        platform::AuthorizationStatus access;
        const char* toast;
        std::size_t saved;
    };
    const std::vector<Case> cases = {
        {"allowed", platform::AuthorizationStatus::Authorized, "Saved", 1},
        {"asked and allowed", platform::AuthorizationStatus::NotDetermined, "Saved", 1},
        {"refused", platform::AuthorizationStatus::Denied, "Could not save", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::DeviceStandIns::reset();
        platform::DeviceStandIns::shared().photos = c.access;
        auto screen = pushPictures(0);
        // The button is 30 high and starts at 812 - 60, so its middle is 45 above the bottom edge.
        appWindow->tap({187.5, 812 - 45});  // the save button
        RunLoop::advance(1.2);
        EXPECT_EQ(toastOver(*screen), c.toast);
        EXPECT_EQ(platform::DeviceStandIns::shared().savedPhotos.size(), c.saved);
        // Gives the toast time to go before the screen is popped and the next case begins.
        RunLoop::advance(4);
        nav->popViewControllerAnimated(false);
        settle();
    }
}

TEST_F(ImagePreviewTest, AddressesLoadTheirPicturesAndBadOnesLeaveAnEmptyPageThatCannotBeSaved) {
    ExchangeSim::Server server;
    ASSERT_TRUE(server.start());
    const auto png = picture(platform::UIColor::redColor(), {40, 20})->pngData();
    server.registerEndpoint("/pic.png", [&](const ExchangeSim::Request&) {
        return ExchangeSim::Reply{200, "image/png", std::string(png.begin(), png.end()), {}};
    });
    auto screen = ImagePreviewVC::create();
    // Two good addresses come first so that cells have already shown a picture when the two
    // unusable ones, a plain text and an ftp address, are reached.
    screen->images = {server.httpUrl("/pic.png"), server.httpUrl("/pic.png"), "not a url", "ftp://host/x.png"};
    screen->copyType = "1";
    push(screen);
    // The picture comes over a local server, so the test waits on the condition with a limit of 10
    // seconds instead of advancing a fixed time.
    ASSERT_TRUE(RunLoop::runUntil([&] { return shownPicture(*screen) != nullptr; }, 10));
    EXPECT_EQ(shownPicture(*screen)->size(), (CGSize{40, 20}));

    // Pages three and four reuse the cells that showed the loaded picture.
    for (const int target : {1, 2, 3}) {
        swipe({320, 400}, {60, 400});
        EXPECT_DOUBLE_EQ(screen->collectionView->contentOffset().x, 375.0 * target);
        // Only page 1 has a picture still to come; pages 2 and 3 have nothing to wait for.
        if (target == 1) {
            ASSERT_TRUE(RunLoop::runUntil([&] { return shownPicture(*screen) != nullptr; }, 10));
        }
    }
    EXPECT_EQ(shownPicture(*screen), nullptr) << "a reused page keeps no earlier picture";
    swipe({320, 400}, {60, 400});  // stays on the last page
    EXPECT_EQ(screen->pageControl->currentPage(), 3);
    // With no picture on the page, saving must report the failure and leave the album untouched.
    appWindow->tap({187.5, 812 - 45});  // the save button
    RunLoop::advance(1.2);
    EXPECT_EQ(toastOver(*screen), "Could not save");
    EXPECT_TRUE(platform::DeviceStandIns::shared().savedPhotos.empty());
}
