/*
 * Lays out the home page's rows and cards without a running app and checks what they show, where
 * they are cut and how they answer touches. The fixture puts exchange rates into the shared market
 * manager, which the account card reads to turn a BTC total into a fiat value. Hiding the figures
 * goes through stored settings that outlive a view, so the fixture clears them after each test.
 * Cells come from a helper that has already run one layout pass, and timed behaviour is driven by
 * advancing the run loop by hand.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/host/ScreenRenderer.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/CAShapeLayer.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/models/EXStoreData.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/home/sections/EXBannerCell.hpp"
#include "tradehall/home/sections/EXHomeBannerAssetView.hpp"
#include "tradehall/home/sections/EXHomeFuncCC.hpp"
#include "tradehall/home/sections/EXHomeOnLineCell.hpp"
#include "tradehall/home/sections/EXHomeSudokuCell.hpp"
#include "tradehall/home/sections/EXSeperatorCell.hpp"

namespace homesectiontest {

// With TRADEHALL_DOCS_PICTURES=1, writes the PNG bytes as the README's picture docs/<name>.
inline void docsPicture(const std::string& name, const std::vector<std::uint8_t>& png) {
    const char* wanted = std::getenv("TRADEHALL_DOCS_PICTURES");
    if (!wanted || std::string(wanted) != "1" || png.empty()) return;
    // A stream that cannot open the file, for instance because the folder is absent, fails quietly
    // and the write does nothing, so the calling test is not affected.
    std::ofstream out(testsupport::resourcesDir().parent_path() / "docs" / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace homesectiontest

namespace Tradehall {
namespace {

class HomeSectionCells : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("homesectioncells");
        // The manager is shared by the whole process, so the entries are written anew for each
        // test; one test erases the BTC rate and would otherwise leave the next without it.
        auto vm = EXAppMarketManager::shared()->marketVm;
        vm->currentRateMap["BTC"] = platform::Value("7.1");
        vm->currentRateMap["lang_logo"] = platform::Value("\u00a5");
        vm->currentRateMap["coin_precision"] = platform::Value("2");
    }
    // The eye buttons store their state under this key. Left in place, a hidden state would make
    // the next test's card start with asterisks. Advancing the run loop lets work that falls due
    // in that step run before the next test.
    void TearDown() override {
        EXPECT_TRUE(XUserDefault::removeObject("assets").ok());
        platform::RunLoop::advance(1);
    }
    // The cell comes back with its first layout done, so a test that changes a plain field must
    // ask for another pass before the change can show.
    template <typename Cell>
    static std::shared_ptr<Cell> laidOut(double height) {
        auto cell = EXBaseCell::create<Cell>();
        cell->setFrame({0, 0, 375, height});
        cell->layoutIfNeeded();
        return cell;
    }
    // The image address is text that does not parse as one, so the tests need no picture host.
    static CmsAppDataItem advert(const std::string& title, const std::string& type = "1") {
        CmsAppDataItem item;
        item.title = title;
        item.type = type;
        item.imageUrl = "not an address";
        return item;
    }
};

TEST_F(HomeSectionCells, TopCornersRoundOnlyAtTheNextLayoutPass) {
    auto cell = laidOut<EXSeperatorCell>(20);
    EXPECT_FALSE(cell->roundCorners);
    EXPECT_EQ(cell->maskedRadius(), 0);
    cell->roundCorners = true;
    EXPECT_EQ(cell->maskedRadius(), 0) << "no observer: the flag waits for layout";
    // The helper's layout pass is already spent; without this mark the next call would find
    // nothing to do and the flag would stay without effect.
    cell->setNeedsLayout();
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->maskedRadius(), EXHomeBaseCell::kCornerRadius);
    ASSERT_TRUE(cell->layer()->mask());
}

// A row's content stops at its bounds whether its top corners are rounded or
// square; only rounded ones take a mask, made again only for a new size (each
// new mask, and each paint through one, draws the whole row anew).
TEST_F(HomeSectionCells, RowsCutTheirContentAtTheBoundsAndMaskOnlyRoundedCorners) {
    struct Case {
        bool round;
        double height;
    };
    // Both kinds of corner are tried at a height of 60, so there the flag is the only difference;
    // the other heights show that the cut follows the row's own size.
    for (const Case c : {Case{false, 60}, Case{true, 60}, Case{false, 117}, Case{true, 138}}) {
        SCOPED_TRACE(testing::Message() << (c.round ? "rounded, " : "square, ") << c.height);
        auto cell = laidOut<EXSeperatorCell>(c.height);
        cell->roundCorners = c.round;
        cell->setBackgroundColor(platform::UIColor::colorWithRed(0, 0, 1, 1));
        auto spill = platform::UIView::create();
        spill->setBackgroundColor(platform::UIColor::colorWithRed(1, 0, 0, 1));
        // Ten points of the red view lie inside the row and thirty hang below it, which gives a
        // sample point on either side of the edge.
        spill->setFrame({100, c.height - 10, 100, 40});
        cell->addSubview(spill);
        cell->setNeedsLayout();
        cell->layoutIfNeeded();

        auto holder = platform::CALayer::layer();
        // The holder is 40 points taller than the row, so a spill that was not cut would have room
        // to be drawn and be noticed.
        holder->setFrame({0, 0, 375, c.height + 40});
        holder->addSublayer(cell->layer());
        // At two pixels a point and without an opaque ground, unpainted pixels keep an alpha of 0.
        // For a row of 60 the bottom edge is pixel 120; the samples at 110 and 130 are points 55
        // and 65, both within the red view's 50 to 90, and column 300 is its middle.
        auto context = platform::CGContext::createBitmap(holder->bounds().size, 2, false);
        holder->renderInContext(context);
        const auto picture = context->makeImage();
        const int bottom = static_cast<int>(c.height * 2);
        EXPECT_EQ(picture->pixelAt(300, bottom - 10).r, 255) << "the spill within the row shows";
        EXPECT_EQ(picture->pixelAt(300, bottom + 10).a, 0) << "the spill below the row is cut";
        EXPECT_EQ(picture->pixelAt(1, 1).a, c.round ? 0 : 255) << "the top left corner";

        // Holding the old mask keeps it alive, so a new one cannot be given the same address and
        // pass for it in the comparisons below.
        const auto mask = cell->layer()->mask();
        EXPECT_EQ(mask != nullptr, c.round);
        cell->setNeedsLayout();
        cell->layoutIfNeeded();
        EXPECT_EQ(cell->layer()->mask(), mask) << "the same size keeps its mask";
        // The new size alone brings on a layout pass; no mark is set this time.
        cell->setFrame({0, 0, 375, c.height + 20});
        cell->layoutIfNeeded();
        if (c.round) {
            ASSERT_TRUE(cell->layer()->mask());
            EXPECT_NE(cell->layer()->mask(), mask);
            // The cast gives null for a mask that is no shape layer, and the next check stops the
            // test before the path is read.
            const auto* shape = dynamic_cast<const platform::CAShapeLayer*>(cell->layer()->mask().get());
            ASSERT_TRUE(shape && shape->path());
            EXPECT_DOUBLE_EQ(shape->path()->boundingBox().maxY(), c.height + 20) << "the mask follows the new size";
        } else {
            EXPECT_FALSE(cell->layer()->mask());
        }
    }
}

TEST_F(HomeSectionCells, SeparatorStartsBlankAndAnnouncementTakesTheViewBackground) {
    auto separator = laidOut<EXSeperatorCell>(20);
    EXPECT_TRUE(separator->lineV()->isHidden());
    EXPECT_EQ(separator->contentView()->backgroundColor()->alpha(), 0);
    EXPECT_DOUBLE_EQ(separator->lineV()->frame().height(), 1);
    // A line one point high centred in a row of 20 runs from 9.5 to 10.5. It is placed even while
    // hidden, so showing it needs no new layout.
    EXPECT_DOUBLE_EQ(separator->lineV()->frame().midY(), 10);
    HomeAnnouncementTC row;
    EXPECT_EQ(row.reuseIdentifier(), "HomeAnnouncementTC");
    EXPECT_TRUE(row.contentView()->backgroundColor()->isEqual(*Keelbase::ThemeView::bg()));
}

// The card's own mask is four asterisks; the total is a raw BTC decimal.
TEST_F(HomeSectionCells, AccountCardShowsTheTotalItsFiatValueOrTheMask) {
    auto card = EXHomeBannerAssetLoginView::create({0, 0, 375, 140});
    card->setAssets("1.23456789");
    EXPECT_EQ(card->totalBtcAssetLabel->text(), "1.23456789 BTC");
    // The product is 8.765432019. Cut to the two places set in the fixture it reads 8.76, where
    // rounding to the nearest would give 8.77.
    EXPECT_EQ(card->reducedLabel->text(), "\u2248\u00a58.76") << "1.23456789 x 7.1 rounded down";
    EXPECT_FALSE(card->hideBtn->isSelected());

    // An empty total is taken as zero and shown with all eight decimals.
    card->setAssets("");
    EXPECT_EQ(card->balance, "0");
    EXPECT_EQ(card->totalBtcAssetLabel->text(), "0.00000000 BTC");

    // The switch is set in the settings behind the card's back; the card reads it when the next
    // total is handed in, and its eye button follows.
    XUserDefault::setAssetsHidden(true);
    card->setAssets("0.5");
    EXPECT_EQ(card->totalBtcAssetLabel->text(), "****");
    EXPECT_EQ(card->reducedLabel->text(), "****");
    EXPECT_TRUE(card->hideBtn->isSelected());
    // Handed in while hidden and kept: un-hiding shows this total, not an older one.
    card->clickHideBtn();
    EXPECT_EQ(card->totalBtcAssetLabel->text(), "0.50000000 BTC");
}

// A worth not known is never drawn as a zero.
TEST_F(HomeSectionCells, AccountCardWithoutARateShowsItsWorthUnknown) {
    // Only the rate goes; the currency sign stays, so the text still has its "about equal" mark in
    // front of the dashes.
    EXAppMarketManager::shared()->marketVm->currentRateMap.erase("BTC");
    auto card = EXHomeBannerAssetLoginView::create({0, 0, 375, 140});
    card->setAssets("2");
    EXPECT_EQ(card->reducedLabel->text(), "\u2248--");
}

// One masking source: the card's eye writes the contract framework's switch too.
TEST_F(HomeSectionCells, AccountCardEyeHidesBothSwitchesAndTwoTapsRestoreThem) {
    auto card = EXHomeBannerAssetLoginView::create({0, 0, 375, 140});
    card->setAssets("1");
    card->clickHideBtn();
    EXPECT_TRUE(XUserDefault::isAssetsHidden());
    EXPECT_TRUE(Swap::EXStoreData::assetPrivacyIsOn());
    EXPECT_EQ(card->totalBtcAssetLabel->text(), "****");
    card->clickHideBtn();
    // Showing again stores "0" and does not remove the key, so the fixture still has an entry to
    // clear.
    EXPECT_EQ(XUserDefault::string("assets"), "0");
    EXPECT_FALSE(Swap::EXStoreData::assetPrivacyIsOn());
    EXPECT_EQ(card->totalBtcAssetLabel->text(), "1.00000000 BTC");
}

TEST_F(HomeSectionCells, AccountCardEyeTakesTouchesTwentyPointsAround) {
    auto window = platform::UIWindow::create({0, 0, 375, 812});
    auto card = EXHomeBannerAssetLoginView::create({0, 100, 375, 140});
    window->addSubview(card);
    window->makeKeyAndVisible();
    card->setAssets("1");
    window->layoutIfNeeded();
    // The card sits 100 points down the window, so the eye's frame must be converted before it can
    // be compared with touch points. Layout has to come first, as it gives the eye its place.
    const auto eye = card->convertRectToView(card->hideBtn->frame(), window.get());
    EXPECT_EQ(eye.width(), 17);
    EXPECT_EQ(window->hitTest({eye.midX(), eye.midY()}), card->hideBtn);
    // The eye is only 17 points wide, but touches up to 20 points outside it count: 19 to the left
    // and 19 diagonally hit it, 22 to the left does not.
    EXPECT_EQ(window->hitTest({eye.minX() - 19, eye.midY()}), card->hideBtn);
    EXPECT_EQ(window->hitTest({eye.maxX() + 19, eye.maxY() + 19}), card->hideBtn);
    EXPECT_NE(window->hitTest({eye.minX() - 22, eye.midY()}), card->hideBtn);
}

// The card as a person meets it: a touch on the eye hides both figures and a
// second shows them; a touch elsewhere opens the assets.
TEST_F(HomeSectionCells, AccountCardAnswersTouchesOnItsEyeAndElsewhere) {
    auto window = platform::UIWindow::create({0, 0, 375, 812});
    auto card = EXHomeBannerAssetView::create({0, 0, 375, 160});
    // The view for the logged-out state is hidden so that it neither covers the figures nor takes
    // the touches.
    card->noLoginView->setHidden(true);
    window->addSubview(card);
    window->makeKeyAndVisible();
    card->loginView->setAssets("1.23456789");
    window->layoutIfNeeded();
    const auto& login = *card->loginView;
    const auto eye = login.convertRectToView(login.hideBtn->frame(), window.get());
    window->tap({eye.midX(), eye.midY()});
    // The run loop is advanced after each tap, so the tap is dealt with before the labels are read
    // and does not run together with the next.
    platform::RunLoop::advance(0.5);
    EXPECT_EQ(login.totalBtcAssetLabel->text(), "****");
    window->tap({eye.midX(), eye.midY()});
    platform::RunLoop::advance(0.5);
    EXPECT_EQ(login.totalBtcAssetLabel->text(), "1.23456789 BTC");
    EXPECT_EQ(login.reducedLabel->text(), "\u2248\u00a58.76");
    window->layoutIfNeeded();
    // The picture is drawn on every run, since arguments are evaluated before the call; only the
    // writing depends on the environment variable.
    homesectiontest::docsPicture("tradehall-home-account.png", platform::ScreenRenderer::snapshotPNG(*card, 2));
}

TEST_F(HomeSectionCells, OnlineRowMasksWithFiveAsterisksAndItsEyeWritesBothSwitches) {
    auto cell = laidOut<EXHomeOnLineCell>(138);
    EXPECT_EQ(cell->balanceLabel->text(), "--");
    // A refresh without a summary must keep the dashes, so that an unknown balance does not pass
    // for a zero.
    cell->refreshBalance();
    EXPECT_EQ(cell->balanceLabel->text(), "--") << "no summary yet";
    EXHomeAssetModel model;
    model.setTotalBalance("0.5");
    model.rmb = "\u2248$20,000.00";
    cell->assetsModel = model;
    cell->refreshBalance();
    // The expected text is read back from the model, which leaves the number's format to the model
    // and tests only that the row adds the unit.
    EXPECT_EQ(cell->balanceLabel->text(), model.totalBalance() + " BTC");
    EXPECT_EQ(cell->balanceToCurrenyLabel->text(), model.rmb);

    // The action is sent straight to the button, so this covers what the eye does and not where it
    // can be touched.
    cell->eyeButton->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    EXPECT_TRUE(cell->eyeButton->isSelected());
    EXPECT_EQ(cell->balanceLabel->text(), "*****");
    EXPECT_EQ(cell->balanceToCurrenyLabel->text(), "*****");
    EXPECT_EQ(XUserDefault::string("assets"), "1");
    EXPECT_TRUE(Swap::EXStoreData::assetPrivacyIsOn());
    cell->eyeButton->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    EXPECT_EQ(XUserDefault::string("assets"), "0");
    EXPECT_FALSE(Swap::EXStoreData::assetPrivacyIsOn());
    EXPECT_EQ(cell->balanceLabel->text(), model.totalBalance() + " BTC");
    // The container: 16 + 2 + 34 + 2 + 20.
    EXPECT_DOUBLE_EQ(cell->balanceContainer->frame().height(), 74);
}

TEST(HomeBannerHeight, FollowsTheScreenWidth) {
    EXPECT_EQ(EXBannerCell::bannerHeight(375), 132);
    // The height is not scaled from the full width alone: 132 x 414 / 375 would be about 146, not
    // 148.
    EXPECT_EQ(EXBannerCell::bannerHeight(414), 148);
}

TEST_F(HomeSectionCells, BannerCountsSlidesAndLoopsOnlyWithTwoItemsOrMore) {
    auto cell = laidOut<EXBannerCell>(136);
    EXPECT_DOUBLE_EQ(cell->banner()->frame().height(), 132);

    // With no items the background stands in for the slides and the label is empty, not "0/0".
    cell->updateBanners({});
    EXPECT_FALSE(cell->bannerBg()->isHidden());
    EXPECT_EQ(cell->banner()->numberOfItems(), 0);
    EXPECT_EQ(cell->pageControl()->text(), "");

    cell->updateBanners({advert("a"), advert("b"), advert("c")});
    cell->layoutIfNeeded();
    EXPECT_TRUE(cell->bannerBg()->isHidden());
    EXPECT_TRUE(cell->banner()->isInfinite);
    EXPECT_EQ(cell->pageControl()->text(), "1/3");
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        // Half a second beyond the interval gives each slide time to finish before the label is
        // read. The third step goes from the last item round to the first.
        platform::RunLoop::advance(EXBannerCell::kSlideInterval + 0.5);
        cell->layoutIfNeeded();
        seen.push_back(cell->pageControl()->text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"2/3", "3/3", "1/3"}));

    // A single item has nothing to slide to, so looping, the timer and the label are all switched
    // off; the background stays hidden because there is still a picture to show.
    cell->updateBanners({advert("only")});
    EXPECT_FALSE(cell->banner()->isInfinite);
    EXPECT_EQ(cell->banner()->automaticSlidingInterval(), 0);
    EXPECT_TRUE(cell->pageControl()->isHidden());
    EXPECT_TRUE(cell->bannerBg()->isHidden());

    // A later list of several brings looping, sliding and the label back.
    cell->updateBanners({advert("a"), advert("b")});
    cell->layoutIfNeeded();
    EXPECT_TRUE(cell->banner()->isInfinite);
    EXPECT_EQ(cell->banner()->automaticSlidingInterval(), EXBannerCell::kSlideInterval);
    EXPECT_FALSE(cell->pageControl()->isHidden());
    // The label reaches "2/2" after one interval, so the new list was started from its first item.
    platform::RunLoop::advance(EXBannerCell::kSlideInterval + 0.5);
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->pageControl()->text(), "2/2");

    // A page out of sight holds the slide, and a new list does not restart it.
    cell->banner()->setSlidingPaused(true);
    cell->updateBanners({advert("a"), advert("b"), advert("c")});
    cell->layoutIfNeeded();
    // The label is read after the new list is in, because the list's length is part of its text.
    const auto held = cell->pageControl()->text();
    platform::RunLoop::advance(3 * EXBannerCell::kSlideInterval);
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->pageControl()->text(), held);
    // Ending the pause is enough to set the slides going again; the list is not handed in a second
    // time.
    cell->banner()->setSlidingPaused(false);
    platform::RunLoop::advance(EXBannerCell::kSlideInterval + 0.5);
    cell->layoutIfNeeded();
    EXPECT_NE(cell->pageControl()->text(), held);
}

TEST_F(HomeSectionCells, BannerPageCellIsFlat) {
    // The cell is neither configured nor laid out here, so the values checked are the ones it is
    // built with.
    EXBannerItemCell page;
    EXPECT_EQ(page.contentView()->layer()->shadowOpacity(), 0);
    EXPECT_EQ(page.contentView()->layer()->shadowRadius(), 0);
    EXPECT_EQ(page.backgroundColor()->alpha(), 0);
}

TEST_F(HomeSectionCells, ShortcutItemsAre79PointsWideAndABlankSlotShowsNothing) {
    const auto size = EXHomeSudokuCell::itemSize(375);
    EXPECT_EQ(size.width, 79);
    EXPECT_EQ(size.height, 77);

    EXHomeFuncCC item({0, 0, 79, 77});
    // Blank title and type make an empty slot, although the item still carries an image address.
    item.configure(advert("", ""));
    EXPECT_TRUE(item.imgV->isHidden());
    EXPECT_TRUE(item.nameLabel->isHidden());
    // The same item is filled after being blank, as happens when a cell is reused: the hidden
    // state must be undone, not just the text replaced.
    item.configure(advert("Deposit"));
    EXPECT_FALSE(item.nameLabel->isHidden());
    EXPECT_EQ(item.nameLabel->text(), "Deposit");
    EXPECT_TRUE(item.imgV->image()) << "an address that does not parse keeps the placeholder";
}

TEST_F(HomeSectionCells, ShortcutDotsFollowTheScrolledPage) {
    auto cell = laidOut<EXHomeSudokuCell>(117);
    auto& dots = *cell->pageControl();
    dots.selectColor = platform::UIColor::redColor();
    dots.unselectColor = platform::UIColor::grayColor();
    dots.pageArr = {platform::UIView::create(), platform::UIView::create()};
    platform::UIScrollView scrolled;
    scrolled.setContentSize({375 * 3, 77});
    scrolled.setFrame({0, 0, 375, 77});
    // The offset is one and a half pages: 562.5 / 375 = 1.5, which counts as page 1. Rounding up
    // would give 2, for which the two dots have no entry.
    scrolled.setContentOffset({1.5 * 375, 0});
    cell->updatePageControl(scrolled);
    EXPECT_EQ(dots.currentPage(), 1);
    // The colours are compared as pointers, so the dot must carry the very object set above and
    // not merely an equal colour.
    EXPECT_EQ(dots.pageArr[1]->backgroundColor(), dots.selectColor);
    EXPECT_EQ(dots.pageArr[0]->backgroundColor(), dots.unselectColor);
}

}  // namespace
}  // namespace Tradehall
