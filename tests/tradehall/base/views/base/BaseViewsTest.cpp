#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"
#include "tradehall/base/kit/views/base/EXView.hpp"
#include "tradehall/base/kit/views/base/NSDictionaryExAdd.hpp"
#include "tradehall/base/kit/views/base/NibBaseView.hpp"

using namespace Tradehall;
using platform::CGRect;

namespace {

std::shared_ptr<platform::UIColor> green() {
    static auto colour = platform::UIColor::colorWithRed(0, 1, 0);
    return colour;
}

// A view with an interface file: one outlet, a label-like plain view.
class SampleNibView : public NibBaseView {
public:
    using NibBaseView::NibBaseView;
    std::shared_ptr<platform::UIView> outlet;
    int createCount = 0;
    bool outletSeenInCreate = false;

protected:
    void onCreate() override {
        ++createCount;
        outletSeenInCreate = outlet != nullptr;
    }
};

// Its interface file holds a SampleNibView, so creating it loads both files.
class OuterNibView : public NibBaseView {
public:
    using NibBaseView::NibBaseView;
    std::shared_ptr<SampleNibView> inner;
    int createCount = 0;

protected:
    void onCreate() override { ++createCount; }
};

class NoFileNibView : public NibBaseView {
public:
    using NibBaseView::NibBaseView;
    int createCount = 0;

protected:
    void onCreate() override { ++createCount; }
};

class NotAViewNibView : public NoFileNibView {
public:
    using NoFileNibView::NoFileNibView;
};

class NibBaseViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        NibBaseView::registerNib("SampleNibView", [](NibBaseView& owner) {
            auto content = platform::UIView::create(CGRect{0, 0, 10, 10});
            content->setBackgroundColor(green());
            auto outlet = platform::UIView::create(CGRect{});
            content->addSubview(outlet);
            static_cast<SampleNibView&>(owner).outlet = outlet;
            return content;
        });
        NibBaseView::registerNib("OuterNibView", [](NibBaseView& owner) {
            auto content = platform::UIView::create(CGRect{});
            auto inner = NibBaseView::create<SampleNibView>();
            content->addSubview(inner);
            static_cast<OuterNibView&>(owner).inner = inner;
            return content;
        });
        NibBaseView::registerNib("NotAViewNibView", [](NibBaseView&) { return std::shared_ptr<platform::UIView>(); });
    }
    void TearDown() override {
        for (const char* name : {"SampleNibView", "OuterNibView", "NotAViewNibView"})
            NibBaseView::registerNib(name, {});
    }
};

TEST_F(NibBaseViewTest, ContentIsPinnedToEdgesAndFollowsSizeGivenLater) {
    auto view = NibBaseView::create<SampleNibView>();
    ASSERT_EQ(view->subviews().size(), 1u);
    EXPECT_EQ(view->createCount, 1);
    EXPECT_TRUE(view->outletSeenInCreate);

    view->setFrame(CGRect{0, 0, 200, 60});
    view->layoutIfNeeded();
    const CGRect frame = view->subviews().front()->frame();
    EXPECT_DOUBLE_EQ(frame.size.width, 200);
    EXPECT_DOUBLE_EQ(frame.size.height, 60);
    EXPECT_DOUBLE_EQ(frame.origin.x, 0);
    EXPECT_DOUBLE_EQ(frame.origin.y, 0);
}

TEST_F(NibBaseViewTest, NestedViewLoadsItsOwnFileToo) {
    auto view = NibBaseView::create<OuterNibView>();
    EXPECT_EQ(view->createCount, 1);
    ASSERT_NE(view->inner, nullptr);
    EXPECT_EQ(view->inner->createCount, 1);
    EXPECT_EQ(view->inner->subviews().size(), 1u);
    EXPECT_EQ(view->inner->nibName(), "SampleNibView");
}

TEST_F(NibBaseViewTest, MissingFileOrNoViewLeavesItEmptyWithoutCreateHook) {
    auto missing = NibBaseView::create<NoFileNibView>();
    EXPECT_TRUE(missing->subviews().empty());
    EXPECT_EQ(missing->createCount, 0);

    auto notView = NibBaseView::create<NotAViewNibView>();
    EXPECT_TRUE(notView->subviews().empty());
    EXPECT_EQ(notView->createCount, 0);
}

TEST_F(NibBaseViewTest, BackgroundColourReachesNibViewButNotLoadedContent) {
    auto view = NibBaseView::create<SampleNibView>();
    ASSERT_NE(view->nibView(), nullptr);
    auto red = platform::UIColor::colorWithRed(1, 0, 0);
    view->setBackgroundColor(red);
    EXPECT_EQ(view->backgroundColor(), red);
    EXPECT_EQ(view->nibView()->backgroundColor(), red);
    EXPECT_EQ(view->subviews().front()->backgroundColor(), green());
    EXPECT_EQ(view->nibView()->superview(), nullptr);
}

class RecordingView : public EXView {
public:
    using EXView::EXView;
    std::vector<std::string> calls;

protected:
    void onCreate() override { calls.push_back("create"); }
    void onBind() override { calls.push_back("bind"); }
};

TEST(EXViewTest, CreateHookRunsBeforeBindEachOnce) {
    auto view = EXView::create<RecordingView>(CGRect{0, 0, 10, 10});
    EXPECT_EQ(view->calls, (std::vector<std::string>{"create", "bind"}));
    EXPECT_DOUBLE_EQ(view->frame().size.width, 10);
}

class RecordingCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;
    int creates = 0, binds = 0;

protected:
    void onCreate() override { ++creates; }
    void onBind() override { ++binds; }
};

TEST(EXBaseCellTest, NeverShowsSelectionAndUsesThemeBackground) {
    auto cell = EXBaseCell::create<RecordingCell>();
    EXPECT_EQ(cell->creates, 1);
    EXPECT_EQ(cell->binds, 1);
    EXPECT_EQ(cell->reuseIdentifier(), "RecordingCell");
    EXPECT_EQ(cell->backgroundColor(), Keelbase::ThemeView::bg());
    cell->selectionStyle = platform::UITableViewCellSelectionStyle::blue;
    cell->setSelected(true, true);
    EXPECT_EQ(cell->selectionStyle, platform::UITableViewCellSelectionStyle::none);
}

TEST(EXBaseCellTest, HooksRunOnceWhetherRegisteredOrMadeByThePlainFactory) {
    auto table = platform::UITableView::create(CGRect{0, 0, 320, 400});
    EXBaseCell::registerIn<RecordingCell>(*table);
    auto cell = std::dynamic_pointer_cast<RecordingCell>(
        table->dequeueReusableCell("RecordingCell", platform::NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->creates, 1);

    // A cell made without `create` catches up when it joins a view, once.
    auto plain = std::make_shared<RecordingCell>();
    EXPECT_EQ(plain->creates, 0);
    auto holder = platform::UIView::create(CGRect{});
    holder->addSubview(plain);
    plain->removeFromSuperview();
    holder->addSubview(plain);
    EXPECT_EQ(plain->creates, 1);
    EXPECT_EQ(plain->binds, 1);
}

TEST(NilSafeDictionaryTest, AbsentKeyOrValueIsIgnored) {
    platform::Value::Object dict{{"a", 1}};
    ex_setObject(dict, std::nullopt, std::string("b"));
    ex_setObject(dict, platform::Value(2), std::nullopt);
    ex_removeObjectForKey(dict, std::nullopt);
    EXPECT_EQ(dict, (platform::Value::Object{{"a", 1}}));

    ex_setObject(dict, platform::Value("x"), std::string("b"));
    ex_removeObjectForKey(dict, std::string("a"));
    EXPECT_EQ(dict, (platform::Value::Object{{"b", "x"}}));
}

TEST(NilSafeDictionaryTest, NotBlankOnlyForDictionaryWithEntries) {
    struct Case {
        const char* name;
        std::optional<platform::Value> value;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"absent", std::nullopt, false},
        {"null", platform::Value(nullptr), false},
        {"empty", platform::Value(platform::Value::Object{}), false},
        {"one entry", platform::Value(platform::Value::Object{{"k", "v"}}), true},
        {"not a dictionary", platform::Value("text"), false},
    };
    for (const auto& c : cases) EXPECT_EQ(ex_isNotBlank(c.value), c.expected) << c.name;
}

}  // namespace
