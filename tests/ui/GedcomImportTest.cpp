// SPDX-License-Identifier: GPL-3.0-or-later
// The family window's GEDCOM import: a relative whose date of death the
// file gives too loosely to place it before or after the deceased's is
// asked about with both dates, and the answer is the family's: the date of
// her death among the window's persons, and her place at his death.
#include "FamilyEditor.h"
#include "FamilyWindow.h"
#include "GedcomQuestionsForm.h"
#include "harzel/GedcomPeople.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

using harzel::genealogy::DeathOrder;

namespace {

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

class GedcomImportTest : public QObject {
    Q_OBJECT

private slots:
    // Deniz (@N@) died "ABT 2020", her uncle the deceased on 5 MAR 2020:
    // asked, "Bilinmiyor" first, as the engine counts her (TMK 29/2). Said
    // to be after him, she is so in the family the window divides, even
    // where the year written would end before his death.
    void theOrderOfTwoDeathsIsAsked_data() {
        QTest::addColumn<QString>("written"); // her death in the file
        QTest::addColumn<int>("answer");      // 0 Önce, 1 Sonra, 2 Bilinmiyor
        QTest::addColumn<bool>("alive");      // at his death, in the window
        QTest::addColumn<int>("order");       // the answer for the whole file's persons
        QTest::addColumn<QString>("died");    // her death among those persons
        const QString about = QStringLiteral("ABT 2020");
        QTest::newRow("before") << about << 0 << false << int(DeathOrder::before)
                                << QStringLiteral("true");
        QTest::newRow("after") << about << 1 << true << int(DeathOrder::after)
                               << QStringLiteral("~2020");
        QTest::newRow("after, the year before his")
            << QStringLiteral("ABT 2019") << 1 << true << int(DeathOrder::after)
            << QStringLiteral("~2020-03-05");
        QTest::newRow("not known")
            << about << 2 << false << int(DeathOrder::unknown) << QStringLiteral("true");
    }

    void theOrderOfTwoDeathsIsAsked() {
        QFETCH(QString, written);
        QFETCH(int, answer);
        QFETCH(bool, alive);
        QFETCH(int, order);
        QFETCH(QString, died);
        TAileForm form;
        QStringList asked;
        bool unknownFirst = false;
        bool okFirst = false;
        std::optional<harzel::genealogy::GedcomAnswers> answers;
        QTimer::singleShot(0, &form, [&] {
            auto* dialog = qobject_cast<TGedcomQuestionsForm*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                return;
            }
            for (const auto& question : dialog->questions) {
                asked << question.label->text() + QStringLiteral(" ") + question.yesOrMale->text() +
                             QStringLiteral("/") + question.noOrFemale->text() +
                             (question.unknown != nullptr
                                  ? QStringLiteral("/") + question.unknown->text()
                                  : QString());
            }
            if (dialog->questions.size() != 1 || dialog->questions[0].unknown == nullptr) {
                dialog->cancelButton->click();
                return;
            }
            const auto& question = dialog->questions[0];
            unknownFirst = question.unknown->isChecked();
            okFirst = dialog->okButton->isEnabled();
            (answer == 0   ? question.yesOrMale
             : answer == 1 ? question.noOrFemale
                           : question.unknown)
                ->click();
            answers = dialog->answers();
            dialog->okButton->click();
        });
        QByteArray bytes = contentOf(QStringLiteral(HARZEL_GEDCOM_DIR "/hand-written.ged"));
        bytes.replace("2 DATE ABT 2020", "2 DATE " + written.toUtf8());
        QStringList report;
        QCOMPARE(form.takeGedcom(bytes, QStringLiteral("@D@"), &report), QString());
        QCOMPARE(asked, QStringList{QStringLiteral(
                                        "Deniz Yılmaz (@N@) mirasbırakandan önce mi, sonra mı "
                                        "öldü? Dosyada ölüm tarihi %1, mirasbırakanınki 5 MAR "
                                        "2020. Hangisinin önce öldüğü bilinmiyorsa birlikte ölmüş "
                                        "sayılırlar ve birbirlerine mirasçı olamazlar (TMK 29/2). "
                                        "Önce/Sonra/Bilinmiyor")
                                        .arg(written)});
        QVERIFY(unknownFirst);
        QVERIFY(okFirst);

        // In the window: his brother's daughter, dead as the answer says,
        // and so alive at his death or not.
        QString problem;
        const auto shown = form.people(&problem);
        QVERIFY2(shown.has_value(), qPrintable(problem));
        const auto inWindow =
            std::find_if(shown->people.persons.begin(), shown->people.persons.end(),
                         [](const harzel::statute::PersonRecord& person) {
                             return person.name == "Deniz Yılmaz";
                         });
        QVERIFY(inWindow != shown->people.persons.end());
        QCOMPARE(inWindow->id, std::string("N"));
        QVERIFY(inWindow->died.has_value());
        QCOMPARE(inWindow->died->known ? QString::fromStdString(inWindow->died->text)
                                       : QStringLiteral("true"),
                 died);
        // Outliving him, she died before the division: Hesapla, and the
        // list at once, ask her day, for her own estate; typed, she stands
        // alive at his death.
        const QString dayAsked = QStringLiteral(
            "Deniz Yılmaz (N): paylaştırmadan önce ölenin ölüm tarihi YYYY-AA-GG biçiminde "
            "girilmelidir");
        QCOMPARE(form.compare(), alive ? dayAsked : QString());
        QCOMPARE(report.contains(QStringLiteral("Hesaplamak için düzeltilmeli: ") + dayAsked),
                 alive);
        if (alive) {
            harzel::statute::PeopleDocument typed = *shown;
            auto& her = typed.people.persons[static_cast<std::size_t>(
                std::distance(shown->people.persons.begin(), inWindow))];
            her.died =
                harzel::statute::FamilyDate{true, false, {2020, 6, 1}, {2020, 6, 1}, "2020-06-01"};
            form.showPeople(typed);
            QCOMPARE(form.compare(), QString());
        }
        const auto tree = form.document(&problem);
        QVERIFY2(tree.has_value(), qPrintable(problem));
        QCOMPARE(tree->tree.siblings.size(), std::size_t{1});
        const auto& nieces = tree->tree.siblings[0].children;
        const auto niece = std::find_if(nieces.begin(), nieces.end(),
                                        [](const auto& person) { return person.id == "N"; });
        QVERIFY(niece != nieces.end());
        QCOMPARE(niece->alive, alive);
        // Answered, the question is not listed again.
        for (const QString& line : report) {
            QVERIFY2(!line.startsWith(QStringLiteral("Deniz Yılmaz (@N@)")), qPrintable(line));
        }

        // The same answer read into the whole file's persons.
        QVERIFY(answers.has_value());
        QCOMPARE(int(answers->order.at("@N@")), order);
        harzel::genealogy::GedcomPeopleOptions options;
        options.answers = *answers;
        const auto people = harzel::genealogy::importGedcomPeople(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), "@D@",
            options);
        QVERIFY(!people.refused());
        const auto& deniz = people->document.people.persons[7];
        QCOMPARE(deniz.id, std::string("N"));
        QVERIFY(deniz.died.has_value());
        QCOMPARE(deniz.died->known ? QString::fromStdString(deniz.died->text)
                                   : QStringLiteral("true"),
                 died);
    }
};

QTEST_MAIN(GedcomImportTest)
#include "GedcomImportTest.moc"
