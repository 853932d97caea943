#include "engine/render/Texture2D.h"

#include <algorithm>
#include <vector>

#include "engine/base/Create.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/platform/ImageHeader.h"
#include "engine/platform/PlatformLog.h"

namespace engine {

namespace {
std::vector<Texture2D::Observer*>& observers() {
    static std::vector<Texture2D::Observer*> list;
    return list;
}

// A decoded picture held only by its maker (not the frame's pool), so that letting it go frees
// its pixels at once; null when the bytes are not a picture.
RefPtr<Image> decodePicture(const std::vector<uint8_t>& bytes) {
    Image* image = createOwned<Image>(&Image::initWithImageData, bytes.data(), bytes.size());
    RefPtr<Image> held(image);
    if (image) image->release();
    return held;
}
}  // namespace

void Texture2D::addObserver(Observer* observer) { observers().push_back(observer); }

void Texture2D::removeObserver(Observer* observer) {
    auto& list = observers();
    list.erase(std::remove(list.begin(), list.end(), observer), list.end());
}

Texture2D* Texture2D::createWithImage(Image* image) {
    return createAutoreleased<Texture2D>(&Texture2D::initWithImage, image);
}

Texture2D* Texture2D::createWithFile(const std::string& fullPath) {
    return createAutoreleased<Texture2D>(&Texture2D::initWithFile, fullPath, Decode::WHEN_NEEDED);
}

Texture2D::~Texture2D() {
    for (Observer* observer : observers()) observer->textureDestroyed(this);
    _image.reset();
}

void Texture2D::setPixels(Image* image) {
    _image = image;
    _pixelsWide = image->getWidth();
    _pixelsHigh = image->getHeight();
    _decodeFailed = false;
    ++_version;
}

bool Texture2D::initWithImage(Image* image) {
    if (!image || image->isEmpty()) return false;
    setPixels(image);
    _fromFile = false;
    return true;
}

bool Texture2D::initWithFile(const std::string& fullPath, Decode decode) {
    auto* files = FileUtils::getInstance();
    std::optional<ImageHeader> header;
    if (decode == Decode::WHEN_NEEDED) {
        // A PNG states its size in its first bytes and a JPEG before its pixels, which this
        // covers for all but pictures with very large metadata (those are decoded at once).
        constexpr size_t kHeaderBytes = 64 * 1024;
        const std::vector<uint8_t> start = files->getDataFromFile(fullPath, kHeaderBytes);
        header = readImageHeader(start.data(), start.size());
    }
    if (header && !isDecodable(*header)) {
        PlatformLog::write(PlatformLog::Level::Warning, "Texture2D",
                           "cannot decode " + fullPath + ": it declares more texels than a picture may have");
        return false;
    }
    if (header) {
        _image.reset();
        _pixelsWide = header->width;
        _pixelsHigh = header->height;
        _decodeFailed = false;
        ++_version;
    } else {
        RefPtr<Image> image = decodePicture(files->getDataFromFile(fullPath));
        if (!image) {
            PlatformLog::write(PlatformLog::Level::Warning, "Texture2D", "cannot decode " + fullPath);
            return false;
        }
        setPixels(image);
    }
    _filePath = fullPath;
    _fromFile = true;
    return true;
}

Image* Texture2D::getImage() const {
    if (_image || !_fromFile || _decodeFailed) return _image;
    RefPtr<Image> image = decodePicture(FileUtils::getInstance()->getDataFromFile(_filePath));
    // Sprites were laid out on the size the header gave: another picture would not fit them.
    if (!image || image->getWidth() != _pixelsWide || image->getHeight() != _pixelsHigh) {
        PlatformLog::write(PlatformLog::Level::Warning, "Texture2D",
                           "cannot decode " + _filePath + (image ? " at the size it had" : ""));
        _decodeFailed = true;
        return nullptr;
    }
    _image = image;
    return _image;
}

bool Texture2D::releaseImage() {
    // A holder beside us would keep the pixels alive anyway, and may still be reading them.
    if (!_image || !_fromFile || _image->getReferenceCount() > 1) return false;
    _image.reset();
    return true;
}

void Texture2D::setFilePath(const std::string& path) {
    if (path == _filePath) return;
    // The pixels can no longer be read again from the file: keep them.
    if (_fromFile) getImage();
    _fromFile = false;
    _filePath = path;
}

Size Texture2D::getContentSize() const {
    return Size(static_cast<float>(getPixelsWide()), static_cast<float>(getPixelsHigh()));
}

void Texture2D::setAntiAliasTexParameters() { _params.minFilter = _params.magFilter = Filter::LINEAR; }
void Texture2D::setAliasTexParameters() { _params.minFilter = _params.magFilter = Filter::NEAREST; }

}  // namespace engine
