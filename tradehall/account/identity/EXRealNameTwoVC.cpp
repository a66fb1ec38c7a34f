#include "tradehall/account/identity/EXRealNameTwoVC.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIImageEx.hpp"
#include "keelbase/ui/presenter/EXImagePHPicker.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/graphics/UIColor.hpp"
#include "tradehall/account/identity/EXRealNameFlow.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/hud/UIViewLoadingHud.hpp"

namespace Tradehall {

using EXRealNameRules::firstMissingSlot;
using EXRealNameRules::photoSlots;

namespace {

constexpr platform::CGFloat kSlotHeight = 200;

}  // namespace

std::shared_ptr<EXRealNameTwoTC> EXRealNameTwoTC::create() {
    auto cell = std::make_shared<EXRealNameTwoTC>();
    std::weak_ptr<EXRealNameTwoTC> weak = cell;
    cell->imgBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            auto self = weak.lock();
            if (self && self->clickBtnBlock) self->clickBtnBlock(self->tag - 1000);
        },
        platform::UIControlEventTouchUpInside);
    cell->reloadMarkView->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            auto self = weak.lock();
            if (self && self->reUploadBtnBlock) self->reUploadBtnBlock(self->tag - 1000);
        },
        platform::UIControlEventTouchUpInside);
    return cell;
}

EXRealNameTwoTC::EXRealNameTwoTC()
    : platform::UIView(platform::CGRect{0, 0, 375, kSlotHeight}),
      titleLabel(platform::UILabel::create()),
      imgBtn(platform::UIButton::create()),
      reuploadBgView(platform::UIView::create()),
      reloadMarkView(platform::UIButton::create()) {
    setBackgroundColor(Keelbase::UIColorEx().bBg1());
    titleLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    imgBtn->setClipsToBounds(true);
    imgBtn->imageView()->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    reuploadBgView->setBackgroundColor(platform::UIColor::blackColor()->colorWithAlphaComponent(0.6));
    reuploadBgView->setHidden(true);
    reloadMarkView->setImage(Keelbase::UIImageTheme::themeImageNamed("personal_upload"),
                             platform::UIControlStateNormal);
    reloadMarkView->setTitle(LanguageTools::getString("personal_Center_text31"), platform::UIControlStateNormal);
    // White reads on the dark overlay over any photo.
    reloadMarkView->setTitleColor(Keelbase::ThemeLabel::white(), platform::UIControlStateNormal);
    reloadMarkView->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
    imgBtn->addSubview(reuploadBgView);
    reuploadBgView->addSubview(reloadMarkView);
}

void EXRealNameTwoTC::bind(const EXRealBtnEntity& entity) {
    titleLabel->setText(entity.title);
    imgBtn->setImage(entity.image ? entity.image : Keelbase::UIImageTheme::themeImageNamed(entity.placeholderImg),
                     platform::UIControlStateNormal);
    reuploadBgView->setHidden(entity.imgUrl.empty());
}

void EXRealNameTwoTC::layoutSubviews() {
    platform::UIView::layoutSubviews();
    // Parts join once the view is owned: a view under construction is nobody's superview.
    if (!titleLabel->superview()) {
        addSubview(titleLabel);
        addSubview(imgBtn);
    }
    const auto width = bounds().size.width;
    const platform::CGFloat imgX = (width - 240) / 2;
    titleLabel->setFrame({imgX, 30, std::max<platform::CGFloat>(0, width - imgX - 10), 14});
    imgBtn->setFrame({imgX, 59, 240, 140});
    reuploadBgView->setFrame({0, 0, 240, 140});
    reloadMarkView->setFrame({60, 30, 120, 80});
    imgBtn->layoutIfNeeded();
    reloadMarkView->layoutIfNeeded();
}

std::shared_ptr<EXRealNameTwoView> EXRealNameTwoView::create() {
    auto view = std::make_shared<EXRealNameTwoView>();
    view->setUp();
    return view;
}

EXRealNameTwoView::EXRealNameTwoView()
    : platform::UIView(platform::CGRect{0, 0, 375, 700}),
      pickerController(EXImagePicker::create()),
      tableView(platform::UIScrollView::create()),
      warningLabel(platform::UILabel::create()),
      warningInfoLabel(platform::UILabel::create()),
      nextBtn(EXButton::create()) {
    setBackgroundColor(Keelbase::ThemeView::bg());
    tableView->setBackgroundColor(Keelbase::ThemeView::bg());
    warningLabel->setText(LanguageTools::getString("common_tip_uploadImgRequire"));
    warningLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    warningLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    warningInfoLabel->setNumberOfLines(0);
    warningInfoLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    warningInfoLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    warningInfoLabel->setText(LanguageTools::getString("personal_Center_text23"));
    nextBtn->setSelectStyle(EXButtonStyles::blueColor);
    nextBtn->setTitle(LanguageTools::getString("common_action_next"), platform::UIControlStateNormal);
    nextBtn->setEnabled(false);
}

void EXRealNameTwoView::setUp() {
    addSubview(tableView);
    tableView->addSubview(warningLabel);
    tableView->addSubview(warningInfoLabel);
    tableView->addSubview(nextBtn);
    auto self = std::static_pointer_cast<EXRealNameTwoView>(shared_from_this());
    std::weak_ptr<EXRealNameTwoView> weak = self;
    pickerController->delegate = std::static_pointer_cast<EXImagePickerDelegate>(self);
    nextBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto view = weak.lock()) view->submit();
        },
        platform::UIControlEventTouchUpInside);
    setupRows();
    // Only names published after this screen began count.
    uploader->rx_imgUrl.skip(1)
        .subscribe([weak](const std::string& name) {
            if (auto view = weak.lock()) view->nameArrived(name);
        })
        .disposed(bag_);
}

void EXRealNameTwoView::setupRows() {
    tableViewRowDatas = photoSlots();
    for (auto& cell : cells) cell->removeFromSuperview();
    cells.clear();
    std::weak_ptr<EXRealNameTwoView> weak = std::static_pointer_cast<EXRealNameTwoView>(shared_from_this());
    for (std::size_t i = 0; i < tableViewRowDatas.size(); ++i) {
        auto cell = EXRealNameTwoTC::create();
        cell->tag = 1000 + static_cast<int>(i);
        const auto select = [weak](int row) {
            if (auto view = weak.lock()) view->selectSlot(row);
        };
        cell->clickBtnBlock = select;
        cell->reUploadBtnBlock = select;
        tableView->addSubview(cell);
        cells.push_back(std::move(cell));
    }
    reloadSlots();
}

void EXRealNameTwoView::reloadSlots() {
    for (std::size_t i = 0; i < cells.size() && i < tableViewRowDatas.size(); ++i) cells[i]->bind(tableViewRowDatas[i]);
    tableView->setUserInteractionEnabled(!uploading_);
    setNeedsLayout();
}

void EXRealNameTwoView::selectSlot(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= tableViewRowDatas.size() || uploading_) return;
    realBtnIndex = static_cast<std::size_t>(row);
    choosePhotoSource();
}

void EXRealNameTwoView::choosePhotoSource() {
    std::weak_ptr<EXRealNameTwoView> weak = std::static_pointer_cast<EXRealNameTwoView>(shared_from_this());
    pickerController->offerCameraOrLibrary(EXImagePicker::Host(std::weak_ptr<platform::UIView>(weak)),
                                           [weak](std::shared_ptr<platform::UIImage> image) {
                                               if (auto view = weak.lock()) view->photoPicked(image);
                                           });
}

void EXRealNameTwoView::selectImageFinished(const std::shared_ptr<platform::UIImage>& image) {
    if (image) photoPicked(image);
}

void EXRealNameTwoView::photoPicked(const std::shared_ptr<platform::UIImage>& image) {
    if (realBtnIndex >= tableViewRowDatas.size()) return;
    uploadPhoto(image);
    std::weak_ptr<EXRealNameTwoView> weak = std::static_pointer_cast<EXRealNameTwoView>(shared_from_this());
    const auto index = realBtnIndex;
    platform::DispatchQueue::main().async([weak, image, index] {
        auto self = weak.lock();
        if (!self) return;
        self->tableViewRowDatas[index].image = image;
        self->reloadSlots();
    });
    uploading_ = true;
    platform::DispatchQueue::main().async([weak] {
        auto self = weak.lock();
        if (!self || !self->uploading_) return;
        self->tableView->setUserInteractionEnabled(false);
        showLoadingHud(self);
    });
}

void EXRealNameTwoView::uploadPhoto(const std::shared_ptr<platform::UIImage>& image) {
    uploader->upload(Keelbase::compressImage(*image), "1", "half");
}

void EXRealNameTwoView::nameArrived(const std::string& name) {
    if (realBtnIndex < tableViewRowDatas.size()) tableViewRowDatas[realBtnIndex].imgUrl = name;
    // Every answer ends the upload, an empty one too: the list takes touches again.
    uploading_ = false;
    reloadSlots();
    std::weak_ptr<EXRealNameTwoView> weak = std::static_pointer_cast<EXRealNameTwoView>(shared_from_this());
    platform::DispatchQueue::main().async([weak] {
        auto self = weak.lock();
        if (!self) return;
        self->updateNextButton();
        hideLoadingHud(self);
    });
}

void EXRealNameTwoView::updateNextButton() {
    nextBtn->setEnabled(!submitting() && !uploading_ && !firstMissingSlot(tableViewRowDatas));
}

void EXRealNameTwoView::submit() {
    if (submitting()) return;
    if (firstMissingSlot(tableViewRowDatas))
        return Keelbase::KeelbaseAlert::showFail(LanguageTools::getString("common_tip_pleaseUpload"));
    auto& form = realNameTwoEntity;
    form.firstPhoto = tableViewRowDatas.at(0).imgUrl;
    form.secondPhoto = tableViewRowDatas.at(1).imgUrl;
    form.thirdPhoto = tableViewRowDatas.at(2).imgUrl;
    // One submission at a time: Next stays off until this one has its answer.
    std::weak_ptr<EXRealNameTwoView> weak = std::static_pointer_cast<EXRealNameTwoView>(shared_from_this());
    submission_->submit(
        form,
        [weak] {
            if (auto self = weak.lock()) self->onSubmitted();
        },
        [weak] {
            if (auto self = weak.lock()) self->updateNextButton();
        });
    updateNextButton();
}

void EXRealNameTwoView::onSubmitted() {
    auto user = UserInfoEntity::sharedInstance();
    user->authLevel = "0";
    UserInfoEntity::setTmpDict();
    if (auto navigation = EXRealNameFlow::navigationOf(*this)) navigation->popViewControllerAnimated(false);
    platform::NotificationCenter::defaultCenter().post(AppNotification::realNameTwo);
}

void EXRealNameTwoView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    tableView->setFrame({0, 0, size.width, size.height});
    platform::CGFloat y = 0;
    for (const auto& cell : cells) {
        cell->setFrame({0, y, size.width, kSlotHeight});
        cell->layoutIfNeeded();
        y += kSlotHeight;
    }
    warningLabel->setFrame({15, y + 30, size.width - 30, 16});
    const auto tips = warningInfoLabel->sizeThatFits({size.width - 30, 1000});
    warningInfoLabel->setFrame({15, y + 51, size.width - 30, tips.height});
    const platform::CGFloat buttonY = y + 51 + tips.height + 30;
    nextBtn->setFrame({15, buttonY, size.width - 30, 44});
    nextBtn->layoutIfNeeded();
    tableView->setContentSize({size.width, buttonY + 44 + 30 + EXAppUIDefines::bottomSafeAreaInset()});
}

const std::shared_ptr<EXRealNameTwoView>& EXRealNameTwoVC::mainView() {
    if (!mainView_) mainView_ = EXRealNameTwoView::create();
    return mainView_;
}

void EXRealNameTwoVC::setNavCustomV() {
    setTitle(LanguageTools::getString("otcSafeAlert_action_identify"), nullptr, nullptr);
    setXscrollView(mainView()->tableView);
    setLastVC(true);
}

void EXRealNameTwoVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    contentView()->addSubview(mainView());
    constraints::makeConstraints(mainView(),
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
}

}  // namespace Tradehall
