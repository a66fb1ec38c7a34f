#include "tradehall/otc/EXOTCOrderAppealVc.hpp"

#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UIImageEx.hpp"
#include "keelbase/ui/presenter/EXImagePHPicker.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"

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

// The appeal's parts one under the other, each at the left margin unless
// told otherwise and as wide as the screen leaves.
struct EXOTCOrderAppealVc::Column {
    std::shared_ptr<platform::UIView> content;
    double width = 0;
    double y = 10;
    void place(const std::shared_ptr<platform::UIView>& view, double height, double x = 15) {
        view->setFrame({x, y, width - 2 * x, height});
        content->addSubview(view);
        y += height;
    }
};

void EXOTCOrderAppealVc::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    // The order appealed: held while one of its actions, from any screen, has an unknown outcome.
    appealVm_->setSequence(sequence);
    Column column{contentView(), platform::UIScreen::mainScreen().bounds().size.width};
    auto weak = weakSelf();
    placeOrderCard(column);
    placeReasons(column, weak);
    placePhoto(column, weak);
    placeTipsAndSubmit(column, weak);
    bindModel(weak);
    if (!reasons.empty()) chooseReason(0);
}

// The order card: the whole reference, the other party and the amount; and
// the reasons the appealing side may give.
void EXOTCOrderAppealVc::placeOrderCard(Column& column) {
    const auto side = orderDetailModel.isBuyer();
    column.place(appealLabel(LanguageTools::getString("appeal_text_orderInfo"), Keelbase::ThemeFont::HeadRegular(),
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
            column.place(row, 28);
        }
        reasons = *side ? std::vector<std::string>{LanguageTools::getString("appeal_action_reasonNotReceiveCoin"),
                                                   LanguageTools::getString("appeal_action_reasonOverPaid"),
                                                   LanguageTools::getString("appeal_action_reasonOther")}
                        : std::vector<std::string>{LanguageTools::getString("appeal_action_reasonNotPaid"),
                                                   LanguageTools::getString("appeal_action_reasonLessPaid"),
                                                   LanguageTools::getString("appeal_action_reasonOther")};
    }
}

// The reasons to choose from, and the text of another reason.
void EXOTCOrderAppealVc::placeReasons(Column& column, const std::weak_ptr<EXOTCOrderAppealVc>& weak) {
    column.y += 14;
    column.place(appealLabel(LanguageTools::getString("appeal_text_reason"), Keelbase::ThemeFont::HeadRegular(),
                             Keelbase::ThemeLabel::colorLite()),
                 30);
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
        column.place(button, 36);
    }
    inputTextView = platform::UITextField::create();
    inputTextView->setFont(Keelbase::ThemeFont::BodyRegular());
    // In the theme's hint colour: the platform's grey is too faint on the page.
    inputTextView->setAttributedPlaceholder(
        platform::NSAttributedString::create(LanguageTools::getString("appeal_tip_reasonOtherPlaceholder"),
                                             {.font = Keelbase::ThemeFont::BodyRegular(),
                                              .foregroundColor = Keelbase::ThemeLabel::colorDark()}));
    inputTextView->setTextColor(Keelbase::ThemeLabel::colorMedium());
    inputTextView->setHidden(true);
    inputTextView->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = weak.lock()) s->descriptionChanged(s->inputTextView->text());
        },
        platform::UIControlEventEditingChanged);
    column.place(inputTextView, 44);
}

// The photo: tapped to choose one, replaced but never taken off.
void EXOTCOrderAppealVc::placePhoto(Column& column, const std::weak_ptr<EXOTCOrderAppealVc>& weak) {
    column.y += 14;
    photoTitle = appealLabel(LanguageTools::getString("appeal_action_uploadImg"), Keelbase::ThemeFont::BodyRegular(),
                             Keelbase::ThemeLabel::colorMedium());
    column.place(photoTitle, 24);
    column.y += 6;
    photoImg = EXPhotoUploadView::create();
    // The photo can be replaced, never taken off the appeal.
    photoImg->needHideCheckMark = true;
    photoImg->imgTapCallback = [weak] {
        if (auto s = weak.lock()) s->choosePhotoSource();
    };
    photoImg->setFrame({15, column.y, 80, 80});
    column.content->addSubview(photoImg);
    column.y += 90;
}

void EXOTCOrderAppealVc::placeTipsAndSubmit(Column& column, const std::weak_ptr<EXOTCOrderAppealVc>& weak) {
    tipMsgLabel = appealLabel(LanguageTools::getString("otc_tip_tradeHintTitle"),
                              Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorDark());
    column.place(tipMsgLabel, 20);
    tipMsgContentLabel = appealLabel(LanguageTools::getString("appeal_explain_warning"),
                                     Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    tipMsgContentLabel->setNumberOfLines(0);
    column.place(tipMsgContentLabel, 48);
    column.y += 20;
    submitBtn = EXButton::create();
    submitBtn->setTitle(LanguageTools::getString("kyc_action_submit"), platform::UIControlStateNormal);
    // Read against its own face, as the other forms' buttons: white is unreadable on the night's brand colour.
    submitBtn->setTitleColor(Keelbase::titleColorOn(submitBtn->color()), platform::UIControlStateNormal);
    submitBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = weak.lock()) s->handleCommit();
        },
        platform::UIControlEventTouchUpInside);
    column.place(submitBtn, 44);
}

// What the model and the uploader report.
void EXOTCOrderAppealVc::bindModel(const std::weak_ptr<EXOTCOrderAppealVc>& weak) {
    appealVm_->onReportFiled = [weak](const std::string& id) {
        if (auto s = weak.lock()) s->complainId = id;
    };
    appealVm_->onOrderStatus = [weak](const std::string& status) {
        if (auto s = weak.lock()) s->orderDetailModel.status = status;
    };
    appealVm_->onAppealed = [weak] {
        if (auto s = weak.lock()) s->finish();
    };
    uploader->rx_imgUrl.asObservable()
        .skip(1)
        .subscribe([weak](const std::string& url) {
            auto s = weak.lock();
            if (!s || url.empty()) return;
            s->imgUrl = url;
            if (s->selectedImg) s->photoImg->setChecked(s->selectedImg);
            s->photoImg->loadImage(url);
        })
        .disposed(bag_);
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
    selectedImg = image;
    uploader->upload(Keelbase::compressImage(*image), "2", "all");
}

void EXOTCOrderAppealVc::choosePhotoSource() {
    auto weak = weakSelf();
    pickerController->delegate = std::static_pointer_cast<EXImagePickerDelegate>(weak.lock());
    pickerController->offerCameraOrLibrary(EXImagePicker::Host(std::weak_ptr<platform::UIViewController>(weak)),
                                           [weak](std::shared_ptr<platform::UIImage> image) {
                                               if (auto v = weak.lock()) v->selectImageFinished(image);
                                           });
}

void EXOTCOrderAppealVc::handleCommit() {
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
    appealVm_->setSequence(sequence);
    (void)appealVm_->send(otcAppealType, reasonDesc, imgUrl, complainId);
}

void EXOTCOrderAppealVc::finish() {
    EXAlert::showSuccess(LanguageTools::getString("otc_tip_appealSuccess"));
    if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}

EXOTCAppealModel EXOTCAppealModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXOTCAppealModel>(d).value_or(EXOTCAppealModel{});
}

}  // namespace Tradehall
