#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "libs/rx/BehaviorRelay.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/base/kit/views/base/NibBaseView.hpp"

namespace Tradehall {

// Six boxes over one hidden text field: the typed characters spread over the
// boxes, a blinking cursor marks the next one, and a complete code is
// reported once until the group is reset.
class EXCodeGroupView : public NibBaseView, public platform::UITextFieldDelegate {
public:
    static constexpr int kDigits = 6;
    static constexpr const char* kBlinkKey = "codeCursorBlink";

    static std::shared_ptr<EXCodeGroupView> create();

    std::weak_ptr<platform::UIStackView> stackView;
    std::weak_ptr<platform::UITextField> inputTextField;
    std::optional<std::vector<std::shared_ptr<platform::UIView>>> blinkViewArray;
    std::optional<std::vector<std::shared_ptr<platform::UILabel>>> labelArray;
    std::optional<std::vector<std::shared_ptr<platform::UIView>>> lineViewArray;
    bool lock = false;
    // (complete, code): the screen reads and observes it.
    rx::BehaviorRelay<std::pair<bool, std::string>> inputDone{{false, std::string()}};

    bool shouldChangeCharactersIn(platform::UITextField&, platform::NSRange range,
                                  const std::string& replacement) override;
    void refreshDigits(int count);
    void clearDigits();
    void hideCursor();
    void resetCode();
    void showError();
    // A tap on the boxes: the keyboard, and the boxes redrawn for the text.
    void tapped();

protected:
    void onCreate() override;

private:
    std::string fieldText() const;
    void showCursorAt(std::size_t index);

    rx::DisposeBag bag_;
};

}  // namespace Tradehall
