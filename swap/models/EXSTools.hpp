#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Bundle;
class UIImage;
class NSMutableAttributedString;
struct NSTextAttributes;
}  // namespace platform

namespace Swap {

// Where the framework finds its own resources.
namespace EXSTools {
// "Swap.framework" under the main bundle's "Frameworks"; none when missing.
std::shared_ptr<platform::Bundle> SwapFrameworkBundle();
// "RERorezezuVAZ.bundle" inside "Swap.bundle" of the framework; none when any
// step is missing.
std::optional<std::string> getLocalBundlePath(std::string_view name = {});
}  // namespace EXSTools

// A themed bitmap of the resource bundle: its night variant under the night
// theme (or under the day theme with night charts, for K-line screens), else
// its day variant, else the main bundle's image of that name, else an empty
// image. Never null.
std::shared_ptr<platform::UIImage> exs_themeImageNamed(std::string_view imageName, bool isFromKline = false);

// The text in `commonAttr`, with `specailAttrs[i]` added over the first
// occurrence of `specailStringlist[i]`; a text that does not occur, or one
// without attributes of its own, is passed over.
std::shared_ptr<platform::NSMutableAttributedString> exs_attributedString(
    std::string_view text, const platform::NSTextAttributes& commonAttr,
    const std::vector<std::string>& specailStringlist, const std::vector<platform::NSTextAttributes>& specailAttrs);
// A two-part value "a/b": all of it in the medium label colour, the part
// before the first "/" in the lite one; a text without "/" stays plain.
std::shared_ptr<platform::NSMutableAttributedString> exs_specailShow(std::string_view text);

// The names of the host's storyboards.
struct EXStoryBoardName {
    static constexpr const char* assets = "EXAssets";
    static constexpr const char* accout = "EXAccount";
    static constexpr const char* quant = "EXQuant";
};

// The orientations the program accepts, which the landscape chart switches.
// One instance for the run.
class UIDeviceManger {
public:
    static UIDeviceManger& shared();

    unsigned blockRotation() const { return blockRotation_; }
    // Stores the mask and turns the device: portrait (1) when the mask holds
    // portrait, landscape right (4) otherwise.
    void setBlockRotation(unsigned mask);
    int deviceOrientation() const { return deviceOrientation_; }

private:
    UIDeviceManger();
    unsigned blockRotation_;
    int deviceOrientation_ = 1;
};

}  // namespace Swap
