#include "application.h"

#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>

#include "about.h"
#include "application_boxes.h"
#include "guarded_handler.h"
#include "runtime_math.h"
#include "zemlix.h"

// The pictures are linked from a static library: nothing would otherwise
// pull them into the program.
static void initialisePictures() { Q_INIT_RESOURCE(zemlix); }

namespace {

// Start-up measurement by tools/startup_benchmark, inert unless the
// environment sets ZEMLIX_STARTUP_PROBE: once the main window's first frame
// is painted, prints the monotonic clock (CLOCK_MONOTONIC on Linux) in
// nanoseconds and ends the program.
class FirstPaintProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The window's own paint event comes before its children's: a
            // zero timer fires when the whole frame is painted and flushed.
            QTimer::singleShot(0, [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("%lld\n",
                            static_cast<long long>(std::chrono::nanoseconds(now).count()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }
};

}  // namespace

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
        application.setWindowIcon(QIcon(QStringLiteral(":/program_icon.png")));
        calc::setMathErrorDisplay(showMathErrorBox);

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
