#pragma once

// The drawing floors' bare work: a Cairo surface encoded as PNG into memory,
// and a white surface of a size made and encoded the same way.
#include <cairo.h>

#include <cstdint>
#include <vector>

namespace benchpng {

inline std::vector<std::uint8_t> pngOf(cairo_surface_t* surface) {
    std::vector<std::uint8_t> out;
    cairo_surface_write_to_png_stream(
        surface,
        [](void* closure, const unsigned char* data, unsigned int length) {
            auto* bytes = static_cast<std::vector<std::uint8_t>*>(closure);
            bytes->insert(bytes->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &out);
    return out;
}

inline std::vector<std::uint8_t> whitePng(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    auto png = pngOf(surface);
    cairo_surface_destroy(surface);
    return png;
}

}  // namespace benchpng
