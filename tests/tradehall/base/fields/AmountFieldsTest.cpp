#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/fields/EXWithDrawAmountField.hpp"

using namespace Tradehall;

namespace {

class AmountFields : public testing::Test {
protected:
    void SetUp() override {
        EXAppMarketManager::shared()->marketVm->setMarketModel(
            EXAppMarketModel::fromDictionary(*platform::json::parse(R"({"coinList": {
                "a": {"name": "BTC", "showName": "Bitcoin", "showPrecision": "4"},
                "b": {"name": "NIL", "showName": "", "showPrecision": "2"}}})")
                                                  ->object()));
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
    }
    std::shared_ptr<platform::UIWindow> window;
};

}  // namespace

TEST_F(AmountFields, AmountLineShowsPrefixAmountAndCoinName) {
    auto field = EXWithDrawAmountField::create({0, 0, 343, 100});
    struct Row {
        const char* what;
        std::string symbol;
        bool eight;
        std::string value;
        std::string line;
        std::string amount;
    };
    const std::vector<Row> rows = {
        {"eight places, zeros kept", "BTC", true, "1.2", "Avail 1.20000000 Bitcoin", "1.20000000"},
        {"coin precision", "BTC", false, "1.234567", "Avail 1.2345 Bitcoin", "1.2345"},
        {"unknown coin shows the symbol", "XYZ", false, "3", "Avail 3 XYZ", "3"},
        {"empty display name", "NIL", false, "3", "Avail 3", "3"},
        {"no symbol", "", true, "1", "Avail 1.00000000", "1.00000000"},
    };
    for (const auto& row : rows) {
        field->symbol = row.symbol;
        field->setAmountText(row.value, "Avail ", row.eight);
        EXPECT_EQ(field->amountLabel->text(), row.line) << row.what;
        EXPECT_EQ(field->amount, row.amount) << row.what;
        // A caption without its own space still stands apart from the figure.
        field->setAmountText(row.value, "Avail", row.eight);
        EXPECT_EQ(field->amountLabel->text(), row.line) << row.what;
    }
    field->setAvailableText("7.10", "Max ");
    EXPECT_EQ(field->amount, "7.10");
}

TEST_F(AmountFields, AllLabelCopiesOnlyAnAmountAboveZero) {
    auto field = EXWithDrawAmountField::create({16, 100, 343, 100});
    window->addSubview(field);
    window->layoutIfNeeded();
    std::vector<std::string> reported;
    field->textfieldValueChangeBlock = [&](const std::string& t) { reported.push_back(t); };
    const auto label = field->rightSendAllLabel->convertRectToView(field->rightSendAllLabel->bounds(), window.get());
    const platform::CGPoint all{label.origin.x + label.size.width / 2, label.origin.y + label.size.height / 2};
    for (const std::string amount : {"", "0"}) {
        field->setAvailableText(amount, "");
        window->tap(all);
        platform::RunLoop::advance(1);
        EXPECT_EQ(field->input()->text(), "") << amount;
    }
    field->setAvailableText("0.5", "");
    window->tap(all);
    EXPECT_EQ(field->input()->text(), "0.5");
    EXPECT_EQ(reported, (std::vector<std::string>{"0.5"}));
}

TEST_F(AmountFields, ErrorStateComesAndGoesWithThePlaceholderRestored) {
    auto field = EXWithDrawAmountField::create({0, 0, 343, 100});
    field->setPlaceholderText("Amount", 18);
    field->setErrorState(true);
    EXPECT_EQ(field->baseLine()->backgroundColor(), Keelbase::ThemeState::fail());
    EXPECT_EQ(field->amountLabel->textColor(), Keelbase::ThemeState::fail());
    field->setErrorState(false);
    EXPECT_EQ(field->baseLine()->backgroundColor(), Keelbase::ThemeView::seperator());
    const auto attributes = field->input()->attributedPlaceholder()->attributesAtIndex(0);
    EXPECT_EQ(attributes.foregroundColor, Keelbase::ThemeLabel::colorDark());
    EXPECT_EQ(attributes.font->pointSize(), 14);
}
