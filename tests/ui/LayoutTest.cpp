// SPDX-License-Identifier: GPL-3.0-or-later
// The look of the windows: every text shown whole, no control covering
// another, and the tab order of each window.
#include "Application.h"
#include "Estates.h"
#include "WindowDriver.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <memory>

namespace {

// Where a label's text lies, in its parent's coordinates.
QRect textArea(const QLabel& label) {
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic |
                      (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QRect text =
        label.fontMetrics().boundingRect(QRect(0, 0, label.width(), 10000), flags, label.text());
    return text.translated(label.pos() + label.contentsRect().topLeft());
}

// Where a control shows something: a label only where its text lies, a radio
// button only in the height of its caption, which it centres.
QRect usedArea(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return textArea(*label);
    }
    if (qobject_cast<const QRadioButton*>(&control) != nullptr) {
        const int height = control.fontMetrics().height();
        return {control.x(), control.y() + (control.height() - height) / 2, control.width(),
                height};
    }
    return control.geometry();
}

// A page control takes the focus in its tab bar, which has scroll buttons of
// its own: they stand in the chain for the page control.
bool isPartOfTabBar(const QWidget& widget) {
    for (const QWidget* w = &widget; w != nullptr; w = w->parentWidget()) {
        if (qobject_cast<const QTabBar*>(w) != nullptr) {
            return true;
        }
    }
    return false;
}

// A control that Tab reaches. Tab enters a group of radio buttons once, at the
// marked one, and the arrows move within it; each still has its place.
bool takesTheFocus(const QWidget& widget) {
    if (qobject_cast<const QRadioButton*>(&widget) != nullptr) {
        return widget.focusPolicy() & Qt::ClickFocus;
    }
    return widget.focusPolicy() & Qt::TabFocus;
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        setUpApplication();
        user_ = std::make_unique<WindowDriver>();
        // The distant-kindred window with its longest texts: four wives, a
        // relative on a path of the longest words, and that path built again.
        const QStringList longest{
            "annesi", "annesi", "annesi", "annesi", "ana-baba bir erkek kardeşi", "kızı"};
        user_->openDistantKindred(QStringLiteral("Editze"), QStringLiteral("4"));
        QVERIFY(user_->addRelative(longest, QStringLiteral("1000000")));
        QVERIFY(user_->chooseLinks(longest));
        QCOMPARE(user_->ZEForm.pathPhrase->text(),
                 QStringLiteral("Annesinin annesinin annesinin annesinin ana-baba bir erkek "
                                "kardeşinin kızı"));
        // The division window laid out as a user sees it: a division with its
        // amounts, a refused amount with its message, and the explanations.
        typeFamilyWithSons(*user_);
        user_->pressHesapla();
        user_->openTaksim();
        user_->typeAmount(user_->TaksimForm.estateEdit, QStringLiteral("1.250.000,50"));
        user_->typeAmount(user_->TaksimForm.bequestEdit, QStringLiteral("-5"));
        QApplication::processEvents(); // the window lays its controls out anew
        // The family window with an estate and a refused amount.
        user_->windows.AileForm.bringUp();
        user_->windows.AileForm.estateEdit->setText(QStringLiteral("1.250.000,50"));
        QApplication::processEvents();
    }
    void cleanupTestCase() { user_.reset(); }

    void nothingIsCutOffOrCovered_data() {
        QTest::addColumn<QString>("container");
        QTest::addColumn<int>("margin"); // the room a window keeps around its controls
        for (const char* window :
             {"Form1", "AsabeForm", "ResForm", "ZEForm", "TaksimForm", "AileForm"}) {
            QTest::newRow(window) << QString::fromLatin1(window) << 8;
        }
        for (const char* page : {"Esi", "Nesli", "Ceddi", "Kardesleri"}) {
            QTest::newRow(page) << QString::fromLatin1(page) << 0;
        }
    }

    void nothingIsCutOffOrCovered() {
        QFETCH(QString, container);
        QFETCH(int, margin);
        QWidget* parent = find(container);
        // A page lays its controls out when it is opened.
        if (auto* tabs = qobject_cast<QTabWidget*>(
                parent->parentWidget() ? parent->parentWidget()->parentWidget() : nullptr)) {
            tabs->setCurrentWidget(parent);
            QApplication::processEvents();
        }
        const QRect room = parent->rect().adjusted(margin, margin, -margin, -margin);
        const auto controls = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QVERIFY(!controls.isEmpty());
        for (const QWidget* control : controls) {
            const QString name = control->objectName();
            QVERIFY2(room.contains(control->geometry()), qPrintable(name + " leaves the window"));
            if (const auto* label = qobject_cast<const QLabel*>(control)) {
                QVERIFY2(label->geometry().contains(textArea(*label)),
                         qPrintable(name + " cuts its text off"));
            }
            if (const auto* radio = qobject_cast<const QRadioButton*>(control)) {
                QVERIFY2(radio->width() >= radio->sizeHint().width(),
                         qPrintable(name + " cuts its caption off"));
            }
            for (const QWidget* other : controls) {
                QVERIFY2(other == control || !usedArea(*control).intersects(usedArea(*other)),
                         qPrintable(name + " covers " + other->objectName()));
            }
        }
    }

    void tabOrder_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Form1") << QStringLiteral("Form1")
                               << QStringList{"PageControl1",
                                              "Editz",
                                              "Editze",
                                              "pregnantBox",
                                              "Edito",
                                              "Editoo",
                                              "Editooo",
                                              "Editk",
                                              "Editok",
                                              "Editook",
                                              "Editb",
                                              "Editbb",
                                              "Editbbb",
                                              "Edita",
                                              "Editaa",
                                              "Editaaa",
                                              "Editba",
                                              "Editbba",
                                              "Editbaa",
                                              "Editek",
                                              "Editbek",
                                              "Editkk",
                                              "Editbkk",
                                              "Editak",
                                              "BitBtn1",
                                              "distantKindredButton",
                                              "newCaseButton",
                                              "familyButton",
                                              "uncertainKindBox",
                                              "uncertainPlaceBox",
                                              "schoolBox",
                                              "classicalBox"};
        QStringList asabe{"EditYeniAsabe", "Button1"};
        for (int radio : {2, 1, 3, 4, 5, 6, 8, 7, 9, 10, 11, 12, 13, 14, 16, 15, 17, 18, 19, 20}) {
            asabe << QStringLiteral("RadioButton%1").arg(radio);
        }
        asabe << QStringLiteral("noneButton") << QStringLiteral("cancelButton");
        QTest::newRow("AsabeForm") << QStringLiteral("AsabeForm") << asabe;
        QTest::newRow("ResForm") << QStringLiteral("ResForm")
                                 << QStringList{"ResMemo", "Button1", "taksimButton",
                                                "nextDeathButton"};
        QTest::newRow("TaksimForm")
            << QStringLiteral("TaksimForm")
            << QStringList{"estateEdit",    "funeralEdit",  "debtsEdit",     "bequestEdit",
                           "consentCheck",  "deceasedEdit", "deathDateEdit", "preparerEdit",
                           "divisionTable", "printButton",  "pdfButton",     "copyButton",
                           "closeButton"};
        // The family window: the deceased and the day of the division, the
        // persons and their actions, the marked person, the drawing, the result's school and table,
        // the amounts and the buttons.
        QTest::newRow("AileForm") << QStringLiteral("AileForm")
                                  << QStringList{"deceasedEdit",
                                                 "deceasedSexBox",
                                                 "deathDateEdit",
                                                 "dividedEdit",
                                                 "personView",
                                                 "addSpouseButton",
                                                 "addChildButton",
                                                 "addParentButton",
                                                 "addSiblingButton",
                                                 "removeButton",
                                                 "nameEdit",
                                                 "sexBox",
                                                 "bornEdit",
                                                 "diedEdit",
                                                 "deadCheck",
                                                 "adoptedCheck",
                                                 "divorcedEdit",
                                                 "statusBox",
                                                 "unbornCheck",
                                                 "missingCheck",
                                                 "hermaphroditeCheck",
                                                 "companionsCheck",
                                                 "eventEdit",
                                                 "diedAfterBox",
                                                 "treeScroll",
                                                 "schoolBox",
                                                 "familyComparisonTable",
                                                 "pages",
                                                 "estateEdit",
                                                 "funeralEdit",
                                                 "debtsEdit",
                                                 "bequestEdit",
                                                 "consentCheck",
                                                 "newButton",
                                                 "openButton",
                                                 "saveButton",
                                                 "saveAsButton",
                                                 "gedcomButton",
                                                 "reviewButton",
                                                 "hesaplaButton",
                                                 "printButton",
                                                 "pdfButton"};
        QTest::newRow("ZEForm") << QStringLiteral("ZEForm")
                                << QStringList{"linkList",       "backButton",     "countBox",
                                               "addButton",      "kinTable",       "deleteButton",
                                               "muhammadButton", "abuYusufButton", "hesaplaButton"};
    }

    void tabOrder() {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        QWidget* start = find(window);
        QStringList chain;
        for (QWidget* w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain()) {
            if (takesTheFocus(*w) && !isPartOfTabBar(*w)) {
                chain << w->objectName();
            }
        }
        QCOMPARE(chain, order);
    }

private:
    QWidget* find(const QString& name) const {
        for (QWidget* window : std::initializer_list<QWidget*>{
                 &user_->Form1, &user_->AsabeForm, &user_->ResForm, &user_->ZEForm,
                 &user_->TaksimForm, &user_->windows.AileForm}) {
            if (window->objectName() == name) {
                return window;
            }
            if (auto* child = window->findChild<QWidget*>(name)) {
                return child;
            }
        }
        qFatal("no window or page %s", qPrintable(name));
    }

    std::unique_ptr<WindowDriver> user_;
};

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
