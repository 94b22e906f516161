/*
 * Routes the platform's messages to a Qt message box, converting titles and prompts from
 * Windows-1252 with CR LF breaks.
 */
#include "platform/widgets/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "platform/messages.h"
#include "platform/text_encoding.h"

namespace platform {
namespace {

QString FromWindows1252(const std::string& text) {
  QString converted = QString::fromStdString(Windows1252ToUtf8(text));
  converted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return converted;
}

}  // namespace

void InstallMessageBoxes() {
  SetMessageHandler([](const std::string& prompt, const std::string& title, MessageIcon icon) {
    const QString caption = title.empty() ? QApplication::applicationDisplayName() : FromWindows1252(title);
    QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon, caption,
                    FromWindows1252(prompt), QMessageBox::Ok, QApplication::activeWindow());
    // Being application-modal and run with exec, the box blocks every window until OK is pressed,
    // and the active window, if any, is its parent.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
  });
}

}  // namespace platform
