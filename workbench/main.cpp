/*
 * Starts the program: sets the names, the Fusion style and the platform message boxes, shows the
 * main window and runs the event loop, which ends with code 0 only when the window emits
 * ProgramEnded.
 */
#include <QApplication>
#include <QStyleFactory>

#include "platform/widgets/message_box.h"
#include "workbench/main_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velkaro"));
  QApplication::setApplicationDisplayName(QStringLiteral("Velkaro"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // The window has no close box: only the exit command ends the program.
  QApplication::setQuitOnLastWindowClosed(false);
  platform::InstallMessageBoxes();

  workbench::MainWindow window;
  QObject::connect(&window, &workbench::MainWindow::ProgramEnded, &application, [] { QApplication::exit(0); });
  window.show();
  return application.exec();
}
