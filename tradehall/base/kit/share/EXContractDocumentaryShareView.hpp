#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tradehall/base/core/models/EXBaseModel.hpp"
#include "tradehall/base/kit/views/base/NibBaseView.hpp"

namespace platform {
class UIButton;
class UIGestureRecognizer;
class UIImage;
class UIImageView;
class UILabel;
}  // namespace platform

namespace Tradehall {

// A copy-trading page's "kolShare_dialog" request, every field a text:
// `win_rate_week` is the trader's total profit, `profit_rate` and `win_rate`
// percentages.
struct JSKolShareDialogModel : EXBaseModel {
    std::string profit_rate;
    std::string win_rate_week;
    std::string win_rate;
    std::string user_name;
};
BOOST_DESCRIBE_STRUCT(JSKolShareDialogModel, (EXBaseModel), (profit_rate, win_rate_week, win_rate, user_name))

// The trader poster over the whole window: the trader's name, one of up to
// three figures stepped through with the side arrows, the logo, the slogan
// and the invitation QR code. A long press on the card offers to save or
// share it; the rendered card and the choice go to `endCaptureImage`.
class EXContractDocumentaryShareView : public NibBaseView {
public:
    // One figure: its caption, its signed text, and whether it rose.
    struct AmountEntry {
        std::string caption;
        std::string figure;
        bool rising = true;
    };
    // Options of the long-press sheet.
    enum Option : int { saveImage = 0, shareImage = 1 };
    using EndCaptureImage = std::function<void(const std::shared_ptr<platform::UIImage>& image, int option)>;

    static std::shared_ptr<EXContractDocumentaryShareView> create(const JSKolShareDialogModel& model);
    using NibBaseView::NibBaseView;

    // The page's "kolShare_dialog" command, as the page bridge hands it on:
    // the command's JSON text read as a `JSKolShareDialogModel` and the poster
    // pinned over the application's window. One second after a choice the
    // picture is saved to the album (reported by toast) or handed to the
    // system share sheet. Nothing when the text is not a JSON object or there
    // is no window; else the poster shown.
    static std::shared_ptr<EXContractDocumentaryShareView> showKolShareDialog(std::string_view data);

    // Outlets of the interface file.
    std::shared_ptr<platform::UIView> shareContentView;
    std::shared_ptr<platform::UIImageView> qrCodeImageView;
    std::shared_ptr<platform::UIImageView> logoImageView;
    std::shared_ptr<platform::UILabel> sloganLabel;
    std::shared_ptr<platform::UILabel> usernameLabel;
    std::shared_ptr<platform::UILabel> descLabel;
    std::shared_ptr<platform::UILabel> amountTypeLabel;
    std::shared_ptr<platform::UILabel> amountLabel;
    std::shared_ptr<platform::UIButton> closeButton;
    std::shared_ptr<platform::UIButton> leftButton;
    std::shared_ptr<platform::UIButton> rightButton;

    std::vector<AmountEntry> amountSource;
    int sourceIndex = 0;
    JSKolShareDialogModel model;
    EndCaptureImage endCaptureImage;

    virtual void showCurrentAmount();

    // Interface actions.
    void onCloseAction();
    void onLeftAction();
    void onRightAction();
    void onLongPressAction(platform::UIGestureRecognizer& recognizer);

    // Renders the card, hands it on with the option, closes the sheets and
    // removes the poster half a second later.
    void captureAndFinish(int option);
};

}  // namespace Tradehall
