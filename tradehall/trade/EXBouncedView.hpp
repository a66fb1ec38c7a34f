#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/misc/MenuAction.hpp"
#include "keelbase/ui/misc/MenuViews.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIView.hpp"

namespace Tradehall {

// What a menu entry of the trading screens stands for: the kit's menu action.
using EXBouncedModelAction = Keelbase::MenuAction;

// One menu entry: its image, text, action and look.
class EXBouncedModel {
public:
    static std::shared_ptr<EXBouncedModel> create() { return std::make_shared<EXBouncedModel>(); }
    EXBouncedModel();

    std::string img;  // themed image name; empty: a row without image
    std::shared_ptr<platform::UIImage> image;
    std::string name;
    int tag = -1;
    EXBouncedModelAction action;
    bool showSeperator = false;
    bool showArrow = false;
    platform::UIColorPtr selectedColor;
    platform::UIColorPtr titleColor;
};

// One row of a pop-up menu, made with its entry.
class EXBouncedDetailView : public Keelbase::MenuRowView {
public:
    static std::shared_ptr<EXBouncedDetailView> create(std::shared_ptr<EXBouncedModel> model);
    explicit EXBouncedDetailView(std::shared_ptr<EXBouncedModel> model);

    EXBouncedModelAction action;
    std::shared_ptr<EXBouncedModel> bounceModel;

    void setupViews();
};

// The list of a pop-up menu: rows of entries; a tap reports the entry's action.
class EXBouncedView : public Keelbase::MenuListView {
public:
    static std::shared_ptr<EXBouncedView> create(const platform::CGRect& frame);
    using Keelbase::MenuListView::MenuListView;

    std::function<void(const EXBouncedModelAction&)> clickViewBlock;

    void reloadRows(const std::vector<std::shared_ptr<EXBouncedModel>>& entries, platform::CGFloat rowHeight);
};

}  // namespace Tradehall
