#include "shell/frmtable.h"

namespace ovanta {

frmtable::frmtable(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmtable"));
    setWindowTitle(QStringLiteral("Casino Ovanta"));
    resize(kDesignWidth, kDesignHeight);
}

}  // namespace ovanta
