#pragma once

#include "tests/swap/positions/PositionsTestSupport.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

namespace positionstest {

// The shipped theme and texts with one stored linear contract (id 1),
// quantities in contracts and profits at the mark price.
class PositionsUIFixture : public swapui::SwapUIFixture {
protected:
    void SetUp() override {
        SwapUIFixture::SetUp();
        store({contract(1)});
        settings(false, false);
    }
    void TearDown() override {
        Swap::EXStoreData::clearObject("EXS_UNIT_VOL");
        Swap::EXStoreData::clearObject("EXS_IS_NEWPRICE");
        SwapUIFixture::TearDown();
    }
};

}  // namespace positionstest
