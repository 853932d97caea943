// Draws the local publisher server's promotion pictures, one icon and one full-screen picture
// for each app that its appData.json promotes:
//   promotion_pictures OUTPUT_FOLDER
// Files are named by picture key, KEY.png, as the server's /image?blob-key=KEY finds them.
// Drawn from code, so they are made by the build and not kept in the project.

#include <cstdio>
#include <filesystem>
#include <string>

#include <SDL_ttf.h>

#include "tools/Canvas.h"

using tools::Canvas;
using tools::Rgb;

namespace {

const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct PromotedApp {
    const char* iconKey;
    const char* pictureKey;
    const char* initials;
    const char* name;
    Rgb light, dark;
};

const PromotedApp kApps[] = {
    {"sol1icon_key", "sol1pict_key", "S", "Solitaire Royale", Rgb{64, 160, 96}, Rgb{24, 92, 52}},
    {"pok2icon_key", "pok2pict_key", "P", "Poker Night", Rgb{120, 84, 196}, Rgb{60, 36, 120}},
};

// A rounded tile: a dark rim, a lighter face, a white ring and the app's initial.
bool writeIcon(const PromotedApp& app, const std::string& path) {
    Canvas canvas(150, 150);
    canvas.roundedRect(0.f, 30.f, app.dark);
    canvas.roundedRect(6.f, 24.f, app.light);
    canvas.roundedRing(18.f, 16.f, 4.f, Rgb{255, 255, 255});
    return canvas.centredText(app.initials, kFont, 72, Rgb{255, 255, 255}) && canvas.save(path);
}

// A panel with the app's name and a call to play.
bool writePicture(const PromotedApp& app, const std::string& path) {
    Canvas canvas(640, 360);
    canvas.roundedRect(0.f, 28.f, app.dark);
    canvas.roundedRect(10.f, 20.f, app.light);
    return canvas.centredText(app.name, kFont, 52, Rgb{255, 255, 255}, -40) &&
           canvas.centredText("Play free now", kFont, 30, Rgb{255, 236, 150}, 50) && canvas.save(path);
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder;
    if (!tools::startPictureTool(argc, argv, folder)) return 1;
    bool ok = true;
    for (const PromotedApp& app : kApps) {
        ok = writeIcon(app, (folder / (std::string(app.iconKey) + ".png")).string()) && ok;
        ok = writePicture(app, (folder / (std::string(app.pictureKey) + ".png")).string()) && ok;
    }
    TTF_Quit();
    if (!ok) std::fprintf(stderr, "some pictures were not written\n");
    return ok ? 0 : 1;
}
