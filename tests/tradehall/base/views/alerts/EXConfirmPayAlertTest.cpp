/*
 * Covers the payment confirmation alert in two respects: how configure spreads rows over its fixed
 * set of item views, and what a button tap does. Rows are matched to views by index, and configure
 * may be called again on the same alert. A tap closes the alert before its callback runs, so a
 * callback can present something else without meeting the old one.
 */
#include <gtest/gtest.h>

#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "tests/keelbase/ui/presenter/PresenterFixture.hpp"
#include "tradehall/base/kit/views/alerts/EXConfirmPayAlert.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

using namespace Tradehall;
using Keelbase::KeelbaseAlert;

namespace {

class ConfirmPayAlert : public presentertest::PresenterFixture {};

EXConfirmPayAlertModel payRow(const std::string& title, const std::string& value) {
    EXConfirmPayAlertModel m;
    m.title = title;
    m.value = value;
    return m;
}

}  // namespace

TEST_F(ConfirmPayAlert, RowsFillByIndexAndExtraViewsKeepTheirTexts) {
    auto alert = EXConfirmPayAlert::create();
    auto red = platform::UIColor::colorWithRed(1, 0, 0);
    auto second = payRow("Account", "62**01");
    second.valueColor = red;
    alert->configure("Confirm", "", {payRow("Method", "Bank"), second}, "Cancel", "Confirm");
    const auto& views = alert->payStacks->arrangedSubviews();
    ASSERT_EQ(views.size(), 3u);
    auto item = [&](std::size_t i) { return std::dynamic_pointer_cast<EXConfirmPayItemView>(views[i]); };
    EXPECT_EQ(item(0)->titleLabel->text(), "Method");
    EXPECT_EQ(item(1)->valueLabel->text(), "62**01");
    EXPECT_EQ(item(1)->valueLabel->textColor(), red);
    // Two rows for three views: index 2 gets no row and still has its initial empty text.
    EXPECT_EQ(item(2)->titleLabel->text(), "");
    // An empty message leaves the label visible, so hiding must not be expected from it.
    EXPECT_EQ(alert->messageLabel->text(), "");
    EXPECT_FALSE(alert->messageLabel->isHidden());

    // More rows than views: the extra ones are ignored.
    alert->configure("T", "M", {payRow("a", "1"), payRow("b", "2"), payRow("c", "3"), payRow("d", "4")}, "No", "Yes");
    EXPECT_EQ(item(2)->valueLabel->text(), "3");
}

TEST_F(ConfirmPayAlert, TapClosesFirstThenReportsTheTagInTheSameTap) {
    for (int tag : {0, 1}) {
        auto alert = EXConfirmPayAlert::create();
        alert->configure("T", "M", {}, "Cancel", "Confirm");
        std::vector<std::pair<int, bool>> reports;
        // Records the tag along with whether an alert is still displayed at that moment; false
        // shows that closing came first.
        alert->alertCallback = [&](int t) { reports.emplace_back(t, KeelbaseAlert::isCurrentlyDisplaying()); };
        KeelbaseAlert::showAlert(alert, 20, false, EntryKit::WindowLevel::alerts());
        settle();
        (tag == 0 ? alert->positiveBtn : alert->passiveBtn)
            ->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
        // Compared before settle, so the report must have arrived within the tap itself: {0,
        // false} for positiveBtn, {1, false} for passiveBtn.
        EXPECT_EQ(reports, (std::vector<std::pair<int, bool>>{{tag, false}}));
        settle();
    }
}
