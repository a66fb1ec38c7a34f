#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/graphics/UIColor.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "tests/support/FakeTexts.hpp"
#include "tradehall/base/kit/fields/CMLocalizedControls.hpp"

using namespace Tradehall;
using namespace platform;

namespace {

class Localised : public testing::Test {
protected:
    testsupport::ScopedTexts texts{[](const std::string& key) {
        static const std::map<std::string, std::string> known = {{"common_text_btnCancel", "cancel NOW"},
                                                                 {"cp_text_title", "contract TITLE"}};
        auto it = known.find(key);
        return it == known.end() ? key : it->second;
    }};
};

}  // namespace

TEST_F(Localised, CaseOptionsApplyToTheTranslation) {
    struct Row {
        unsigned function;
        std::string expected;
    };
    for (const auto& row : std::vector<Row>{
             {0, "cancel NOW"}, {1, "Cancel Now"}, {2, "CANCEL NOW"}, {3, "cancel now"}, {9, "cancel NOW"}}) {
        auto label = CMLocalizedLabel::create();
        label->setText("common_text_btnCancel");
        label->function = row.function;
        label->awakeFromNib();
        EXPECT_EQ(label->text(), row.expected) << row.function;

        auto button = CMLocalizedButton::create();
        button->setTitle("common_text_btnCancel", UIControlStateNormal);
        button->function = row.function;
        button->awakeFromNib();
        EXPECT_EQ(button->titleForState(UIControlStateNormal), row.expected);

        auto field = CMLocalizedTextField::create();
        field->setPlaceholder("common_text_btnCancel");
        field->function = row.function;
        field->awakeFromNib();
        EXPECT_EQ(field->placeholder(), row.expected);

        auto item = CMLocalizedBarButtonItem::create();
        item->title = "common_text_btnCancel";
        item->function = row.function;
        item->awakeFromNib();
        EXPECT_EQ(item->title, row.expected);
    }
}

TEST_F(Localised, StyledLabelKeepsItsFirstCharacterStyleUnlessItHoldsAContractKey) {
    NSTextAttributes style;
    style.foregroundColor = UIColor::redColor();
    style.kern = 2;
    auto label = CMLocalizedLabel::create();
    label->setAttributedText(NSAttributedString::create("common_text_btnCancel", style));
    label->function = 2;
    label->awakeFromNib();
    EXPECT_EQ(label->text(), "cancel NOW");  // the case option is not applied to styled text
    auto attributes = label->attributedText()->attributesAtIndex(0);
    EXPECT_EQ(attributes.foregroundColor, style.foregroundColor);
    EXPECT_EQ(attributes.kern, 2);

    auto contract = CMLocalizedLabel::create();
    contract->setAttributedText(NSAttributedString::create("cp_text_title", style));
    contract->function = 2;
    contract->awakeFromNib();
    EXPECT_EQ(contract->text(), "CONTRACT TITLE");

    auto unknown = CMLocalizedLabel::create();
    unknown->setText("no_such_key");
    unknown->awakeFromNib();
    EXPECT_EQ(unknown->text(), "no_such_key");
}
