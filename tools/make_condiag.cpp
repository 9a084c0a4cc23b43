// Writes the two connection diagram pictures that the program loads from its working
// folder, Condiag1.bmp (the key matrix with a push button) and Condiag2.bmp (the LED
// matrix with an LED), in English and, under ru/, in Russian, with the drawing the
// window uses for its own picture. Always on
// the offscreen platform, so the display in use changes no pixel.
// Usage: make_condiag OUTPUT_FOLDER
#include "gui/shell/ConnectionPicture.hpp"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

namespace {

bool Save(const QImage& picture, const QString& path) {
    // 24 bits per pixel, as picture programs of every age read it.
    return picture.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_condiag OUTPUT_FOLDER\n");
        return 2;
    }
    // English in the folder itself, Russian in its sub-folder ru, where the window looks
    // for a language's form of a shared file.
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QDir russian(folder.filePath("ru"));
    using kiv::NameLanguage;
    if (!folder.mkpath("ru") || !Save(kiv::gui::KeyPicture(), folder.filePath("Condiag1.bmp")) ||
        !Save(kiv::gui::LedPicture(), folder.filePath("Condiag2.bmp")) ||
        !Save(kiv::gui::KeyPicture(NameLanguage::Russian), russian.filePath("Condiag1.bmp")) ||
        !Save(kiv::gui::LedPicture(NameLanguage::Russian), russian.filePath("Condiag2.bmp"))) {
        std::fprintf(stderr, "make_condiag: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
