#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/misc/MenuAction.hpp"
#include "keelbase/ui/misc/MenuViews.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "swap/models/EXContractOrderRecords.hpp"

namespace Swap {

// What a menu row stands for: the kit's menu action.
using EXSBouncedModelAction = Keelbase::MenuAction;

// One choice of a menu.
class EXSBouncedModel {
public:
    static std::shared_ptr<EXSBouncedModel> create() { return std::make_shared<EXSBouncedModel>(); }
    EXSBouncedModel();

    std::string img;
    std::string name;
    int tag = -1;
    EXSBouncedModelAction action;
    bool showSeperator = false;
    bool showArrow = false;
    platform::NSTextAlignment alignment = platform::NSTextAlignment::center;
    std::shared_ptr<platform::UIColor> selectedColor;
    std::shared_ptr<platform::UIColor> bgColor;
    std::shared_ptr<platform::UIColor> titleColor;
    EXOpenOrderType openType = EXOpenOrderType::qty;

    // The trading screen's more-functions menu, in the current language.
    static std::vector<std::shared_ptr<EXSBouncedModel>> getContractMenulist();
};

// One row of a menu, built from its model.
class EXSBouncedDetailView : public Keelbase::MenuRowView {
public:
    static std::shared_ptr<EXSBouncedDetailView> create(const std::shared_ptr<EXSBouncedModel>& model);
    explicit EXSBouncedDetailView(std::shared_ptr<EXSBouncedModel> model);

    EXSBouncedModelAction action;
    std::function<void(const EXSBouncedModelAction&)> clickViewActionBlock;
    std::shared_ptr<EXSBouncedModel> bounceModel;
    std::shared_ptr<platform::UIStackView> container;
    std::shared_ptr<platform::UIButton> indicatorBtn;

    void setView(const EXSBouncedModel& model);
    void clickBtn();

private:
    void onCreate();
};

// A drop-down menu: one row per model, stacked. Taps report the row's action
// and then its index; the information button reports `indicator` only.
class EXSBouncedView : public Keelbase::MenuListView {
public:
    static std::shared_ptr<EXSBouncedView> create(const platform::CGRect& frame);
    using Keelbase::MenuListView::MenuListView;

    std::function<void(const EXSBouncedModelAction&)> clickViewBlock;
    std::function<void(int)> clickViewIndexBlock;

    // The frame owners give a menu: the anchor's width (130 without one) and
    // the rows' height together.
    static platform::CGRect menuFrame(std::size_t rows, platform::CGFloat cellHeight,
                                      platform::CGFloat anchorWidth = 130);

    void setData(const std::vector<std::shared_ptr<EXSBouncedModel>>& models, platform::CGFloat cellHeight);
    // Owners present the menu themselves.
    void show() {}
};

// A name and its value in one row of the contract information screen.
class EXSBaseInfoTC : public platform::UITableViewCell {
public:
    static std::shared_ptr<EXSBaseInfoTC> create(const std::string& reuseIdentifier = "EXSBaseInfoTC");
    explicit EXSBaseInfoTC(const std::string& reuseIdentifier);

    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UILabel> infoLabel;

    void setCell(const std::string&, const std::string&) {}

private:
    void build();
};

}  // namespace Swap
