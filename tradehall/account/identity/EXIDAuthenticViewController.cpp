#include "tradehall/account/identity/EXIDAuthenticViewController.hpp"

#include <algorithm>
#include <cmath>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/graphics/UIFont.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/services/EXAuthenticManagerTool.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

namespace {

std::shared_ptr<platform::UIFont> kycMedium(platform::CGFloat size) {
    return platform::UIFont::systemFontOfSize(size, platform::UIFontWeight::medium);
}

}  // namespace

EXIDAuthenticStatusView::EXIDAuthenticStatusView()
    : titleLabel(platform::UILabel::create()),
      currentShowLabel(platform::UILabel::create()),
      img(platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("individual_identity_Current"))),
      line(platform::UIView::create()) {
    setBackgroundColor(Keelbase::UIColorEx().fill1());
    titleLabel->setFont(kycMedium(16));
    titleLabel->setTextColor(Keelbase::UIColorEx().text1());
    currentShowLabel->setText(LanguageTools::getString("kyc_page_current"));
    currentShowLabel->setFont(kycMedium(14));
    currentShowLabel->setTextColor(Keelbase::ThemeState::success());
    currentShowLabel->setTextAlignment(platform::NSTextAlignment::right);
    img->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    line->setBackgroundColor(Keelbase::UIColorEx().fill4());
}

void EXIDAuthenticStatusView::refresh() {
    titleLabel->setText(model ? model->levelName : std::string());
    const bool current = model && model->isCurrent;
    currentShowLabel->setHidden(!current);
    img->setHidden(!current);
}

void EXIDAuthenticStatusView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    // Parts join once the view is owned: a view under construction is nobody's superview.
    if (!titleLabel->superview()) {
        addSubview(titleLabel);
        addSubview(currentShowLabel);
        addSubview(img);
        addSubview(line);
    }
    const auto size = bounds().size;
    const auto mark = currentShowLabel->sizeThatFits({200, 20});
    currentShowLabel->setFrame({size.width - 16 - mark.width, (size.height - 20) / 2, mark.width, 20});
    img->setFrame({size.width - 16 - mark.width - 6 - 20, (size.height - 20) / 2, 20, 20});
    titleLabel->setFrame(
        {16, (size.height - 22) / 2, std::max<platform::CGFloat>(0, size.width - 16 - mark.width - 50), 22});
    line->setFrame({0, size.height - 0.5, size.width, 0.5});
}

EXIDAuthenticSectionHeaderView::EXIDAuthenticSectionHeaderView()
    : iconImg(platform::UIImageView::create()), contentLabel(platform::UILabel::create()) {
    setBackgroundColor(Keelbase::UIColorEx().fill1());
    iconImg->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    contentLabel->setFont(kycMedium(14));
    contentLabel->setTextColor(Keelbase::UIColorEx().text2());
}

void EXIDAuthenticSectionHeaderView::refresh() {
    const bool rights = type == EXIDAuthenticType::right;
    iconImg->setImage(
        Keelbase::UIImageTheme::themeImageNamed(rights ? "individual_identity_equity" : "individual_identity_demand"));
    contentLabel->setText(type == EXIDAuthenticType::btn
                              ? std::string()
                              : LanguageTools::getString(rights ? "kyc_page_benefits" : "kyc_page_require"));
}

void EXIDAuthenticSectionHeaderView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    // Parts join once the view is owned: a view under construction is nobody's superview.
    if (!iconImg->superview()) {
        addSubview(iconImg);
        addSubview(contentLabel);
    }
    // The title's whole line above the first row, the icon beside its middle.
    const auto size = bounds().size;
    const platform::CGFloat line = std::ceil(contentLabel->font()->lineHeight());
    iconImg->setFrame({16, size.height - (line + 16) / 2, 16, 16});
    contentLabel->setFrame({40, size.height - line, std::max<platform::CGFloat>(0, size.width - 56), line});
}

EXIDAuthenticListCell::EXIDAuthenticListCell()
    : titleLabel(platform::UILabel::create()), contentLabel(platform::UILabel::create()) {
    setBackgroundColor(Keelbase::UIColorEx().fill1());
    titleLabel->setFont(kycMedium(12));
    titleLabel->setTextColor(Keelbase::UIColorEx().text3());
    contentLabel->setFont(kycMedium(12));
    contentLabel->setTextColor(Keelbase::UIColorEx().text2());
    contentLabel->setTextAlignment(platform::NSTextAlignment::right);
}

void EXIDAuthenticListCell::refresh() {
    if (!model) return;
    titleLabel->setText(model->title);
    titleLabel->setNumberOfLines(model->refusal ? 0 : 1);
    titleLabel->setTextColor(model->refusal ? Keelbase::ThemeState::fail() : Keelbase::UIColorEx().text3());
    const bool right = model->type == EXIDAuthenticType::right;
    contentLabel->setHidden(!right);
    contentLabel->setText(right ? model->content : std::string());
}

void EXIDAuthenticListCell::layoutSubviews() {
    platform::UIView::layoutSubviews();
    // Parts join once the view is owned: a view under construction is nobody's superview.
    if (!titleLabel->superview()) {
        addSubview(titleLabel);
        addSubview(contentLabel);
    }
    const auto width = bounds().size.width;
    const auto content = contentLabel->sizeThatFits({width / 2, 16});
    contentLabel->setFrame({width - 16 - content.width, 16, content.width, 16});
    titleLabel->setFrame({16, 16, std::max<platform::CGFloat>(0, width - 40 - content.width),
                          std::max<platform::CGFloat>(16, bounds().size.height - 16)});
}

platform::CGFloat EXIDAuthenticListCell::heightFor(platform::CGFloat width) {
    if (!model || !model->refusal) return 32;
    const auto text = titleLabel->sizeThatFits({std::max<platform::CGFloat>(0, width - 40), 10000});
    return std::max<platform::CGFloat>(32, 16 + std::ceil(text.height));
}

std::shared_ptr<EXIDAuthenticListBtnCell> EXIDAuthenticListBtnCell::create() {
    auto cell = std::make_shared<EXIDAuthenticListBtnCell>();
    std::weak_ptr<EXIDAuthenticListBtnCell> weak = cell;
    cell->btn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickBtn();
        },
        platform::UIControlEventTouchUpInside);
    return cell;
}

EXIDAuthenticListBtnCell::EXIDAuthenticListBtnCell() : btn(EXButton::create()) {
    setBackgroundColor(Keelbase::UIColorEx().fill1());
    btn->setSelectStyle(EXButtonStyles::blueColor);
    btn->setDisabledColor(Keelbase::UIColorEx().fill4());
    btn->setTitle(LanguageTools::getString("kyc_page_button_verify"), platform::UIControlStateNormal);
}

void EXIDAuthenticListBtnCell::refresh() {
    btn->setTitle(model ? model->btnTitle : std::string(), platform::UIControlStateNormal);
    btn->setEnabled(model && model->btnEnble);
}

void EXIDAuthenticListBtnCell::clickBtn() {
    if (gotoKycBlock) gotoKycBlock();
}

void EXIDAuthenticListBtnCell::layoutSubviews() {
    platform::UIView::layoutSubviews();
    // Parts join once the view is owned: a view under construction is nobody's superview.
    if (!btn->superview()) {
        addSubview(btn);
    }
    const auto size = bounds().size;
    btn->setFrame(
        {16, 16, std::max<platform::CGFloat>(0, size.width - 32), std::max<platform::CGFloat>(0, size.height - 16)});
    btn->layoutIfNeeded();
}

EXIDAuthenticMainCell::EXIDAuthenticMainCell()
    : tableViewHeader(std::make_shared<EXIDAuthenticStatusView>()), content(platform::UIView::create()) {
    setBackgroundColor(Keelbase::UIColorEx().fill2());
    content->setBackgroundColor(Keelbase::UIColorEx().fill1());
    content->setClipsToBounds(true);
    content->layer()->setCornerRadius(4);
    content->addSubview(tableViewHeader);
}

void EXIDAuthenticMainCell::setModel(const EXIDAuthenticModel& card) {
    model = card;
    tableViewHeader->model = card;
    tableViewHeader->refresh();
    for (auto& [row, h] : rows_) row->removeFromSuperview();
    rows_.clear();
    for (auto type : card.sectionArr) {
        auto header = std::make_shared<EXIDAuthenticSectionHeaderView>();
        header->type = type;
        header->refresh();
        rows_.emplace_back(header, type == EXIDAuthenticType::requirement ? 40 : 32);
        const auto it = card.dataList.find(type);
        if (it == card.dataList.end()) continue;
        for (const auto& item : it->second) {
            if (item.type == EXIDAuthenticType::btn) {
                auto cell = EXIDAuthenticListBtnCell::create();
                cell->model = item;
                cell->refresh();
                cell->gotoKycBlock = [] { EXAuthenticManagerTool::openIdentityVerification(); };
                rows_.emplace_back(cell, 60);
            } else {
                auto cell = std::make_shared<EXIDAuthenticListCell>();
                cell->model = item;
                cell->refresh();
                // A refusal's reason wraps in the card's width.
                const auto rowHeight = cell->heightFor(EXAppUIDefines::screenWidth() - 32);
                rows_.emplace_back(cell, rowHeight);
            }
        }
    }
    for (auto& [row, h] : rows_) content->addSubview(row);
    setNeedsLayout();
}

platform::CGFloat EXIDAuthenticMainCell::height() const {
    platform::CGFloat h = 44 + 16 + 16;
    for (const auto& [row, rowHeight] : rows_) h += rowHeight;
    return h;
}

void EXIDAuthenticMainCell::layoutSubviews() {
    platform::UIView::layoutSubviews();
    // Parts join once the view is owned: a view under construction is nobody's superview.
    if (!content->superview()) {
        addSubview(content);
    }
    const auto size = bounds().size;
    const platform::CGFloat width = std::max<platform::CGFloat>(0, size.width - 32);
    content->setFrame({16, 16, width, std::max<platform::CGFloat>(0, size.height - 16)});
    tableViewHeader->setFrame({0, 0, width, 44});
    tableViewHeader->layoutIfNeeded();
    platform::CGFloat y = 44;
    for (auto& [row, h] : rows_) {
        row->setFrame({0, y, width, h});
        row->layoutIfNeeded();
        y += h;
    }
}

EXIDAuthenticMainView::EXIDAuthenticMainView() : tableView(platform::UIScrollView::create()) {
    setBackgroundColor(Keelbase::UIColorEx().fill2());
    tableView->setBackgroundColor(Keelbase::UIColorEx().fill2());
    tableView->showsVerticalScrollIndicator = false;
}

void EXIDAuthenticMainView::reloadData() {
    for (auto& cell : cells) cell->removeFromSuperview();
    cells.clear();
    if (dataList) {
        for (const auto& card : *dataList) {
            auto cell = std::make_shared<EXIDAuthenticMainCell>();
            cell->setModel(card);
            tableView->addSubview(cell);
            cells.push_back(std::move(cell));
        }
    }
    setNeedsLayout();
}

void EXIDAuthenticMainView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    // Parts join once the view is owned: a view under construction is nobody's superview.
    if (!tableView->superview()) {
        addSubview(tableView);
    }
    const auto size = bounds().size;
    tableView->setFrame({0, 0, size.width, size.height});
    platform::CGFloat y = 0;
    for (const auto& cell : cells) {
        const auto h = cell->height();
        cell->setFrame({0, y, size.width, h});
        cell->layoutIfNeeded();
        y += h;
    }
    tableView->setContentSize({size.width, y});
}

const std::shared_ptr<EXIDAuthenticMainView>& EXIDAuthenticViewController::mainView() {
    if (!mainView_) mainView_ = std::make_shared<EXIDAuthenticMainView>();
    return mainView_;
}

void EXIDAuthenticViewController::setNavCustomV() {
    setTitle(LanguageTools::getString("kyc_page_name"), nullptr, nullptr);
    setXscrollView(mainView()->tableView);
    setLastVC(true);
}

void EXIDAuthenticViewController::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    contentView()->setBackgroundColor(Keelbase::UIColorEx().fill2());
    contentView()->addSubview(mainView());
    constraints::makeConstraints(mainView(), [&](constraints::ConstraintMaker& make) {
        make.left().right().top().equalTo(contentView());
        make.bottom().equalTo(contentView()).offset(-EXAppUIDefines::bottomSafeAreaInset());
    });
}

void EXIDAuthenticViewController::viewWillAppear(bool animated) {
    NavCustomVC::viewWillAppear(animated);
    shown_ = true;
    getData();
}

void EXIDAuthenticViewController::viewWillDisappear(bool animated) {
    NavCustomVC::viewWillDisappear(animated);
    shown_ = false;
}

void EXIDAuthenticViewController::getData() {
    getkyclist();
}

void EXIDAuthenticViewController::getkyclist() {
    std::weak_ptr<EXIDAuthenticViewController> weak =
        std::static_pointer_cast<EXIDAuthenticViewController>(shared_from_this());
    vm_->loadLevels([weak](const platform::Value::Array& list) {
        if (auto self = weak.lock()) self->dealKycData(list);
    });
}

void EXIDAuthenticViewController::dealKycData(const platform::Value::Array& list) {
    mainView()->dataList = EXIDAuthenticModel::listFromReply(list);
    mainView()->reloadData();
    // A review decided while the page shows changes it there: while a level
    // waits for one, the levels are asked again now and then.
    const auto& cards = *mainView()->dataList;
    if (!std::any_of(cards.begin(), cards.end(), [](const EXIDAuthenticModel& card) { return card.underReview; }))
        return;
    std::weak_ptr<EXIDAuthenticViewController> weak =
        std::static_pointer_cast<EXIDAuthenticViewController>(shared_from_this());
    const auto asked = ++reviewAsks_;
    platform::DispatchQueue::main().asyncAfter(kReviewPollSeconds, [weak, asked] {
        auto self = weak.lock();
        if (self && self->shown_ && self->reviewAsks_ == asked) self->getkyclist();
    });
}

}  // namespace Tradehall
