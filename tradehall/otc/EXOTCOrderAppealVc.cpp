#include "tradehall/otc/EXOTCOrderAppealVc.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UIImageEx.hpp"
#include "keelbase/ui/presenter/EXImagePHPicker.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/language/LanguageTools.hpp"
#include "tradehall/network/AppAPIEndPoint.hpp"
#include "tradehall/network/EXVoidModel.hpp"
#include "tradehall/network/NetWorkService.hpp"
#include "tradehall/network/OTCAPIEndPoint.hpp"
#include "tradehall/network/ResponseMapping.hpp"
#include "tradehall/services/BusinessTools.hpp"
#include "tradehall/sheets/EXActionSheetView.hpp"
#include "tradehall/views/alerts/EXNormalAlert.hpp"
#include "tradehall/views/entry/EXAlert.hpp"

namespace Tradehall {

namespace {

std::shared_ptr<platform::UILabel> appealLabel(const std::string& text, const std::shared_ptr<platform::UIFont>& font,
                                               const std::shared_ptr<platform::UIColor>& color) {
    auto label = platform::UILabel::create();
    label->setText(text);
    label->setFont(font);
    label->setTextColor(color);
    return label;
}

std::string appealCut(const std::string& text, std::size_t most) {
    const auto bounds = platform::TextUnits::graphemeBoundaries(text);
    if (bounds.size() <= most + 1) return text;
    return text.substr(0, bounds[most]);
}

}  // namespace

std::weak_ptr<EXOTCOrderAppealVc> EXOTCOrderAppealVc::weakSelf() {
    return std::static_pointer_cast<EXOTCOrderAppealVc>(shared_from_this());
}

void EXOTCOrderAppealVc::setNavCustomV() {
    setTitle(LanguageTools::getString("otc_text_appeal"), nullptr, nullptr);
}

void EXOTCOrderAppealVc::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    const double width = platform::UIScreen::mainScreen().bounds().size.width;
    auto content = contentView();
    double y = 10;
    const auto place = [&](const std::shared_ptr<platform::UIView>& view, double height, double x = 15) {
        view->setFrame({x, y, width - 2 * x, height});
        content->addSubview(view);
        y += height;
    };
    const auto side = orderDetailModel.isBuyer();
    // The order card: the whole reference, the other party and the amount.
    place(appealLabel(LanguageTools::getString("appeal_text_orderInfo"), Keelbase::ThemeFont::HeadRegular(),
                      Keelbase::ThemeLabel::colorLite()),
          30);
    if (side) {
        const auto other = orderDetailModel.counterparty();
        const std::pair<std::string, std::string> rows[] = {
            {LanguageTools::getString("otc_text_orderId"), orderDetailModel.sequence},
            {LanguageTools::getString("otcSafeAlert_action_nickname"), other ? other->otcNickName : std::string()},
            {LanguageTools::getString("appeal_text_amount") + "(" + orderDetailModel.paycoin + ")",
             formatByCoinPrecision(orderDetailModel.paycoin, true, true, orderDetailModel.totalPrice,
                                   Keelbase::AmountSign::nonNegative)}};
        for (const auto& [title, value] : rows) {
            auto row = appealLabel(title + "  " + value, Keelbase::ThemeFont::BodyRegular(),
                                   Keelbase::ThemeLabel::colorMedium());
            place(row, 28);
        }
        reasons = *side ? std::vector<std::string>{LanguageTools::getString("appeal_action_reasonNotReceiveCoin"),
                                                   LanguageTools::getString("appeal_action_reasonOverPaid"),
                                                   LanguageTools::getString("appeal_action_reasonOther")}
                        : std::vector<std::string>{LanguageTools::getString("appeal_action_reasonNotPaid"),
                                                   LanguageTools::getString("appeal_action_reasonLessPaid"),
                                                   LanguageTools::getString("appeal_action_reasonOther")};
    }
    y += 14;
    place(appealLabel(LanguageTools::getString("appeal_text_reason"), Keelbase::ThemeFont::HeadRegular(),
                      Keelbase::ThemeLabel::colorLite()),
          30);
    auto weak = weakSelf();
    for (std::size_t i = 0; i < reasons.size(); ++i) {
        auto button = EXButton::create();
        button->clearColors();
        button->setTitle(reasons[i], platform::UIControlStateNormal);
        button->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
        button->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateSelected);
        button->setContentHorizontalAlignment(platform::UIControlContentHorizontalAlignment::left);
        button->addTarget(
            [weak, i](platform::UIControl&, const platform::UIEvent*) {
                if (auto s = weak.lock()) s->chooseReason(i);
            },
            platform::UIControlEventTouchUpInside);
        reasonButtons.push_back(button);
        place(button, 36);
    }
    inputTextView = platform::UITextField::create();
    inputTextView->setPlaceholder(LanguageTools::getString("appeal_tip_reasonOtherPlaceholder"));
    inputTextView->setFont(Keelbase::ThemeFont::BodyRegular());
    inputTextView->setTextColor(Keelbase::ThemeLabel::colorMedium());
    inputTextView->setHidden(true);
    inputTextView->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = weak.lock()) s->descriptionChanged(s->inputTextView->text());
        },
        platform::UIControlEventEditingChanged);
    place(inputTextView, 44);
    y += 14;
    photoBtn = EXButton::create();
    photoBtn->setSelectStyle(EXButtonStyles::lightBlueColor);
    photoBtn->setTitle(LanguageTools::getString("appeal_action_uploadImg"), platform::UIControlStateNormal);
    photoBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            auto s = weak.lock();
            if (!s) return;
            auto sheet = EXActionSheetView::create();
            sheet->showOptions(
                std::nullopt,
                {LanguageTools::getString("noun_camera_takephoto"), LanguageTools::getString("noun_camera_takeAlbum")},
                -1);
            sheet->actionIdxCallback = [weak](int index) {
                auto self = weak.lock();
                if (!self) return;
                if (index == 0) {
                    self->pickerController->delegate = std::static_pointer_cast<EXImagePickerDelegate>(self);
                    self->pickerController->openCamera(
                        EXImagePicker::Host(std::weak_ptr<platform::UIViewController>(self)), {});
                } else if (index == 1) {
                    Keelbase::EXImagePHPicker::shared().selectImageFromAlbumSuccess(
                        [weak](std::shared_ptr<platform::UIImage> image) {
                            platform::DispatchQueue::main().async([weak, image] {
                                if (auto v = weak.lock(); v && image) v->selectImageFinished(image);
                            });
                        });
                }
            };
            Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
        },
        platform::UIControlEventTouchUpInside);
    place(photoBtn, 44);
    photoState = appealLabel(LanguageTools::getString("appeal_explain_warning"),
                             Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    photoState->setNumberOfLines(0);
    place(photoState, 48);
    y += 20;
    submitBtn = EXButton::create();
    submitBtn->setTitle(LanguageTools::getString("kyc_action_submit"), platform::UIControlStateNormal);
    submitBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = weak.lock()) s->handleCommit();
        },
        platform::UIControlEventTouchUpInside);
    place(submitBtn, 44);
    uploader->rx_imgUrl.asObservable()
        .skip(1)
        .subscribe([weak](const std::string& url) {
            auto s = weak.lock();
            if (!s || url.empty()) return;
            s->imgUrl = url;
            s->photoState->setText(LanguageTools::getString("common_tip_uploadSuccess"));
        })
        .disposed(bag_);
    if (!reasons.empty()) chooseReason(0);
}

void EXOTCOrderAppealVc::chooseReason(std::size_t position) {
    if (position >= reasons.size()) return;
    for (std::size_t i = 0; i < reasonButtons.size(); ++i) reasonButtons[i]->setSelected(i == position);
    reasonDesc = reasons[position];
    const auto side = orderDetailModel.isBuyer();
    const bool other = position >= 2;
    inputTextView->setHidden(!other);
    if (!side) return;
    if (position == 0)
        reasonType = *side ? OTCAppealReasonType::sellerWontDeliver : OTCAppealReasonType::buyerNoPay;
    else if (position == 1)
        reasonType = *side ? OTCAppealReasonType::payMoreError : OTCAppealReasonType::payeeLessError;
    else {
        reasonType = OTCAppealReasonType::otherReason;
        reasonDesc = appealCut(inputTextView->text(), MaxCharacterNumbers);
    }
}

void EXOTCOrderAppealVc::descriptionChanged(const std::string& text) {
    const auto cut = appealCut(text, MaxCharacterNumbers);
    if (cut != text) inputTextView->setText(cut);
    if (reasonType == OTCAppealReasonType::otherReason) reasonDesc = cut;
}

void EXOTCOrderAppealVc::selectImageFinished(const std::shared_ptr<platform::UIImage>& image) {
    if (!image) return;
    uploader->upload(Keelbase::compressImage(*image), "2", "all");
}

void EXOTCOrderAppealVc::handleCommit() {
    if (submitting_) return;
    std::string message;
    if (reasonType == OTCAppealReasonType::none)
        message = LanguageTools::getString(rawValue(OTCAppealReasonType::none));
    if (reasonDesc.empty()) message = LanguageTools::getString("otc_tip_pleaseInputAppealReason");
    if (!message.empty()) {
        EXAlert::showFail(message);
        return;
    }
    auto alert = EXNormalAlert::create();
    alert->configTwoButtons(
        LanguageTools::getString("common_text_tip"), LanguageTools::getString("otc_tip_appealconfirm"),
        LanguageTools::getString("common_text_btnCancel"), LanguageTools::getString("common_text_btnConfirm"));
    auto weak = weakSelf();
    alert->alertCallback = [weak](int index) {
        if (auto s = weak.lock(); s && index == 0) s->send();
    };
    EXAlert::showAlert(alert, 20, false);
}

void EXOTCOrderAppealVc::send() {
    if (submitting_) return;
    submitting_ = true;
    submitBtn->setEnabled(false);
    if (complainId) return complain(*complainId);
    auto weak = weakSelf();
    mapModel<EXOTCAppealModel>(NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::createProblem(
                                   otcAppealType, reasonDesc, imgUrl, std::nullopt, std::nullopt)))
        .subscribe(
            [weak](const EXOTCAppealModel& reply) {
                auto s = weak.lock();
                if (!s) return;
                if (reply.complainId.empty()) return s->finish(false);
                s->complainId = reply.complainId;
                s->complain(reply.complainId);
            },
            [weak](const rx::Error&) {
                if (auto s = weak.lock()) s->finish(false);
            })
        .disposed(bag_);
}

void EXOTCOrderAppealVc::complain(const std::string& id) {
    auto weak = weakSelf();
    mapModel<EXVoidModel>(
        NetWorkService<OTCAPIEndPoint>::shared()->request(OTCAPIEndPoint::otcComplainOrder(sequence, id)))
        .subscribe(
            [weak](const EXVoidModel&) {
                if (auto s = weak.lock()) s->finish(true);
            },
            [weak](const rx::Error&) {
                if (auto s = weak.lock()) s->finish(false);
            })
        .disposed(bag_);
}

void EXOTCOrderAppealVc::finish(bool success) {
    submitting_ = false;
    submitBtn->setEnabled(true);
    if (!success) return;
    EXAlert::showSuccess(LanguageTools::getString("otc_tip_appealSuccess"));
    if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}

}  // namespace Tradehall
