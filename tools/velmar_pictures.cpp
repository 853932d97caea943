// Writes the publisher library's packaged pictures and font into a resource folder:
//   velmar_pictures OUTPUT_FOLDER     (the project keeps them in Resources/velmar/)
// The pictures are drawn from code, so running the tool again gives the same files.
//   9patch.png       the exit dialog's board: a white panel with rounded corners and a grey rim
//   intersBoard.png  the frame around a promotion picture: a pale panel with a blue rim
//   img_more_border.png  the gold rim laid around a promotion icon
//   img_more_new.png     the red "NEW" badge at the foot of a promotion icon
// The first two are nine-slice pictures cut into thirds, so each corner fits in its third.
// The font is DejaVu Sans from Debian's fonts-dejavu-core, under the name the library loads.

#include <cstdio>
#include <filesystem>
#include <string>

#include <SDL_ttf.h>

#include "tools/Canvas.h"

using tools::Canvas;
using tools::Rgb;

namespace {

const char* const kFontFolder = "/usr/share/fonts/truetype/dejavu/";

bool writeBoard(const std::string& path) {
    Canvas canvas(96, 96);
    canvas.roundedRect(0.f, 24.f, Rgb{196, 204, 212});
    canvas.roundedRect(3.f, 21.f, Rgb{255, 255, 255});
    return canvas.save(path);
}

bool writePictureFrame(const std::string& path) {
    Canvas canvas(48, 48);
    canvas.roundedRect(0.f, 12.f, Rgb{48, 180, 228});
    canvas.roundedRect(3.f, 9.f, Rgb{240, 244, 247});
    return canvas.save(path);
}

bool writeIconRim(const std::string& path) {
    Canvas canvas(140, 140);
    canvas.roundedRing(0.f, 24.f, 7.f, Rgb{176, 122, 18});
    canvas.roundedRing(1.f, 23.f, 5.f, Rgb{250, 200, 64});
    return canvas.save(path);
}

bool writeNewBadge(const std::string& path) {
    Canvas canvas(76, 32);
    canvas.roundedRect(0.f, 16.f, Rgb{255, 255, 255});
    canvas.roundedRect(2.f, 14.f, Rgb{214, 36, 44});
    const std::string font = std::string(kFontFolder) + "DejaVuSans-Bold.ttf";
    return canvas.centredText("NEW", font.c_str(), 17, Rgb{255, 255, 255}) && canvas.save(path);
}

bool copyFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
    if (error) std::fprintf(stderr, "cannot copy %s: %s\n", from.c_str(), error.message().c_str());
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder;
    if (!tools::startPictureTool(argc, argv, folder)) return 1;
    bool ok = writeBoard((folder / "9patch.png").string());
    ok = writePictureFrame((folder / "intersBoard.png").string()) && ok;
    ok = writeIconRim((folder / "img_more_border.png").string()) && ok;
    ok = writeNewBadge((folder / "img_more_new.png").string()) && ok;
    TTF_Quit();
    ok = copyFile(std::string(kFontFolder) + "DejaVuSans.ttf", folder / "cambria.ttf") && ok;
    ok = copyFile("/usr/share/doc/fonts-dejavu-core/copyright", folder / "cambria.ttf.LICENSE") && ok;
    if (!ok) std::fprintf(stderr, "some files were not written\n");
    return ok ? 0 : 1;
}
