// SPDX-License-Identifier: GPL-3.0-or-later
// The family window ("Aile"): the deceased's family as persons and the
// unions between them, the day of the division, the estate and what is
// taken out of it, and the two divisions side by side. The family is saved
// to and opened from a ".harzel" file of persons; a file of the first
// format opens too, read into persons.
#pragma once

#include "FamilyEdits.h"
#include "SavedFile.h"
#include "harzel/FamilyComparison.h"
#include "harzel/FamilyDocument.h"
#include "harzel/HeldFamily.h"
#include "harzel/LawQuestionList.h"
#include "harzel/People.h"

#include <QWidget>
#include <array>
#include <optional>

class FamilyTreePicture;
class THeldFamilyView;
class TFamilyComparisonView;
class FamilyEditor;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QUndoStack;
class TGedcomReportForm;
class QAction;
class QVBoxLayout;

class TAileForm : public QWidget {
    Q_OBJECT

public:
    TAileForm();
    // Leaves the application's focus changes before the window's parts go:
    // destroying its boxes moves the focus, which would reach a window that
    // is no longer whole.
    ~TAileForm() override;

    // Shows the window in front of the others.
    void bringUp();

    // Opens the family saved in the file, in place of the one shown; a file
    // that cannot be opened is reported in a message box and the family shown
    // stays. Returns whether the file was opened.
    bool openFile(const QString& path);
    // The same without the message box: the message, or an empty string.
    QString readFile(const QString& path);
    // Saves the family to the file, after asking when the file is read-only
    // or hard-linked; a failure is reported in a message box.
    bool saveFile(const QString& path);
    // The same without the boxes: the message, or an empty string; a file
    // saveCaution warns about is replaced only as `allowed` says.
    QString writeFile(const QString& path, const SaveCaution& allowed = {});
    // The file the family was last opened from or saved to.
    QString filePath() const { return filePath_; }

    // The persons and unions with the amounts as the file keeps them;
    // nothing, after saying why in *problem, when a date or an amount does
    // not read.
    std::optional<harzel::statute::PeopleDocument> people(QString* problem) const;
    // Shows a document of persons in the window, as it is in its file:
    // nothing to undo, nothing unsaved.
    void showPeople(const harzel::statute::PeopleDocument& document);
    // The family with its amounts, its tree the one around the deceased (a
    // tree kept as read, see showDocument); nothing, after saying why in
    // *problem, when a date or an amount does not read or the engine
    // refuses the family.
    std::optional<harzel::statute::FamilyDocument> document(QString* problem) const;
    // Shows a family document as opened from a file: its persons when it
    // has them; a tree read into persons and unions (treeToPeople). A tree
    // the unions cannot hold (an heir's later death entered as a tree of
    // his own) is kept as it was read: divided and saved as it is, its
    // persons shown but not to be changed (keepsTree()).
    void showDocument(const harzel::statute::FamilyDocument& document);
    // Whether the family shown is such a tree kept as read.
    bool keepsTree() const { return keptTree_.has_value(); }

    // When the family holds unsaved changes, asks "Kaydedilmemiş değişiklikler
    // var" with Kaydet, Kaydetme and Vazgeç. Returns whether the family shown
    // may now be set aside: saved, not wanted, or nothing to lose.
    bool maySetAside();
    // "Yeni": an empty family in place of the one shown, after the question.
    // Returns whether it was emptied.
    bool newFamily();
    // The same without the question, once it was answered elsewhere.
    void clearFamily();

    // Divides the family by both laws and shows the result; a family or an
    // amount refused is said in a message box. What the law of an earlier
    // date must be told is asked first, all at once (TLawQuestionsForm), and
    // written into the family; "Vazgeç" there divides nothing. Returns
    // whether it was shown.
    bool calculate();
    // The same without the message box: the message, or an empty string.
    QString compare();

    // Takes the persons and unions of a GEDCOM file's bytes in place of the
    // family shown, the deceased an xref ("@I1@"), divided at the window's
    // "Taksim tarihi"; *report lists the persons who stand in no place around
    // him (who take nothing) and those to look at, each with why. Returns why
    // it could not, or an empty string.
    QString takeGedcom(const QByteArray& bytes, const QString& deceasedXref, QStringList* report);
    // The list of the last import's persons not placed, in its own dialog;
    // "Gözden geçir..." opens it again.
    void showGedcomReport();
    TGedcomReportForm* gedcomReportForm = nullptr;
    // The last result shown, for the page: nothing once the family or an
    // amount changed after it.
    const std::optional<harzel::family::FamilyComparison>& comparison() const {
        return comparison_;
    }
    // The last result of a family that waits on an heir not yet known (a
    // person marked unborn or missing), shown in place of the comparison.
    const std::optional<harzel::family::HeldFamily>& heldFamily() const { return held_; }
    // The page of the last result saved as a PDF file, as "PDF olarak
    // kaydet..." saves it without asking where; a problem when there is no
    // result or the file was not written.
    std::optional<SaveProblem> savePagePdf(const QString& path) const;

    FamilyEditor* editor = nullptr;
    QTabWidget* pages = nullptr;
    QWidget* resultPage = nullptr;
    QVBoxLayout* resultLayout = nullptr;
    TFamilyComparisonView* comparisonView = nullptr;
    THeldFamilyView* heldView = nullptr; // made with the first held result
    FamilyTreePicture* treePicture = nullptr;
    QScrollArea* treeScroll = nullptr; // the "Çizim" page: the drawing, scrolled

    QLabel* estateLabel = nullptr;
    QLineEdit* estateEdit = nullptr;
    QLabel* funeralLabel = nullptr;
    QLineEdit* funeralEdit = nullptr;
    QLabel* debtsLabel = nullptr;
    QLineEdit* debtsEdit = nullptr;
    QLabel* bequestLabel = nullptr;
    QLineEdit* bequestEdit = nullptr;
    QCheckBox* consentCheck = nullptr;

    QPushButton* newButton = nullptr; // "Yeni"
    QPushButton* openButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* saveAsButton = nullptr;
    QPushButton* gedcomButton = nullptr; // "GEDCOM'dan al..."
    QPushButton* reviewButton = nullptr; // "Gözden geçir...": the import's list again
    QPushButton* hesaplaButton = nullptr;
    QPushButton* printButton = nullptr; // "Yazdır..."
    QPushButton* pdfButton = nullptr;   // "PDF olarak kaydet..."
    QHBoxLayout* buttonRow = nullptr;

    // Every edit of the family, undone by Ctrl+Z and done again by
    // Ctrl+Shift+Z; its clean state is the family as last opened or saved.
    QUndoStack* undoStack = nullptr;
    QAction* undoAction = nullptr;
    QAction* redoAction = nullptr;

    // The four amount boxes, in the order of the law.
    std::array<QLineEdit*, 4> amountEdits() const {
        return {estateEdit, funeralEdit, debtsEdit, bequestEdit};
    }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createUndo();
    void connectControls();
    void openClick();
    void saveClick();
    void saveAsClick();
    void hesaplaClick();
    void gedcomClick();
    void printClick();
    void pdfClick();
    void showTitle();
    // The family or an amount changed: the result shown no longer holds.
    void familyChanged();
    // What the window holds, and the same shown again by undo or redo.
    FamilyState state() const;
    void showState(const FamilyState& shown);
    // Pushes the edit just made onto the undo stack.
    void recordEdit();
    // The family shown is the one of its file: nothing to undo.
    void forgetEdits();
    // The family as the engine reads it, paths and all; nothing, after
    // saying why in *problem, when it is refused.
    std::optional<harzel::statute::FamilyDocument> readDocument(QString* problem) const;
    // The persons as the engine reads them from the file that would be
    // written: what it refuses on opening is refused here, in its words,
    // the person named.
    // asSaved: as a file is opened, which wants the deceased's date of
    // death; else as "Hesapla" divides, a death without it under the
    // current law.
    std::optional<harzel::statute::PeopleDocument> readPeople(QString* problem, bool asSaved) const;
    // The school chosen over the result, which the editor does not hold:
    // into a document the window makes, and from a document it shows.
    harzel::statute::DocumentSchool chosenSchool() const;
    void showSchool(const harzel::statute::DocumentSchool& school);
    // Asks what the divisions need and the family does not say; false when
    // the user turned the questions away.
    bool answerLawQuestions();
    // Another school chosen: the result shown is divided again by it.
    void schoolChanged();
    // The family holds what its file does not: the save question follows.
    void markUnsaved();

    QString filePath_;
    // A tree of the first format the unions cannot hold, kept as read.
    std::optional<harzel::statute::FamilyDocument> keptTree_;
    std::optional<harzel::family::FamilyComparison> comparison_;
    std::optional<harzel::family::HeldFamily> held_;
    // Shows the held family's result in place of the comparison.
    void showHeld(harzel::family::HeldFamily held, const harzel::statute::FamilyDocument& read);
    // Takes away whatever result is shown.
    void clearResult();
    harzel::statute::FamilyTree comparedTree_;
    QString comparedName_;
    // The persons the result was divided from; none for a tree kept as read.
    std::optional<harzel::statute::PeopleDocument> comparedPeople_;
    FamilyState recorded_; // what the window held after the last step
    bool restoring_ = false;
    int typingRun_ = 1;
    QMetaObject::Connection focusFollowed_;
    QStringList gedcomReport_;
};
