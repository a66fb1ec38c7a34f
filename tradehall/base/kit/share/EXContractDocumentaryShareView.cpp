/*
 * Shows a trader's poster over the whole window and turns its card into a picture. The interface
 * is built in code and registered under a nib name; `create` registers it, loads the view and
 * fills the outlets from the request. The side arrows move an index through the figures, and
 * `showCurrentAmount` brings that index back into range before it draws. A long press opens a
 * sheet whose choice renders the card, passes the picture to the installed callback and starts the
 * closing of sheets and poster.
 */
#include "tradehall/base/kit/share/EXContractDocumentaryShareView.hpp"

#include <mutex>

#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ShareHandler.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/extensions/UIImageViewEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/PhotoAlbum.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/kit/share/EXShareView.hpp"
#include "tradehall/base/kit/share/SaveImageResult.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

using constraints::ConstraintMaker;
using constraints::of;
using Keelbase::localized;
using Poster = EXContractDocumentaryShareView;

namespace {

// Seconds from the capture to the save or share. It is longer than `kRemoveDelay`, which leaves
// the sheets and the poster time to go first.
constexpr double kSaveOrShareDelay = 1.0;
constexpr double kRemoveDelay = 0.5;

std::shared_ptr<platform::UILabel> posterLabel(const std::shared_ptr<platform::UIFont>& font,
                                               const std::shared_ptr<platform::UIColor>& colour,
                                               std::string text = {}) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    label->setTextColor(colour);
    label->setTextAlignment(platform::NSTextAlignment::center);
    label->setText(std::move(text));
    return label;
}

std::shared_ptr<platform::UIButton> imageButton(const char* image) {
    auto button = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    // Beside the card, on the dimmed screen: white, as the dimming needs.
    auto glyph = platform::UIImage::imageNamed(image);
    // The test covers an image name that finds nothing: the button then gets a null image instead
    // of a tint call on a null pointer.
    if (glyph) glyph = glyph->withTintColor(platform::UIColor::whiteColor());
    button->setImage(glyph, platform::UIControlStateNormal);
    return button;
}

// The interface file: the card with a dark band for the white logo, the
// trader's name and figure, the slogan and QR code at its foot; the arrows
// beside the card and the close button under it stay out of the picture.
void registerPosterFile() {
    static std::once_flag once;
    // Later calls do nothing, and an interface already registered under this name is left in
    // place.
    std::call_once(once, [] {
        if (NibBaseView::hasNib("EXContractDocumentaryShareView")) return;
        NibBaseView::registerNib("EXContractDocumentaryShareView", [](NibBaseView& owner) {
            // The cast is unchecked, so this nib name must be loaded only for owners of this
            // class.
            auto& poster = static_cast<Poster&>(owner);
            // The handlers below belong to the poster's own subviews; a strong pointer in them
            // would form a cycle and the poster would never be freed. `shared_from_this` also
            // needs an owner already held by a `shared_ptr`, so this builder cannot run inside the
            // constructor.
            std::weak_ptr<Poster> weak = std::static_pointer_cast<Poster>(owner.shared_from_this());
            auto content = platform::UIView::create();
            content->setBackgroundColor(Keelbase::ThemeView::mask());

            auto card = platform::UIView::create();
            card->setBackgroundColor(Keelbase::ThemeView::bg());
            card->layer()->setCornerRadius(12);
            // Without clipping, the square corners of the band would cover the card's rounded top
            // corners.
            card->setClipsToBounds(true);
            auto band = platform::UIView::create();
            band->setBackgroundColor(Keelbase::ThemeView::toast());
            auto logo = platform::UIImageView::create();
            logo->setImage(platform::UIImage::imageNamed("AppIcon"));
            logo->setContentMode(platform::UIViewContentMode::scaleAspectFit);
            auto name = posterLabel(Keelbase::ThemeFont::H3Bold(), Keelbase::ThemeLabel::colorLite());
            auto desc = posterLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
            auto caption = posterLabel(Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorMedium(),
                                       localized("contract_total_profit"));
            // The "--" stays on the card when the request carries no figure, since
            // `showCurrentAmount` returns early on an empty list.
            auto figure = posterLabel(Keelbase::ThemeFont::H1Bold(), Keelbase::ThemeLabel::colorLite(), "--");
            auto rule = platform::UIView::create();
            rule->setBackgroundColor(Keelbase::ThemeView::seperator());
            auto qr = platform::UIImageView::create();
            qr->setBackgroundColor(Keelbase::ThemeView::bg());
            auto slogan = posterLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
            slogan->setTextAlignment(platform::NSTextAlignment::left);
            slogan->setNumberOfLines(2);
            auto left = imageButton("share_arrow_left");
            auto right = imageButton("share_arrow_right");
            auto close = imageButton("public_close");

            // All views join their parents before the constraints are made: constraints tie
            // siblings to each other and need a common ancestor.
            content->addSubview(card);
            for (const auto& part :
                 std::vector<std::shared_ptr<platform::UIView>>{band, name, desc, caption, figure, rule, qr, slogan})
                card->addSubview(part);
            band->addSubview(logo);
            for (const auto& button : {left, right, close}) content->addSubview(button);

            of(card).makeConstraints([&](ConstraintMaker& make) {
                make.centerX().equalTo(content);
                // Raising the card by 30 makes room for the close button: its gap of 24 and height
                // of 36 add 60 below the card, so card and button together, 440 high, sit centred.
                make.centerY().equalTo(content).offset(-30);
                make.width().equalTo(295);
                make.height().equalTo(380);
            });
            of(band).makeConstraints([&](ConstraintMaker& make) {
                make.left().right().top().equalTo(card);
                make.height().equalTo(64);
            });
            of(logo).makeConstraints([&](ConstraintMaker& make) {
                make.center().equalTo(band);
                make.width().equalTo(110);
                make.height().equalTo(28);
            });
            // Puts a line of fixed height under another one, 20 in from both sides of the card.
            // Measured from the card's top, the band ends at 64 and the four calls give the name
            // 92 to 116, the description 120 to 136, the caption 160 to 180 and the figure 186 to
            // 222.
            const auto row = [&](const std::shared_ptr<platform::UIView>& view,
                                 const std::shared_ptr<platform::UIView>& above, platform::CGFloat gap,
                                 platform::CGFloat height) {
                of(view).makeConstraints([&](ConstraintMaker& make) {
                    make.left().equalTo(card).offset(20);
                    make.right().equalTo(card).offset(-20);
                    make.top().equalTo(of(above).bottom()).offset(gap);
                    make.height().equalTo(height);
                });
            };
            row(name, band, 28, 24);
            row(desc, name, 4, 16);
            row(caption, desc, 24, 20);
            row(figure, caption, 6, 36);
            // The foot is measured from the card's bottom instead. Of the card's 380, the code
            // takes 288 to 360 and the rule ends at 268, which is 46 below the end of the figure.
            // A taller row above eats into that gap and does not push the foot down.
            of(qr).makeConstraints([&](ConstraintMaker& make) {
                make.right().bottom().equalTo(card).offset(-20);
                make.width().height().equalTo(72);
            });
            of(rule).makeConstraints([&](ConstraintMaker& make) {
                make.left().equalTo(card).offset(20);
                make.right().equalTo(card).offset(-20);
                make.bottom().equalTo(of(qr).top()).offset(-20);
                make.height().equalTo(0.5);
            });
            // Only the sides and the centre are fixed; the height follows from the text, at most
            // two lines. The width left for it is 295 - 20 - 12 - 72 - 20 = 171.
            of(slogan).makeConstraints([&](ConstraintMaker& make) {
                make.left().equalTo(card).offset(20);
                make.right().equalTo(of(qr).left()).offset(-12);
                make.centerY().equalTo(qr);
            });
            // Each arrow takes 36 beside the card, 6 of gap and 30 of width, so card and arrows
            // span 295 + 72 = 367. A window narrower than that cuts into the arrows.
            of(left).makeConstraints([&](ConstraintMaker& make) {
                make.right().equalTo(of(card).left()).offset(-6);
                make.centerY().equalTo(figure);
                make.width().height().equalTo(30);
            });
            of(right).makeConstraints([&](ConstraintMaker& make) {
                make.left().equalTo(of(card).right()).offset(6);
                make.centerY().equalTo(figure);
                make.width().height().equalTo(30);
            });
            of(close).makeConstraints([&](ConstraintMaker& make) {
                make.centerX().equalTo(content);
                make.top().equalTo(of(card).bottom()).offset(24);
                make.width().height().equalTo(36);
            });

            // Ties a button to a member function through the weak pointer; a tap that arrives
            // after the poster is gone does nothing.
            const auto bind = [weak](const std::shared_ptr<platform::UIButton>& button, void (Poster::*action)()) {
                button->addTarget(
                    [weak, action](platform::UIControl&, const platform::UIEvent*) {
                        if (auto self = weak.lock()) ((*self).*action)();
                    },
                    platform::UIControlEventTouchUpInside);
            };
            bind(close, &Poster::onCloseAction);
            bind(left, &Poster::onLeftAction);
            bind(right, &Poster::onRightAction);
            card->addGestureRecognizer(
                std::make_shared<platform::UILongPressGestureRecognizer>([weak](platform::UIGestureRecognizer& r) {
                    if (auto self = weak.lock()) self->onLongPressAction(r);
                }));

            // The outlets have to be set during the load, because `create` and `showCurrentAmount`
            // use them without a null test.
            poster.shareContentView = card;
            poster.qrCodeImageView = qr;
            poster.logoImageView = logo;
            poster.sloganLabel = slogan;
            poster.usernameLabel = name;
            poster.descLabel = desc;
            poster.amountTypeLabel = caption;
            poster.amountLabel = figure;
            poster.closeButton = close;
            poster.leftButton = left;
            poster.rightButton = right;
            return content;
        });
    });
}

// A figure as the poster shows it: two decimals, "+" when it did not fall.
Poster::AmountEntry amountEntry(std::string caption, const std::string& value, const char* unit) {
    // The sign is judged on the raw value, before rounding. "12.5" with "%" becomes "+12.50%";
    // zero counts as risen and gets a plus too, while a negative value gets no prefix here.
    const bool rising = Swap::greaterThanOrEqual(value, Swap::BTZERO);
    std::string figure = Keelbase::formatAmountUseDecimal(value, "2", true, Keelbase::AmountSign::signedValue) + unit;
    if (rising) figure = "+" + figure;
    return {std::move(caption), std::move(figure), rising};
}

bool isWebAddress(const std::string& text) {
    // Text that does not parse, another scheme or a missing host is refused, and so is an empty
    // setting.
    const auto url = platform::URL::parse(text);
    return url && (url->scheme() == "https" || url->scheme() == "http") && !url->host().empty();
}

}  // namespace

std::shared_ptr<Poster> Poster::create(const JSKolShareDialogModel& model) {
    // Comes before the load, which needs the registered interface to fill the outlets used from
    // here on.
    registerPosterFile();
    auto view = NibBaseView::create<Poster>();
    view->model = model;
    view->qrCodeImageView->setImage(EXShareView::inviteQRImage());
    // Only the figures present in the request are listed, in this fixed order. With
    // `win_rate_week` "120", no `profit_rate` and `win_rate` "60", the list is "+120.00" and
    // "+60.00%", and either arrow switches between the two.
    if (!model.win_rate_week.empty())
        view->amountSource.push_back(amountEntry(localized("contract_total_profit"), model.win_rate_week, ""));
    // The caption is empty, so showing this entry clears the caption label that the other two
    // fill.
    if (!model.profit_rate.empty()) view->amountSource.push_back(amountEntry("", model.profit_rate, "%"));
    if (!model.win_rate.empty())
        view->amountSource.push_back(amountEntry(localized("contract_win_rate"), model.win_rate, "%"));
    const auto logo = EXAppConfigManager::shared()->cfgModel().app_logo_list_new.logo_white;
    // The bundled icon is already in the view and is handed to the loader with the address; a
    // setting that is no web address leaves the icon as it is.
    if (isWebAddress(logo)) Keelbase::loadRemoteImage(*view->logoImageView, logo, view->logoImageView->image());
    for (const auto& button : {view->closeButton, view->leftButton, view->rightButton})
        Keelbase::setEnlargeEdgeWithTop(*button, 20, 20, 20, 20);
    view->usernameLabel->setText(model.user_name);
    view->descLabel->setText("");
    view->sloganLabel->setText(Keelbase::KeelbaseStanders::getAppName() + "-" + localized("common_share_detail"));
    // Runs last, once the list is filled, and shows its first entry because `sourceIndex` starts
    // at 0.
    view->showCurrentAmount();
    return view;
}

std::shared_ptr<Poster> Poster::showKolShareDialog(std::string_view data) {
    auto model = makeRecordFromJson<JSKolShareDialogModel>(data);
    // Both refusals come before the poster is built, so a failed request puts nothing on screen.
    if (!model) return nullptr;
    auto window = EXAppUIDefines::mainWindow();
    if (!window) return nullptr;
    auto view = create(*model);
    window->addSubview(view);
    of(view).makeConstraints([&](ConstraintMaker& make) { make.edges().equalTo(window); });
    // The block captures no view, and the delayed work holds just the picture and the option, so
    // it still runs properly after the poster has left the window. Options other than `saveImage`
    // go on to the share sheet.
    view->endCaptureImage = [](const std::shared_ptr<platform::UIImage>& image, int option) {
        platform::DispatchQueue::main().asyncAfter(kSaveOrShareDelay, [image, option] {
            if (option == saveImage) {
                platform::UIImageWriteToSavedPhotosAlbum(image, showSaveImageResult);
                return;
            }
            // The top screen is looked up when the delay ends, not when the choice is made, since
            // the sheets and the poster are closing in between. With no screen there, nothing is
            // shared.
            if (auto top = Keelbase::AppService::topViewController())
                Keelbase::ShareHandler::share(top, "", "", image, {});
        });
    };
    return view;
}

void Poster::showCurrentAmount() {
    if (amountSource.empty()) return;
    // The size is made an `int` before the comparisons. Against an unsigned size, an index of -1
    // would count as a huge number and be reset to 0 instead of wrapping to the last entry.
    const int count = static_cast<int>(amountSource.size());
    // Wraps the index at both ends. With three figures, the right arrow at 2 makes 3 and shows
    // entry 0; the left arrow at 0 makes -1 and shows entry 2. The arrow methods rely on this and
    // change the index without a check.
    if (sourceIndex >= count) sourceIndex = 0;
    if (sourceIndex < 0) sourceIndex = count - 1;
    const auto& entry = amountSource[static_cast<std::size_t>(sourceIndex)];
    amountTypeLabel->setText(entry.caption);
    amountLabel->setText(entry.figure);
    amountLabel->setTextColor(entry.rising ? Keelbase::ThemekLine::up() : Keelbase::ThemekLine::down());
}

void Poster::onCloseAction() {
    removeFromSuperview();
}

void Poster::onLeftAction() {
    --sourceIndex;
    showCurrentAmount();
}

void Poster::onRightAction() {
    ++sourceIndex;
    showCurrentAmount();
}

void Poster::onLongPressAction(platform::UIGestureRecognizer& recognizer) {
    // A long press reports further states while the finger moves and when it lifts; acting on the
    // first alone opens one sheet per press.
    if (recognizer.state() != platform::UIGestureRecognizer::State::began) return;
    auto sheet = EXActionSheetView::create();
    sheet->manualDismiss = true;
    std::weak_ptr<Poster> weak = std::static_pointer_cast<Poster>(shared_from_this());
    sheet->actionIdxCallback = [weak](int option) {
        if (auto self = weak.lock()) self->captureAndFinish(option);
    };
    // The titles must keep the order of `Option`, 0 to save and 1 to share, because the sheet's
    // index is passed on unchanged as the option.
    sheet->showOptions(std::nullopt, {localized("sl_str_save_image"), localized("common_share_confirm")}, -1);
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

void Poster::captureAndFinish(int option) {
    // Rendered before the closing starts, while the card is still laid out in the poster. If no
    // picture results, the callback is skipped, but the sheets and the poster still close.
    auto image = Keelbase::getImageFromView(*shareContentView);
    if (image && endCaptureImage) endCaptureImage(image, option);
    std::weak_ptr<Poster> weak = std::static_pointer_cast<Poster>(shared_from_this());
    Keelbase::KeelbaseAlert::dismissEnd(
        [weak] {
            // The poster may have been closed and freed by the time this runs; the weak pointer
            // then makes it a no-op.
            if (auto self = weak.lock()) self->removeFromSuperview();
        },
        kRemoveDelay);
}

}  // namespace Tradehall
