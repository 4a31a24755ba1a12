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
#include "FamilyTreeModel.h"
#include "FamilyTreePicture.h"
#include "GedcomQuestionsForm.h"
#include "GedcomReportForm.h"
#include "LaterDeathForm.h"
#include "ProgramOptions.h"
#include "StartupFamily.h"
#include "SystemEnglish.h"
#include "WindowDriver.h"
#include "harzel/FamilyReading.h"
#include "harzel/InputFile.h"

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

namespace {

FamilyTree treeOf(const char* json) {
    const auto value = treeValueOfJson(QByteArray(json));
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
    FamilyDocument document;
    document.tree = tree;
    const QByteArray text = QByteArray::fromStdString(familyDocumentJson(document));
    return QJsonDocument::fromJson(text).object().value(QStringLiteral("family")).toObject();
}

QJsonObject jsonOf(const char* text) {
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

FamilyTree shown(const FamilyEditor& editor) {
    const auto tree = editor.family();
    if (!tree) {
        qFatal("the date does not read");
    }
    return *tree;
}

// The row reached from the top through these rows.
QModelIndex rowAt(const FamilyTreeModel& model, const QList<int>& rows) {
    QModelIndex index;
    for (int row : rows) {
        index = model.index(row, 0, index);
    }
    return index;
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void write(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

using Action = void (FamilyEditor::*)();

} // namespace

Q_DECLARE_METATYPE(Action)

class FamilyWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void eachActionPutsThePersonInItsPlace_data() {
        QTest::addColumn<QByteArray>("tree");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QByteArray>("expected");
        // The top rows: 0 spouses, 1 children, 2 father, 3 mother, 4 siblings.
        QTest::newRow("a child of the deceased")
            << QByteArray("{}") << QList<int>{1} << Action(&FamilyEditor::addChild)
            << QByteArray(R"({"children": [{"alive": true}]})");
        QTest::newRow("a child of a child")
            << QByteArray(R"({"children": [{"alive": true, "name": "Ali"}]})") << QList<int>{1, 0}
            << Action(&FamilyEditor::addChild)
            << QByteArray(
                   R"({"children": [{"alive": true, "name": "Ali", "children": [{"alive": true}]}]})");
        QTest::newRow("a sibling of a child")
            << QByteArray(R"({"children": [{"alive": true, "name": "Ali"}]})") << QList<int>{1, 0}
            << Action(&FamilyEditor::addSibling)
            << QByteArray(R"({"children": [{"alive": true, "name": "Ali"}, {"alive": true}]})");
        QTest::newRow("a man's spouse is a woman")
            << QByteArray(R"({"sex": "male"})") << QList<int>{1} << Action(&FamilyEditor::addSpouse)
            << QByteArray(R"({"sex": "male", "spouse": {"alive": true, "sex": "female"}})");
        QTest::newRow("a sibling's parent: the father first")
            << QByteArray(R"({"siblings": [{"alive": true}]})") << QList<int>{4, 0}
            << Action(&FamilyEditor::addParent)
            << QByteArray(
                   R"({"father": {"alive": true, "sex": "male"}, "siblings": [{"alive": true}]})");
        QTest::newRow("a sibling's parent: then the mother")
            << QByteArray(R"({"father": {"alive": false}, "siblings": [{"alive": true}]})")
            << QList<int>{4, 0} << Action(&FamilyEditor::addParent)
            << QByteArray(
                   R"({"father": {"alive": false}, "mother": {"alive": true, "sex": "female"},
                              "siblings": [{"alive": true}]})");
        QTest::newRow("the father's child by another partner")
            << QByteArray(R"({"father": {"alive": false}})") << QList<int>{2, 0}
            << Action(&FamilyEditor::addChild)
            << QByteArray(R"({"father": {"alive": false, "children": [{"alive": true}]}})");
        QTest::newRow("the father's sibling is a child of both grandparents")
            << QByteArray(R"({"father": {"alive": false}})") << QList<int>{2, 0}
            << Action(&FamilyEditor::addSibling) << QByteArray(R"({"father": {"alive": false},
                              "grandparents": {"paternalChildren": [{"alive": true}]}})");
        QTest::newRow("the mother's father")
            << QByteArray(R"({"mother": {"alive": false}})") << QList<int>{3, 0}
            << Action(&FamilyEditor::addParent) << QByteArray(R"({"mother": {"alive": false},
                   "grandparents": {"maternalGrandfather": {"alive": true, "sex": "male"}}})");
        QTest::newRow("removed with his descendants")
            << QByteArray(R"({"children": [{"alive": false, "children": [{"alive": true}]},
                                           {"alive": true, "name": "B"}]})")
            << QList<int>{1, 0} << Action(&FamilyEditor::removePerson)
            << QByteArray(R"({"children": [{"alive": true, "name": "B"}]})");
        QTest::newRow("a place of one holds one")
            << QByteArray(R"({"father": {"alive": false}})") << QList<int>{2}
            << Action(&FamilyEditor::addChild) << QByteArray(R"({"father": {"alive": false}})");
        QTest::newRow("a spouse's children are not entered under the spouse")
            << QByteArray(R"({"spouse": [{"alive": true}]})") << QList<int>{0, 0}
            << Action(&FamilyEditor::addChild) << QByteArray(R"({"spouse": {"alive": true}})");
        QTest::newRow("a grandparent has no parents here")
            << QByteArray(R"({"grandparents": {"paternalGrandmother": {"alive": true}}})")
            << QList<int>{6, 0} << Action(&FamilyEditor::addParent)
            << QByteArray(R"({"grandparents": {"paternalGrandmother": {"alive": true}}})");
    }

    // Qt's model tester watches every change of the model as the actions
    // make them.
    void eachActionPutsThePersonInItsPlace() {
        QFETCH(QByteArray, tree);
        QFETCH(QList<int>, rows);
        QFETCH(Action, action);
        QFETCH(QByteArray, expected);
        FamilyEditor editor;
        QAbstractItemModelTester tester(editor.model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        editor.setFamily(treeOf(tree.constData()));
        editor.select(rowAt(*editor.model, rows));
        (editor.*action)();
        QCOMPARE(jsonOf(shown(editor)), jsonOf(expected.constData()));
    }

    // Insert adds a child to the marked person and the keys go to his name;
    // Enter there goes back to the tree, Delete removes him.
    void theTreesKeysAddNameAndRemove() {
        FamilyEditor editor;
        QAbstractItemModelTester tester(editor.model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.select(editor.model->placeIndex(FamilyPlace::children));
        editor.treeView->setFocus();
        QTest::keyClick(editor.treeView, Qt::Key_Insert);
        QCOMPARE(QApplication::focusWidget(), editor.nameEdit);
        QTest::keyClicks(editor.nameEdit, QStringLiteral("Aylin"));
        QTest::keyClick(editor.nameEdit, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), editor.treeView);
        QTest::keyClick(editor.treeView, Qt::Key_K, Qt::ControlModifier);
        QTest::keyClicks(editor.nameEdit, QStringLiteral("Veli"));
        editor.aliveCheck->click(); // Veli died before the deceased
        QCOMPARE(jsonOf(shown(editor)), jsonOf(R"({"children": [{"alive": true, "name": "Aylin"},
                                          {"alive": false, "name": "Veli"}]})"));
        // A dead person is greyed: he takes nothing, as the engine says.
        const QModelIndex veli =
            editor.model->index(1, 0, editor.model->placeIndex(FamilyPlace::children));
        QVERIFY(editor.model->data(veli, Qt::ForegroundRole).isValid());
        QVERIFY(!editor.laterDeathButton->isEnabled());
        editor.treeView->setFocus();
        QTest::keyClick(editor.treeView, Qt::Key_Delete);
        QCOMPARE(jsonOf(shown(editor)),
                 jsonOf(R"({"children": [{"alive": true, "name": "Aylin"}]})"));
    }

    // The heir's own family, entered in its window from his row, with his
    // date of death; the window's "Sonraki ölümü kaldır" takes it away again.
    void aLaterDeathIsEnteredFromTheHeirsRow() {
        FamilyEditor editor;
        editor.setFamily(
            treeOf(R"({"children": [{"alive": true, "name": "Ali", "sex": "male"}]})"));
        editor.select(rowAt(*editor.model, {1, 0}));
        TLaterDeathForm* form = editor.openLaterDeath();
        QVERIFY(form != nullptr);
        QCOMPARE(form->editor->deceasedEdit->text(), QStringLiteral("Ali"));
        QVERIFY(form->editor->deceasedEdit->isReadOnly());
        form->editor->deathDateEdit->setText(QStringLiteral("9.1.2024"));
        form->editor->addSpouse();
        QTest::keyClicks(form->editor->nameEdit, QStringLiteral("Elif"));
        form->okButton->click();
        QCOMPARE(jsonOf(shown(editor)),
                 jsonOf(R"({"children": [{"alive": true, "name": "Ali", "sex": "male",
                     "laterDeath": {"deathDate": "2024-01-09", "sex": "male",
                                    "spouse": {"alive": true, "name": "Elif", "sex": "female"}}}]})"));
        QCOMPARE(editor.model
                     ->data(editor.model->index(0, FamilyTreeModel::statusColumn,
                                                editor.model->placeIndex(FamilyPlace::children)))
                     .toString(),
                 QStringLiteral("Sağ, paylaşımdan önce öldü (09.01.2024)"));

        form = editor.openLaterDeath();
        QCOMPARE(form->editor->deathDateEdit->text(), QStringLiteral("09.01.2024"));
        form->removeButton->click();
        QCOMPARE(jsonOf(shown(editor)),
                 jsonOf(R"({"children": [{"alive": true, "name": "Ali", "sex": "male"}]})"));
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
        QCOMPARE(saving.writeFile(path), QString());
        QCOMPARE(contentOf(path), QByteArray::fromStdString(familyDocumentJson(document)));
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
        QCOMPARE(familyDocumentJson(*reopened), familyDocumentJson(document));
        QCOMPARE(opening.filePath(), path);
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
        QCOMPARE(harzel::test::systemEnglishIn(message.toStdString()), std::string());
        QCOMPARE(form.readFile(path), message);
        QCOMPARE(contentOf(path), content);
        QCOMPARE(jsonOf(shown(*form.editor)), jsonOf(before.tree));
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
        for (const auto& row : rows) {
            QCOMPARE(harzel::test::systemEnglishIn(row.message.toStdString()), std::string());
            QCOMPARE(form.readFile(at(row.name)), row.message);
            QCOMPARE(jsonOf(shown(*form.editor)), jsonOf(before.tree));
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
        write(path, "eski");
        TAileForm form;
        form.debtsEdit->setText(QStringLiteral("on bin"));
        QCOMPARE(form.writeFile(path),
                 QString::fromStdString(harzel::amountRefusal(
                     harzel::AmountField::debts, harzel::AmountProblem::malformed, "on bin")));
        QCOMPARE(contentOf(path), QByteArray("eski"));
    }

    // "harzel FILE.harzel": the name read from the command line, the family
    // window in front with the family.
    void theFileOnTheCommandLineOpens() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Ahmet.harzel"));
        write(path, R"({"harzel": 1, "deceased": "Ahmet", "family": {"sex": "male"}})");
        ProgramOptions options;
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
        // Each heir's box in the drawing carries both shares.
        QStringList boxes;
        for (const FamilyTreeBox& box : form.treePicture->layout().boxes) {
            boxes << box.title + QStringLiteral(": ") + box.detail;
        }
        QVERIFY2(boxes.contains(QStringLiteral("Ali: H 7/12 · MK 3/8")),
                 qPrintable(boxes.join('|')));
        QVERIFY2(boxes.contains(QStringLiteral("Zeynep: H 1/8 · MK 1/4")),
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
            << QStringLiteral("2024-02-01")
            << QStringLiteral("Ölüm tarihi gg.aa.yyyy biçiminde girilmelidir: '2024-02-01'");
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
        form.estateEdit->setText(estate);
        form.debtsEdit->setText(debts);
        form.editor->deathDateEdit->setText(date);
        QCOMPARE(form.compare(), message);
        QVERIFY(!form.comparison().has_value());
        QCOMPARE(form.pages->currentIndex(), 0);
    }

    // A family as a genealogy program wrote it: the deceased chosen, his
    // tree in the window, everyone the tree has no place for listed.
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
        QCOMPARE(jsonOf(shown(*form.editor)), jsonOf(R"({"deathDate": "2020-03-05", "sex": "male",
            "spouse": {"alive": true, "id": "@W@", "name": "Ayşe Kaya", "sex": "female"},
            "children": [{"alive": true, "id": "@C1@", "name": "Can Yılmaz", "sex": "male"},
                         {"adopted": true, "alive": true, "id": "@C2@", "name": "Elif Yılmaz",
                          "sex": "female"}],
            "father": {"alive": false, "id": "@F@", "name": "Mehmet Yılmaz", "sex": "male",
                       "children": [{"alive": true, "id": "@H1@", "name": "Veli Yılmaz",
                                     "sex": "male"}]},
            "mother": {"alive": true, "id": "@M@", "name": "Fatma Demir", "sex": "female",
                       "children": [{"alive": true, "id": "@H2@", "name": "Selin Öz",
                                     "sex": "female"}]},
            "siblings": [{"alive": false, "id": "@B@", "name": "Ali Yılmaz", "sex": "male",
                          "children": [{"alive": false, "id": "@N@", "name": "Deniz Yılmaz",
                                        "sex": "female"},
                                       {"alive": true, "id": "@N2@", "name": "Ece Yılmaz",
                                        "sex": "female"}]}]})"));
        // Nobody dropped: those left out and those to look at, each with why
        // (the order of @N@'s death, answered, is not listed again).
        QCOMPARE(report.size(), 10);
        QCOMPARE(report.at(3), QStringLiteral("Kerem Tan (@U@): Dosyada mirasbırakana hiçbir aile "
                                              "bağıyla bağlı değil"));
        QCOMPARE(report.at(4), QStringLiteral("Ayşe Kaya (@W@): Ölüm tarihi mirasbırakandan "
                                              "sonra: paylaşımdan önce öldüyse kendi ailesini "
                                              "girin"));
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
        QCOMPARE(report.size(), 30);
        QVERIFY(form.reviewButton->isEnabled());
        form.reviewButton->click();
        TGedcomReportForm* dialog = form.gedcomReportForm;
        QVERIFY(dialog != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->personList->count(), report.size());
        QCOMPARE(dialog->personList->item(0)->text(), report.front());
        QCOMPARE(dialog->headingLabel->text(),
                 QStringLiteral("Dosyanın okunurken düzeltilenleri, ağaca yerleştirilemeyen ya da "
                                "gözden geçirilmesi gereken kişiler (%1):")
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
        const FamilyTree shownTree = shown(*form.editor);
        if (tree.isEmpty()) {
            QCOMPARE(jsonOf(shownTree), jsonOf(before.tree));
            QVERIFY(report.isEmpty());
            return;
        }
        const QJsonObject expected = QJsonDocument::fromJson(tree).object();
        QVERIFY(shownTree.mother.has_value());
        QCOMPARE(shownTree.mother->alive, expected.value("alive").toBool());
        QCOMPARE(shownTree.children.size(), std::size_t{2});
        QCOMPARE(shownTree.children[0].id, std::string("@C@"));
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
        QTest::addColumn<QString>("message");
        QTest::newRow("no such person")
            << contentOf(QStringLiteral(HARZEL_GEDCOM_DIR "/hand-written.ged"))
            << QStringLiteral("@Z@") << QStringLiteral("@Z@ dosyada bir kişi (INDI) değil");
        QTest::newRow("not GEDCOM")
            << QByteArray("{\"harzel\": 1}") << QStringLiteral("@D@")
            << QStringLiteral("GEDCOM dosyasının 1. satırı: satır bir düzey sayısıyla (0-99) "
                              "başlamıyor");
    }

    void aGedcomFileRefused() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, xref);
        QFETCH(QString, message);
        TAileForm form;
        FamilyDocument before;
        before.tree = treeOf(R"({"children": [{"alive": true, "name": "Önceki"}]})");
        form.showDocument(before);
        QStringList report;
        QCOMPARE(form.takeGedcom(bytes, xref, &report), message);
        QCOMPARE(jsonOf(shown(*form.editor)), jsonOf(before.tree));
    }

    // A later death entered without its date is refused by the engine,
    // named by the heir's place.
    void aLaterDeathWithoutItsDateIsRefused() {
        TAileForm form;
        FamilyDocument document;
        document.tree = treeOf(R"({"sex": "male", "deathDate": "2023-01-02",
            "children": [{"alive": true, "name": "Ali", "sex": "male"}]})");
        form.showDocument(document);
        form.editor->select(rowAt(*form.editor->model, {1, 0}));
        TLaterDeathForm* laterDeath = form.editor->openLaterDeath();
        laterDeath->okButton->click();
        QCOMPARE(form.compare(),
                 QStringLiteral("Geçersiz giriş: children[0].laterDeath.deathDate (sonradan ölenin "
                                "ölüm tarihi) girilmelidir"));
        QVERIFY(!form.comparison().has_value());
    }

    // Every letter that Alt presses in the family window and in a later
    // death's window reaches one control only.
    void eachAcceleratorReachesOneControl() {
        TAileForm form;
        form.editor->setFamily(treeOf(R"({"children": [{"alive": true, "name": "Ali"}]})"));
        form.editor->select(rowAt(*form.editor->model, {1, 0}));
        TLaterDeathForm* laterDeath = form.editor->openLaterDeath();
        for (QWidget* window : std::initializer_list<QWidget*>{&form, laterDeath}) {
            QStringList letters;
            const auto take = [&](const QString& text, const QString& name) {
                const qsizetype at = text.indexOf(QLatin1Char('&'));
                if (at >= 0 && at + 1 < text.size()) {
                    const QString letter = text.mid(at + 1, 1).toLower();
                    QVERIFY2(!letters.contains(letter), qPrintable(name + ": " + letter));
                    letters << letter;
                }
            };
            for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
                if (button->window() == window) {
                    take(button->text(), button->objectName());
                }
            }
            for (const QLabel* label : window->findChildren<QLabel*>()) {
                if (label->window() == window) {
                    take(label->text(), label->objectName());
                }
            }
        }
        laterDeath->reject();
    }

    // Ctrl+Shift+A in the entry window, or its button, opens the window.
    void theEntryWindowOpensIt() {
        WindowDriver user;
        QVERIFY(QTest::qWaitForWindowActive(&user.Form1));
        QTest::keyClick(&user.Form1, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(user.windows.AileForm.isVisible());
        user.windows.AileForm.hide();
        user.Form1.familyButton->click();
        QVERIFY(user.windows.AileForm.isVisible());
    }
};

QTEST_MAIN(FamilyWindowTest)
#include "FamilyWindowTest.moc"
