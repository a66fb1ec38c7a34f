/*
 * Types into a bordered input field that sits in a window and checks which texts it reports, when
 * it tells of editing and how its border colour follows focus. It also checks that the bindings
 * made inside the field do not keep it alive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/RunLoop.hpp"
#include "swap/ui/EXSNewBorderField.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using namespace Swap;

namespace {
class EXSNewBorderFieldTest : public swapui::SwapUIFixture {};
}  // namespace

TEST_F(EXSNewBorderFieldTest, DistinctTextsAreToldOnceAndTheBorderShowsFocus) {
    auto field = EXCOCustomBaseView::create<EXSNewBorderField>(platform::CGRect{0, 100, 300, 44});
    field->symbol = "USDT";
    field->maxLenth = 9;
    field->input->setKeyboardType(platform::UIKeyboardType::decimalPad);
    std::vector<std::string> told;
    std::vector<std::string> editing;
    field->textfieldValueChangeBlock = [&](const std::string& text) { told.push_back(text); };
    field->textfieldDidBeginBlock = [&] { editing.push_back("begin"); };
    field->textfieldDidEndBlock = [&] { editing.push_back("end"); };
    window->addSubview(field);
    window->layoutIfNeeded();
    // The input starts 10 points in from the field's left edge.
    EXPECT_EQ(field->input->frame().origin.x, 10);

    // Real focus is taken rather than an event sent by hand, so the begin block and the border are
    // reached by the path a user's tap would start. This needs the field to be in the window
    // first.
    ASSERT_TRUE(field->input->becomeFirstResponder());
    platform::RunLoop::advance(0.1);
    EXPECT_EQ(*field->bgView->layer()->borderColor(), *Keelbase::ThemeView::highlight());
    field->input->insertText("1");
    field->input->insertText("a");
    platform::RunLoop::advance(0.1);
    EXPECT_EQ(told, std::vector<std::string>{"1"}) << "a refused letter changes nothing";
    field->input->resignFirstResponder();
    platform::RunLoop::advance(0.1);
    EXPECT_EQ(*field->bgView->layer()->borderColor(), *Keelbase::ThemeView::bgIcon());
    EXPECT_EQ(editing, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(EXSNewBorderFieldTest, AReleasedFieldTakesItsBindingsWithIt) {
    std::weak_ptr<EXSNewBorderField> weak;
    {
        // Nothing but this scope owns the field, so a binding that captured it strongly would
        // leave the weak pointer alive.
        auto field = EXCOCustomBaseView::create<EXSNewBorderField>(platform::CGRect{0, 0, 300, 44});
        weak = field;
    }
    EXPECT_TRUE(weak.expired());
}
