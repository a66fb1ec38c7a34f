#pragma once

#include <memory>
#include <string>

#include "platform/ui/UIView.hpp"

namespace platform {
class UIButton;
class UIImageView;
}  // namespace platform

namespace Keelbase {

class EXRichTextLabel;

// A full-page network failure: an image, a hint whose highlighted part opens
// the system settings, and a refresh button whose action the owner adds.
// The owner sizes the page with constraints and may replace the image's.
class EXEmptyNetworkView : public platform::UIView {
public:
    static std::shared_ptr<EXEmptyNetworkView> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXEmptyNetworkView(const platform::CGRect& frame);

    std::shared_ptr<platform::UIImageView> noDataImageView;
    std::shared_ptr<EXRichTextLabel> chechNetLableTop;
    std::shared_ptr<platform::UIButton> refreshBtn;

    void checkNetAction();
    // Replaces the hint with a plain one that opens nothing (a failure with
    // the network up, where the settings are no help).
    void setPlainHint(const std::string& hint);

protected:
    void build();
};

}  // namespace Keelbase
