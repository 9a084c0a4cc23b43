#include <QApplication>

#include "gui/shell/DesignedFont.hpp"
#include "gui/shell/LogTime.hpp"
#include "gui/shell/TForm1.hpp"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName("kiv-configurator");
    app.setApplicationDisplayName("KIV Config");
    app.setFont(kiv::gui::DesignedFont());
    kiv::gui::TForm1 window(kiv::gui::LongTimeNow);
    window.show();
    return app.exec();
}
