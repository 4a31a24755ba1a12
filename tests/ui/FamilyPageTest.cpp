// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyPageOutput.h"
#include "FamilyTrees.h"
#include <QTest>
class FamilyPageTest : public QObject {
    Q_OBJECT
private slots:
    void placeholder() {}
};
QTEST_MAIN(FamilyPageTest)
#include "FamilyPageTest.moc"
