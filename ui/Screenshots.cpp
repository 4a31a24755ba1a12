// SPDX-License-Identifier: GPL-3.0-or-later
#include "Screenshots.h"

#include "DivisionWindow.h"
#include "KinWindow.h"
#include "Windows.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <cstdio>

namespace {

bool save(QWidget& widget, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (!widget.grab().save(path)) {
        std::fprintf(stderr, "harzel: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The wife of the sample estate with a daughter's son and a daughter's
// daughter, and a paternal aunt's path half built.
void fillDistantKindred(TZEForm& zeForm) {
    using harzel::KinLink;
    zeForm.open();
    for (const auto& path : {harzel::KinPath{KinLink::daughter, KinLink::son},
                             harzel::KinPath{KinLink::daughter, KinLink::daughter}}) {
        for (KinLink link : path.links()) {
            zeForm.chooseLink(link);
        }
        zeForm.addButton->click();
    }
    zeForm.chooseLink(KinLink::father);
    zeForm.chooseLink(KinLink::fullSister);
}

} // namespace

int saveScreenshots(Windows& windows, const QString& folder) {
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "harzel: cannot create the folder %s\n", qPrintable(folder));
        return 1;
    }
    TForm1& form1 = windows.Form1;
    form1.show();
    // A wife, two sons, a daughter, the father and the mother.
    form1.Editze->setText(QStringLiteral("1"));
    form1.Edito->setText(QStringLiteral("2"));
    form1.Editk->setText(QStringLiteral("1"));
    form1.Editb->setText(QStringLiteral("1"));
    form1.Edita->setText(QStringLiteral("1"));
    form1.BitBtn1->click();
    // The same family dividing an estate, after its funeral costs and debts,
    // with a bequest above a third to which the heirs do not consent.
    TTaksimForm& taksim = windows.TaksimForm;
    taksim.estateEdit->setText(QStringLiteral("1.250.000,50"));
    taksim.funeralEdit->setText(QStringLiteral("15000"));
    taksim.debtsEdit->setText(QStringLiteral("35.000,25"));
    taksim.bequestEdit->setText(QStringLiteral("450000"));
    taksim.bringUp();
    windows.AsabeForm.show();
    QApplication::processEvents();

    bool saved = true;
    for (int page = 0; page < form1.PageControl1->count(); ++page) {
        form1.PageControl1->setCurrentIndex(page);
        QApplication::processEvents();
        saved &= save(form1, dir,
                      QStringLiteral("Form1-") + form1.PageControl1->widget(page)->objectName());
    }
    form1.PageControl1->setCurrentIndex(0);
    saved &= save(windows.AsabeForm, dir, QStringLiteral("AsabeForm"));
    saved &= save(windows.ResForm, dir, QStringLiteral("ResForm"));
    saved &= save(taksim, dir, QStringLiteral("TaksimForm"));
    saved &= taksim.savePdf(dir.filePath(QStringLiteral("Taksim.pdf")));
    // The distant kindred beside the same wife, and their division with the
    // same amounts.
    fillDistantKindred(windows.ZEForm);
    QApplication::processEvents();
    saved &= save(windows.ZEForm, dir, QStringLiteral("ZEForm"));
    windows.ZEForm.hesaplaButton->click();
    QApplication::processEvents();
    saved &= save(taksim, dir, QStringLiteral("TaksimForm-ZevilErham"));
    saved &= taksim.savePdf(dir.filePath(QStringLiteral("Taksim-ZevilErham.pdf")));
    return saved ? 0 : 1;
}
