// SPDX-License-Identifier: GPL-3.0-or-later
#include "Screenshots.h"

#include "DivisionWindow.h"
#include "FamilyEditor.h"
#include "FamilyTreePicture.h"
#include "FamilyWindow.h"
#include "KinWindow.h"
#include "MunasahaWindow.h"
#include "ResiduaryWindow.h"
#include "SamePersonPanel.h"
#include "SameResiduaryWindow.h"
#include "SavedFile.h"
#include "Windows.h"
#include "harzel/EchoedValue.h"
#include "harzel/SuccessionLines.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <utility>

namespace {

void printLine(const QString& line) {
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stderr);
}

QString shown(const QString& path) {
    return QLatin1Char('\'') + QString::fromStdString(harzel::echoedValue(path.toStdString())) +
           QLatin1Char('\'');
}

// Where each pictured window stood, with the room its screen gives windows:
// "places.json" beside the pictures, to check that none is placed off the
// screen.
QJsonArray places;

void notePlace(const QWidget& widget, const QString& name) {
    const QRect frame = widget.frameGeometry();
    const QRect room = widget.screen()->availableGeometry();
    places.append(QJsonObject{{"name", name},
                              {"x", frame.x()},
                              {"y", frame.y()},
                              {"width", frame.width()},
                              {"height", frame.height()},
                              {"framed", frame != widget.geometry()},
                              {"roomX", room.x()},
                              {"roomY", room.y()},
                              {"roomWidth", room.width()},
                              {"roomHeight", room.height()}});
}

bool savePlaces(const QDir& folder) {
    const QString path = folder.filePath(QStringLiteral("places.json"));
    const QByteArray text = QJsonDocument(places).toJson();
    const std::optional<SaveProblem> problem =
        saveFile(path, [&](QIODevice& file) { return file.write(text) == text.size(); });
    if (problem) {
        printLine(QStringLiteral("harzel: cannot write ") + shown(path) +
                  (problem->reason.isEmpty() ? QString() : QStringLiteral(": ") + problem->reason));
        return false;
    }
    return true;
}

// Saves the picture of the widget; false after saying in one line why not.
bool save(QWidget& widget, const QDir& folder, const QString& name) {
    notePlace(widget, name);
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    const QPixmap picture = widget.grab();
    const std::optional<SaveProblem> problem =
        saveFile(path, [&](QIODevice& file) { return picture.save(&file, "PNG"); });
    if (problem) {
        printLine(QStringLiteral("harzel: ") + shown(path) + QStringLiteral(" yazılamadı") +
                  (problem->reason.isEmpty() ? QString() : QStringLiteral(": ") + problem->reason));
        return false;
    }
    return true;
}

// Saves the division's page as PDF; false after saying in one line why not.
bool savePdf(const TTaksimForm& taksim, const QDir& folder, const QString& name) {
    const QString problem = taksim.writePdfFile(folder.filePath(name));
    if (!problem.isEmpty()) {
        printLine(QStringLiteral("harzel: ") + problem);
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

// Types a household into the entry window, every other box 0.
void typeHousehold(TForm1& form1,
                   std::initializer_list<std::pair<const char*, const char*>> boxes) {
    for (QLineEdit* box : form1.findChildren<QLineEdit*>()) {
        box->setText(QStringLiteral("0"));
    }
    for (const auto& [name, count] : boxes) {
        form1.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromLatin1(count));
    }
}

// "Sonra ölen vâris...": chooses the person of this label in the dialog.
void chooseNextDeceased(Windows& windows, const QString& label) {
    windows.Succession.nextDeathClick();
    QListWidget& list = *windows.Succession.SonraOlenForm.personList;
    const QList<QListWidgetItem*> found = list.findItems(label, Qt::MatchExactly);
    if (!found.isEmpty()) {
        list.setCurrentItem(found.constFirst());
    }
    windows.Succession.SonraOlenForm.okButton->click();
}

// The Sirājiyya's four deaths: a woman leaves husband, daughter and mother;
// the husband dies, then the daughter, whose grandmother is the first
// deceased's mother, then that mother. The entry window is pictured while
// the daughter's household is typed.
bool enterSuccessiveDeaths(Windows& windows, const QDir& dir);

// A man leaves a wife, a daughter and his son's son; the daughter dies
// leaving her husband, her mother and a full brother's son, who is asked
// about: he is the first deceased's grandson.
bool askAboutAKnownResiduary(Windows& windows, const QDir& dir);

// A family to show in the family window: the wife, a son who died after
// the deceased leaving his wife and daughter, a daughter excluded as
// unworthy, a son dead before him with a grandchild, and the mother; each
// person once, with the unions between them.
harzel::statute::PeopleDocument sampleFamily() {
    using harzel::statute::Sex;
    const auto date = [](int year, int month, int day) {
        harzel::statute::FamilyDate date;
        date.earliest = date.latest = {year, month, day};
        date.text = QDate(year, month, day).toString(QStringLiteral("yyyy-MM-dd")).toStdString();
        return date;
    };
    harzel::statute::PeopleDocument document;
    auto& persons = document.people.persons;
    const auto person = [&](const char* id, const char* name, Sex sex) -> auto& {
        persons.push_back({});
        persons.back().id = id;
        persons.back().name = name;
        persons.back().sex = sex;
        return persons.back();
    };
    person("P1", "Ahmet Yılmaz", Sex::male).died = date(2023, 3, 14);
    person("P2", "Zeynep", Sex::female);
    person("P3", "Ali", Sex::male).died = date(2024, 1, 9);
    person("P4", "Ayşe", Sex::female).unworthyOf = {"P1"};
    person("P5", "Veli", Sex::male).died = harzel::statute::FamilyDate{false, false, {}, {}, {}};
    person("P6", "Can", Sex::male);
    person("P7", "Hatice", Sex::female);
    person("P8", "Elif", Sex::female);
    person("P9", "Deniz", Sex::female);
    document.people.unions = {{{"P1", "P2"}, {{"P3"}, {"P4"}, {"P5"}}, {}, {}},
                              {{"P5"}, {{"P6"}}, {}, {}},
                              {{"P7"}, {{"P1"}}, {}, {}},
                              {{"P3", "P8"}, {{"P9"}}, {}, {}}};
    document.deceased = "P1";
    document.divided = date(2025, 6, 1);
    document.estate = "1250000.50";
    document.debts = "35000";
    return document;
}

QtMessageHandler handlerBefore = nullptr;

// The screenshots' own report is one line at the first failure. Qt's warnings
// (the offscreen platform that cannot raise a window, the PNG library that
// cannot write) would only repeat it or say nothing amiss; its critical and
// fatal messages still go out.
void keepToSeriousMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtCriticalMsg && type != QtFatalMsg) {
        return;
    }
    if (handlerBefore != nullptr) {
        handlerBefore(type, context, text);
    } else {
        printLine(text);
    }
}

// While it lives, only Qt's serious messages are shown.
class SeriousMessagesOnly {
public:
    SeriousMessagesOnly() { handlerBefore = qInstallMessageHandler(keepToSeriousMessages); }
    ~SeriousMessagesOnly() { qInstallMessageHandler(handlerBefore); }
    SeriousMessagesOnly(const SeriousMessagesOnly&) = delete;
    SeriousMessagesOnly& operator=(const SeriousMessagesOnly&) = delete;
};

} // namespace

int saveScreenshots(Windows& windows, const QString& folder) {
    const SeriousMessagesOnly quiet;
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) {
        printLine(QStringLiteral("harzel: ") + shown(folder) +
                  QStringLiteral(" klasörü oluşturulamadı"));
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

    // The first file that cannot be written ends the run: one line, exit 1.
    for (int page = 0; page < form1.PageControl1->count(); ++page) {
        form1.PageControl1->setCurrentIndex(page);
        QApplication::processEvents();
        if (!save(form1, dir,
                  QStringLiteral("Form1-") + form1.PageControl1->widget(page)->objectName())) {
            return 1;
        }
    }
    form1.PageControl1->setCurrentIndex(0);
    if (!save(windows.AsabeForm, dir, QStringLiteral("AsabeForm")) ||
        !save(windows.ResForm, dir, QStringLiteral("ResForm")) ||
        !save(taksim, dir, QStringLiteral("TaksimForm")) ||
        !savePdf(taksim, dir, QStringLiteral("Taksim.pdf"))) {
        return 1;
    }
    // The distant kindred beside the same wife, and their division with the
    // same amounts.
    fillDistantKindred(windows.ZEForm);
    QApplication::processEvents();
    if (!save(windows.ZEForm, dir, QStringLiteral("ZEForm"))) {
        return 1;
    }
    windows.ZEForm.hesaplaButton->click();
    QApplication::processEvents();
    if (!save(taksim, dir, QStringLiteral("TaksimForm-ZevilErham")) ||
        !savePdf(taksim, dir, QStringLiteral("Taksim-ZevilErham.pdf"))) {
        return 1;
    }
    windows.ZEForm.hide();
    if (!enterSuccessiveDeaths(windows, dir)) {
        return 1;
    }
    // The family window with a family and an estate.
    TAileForm& aile = windows.AileForm;
    aile.showPeople(sampleFamily());
    aile.bringUp();
    QApplication::processEvents();
    if (!save(aile, dir, QStringLiteral("AileForm"))) {
        return 1;
    }
    // The same family drawn.
    aile.pages->setCurrentWidget(aile.treeScroll);
    QApplication::processEvents();
    if (!save(aile, dir, QStringLiteral("AileForm-Cizim"))) {
        return 1;
    }
    // Its result: both laws side by side, with the amounts.
    const QString refused = aile.compare();
    if (!refused.isEmpty()) {
        printLine(QStringLiteral("harzel: ") + refused);
        return 1;
    }
    QApplication::processEvents();
    if (!save(aile, dir, QStringLiteral("AileForm-Hesap"))) {
        return 1;
    }
    if (const auto problem = aile.savePagePdf(dir.filePath(QStringLiteral("Aile.pdf")))) {
        printLine(QStringLiteral("harzel: Aile.pdf: ") + problem->reason);
        return 1;
    }
    return savePlaces(dir) ? 0 : 1;
}

namespace {

bool enterSuccessiveDeaths(Windows& windows, const QDir& dir) {
    TForm1& form1 = windows.Form1;
    typeHousehold(form1, {{"Editz", "1"}, {"Editk", "1"}, {"Edita", "1"}});
    form1.BitBtn1->click();
    // Nobody takes the residue: the rest returns to the heirs (radd).
    windows.AsabeForm.noneButton->click();
    windows.Succession.nextDeathClick();
    QApplication::processEvents();
    if (!save(windows.Succession.SonraOlenForm, dir, QStringLiteral("SonraOlenForm"))) {
        return false;
    }
    windows.Succession.SonraOlenForm.reject();
    chooseNextDeceased(windows, QStringLiteral("M1 kocası 1/1"));
    typeHousehold(form1, {{"Editze", "1"}, {"Edita", "1"}, {"Editb", "1"}});
    form1.BitBtn1->click();
    chooseNextDeceased(windows, QStringLiteral("M1 kızı 1/1"));
    typeHousehold(form1, {{"Edito", "2"}, {"Editk", "1"}, {"Editaa", "1"}});
    const int grandmother = harzel::successionLineIndex("mothersMother");
    if (QComboBox* same = windows.Succession.panel()->choice(grandmother, 1)) {
        same->setCurrentIndex(same->findText(QStringLiteral("aynı kişi: M1 annesi 1/1")));
    }
    form1.PageControl1->setCurrentWidget(form1.Ceddi);
    QApplication::processEvents();
    if (!save(form1, dir, QStringLiteral("Form1-SonraOlen"))) {
        return false;
    }
    form1.BitBtn1->click();
    chooseNextDeceased(windows, QStringLiteral("M1 annesi 1/1"));
    typeHousehold(form1, {{"Editz", "1"}, {"Editek", "2"}});
    form1.BitBtn1->click();
    QApplication::processEvents();
    if (!save(windows.MunasahaForm, dir, QStringLiteral("MunasahaForm"))) {
        return false;
    }
    windows.MunasahaForm.taksimButton->click();
    QApplication::processEvents();
    return save(windows.TaksimForm, dir, QStringLiteral("TaksimForm-Munasaha")) &&
           savePdf(windows.TaksimForm, dir, QStringLiteral("Taksim-Munasaha.pdf")) &&
           askAboutAKnownResiduary(windows, dir);
}

bool askAboutAKnownResiduary(Windows& windows, const QDir& dir) {
    TForm1& form1 = windows.Form1;
    typeHousehold(form1, {{"Editze", "1"}, {"Editk", "1"}, {"Editoo", "1"}});
    form1.BitBtn1->click();
    chooseNextDeceased(windows, QStringLiteral("M1 kızı 1/1"));
    typeHousehold(form1, {{"Editz", "1"}, {"Edita", "1"}});
    if (QComboBox* same =
            windows.Succession.panel()->choice(harzel::successionLineIndex("mother"), 1)) {
        same->setCurrentIndex(same->findText(QStringLiteral("aynı kişi: M1 karısı 1/1")));
    }
    form1.BitBtn1->click();
    // The residuary question: one full brother's son.
    windows.AsabeForm.EditYeniAsabe->setText(QStringLiteral("1"));
    windows.AsabeForm.RadioButton1->setChecked(true);
    windows.AsabeForm.Button1->click();
    TSameResiduaryForm& dialog = windows.Succession.SameResiduaryForm;
    if (QComboBox* same = dialog.choice(1)) {
        same->setCurrentIndex(1);
    }
    QApplication::processEvents();
    const bool saved = save(dialog, dir, QStringLiteral("SameResiduaryForm"));
    dialog.okButton->click();
    return saved;
}

} // namespace
