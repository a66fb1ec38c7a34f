#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "swap/ui/EXSTwoByTwoView.hpp"
#include "swap/ui/EXShorizontalThreeLabelView.hpp"

namespace Swap {

// One journal record: type over contract on the left, amount over time on the right.
class EXContractAssetRecordCell : public platform::UITableViewCell {
public:
    static constexpr const char* kReuseID = "EXAssetRecordCell_ID";
    EXContractAssetRecordCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);

    std::shared_ptr<EXSTwoByTwoView> twoByTwoView;
    EXSTwoByTwoItemModel dataModel;
    std::shared_ptr<platform::UIView> horLineView;

    void setCell(const std::string& leftTop, const std::string& leftBottom, const std::string& rightTop,
                 const std::string& rightBottom);
    static EXSTwoByTwoItemModel getModel();
};

// The captions over the journal's columns.
class EXContractAssetRecordHeaderCell : public platform::UITableViewCell {
public:
    static constexpr const char* kReuseID = "EXAssetRecordCell_describe_ID";
    EXContractAssetRecordHeaderCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);

    std::shared_ptr<EXShorizontalThreeLabelView> mainView;
    std::shared_ptr<platform::UIView> horLineView;
};

// The table of a contract journal screen: the captions and the records
// registered, the screen answering it, `dress` run before the refresh parts
// go on, a pull loading from the first page (`load(true)`) and load-more the
// next (`load(false)`).
std::shared_ptr<platform::UITableView> exsRecordTable(const std::shared_ptr<platform::UITableViewDataSource>& source,
                                                      const std::shared_ptr<platform::UITableViewDelegate>& delegate,
                                                      const std::function<void(platform::UITableView&)>& dress,
                                                      std::function<void(bool fromStart)> load);

}  // namespace Swap
