/* The yardstick for the game's cold start: the least an SDL program does to show one full-screen
 * picture with the renderer the headless game draws with. It opens SDL's software renderer on a
 * 1280x720 surface, decodes one 1280x720 PNG file with libpng, puts it in a texture, draws it
 * once and exits. It says what it drew (and checks one pixel landed), so a run is seen to have
 * done its work:
 *
 *     build/bench/minimal_picture Resources/res/bg_vegas.png
 *
 * Timed as a whole process beside `blackjack --headless ... --script` (README, "Benchmarks"). */
#include <SDL.h>
#include <png.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { kWidth = 1280, kHeight = 720 };

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: minimal_picture PICTURE.png (a %dx%d PNG)\n", kWidth, kHeight);
        return 2;
    }
    png_image image;
    memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, argv[1])) {
        fprintf(stderr, "minimal_picture: cannot read %s: %s\n", argv[1], image.message);
        return 1;
    }
    if (image.width != kWidth || image.height != kHeight) {
        fprintf(stderr, "minimal_picture: %s is %ux%u, not %dx%d\n", argv[1], image.width, image.height, kWidth,
                kHeight);
        png_image_free(&image);
        return 1;
    }
    image.format = PNG_FORMAT_BGRA;
    unsigned char* texels = malloc(PNG_IMAGE_SIZE(image));
    if (!texels || !png_image_finish_read(&image, NULL, texels, 0, NULL)) {
        fprintf(stderr, "minimal_picture: cannot decode %s\n", argv[1]);
        return 1;
    }

    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = frame ? SDL_CreateSoftwareRenderer(frame) : NULL;
    SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                        SDL_TEXTUREACCESS_STATIC, kWidth, kHeight)
                                    : NULL;
    if (!texture || SDL_UpdateTexture(texture, NULL, texels, kWidth * 4) != 0) {
        fprintf(stderr, "minimal_picture: cannot draw: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, NULL, NULL);
    SDL_RenderPresent(renderer);

    /* The frame's centre holds the picture's centre (the picture is opaque where it is checked). */
    const Uint32 drawn = ((const Uint32*)frame->pixels)[(kHeight / 2) * (frame->pitch / 4) + kWidth / 2];
    const Uint32 source = ((const Uint32*)texels)[(kHeight / 2) * kWidth + kWidth / 2];
    if ((source >> 24) == 0xff && drawn != source) {
        fprintf(stderr, "minimal_picture: the frame does not show the picture\n");
        return 1;
    }
    printf("drew %s, %dx%d, once\n", argv[1], kWidth, kHeight);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
    free(texels);
    SDL_Quit();
    return 0;
}
