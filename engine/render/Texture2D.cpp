#include "engine/render/Texture2D.h"

#include <algorithm>
#include <vector>

#include "engine/base/Create.h"
#include "engine/platform/Image.h"

namespace engine {

namespace {
std::vector<Texture2D::Observer*>& observers() {
    static std::vector<Texture2D::Observer*> list;
    return list;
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

Texture2D::~Texture2D() {
    for (Observer* observer : observers()) observer->textureDestroyed(this);
    _image.reset();
}

bool Texture2D::initWithImage(Image* image) {
    if (!image || image->isEmpty()) return false;
    _image = image;
    ++_version;
    return true;
}

int Texture2D::getPixelsWide() const { return _image ? _image->getWidth() : 0; }
int Texture2D::getPixelsHigh() const { return _image ? _image->getHeight() : 0; }
Size Texture2D::getContentSize() const {
    return Size(static_cast<float>(getPixelsWide()), static_cast<float>(getPixelsHigh()));
}

void Texture2D::setAntiAliasTexParameters() { _params.minFilter = _params.magFilter = Filter::LINEAR; }
void Texture2D::setAliasTexParameters() { _params.minFilter = _params.magFilter = Filter::NEAREST; }

}  // namespace engine
