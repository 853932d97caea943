/*
 * Copies four font files into the output tree, each followed by its package's licence text. Every
 * source is read whole from its installed place on a Debian system. The first one that cannot be
 * opened throws, and files written before it are not taken back.
 */
#include "FontFiles.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "OutputTree.h"
#include "Text.h"

namespace assets {

namespace {
std::vector<unsigned char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path + " (is its Debian package installed?)");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct ShippedFont {
    const char* name;
    std::string file;
    const char* licence;
};
}  // namespace

void writeFonts(OutputTree& out) {
    // The table below keeps only pointers into these two strings, so they must live until the loop
    // has finished.
    const std::string lato = "/usr/share/doc/fonts-lato/copyright";
    const std::string dejavu = "/usr/share/doc/fonts-dejavu-core/copyright";
    const ShippedFont fonts[] = {
        {"title", fontFile(Face::Black), lato.c_str()},
        {"text", fontFile(Face::Regular), lato.c_str()},
        {"text_bold", fontFile(Face::Bold), lato.c_str()},
        {"mono", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf", dejavu.c_str()},
    };
    for (const ShippedFont& f : fonts) {
        std::string path = std::string("fonts/") + f.name + ".ttf";
        out.write(path, readFile(f.file));
        out.write(path + ".LICENSE", readFile(f.licence));
    }
}

}  // namespace assets
