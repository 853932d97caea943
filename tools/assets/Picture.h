#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace assets {

// One picture being drawn: a cairo ARGB surface with its drawing context. Move-only.
class Picture {
public:
    Picture(int width, int height);
    ~Picture();
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }
    cairo_t* cr() const { return _cr; }
    cairo_surface_t* surface() const { return _surface; }

    // The picture as PNG bytes, made to decode quickly (PngFile.h): the same pixels always give
    // the same bytes.
    std::vector<unsigned char> png() const;

private:
    int _width = 0;
    int _height = 0;
    cairo_surface_t* _surface = nullptr;
    cairo_t* _cr = nullptr;
};

}  // namespace assets
