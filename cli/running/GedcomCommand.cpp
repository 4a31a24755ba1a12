// SPDX-License-Identifier: GPL-3.0-or-later
#include "GedcomCommand.h"

#include "InputText.h"
#include "JsonOutput.h"
#include "JsonText.h"
#include "harzel/DeceasedCandidates.h"
#include "harzel/FamilyAround.h"
#include "harzel/FamilyDocument.h"
#include "harzel/GedcomReader.h"
#include "harzel/InputFile.h"

#include <iostream>

namespace harzel::cli {
namespace {

using namespace harzel::genealogy;

constexpr int refusedExitCode = 2;

// The message on standard error, and with --json also as an error object.
int refuse(std::ostream& out, std::ostream& err, const GedcomFault& fault, bool json) {
    const std::string message = fault.message + ".";
    if (json) {
        std::string object;
        appendJsonError(object, message);
        out << object << '\n';
    }
    std::string shown;
    appendUserText(shown, message); // it may quote the file's own bytes
    err << shown << '\n';
    return refusedExitCode;
}

// A text of the file as written, for a reader, not a JSON parser: the
// reader gives UTF-8 whatever the file's set, so only a control character,
// which would move the terminal's cursor, is replaced.
void appendPlain(std::string& out, std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') {
            out += "\xEF\xBF\xBD";
        } else {
            out += c;
        }
    }
}

// "@I1@ Ayşe Yılmaz", the xref alone when the file names nobody.
void appendWho(std::string& out, std::string_view xref, std::string_view name) {
    appendPlain(out, xref);
    if (!name.empty()) {
        out += ' ';
        appendPlain(out, name);
    }
}

// What the reader read against the standard, on standard error.
void appendWarnings(std::string& out, const Gedcom& gedcom) {
    if (gedcom.warnings.empty()) {
        return;
    }
    out += "GEDCOM dosyası okunurken:\n";
    for (const GedcomWarning& warning : gedcom.warnings) {
        out += "  ";
        appendPlain(out, warning.message);
        out += ".\n";
    }
}

void appendCandidateText(std::string& out, const DeceasedCandidate& candidate) {
    appendWho(out, candidate.xref, candidate.name);
    if (!candidate.birth.empty()) {
        out += "  doğum: ";
        appendPlain(out, candidate.birth);
    }
    if (candidate.dead) {
        out += "  ölüm: ";
        appendPlain(out, candidate.death.empty() ? "tarihsiz" : candidate.death);
    }
    out += '\n';
}

void appendCandidateJson(std::string& out, const DeceasedCandidate& candidate, bool first) {
    out += first ? "{" : ",{";
    for (const auto& [key, text] :
         {std::pair<std::string_view, std::string_view>{"xref", candidate.xref},
          {"name", candidate.name},
          {"birth", candidate.birth},
          {"death", candidate.death}}) {
        appendJsonCode(out, key);
        out += ":\"";
        appendUserText(out, text);
        out += "\",";
    }
    out += candidate.dead ? "\"dead\":true}" : "\"dead\":false}";
}

// The persons to pick the deceased from, written a few thousand at a time,
// so that a file of a million persons is listed without a second copy of
// them.
void writeCandidates(std::ostream& out, const Gedcom& gedcom, bool json) {
    std::string text = json ? "{\"candidates\":[" : "";
    bool first = true;
    for (const std::size_t at : deceasedOrder(gedcom)) {
        const DeceasedCandidate candidate = deceasedCandidate(gedcom.persons[at]);
        if (json) {
            appendCandidateJson(text, candidate, first);
        } else {
            appendCandidateText(text, candidate);
        }
        first = false;
        if (text.size() > 1 << 16) {
            out << text;
            text.clear();
        }
    }
    if (json) {
        text += "]}\n";
    }
    out << text;
}

// On standard error, for the user who pipes the tree on: who is left out
// and why, and what to check.
void appendReport(std::string& out, const PlacedFamily& family) {
    if (!family.unplaced.empty()) {
        out += "Ağaca alınmayan kişiler:\n";
        for (const UnplacedPerson& person : family.unplaced) {
            out += "  ";
            appendWho(out, person.xref, person.name);
            out += ": " + person.why + ".\n";
        }
    }
    if (!family.notes.empty()) {
        out += "Denetlenecekler:\n";
        for (const PersonNote& note : family.notes) {
            out += "  ";
            appendWho(out, note.xref, note.name);
            out += ": " + note.note + ".\n";
        }
    }
}

} // namespace

int runGedcomCommand(const GedcomRequest& request, bool json, std::istream& in, std::ostream& out,
                     std::ostream& err) {
    const GedcomResult<Gedcom> gedcom =
        readGedcom(readInputText(request.file, in, gedcomFileLimit), {request.turkish});
    if (!gedcom) {
        return refuse(out, err, gedcom.fault(), json);
    }
    std::string warnings;
    appendWarnings(warnings, *gedcom);
    err << warnings;
    std::string text;
    if (!request.deceased) {
        writeCandidates(out, *gedcom, json);
        return 0;
    }
    const GedcomResult<PlacedFamily> family = familyAround(*gedcom, *request.deceased);
    if (!family) {
        return refuse(out, err, family.fault(), json);
    }
    text += statute::familyTreeJson(family->tree);
    out << text;
    std::string report;
    appendReport(report, *family);
    err << report;
    return 0;
}

} // namespace harzel::cli
