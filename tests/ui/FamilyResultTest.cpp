// SPDX-License-Identifier: GPL-3.0-or-later
// The family window's "Hesapla" for a family the law of an earlier date must
// be told about: the questions asked at once, each naming the deceased and
// his date, the answers written into the family and its file, "Vazgeç"
// dividing nothing; and the school chosen over the result, its share's
// column, and its file.
#include "FamilyComparisonView.h"
#include "FamilyTrees.h"
#include "FamilyWindow.h"
#include "LawQuestionsForm.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

using harzel::statute::FamilyDocument;

// What the law questions' window asked, before the answerer closed it.
struct Asked {
    bool seen = false;
    QStringList questions; // each label, then its choices after " — "
    bool okBeforeAnswers = true;
};

// Arms the answering of the next modal window: each question gets the
// choice of `chosen` at its place (a choice's caption), or "Vazgeç" when
// `chosen` is empty. Anything else modal (a message box) is closed, so that
// nothing waits for a click forever.
void answerNextQuestions(QObject& context, Asked& asked, const QStringList& chosen) {
    QTimer::singleShot(0, &context, [&asked, chosen] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* form = qobject_cast<TLawQuestionsForm*>(modal);
        if (form == nullptr) {
            if (modal != nullptr) {
                modal->close();
            }
            return;
        }
        asked.seen = true;
        for (const TLawQuestionsForm::Question& question : form->questions) {
            QStringList choices;
            for (const QRadioButton* choice : question.choices) {
                choices << choice->text();
            }
            asked.questions << question.label->text() + QStringLiteral(" — ") +
                                   choices.join(QStringLiteral(" / "));
        }
        asked.okBeforeAnswers = form->okButton->isEnabled();
        if (chosen.isEmpty()) {
            form->cancelButton->click();
            return;
        }
        for (std::size_t i = 0; i < form->questions.size(); ++i) {
            for (QRadioButton* choice : form->questions[i].choices) {
                if (choice->text() == chosen.value(static_cast<qsizetype>(i))) {
                    choice->click();
                }
            }
        }
        form->okButton->click();
    });
}

FamilyDocument documentOf(const QByteArray& tree, const char* deceased) {
    FamilyDocument document;
    document.tree = familyTreeOf(tree);
    document.deceasedName = deceased;
    return document;
}

QStringList headers(const QTableView& table) {
    QStringList texts;
    for (int column = 0; column < table.model()->columnCount(); ++column) {
        if (!table.isColumnHidden(column)) {
            texts << table.model()->headerData(column, Qt::Horizontal).toString();
        }
    }
    return texts;
}

} // namespace

class FamilyResultTest : public QObject {
    Q_OBJECT

private slots:
    void hesaplaAsksWhatTheLawOfTheDateNeeds_data() {
        QTest::addColumn<QByteArray>("tree");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QString>("saved"); // what the file then holds
        QTest::addColumn<QStringList>("columns");
        QTest::newRow("1920: the kind of the property")
            << QByteArray(R"({"sex": "male", "deathDate": "1920-03-12",
                 "children": [{"alive": true, "name": "Ali", "sex": "male"}]})")
            << QStringList{"Ahmet (ö. 12.03.1920): mirasın cinsi: eski (1926 öncesi) tapu "
                           "kaydında emlâk/mülk mü, arazi (mîrî) mi, vakıf (mevkufe) mı yazılı? "
                           "(Kayıt örneği Tapu Müdürlüğünden ya da TKGM Arşivinden istenebilir; "
                           "bilinmiyorsa iki bölüm yan yana gösterilir.) — mülk (emlâk) / mîrî "
                           "arazi / vakıf arazi (mevkufe) / bilinmiyor"}
            << QStringList{"mülk (emlâk)"} << QStringLiteral("\"property\": \"mulk\"")
            << QStringList{"Kişi", "Hanefî payı", "Kanun payı: Hanafi feraizi (mülk)", "Saklı pay",
                           "Fark"};
        QTest::newRow("1950: the widow chose the usufruct")
            << QByteArray(R"({"sex": "male", "deathDate": "1950-03-12",
                 "spouse": {"alive": true, "name": "Ayşe"},
                 "children": [{"alive": true, "name": "Ali", "sex": "male"}]})")
            << QStringList{"Ahmet (ö. 12.03.1950): sağ kalan eşi Ayşe mirasın 1/2'sinde "
                           "intifa hakkını mı, 1/4'ünde mülkiyeti mi seçti? (Eski veraset "
                           "ilamında yazar; 743 m. 444.) — 1/2 intifa / 1/4 mülkiyet"}
            << QStringList{"1/2 intifa"} << QStringLiteral("\"spouseChoice\": \"usufruct\"")
            << QStringList{"Kişi",   "Hanefî payı", "Kanun payı: 743, 1926 metni",
                           "İntifa", "İntifa yükü", "Saklı pay",
                           "Fark"};
        QTest::newRow("1960: a son out of wedlock")
            << QByteArray(R"({"sex": "male", "deathDate": "1960-01-01",
                 "children": [{"alive": true, "name": "Ali", "sex": "male"},
                              {"alive": true, "name": "Can", "sex": "male", "outOfWedlock": true}]})")
            << QStringList{"Ahmet (ö. 01.01.1960): evlilik dışı çocuğu Can ile "
                           "babalık bağı nasıl kuruldu? (743 m. 443; yalnız mali sonuçlu "
                           "babalıkta çocuk mirasçı olmaz.) — tanıma / şahsi hükümlü babalık "
                           "hükmü / yalnız mali sonuçlu (tabii) babalık"}
            << QStringList{"tanıma"} << QStringLiteral("\"paternity\": \"recognition\"")
            << QStringList{"Kişi", "Hanefî payı", "Kanun payı: 743, 1926 metni", "Saklı pay",
                           "Fark"};
    }

    void hesaplaAsksWhatTheLawOfTheDateNeeds() {
        QFETCH(QByteArray, tree);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, chosen);
        QFETCH(QString, saved);
        QFETCH(QStringList, columns);
        TAileForm form;
        form.showDocument(documentOf(tree, "Ahmet"));
        Asked asked;
        answerNextQuestions(form, asked, chosen);
        QVERIFY(form.calculate());
        QVERIFY(asked.seen);
        QCOMPARE(asked.questions, questions);
        QVERIFY(!asked.okBeforeAnswers);
        QVERIFY(form.comparison().has_value());
        QCOMPARE(headers(*form.comparisonView->table), columns);
        // Answered once, the family holds it: "Hesapla" again asks nothing,
        // and the file keeps the answer.
        Asked again;
        answerNextQuestions(form, again, chosen);
        QVERIFY(form.calculate());
        QVERIFY(!again.seen);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("aile.harzel"));
        QCOMPARE(form.writeFile(path), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(QString::fromUtf8(file.readAll()).contains(saved), qPrintable(saved));
        TAileForm opened;
        QCOMPARE(opened.readFile(path), QString());
        Asked reopened;
        answerNextQuestions(opened, reopened, chosen);
        QVERIFY(opened.calculate());
        QVERIFY(!reopened.seen);
    }

    void vazgecDividesNothing() {
        TAileForm form;
        form.showDocument(documentOf(R"({"sex": "male", "deathDate": "1950-03-12",
            "spouse": {"alive": true, "name": "Ayşe"},
            "children": [{"alive": true, "name": "Ali", "sex": "male"}]})",
                                     "Ahmet"));
        Asked asked;
        answerNextQuestions(form, asked, {});
        QVERIFY(!form.calculate());
        QVERIFY(asked.seen);
        QVERIFY(!form.comparison().has_value());
        QCOMPARE(form.comparisonView->table->model()->rowCount(), 0);
    }

    // The school over the result divides it again and names its column;
    // the file keeps it.
    void theSchoolChosenDividesAndIsSaved() {
        TAileForm form;
        form.showDocument(documentOf(R"({"sex": "male", "deathDate": "2024-01-01",
            "father": {"alive": false},
            "siblings": [{"alive": true, "name": "Ali", "sex": "male"}],
            "grandparents": {"paternalGrandfather": {"alive": true, "name": "Dede",
                                                     "sex": "male"}}})",
                                     "Ahmet"));
        Asked asked;
        answerNextQuestions(form, asked, {});
        QVERIFY(form.calculate());
        QVERIFY(!asked.seen);
        QCOMPARE(form.comparison()->persons.front().hanafi.text(), std::string("0"));
        QComboBox* school = form.comparisonView->schoolBox;
        school->setCurrentIndex(school->findText(QStringLiteral("Şâfiî")));
        QVERIFY(form.comparison().has_value());
        QCOMPARE(form.comparison()->hanafi.school.school, harzel::School::shafii);
        QCOMPARE(form.comparison()->persons.front().hanafi.text(), std::string("1/2"));
        QCOMPARE(headers(*form.comparisonView->table).value(1), QStringLiteral("Şâfiî payı"));
        QVERIFY(form.comparisonView->consentLabel->text().contains(
            QStringLiteral("paylaşma sözleşmesiyle Şâfiî paylarına göre paylaştırılabilir")));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("aile.harzel"));
        QCOMPARE(form.writeFile(path), QString());
        TAileForm opened;
        QCOMPARE(opened.readFile(path), QString());
        QCOMPARE(opened.comparisonView->schoolBox->currentText(), QStringLiteral("Şâfiî"));
        QVERIFY(opened.calculate());
        QCOMPARE(opened.comparison()->persons.front().hanafi.text(), std::string("1/2"));
        // A later death the other schools do not divide: the result goes,
        // with the reason in a message box.
        TAileForm later;
        later.showDocument(documentOf(R"({"sex": "male", "children": [{"alive": true,
            "name": "Ali", "sex": "male", "laterDeath": {"deathDate": "2024-01-01", "sex": "male",
            "children": [{"alive": true, "name": "Can", "sex": "male"}]}}]})",
                                      "Ahmet"));
        QVERIFY(later.calculate());
        Asked none;
        answerNextQuestions(later, none, {});
        later.comparisonView->schoolBox->setCurrentIndex(1);
        QVERIFY(!none.seen);
        QVERIFY(!later.comparison().has_value());
        QCOMPARE(later.comparisonView->table->model()->rowCount(), 0);
        QCOMPARE(later.compare(),
                 QStringLiteral("Sonradan ölen mirasçısı olan aile yalnız Hanefî mezhebine göre "
                                "bölünür: ardışık ölümlerin (münâsaha) tablosu her ölümü Hanefî "
                                "bölümüyle kurar"));
        // Back to the Hanafi school: the file names none.
        opened.comparisonView->schoolBox->setCurrentIndex(0);
        QString problem;
        QVERIFY(opened.document(&problem)->school.code.empty());
    }
};

QTEST_MAIN(FamilyResultTest)
#include "FamilyResultTest.moc"
