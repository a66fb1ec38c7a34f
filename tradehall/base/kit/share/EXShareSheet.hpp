#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIView.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace platform {
class UIImage;
}  // namespace platform

namespace Tradehall {

class EXButton;
class EXShareView;

// A page's "share_dialog" request, every field a text. `rate` is the return
// in percent, as the card shows it ("12.5" is 12.50%).
struct JSShareDialogModel : EXBaseModel {
    std::string rate;
    std::string side;  // "2" is the short side
    std::string symbol;
    std::string avg_cost_px;
    std::string kol_name;
    std::string instrument_id;
};
BOOST_DESCRIBE_STRUCT(JSShareDialogModel, (EXBaseModel), (rate, side, symbol, avg_cost_px, kol_name, instrument_id))

// The prompt's text key for a return in percent; a text that contains "-"
// counts as negative.
std::string shareProfitPromptKey(std::string_view percent);

// The sheet over the whole screen that shows a position's share card and one
// confirm button. Confirming closes it and, 0.4 seconds later, renders the
// card in its capture layout and hands the picture to `alertCallback`; a tap
// anywhere else closes it without a word.
class EXShareSheet : public platform::UIView {
public:
    // What `alertCallback` is told.
    enum Action : int { cancel = 0, save = 1, share = 2 };
    using AlertCallback = std::function<void(int action, const std::shared_ptr<platform::UIImage>& image)>;

    static std::shared_ptr<EXShareSheet> create(const platform::CGRect& frame);
    explicit EXShareSheet(const platform::CGRect& frame);

    // The page's "share_dialog" command, as the page bridge hands it on: the
    // command's JSON text read as a `JSShareDialogModel`, the sheet made over
    // the screen, filled and put on the key window. Saving writes the picture
    // to the album and reports it by toast; sharing opens the system share
    // sheet with the picture alone. Nothing when the text is not a JSON
    // object or there is no key window; else the sheet shown.
    static std::shared_ptr<EXShareSheet> showShareDialog(std::string_view data);

    AlertCallback alertCallback;
    std::optional<JSShareDialogModel> shareDialog;
    std::shared_ptr<EXShareView> shareV;
    std::shared_ptr<EXButton> saveBtn;
    // Made on first use: a 375 x 667 view never on screen, for the capture.
    const std::shared_ptr<platform::UIView>& shareBgView();

    virtual void setupViews();
    // Moves the card into the capture view and renders it there; the card is
    // not put back.
    virtual std::shared_ptr<platform::UIImage> captureShareImage();
    virtual void configureContract(const JSShareDialogModel& model);

    void clickWechat();
    void clickSave();
    void clickCancel();
    void dismiss();

private:
    void build();
    void scheduleAction(int action);
    void finishWithAction(int action);
    void finishCancelled();

    std::shared_ptr<platform::UIView> shareBgView_;
    std::shared_ptr<platform::UIGestureRecognizerDelegate> tapFilter_;
};

}  // namespace Tradehall
