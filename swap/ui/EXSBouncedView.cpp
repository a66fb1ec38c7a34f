#include "swap/ui/EXSBouncedView.hpp"

#include <algorithm>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "keelbase/ui/misc/MenuRowLayout.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSThemeImage.hpp"

namespace Swap {

using namespace platform;
using constraints::ConstraintMaker;

EXSBouncedModel::EXSBouncedModel()
    : selectedColor(Keelbase::ThemeView::card1()),
      bgColor(Keelbase::ThemeView::alertBg()),
      titleColor(Keelbase::ThemeLabel::colorLite()) {}

std::vector<std::shared_ptr<EXSBouncedModel>> EXSBouncedModel::getContractMenulist() {
    using Kind = EXSBouncedModelAction::Kind;
    struct Entry {
        const char* img;
        const char* key;
        Kind action;
    };
    static constexpr Entry entries[] = {
        {"contract_icon_morefunctions_fundstransfer", "cp_extra_text142", Kind::contractTransfer},
        {"contract_icon_morefunctions_moneyflowing", "cp_extra_text143", Kind::contractRecord},
        {"contract_icon_morefunctions_preference", "cp_contract_setting_text13", Kind::contractSetting},
        {"contract_icon_morefunctions_calculator", "cp_calculator_text1", Kind::contractCaculator},
        {"contract_icon_morefunctions_infomation", "cp_contract_info_text1", Kind::contractSwapInfo},
        {"contract_icon_morefunctions_contractguide", "cp_extra_text144", Kind::contractGuideLine},
    };
    std::vector<std::shared_ptr<EXSBouncedModel>> list;
    for (const auto& e : entries) {
        auto model = create();
        model->img = e.img;
        model->name = EXLanguageTools::getString(e.key);
        model->action = e.action;
        model->showSeperator = true;
        list.push_back(model);
    }
    return list;
}

// --- row ---

std::shared_ptr<EXSBouncedDetailView> EXSBouncedDetailView::create(const std::shared_ptr<EXSBouncedModel>& model) {
    auto row = std::make_shared<EXSBouncedDetailView>(model);
    row->onCreate();
    return row;
}

EXSBouncedDetailView::EXSBouncedDetailView(std::shared_ptr<EXSBouncedModel> model)
    : Keelbase::MenuRowView({.arrow = svg_themeImageNamed("transaction_enter"),
                             .arrowMode = UIViewContentMode::scaleAspectFill,
                             .centredText = true,
                             .faceAsStatePicture = true}),
      bounceModel(model ? std::move(model) : EXSBouncedModel::create()) {
    container = UIStackView::create();
    container->setAxis(UILayoutConstraintAxis::horizontal);
    container->setSpacing(0);
    indicatorBtn = UIButton::buttonWithType(UIButtonType::custom);
    indicatorBtn->setImage(svg_themeImageNamed("public_instructions"), UIControlStateNormal);
    indicatorBtn->imageView()->setContentMode(UIViewContentMode::scaleAspectFit);
    Keelbase::setEnlargeEdgeWithTop(*indicatorBtn, 10, 10, 10, 50);
}

void EXSBouncedDetailView::onCreate() {
    const bool valueRow = bounceModel->openType == EXOpenOrderType::value;
    applyEntry(bounceModel->showSeperator, bounceModel->showArrow, bounceModel->titleColor, !bounceModel->img.empty(),
               !valueRow);
    if (!valueRow) return;
    std::weak_ptr<EXSBouncedDetailView> weak = std::static_pointer_cast<EXSBouncedDetailView>(shared_from_this());
    // A value row: the text and the information button side by side in the centre.
    for (const auto& view : {std::static_pointer_cast<UIView>(bgBtn), seprator, std::static_pointer_cast<UIView>(imgV),
                             std::static_pointer_cast<UIView>(arrowIcon), std::static_pointer_cast<UIView>(container)})
        addSubview(view);
    constraints::makeConstraints(bgBtn, [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    constraints::makeConstraints(seprator, [](ConstraintMaker& make) {
        make.left().right().bottom().equalToSuperview();
        make.height().equalTo(0.5);
    });
    constraints::makeConstraints(arrowIcon, [](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-12);
        make.width().equalTo(7);
        make.height().equalTo(9);
        make.centerY().equalToSuperview();
    });
    constraints::makeConstraints(container, [](ConstraintMaker& make) {
        make.center().equalToSuperview();
        make.height().equalTo(20);
    });
    label->setUserInteractionEnabled(true);
    label->addGestureRecognizer(std::make_shared<UITapGestureRecognizer>([weak](UIGestureRecognizer&) {
        if (auto self = weak.lock()) self->clickView();
    }));
    container->addArrangedSubview(label);
    container->addArrangedSubview(indicatorBtn);
    constraints::makeConstraints(indicatorBtn, [](ConstraintMaker& make) {
        make.width().equalTo(20);
        make.height().equalTo(20);
    });
    indicatorBtn->addTarget(
        [weak](UIControl&, const UIEvent*) {
            if (auto self = weak.lock()) self->clickBtn();
        },
        UIControlEventTouchUpInside);
}

void EXSBouncedDetailView::setView(const EXSBouncedModel& model) {
    action = model.action;
    imgV->setImage(model.img.empty() ? nullptr : svg_themeImageNamed(model.img));
    label->setText(model.name);
    label->setTextAlignment(model.alignment);
    setTag(model.tag);
}

void EXSBouncedDetailView::clickBtn() {
    if (clickViewActionBlock) clickViewActionBlock(EXSBouncedModelAction::Kind::indicator);
}

// --- menu ---

std::shared_ptr<EXSBouncedView> EXSBouncedView::create(const CGRect& frame) {
    auto menu = std::make_shared<EXSBouncedView>(frame);
    menu->placeList();
    return menu;
}

CGRect EXSBouncedView::menuFrame(std::size_t rows, CGFloat cellHeight, CGFloat anchorWidth) {
    return {0, 0, anchorWidth, static_cast<CGFloat>(rows) * cellHeight};
}

void EXSBouncedView::setData(const std::vector<std::shared_ptr<EXSBouncedModel>>& models, CGFloat cellHeight) {
    std::weak_ptr<EXSBouncedView> weak = std::static_pointer_cast<EXSBouncedView>(shared_from_this());
    for (std::size_t i = 0; i < models.size(); ++i) {
        const auto& model = models[i];
        model->tag = 1000 + static_cast<int>(i);
        auto row = EXSBouncedDetailView::create(model);
        row->setView(*model);
        std::weak_ptr<EXSBouncedModel> weakModel = model;
        row->clickViewBlock = [weak, weakModel](const std::string&) {
            auto self = weak.lock();
            auto m = weakModel.lock();
            if (!self || !m) return;
            if (self->clickViewBlock) self->clickViewBlock(m->action);
            if (self->clickViewIndexBlock) self->clickViewIndexBlock(m->tag - 1000);
        };
        row->rowHeight = cellHeight;
        row->clickViewActionBlock = [weak](const EXSBouncedModelAction& action) {
            auto self = weak.lock();
            if (self && self->clickViewBlock) self->clickViewBlock(action);
        };
        struckView->addArrangedSubview(row);
    }
    setNeedsLayout();
}

// --- info cell ---

std::shared_ptr<EXSBaseInfoTC> EXSBaseInfoTC::create(const std::string& reuseIdentifier) {
    auto cell = std::make_shared<EXSBaseInfoTC>(reuseIdentifier);
    cell->build();
    return cell;
}

EXSBaseInfoTC::EXSBaseInfoTC(const std::string& reuseIdentifier)
    : UITableViewCell(UITableViewCellStyle::defaultStyle, reuseIdentifier) {
    selectionStyle = UITableViewCellSelectionStyle::none;
    nameLabel = UILabel::create();
    nameLabel->setFont(Keelbase::ThemeFont::HeadRegular());
    nameLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    infoLabel = UILabel::create();
    infoLabel->setFont(Keelbase::ThemeFont::BodyMedium());
    infoLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    infoLabel->setTextAlignment(NSTextAlignment::right);
}

void EXSBaseInfoTC::build() {
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    contentView()->addSubview(nameLabel);
    contentView()->addSubview(infoLabel);
    constraints::makeConstraints(nameLabel, [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.centerY().equalToSuperview();
        make.width().lessThanOrEqualTo(180);
    });
    constraints::makeConstraints(infoLabel, [](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalToSuperview();
        make.width().lessThanOrEqualTo(150);
    });
}

}  // namespace Swap
