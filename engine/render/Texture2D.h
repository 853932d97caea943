#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Image;

// A picture that sprites draw from. It keeps its pixels in memory (an Image) so that any render
// backend can make its own device copy when it first draws it, and so that a reload from file can
// replace the pixels under every sprite that shows it. Sizes are in texels.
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
    ~Texture2D() override;

    // Replaces the pixels (a reload); backends upload the new ones on their next draw.
    bool initWithImage(Image* image);

    int getPixelsWide() const;
    int getPixelsHigh() const;
    Size getContentSize() const;
    Image* getImage() const { return _image; }
    // Grows by one each time the pixels change.
    unsigned int getVersion() const { return _version; }

    void setTexParameters(const TexParams& params) { _params = params; }
    const TexParams& getTexParameters() const { return _params; }
    void setAntiAliasTexParameters();
    void setAliasTexParameters();
    bool isRepeating() const { return _params.wrapS == Wrap::REPEAT || _params.wrapT == Wrap::REPEAT; }

    // Where it was loaded from, when it came from a file (the texture cache's key).
    void setFilePath(const std::string& path) { _filePath = path; }
    const std::string& getFilePath() const { return _filePath; }

private:
    Texture2D() = default;

    RefPtr<Image> _image;
    unsigned int _version = 0;
    TexParams _params;
    std::string _filePath;
    friend struct Create;
};

}  // namespace engine
