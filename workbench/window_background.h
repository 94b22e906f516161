#pragma once

#include <QPixmap>
#include <QSize>

namespace workbench {

// The window's decorative background: blue light streaks along the top and bottom edges on white.
QPixmap MakeWindowBackground(QSize size);

}  // namespace workbench
