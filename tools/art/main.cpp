// Draws the game's pictures: the brick sheet, the well background, the title, the icon and its
// scalable and symbolic drawings into a resources folder, and an overview of them all as a PNG. The
// same bytes on every run.

#include <exception>
#include <filesystem>
#include <iostream>

#include "bmp_file.h"
#include "brick_sheet.h"
#include "file_output.h"
#include "ico_file.h"
#include "main_icon.h"
#include "pictures_overview.h"
#include "scalable_icon.h"
#include "title_picture.h"
#include "tools/picture_files/picture_files.h"
#include "wall_background.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: crumlet_art RESOURCES_FOLDER OVERVIEW_PNG\n"
                     "Writes WELL_BRICKS.bmp, BACK_1.bmp, TITLE.bmp, MAINICON.ico, MAINICON.svg\n"
                     "and MAINICON_SYMBOLIC.svg into the folder and a picture of them all into\n"
                     "the PNG file.\n";
        return 2;
    }
    try {
        const std::filesystem::path resources = argv[1];
        const TGamePictures pictures{MakeBrickSheet(), MakeWallBackground(), MakeTitlePicture(),
                                     MakeMainIcon(),   MakeScalableIcon(),   MakeSymbolicIcon()};
        WriteFile(resources / "WELL_BRICKS.bmp", EncodeBmp(pictures.Sheet));
        WriteFile(resources / "BACK_1.bmp", EncodeBmp(pictures.Background));
        WriteFile(resources / "TITLE.bmp", EncodeBmp(pictures.Title));
        WriteFile(resources / "MAINICON.ico", EncodeIco(pictures.Icon, Magenta));
        WriteFile(resources / "MAINICON.svg", EncodeSvg(pictures.ScalableIcon));
        WriteFile(resources / "MAINICON_SYMBOLIC.svg", EncodeSvg(pictures.SymbolicIcon));
        WritePng(MakePicturesOverview(pictures), argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "crumlet_art: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
