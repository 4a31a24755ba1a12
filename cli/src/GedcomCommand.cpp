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

// Answers one GEDCOM request: the input is read whole and parsed, then either the candidates are
// listed or, once a deceased is named, the family around him is written as JSON. Parsing and
// placing can each hand back a fault, and both end in the same refusal and exit code. Each answer
// is built up in a string before it goes to its stream. The tree goes to standard output and the
// remarks on it to standard error, so the tree can be piped on.
constexpr int refusedExitCode = 2;

// The message on standard error, and with --json also as an error object.
int refuse(std::ostream& out, std::ostream& err, const GedcomFault& fault, bool json) {
    const std::string message = fault.message + ".";
    if (json) {
        std::string object;
        // Escapes the message itself, so it gets the raw text and not the one shown on standard
        // error.
        appendJsonError(object, message);
        out << object << '\n';
    }
    std::string shown;
    appendUserText(shown, message); // it may quote the file's own bytes
    err << shown << '\n';
    return refusedExitCode;
}

// "@I1@ Ayşe Yılmaz", the xref alone when the file names nobody.
void appendWho(std::string& out, std::string_view xref, std::string_view name) {
    appendUserText(out, xref);
    if (!name.empty()) {
        out += ' ';
        appendUserText(out, name);
    }
}

// One line for each candidate, in the order given. An empty birth is left out, but a dead person
// without a date still gets a death entry: "@I1@  ölüm: tarihsiz".
void appendCandidatesText(std::string& out, const std::vector<DeceasedCandidate>& candidates) {
    for (const DeceasedCandidate& candidate : candidates) {
        appendWho(out, candidate.xref, candidate.name);
        if (!candidate.birth.empty()) {
            out += "  doğum: ";
            appendUserText(out, candidate.birth);
        }
        if (candidate.dead) {
            out += "  ölüm: ";
            appendUserText(out, candidate.death.empty() ? "tarihsiz" : candidate.death);
        }
        out += '\n';
    }
}

// Empty texts are written as "" and not left out, so each object has the same five keys. "dead"
// comes last and closes the object, which lets the loop end each text with a comma.
void appendCandidatesJson(std::string& out, const std::vector<DeceasedCandidate>& candidates) {
    out += "{\"candidates\":[";
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const DeceasedCandidate& candidate = candidates[i];
        out += i > 0 ? ",{" : "{";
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
    out += "]}\n";
}

// On standard error, for the user who pipes the tree on: who is left out
// and why, and what to check.
void appendReport(std::string& out, const PlacedFamily& family) {
    // With both lists empty nothing is appended, and standard error stays empty.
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
        readGedcom(readInputText(request.file, in, gedcomFileLimit));
    if (!gedcom) {
        return refuse(out, err, gedcom.fault(), json);
    }
    std::string text;
    if (!request.deceased) {
        const std::vector<DeceasedCandidate> candidates = deceasedCandidates(*gedcom);
        if (json) {
            appendCandidatesJson(text, candidates);
        } else {
            appendCandidatesText(text, candidates);
        }
        out << text;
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
