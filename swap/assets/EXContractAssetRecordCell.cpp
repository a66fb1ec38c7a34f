/*
 * Builds the two cell kinds of a journal table and the table that shows them. exsRecordTable
 * registers both cells under their reuse ids, so a data source that dequeues with the same ids
 * gets one of these types. Each cell creates its subviews and constraints once in its constructor;
 * afterwards only the texts change as the cell is reused. The table keeps no records itself: rows
 * come from the data source passed in, and both refresh gestures end in the one load callback,
 * told apart by its bool.
 */
#include "swap/assets/EXContractAssetRecordCell.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/refresh/RefreshComponent.hpp"

namespace Swap {

using constraints::ConstraintMaker;

EXContractAssetRecordCell::EXContractAssetRecordCell(platform::UITableViewCellStyle style,
                                                     const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    const auto& content = contentView();
    content->setBackgroundColor(Keelbase::ThemeView::bg());
    twoByTwoView = EXSTwoByTwoView::create();
    twoByTwoView->setBackgroundColor(Keelbase::ThemeView::bg());
    // These fonts are set once here because setCell touches only the fonts of the two bottom
    // labels. A label may be null, hence the check.
    for (const auto& title : {twoByTwoView->leftTopLabel, twoByTwoView->rightTopLabel})
        if (title) title->setFont(Keelbase::themeHNFont(14));
    horLineView = platform::UIView::create();
    horLineView->setBackgroundColor(Keelbase::ThemeView::seperator());
    content->addSubview(twoByTwoView);
    content->addSubview(horLineView);
    // The insets take 14.5 + 11.5 = 26 points of the height, so a 67-point row leaves 41 for the
    // four texts. The rule below is pinned to the cell's own edges and so runs the full width,
    // inside the bottom inset.
    constraints::makeConstraints(twoByTwoView, [&](ConstraintMaker& make) {
        make.left().equalTo(content).offset(15);
        make.right().equalTo(content).offset(-15);
        make.top().equalTo(content).offset(14.5);
        make.bottom().equalTo(content).offset(-11.5);
    });
    constraints::makeConstraints(horLineView, [&](ConstraintMaker& make) {
        make.left().right().bottom().equalTo(content);
        make.height().equalTo(0.5);
    });
}

// Gives the styling alone, with no texts filled in. It is static and builds a new model on each
// call, so callers can change the result freely.
EXSTwoByTwoItemModel EXContractAssetRecordCell::getModel() {
    EXSTwoByTwoItemModel model;
    model.ltitleColor = Keelbase::ThemeLabel::colorLite();
    model.rtitleColor = Keelbase::ThemeLabel::colorLite();
    model.lcontentFont = Keelbase::themeHNFont(12);
    model.rcontentFont = Keelbase::themeHNFont(12);
    model.lcontentColor = Keelbase::ThemeLabel::colorMedium();
    model.rcontentColor = Keelbase::ThemeLabel::colorMedium();
    model.rightAlignment = platform::NSTextAlignment::right;
    return model;
}

void EXContractAssetRecordCell::setCell(const std::string& leftTop, const std::string& leftBottom,
                                        const std::string& rightTop, const std::string& rightBottom) {
    // Starting from a fresh model means a reused cell carries nothing over from the record it
    // showed before.
    dataModel = getModel();
    dataModel.ltitle = leftTop;
    dataModel.lcontent = leftBottom;
    dataModel.rtitle = rightTop;
    dataModel.rcontent = rightBottom;
    twoByTwoView->bindModel(dataModel);
    // The bottom fonts are also put on the labels directly, after the bind, so the 12-point size
    // holds whatever the bind did to them.
    if (twoByTwoView->leftBottomLabel) twoByTwoView->leftBottomLabel->setFont(dataModel.lcontentFont);
    if (twoByTwoView->rightBottomLabel) twoByTwoView->rightBottomLabel->setFont(dataModel.rcontentFont);
}

EXContractAssetRecordHeaderCell::EXContractAssetRecordHeaderCell(platform::UITableViewCellStyle style,
                                                                 const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    const auto& content = contentView();
    content->setBackgroundColor(Keelbase::ThemeView::card1());
    mainView = EXShorizontalThreeLabelView::create(EXShorizontalThreeLabelViewUser::cell);
    mainView->setBackgroundColor(Keelbase::ThemeView::bg());
    // With the middle label hidden, the captions sit at the left and right, over the two sides of
    // the record cell.
    mainView->hideMiddleLabel();
    mainView->firstLabel->setFont(Keelbase::ThemeFont::MinimumRegular());
    mainView->thirdLabel->setFont(Keelbase::ThemeFont::MinimumRegular());
    horLineView = platform::UIView::create();
    // The line is created and added but stays hidden, and it gets no constraints; showing it would
    // need a layout first.
    horLineView->setHidden(true);
    content->addSubview(mainView);
    content->addSubview(horLineView);
    // The strip is 14 points high and centred, so a 28-point row leaves 7 points above and below
    // it, and a 30-point row 8.
    constraints::makeConstraints(mainView, [&](ConstraintMaker& make) {
        make.left().right().equalTo(content);
        make.height().equalTo(14);
        make.centerY().equalTo(content);
    });
}

std::shared_ptr<platform::UITableView> exsRecordTable(const std::shared_ptr<platform::UITableViewDataSource>& source,
                                                      const std::shared_ptr<platform::UITableViewDelegate>& delegate,
                                                      const std::function<void(platform::UITableView&)>& dress,
                                                      std::function<void(bool fromStart)> load) {
    auto table = platform::UITableView::create({}, platform::UITableViewStyle::plain);
    table->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    table->setBackgroundColor(Keelbase::ThemeView::bg());
    // Registration has to come before the first dequeue. A screen must dequeue with these same
    // kReuseID constants, or its cast to the cell type has nothing to work on.
    table->registerClass<EXContractAssetRecordHeaderCell>(EXContractAssetRecordHeaderCell::kReuseID);
    table->registerClass<EXContractAssetRecordCell>(EXContractAssetRecordCell::kReuseID);
    table->setDataSource(source);
    table->setDelegate(delegate);
    // Runs synchronously, so a caller may capture locals by reference in `dress`. An empty
    // function is skipped.
    if (dress) dress(*table);
    // Both refresh blocks hold their own copy of `load`, which therefore lives as long as they do.
    // Whatever it captures is kept alive too, so a screen that owns this table should capture
    // itself weakly.
    refresh::setHeader(*table, refresh::RefreshHeader::withRefreshingBlock<Keelbase::EXRefreshHeaderView>([load] {
        if (load) load(true);
    }));
    refresh::setFooter(*table, refresh::RefreshFooter::withRefreshingBlock<Keelbase::EXRefreshFooterView>([load] {
        if (load) load(false);
    }));
    return table;
}

}  // namespace Swap
