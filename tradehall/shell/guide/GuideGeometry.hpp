#pragma once

#include "platform/ui/UIView.hpp"

// Frame arithmetic for the guide's hand-placed views: each edge or size is
// read and written through the frame, leaving the rest of it as it was.
namespace Tradehall::guidegeometry {

using platform::CGFloat;

inline CGFloat x(const platform::UIView& v) {
    return v.frame().origin.x;
}
inline CGFloat y(const platform::UIView& v) {
    return v.frame().origin.y;
}
inline CGFloat width(const platform::UIView& v) {
    return v.frame().size.width;
}
inline CGFloat height(const platform::UIView& v) {
    return v.frame().size.height;
}
inline CGFloat right(const platform::UIView& v) {
    return x(v) + width(v);
}
inline CGFloat bottom(const platform::UIView& v) {
    return y(v) + height(v);
}

inline void setX(platform::UIView& v, CGFloat value) {
    auto f = v.frame();
    f.origin.x = value;
    v.setFrame(f);
}
inline void setY(platform::UIView& v, CGFloat value) {
    auto f = v.frame();
    f.origin.y = value;
    v.setFrame(f);
}
inline void setWidth(platform::UIView& v, CGFloat value) {
    auto f = v.frame();
    f.size.width = value;
    v.setFrame(f);
}
inline void setHeight(platform::UIView& v, CGFloat value) {
    auto f = v.frame();
    f.size.height = value;
    v.setFrame(f);
}
inline void setSize(platform::UIView& v, platform::CGSize value) {
    auto f = v.frame();
    f.size = value;
    v.setFrame(f);
}
inline void setCenterX(platform::UIView& v, CGFloat value) {
    setX(v, value - width(v) / 2);
}

}  // namespace Tradehall::guidegeometry
