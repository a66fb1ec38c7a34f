#pragma once

#include <memory>
#include <string>

#include "platform/ui/UITableViewCell.hpp"
#include "swap/ui/EXSTwoByTwoView.hpp"
#include "swap/ui/EXShorizontalThreeLabelView.hpp"

namespace Swap {

// One journal record: type over contract on the left, amount over time on the right.
class EXContractAssetRecordCell : public platform::UITableViewCell {
public:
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
    EXContractAssetRecordHeaderCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);

    std::shared_ptr<EXShorizontalThreeLabelView> mainView;
    std::shared_ptr<platform::UIView> horLineView;
};

}  // namespace Swap
