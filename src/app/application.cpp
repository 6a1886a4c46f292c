// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"

#include <QEvent>
#include <QIcon>
#include <exception>
#include <memory>

#include "about.h"
#include "application_boxes.h"
#include "first_paint_probe.h"
#include "guarded_handler.h"
#include "program_pictures.h"
#include "zemlix.h"

// The pictures are linked from a static library: nothing would otherwise
// pull them into the program.
static void initialisePictures() { Q_INIT_RESOURCE(zemlix); }

namespace zemlix::app {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    initialisePictures();
    // The windows are designed in the classic desktop look: etched group
    // boxes with their caption on the line, sunken edits, raised buttons.
    setStyle(QStringLiteral("Windows"));
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = true;
    runGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

int runProgram(Application& application) {
    std::unique_ptr<TForm1> mainWindow;
    std::unique_ptr<TAboutBox> aboutBox;
    runGuarded([&] {
        // Derived once, now, from the executable's file name.
        static_cast<void>(applicationTitle());
        application.setWindowIcon(programIcon(application.devicePixelRatio()));

        mainWindow = std::make_unique<TForm1>();
        Form1 = mainWindow.get();
        aboutBox = std::make_unique<TAboutBox>();
        AboutBox = aboutBox.get();
        Form1->setAboutBox(AboutBox);

        if (qEnvironmentVariableIsSet("ZEMLIX_STARTUP_PROBE")) {
            Form1->installEventFilter(new FirstPaintProbe(Form1));
        }
        Form1->show();
        Application::exec();
    });
    AboutBox = nullptr;
    Form1 = nullptr;
    return 0;
}

}  // namespace zemlix::app
