#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/assetpage/EXTransferRecordCell.hpp"

namespace Tradehall {
namespace {

// Time, amount and direction share the row: however wide each one is, they
// never run into each other and none loses its end.
TEST(TransferRecordRows, TheThreeColumnsNeverMeetWhateverTheirWidths) {
    struct Row {
        const char* time;
        const char* amount;
        const char* direction;
    };
    for (const Row row : {Row{"2026-12-28 08:11:11", "1", "Spot to margin"},
                          Row{"2026-12-28 23:58:48", "25.00000000", "Transferred out of futures"},
                          Row{"12-28 00:00", "99999999999.99999999", "In"}}) {
        SCOPED_TRACE(row.amount);
        auto cell = EXBaseCell::create<EXTransferRecordCell>();
        cell->setFrame({0, 0, 375, 48});
        cell->show({row.time, row.amount, row.direction});
        cell->layoutIfNeeded();
        const std::shared_ptr<platform::UILabel> columns[] = {cell->timeLab, cell->amountLab, cell->typeLab};
        for (const auto& label : columns)
            EXPECT_FALSE(label->isTextCut()) << label->text() << " in " << label->bounds().size.width;
        for (int i = 0; i + 1 < 3; ++i)
            EXPECT_LT(columns[i]->frame().maxX(), columns[i + 1]->frame().minX())
                << columns[i]->text() << " | " << columns[i + 1]->text();
    }
}

// A row on a phone's width: the time and a long direction wrap in their
// columns, and the amount between them keeps clear of both and stays whole.
TEST(TransferRecordRows, EachColumnKeepsClearOfTheNextAndWhole) {
    struct Case {
        const char* type;
        const char* amount;
    } cases[] = {{"Spot to margin", "0.01000000"},
                 {"Transferred into futures", "25.0000"},
                 {"Spot to margin", "123456.12345678"}};
    auto cell = EXBaseCell::create<EXTransferRecordCell>();
    cell->setFrame({0, 0, 375, 48});
    cell->timeLab->setText("2026-12-28 08:08:08");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        cell->typeLab->setText(c.type);
        cell->amountLab->setText(c.amount);
        cell->setNeedsLayout();
        cell->layoutIfNeeded();
        const auto frameOf = [&](const platform::UILabel& label) {
            return label.convertRectToView(label.bounds(), cell.get());
        };
        const auto time = frameOf(*cell->timeLab), middle = frameOf(*cell->amountLab), type = frameOf(*cell->typeLab);
        EXPECT_GE(middle.minX(), time.maxX() + 10);
        EXPECT_LE(middle.maxX(), type.minX() - 10);
        EXPECT_GE(time.minY(), 0);
        EXPECT_LE(time.maxY(), 48);
        for (const auto& label : {cell->timeLab, cell->amountLab, cell->typeLab})
            EXPECT_FALSE(label->isTextCut()) << label->text();
    }
}

}  // namespace
}  // namespace Tradehall
