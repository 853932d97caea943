#include "engine/platform/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Create.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/ImageHeader.h"
#include "engine/platform/PlatformLog.h"

namespace engine {

namespace {
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// An SDL write stream that appends to a byte vector, so a picture is encoded in memory and then
// written in one atomic step.
size_t appendToBytes(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const uint8_t*>(data);
    bytes->insert(bytes->end(), first, first + size * count);
    // SDL expects the number of objects written, not bytes: 3 objects of 4 bytes append 12 bytes
    // and return 3.
    return count;
}

// Frees only the stream; the byte vector belongs to the caller of encodePng() and is read after
// this.
int closeByteStream(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

// Converts a surface's pixels into `rgba`, tightly packed RGBA rows of the surface's size.
bool convertToRgba(SDL_Surface* surface, std::vector<uint8_t>& rgba) {
    if (SDL_LockSurface(surface) != 0) return false;
    const bool converted = SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                                             surface->pitch, SDL_PIXELFORMAT_RGBA32, rgba.data(), surface->w * 4) == 0;
    SDL_UnlockSurface(surface);
    return converted;
}

bool encodePng(SDL_Surface* surface, std::vector<uint8_t>& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return false;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->write = appendToBytes;
    stream->close = closeByteStream;
    stream->hidden.unknown.data1 = &bytes;
    // The final 1 makes SDL_image close the stream, which runs closeByteStream(), so it must not
    // be freed here as well.
    return IMG_SavePNG_RW(surface, stream, 1) == 0;
}
}  // namespace

Image* Image::create() { return createAutoreleased<Image>(); }

bool Image::initWithImageData(const uint8_t* data, size_t length) {
    if (!data || length == 0) return false;
    // The declared size is checked before the decoder allocates for it; a picture whose size
    // cannot be read from its header is not decoded either.
    const std::optional<ImageHeader> header = readImageHeader(data, length);
    if (!header) return false;
    if (!isDecodable(*header)) {
        PlatformLog::write(PlatformLog::Level::Warning, "Image",
                           "a picture declaring " + std::to_string(header->width) + " x " + std::to_string(header->height) +
                               " texels is larger than the decoder accepts; it is not decoded");
        return false;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(length));
    SurfacePtr decoded(stream ? IMG_Load_RW(stream, 1) : nullptr);
    if (!decoded) return false;
    // One layout for every source format: byte order R, G, B, A whatever the machine. The rows
    // are converted straight into our buffer: a large sheet is not held a third time meanwhile.
    SDL_Surface* source = decoded.get();
    SurfacePtr blended;
    // Palettes and colour keys are applied only by a surface conversion.
    if (SDL_ISPIXELFORMAT_INDEXED(source->format->format) || SDL_HasColorKey(source)) {
        blended.reset(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0));
        if (!blended) return false;
        source = blended.get();
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(source->w) * source->h * 4);
    return convertToRgba(source, pixels) && initWithRawData(std::move(pixels), source->w, source->h);
}

bool Image::initWithImageFile(const std::string& path) {
    std::vector<uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(path);
    if (!initWithImageData(bytes.data(), bytes.size())) {
        PlatformLog::write(PlatformLog::Level::Warning, "Image", "cannot decode " + path);
        return false;
    }
    return true;
}

bool Image::initWithRawData(std::vector<uint8_t> rgba, int width, int height) {
    // The signs are checked before the cast to size_t, which would turn a negative side into a
    // huge number. A 2 x 3 picture needs exactly 24 bytes; on a mismatch the current picture stays
    // unchanged.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) return false;
    _rgba = std::move(rgba);
    _width = width;
    _height = height;
    return true;
}

bool Image::hasTransparency() const {
    // Alpha is the fourth byte of each pixel, so the scan visits offsets 3, 7, 11 and so on. An
    // empty picture gives false.
    for (size_t i = 3; i < _rgba.size(); i += 4)
        if (_rgba[i] != 255) return true;
    return false;
}

Image::Pixel Image::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
    // In a picture 4 pixels wide, x = 1 and y = 2 give pixel 9, at byte offset 36.
    const uint8_t* p = _rgba.data() + (static_cast<size_t>(y) * _width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

bool Image::saveToFile(const std::string& path, bool keepAlpha) const {
    if (isEmpty()) return false;
    // The surface borrows our rows; SDL_image only reads them.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(_rgba.data()), _width, _height, 32,
                                                          _width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return false;
    SurfacePtr opaque;
    if (!keepAlpha) {
        opaque.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
        if (!opaque) return false;
    }
    std::vector<uint8_t> png;
    if (!encodePng(opaque ? opaque.get() : surface.get(), png)) {
        PlatformLog::write(PlatformLog::Level::Error, "Image", "cannot encode " + path + ": " + SDL_GetError());
        return false;
    }
    // Saved pictures are reused by name later (downloaded promotion pictures): a crash while
    // writing must not leave a cut-off file behind.
    if (!FileUtils::getInstance()->writeDataToFile(png, path)) {
        PlatformLog::write(PlatformLog::Level::Error, "Image", "cannot save " + path);
        return false;
    }
    return true;
}

}  // namespace engine
