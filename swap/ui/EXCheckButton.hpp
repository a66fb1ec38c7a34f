#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"

namespace Swap {

// A bordered choice button (isolated or cross margin, ...): its border and
// title follow the selection, a check image shows while selected, and a
// burst of taps reaches `tapClickBlock` once, 100 ms after the last.
class EXCheckButton : public platform::UIButton {
public:
    static std::shared_ptr<EXCheckButton> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXCheckButton(const platform::CGRect& frame = platform::CGRect{});

    std::function<void(EXCheckButton&)> tapClickBlock;
    // Shown only while selected; the owner fills and places it.
    std::shared_ptr<platform::UIImageView> checkImage = platform::UIImageView::create();

    void setSelected(bool selected) override;
    void setEnabled(bool enabled) override;

    static constexpr double kDebounce = 0.1;

private:
    void config();
    void addClickEevnt();
    void updateLooks();
    std::uint64_t tapGeneration_ = 0;
};

}  // namespace Swap
