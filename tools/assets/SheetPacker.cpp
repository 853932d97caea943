/*
 * Packs a set of named pictures into one texture and writes it with a plist saying where each
 * frame lies. writeSheet picks the width, shelfPack assigns positions and thereby the height, and
 * then the pictures are painted and described from the same Placed items. Sorting by unique names
 * makes the result depend only on the frames, so an unchanged sheet gives unchanged files.
 */
#include "SheetPacker.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "OutputTree.h"

namespace assets {

namespace {
// Transparent pixels between frames and along the texture's border, which keep neighbours from
// showing at a frame's edge when the texture is filtered.
constexpr int kGap = 2;

// Points into the caller's map, so the map must stay alive and unchanged while the items are used.
struct Placed {
    const std::string* name;
    const Picture* picture;
    int x = 0, y = 0;
};

// Places frames left to right in rows, tallest first; returns the texture height.
int shelfPack(std::vector<Placed>& items, int width) {
    std::sort(items.begin(), items.end(), [](const Placed& a, const Placed& b) {
        if (a.picture->height() != b.picture->height()) return a.picture->height() > b.picture->height();
        // The name settles equal heights, because std::sort does not keep the order of equal
        // items.
        return *a.name < *b.name;
    });
    int x = kGap, y = kGap, rowHeight = 0;
    for (Placed& item : items) {
        if (item.picture->width() + 2 * kGap > width) throw std::runtime_error("frame wider than its sheet: " + *item.name);
        // Starts a new row when the frame and its gap no longer fit. Four 90 × 120 frames at width
        // 256 land at x = 2 and 94 in rows at y = 2 and 124, giving a height of 124 + 120 + 2 =
        // 246.
        if (x + item.picture->width() + kGap > width) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        item.x = x;
        item.y = y;
        x += item.picture->width() + kGap;
        rowHeight = std::max(rowHeight, item.picture->height());
    }
    return y + rowHeight + kGap;
}

std::string baseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string description(const std::vector<Placed>& items, const std::string& texture, int width, int height) {
    std::vector<const Placed*> byName;
    for (const Placed& item : items) byName.push_back(&item);
    // Sorts pointers by name, leaving the packing order in items alone.
    std::sort(byName.begin(), byName.end(), [](const Placed* a, const Placed* b) { return *a->name < *b->name; });
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        << "<plist version=\"1.0\">\n<dict>\n\t<key>frames</key>\n\t<dict>\n";
    for (const Placed* item : byName) {
        int w = item->picture->width(), h = item->picture->height();
        xml << "\t\t<key>" << *item->name << "</key>\n\t\t<dict>\n"
            << "\t\t\t<key>frame</key>\n\t\t\t<string>{{" << item->x << "," << item->y << "},{" << w << "," << h
            << "}}</string>\n"
            << "\t\t\t<key>offset</key>\n\t\t\t<string>{0,0}</string>\n"
            << "\t\t\t<key>rotated</key>\n\t\t\t<false/>\n"
            << "\t\t\t<key>sourceColorRect</key>\n\t\t\t<string>{{0,0},{" << w << "," << h << "}}</string>\n"
            << "\t\t\t<key>sourceSize</key>\n\t\t\t<string>{" << w << "," << h << "}</string>\n"
            << "\t\t</dict>\n";
    }
    xml << "\t</dict>\n\t<key>metadata</key>\n\t<dict>\n"
        << "\t\t<key>format</key>\n\t\t<integer>2</integer>\n"
        << "\t\t<key>realTextureFileName</key>\n\t\t<string>" << texture << "</string>\n"
        << "\t\t<key>size</key>\n\t\t<string>{" << width << "," << height << "}</string>\n"
        << "\t\t<key>textureFileName</key>\n\t\t<string>" << texture << "</string>\n"
        << "\t</dict>\n</dict>\n</plist>\n";
    return xml.str();
}
}  // namespace

void writeSheet(OutputTree& out, const std::string& sheet, const std::map<std::string, Picture>& frames) {
    std::vector<Placed> items;
    int widest = 0;
    long area = 0;
    for (const auto& [name, picture] : frames) {
        items.push_back({&name, &picture});
        widest = std::max(widest, picture.width());
        // Counts each frame with one gap each way, as the packing spaces them.
        area += static_cast<long>(picture.width() + kGap) * (picture.height() + kGap);
    }
    // The narrowest power-of-two width that holds the widest frame and keeps the sheet about square.
    int width = 256;
    while (width < widest + 2 * kGap || static_cast<long>(width) * width < area) width *= 2;
    int height = shelfPack(items, width);

    Picture texture(width, height);
    for (const Placed& item : items) {
        // Outside the frame the source is transparent, so painting the whole texture changes only
        // the frame's own rectangle.
        cairo_set_source_surface(texture.cr(), item.picture->surface(), item.x, item.y);
        cairo_paint(texture.cr());
    }
    // The plist names the texture without its folder, as both files lie side by side:
    // "sheets/lobby" gives "lobby.png".
    std::string textureName = baseName(sheet) + ".png";
    out.write(sheet + ".png", texture.png());
    out.write(sheet + ".plist", description(items, textureName, width, height));
}

}  // namespace assets
