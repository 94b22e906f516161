#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace workbench {

// The faces of the window's picture buttons: the words and symbol each button shows.
enum class ButtonFace { About, Update, Add, YesClear, NoCancel, DeleteSelected, Clear, Produce, Exit };

QPixmap DrawButtonFace(ButtonFace face, QSize size);
QString FaceWords(ButtonFace face);

}  // namespace workbench
