// SPDX-License-Identifier: GPL-3.0-or-later
// The family window: the tree built by its actions and keys, kept to Qt's
// rules of models while it changes; an heir's later death entered from his
// row; the family saved and opened again; files that are not ours, or are a
// newer program's, refused and left as they were; "harzel FILE.harzel".
#include "Application.h"
#include "FamilyComparisonView.h"
#include "FamilyEditor.h"
#include "FamilyFile.h"
#include "FamilyPage.h"
#include "FamilyTreePicture.h"
#include "GedcomQuestionsForm.h"
#include "GedcomReportForm.h"
#include "PeopleModel.h"
#include "ProgramOptions.h"
#include "StartupFamily.h"
#include "SystemEnglish.h"
#include "WindowDriver.h"
#include "harzel/FamilyReading.h"
#include "harzel/InputFile.h"
#include "harzel/People.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QTreeView>
#include <QWheelEvent>

using harzel::statute::FamilyDocument;
using harzel::statute::FamilyTree;
using harzel::statute::PeopleDocument;

namespace {

// Tests the family editor and the windows around it: JSON becomes a tree, the tree goes into a
// window, slots, keys or buttons act on it, and the tree read back is compared as JSON. treeOf
// makes the input, shown reads the editor and jsonOf brings both sides to one form, so these
// checks also pass through the engine's reader and the document writer. Refusals are compared as
// whole messages, mostly followed by a check that the earlier family or the file stayed as it was.
// The tests build their own windows and share no state beyond the application that initTestCase
// sets up first.
FamilyTree treeOf(const char* json) {
    const auto value = treeValueOfJson(QByteArray(json));
    // qFatal ends the whole run, not one test, so below this point the optional surely holds a
    // value.
    if (!value) {
        qFatal("not JSON: %s", json);
    }
    const auto tree = harzel::statute::readFamilyTree(*value);
    if (!tree) {
        qFatal("refused: %s", tree.refusal().message.c_str());
    }
    return tree.value();
}

// The family as JSON, to compare whatever the order of the keys.
QJsonObject jsonOf(const FamilyTree& tree) {
    // The writer takes a whole document, so the tree is wrapped in an otherwise empty one and only
    // its "family" member is kept. The order inside arrays still counts in the comparison.
    FamilyDocument document;
    document.tree = tree;
    const QByteArray text = QByteArray::fromStdString(familyDocumentJson(document));
    return QJsonDocument::fromJson(text).object().value(QStringLiteral("family")).toObject();
}

// Text that does not parse gives an empty object, which would pass for an empty family, so the
// expected texts must be valid JSON.
QJsonObject jsonOf(const char* text) {
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// The tree both laws divide, as the window holds it.
FamilyTree shown(const TAileForm& form) {
    QString problem;
    const auto document = form.document(&problem);
    if (!document) {
        qFatal("refused: %s", qPrintable(problem));
    }
    return document->tree;
}

// Each person of a result with his parts under both laws: "Ali 7/12 3/8".
QStringList sharesOf(const harzel::family::FamilyComparison& comparison) {
    QStringList shares;
    for (const auto& person : comparison.persons) {
        shares << QString::fromStdString(person.name + " " + person.hanafi.text() + " " +
                                         person.statutory.text());
    }
    return shares;
}

// The persons and unions the window holds, as the file writes them.
QString peopleText(const TAileForm& form) {
    return QString::fromStdString(peopleDocumentJson(form.editor->typedPeople()));
}

PeopleDocument peopleOf(const char* json) {
    const auto value = treeValueOfJson(QByteArray(json));
    if (!value) {
        qFatal("not JSON: %s", json);
    }
    const auto document = harzel::statute::readPeopleDocument(*value);
    if (!document) {
        qFatal("refused: %s", document.refusal().message.c_str());
    }
    return document.value();
}

// The unions as "P1+P2: P3 P4", one to a union, in their order.
QStringList unionsOf(const PeopleDocument& document) {
    QStringList unions;
    for (const harzel::statute::FamilyUnion& u : document.people.unions) {
        QStringList partners;
        for (const std::string& partner : u.partners) {
            partners << QString::fromStdString(partner);
        }
        QString text = partners.join(QLatin1Char('+')) + QLatin1Char(':');
        for (const harzel::statute::UnionChild& child : u.children) {
            text += QLatin1Char(' ') + QString::fromStdString(child.id) +
                    (child.adopted ? QStringLiteral("(evlatlık)") : QString());
        }
        unions << text;
    }
    return unions;
}

// Each person as the list shows him: "Ali | oğlu | Erkek | | 01.09.2024 | ".
QStringList rowsOf(const PeopleModel& model) {
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column) {
            cells << model.data(model.index(row, column)).toString();
        }
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}

// The fallback text keeps a file that cannot be opened from comparing equal to an empty one.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// QVERIFY and QCOMPARE return from this helper only; the calling test runs on with its failure
// recorded. The file is closed, and so flushed, when the function ends, so the caller can read the
// path at once.
void write(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

using Action = void (FamilyEditor::*)();

// The example of a later death: Ahmet died on 10.03.2024, his wife Ayşe and
// his sons Mehmet and Ali surviving him; Ali died on 01.09.2024, before the
// division on 01.06.2025, leaving his wife Zehra and his son Can.
constexpr const char* laterDeathFamily = R"({"harzel": 2, "deceased": "P1",
    "divided": "2025-06-01",
    "persons": [{"id": "P1", "name": "Ahmet", "sex": "male", "died": "2024-03-10"},
                {"id": "P2", "name": "Ayşe", "sex": "female"},
                {"id": "P3", "name": "Mehmet", "sex": "male"},
                {"id": "P4", "name": "Ali", "sex": "male", "died": "2024-09-01"},
                {"id": "P5", "name": "Zehra", "sex": "female"},
                {"id": "P6", "name": "Can", "sex": "male"}],
    "unions": [{"partners": ["P1", "P2"], "children": ["P3", "P4"]},
               {"partners": ["P4", "P5"], "children": ["P6"]}],
    "estate": "96000.00"})";

} // namespace

// addColumn and QFETCH carry values through QVariant, which needs this member pointer type
// declared as a metatype. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Action)

class FamilyWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void eachActionPutsThePersonInItsPlace_data() {
        QTest::addColumn<QByteArray>("family");
        QTest::addColumn<QString>("marked");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QStringList>("unions");
        QTest::addColumn<QString>("added"); // his row in the list; empty: nobody added
        const auto family = [](const char* persons, const char* unions) {
            return QByteArray(R"({"harzel": 2, "deceased": "P1", "persons": )") + persons +
                   R"(, "unions": )" + unions + "}";
        };
        const QByteArray alone = family(R"([{"id": "P1", "sex": "male"}])", "[]");
        const QByteArray married = family(R"([{"id": "P1", "sex": "male"},
            {"id": "P2", "name": "Ayşe", "sex": "female"},
            {"id": "P3", "name": "Ali", "sex": "male"}])",
                                          R"([{"partners": ["P1", "P2"], "children": ["P3"]}])");
        QTest::newRow("a man's spouse is a woman")
            << alone << "P1" << Action(&FamilyEditor::addSpouse) << QStringList{"P1+P2:"}
            << "(adsız) | karısı | Kadın |  |  | ";
        QTest::newRow("a child of his alone")
            << alone << "P1" << Action(&FamilyEditor::addChild) << QStringList{"P1: P2"}
            << "(adsız) | çocuğu | — |  |  | ";
        QTest::newRow("a child of his union with his wife")
            << married << "P1" << Action(&FamilyEditor::addChild) << QStringList{"P1+P2: P3 P4"}
            << "(adsız) | çocuğu | — |  |  | ";
        QTest::newRow("a child of a son: a grandchild")
            << married << "P3" << Action(&FamilyEditor::addChild)
            << QStringList{"P1+P2: P3", "P3: P4"} << "(adsız) | torunu | — |  |  | ";
        QTest::newRow("a sibling of a son: his parents' child")
            << married << "P3" << Action(&FamilyEditor::addSibling) << QStringList{"P1+P2: P3 P4"}
            << "(adsız) | çocuğu | — |  |  | ";
        QTest::newRow("a sibling of parents not entered")
            << alone << "P1" << Action(&FamilyEditor::addSibling) << QStringList{": P1 P2"}
            << "(adsız) | kardeşi | — |  |  | ";
        QTest::newRow("a parent: the father first")
            << alone << "P1" << Action(&FamilyEditor::addParent) << QStringList{"P2: P1"}
            << "(adsız) | babası | Erkek |  |  | ";
        QTest::newRow("a parent: then the mother")
            << family(R"([{"id": "P1"}, {"id": "P2", "sex": "male", "died": true}])",
                      R"([{"partners": ["P2"], "children": ["P1"]}])")
            << "P1" << Action(&FamilyEditor::addParent) << QStringList{"P2+P3: P1"}
            << "(adsız) | annesi | Kadın |  |  | ";
        QTest::newRow("two parents: no third")
            << family(
                   R"([{"id": "P1"}, {"id": "P2", "sex": "male"}, {"id": "P3", "sex": "female"}])",
                   R"([{"partners": ["P2", "P3"], "children": ["P1"]}])")
            << "P1" << Action(&FamilyEditor::addParent) << QStringList{"P2+P3: P1"} << "";
        QTest::newRow("the father's brother")
            << family(R"([{"id": "P1"}, {"id": "P2", "sex": "male", "died": true}])",
                      R"([{"partners": ["P2"], "children": ["P1"]}])")
            << "P2" << Action(&FamilyEditor::addSibling) << QStringList{"P2: P1", ": P2 P3"}
            << "(adsız) | amcası ya da halası | — |  |  | ";
        QTest::newRow("a wife's mother is no relative of his")
            << married << "P2" << Action(&FamilyEditor::addParent)
            << QStringList{"P1+P2: P3", "P4: P2"} << "(adsız) | — | Erkek |  |  | ";
        // Placed in the deceased's own family before his son's, who died
        // after him and whose sister she is too.
        QTest::newRow("a sibling of a son who died later: a child")
            << family(R"([{"id": "P1", "sex": "male", "died": "2024-03-10"},
                          {"id": "P2", "name": "Ali", "sex": "male", "died": "2024-09-01"}])",
                      R"([{"partners": ["P1"], "children": ["P2"]}])")
            << "P2" << Action(&FamilyEditor::addSibling) << QStringList{"P1: P2 P3"}
            << "(adsız) | çocuğu | — |  |  | ";
        QTest::newRow("removed: his child stays, the union goes")
            << family(R"([{"id": "P1"}, {"id": "P2"}, {"id": "P3"}])",
                      R"([{"partners": ["P1"], "children": ["P2"]},
                          {"partners": ["P2"], "children": ["P3"]}])")
            << "P2" << Action(&FamilyEditor::removePerson) << QStringList{} << "";
        QTest::newRow("the deceased is not removed")
            << married << "P1" << Action(&FamilyEditor::removePerson) << QStringList{"P1+P2: P3"}
            << "";
    }

    // Qt's model tester watches every change of the model as the actions
    // make them; each adds one person with the union that makes his place.
    void eachActionPutsThePersonInItsPlace() {
        QFETCH(QByteArray, family);
        QFETCH(QString, marked);
        QFETCH(Action, action);
        QFETCH(QStringList, unions);
        QFETCH(QString, added);
        FamilyEditor editor;
        QAbstractItemModelTester tester(editor.model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        editor.setPeople(peopleOf(family.constData()));
        const int persons = editor.model->rowCount();
        editor.select(editor.model->rowOf(marked.toStdString()));
        (editor.*action)();
        QCOMPARE(unionsOf(editor.typedPeople()), unions);
        if (added.isEmpty()) {
            QVERIFY(editor.model->rowCount() <= persons);
            return;
        }
        QCOMPARE(editor.model->rowCount(), persons + 1);
        QCOMPARE(editor.currentRow(), persons);
        QCOMPARE(rowsOf(*editor.model).back(), added);
    }

    // Insert adds a child to the marked person and the keys go to his name;
    // Enter there goes back to the list, Delete removes him.
    void theListsKeysAddNameAndRemove() {
        FamilyEditor editor;
        QAbstractItemModelTester tester(editor.model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.select(0);
        editor.personView->setFocus();
        QTest::keyClick(editor.personView, Qt::Key_Insert);
        QCOMPARE(QApplication::focusWidget(), editor.nameEdit);
        QTest::keyClicks(editor.nameEdit, QStringLiteral("Aylin"));
        QTest::keyClick(editor.nameEdit, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), editor.personView);
        QTest::keyClick(editor.personView, Qt::Key_K, Qt::ControlModifier);
        QTest::keyClicks(editor.nameEdit, QStringLiteral("Veli"));
        editor.deadCheck->click(); // Veli died before the deceased, the day unknown
        QCOMPARE(rowsOf(*editor.model),
                 (QStringList{"(adsız) | mirasbırakan | — |  |  | ", "Aylin | çocuğu | — |  |  | ",
                              "Veli | çocuğu | — |  | ölü (tarihi bilinmiyor) | "}));
        QCOMPARE(unionsOf(editor.typedPeople()), QStringList{"P1: P2 P3"});
        // A dead person is greyed: he takes nothing, as the engine says.
        QVERIFY(editor.model->data(editor.model->index(2, 0), Qt::ForegroundRole).isValid());
        QVERIFY(!editor.model->data(editor.model->index(1, 0), Qt::ForegroundRole).isValid());
        QVERIFY(!editor.diedEdit->isEnabled());
        editor.personView->setFocus();
        QTest::keyClick(editor.personView, Qt::Key_Delete);
        QCOMPARE(rowsOf(*editor.model), (QStringList{"(adsız) | mirasbırakan | — |  |  | ",
                                                     "Aylin | çocuğu | — |  |  | "}));
        QCOMPARE(unionsOf(editor.typedPeople()), QStringList{"P1: P2"});
    }

    // The family of a later death entered by the window's own actions, as a
    // user enters it: a son's date of death, then his wife and son added to
    // him. Each person is one row of the result, what he takes of every
    // estate added up.
    void aLaterDeathIsADateOfDeathAndHisFamilyIsAddedToHim() {
        TAileForm form;
        FamilyEditor& editor = *form.editor;
        QAbstractItemModelTester tester(editor.model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        editor.deceasedEdit->setText(QStringLiteral("Ahmet"));
        editor.deceasedSexBox->setCurrentIndex(1); // Erkek
        editor.deceasedSexBox->activated(1);
        editor.deathDateEdit->setText(QStringLiteral("10.03.2024"));
        editor.dividedEdit->setText(QStringLiteral("01.06.2025"));
        const auto add = [&](const QString& to, Action action, const char* name,
                             harzel::statute::Sex sex) {
            editor.select(editor.model->rowOf(to.toStdString()));
            (editor.*action)();
            editor.nameEdit->setText(QString::fromUtf8(name)); // as typed
            editor.sexBox->setCurrentIndex(editor.sexBox->findData(static_cast<int>(sex)));
            editor.sexBox->activated(editor.sexBox->currentIndex());
        };
        using harzel::statute::Sex;
        add("P1", &FamilyEditor::addSpouse, "Ayşe", Sex::female);
        add("P1", &FamilyEditor::addChild, "Mehmet", Sex::male);
        add("P1", &FamilyEditor::addChild, "Ali", Sex::male);
        editor.diedEdit->setText(QStringLiteral("01.09.2024"));
        add("P4", &FamilyEditor::addSpouse, "Zehra", Sex::female);
        add("P4", &FamilyEditor::addChild, "Can", Sex::male);
        form.estateEdit->setText(QStringLiteral("96.000"));
        QCOMPARE(rowsOf(*editor.model),
                 (QStringList{"Ahmet | mirasbırakan | Erkek |  | 10.03.2024 | ",
                              "Ayşe | karısı | Kadın |  |  | ", "Mehmet | oğlu | Erkek |  |  | ",
                              "Ali | oğlu | Erkek |  | 01.09.2024 | ",
                              "Zehra | Ali'nin karısı | Kadın |  |  | ",
                              "Can | torunu | Erkek |  |  | "}));
        QString problem;
        const auto entered = form.people(&problem);
        QVERIFY2(entered.has_value(), qPrintable(problem));
        QCOMPARE(QString::fromStdString(peopleDocumentJson(*entered)),
                 QString::fromStdString(peopleDocumentJson(peopleOf(laterDeathFamily))));

        QCOMPARE(form.compare(), QString());
        QStringList persons;
        for (const auto& person : form.comparison()->persons) {
            persons << QString::fromStdString(person.name + " " + person.hanafi.text() + " " +
                                              person.statutory.text());
        }
        // Hanafi: Ayşe an eighth of Ahmet's estate and a sixth of Ali's
        // 7/16, 19/96 on one row; the Code: Ayşe a quarter, Ali's 3/8 to
        // Zehra (a quarter of it) and Can; Mehmet nothing of his brother's.
        for (const char* row :
             {"Ayşe 19/96 1/4", "Zehra 7/128 3/32", "Can 119/384 9/32", "Mehmet 7/16 3/8"}) {
            QVERIFY2(persons.contains(QString::fromUtf8(row)), qPrintable(persons.join('|')));
        }
        QCOMPARE(persons.filter(QStringLiteral("Ayşe")).size(), 1);
    }

    // What is saved opens as the same family with the same amounts, in a
    // window that held another.
    void savedAndOpenedIsTheSameFamily() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("aile.harzel"));
        FamilyDocument document;
        document.tree = treeOf(R"({"deathDate": "2023-03-14", "sex": "male",
            "spouse": {"alive": true, "name": "Zeynep", "sex": "female",
                       "laterDeath": {"deathDate": "2024-02-01", "sex": "female",
                                      "mother": {"alive": true, "name": "Zeynebin annesi"}}},
            "children": [{"alive": true, "name": "Ali", "sex": "male", "status": "unworthy"},
                         {"alive": false, "children": [{"alive": true, "adopted": true}]}],
            "mother": {"alive": true, "children": [{"alive": true, "name": "Yarım"}]},
            "grandparents": {"paternalChildren": [{"alive": true, "name": "Amca"}]}})");
        document.deceasedName = "Ahmet Yılmaz";
        document.estate = "1250000.50";
        document.funeral = "0.05";
        document.heirsConsent = true;
        TAileForm saving;
        saving.showDocument(document);
        // Its result, or the engine's word why there is none: the son dead
        // before him, through whom the grandchild takes, has no sex entered.
        const QString refused = saving.compare();
        QCOMPARE(refused, QStringLiteral("children[1] için cinsiyet (erkek/kadın) girilmelidir"));
        // The widow's later death is a tree of her own, which the unions do
        // not hold: the tree is kept as it was read, and saved so.
        const bool kept = saving.keepsTree();
        if (kept) {
            QVERIFY(!saving.editor->addChildButton->isEnabled());
            QVERIFY(saving.editor->readOnlyLabel->isVisibleTo(&saving));
        }
        QCOMPARE(saving.writeFile(path), QString());
        if (kept) {
            QCOMPARE(contentOf(path), QByteArray::fromStdString(familyDocumentJson(document)));
        }
        // The title's "[*]" shows no mark: the family is its file's.
        QCOMPARE(saving.windowTitle(), QStringLiteral("Aile — aile.harzel[*]"));
        QVERIFY(!saving.isWindowModified());

        TAileForm opening;
        opening.showDocument({});
        QCOMPARE(opening.readFile(path), QString());
        QCOMPARE(opening.estateEdit->text(), QStringLiteral("1.250.000,50 TL"));
        QCOMPARE(opening.funeralEdit->text(), QStringLiteral("0,05 TL"));
        QCOMPARE(opening.debtsEdit->text(), QString());
        QVERIFY(opening.consentCheck->isChecked());
        QString problem;
        const auto reopened = opening.document(&problem);
        QVERIFY2(reopened.has_value(), qPrintable(problem));
        if (kept) {
            QCOMPARE(familyDocumentJson(*reopened), familyDocumentJson(document));
        }
        QCOMPARE(opening.filePath(), path);
        // Whichever way it was saved, it is divided, or refused, as it was.
        QCOMPARE(opening.compare(), refused);
    }

    // The same family entered as a tree with the son's later death a tree
    // of his own, his mother and brother in it under their ids: it opens,
    // is kept as read, and divides as the family of persons does; saved, it
    // opens and divides again the same.
    void aTreeWithALaterDeathDividesAsThePersonsDo() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("eski.harzel"));
        write(path, R"({"harzel": 1, "deceased": "Ahmet", "estate": "96000", "family": {
            "sex": "male", "deathDate": "2024-03-10",
            "spouse": {"alive": true, "id": "P2", "name": "Ayşe", "sex": "female"},
            "children": [{"alive": true, "id": "P3", "name": "Mehmet", "sex": "male"},
                         {"alive": true, "id": "P4", "name": "Ali", "sex": "male",
                          "laterDeath": {"deathDate": "2024-09-01", "sex": "male",
                              "spouse": {"alive": true, "id": "P5", "name": "Zehra",
                                         "sex": "female"},
                              "children": [{"alive": true, "id": "P6", "name": "Can",
                                            "sex": "male"}],
                              "mother": {"alive": true, "id": "P2", "name": "Ayşe",
                                         "sex": "female"},
                              "siblings": [{"alive": true, "id": "P3", "name": "Mehmet",
                                            "sex": "male"}]}}]}})");
        TAileForm persons;
        persons.showPeople(peopleOf(laterDeathFamily));
        QCOMPARE(persons.compare(), QString());
        QStringList expected = sharesOf(*persons.comparison());
        expected.sort();

        TAileForm form;
        QCOMPARE(form.readFile(path), QString());
        QCOMPARE(form.compare(), QString());
        QStringList shares = sharesOf(*form.comparison());
        shares.sort();
        QCOMPARE(shares, expected);
        const QString again = folder.filePath(QStringLiteral("yeni.harzel"));
        QCOMPARE(form.writeFile(again), QString());
        TAileForm opening;
        QCOMPARE(opening.readFile(again), QString());
        QCOMPARE(opening.compare(), QString());
        shares = sharesOf(*opening.comparison());
        shares.sort();
        QCOMPARE(shares, expected);
    }

    // A family of persons is saved as the engine writes it and opens again
    // as the same document, in a window that held another.
    void aFamilyOfPersonsIsSavedAndOpensAgain() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("aile.harzel"));
        const PeopleDocument document = peopleOf(laterDeathFamily);
        TAileForm saving;
        saving.showPeople(document);
        QVERIFY(!saving.keepsTree());
        QCOMPARE(saving.estateEdit->text(), QStringLiteral("96.000,00 TL"));
        QCOMPARE(saving.editor->dividedEdit->text(), QStringLiteral("01.06.2025"));
        QCOMPARE(saving.writeFile(path), QString());
        QCOMPARE(contentOf(path), QByteArray::fromStdString(peopleDocumentJson(document)));
        QVERIFY(!saving.isWindowModified());

        TAileForm opening;
        opening.showDocument({});
        QCOMPARE(opening.readFile(path), QString());
        QString problem;
        const auto reopened = opening.people(&problem);
        QVERIFY2(reopened.has_value(), qPrintable(problem));
        QCOMPARE(QString::fromStdString(peopleDocumentJson(*reopened)),
                 QString::fromStdString(peopleDocumentJson(document)));
        QCOMPARE(opening.editor->deceasedEdit->text(), QStringLiteral("Ahmet"));
        QCOMPARE(opening.editor->deathDateEdit->text(), QStringLiteral("10.03.2024"));
        QVERIFY(!opening.isWindowModified());
    }

    // A file of the first format opens into persons and divides as it did:
    // the same persons with the same shares, by both laws; saved again, it
    // is a file of persons with the same shares.
    void aTreeOfTheFirstFormatOpensAsPersons() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("eski.harzel"));
        const QByteArray tree = R"({"sex": "male", "deathDate": "2023-03-14",
            "spouse": {"alive": true, "name": "Zeynep", "sex": "female"},
            "children": [{"alive": true, "name": "Ali", "sex": "male"},
                         {"alive": false, "name": "Veli", "sex": "male",
                          "children": [{"alive": true, "name": "Can", "sex": "male"}]},
                         {"alive": true, "name": "Ayşe", "sex": "female", "status": "unworthy"}],
            "mother": {"alive": true, "name": "Hatice", "sex": "female"},
            "siblings": [{"alive": true, "name": "Hasan", "sex": "male"}]})";
        write(path,
              R"({"harzel": 1, "deceased": "Ahmet", "estate": "1200", "family": )" + tree + "}");
        const auto before = harzel::family::divideByBothLaws(treeOf(tree.constData()), {});
        QVERIFY(before);
        TAileForm form;
        QCOMPARE(form.readFile(path), QString());
        QVERIFY(!form.keepsTree());
        QCOMPARE(rowsOf(*form.editor->model),
                 (QStringList{"Ahmet | mirasbırakan | Erkek |  | 14.03.2023 | ",
                              "Zeynep | karısı | Kadın |  |  | ", "Ali | oğlu | Erkek |  |  | ",
                              "Veli | oğlu | Erkek |  | ölü (tarihi bilinmiyor) | ",
                              "Can | torunu | Erkek |  |  | ",
                              "Ayşe | kızı | Kadın |  |  | mirastan yoksun: Ahmet",
                              "Hatice | annesi | Kadın |  |  | ",
                              "Hasan | erkek kardeşi | Erkek |  |  | "}));
        QCOMPARE(form.compare(), QString());
        const QStringList shares = sharesOf(*before);
        QCOMPARE(sharesOf(*form.comparison()), shares);

        const QString again = folder.filePath(QStringLiteral("yeni.harzel"));
        QCOMPARE(form.writeFile(again), QString());
        QVERIFY(contentOf(again).startsWith("{\n  \"harzel\": 2"));
        TAileForm opening;
        QCOMPARE(opening.readFile(again), QString());
        QCOMPARE(opening.compare(), QString());
        QCOMPARE(sharesOf(*opening.comparison()), shares);
    }

    // "Kaydet" writes only what opens again: what the engine would refuse
    // in the file is refused before it is written, in the engine's words,
    // the person named; the file stays as it was.
    void kaydetRefusesWhatWouldNotOpen_data() {
        QTest::addColumn<QByteArray>("family");
        QTest::addColumn<QString>("spouseTo"); // a spouse added to him by the window
        QTest::addColumn<QString>("estate");
        QTest::addColumn<QString>("message");
        QTest::newRow("a date of the division before the death")
            << QByteArray(R"({"harzel": 2, "deceased": "P1", "divided": "2020-01-01",
                "persons": [{"id": "P1", "name": "Ahmet", "died": "2024-03-10"}]})")
            << QString() << QString()
            << QStringLiteral("Geçersiz giriş: divided, paylaştırma tarihi, ölüm tarihinden önce "
                              "olamaz");
        QTest::newRow("a deceased without his date of death")
            << QByteArray(R"({"harzel": 2, "deceased": "P1",
                "persons": [{"id": "P1", "name": "Ahmet", "sex": "male"}]})")
            << QString() << QString()
            << QStringLiteral("Aile kaydedilmeden önce mirasbırakanın vefat tarihi (gg.aa.yyyy) "
                              "girilmelidir");
        QTest::newRow("a deceased without his day of death")
            << QByteArray(R"({"harzel": 2, "deceased": "P1",
                "persons": [{"id": "P1", "name": "Ahmet", "died": "2024"}]})")
            << QString() << QString()
            << QStringLiteral("Ahmet (P1): ölenin ölüm tarihi YYYY-AA-GG biçiminde girilmelidir");
        QTest::newRow("a later death that may be before the deceased's")
            << QByteArray(R"({"harzel": 2, "deceased": "P1",
                "persons": [{"id": "P1", "name": "Ahmet", "sex": "male", "died": "2024-03-10"},
                            {"id": "P2", "name": "Ali", "sex": "male", "died": "2024"}],
                "unions": [{"partners": ["P1"], "children": ["P2"]}]})")
            << QString() << QString()
            << QStringLiteral("Ali (P2): ölüm tarihi, Ahmet (P1) ölümünden (2024-03-10) önce mi "
                              "sonra mı belli değil");
        QTest::newRow("a woman with two husbands alive")
            << QByteArray(R"({"harzel": 2, "deceased": "P1",
                "persons": [{"id": "P1", "name": "Ahmet", "sex": "male", "died": "2024-03-10"},
                            {"id": "P2", "name": "Ayşe", "sex": "female"},
                            {"id": "P3", "name": "Veli", "sex": "male"}],
                "unions": [{"partners": ["P2", "P3"], "children": ["P1"]}]})")
            << QStringLiteral("P2") << QString()
            << QStringLiteral("Ayşe (P2), Veli (P3), P4: Bir kadının sağ iki eşi olamaz; "
                              "önceki evlilik sürerken yapılan evlilik batıldır (TMK 130, 145/1)");
        QTest::newRow("an amount that does not read")
            << QByteArray(laterDeathFamily) << QString() << QStringLiteral("on bin")
            << QString::fromStdString(harzel::amountRefusal(
                   harzel::AmountField::estate, harzel::AmountProblem::malformed, "on bin"));
    }

    void kaydetRefusesWhatWouldNotOpen() {
        QFETCH(QByteArray, family);
        QFETCH(QString, spouseTo);
        QFETCH(QString, estate);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("aile.harzel"));
        write(path, "eski");
        TAileForm form;
        form.showPeople(peopleOf(family.constData()));
        if (!spouseTo.isEmpty()) {
            form.editor->select(form.editor->model->rowOf(spouseTo.toStdString()));
            form.editor->addSpouse();
        }
        if (!estate.isEmpty()) {
            form.estateEdit->setText(estate);
        }
        QCOMPARE(form.writeFile(path), message);
        QCOMPARE(contentOf(path), QByteArray("eski"));
        QCOMPARE(form.filePath(), QString());
        // "Hesapla" refuses the same, but for a death without its date,
        // which it divides under the current law.
        if (QTest::currentDataTag() != QByteArray("a deceased without his date of death")) {
            QCOMPARE(form.compare(), message);
            QVERIFY(!form.comparison().has_value());
        } else {
            QCOMPARE(form.compare(), QString());
        }
    }

    // A woman divorced from her first husband marries again: the two men
    // alive are no longer refused, and the divorced one takes nothing.
    void aDivorceIsADateOnTheMarriage() {
        TAileForm form;
        form.showPeople(peopleOf(R"({"harzel": 2, "deceased": "P2",
            "persons": [{"id": "P1", "name": "Veli", "sex": "male"},
                        {"id": "P2", "name": "Ayşe", "sex": "female", "died": "2024-03-10"},
                        {"id": "P3", "name": "Can", "sex": "male"}],
            "unions": [{"partners": ["P1", "P2"], "children": ["P3"]}]})"));
        FamilyEditor& editor = *form.editor;
        editor.select(editor.model->rowOf("P2"));
        editor.addSpouse();
        editor.nameEdit->setText(QStringLiteral("Hasan"));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("aile.harzel"));
        QVERIFY(form.writeFile(path).contains(QStringLiteral("Bir kadının sağ iki eşi olamaz")));
        // She has two marriages: each is ended at the husband's row.
        editor.select(editor.model->rowOf("P2"));
        QVERIFY(!editor.divorcedEdit->isEnabled());
        editor.select(editor.model->rowOf("P1"));
        QVERIFY(editor.divorcedEdit->isEnabled());
        editor.divorcedEdit->setText(QStringLiteral("31.02.2020"));
        QCOMPARE(form.writeFile(path),
                 QStringLiteral("Veli ile Ayşe: 31.02.2020 diye bir tarih yok"));
        editor.divorcedEdit->setText(QStringLiteral("1.2.2020"));
        QCOMPARE(unionsOf(editor.typedPeople()), (QStringList{"P1+P2: P3", "P2+P4:"}));
        QCOMPARE(editor.typedPeople().people.unions[0].divorced->text, std::string("2020-02-01"));
        QCOMPARE(form.writeFile(path), QString());
        QCOMPARE(form.compare(), QString());
        QStringList persons;
        for (const auto& person : form.comparison()->persons) {
            persons << QString::fromStdString(person.name + " " + person.statutory.text());
        }
        QCOMPARE(persons.filter(QStringLiteral("Veli")), QStringList{});
        QVERIFY2(persons.contains(QStringLiteral("Hasan 1/4")), qPrintable(persons.join('|')));
        QVERIFY2(persons.contains(QStringLiteral("Can 3/4")), qPrintable(persons.join('|')));
    }

    // A family handed to the window that the engine would not read (here a
    // man who is his own grandfather, as an import might give it) is shown,
    // not walked: no place is derived from it, and Kaydet and Hesapla
    // refuse it with the engine's reason.
    void aFamilyTheEngineRefusesIsShownNotDerived() {
        PeopleDocument document;
        document.deceased = "P1";
        for (const char* id : {"P1", "P2"}) {
            harzel::statute::PersonRecord person;
            person.id = id;
            person.name = id == std::string("P1") ? "Ahmet" : "Mehmet";
            person.sex = harzel::statute::Sex::male;
            document.people.persons.push_back(person);
        }
        document.people.persons[0].died =
            harzel::statute::FamilyDate{true, false, {2024, 3, 10}, {2024, 3, 10}, "2024-03-10"};
        document.people.unions = {{{"P2"}, {{"P1"}}, {}, {}}, {{"P1"}, {{"P2"}}, {}, {}}};
        TAileForm form;
        QAbstractItemModelTester tester(form.editor->model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        form.showPeople(document);
        QCOMPARE(rowsOf(*form.editor->model),
                 (QStringList{"Ahmet | mirasbırakan | Erkek |  | 10.03.2024 | ",
                              "Mehmet | — | Erkek |  |  | "}));
        QTemporaryDir folder;
        const QString message = QStringLiteral("Ahmet (P1) kendi altsoyu olarak girilmiş");
        QCOMPARE(form.writeFile(folder.filePath(QStringLiteral("aile.harzel"))), message);
        QCOMPARE(form.compare(), message);
    }

    // A date typed that names no day, or a death after today, is refused
    // with the person's name before anything is saved or divided.
    void aTypedDateIsRefusedNamingThePerson_data() {
        QTest::addColumn<QString>("born");
        QTest::addColumn<QString>("died");
        QTest::addColumn<QString>("message");
        const QString tomorrow =
            QDate::currentDate().addDays(1).toString(QStringLiteral("dd.MM.yyyy"));
        QTest::newRow("a day the month does not have")
            << QStringLiteral("30.02.1990") << QString()
            << QStringLiteral("Ali: 30.02.1990 diye bir tarih yok");
        QTest::newRow("not a date")
            << QString() << QStringLiteral("geçen yıl")
            << QStringLiteral("Ali: Ölüm tarihi gg.aa.yyyy, aa.yyyy ya da yyyy biçiminde "
                              "girilmelidir (yaklaşık bir tarihin önüne ~): 'geçen yıl'");
        QTest::newRow("a death after today")
            << QString() << tomorrow
            << QStringLiteral("Ali: Ölüm tarihi bugünden sonra olamaz: '%1'").arg(tomorrow);
    }

    void aTypedDateIsRefusedNamingThePerson() {
        QFETCH(QString, born);
        QFETCH(QString, died);
        QFETCH(QString, message);
        TAileForm form;
        form.showPeople(peopleOf(laterDeathFamily));
        form.editor->select(form.editor->model->rowOf("P3"));
        form.editor->nameEdit->setText(QStringLiteral("Ali"));
        form.editor->bornEdit->setText(born);
        form.editor->diedEdit->setText(died);
        QTemporaryDir folder;
        QCOMPARE(form.writeFile(folder.filePath(QStringLiteral("aile.harzel"))), message);
        QCOMPARE(form.compare(), message);
        QVERIFY(!form.comparison().has_value());
    }

    void aRefusedFileIsLeftAsItWas_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("damaged") << QByteArray(R"({"harzel": 1, "family": {"children": [)")
                                 << QStringLiteral("'x.harzel' açılamadı: Geçersiz giriş: 39. "
                                                   "baytta JSON okunamıyor: metin yarıda bitiyor");
        QTest::newRow("empty") << QByteArray()
                               << QStringLiteral("'x.harzel' açılamadı: Geçersiz giriş: 1. "
                                                 "baytta JSON okunamıyor: metin yarıda bitiyor");
        // As the command line refuses them (FamilyCommandTest's table).
        QTest::newRow("a byte order mark")
            << QByteArray("\xEF\xBB\xBF{\"harzel\": 1, \"family\": {}}")
            << QStringLiteral("'x.harzel' açılamadı: Geçersiz giriş: 1. baytta JSON okunamıyor: "
                              "metin bir bayt sırası imiyle (BOM) başlıyor; dosyayı BOM'suz UTF-8 "
                              "olarak kaydedin");
        QTest::newRow("an escape JSON has not")
            << QByteArray(R"({"harzel": 1, "deceased": "A\qB", "family": {}})")
            << QStringLiteral("'x.harzel' açılamadı: Geçersiz giriş: 30. baytta JSON okunamıyor: "
                              "ters bölüden sonra geçersiz bir kaçış");
        QTest::newRow("a lone surrogate")
            << QByteArray(R"({"harzel": 1, "deceased": "\ud800", "family": {}})")
            << QStringLiteral("'x.harzel' açılamadı: Geçersiz giriş: 34. baytta JSON okunamıyor: "
                              "eşi olmayan bir UTF-16 vekil kodu (\\ud800-\\udfff)");
        QTest::newRow("a key given twice")
            << QByteArray(
                   R"({"harzel": 1, "family": {"children": [{"alive": true, "alive": false}]}})")
            << QStringLiteral("'x.harzel' açılamadı: Geçersiz giriş: children[0].alive iki kez "
                              "girilmiş");
        QTest::newRow("a NUL first")
            << QByteArray("\0{}", 3)
            << QStringLiteral("'x.harzel' açılamadı: Geçersiz giriş: 1. baytta JSON okunamıyor: "
                              "bir NUL baytı (0x00): bu bir metin dosyası değil");
        QTest::newRow("newer version")
            << QByteArray(R"({"harzel": 3, "family": {}, "will": {}})")
            << QStringLiteral("'x.harzel' açılamadı: Bu dosya programın daha yeni bir sürümüyle "
                              "kaydedilmiş (biçim 3); bu sürüm en çok 2. biçimi açabilir");
        QTest::newRow("a tree the engine refuses")
            << QByteArray(R"({"harzel": 1, "family": {"children": [{"name": "Ali"}]}})")
            << QStringLiteral("'x.harzel' açılamadı: Ali (children[0]): Her kişinin ölüm anında "
                              "sağ olup olmadığı girilmelidir");
        QTest::newRow("an amount as a window shows it")
            << QByteArray(R"({"harzel": 1, "family": {}, "estate": "1.250,00"})")
            << QStringLiteral("'x.harzel' açılamadı: ") +
                   QString::fromStdString(harzel::amountRefusal(
                       harzel::AmountField::estate, harzel::AmountProblem::malformed, "1.250,00"));
    }

    void aRefusedFileIsLeftAsItWas() {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("x.harzel"));
        write(path, content);
        TAileForm form;
        FamilyDocument before;
        before.tree = treeOf(R"({"children": [{"alive": true, "name": "Önceki"}]})");
        form.showDocument(before);
        const QString held = peopleText(form);
        QCOMPARE(harzel::test::systemEnglishIn(message.toStdString()), std::string());
        QCOMPARE(form.readFile(path), message);
        QCOMPARE(contentOf(path), content);
        QCOMPARE(peopleText(form), held);
        QCOMPARE(form.filePath(), QString());
    }

    // What is no family's file is not read, by the window as by the command
    // line: a folder, a chain of links to a device, a file above the limit;
    // a GEDCOM export has a limit of its own. The family shown stays.
    void whatIsNoFamilysFileIsNotRead() {
        QTemporaryDir folder;
        const auto at = [&](const char* name) { return folder.filePath(QString::fromUtf8(name)); };
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), at("b.harzel")));
        QVERIFY(QFile::link(at("b.harzel"), at("a.harzel")));
        QVERIFY(QDir().mkdir(at("folder.harzel")));
        QFile large(at("large.harzel"));
        QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(qint64{9} << 20));
        large.close();
        const struct {
            const char* name;
            QString message;
        } rows[] = {
            {"a.harzel", QStringLiteral("'a.harzel' açılamadı: normal bir dosya değil (bir aygıt, "
                                        "boru ya da soket)")},
            {"folder.harzel", QStringLiteral("'folder.harzel' açılamadı: Bu bir dizin")},
            {"large.harzel", QStringLiteral("'large.harzel' açılamadı: 8 MiB'tan büyük")},
            {"none.harzel",
             QStringLiteral("'none.harzel' açılamadı: Böyle bir dosya ya da dizin yok")},
        };
        TAileForm form;
        FamilyDocument before;
        before.tree = treeOf(R"({"children": [{"alive": true, "name": "Önceki"}]})");
        form.showDocument(before);
        const QString held = peopleText(form);
        for (const auto& row : rows) {
            QCOMPARE(harzel::test::systemEnglishIn(row.message.toStdString()), std::string());
            QCOMPARE(form.readFile(at(row.name)), row.message);
            QCOMPARE(peopleText(form), held);
        }
        // The GEDCOM's import reads the same way, to its own limit.
        const auto gedcom = readUserFile(at("a.harzel"), harzel::gedcomFileLimit);
        QCOMPARE(std::get<QString>(gedcom), rows[0].message);
        QVERIFY(std::holds_alternative<std::string>(
            readUserFile(at("large.harzel"), harzel::gedcomFileLimit)));
    }

    // "Kaydet" over a read-only file asks first; "No" leaves it as it was,
    // read-only still.
    void aReadOnlyFileIsReplacedOnlyWhenTheUserSaysSo() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("aile.harzel"));
        write(path, "eski");
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        WindowDriver user;
        SeenMessageBox seen;
        user.closeNextMessageBox(seen); // answered as by Escape: No
        QVERIFY(!user.windows.AileForm.saveFile(path));
        QVERIFY(seen.seen);
        QCOMPARE(seen.text, QStringLiteral("'aile.harzel' salt okunur (yazma izni yok). Yine de "
                                           "üzerine kaydedilsin mi?"));
        QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(contentOf(path), QByteArray("eski"));
        QCOMPARE(QFileInfo(path).permissions() & QFileDevice::WriteOwner,
                 QFileDevice::Permissions());
        QCOMPARE(user.windows.AileForm.filePath(), QString());
    }

    // An amount that does not read is not saved, and the file stays.
    void anUnreadableAmountIsNotSaved() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("aile.harzel"));
        // The old content need not be a family; it only has to be recognisable afterwards.
        write(path, "eski");
        TAileForm form;
        form.debtsEdit->setText(QStringLiteral("on bin"));
        QCOMPARE(form.writeFile(path),
                 QString::fromStdString(harzel::amountRefusal(
                     harzel::AmountField::debts, harzel::AmountProblem::malformed, "on bin")));
        // The old bytes are still there, so the amounts are checked before the file is replaced.
        QCOMPARE(contentOf(path), QByteArray("eski"));
    }

    // "harzel FILE.harzel": the name read from the command line, the family
    // window in front with the family.
    void theFileOnTheCommandLineOpens() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Ahmet.harzel"));
        write(path, R"({"harzel": 1, "deceased": "Ahmet", "family": {"sex": "male"}})");
        ProgramOptions options;
        // The first argument is the program's own name and the second the file. std::nullopt means
        // that the options gave nothing to complain of.
        QCOMPARE(readProgramOptions({QStringLiteral("harzel"), path}, options), std::nullopt);
        QCOMPARE(options.familyFile, std::optional<QString>(path));
        WindowDriver user;
        QVERIFY(openFamilyAtStart(user.windows, *options.familyFile));
        QVERIFY(user.windows.AileForm.isVisible());
        QCOMPARE(user.windows.AileForm.editor->deceasedEdit->text(), QStringLiteral("Ahmet"));
        QCOMPARE(user.windows.AileForm.editor->deceasedSexBox->currentText(),
                 QStringLiteral("Erkek"));
    }

    // "Hesapla": the persons side by side, the page's buttons open until
    // the family changes.
    void hesaplaShowsBothLawsSideBySide() {
        TAileForm form;
        FamilyDocument document;
        document.tree = treeOf(R"({"sex": "male", "spouse": [{"alive": true, "name": "Zeynep"}],
            "children": [{"alive": true, "name": "Ali", "sex": "male"},
                         {"alive": true, "name": "Ayşe", "sex": "female"}]})");
        document.estate = "1200";
        form.showDocument(document);
        QVERIFY(!form.printButton->isEnabled());
        QCOMPARE(form.compare(), QString());
        QCOMPARE(form.pages->currentWidget(), form.resultPage);
        QVERIFY(form.comparison().has_value());
        QStringList persons;
        for (const auto& person : form.comparison()->persons) {
            persons << QString::fromStdString(person.name + " " + person.hanafi.text() + " " +
                                              person.statutory.text());
        }
        // Hanafi: the wife an eighth, the son twice the daughter; the Code:
        // the wife a quarter, the children the rest alike.
        QCOMPARE(persons, (QStringList{"Zeynep 1/8 1/4", "Ali 7/12 3/8", "Ayşe 7/24 3/8"}));
        // Each heir's box in the drawing of the persons carries both shares.
        QStringList boxes;
        for (const FamilyTreeBox& box : form.treePicture->layout().boxes) {
            boxes << box.title + QStringLiteral(": ") + box.more.join(QStringLiteral("; "));
        }
        QVERIFY(form.treePicture->layout().ofPersons);
        QVERIFY2(boxes.contains(QStringLiteral("Ali: H 7/12 · MK 3/8; H 700,00 TL · MK 450,00 TL")),
                 qPrintable(boxes.join('|')));
        QVERIFY2(
            boxes.contains(QStringLiteral("Zeynep: H 1/8 · MK 1/4; H 150,00 TL · MK 300,00 TL")),
            qPrintable(boxes.join('|')));
        QVERIFY(form.comparison()->persons.front().hanafiAmount.has_value());
        QVERIFY(form.printButton->isEnabled() && form.pdfButton->isEnabled());
        form.estateEdit->setText(QStringLiteral("1300"));
        QVERIFY(!form.comparison().has_value());
        QVERIFY(!form.printButton->isEnabled() && !form.pdfButton->isEnabled());
    }

    // A man's two living wives: Hanafi law divides them, the Civil Code
    // cannot; its columns carry a dash and its reason stands above the table
    // and on the page, never a figure of its own.
    void hesaplaDividesTwoWivesByHanafiLawAlone() {
        TAileForm form;
        FamilyDocument document;
        document.tree = treeOf(R"({"sex": "male",
            "spouse": [{"alive": true, "name": "Zeynep", "sex": "female"},
                       {"alive": true, "name": "Hatice", "sex": "female"}],
            "children": [{"alive": true, "name": "Ali", "sex": "male"}]})");
        document.estate = "1600";
        form.showDocument(document);
        QCOMPARE(form.compare(), QString());
        QCOMPARE(form.pages->currentWidget(), form.resultPage);
        const QString reason =
            QStringLiteral("Medenî Kanun: Medeni Kanun sağ kalan tek eş tanır: önceki evlilik "
                           "sürerken yapılan evlilik batıldır ve butlanını her ilgili "
                           "isteyebilir (TMK 145/1, 147); sağ kalan birden fazla eşle Medeni "
                           "Kanuna göre paylaştırma yapılamaz.");
        const TFamilyComparisonView& view = *form.comparisonView;
        QCOMPARE(view.refusalLabel->text(), reason);
        QVERIFY(!view.refusalLabel->isHidden());
        QVERIFY(view.disposableLabel->isHidden());
        QStringList rows;
        for (const FamilyComparisonRow& row : view.model().rows()) {
            rows << QStringList{row.person,   row.hanafi,     row.hanafiAmount,   row.statutory,
                                row.reserved, row.difference, row.statutoryAmount}
                        .join(' ');
        }
        // Hanafi: the wives share an eighth, the son the rest.
        QCOMPARE(rows, (QStringList{"Zeynep, karısı 1/16 100,00 TL — — — —",
                                    "Hatice, karısı 1/16 100,00 TL — — — —",
                                    "Ali, oğlu 7/8 1.400,00 TL — — — —"}));
        QStringList boxes;
        for (const FamilyTreeBox& box : form.treePicture->layout().boxes) {
            boxes << box.title + QStringLiteral(": ") + box.detail;
        }
        QVERIFY2(boxes.contains(QStringLiteral("Ali: H 7/8 · MK —")), qPrintable(boxes.join('|')));
        // The page says why under the Code's heading and over the comparison.
        const QString page = familyDocument(document.tree, *form.comparison(),
                                            QStringLiteral("Ahmet"), QDate(2025, 1, 2))
                                 ->toPlainText();
        QCOMPARE(page.count(reason), 2);
        QVERIFY2(!page.contains(QStringLiteral("Tasarruf nisabı: ")), qPrintable(page));
        // The estate under each law: the Hanafi figures, a dash for the Code's.
        QVERIFY(!view.moneyLabel->isHidden());
        QTextDocument money;
        money.setHtml(view.model().moneyHtml());
        QVERIFY2(money.toPlainText().contains(QStringLiteral("1.600,00 TL\n—")),
                 qPrintable(money.toPlainText()));

        // One wife again: the Code divides, and its reason is gone.
        document.tree = treeOf(R"({"sex": "male",
            "spouse": [{"alive": true, "name": "Zeynep", "sex": "female"}],
            "children": [{"alive": true, "name": "Ali", "sex": "male"}]})");
        form.showDocument(document);
        QCOMPARE(form.compare(), QString());
        QVERIFY(view.refusalLabel->isHidden());
        QCOMPARE(view.model().rows().front().statutory, QStringLiteral("1/4"));
    }

    // The money in view: in a window of a 1366 × 768 screen at 125 %, every
    // figure column of the table shows without scrolling sideways; the
    // marked person's reasons and the estate under each law, deduction by
    // deduction, stand below it.
    void theMoneyIsInViewWithoutScrollingSideways() {
        TAileForm form;
        form.resize(1093 - 16, 614 - 48);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        FamilyDocument document;
        document.tree = treeOf(R"({"sex": "male", "spouse": [{"alive": true, "name": "Zeynep"}],
            "children": [{"alive": true, "name": "Ali", "sex": "male"},
                         {"alive": false, "name": "Veli", "sex": "male", "children": [
                             {"alive": true, "name": "Can", "sex": "male"}]},
                         {"alive": true, "name": "Ayşe", "sex": "female", "status": "unworthy"}],
            "mother": {"alive": true, "name": "Hatice", "sex": "female"},
            "siblings": [{"alive": true, "name": "Hasan Hüseyin", "sex": "male"}]})");
        document.estate = "1250000.50";
        document.funeral = "15000";
        document.debts = "35000.25";
        document.bequest = "600000";
        form.showDocument(document);
        QCOMPARE(form.compare(), QString());
        QCoreApplication::processEvents();
        const TFamilyComparisonView& view = *form.comparisonView;
        QCOMPARE(view.table->horizontalScrollBar()->maximum(), 0);
        QVERIFY(view.table->isColumnHidden(static_cast<int>(FamilyColumn::reason)));
        QVERIFY(!view.table->isColumnHidden(static_cast<int>(FamilyColumn::statutoryAmount)));
        // 1.250.000,50 less 15.000 and 35.000,25 is 1.200.000,25; the bequest
        // is cut to a third (400.000,08) and to the disposable part.
        const QString money = view.moneyLabel->text();
        for (const char* shown : {"Net terike", "1.200.000,25 TL", "Teçhiz ve tekfinden sonra",
                                  "1.235.000,50 TL", "Vasiyetten kesilen"}) {
            QVERIFY2(money.contains(QString::fromUtf8(shown)), shown);
        }
        QVERIFY(view.moneyLabel->isVisible());
        QVERIFY(view.moneyLabel->geometry().right() <= view.width());
        // The first row marked, his reasons below; the same over his row.
        QCOMPARE(view.detailsLabel->text(),
                 QStringLiteral("Zeynep, karısı\n") + view.model().reasonsText(0));
        QVERIFY(view.model().reasonsText(0).contains(QStringLiteral("Medenî Kanun: sağ kalan eş "
                                                                    "(TMK 499)")));
        view.table->setCurrentIndex(view.model().index(4, 0));
        QVERIFY(view.detailsLabel->text().startsWith(view.model().rows()[4].person));
        QCOMPARE(view.model().data(view.model().index(4, 1), Qt::ToolTipRole).toString(),
                 view.model().reasonsText(4));
    }

    // The drawing zooms by Ctrl++, Ctrl+- and Ctrl+0 and by the wheel with
    // Ctrl, and scrolls when it is larger than its page.
    void theDrawingZoomsAndScrolls() {
        TAileForm form;
        form.resize(800, 560);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        FamilyDocument document;
        document.tree = treeOf(R"({"sex": "male", "spouse": [{"alive": true, "name": "Zeynep"}],
            "children": [{"alive": true, "name": "Ali", "sex": "male"},
                         {"alive": true, "name": "Ayşe", "sex": "female"},
                         {"alive": true, "name": "Veli", "sex": "male"},
                         {"alive": true, "name": "Can", "sex": "male"},
                         {"alive": true, "name": "Elif", "sex": "female"}],
            "mother": {"alive": true, "name": "Hatice", "sex": "female"},
            "father": {"alive": true, "name": "Hasan", "sex": "male"}})");
        form.showDocument(document);
        form.pages->setCurrentWidget(form.treeScroll);
        FamilyTreePicture& picture = *form.treePicture;
        const QSize natural = picture.size();
        QCOMPARE(picture.zoom(), 1.0);
        QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(picture.zoom(), 1.25);
        QCOMPARE(picture.size(), (QSizeF(natural) * 1.25).toSize());
        QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(picture.zoom(), 1.0);
        QWheelEvent wheel(QPointF(10, 10), picture.mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                          false);
        for (int step = 0; step < 4; ++step) {
            QApplication::sendEvent(&picture, &wheel);
        }
        QVERIFY(picture.zoom() > 2.4);
        QCoreApplication::processEvents();
        // Larger than the page: it scrolls.
        QVERIFY(form.treeScroll->horizontalScrollBar()->maximum() > 0);
        QVERIFY(form.treeScroll->verticalScrollBar()->maximum() > 0);
        QTest::keyClick(&form, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(picture.zoom(), 1.0);
        QCOMPARE(picture.size(), natural);
    }

    // What the engine refuses is said in its words, and nothing is shown.
    void hesaplaSaysWhatIsRefused_data() {
        QTest::addColumn<QByteArray>("tree");
        QTest::addColumn<QString>("estate");
        QTest::addColumn<QString>("debts");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("message");
        QTest::newRow("the sex the Hanafi division needs")
            << QByteArray(R"({"sex": "male", "children": [{"alive": true, "name": "Ali"}]})")
            << QString() << QString() << QString()
            << QStringLiteral("Ali (children[0]) için cinsiyet (erkek/kadın) girilmelidir");
        QTest::newRow("a death before 23.11.1990 without the spouse's choice")
            << QByteArray(R"({"sex": "male", "spouse": {"alive": true, "sex": "female"},
                              "children": [{"alive": true, "sex": "male"}]})")
            << QString() << QString() << QStringLiteral("1.1.1960")
            << QStringLiteral("Sağ kalan eş (ölüm 23.11.1990'dan önce): mirasın 1/2'sinde intifa "
                              "hakkını mı, 1/4'ünde mülkiyeti mi seçti? (\"spouseChoice\": "
                              "\"usufruct\" ya da \"ownership\"; eski veraset ilamında yazar, "
                              "seçim yapılmamışsa mahkeme belirler; 743 m. 444)");
        QTest::newRow("a date not in its form")
            << QByteArray(R"({"sex": "male"})") << QString() << QString()
            << QStringLiteral("1 Şubat 2024")
            << QStringLiteral("Ölüm tarihi gg.aa.yyyy, aa.yyyy ya da yyyy biçiminde girilmelidir "
                              "(yaklaşık bir tarihin önüne ~): '1 Şubat 2024'");
        // In the right form, but no such day: it is named so.
        QTest::newRow("a day the month does not have")
            << QByteArray(R"({"sex": "male"})") << QString() << QString()
            << QStringLiteral("31.02.2024") << QStringLiteral("31.02.2024 diye bir tarih yok");
        QTest::newRow("February 29 of a common year")
            << QByteArray(R"({"sex": "male"})") << QString() << QString()
            << QStringLiteral("29.2.2023") << QStringLiteral("29.02.2023 diye bir tarih yok");
        QTest::newRow("a thirteenth month")
            << QByteArray(R"({"sex": "male"})") << QString() << QString()
            << QStringLiteral("01.13.2024") << QStringLiteral("01.13.2024 diye bir tarih yok");
        const QString tomorrow =
            QDate::currentDate().addDays(1).toString(QStringLiteral("dd.MM.yyyy"));
        QTest::newRow("a death after today")
            << QByteArray(R"({"sex": "male"})") << QString() << QString() << tomorrow
            << QStringLiteral("Ölüm tarihi bugünden sonra olamaz: '%1'").arg(tomorrow);
        QTest::newRow("debts without an estate")
            << QByteArray(R"({"sex": "male", "children": [{"alive": true, "sex": "male"}]})")
            << QString() << QStringLiteral("100") << QString()
            << QStringLiteral("Teçhiz ve tekfin masrafları, borçlar, vasiyet ve icazet ancak "
                              "terike ile birlikte girilebilir");
    }

    void hesaplaSaysWhatIsRefused() {
        QFETCH(QByteArray, tree);
        QFETCH(QString, estate);
        QFETCH(QString, debts);
        QFETCH(QString, date);
        QFETCH(QString, message);
        TAileForm form;
        FamilyDocument document;
        document.tree = treeOf(tree.constData());
        form.showDocument(document);
        // The boxes are filled after showDocument, which sets them from the document and would
        // overwrite what was typed.
        form.estateEdit->setText(estate);
        form.debtsEdit->setText(debts);
        form.editor->deathDateEdit->setText(date);
        QCOMPARE(form.compare(), message);
        QVERIFY(!form.comparison().has_value());
        // The window turns to the result page only when the comparison succeeds, so the entries
        // stay in front after a refusal.
        QCOMPARE(form.pages->currentIndex(), 0);
    }

    // A family as a genealogy program wrote it: the deceased chosen, the
    // whole file's persons and unions in the window under their ids, his
    // tree placed from them; everyone it has no place for is a person of
    // the family who takes nothing, listed with why.
    void aGedcomFileGivesTheFamily() {
        TAileForm form;
        const QByteArray bytes = contentOf(QStringLiteral(HARZEL_GEDCOM_DIR "/hand-written.ged"));
        QStringList report;
        // @N@'s "ABT 2020" asks the order of the deaths: not known, as asked.
        const auto answerAsAsked = [&form] {
            QTimer::singleShot(0, &form, [] {
                if (auto* dialog =
                        qobject_cast<TGedcomQuestionsForm*>(QApplication::activeModalWidget())) {
                    dialog->okButton->click();
                }
            });
        };
        answerAsAsked();
        QCOMPARE(form.takeGedcom(bytes, QStringLiteral("@D@"), &report), QString());
        QCOMPARE(form.editor->deceasedEdit->text(), QStringLiteral("Ahmet Yılmaz"));
        QCOMPARE(form.editor->deathDateEdit->text(), QStringLiteral("05.03.2020"));
        QCOMPARE(form.editor->deceasedSexBox->currentText(), QStringLiteral("Erkek"));
        const PeopleDocument held = form.editor->typedPeople();
        QStringList ids;
        for (const harzel::statute::PersonRecord& person : held.people.persons) {
            ids << QString::fromStdString(person.id);
        }
        QCOMPARE(ids, (QStringList{"D", "W", "C1", "C2", "F", "M", "B", "N", "N2", "H1", "M2", "X",
                                   "H2", "AG", "U"}));
        QCOMPARE(unionsOf(held),
                 (QStringList{"D+W: C1 C2(evlatlık)", "F+M: D B", "F+M2: H1",
                              "X+M:", "X: H2(evlatlık)", "M: H2", "B: N N2", "AG: F(evlatlık)"}));
        // His wife died after him, before the division: her own estate is
        // divided too, from the same persons.
        QCOMPARE(jsonOf(shown(form)), jsonOf(R"({"deathDate": "2020-03-05", "sex": "male",
            "spouse": {"alive": true, "id": "W", "name": "Ayşe Kaya", "sex": "female",
                       "laterDeath": {"deathDate": "2021-01-10", "sex": "female",
                           "spouse": {"alive": false, "id": "D", "name": "Ahmet Yılmaz",
                                      "sex": "male"},
                           "children": [{"alive": true, "id": "C1", "name": "Can Yılmaz",
                                         "sex": "male"},
                                        {"adopted": true, "alive": true, "id": "C2",
                                         "name": "Elif Yılmaz", "sex": "female"}]}},
            "children": [{"alive": true, "id": "C1", "name": "Can Yılmaz", "sex": "male"},
                         {"adopted": true, "alive": true, "id": "C2", "name": "Elif Yılmaz",
                          "sex": "female"}],
            "father": {"alive": false, "id": "F", "name": "Mehmet Yılmaz", "sex": "male",
                       "children": [{"alive": true, "id": "H1", "name": "Veli Yılmaz",
                                     "sex": "male"}]},
            "mother": {"alive": true, "id": "M", "name": "Fatma Demir", "sex": "female",
                       "children": [{"alive": true, "id": "H2", "name": "Selin Öz",
                                     "sex": "female"}]},
            "siblings": [{"alive": false, "id": "B", "name": "Ali Yılmaz", "sex": "male",
                          "children": [{"alive": false, "id": "N", "name": "Deniz Yılmaz",
                                        "sex": "female"},
                                       {"alive": true, "id": "N2", "name": "Ece Yılmaz",
                                        "sex": "female"}]}]})"));
        // Nobody dropped: those who take nothing and those to look at, each
        // with why (the order of @N@'s death, answered, is not listed again).
        QCOMPARE(report.size(), 10);
        QCOMPARE(report.mid(0, 4),
                 (QStringList{"Zeynep Ak (@M2@): Aileye alındı, mirasçı değil. Ağaçtaki Mehmet "
                              "Yılmaz kişisinin eşi; evlilik yoluyla hısımlık mirasçılık doğurmaz",
                              "Hasan Öz (@X@): Aileye alındı, mirasçı değil. Ağaçtaki Fatma Demir "
                              "kişisinin eşi; evlilik yoluyla hısımlık mirasçılık doğurmaz",
                              "Osman Yılmaz (@AG@): Aileye alındı, mirasçı değil. Evlat edinen; "
                              "evlatlığa ve onun altsoyuna mirasçı olamaz (TMK 500)",
                              "Kerem Tan (@U@): Aileye alındı, mirasçı değil. Dosyada "
                              "mirasbırakana hiçbir aile bağıyla bağlı değil"}));
        QCOMPARE(report.at(9), QStringLiteral("Ayşe Kaya (@W@): Mirasbırakandan sonra, "
                                              "paylaştırmadan önce öldü (10 JAN 2021): kendi "
                                              "mirası da paylaştırıldı; eşini ve çocuklarını "
                                              "denetleyin"));
        QCOMPARE(form.filePath(), QString());

        // What the file breaks is read, and listed first.
        QByteArray jumped = bytes;
        jumped.replace("0 @D@ INDI\n1 NAME", "0 @D@ INDI\n3 NAME");
        answerAsAsked();
        QCOMPARE(form.takeGedcom(jumped, QStringLiteral("@D@"), &report), QString());
        QCOMPARE(report.size(), 11);
        QVERIFY2(report.at(0).endsWith(QStringLiteral(". satırı: düzey 0 iken 3 geliyor; satır bir "
                                                      "üstündeki satırın altında okundu")),
                 qPrintable(report.at(0)));
    }

    // A son who died after his father and before the division, leaving a
    // wife and a child: read from the file, Hesapla divides his share among
    // them, as `harzel-cli --gedcom later-death.ged --deceased @A@ |
    // harzel-cli --family - --law both` does, and the list names his death
    // with its note. Divided before his death, he is an heir himself, and
    // his wife and child take nothing.
    void aGedcomLaterDeathIsDivided_data() {
        QTest::addColumn<QString>("divided"); // "Taksim tarihi"
        QTest::addColumn<QStringList>("shares");
        QTest::addColumn<bool>("laterDeath"); // his death listed
        QTest::newRow("today") << QString()
                               << QStringList{"Ayşe Kaya 19/96 1/4", "Can Yılmaz 119/384 9/32",
                                              "Mehmet Yılmaz 7/16 3/8", "Zehra Ak 7/128 3/32"}
                               << true;
        QTest::newRow("before his death")
            << QStringLiteral("01.06.2024")
            << QStringList{"Ali Yılmaz 7/16 3/8", "Ayşe Kaya 1/8 1/4", "Mehmet Yılmaz 7/16 3/8"}
            << false;
    }

    void aGedcomLaterDeathIsDivided() {
        QFETCH(QString, divided);
        QFETCH(QStringList, shares);
        QFETCH(bool, laterDeath);
        TAileForm form;
        form.editor->dividedEdit->setText(divided);
        const QByteArray bytes = contentOf(QStringLiteral(HARZEL_GEDCOM_DIR "/later-death.ged"));
        QStringList report;
        QCOMPARE(form.takeGedcom(bytes, QStringLiteral("@A@"), &report), QString());
        QCOMPARE(form.editor->dividedEdit->text(), divided);
        QCOMPARE(form.compare(), QString());
        QStringList taken = sharesOf(*form.comparison());
        taken.sort();
        QCOMPARE(taken, shares);
        const QString died = QStringLiteral(
            "Ali Yılmaz (@L@): Mirasbırakandan sonra, paylaştırmadan önce öldü (1 SEP 2024): "
            "kendi mirası da paylaştırıldı; eşini ve çocuklarını denetleyin");
        QCOMPARE(report.contains(died), laterDeath);
        // Zehra's first husband and their son are persons of the family who
        // take nothing, with why.
        QVERIFY2(report.contains(QStringLiteral(
                     "Selim Öz (@S@): Aileye alındı, mirasçı değil. Ağaçta yeri olan bir hısım "
                     "değil (uzak hısım ya da bir hısımın hısımı)")),
                 qPrintable(report.join('\n')));
        QCOMPARE(form.editor->typedPeople().people.persons.size(), std::size_t{9});
    }

    // The list of a large family's persons not placed is a scrolled list in a
    // dialog inside the screen, opened again by "Gözden geçir..." until
    // another family takes the window's place.
    void theGedcomListFitsAndOpensAgain() {
        TAileForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(!form.reviewButton->isEnabled());
        const QByteArray bytes = contentOf(QStringLiteral(HARZEL_GEDCOM_DIR "/gramps-example.ged"));
        QStringList report;
        QCOMPARE(form.takeGedcom(bytes, QStringLiteral("@I0071@"), &report), QString());
        // Every person of the file is in the window; the husband of a
        // daughter who died after the deceased is her heir, not listed.
        QCOMPARE(form.editor->typedPeople().people.persons.size(), std::size_t{60});
        QCOMPARE(report.size(), 29);
        QVERIFY(!report.join(QLatin1Char('\n')).contains(QStringLiteral("(@I0060@)")));
        QVERIFY(form.reviewButton->isEnabled());
        form.reviewButton->click();
        TGedcomReportForm* dialog = form.gedcomReportForm;
        QVERIFY(dialog != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->personList->count(), report.size());
        QCOMPARE(dialog->personList->item(0)->text(), report.front());
        QCOMPARE(dialog->headingLabel->text(),
                 QStringLiteral("Dosyanın okunurken düzeltilenleri, aileye alınıp mirasçı olmayan "
                                "ya da gözden geçirilmesi gereken kişiler (%1):")
                     .arg(report.size()));
        const QRect room = dialog->screen()->availableGeometry();
        QVERIFY2(room.contains(dialog->frameGeometry().marginsAdded(QMargins(0, 0, 16, 48))),
                 qPrintable(QStringLiteral("%1 × %2 in %3 × %4")
                                .arg(dialog->frameGeometry().width())
                                .arg(dialog->frameGeometry().height())
                                .arg(room.width())
                                .arg(room.height())));
        QVERIFY(dialog->personList->verticalScrollBar()->maximum() > 0);
        dialog->okButton->click();
        QVERIFY(!dialog->isVisible());
        form.reviewButton->click();
        QVERIFY(dialog->isVisible());
        dialog->accept();
        form.showDocument({});
        QVERIFY(!form.reviewButton->isEnabled());
    }

    // What the file does not say and the division needs is asked before the
    // family is placed: whether the mother, with no death record and born
    // 120 years before the death, died before him, and the child's sex;
    // "İptal" leaves the family as it was.
    void aGedcomImportAsksWhatTheFileDoesNotSay_data() {
        QTest::addColumn<bool>("counted");    // Evet: she died before him
        QTest::addColumn<int>("sex");         // 0 İptal, 1 Erkek, 2 Kadın
        QTest::addColumn<QByteArray>("tree"); // mother and first child as shown
        QTest::newRow("dead before him, a daughter")
            << true << 2 << QByteArray(R"({"alive": false, "sex": "female", "child": "female"})");
        QTest::newRow("alive at his death, a son")
            << false << 1 << QByteArray(R"({"alive": true, "sex": "female", "child": "male"})");
        QTest::newRow("İptal") << true << 0 << QByteArray();
    }

    void aGedcomImportAsksWhatTheFileDoesNotSay() {
        QFETCH(bool, counted);
        QFETCH(int, sex);
        QFETCH(QByteArray, tree);
        TAileForm form;
        FamilyDocument before;
        before.tree = treeOf(R"({"children": [{"alive": true, "name": "Önceki"}]})");
        form.showDocument(before);
        const QString held = peopleText(form);
        QStringList asked;
        bool okBeforeSex = true;
        QTimer::singleShot(0, &form, [&] {
            auto* dialog = qobject_cast<TGedcomQuestionsForm*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                return;
            }
            for (const auto& question : dialog->questions) {
                asked << question.label->text() + QStringLiteral(" ") + question.yesOrMale->text() +
                             QStringLiteral("/") + question.noOrFemale->text();
            }
            okBeforeSex = dialog->okButton->isEnabled();
            if (sex == 0) {
                dialog->cancelButton->click();
                return;
            }
            (counted ? dialog->questions[1].yesOrMale : dialog->questions[1].noOrFemale)->click();
            (sex == 1 ? dialog->questions[0].yesOrMale : dialog->questions[0].noOrFemale)->click();
            dialog->okButton->click();
        });
        const QByteArray bytes = contentOf(QStringLiteral(HARZEL_GEDCOM_DIR "/asked.ged"));
        QStringList report;
        QCOMPARE(form.takeGedcom(bytes, QStringLiteral("@D@"), &report), QString());
        QCOMPARE(asked,
                 (QStringList{"Deniz Yılmaz (@C@) cinsiyeti dosyada yok; paylaşımı etkiliyor. "
                              "Cinsiyeti nedir? Erkek/Kadın",
                              "Fatma Demir (@M@) ölüm kaydı yok; doğumu ölümden 110 yıldan önce. "
                              "Ölümden önce ölmüş sayılsın mı? Evet/Hayır"}));
        QVERIFY(!okBeforeSex);
        const FamilyTree shownTree = shown(form);
        if (tree.isEmpty()) {
            QCOMPARE(peopleText(form), held);
            QVERIFY(report.isEmpty());
            return;
        }
        const QJsonObject expected = QJsonDocument::fromJson(tree).object();
        QVERIFY(shownTree.mother.has_value());
        QCOMPARE(shownTree.mother->alive, expected.value("alive").toBool());
        QCOMPARE(shownTree.children.size(), std::size_t{2});
        QCOMPARE(shownTree.children[0].id, std::string("C"));
        QCOMPARE(shownTree.children[0].sex, expected.value("child").toString() == "male"
                                                ? harzel::statute::Sex::male
                                                : harzel::statute::Sex::female);
        // The brother the tree leaves out is not asked about: his notes stay
        // listed. The answered questions are not listed again.
        QVERIFY2(report.contains(QStringLiteral(
                     "Eski (@O@): Dosyada ölüm kaydı yok, ama mirasbırakanın ölümünden 110 "
                     "yıldan çok önce doğmuş (1890); genealoji programlarının kuralıyla ondan "
                     "önce öldüğü sayıldı: sağ idiyse kendiniz girin")),
                 qPrintable(report.join('\n')));
        for (const QString& line : report) {
            if (line.startsWith(QStringLiteral("Eski (@O@)"))) {
                continue;
            }
            QVERIFY2(!line.contains(QStringLiteral("ölüm kaydı yok")) &&
                         !line.contains(QStringLiteral("Cinsiyeti dosyada yok")),
                     qPrintable(line));
        }
    }

    // Many questions stand in one scrolled list of a dialog inside the screen.
    void manyQuestionsFitTheScreen() {
        std::vector<harzel::genealogy::PersonNote> notes;
        for (int i = 0; i < 60; ++i) {
            notes.push_back({"@C" + std::to_string(i) + "@", "Çocuk " + std::to_string(i), "",
                             i % 2 == 0 ? harzel::genealogy::PersonQuestion::sexMissing
                                        : harzel::genealogy::PersonQuestion::probablyDead});
        }
        notes.push_back({"@N@", "Not", "Bir not", harzel::genealogy::PersonQuestion::none});
        TGedcomQuestionsForm dialog(nullptr, notes);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.questions.size(), std::size_t{60});
        const QRect room = dialog.screen()->availableGeometry();
        QVERIFY2(room.contains(dialog.frameGeometry()),
                 qPrintable(QStringLiteral("%1 × %2 in %3 × %4")
                                .arg(dialog.frameGeometry().width())
                                .arg(dialog.frameGeometry().height())
                                .arg(room.width())
                                .arg(room.height())));
        QVERIFY(dialog.frameGeometry().width() <= 1366 && dialog.frameGeometry().height() <= 768);
        QVERIFY(dialog.scrollArea->verticalScrollBar()->maximum() > 0);
    }

    void aGedcomFileRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("xref");
        QTest::addColumn<QString>("divided"); // "Taksim tarihi"
        QTest::addColumn<QString>("message");
        const QByteArray handWritten =
            contentOf(QStringLiteral(HARZEL_GEDCOM_DIR "/hand-written.ged"));
        QTest::newRow("no such person") << handWritten << QStringLiteral("@Z@") << QString()
                                        << QStringLiteral("@Z@ dosyada bir kişi (INDI) değil");
        QTest::newRow("not GEDCOM")
            << QByteArray("{\"harzel\": 1}") << QStringLiteral("@D@") << QString()
            << QStringLiteral("GEDCOM dosyasının 1. satırı: satır bir düzey sayısıyla (0-99) "
                              "başlamıyor");
        QTest::newRow("a division date that does not read")
            << handWritten << QStringLiteral("@D@") << QStringLiteral("31.02.2025")
            << QStringLiteral("31.02.2025 diye bir tarih yok");
    }

    void aGedcomFileRefused() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, xref);
        QFETCH(QString, divided);
        QFETCH(QString, message);
        TAileForm form;
        FamilyDocument before;
        before.tree = treeOf(R"({"children": [{"alive": true, "name": "Önceki"}]})");
        form.showDocument(before);
        form.editor->dividedEdit->setText(divided);
        const QString held = peopleText(form);
        QStringList report;
        QCOMPARE(form.takeGedcom(bytes, xref, &report), message);
        QCOMPARE(peopleText(form), held);
    }

    // Every letter that Alt presses in the family window reaches one
    // control only.
    void eachAcceleratorReachesOneControl() {
        TAileForm form;
        QStringList letters;
        const auto take = [&](const QString& text, const QString& name) {
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            if (at >= 0 && at + 1 < text.size()) {
                const QString letter = text.mid(at + 1, 1).toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(name + ": " + letter));
                letters << letter;
            }
        };
        for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
            take(button->text(), button->objectName());
        }
        for (const QLabel* label : form.findChildren<QLabel*>()) {
            take(label->text(), label->objectName());
        }
        QVERIFY(letters.size() > 20);
    }

    // Ctrl+Shift+A in the entry window, or its button, opens the window.
    void theEntryWindowOpensIt() {
        WindowDriver user;
        // Qt delivers a shortcut only to the active window, so the key must wait for it.
        QVERIFY(QTest::qWaitForWindowActive(&user.Form1));
        QTest::keyClick(&user.Form1, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(user.windows.AileForm.isVisible());
        // Hidden again first, or the check after the click would pass on the window that the keys
        // had opened.
        user.windows.AileForm.hide();
        user.Form1.familyButton->click();
        QVERIFY(user.windows.AileForm.isVisible());
    }
};

// Makes the application object and runs the private slots, pairing each test with the "_data" slot
// of its name if there is one. The include after it is needed because the Q_OBJECT class is
// defined in a source file.
QTEST_MAIN(FamilyWindowTest)
#include "FamilyWindowTest.moc"
