#pragma once

#include <memory>
#include <string>

namespace platform {
class UIImage;
class UIImageView;
class UIView;
class UIViewController;
}  // namespace platform

namespace Tradehall {

// Pictures of the home sections by address: the placeholder at once, the
// downloaded picture when it arrives (kept in memory for the run), unless the
// view was handed another address meanwhile. Only http(s) addresses are fetched.
// A view whose host could not be reached gets its picture once the host answers
// again, without being handed the address anew.
class EXWebImage {
public:
    static void load(const std::shared_ptr<platform::UIImageView>& view, const std::string& address,
                     std::shared_ptr<platform::UIImage> placeholder);
    // The address a view was last handed ("" for none).
    static std::string addressOf(const platform::UIImageView& view);
};

// The controller whose view holds `view`, nearest first, as the responder chain finds it.
std::shared_ptr<platform::UIViewController> hostController(const platform::UIView& view);

}  // namespace Tradehall
