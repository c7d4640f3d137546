// The application icon: a small brass astrolabe, drawn in code.
#pragma once

#include <QIcon>

namespace tq {

// The icon in the sizes a desktop asks for (16 to 256 pixels).
QIcon applicationIcon();

}  // namespace tq
