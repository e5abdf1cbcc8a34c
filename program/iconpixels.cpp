// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
// Build tool: writes a picture's pixels as a C++ array, so that a program can
// show its window icon without an image reader (and the image format plugins
// that a reader looks up):
//   iconpixels PICTURE HEADER NAME
// HEADER declares NAME (unsigned 32-bit ARGB pixels, row by row), NAME_width
// and NAME_height.

#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: iconpixels PICTURE HEADER NAME\n");
        return 2;
    }
    const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "iconpixels: cannot read %s\n", argv[1]);
        return 1;
    }
    std::FILE *out = std::fopen(argv[2], "w");
    if (!out) {
        std::perror(argv[2]);
        return 1;
    }
    const char *name = argv[3];
    std::fprintf(out, "// Made by iconpixels from %s.\n", argv[1]);
    std::fprintf(out, "constexpr int %s_width = %d;\nconstexpr int %s_height = %d;\n", name,
                 image.width(), name, image.height());
    std::fprintf(out, "alignas(4) constexpr unsigned int %s[] = {", name);
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            std::fprintf(out, "%s0x%08x,", x % 8 ? " " : "\n    ", row[x]);
    }
    std::fprintf(out, "\n};\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
