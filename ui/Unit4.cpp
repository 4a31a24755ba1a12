/*
 * Builds a fixed-size window whose one control is a label with the engine's greeting; it takes no
 * input and calculates nothing.
 */
#include "Unit4.h"

#include "Controls.h"
#include "harzel/Report.h"

#include <QLabel>

TZEForm::TZEForm() {
    setObjectName(QStringLiteral("ZEForm"));
    setWindowTitle(QStringLiteral("Zevil Erhâm"));
    move(200, 108);
    resize(536, 348);
    // Closing this window only hides it.
    setAttribute(Qt::WA_QuitOnClose, false);

    Label1 = makeLabel(this, "Label1", harzel::distantKindredGreeting, QPoint(8, 8));
    showAsNote(*Label1);
}
