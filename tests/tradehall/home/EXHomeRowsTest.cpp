#include <gtest/gtest.h>

#include <limits>

#include "tradehall/home/EXHomePageViewModel.hpp"

using namespace Tradehall;

namespace {

using Row = EXHomePageCellTypes;

EXHomeIndexViewModel homeContent(int tools, int notices) {
    EXHomeIndexViewModel model;
    model.cmsAppDataList.resize(static_cast<std::size_t>(tools));
    model.noticeInfoList.resize(static_cast<std::size_t>(notices));
    return model;
}

}  // namespace

TEST(HomeRows, RowsFollowLayoutStyleLoginAndContent) {
    struct Case {
        const char* status;
        const char* style;
        bool loggedIn;
        int tools;
        int notices;
        std::vector<Row> rows;
    };
    const std::vector<Case> cases{
        {"1", "1", false, 2, 0, {Row::offLine, Row::tool, Row::gap, Row::ruvo, Row::gap, Row::gap, Row::ranking}},
        {"1", "1", true, 0, 3, {Row::onLine, Row::gap, Row::ruvo, Row::notice, Row::gap, Row::ranking}},
        {"1", "5", true, 0, 3, {Row::onLine, Row::gap, Row::ruvo, Row::notice, Row::gap, Row::ranking}},
        {"1", "3", true, 1, 1, {Row::onLine, Row::tool, Row::notice, Row::gap, Row::ranking}},
        {"1", "4", false, 0, 0, {Row::offLine, Row::gap, Row::ranking}},
        {"2", "3", false, 1, 0, {Row::offLine, Row::tool, Row::gap, Row::ranking}},
        {"3", "1", false, 4, 0, {Row::offLine, Row::japanAccount, Row::gap, Row::ranking}},
        {"4", "1", true, 1, 0, {Row::onLine, Row::gap, Row::tool, Row::gap, Row::account, Row::gap, Row::ranking}},
        {"4", "1", false, 0, 2, {Row::offLine, Row::gap, Row::notice, Row::gap, Row::account, Row::gap, Row::ranking}},
        // Unreadable switches are the first layout and style.
        {"04", "3.0", false, 2, 0, {Row::offLine, Row::tool, Row::gap, Row::ruvo, Row::gap, Row::gap, Row::ranking}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EXHomePageViewModel::pagesFor(homeContent(c.tools, c.notices),
                                                EXHomeViewModel::viewStatusOf(c.status),
                                                EXHomeViewModel::pageStyleOf(c.style), c.loggedIn),
                  c.rows)
            << c.status << "/" << c.style << " logged in " << c.loggedIn;
    }
}

TEST(HomeRows, HeightsAt375And320) {
    const auto w375 = EXHomePageLengths::forWidth(375);
    const auto w320 = EXHomePageLengths::forWidth(320);
    EXPECT_EQ(w375.bannerHeight, 132);
    EXPECT_EQ(w320.bannerHeight, 111);
    const auto style = HomePageStyle::first;
    struct Case {
        Row row;
        double at375;
        double at320;
    };
    const std::vector<Case> cases{
        {Row::banner, 136, 115},      {Row::japanAccount, 136, 115},       {Row::notice, 40, 40},
        {Row::tool, 117, 117},        {Row::gap, 20, 20},                  {Row::bgGap, 10, 10},
        {Row::onLine, 138, 138},      {Row::offLine, 316.9875, 270.496},   {Row::ruvo, 237.75, 202.88},
        {Row::subbanner, 58.625, 49}, {Row::recommend, 86, 86},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(EXHomePageHeightHelper::heightForType(c.row, w375, style, false), c.at375)
            << static_cast<int>(c.row);
        EXPECT_DOUBLE_EQ(EXHomePageHeightHelper::heightForType(c.row, w320, style, false), c.at320)
            << static_cast<int>(c.row);
    }
    EXPECT_EQ(EXHomePageHeightHelper::heightForType(Row::recommend, w375, HomePageStyle::third, false), 117);
    EXPECT_EQ(EXHomePageHeightHelper::heightForType(Row::recommend, w375, HomePageStyle::second, false), 86);
    EXPECT_EQ(EXHomePageHeightHelper::heightForType(Row::account, w375, style, true), 150);
    EXPECT_EQ(EXHomePageHeightHelper::heightForType(Row::account, w375, style, false), 116);
    for (const auto row : {Row::ranking, Row::nodata}) {
        const double h = EXHomePageHeightHelper::heightForType(row, w375, style, false);
        EXPECT_GT(h, 0) << "a table row needs a positive height";
        EXPECT_EQ(h, std::numeric_limits<double>::min());
    }
}

TEST(HomeRows, RankingRowMeasuresTheSelectedListOrFallsBackTo300) {
    EXHomeIndexViewModel model;
    EXRecommendList hot;
    hot.key = "hot";
    for (int i = 0; i < 7; ++i) hot.list.push_back(std::make_shared<EXHomeTicker>());
    hot.showMoreBtn = true;
    EXRecommendList deal = hot;
    deal.key = "deal";
    deal.showMoreBtn = false;
    model.home_recommend_list = {hot, deal};
    EXPECT_EQ(EXHomePageHeightHelper::rankingHeight(model, 0), 526);
    EXPECT_EQ(EXHomePageHeightHelper::rankingHeight(model, 1), 486);
    EXPECT_EQ(EXHomePageHeightHelper::rankingHeight(model, 2), 300);
    EXPECT_EQ(EXHomePageHeightHelper::rankingHeight(model, -1), 300);
    EXPECT_EQ(EXHomePageHeightHelper::rankingHeight(EXHomeIndexViewModel{}, 0), 300);
}
