/*
 * Owns a cairo surface and its context as a pair, moves them between objects and encodes the
 * pixels as PNG.
 */
#include "Picture.h"

#include <stdexcept>
#include <utility>

#include "PngFile.h"

namespace assets {

Picture::Picture(int width, int height)
    : _width(width), _height(height), _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
    // Cairo reports failure through the surface's status, not a null pointer.
    if (cairo_surface_status(_surface) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot make a picture");
    _cr = cairo_create(_surface);
}

Picture::~Picture() {
    if (_cr) cairo_destroy(_cr);
    if (_surface) cairo_surface_destroy(_surface);
}

// Leaves null pointers behind, so the source's destructor releases nothing.
Picture::Picture(Picture&& other) noexcept
    : _width(other._width),
      _height(other._height),
      _surface(std::exchange(other._surface, nullptr)),
      _cr(std::exchange(other._cr, nullptr)) {}

// Swapping hands the old surface and context to the other object, whose destructor releases them.
Picture& Picture::operator=(Picture&& other) noexcept {
    std::swap(_width, other._width);
    std::swap(_height, other._height);
    std::swap(_surface, other._surface);
    std::swap(_cr, other._cr);
    return *this;
}

std::vector<unsigned char> Picture::png() const {
    // Cairo may hold back drawing, so it is flushed before the pixels are read directly.
    cairo_surface_flush(_surface);
    return encodePng(cairo_image_surface_get_data(_surface), _width, _height, cairo_image_surface_get_stride(_surface));
}

}  // namespace assets
