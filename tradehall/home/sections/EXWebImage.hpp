#pragma once

#include <memory>
#include <string>

#include "platform/graphics/Geometry.hpp"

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
    // `filled`, when it has an area, is the box in points the view fills with
    // the picture, cut at its sides: the picture is kept as the part the box
    // shows, at no more pixels than the screen gives the box.
    static void load(const std::shared_ptr<platform::UIImageView>& view, const std::string& address,
                     std::shared_ptr<platform::UIImage> placeholder, platform::CGSize filled = {});
    // The part of `picture` a box of `pixels` filled with it shows, at no more
    // than those pixels; the picture itself when nothing is to be gained.
    static std::shared_ptr<platform::UIImage> filling(const std::shared_ptr<platform::UIImage>& picture,
                                                      platform::CGSize pixels);
    // The address a view was last handed ("" for none).
    static std::string addressOf(const platform::UIImageView& view);
};

// The controller whose view holds `view`, nearest first, as the responder chain finds it.
std::shared_ptr<platform::UIViewController> hostController(const platform::UIView& view);

}  // namespace Tradehall
