// The desktop's icon for the game: the program's own icon, as the window and
// the about box show it, written as a PNG with its keyed background clear.
//   make_icon <out.png>
#include <cstdio>

#include "pictures.h"
#include "platform/gfx/bmp.h"
#include "platform/gfx/colour.h"
#include "platform/gfx/png.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon <out.png>\n");
        return 2;
    }
    const platform::gfx::Surface icon = platform::gfx::ToSurface(art::ProgramIcon());
    if (!platform::gfx::WritePng(icon, argv[1], platform::gfx::kKeyPixel)) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
