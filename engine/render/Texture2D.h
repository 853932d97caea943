#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Image;

// A picture that sprites draw from. Its pixels (an Image) are what a render backend copies to the
// device when it first draws it; a reload replaces them under every sprite that shows it. Sizes
// are in texels.
//
// A texture made from a picture file knows its size from the file's header and decodes the
// pixels only when something first asks for them (a backend's first draw), and it may let them go
// again once a backend holds its device copy: the file gives them again when asked. Pixels given
// in memory (labels, downloads) are kept, since nothing could give them again.
class Texture2D : public Ref {
public:
    enum class Filter { NEAREST, LINEAR };
    enum class Wrap { CLAMP_TO_EDGE, REPEAT };
    struct TexParams {
        Filter minFilter = Filter::LINEAR;
        Filter magFilter = Filter::LINEAR;
        Wrap wrapS = Wrap::CLAMP_TO_EDGE;
        Wrap wrapT = Wrap::CLAMP_TO_EDGE;
    };

    // Backends that keep device copies hear when a texture goes away, so they can drop its copy.
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void textureDestroyed(const Texture2D* texture) = 0;
    };
    static void addObserver(Observer* observer);
    static void removeObserver(Observer* observer);

    static Texture2D* createWithImage(Image* image);
    // The picture in `fullPath`; null when the file is missing or not a picture.
    static Texture2D* createWithFile(const std::string& fullPath);
    ~Texture2D() override;

    // Replaces the pixels (a reload); backends upload the new ones on their next draw.
    bool initWithImage(Image* image);
    // When to decode a picture file's pixels: at the first getImage(), or at once.
    enum class Decode { WHEN_NEEDED, NOW };
    // Takes the picture in `fullPath` as the pixels, which also becomes the file path. WHEN_NEEDED
    // reads only the header (a format without a header we read is decoded at once); NOW decodes
    // it, as a reload does, so that a file gone bad is found at once. False, with the texture
    // unchanged, when the file is missing or (NOW) cannot be decoded.
    bool initWithFile(const std::string& fullPath, Decode decode = Decode::WHEN_NEEDED);

    int getPixelsWide() const { return _pixelsWide; }
    int getPixelsHigh() const { return _pixelsHigh; }
    Size getContentSize() const;
    // The pixels, decoded from the file first when they are not in memory; null when there are
    // none (the file can no longer be decoded, or now holds a picture of another size).
    Image* getImage() const;
    // Whether the pixels are in memory now (getImage() needs no decode).
    bool isImageLoaded() const { return _image != nullptr; }
    // Whether getImage() can decode the pixels again from the file when they are not in memory
    // (not after a decode of it failed).
    bool isImageReloadable() const { return _fromFile && !_decodeFailed; }
    // Lets the pixels go when their file can give them again and nobody else holds them: what a
    // backend does once it holds its own copy. True when they went.
    bool releaseImage();
    // Grows by one each time the pixels change.
    unsigned int getVersion() const { return _version; }

    void setTexParameters(const TexParams& params) { _params = params; }
    const TexParams& getTexParameters() const { return _params; }
    void setAntiAliasTexParameters();
    void setAliasTexParameters();
    bool isRepeating() const { return _params.wrapS == Wrap::REPEAT || _params.wrapT == Wrap::REPEAT; }
    // An opaque texture's texels replace what lies below them, whatever their alpha says: a
    // picture of a whole frame's bottom, whose alpha holds only blending leftovers.
    void setOpaque(bool opaque) { _opaque = opaque; }
    bool isOpaque() const { return _opaque; }

    // Where it was loaded from, when it came from a file (the texture cache's key). Naming another
    // file keeps the pixels in memory from then on.
    void setFilePath(const std::string& path);
    const std::string& getFilePath() const { return _filePath; }

private:
    Texture2D() = default;

    // Takes `image` (non-empty) as the pixels, as a new version.
    void setPixels(Image* image);

    mutable RefPtr<Image> _image;
    int _pixelsWide = 0;
    int _pixelsHigh = 0;
    // The pixels are the picture in _filePath, so they can be decoded again from it.
    bool _fromFile = false;
    // A decode from the file failed: not tried again until the pixels change.
    mutable bool _decodeFailed = false;
    unsigned int _version = 0;
    TexParams _params;
    bool _opaque = false;
    std::string _filePath;
    friend struct Create;
};

}  // namespace engine
